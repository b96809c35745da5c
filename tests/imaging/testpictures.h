#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/surface.h"
#include "testfiles.h"

namespace tarnwick::test {

// A palette where every entry is a distinct colour.
gfx::Palette256 DistinctPalette();

// A w x h surface of DistinctPalette() whose pixel (x, y) is pixel(x, y).
template <typename F>
gfx::Surface MakeSurface(int w, int h, F pixel) {
    gfx::Surface s(w, h);
    s.Palette() = DistinctPalette();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.Row(y)[x] = static_cast<uint8_t>(pixel(x, y));
    return s;
}

// Rectangles of few colours over a background, like a map picture: long runs,
// repeated rows, some noise. Deterministic for a seed.
gfx::Surface BlockySurface(int w, int h, uint32_t seed, int colours = 12);

// A w x h surface filled row by row with runs of 1 to `longestRun` pixels of
// random colours below `colours`. Deterministic for a seed.
gfx::Surface RunsSurface(int w, int h, int longestRun, int colours, uint32_t seed);

std::vector<uint8_t> PixelsOf(const gfx::Surface& s);
bool SamePixels(const gfx::Surface& a, const gfx::Surface& b);

}  // namespace tarnwick::test
