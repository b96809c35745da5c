#include "shell/framesplitter.h"

#include <QResizeEvent>
#include <algorithm>

namespace tarnwick {

CFrameSplitter::CFrameSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setChildrenCollapsible(true);
    setOpaqueResize(true);
    // Wide enough to grab at the window's right edge while the report is closed.
    setHandleWidth(6);
    connect(this, &QSplitter::splitterMoved, this, [this] { m_bSplitterReady = true; });
}

int CFrameSplitter::MapColumnWidth() const {
    return count() > 0 ? sizes().value(0) : 0;
}

int CFrameSplitter::TextColumnWidth() const {
    return count() > 1 ? sizes().value(1) : 0;
}

int CFrameSplitter::Available() const {
    return std::max(0, width() - (count() > 1 ? handleWidth() : 0));
}

void CFrameSplitter::SetMapColumnWidth(int width) {
    m_bSplitterReady = true;
    const int available = Available();
    const int map = std::clamp(width, 0, available);
    setSizes({map, available - map});
}

void CFrameSplitter::resizeEvent(QResizeEvent* event) {
    const int before = MapColumnWidth();
    QSplitter::resizeEvent(event);
    if (count() < 2) return;
    const int available = Available();
    const int map = m_bSplitterReady ? std::min(before, available) : available;
    setSizes({map, available - map});
}

}  // namespace tarnwick
