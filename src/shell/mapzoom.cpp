#include "shell/mapzoom.h"

#include <algorithm>
#include <cmath>

namespace tarnwick {

void MapZoom::ZoomBy(double steps, QPoint anchor, int fitSide, int maxSide, QSize view,
                     int barExtent) {
    const int oldSide = Side(fitSide);
    if (oldSide <= 0) return;
    const double wanted = oldSide * std::pow(kStep, steps);
    if (wanted <= fitSide) {
        Fit();
        return;
    }
    const int newSide = static_cast<int>(std::lround(std::min<double>(wanted, maxSide)));
    if (newSide <= fitSide) {
        Fit();
        return;
    }
    // The picture point under the anchor, as a fraction of the side, stays
    // under the anchor.
    const double scale = static_cast<double>(newSide) / oldSide;
    const QPoint offset(
        static_cast<int>(std::lround((m_offset.x() + anchor.x()) * scale)) - anchor.x(),
        static_cast<int>(std::lround((m_offset.y() + anchor.y()) * scale)) - anchor.y());
    m_side = newSide;
    // Kept within the viewport the new side leaves, not the whole view: the
    // bars appear with the zoom, and a corner under the pointer stays there.
    ScrollTo(offset, fitSide, Viewport(newSide, view, barExtent));
}

QSize MapZoom::Viewport(int side, QSize view, int barExtent) {
    bool across = side > view.width();
    bool down = side > view.height();
    across = across || (down && side > view.width() - barExtent);
    down = down || (across && side > view.height() - barExtent);
    return QSize(view.width() - (down ? barExtent : 0), view.height() - (across ? barExtent : 0));
}

void MapZoom::ScrollTo(QPoint offset, int fitSide, QSize viewport) {
    const int side = Side(fitSide);
    const int maxX = std::max(0, side - viewport.width());
    const int maxY = std::max(0, side - viewport.height());
    m_offset = QPoint(std::clamp(offset.x(), 0, maxX), std::clamp(offset.y(), 0, maxY));
}

}  // namespace tarnwick
