/*
 * Keeps an 8-bit indexed raster whose rows lie back to back with a stride of exactly the width, so
 * row y starts at y * width. Drawing calls cut their box with Clip first and then write rows with
 * FillSpan or memset, which do no bounds checks of their own. StretchSquare and Copy clip the same
 * way before copying rows.
 */
#include "gfx/surface.h"

#include <algorithm>
#include <cstring>

namespace tarnwick::gfx {

namespace {
// Larger captures are refused rather than allowed to exhaust memory.
constexpr int64_t kMaxCopyPixels = int64_t{1} << 31;
}  // namespace

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

// The default-constructed surface has no pixels, so resize adds them all through NoInitAllocator's
// no-argument construct, which leaves each byte without a value instead of setting it to 0.
Surface Surface::Uninitialised(int width, int height) {
    Surface surface;
    surface.width_ = std::max(width, 0);
    surface.height_ = std::max(height, 0);
    surface.pixels_.resize(static_cast<size_t>(surface.width_) * surface.height_);
    return surface;
}

Rect Surface::Clip(const Rect& rect) const {
    Rect clipped{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width_),
                 std::min(rect.bottom, height_)};
    if (clipped.left >= clipped.right || clipped.top >= clipped.bottom) return Rect{};
    return clipped;
}

void Surface::FillSpan(int y, int x0, int x1, uint8_t color) {
    std::memset(Row(y) + x0, color, static_cast<size_t>(x1 - x0));
}

void Surface::FillRect(const Rect& rect, uint8_t color) {
    const Rect clipped = Clip(rect);
    if (clipped.Width() <= 0) return;
    if (clipped.left == 0 && clipped.right == width_) {
        // Whole rows lie side by side: one fill covers them all.
        std::memset(Row(clipped.top), color, static_cast<size_t>(width_) * clipped.Height());
        return;
    }
    for (int y = clipped.top; y < clipped.bottom; ++y)
        FillSpan(y, clipped.left, clipped.right, color);
}

namespace {

// The box shrunk by `by` pixels on every side, or an empty box when nothing is left.
Rect Inset(const Rect& box, int by) {
    const int64_t left = int64_t{box.left} + by;
    const int64_t top = int64_t{box.top} + by;
    const int64_t right = int64_t{box.right} - by;
    const int64_t bottom = int64_t{box.bottom} - by;
    if (left >= right || top >= bottom) return Rect{};
    return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                static_cast<int>(bottom)};
}

}  // namespace

void Surface::Rectangle(const Rect& box, const Pen& pen, uint8_t brush) {
    if (pen.width <= 0) {
        FillRect(box, brush);
        return;
    }
    // The pen colour covers the whole box first and the brush then overwrites the inset. For box
    // (0,0)-(10,6) and pen 2 the brush covers (2,2)-(8,4), leaving a 2-pixel frame; a pen of 3
    // leaves no inset, so the whole box is pen colour.
    FillRect(box, pen.color);
    FillRect(Inset(box, pen.width), brush);
}

void Surface::StretchSquare(const Surface& source, int x, int y, int side) {
    const int n = std::min(source.width_, source.height_);
    if (n <= 0 || side <= 0) return;
    // The far edges are worked out in 64 bits and capped at the surface size, so x + side cannot
    // overflow an int; Clip then raises negative near edges to 0.
    const Rect clipped =
        Clip(Rect{x, y, static_cast<int>(std::min<int64_t>(int64_t{x} + side, width_)),
                  static_cast<int>(std::min<int64_t>(int64_t{y} + side, height_))});
    if (clipped.Width() <= 0) return;

    // Source column of every visible destination column, computed once.
    std::vector<int> sourceColumn(static_cast<size_t>(clipped.Width()));
    for (int dx = clipped.left; dx < clipped.right; ++dx) {
        // clipped.left is never below x, so dx - x lies in [0, side) and the column in [0, n).
        // With n = 4 and side = 10 the columns run 0,0,0,1,1,2,2,2,3,3.
        sourceColumn[dx - clipped.left] = static_cast<int>((int64_t{dx} - x) * n / side);
    }
    int previousSourceRow = -1;
    for (int dy = clipped.top; dy < clipped.bottom; ++dy) {
        const int sourceRow = static_cast<int>((int64_t{dy} - y) * n / side);
        uint8_t* out = Row(dy) + clipped.left;
        // Rows are made top to bottom, so a repeated source row always comes straight after row dy
        // - 1 made from it; previousSourceRow starting at -1 keeps the first row from being
        // copied.
        if (sourceRow == previousSourceRow) {
            // Enlarging repeats source rows: copy the row just made.
            std::memcpy(out, Row(dy - 1) + clipped.left, sourceColumn.size());
            continue;
        }
        const uint8_t* in = source.Row(sourceRow);
        for (size_t i = 0; i < sourceColumn.size(); ++i) out[i] = in[sourceColumn[i]];
        previousSourceRow = sourceRow;
    }
}

Surface Surface::Copy(const Rect& rect) const {
    const int64_t width = int64_t{rect.right} - rect.left;
    const int64_t height = int64_t{rect.bottom} - rect.top;
    // The size is taken in 64 bits because right - left of two ints can pass INT32_MAX.
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return Surface{};
    if (width * height > kMaxCopyPixels) return Surface{};
    Surface copy(static_cast<int>(width), static_cast<int>(height));
    copy.palette_ = palette_;
    // The new surface starts all 0, so only the part of rect inside this surface is copied, each
    // row placed at its offset from rect's top-left; a rect wholly outside clips to Rect{} and
    // copies nothing.
    const Rect clipped = Clip(rect);
    for (int y = clipped.top; y < clipped.bottom; ++y) {
        std::memcpy(
            copy.Row(static_cast<int>(y - int64_t{rect.top})) + (int64_t{clipped.left} - rect.left),
            Row(y) + clipped.left, static_cast<size_t>(clipped.Width()));
    }
    return copy;
}

}  // namespace tarnwick::gfx
