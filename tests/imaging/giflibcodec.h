#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gfx/surface.h"

namespace tarnwick::test {

// The first image of a GIF as giflib decodes it, with the colour table that
// applies to it (padded to 256 entries); nullopt when giflib refuses the file.
std::optional<gfx::Surface> DecodeWithGiflib(const std::vector<uint8_t>& file);

// `image` as giflib writes it (GIF87a, 8-bit, optionally interlaced).
std::vector<uint8_t> EncodeWithGiflib(const gfx::Surface& image, bool interlaced);

}  // namespace tarnwick::test
