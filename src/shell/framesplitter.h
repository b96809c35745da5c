#pragma once

#include <QSplitter>
#include <optional>

namespace tarnwick {

// The main window's two columns: the map view on the left, the text view on
// the right. When the window is resized the map column keeps the width the
// user last gave it (or as much of it as still fits, getting the rest back
// when the window grows again) and the text column takes the difference.
// Until the user first opens the text column it stays closed and the map
// column fills the width.
class CFrameSplitter : public QSplitter {
    Q_OBJECT
public:
    explicit CFrameSplitter(QWidget* parent = nullptr);

    // The map column's width, the text column's width.
    int MapColumnWidth() const;
    int TextColumnWidth() const;
    // Places the split bar so that the map column is `width` wide (clamped to
    // the splitter) and lets the resize rule act from now on.
    void SetMapColumnWidth(int width);
    // The width the user gave the map column, kept for the next start; nullopt
    // while the bar has not been placed.
    std::optional<int> PlacedMapColumnWidth() const;
    // Gives the map column a width placed in an earlier run: it applies from
    // the next layout on, as much of it as fits.
    void RestoreMapColumnWidth(int width);
    // Where the bar stands until the user places it: beside the picture's
    // square (the pane's height), leaving the report at least a third.
    int DefaultMapColumnWidth() const;

    // Lets the user place the split bar: it follows the pointer, Left and
    // Right move it (Shift for single pixels), Home and End send it to the
    // edges; a click or Enter keeps the place, Escape puts the bar back.
    // A closed report first opens beside a square map column.
    void BeginTracking();
    bool IsTracking() const { return m_bTracking; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int Available() const;
    void EndTracking(bool keep);

    bool m_bSplitterReady = false;
    bool m_bTracking = false;
    int m_idealMapWidth = 0;  // the width the user gave the map column
    QList<int> m_sizesBeforeTracking;
    bool m_readyBeforeTracking = false;
    int m_idealBeforeTracking = 0;
};

}  // namespace tarnwick
