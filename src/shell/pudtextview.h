#pragma once

#include <QAbstractScrollArea>
#include <QFont>

#include "document/tarnwickdoc.h"

namespace tarnwick {

// The right pane: the report of the current map in a fixed-pitch font, one
// report line per screen line, scrollable both ways. It never keeps the
// keyboard focus, so keys always reach the window's commands.
class CPudTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CPudTextView(CTarnwickDoc& doc, QWidget* parent = nullptr);

    // Wipes the pane at once; it stays blank until the next Refresh.
    void ClearPane();
    // Measures the document's report again and repaints.
    void Refresh();

    // Measures of the last Refresh, in pixels.
    int CharWidth() const { return m_cxChar; }
    int LineHeight() const { return m_cyLine; }
    int ExtentWidth() const { return m_cxExtent; }
    int ExtentHeight() const { return m_cyExtent; }
    const QFont& ReportFont() const { return m_font; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void UpdateScrollBars();

    CTarnwickDoc& m_doc;
    QFont m_font;
    QStringList m_lines;
    bool m_bCleared = false;
    int m_cxExtent = 0;
    int m_cyExtent = 0;
    int m_cxChar = 0;
    int m_cyLine = 0;
};

}  // namespace tarnwick
