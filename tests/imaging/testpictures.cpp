/*
 * Builds deterministic test pictures on one fixed palette and compares surfaces by their raw index
 * bytes. DistinctPalette gives each of the 256 entries its own colour. BlockySurface and
 * RunsSurface fill a surface from a seeded std::mt19937, so the same seed always gives the same
 * pixels.
 */
#include "testpictures.h"

#include <algorithm>
#include <random>

namespace tarnwick::test {

gfx::Palette256 DistinctPalette() {
    gfx::Palette256 p{};
    for (int i = 0; i < 256; ++i)
        p[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i),
                                     static_cast<uint8_t>((i * 37) & 0xFF)};
    return p;
}

gfx::Surface BlockySurface(int w, int h, uint32_t seed, int colours) {
    std::mt19937 rng(seed);
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    gfx::Surface s(w, h);
    s.Palette() = DistinctPalette();
    // One rectangle per 200 pixels plus four, so even a tiny surface gets some blocks. Each block
    // is up to a quarter of the side plus one in each direction, and is cut at the right and
    // bottom edges.
    for (int i = 0, n = w * h / 200 + 4; i < n; ++i) {
        const int x0 = below(w), y0 = below(h);
        const int x1 = std::min(w, x0 + 1 + below(std::max(1, w / 4)));
        const int y1 = std::min(h, y0 + 1 + below(std::max(1, h / 4)));
        const uint8_t c = static_cast<uint8_t>(below(colours));
        for (int y = y0; y < y1; ++y) std::fill(s.Row(y) + x0, s.Row(y) + x1, c);
    }
    // Noise pixels take values from `colours` to `colours` + 199, so they never equal a block
    // colour.
    for (int i = 0, n = w * h / 50; i < n; ++i)
        s.Row(below(h))[below(w)] = static_cast<uint8_t>(colours + below(200));
    return s;
}

gfx::Surface RunsSurface(int w, int h, int longestRun, int colours, uint32_t seed) {
    std::mt19937 rng(seed);
    gfx::Surface s(w, h);
    s.Palette() = DistinctPalette();
    uint8_t* p = s.Pixels();
    const size_t n = static_cast<size_t>(w) * h;
    size_t pos = 0;
    while (pos < n) {
        // Runs are 1 to longestRun long. The last run is cut short at the end of the surface.
        const size_t length = 1 + rng() % static_cast<uint32_t>(longestRun);
        const uint8_t c = static_cast<uint8_t>(rng() % static_cast<uint32_t>(colours));
        for (size_t i = 0; i < length && pos < n; ++i) p[pos++] = c;
    }
    return s;
}

std::vector<uint8_t> PixelsOf(const gfx::Surface& s) {
    return std::vector<uint8_t>(s.Pixels(),
                                s.Pixels() + static_cast<size_t>(s.Width()) * s.Height());
}

bool SamePixels(const gfx::Surface& a, const gfx::Surface& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && PixelsOf(a) == PixelsOf(b);
}

}  // namespace tarnwick::test
