#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "gfx/surface.h"

namespace tarnwick::test {

// An indexed PNG as libpng reads it, independently of our writer.
struct DecodedPng {
    int width = 0;
    int height = 0;
    int bitDepth = 0;
    int colourType = 0;
    std::vector<gfx::Rgb> palette;  // the PLTE chunk, entry by entry
    std::vector<uint8_t> indices;   // one palette index per pixel, row by row
};

// Nothing when libpng refuses the file or it is not an indexed-colour PNG.
std::optional<DecodedPng> DecodePng(std::span<const uint8_t> file);

// True when `png` is as large as `expected` and each of its pixels shows the
// colour of the same pixel of `expected`, whatever the indices.
bool ShowsSameColours(const DecodedPng& png, const gfx::Surface& expected);

}  // namespace tarnwick::test
