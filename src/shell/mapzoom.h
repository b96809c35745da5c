#pragma once

#include <QPoint>
#include <QSize>

namespace tarnwick {

// Where the map picture sits in its view: the side it is shown at and how far
// it is scrolled. "Fit" is the largest square the view holds, and is where
// every view starts; zooming in makes the picture larger than that and lets it
// scroll. Sides and offsets are in the view's own pixels.
class MapZoom {
public:
    // Each step in or out scales the side by this much.
    static constexpr double kStep = 1.25;

    // The side shown while the largest square that fits is `fitSide`.
    int Side(int fitSide) const { return m_side == 0 ? fitSide : m_side; }
    bool Fitting() const { return m_side == 0; }
    QPoint Offset() const { return m_offset; }

    // Scales the side by kStep to the power `steps` (in when positive), keeping
    // the picture's point under `anchor` (view coordinates) where it is. A side
    // at or below `fitSide` returns to fit; one above `maxSide` stops there.
    // `view` is the whole view and `barExtent` the width of a scroll bar.
    void ZoomBy(double steps, QPoint anchor, int fitSide, int maxSide, QSize view, int barExtent);
    // Back to the largest square that fits.
    void Fit() {
        m_side = 0;
        m_offset = {};
    }
    // The part of `view` a picture of `side` shows in: all of it when the
    // picture fits, less a scroll bar across the bottom or down the right where
    // it does not. Each bar takes room from the other direction, so a picture
    // that only just fits one way may need both.
    static QSize Viewport(int side, QSize view, int barExtent);
    // Scrolls to `offset`, kept within the picture.
    void ScrollTo(QPoint offset, int fitSide, QSize viewport);

private:
    int m_side = 0;  // 0 while fitting
    QPoint m_offset;
};

}  // namespace tarnwick
