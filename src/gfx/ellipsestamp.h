#pragma once

#include <cstdint>
#include <vector>

#include "gfx/surface.h"

namespace tarnwick::gfx {

// The filled ellipse of a box of one size, worked out once so that drawing it
// at many places costs only the filling of its rows. Draws exactly the pixels
// of Surface::Ellipse with no pen in a box of that size at that place.
class EllipseStamp {
public:
    // A box of `width` x `height` pixels; either below 1 draws nothing.
    EllipseStamp(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Draws with the box's top-left corner at (left, top), clipped to `target`.
    void Draw(Surface& target, int left, int top, uint8_t color) const;

private:
    struct Span {
        int begin;  // columns counted from the box's left edge, end excluded
        int end;
    };

    int width_;
    int height_;
    std::vector<Span> rows_;
};

}  // namespace tarnwick::gfx
