#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarnwick::gfx {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette256 = std::array<Rgb, 256>;

// Left and top included, right and bottom excluded.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// An 8-bit indexed raster with a 256-entry palette. Pixels are stored row by row,
// top row first, with a stride of exactly width bytes. Every drawing operation
// clips to the surface.
class Surface {
public:
    Surface() = default;
    // All pixels 0, palette all black. Negative sizes are taken as 0.
    Surface(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }

    uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    uint8_t* Pixels() { return pixels_.data(); }
    const uint8_t* Pixels() const { return pixels_.data(); }
    uint8_t At(int x, int y) const { return Row(y)[x]; }

    Palette256& Palette() { return palette_; }
    const Palette256& Palette() const { return palette_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    Palette256 palette_{};
};

}  // namespace tarnwick::gfx
