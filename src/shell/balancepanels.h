#pragma once

// The window's views of the balance analysis: the "Balance" panel (the
// figures of every start and the verdict) and the "Territories" panel (the
// map as the starts share it out). Both follow the map the document shows.
#include <QDockWidget>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "balance/balancereport.h"
#include "balance/territories.h"

class QLabel;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QTableWidget;
class QToolBar;

namespace tarnwick {

class PudMap;

// One row per start with its figures, then "Fair" or "Not fair" and the notes.
// Copy (Ctrl+C, or the context menu) puts the whole on the clipboard as the
// text tarnwick-cli balance prints.
class BalancePanel : public QDockWidget {
    Q_OBJECT
public:
    explicit BalancePanel(QWidget* parent = nullptr);

    // Analyses `map` and shows it; null or a map too large to analyse empties
    // the panel (the latter says why).
    void ShowMap(const PudMap* map);
    // What Copy puts on the clipboard; empty without a map.
    QString Text() const;
    void Copy() const;

    QTableWidget& Table() { return *m_table; }
    QLabel& VerdictLine() { return *m_verdict; }
    QPlainTextEdit& Notes() { return *m_notes; }

private:
    QTableWidget* m_table = nullptr;
    QLabel* m_verdict = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    std::optional<balance::BalanceReport> m_report;
};

// Every tile a unit can walk on tinted with the colour of the start that
// reaches it first (light grey where two starts tie), water blue and the rest
// dark; gold mines yellow, ringed in red where two starts contest them; each
// start a dot in its colour. Resting the pointer on a tile tells every start's
// steps to it through statusTextChanged.
class TerritoriesView : public QWidget {
    Q_OBJECT
public:
    explicit TerritoriesView(QWidget* parent = nullptr);

    void ShowMap(const PudMap* map);
    // "Tile 12, 40: player 1 12 steps, player 2 no route"; empty off the map.
    QString TileText(int x, int y) const;
    // The tile under widget point `point`, if any.
    std::optional<QPoint> TileAt(QPoint point) const;
    // Where tile (x, y) is drawn in the widget.
    QRectF TileRect(int x, int y) const;

signals:
    void statusTextChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QRectF MapRect() const;

    std::optional<balance::Territories> m_territories;
    std::vector<balance::MineClaim> m_mines;
    std::vector<balance::StartBalance> m_starts;
    QImage m_tiles;  // one pixel per tile
};

class TerritoriesPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit TerritoriesPanel(QWidget* parent = nullptr);
    TerritoriesView& View() { return *m_view; }

private:
    TerritoriesView* m_view = nullptr;
};

// Both panels of a window.
struct BalancePanels {
    BalancePanel* balance = nullptr;
    TerritoriesPanel* territories = nullptr;

    // Shows `map` (null: none) in both.
    void ShowMap(const PudMap* map) const;
};

// Adds both panels to `window`, hidden at first, with their show and hide
// toggles in `viewMenu` before `before` and the Territories toggle at the end
// of `toolBar`; the Territories hover text goes to `showStatus`.
BalancePanels AddBalancePanels(QMainWindow& window, QMenu& viewMenu, QAction* before,
                               QToolBar& toolBar,
                               const std::function<void(const QString&)>& showStatus);

// The toolbar picture of the Territories toggle: a map in four players'
// colours with a gold mine where they meet.
QIcon TerritoriesIcon();

}  // namespace tarnwick
