#pragma once

#include <cstdint>

#include "gfx/surface.h"
#include "pud/pudmap.h"

namespace tarnwick {

// A w x h map made of one tile word, every player slot empty (controller 3) so
// that only what a test adds gets a marker.
inline PudMap MakeMap(int w, int h, uint16_t tile = 0x0050, uint16_t dominantClass = 0) {
    PudMap map;
    map.width = w;
    map.height = h;
    map.tileCount = static_cast<uint32_t>(w * h);
    map.tiles.assign(map.tileCount, tile);
    map.dominantClass = dominantClass;
    for (PlayerSlot& slot : map.players) slot.controller = 3;
    return map;
}

inline gfx::Rgb ColourAt(const gfx::Surface& s, int x, int y) {
    return s.Palette()[s.At(x, y)];
}

// The smallest rectangle holding every pixel that differs from `before`; empty
// when none does.
inline gfx::Rect ChangedBox(const gfx::Surface& before, const gfx::Surface& after) {
    gfx::Rect box{after.Width(), after.Height(), 0, 0};
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            if (before.At(x, y) == after.At(x, y)) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box.right == 0 ? gfx::Rect{} : box;
}

}  // namespace tarnwick
