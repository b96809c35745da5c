// Ellipse rasterising: a pixel belongs to the ellipse inscribed in a w x h box
// when its centre lies inside or on that ellipse. With dx = 2i + 1 - w and
// dy = 2j + 1 - h (twice the offset of pixel (i, j)'s centre from the box centre)
// the test is dx^2 * h^2 + dy^2 * w^2 <= w^2 * h^2: all integers, and symmetric
// in dx and dy, so every row is one span mirrored about the box's centre line and
// the rows mirror about the middle row. So that even a thin ellipse touches all
// four sides of its box, the middle row(s) always span the full width and every
// row holds at least the middle pixel(s).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "gfx/ellipsestamp.h"
#include "gfx/surface.h"

namespace tarnwick::gfx {

namespace {

uint64_t IntegerSqrt(uint64_t value) {
    uint64_t root = static_cast<uint64_t>(std::sqrt(static_cast<double>(value)));
    // The double's rounding can be one off either way near 2^64.
    while (root > 0 && root > value / root) --root;
    while ((root + 1) <= value / (root + 1)) ++root;
    return root;
}

// Largest dx >= 0 with dx of the parity of w - 1 and dx^2 * h^2 <= w^2 * (h^2 - dy^2);
// -1 when there is none. `Wide` must hold w^2 * h^2.
template <typename Wide>
int64_t HalfSpan(int64_t w, int64_t h, int64_t dy) {
    const Wide hh = static_cast<Wide>(h) * static_cast<Wide>(h);
    const Wide rest = hh - static_cast<Wide>(dy) * static_cast<Wide>(dy);
    const Wide limit = static_cast<Wide>(w) * static_cast<Wide>(w) * rest / hh;
    int64_t dx = static_cast<int64_t>(IntegerSqrt(static_cast<uint64_t>(limit)));
    if (((dx - (w - 1)) & 1) != 0) --dx;
    return dx;
}

// Columns [begin, end) of row `row` of the ellipse in a w x h box, counted
// from the box's left edge.
std::pair<int64_t, int64_t> RowSpan(int64_t w, int64_t h, int64_t row) {
    const int64_t dy = 2 * row + 1 - h;
    const bool narrow = w <= 32767 && h <= 32767;  // w^2 * h^2 fits 64 bits
    int64_t dx = narrow ? HalfSpan<uint64_t>(w, h, dy) : HalfSpan<unsigned __int128>(w, h, dy);
    if (dy >= -1 && dy <= 1) dx = w - 1;
    dx = std::max(dx, (w - 1) & 1);
    return {(w - 1 - dx) / 2, (w - 1 + dx) / 2 + 1};
}

}  // namespace

void Surface::Ellipse(const Rect& box, const Pen& pen, uint8_t brush) {
    struct Layer {
        Rect box;
        uint8_t color;
    };
    Layer layers[2] = {{box, pen.width > 0 ? pen.color : brush}, {Rect{}, brush}};
    if (pen.width > 0) {
        const int64_t left = int64_t{box.left} + pen.width;
        const int64_t top = int64_t{box.top} + pen.width;
        const int64_t right = int64_t{box.right} - pen.width;
        const int64_t bottom = int64_t{box.bottom} - pen.width;
        if (left < right && top < bottom) {
            layers[1].box = Rect{static_cast<int>(left), static_cast<int>(top),
                                 static_cast<int>(right), static_cast<int>(bottom)};
        }
    }
    for (const Layer& layer : layers) {
        const Rect& b = layer.box;
        const int64_t w = int64_t{b.right} - b.left;
        const int64_t h = int64_t{b.bottom} - b.top;
        if (w <= 0 || h <= 0) continue;
        const int yBegin = std::max(b.top, 0);
        const int yEnd = std::min(b.bottom, height_);
        for (int y = yBegin; y < yEnd; ++y) {
            const auto [begin, end] = RowSpan(w, h, int64_t{y} - b.top);
            const int64_t x0 = b.left + begin;
            const int64_t x1 = b.left + end;
            const int clippedX0 = static_cast<int>(std::max<int64_t>(x0, 0));
            const int clippedX1 = static_cast<int>(std::min<int64_t>(x1, width_));
            if (clippedX0 < clippedX1) FillSpan(y, clippedX0, clippedX1, layer.color);
        }
    }
}

EllipseStamp::EllipseStamp(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    if (width_ == 0 || height_ == 0) return;
    rows_.reserve(static_cast<size_t>(height_));
    for (int row = 0; row < height_; ++row) {
        const auto [begin, end] = RowSpan(width_, height_, row);
        rows_.push_back({static_cast<int>(begin), static_cast<int>(end)});
    }
}

void EllipseStamp::Draw(Surface& target, int left, int top, uint8_t color) const {
    const int64_t first = std::max<int64_t>(0, -int64_t{top});
    // rows_ is empty for a box of no width.
    const int64_t last =
        std::min<int64_t>(static_cast<int64_t>(rows_.size()), int64_t{target.Height()} - top);
    for (int64_t row = first; row < last; ++row) {
        const Span& span = rows_[static_cast<size_t>(row)];
        const int64_t x0 = std::max<int64_t>(int64_t{left} + span.begin, 0);
        const int64_t x1 = std::min<int64_t>(int64_t{left} + span.end, target.Width());
        if (x0 < x1) {
            uint8_t* line = target.Row(static_cast<int>(top + row));
            std::fill(line + x0, line + x1, color);
        }
    }
}

}  // namespace tarnwick::gfx
