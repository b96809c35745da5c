#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "imaging/picture.h"

namespace tarnwick::test {

// The file a picture of class P captured from all of `s` writes.
template <typename P>
std::vector<uint8_t> WriteAs(const gfx::Surface& s) {
    P picture(nullptr);
    EXPECT_TRUE(picture.Capture(s, 0, 0, s.Width() - 1, s.Height() - 1));
    VectorSink sink;
    EXPECT_TRUE(picture.EncodeTo(sink));
    return sink.data;
}

// `file` read by a picture of class P: its image and palette, or an empty
// surface when refused.
template <typename P>
gfx::Surface ReadAs(const std::vector<uint8_t>& file) {
    P picture(nullptr);
    if (!picture.ReadInfo(file) || !picture.LoadFrom(file, nullptr, 0)) return gfx::Surface();
    return picture.ToSurface();
}

}  // namespace tarnwick::test
