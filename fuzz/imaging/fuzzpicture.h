#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "imaging/picture.h"

namespace tarnwick {

// Runs a whole file through a picture class: header and palette, pixels onto a
// small screen (matched, drawn), and the picture written again.
template <typename P>
int FuzzPicture(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    P picture(nullptr);
    if (!picture.ReadInfo(file)) return 0;
    gfx::Surface screen(16, 16);
    picture.SetDrawPosition(-2, 3);
    if (!picture.LoadFrom(file, &screen, kLoadRealizePalette | kLoadDraw)) return 0;
    VectorSink sink;
    picture.EncodeTo(sink);
    return 0;
}

}  // namespace tarnwick
