#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QString>

#include "document/tarnwickdoc.h"

namespace tarnwick {

// The right pane: the report of the current map in a fixed-pitch font, one
// report line per screen line, scrollable both ways. Its text can be selected
// with the mouse (drag, Shift+click, double-click for a word) and, once the
// pane has been clicked, with Shift and the arrows, Home and End, or Ctrl+A.
// As on every X11 desktop, what is selected is also offered as the primary
// selection, for a middle-click paste elsewhere.
// Keys bound to the window's commands keep running them from here.
class CPudTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CPudTextView(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // Wipes the pane at once and scrolls back to the report's top-left corner;
    // it stays blank until the next Refresh.
    void ClearPane();
    // Measures the document's report again and repaints.
    void Refresh();

    // Measures of the last Refresh, in pixels.
    int CharWidth() const { return m_cxChar; }
    int LineHeight() const { return m_cyLine; }
    int ExtentWidth() const { return m_cxExtent; }
    int ExtentHeight() const { return m_cyExtent; }

    // The whole report as the last Refresh measured it, a line feed after
    // every line; empty while no map is loaded.
    QString ReportText() const;
    // The selected part of the report, lines separated by line feeds; empty
    // when nothing is selected.
    QString SelectedText() const;
    void SelectAll();

    // The selection as offsets into ReportText(): where it started and where
    // it ends (the caret); equal when nothing is selected.
    int AnchorOffset() const { return OffsetOf(m_anchor); }
    int CursorOffset() const { return OffsetOf(m_cursor); }
    // Selects from `anchor` to `cursor`, each clamped to the text, and
    // scrolls the caret into view.
    void SelectOffsets(int anchor, int cursor);
    // The box of the character at `offset` in viewport coordinates, and the
    // offset of the character boundary nearest a viewport point.
    QRect CharacterRect(int offset) const;
    int OffsetAt(QPoint viewportPoint) const { return OffsetOf(PositionAt(viewportPoint)); }

    // Scrolls by a key that no command takes: Up and Down by lines, Home and
    // End to the ends, Shift with Left and Right sideways. Returns whether
    // the key was one of them.
    bool ScrollByKey(const QKeyEvent& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // A place in the report: a line and a character position in it.
    struct TextPosition {
        int line = 0;
        int column = 0;
        friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
    };
    void UpdateScrollBars();
    TextPosition PositionAt(QPoint viewportPoint) const;
    void MoveCursor(TextPosition to, bool extend);
    // Offers the selected text as the primary selection, where there is one.
    void OfferSelection() const;
    bool HasSelection() const { return m_anchor != m_cursor; }
    int OffsetOf(TextPosition position) const;
    TextPosition PositionOf(int offset) const;
    // Tells screen readers where the caret and the selection now are.
    void AnnounceSelection();

    CTarnwickDoc& m_doc;
    QFont m_font;
    QStringList m_lines;
    bool m_bCleared = false;
    int m_cxExtent = 0;
    int m_cyExtent = 0;
    int m_cxChar = 0;
    int m_cyLine = 0;
    TextPosition m_anchor;  // where the selection started
    TextPosition m_cursor;  // where it ends; equal to m_anchor when empty
};

}  // namespace tarnwick
