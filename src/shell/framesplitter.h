#pragma once

#include <QSplitter>

namespace tarnwick {

// The main window's two columns: the map view on the left, the text view on
// the right. When the window is resized the map column keeps its width (or as
// much of it as still fits) and the text column takes the difference. Until
// the user first opens the text column it stays closed and the map column
// fills the width.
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
    bool IsSplitterReady() const { return m_bSplitterReady; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int Available() const;

    bool m_bSplitterReady = false;
};

}  // namespace tarnwick
