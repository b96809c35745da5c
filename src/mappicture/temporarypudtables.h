#pragma once

// Stand-in for the unit catalogue and player colours until the map data library
// provides them; removed as soon as it does.

#include <array>
#include <cstdint>

namespace tarnwick {

inline int32_t MarkerUnitSize(unsigned type) {
    static constexpr std::array<uint8_t, 105> kSizes{
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x00
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x10
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0x20
        1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3,  // 0x30
        2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 3, 3, 3, 3,  // 0x40
        3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 3, 3, 1, 1,  // 0x50
        2, 2, 2, 2, 2, 4, 2, 1, 1};                      // 0x60
    return type < kSizes.size() ? kSizes[type] : 1;
}

inline uint32_t PlayerColorValue(int player) {
    static constexpr std::array<uint32_t, 8> kColors{0x020000D3, 0x02CF570B, 0x0297C02F,
                                                     0x028733AB, 0x02179BFF, 0x02001818,
                                                     0x02FFFCF8, 0x0200E0FC};
    return kColors[static_cast<size_t>(player) & 7];
}

}  // namespace tarnwick
