#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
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

// Outline of a Rectangle or Ellipse. The outline lies wholly inside the shape's
// box, `width` pixels thick. A width of 0 or less is the null pen: no outline,
// the brush fills the whole shape.
struct Pen {
    int width = 0;
    uint8_t color = 0;
};

inline constexpr Pen kNullPen{};

// An 8-bit indexed raster with a 256-entry palette. Pixels are stored row by row,
// top row first, with a stride of exactly width bytes. Every drawing operation
// clips to the surface: nothing is ever written outside it, whatever the
// coordinates (any int, also negative or inverted boxes, which draw nothing).
class Surface {
public:
    Surface() = default;
    // All pixels 0, palette all black. Negative sizes are taken as 0.
    Surface(int width, int height);
    // Like Surface(width, height) but with pixels of no particular value, for a
    // caller about to write every one of them: filling a large picture with 0
    // first costs a pass over all of it.
    static Surface Uninitialised(int width, int height);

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

    // Fills `rect` with palette index `color`.
    void FillRect(const Rect& rect, uint8_t color);

    // The box filled with `brush`, framed by `pen` inside the box.
    void Rectangle(const Rect& box, const Pen& pen, uint8_t brush);

    // The ellipse inscribed in the box: every pixel whose centre lies inside it,
    // symmetric about both axes of the box. A pen paints the ring between that
    // ellipse and the one inscribed in the box shrunk by the pen width on every side.
    void Ellipse(const Rect& box, const Pen& pen, uint8_t brush);

    // Nearest-neighbour copy of the square (0, 0)-(N, N) of `source`, N being
    // min(source width, source height), onto the square of side `side` whose
    // top-left corner is (x, y): destination pixel (dx, dy) of that square takes
    // source pixel (floor(dx * N / side), floor(dy * N / side)). Pixels only; the
    // palette is left as it is.
    void StretchSquare(const Surface& source, int x, int y, int side);

    // A new surface of the size of `rect` holding this surface's pixels in it,
    // with this surface's palette; pixels of `rect` outside this surface are 0.
    // An empty or inverted rect, or one of more than 2^31 pixels, gives an empty
    // surface.
    Surface Copy(const Rect& rect) const;

private:
    // `rect` cut to the surface; may come back empty.
    Rect Clip(const Rect& rect) const;
    // Fills columns [x0, x1) of row y, already clipped to the surface.
    void FillSpan(int y, int x0, int x1, uint8_t color);

    // Makes a new element without a value: vector::resize then leaves the
    // pixels as they are instead of zeroing them.
    template <typename T>
    struct NoInitAllocator : std::allocator<T> {
        template <typename U>
        struct rebind {
            using other = NoInitAllocator<U>;
        };
        NoInitAllocator() = default;
        template <typename U>
        NoInitAllocator(const NoInitAllocator<U>&) noexcept {}
        template <typename U>
        void construct(U* p) noexcept {
            ::new (static_cast<void*>(p)) U;
        }
        template <typename U, typename... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
    };

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t, NoInitAllocator<uint8_t>> pixels_;
    Palette256 palette_{};
};

}  // namespace tarnwick::gfx
