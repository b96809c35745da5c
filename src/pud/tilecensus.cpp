#include "pud/tilecensus.h"

#include <algorithm>

namespace tarnwick {

namespace {

using enum TileClass;

// Codes below 0x0100 are classed by their second hex digit (0x0010..0x00F0)...
constexpr std::array<TileClass, 16> kByLowGroup = {
    None,     Water, Water, None, None, Ground, Ground, Forest,
    Mountain, None,  None,  None, None, None,   None,   None,
};

// ...codes from 0x0100 up by their high byte; only 0x01 to 0x07 mean anything.
constexpr std::array<TileClass, 8> kByHighByte = {
    None, Water, WaterMixed, None, MountainMixed, None, Ground, ForestMixed,
};

constexpr TileClass ClassifyByRule(uint16_t tile) {
    const unsigned high = tile >> 8;
    if (high == 0) return kByLowGroup[(tile >> 4) & 0xF];
    return high < kByHighByte.size() ? kByHighByte[high] : None;
}

// The class depends only on the top 12 bits, so one 4 KB table answers for
// every code without a branch (maps mix solid and boundary tiles unpredictably).
constexpr auto kByTopBits = [] {
    std::array<TileClass, 4096> table{};
    for (unsigned i = 0; i < table.size(); ++i)
        table[i] = ClassifyByRule(static_cast<uint16_t>(i << 4));
    return table;
}();

}  // namespace

TileClass ClassifyTile(uint16_t tile) {
    return kByTopBits[tile >> 4];
}

namespace {

// Counts of one block of at most 65,535 tiles, in 16-bit lanes so the compiler
// counts eight tiles per instruction. The tests are those of ClassifyTile,
// written as sums of comparisons; they are disjoint, so a tile adds to at most
// one counter.
void CountBlock(const uint16_t* tiles, size_t n, TileCensus& census) {
    uint16_t ground = 0, water = 0, waterMixed = 0, forest = 0, forestMixed = 0, mountain = 0,
             mountainMixed = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t t = tiles[i];
        const uint16_t group = t & 0xFFF0u, high = t & 0xFF00u;
        ground += (group == 0x0050u) | (group == 0x0060u) | (high == 0x0600u);
        water += (group == 0x0010u) | (group == 0x0020u) | (high == 0x0100u);
        waterMixed += high == 0x0200u;
        forest += group == 0x0070u;
        forestMixed += high == 0x0700u;
        mountain += group == 0x0080u;
        mountainMixed += high == 0x0400u;
    }
    census[static_cast<size_t>(Ground)] += ground;
    census[static_cast<size_t>(Water)] += water;
    census[static_cast<size_t>(WaterMixed)] += waterMixed;
    census[static_cast<size_t>(Forest)] += forest;
    census[static_cast<size_t>(ForestMixed)] += forestMixed;
    census[static_cast<size_t>(Mountain)] += mountain;
    census[static_cast<size_t>(MountainMixed)] += mountainMixed;
}

}  // namespace

TileCensus CountTiles(std::span<const uint16_t> tiles) {
    TileCensus census{};
    constexpr size_t kBlock = 65535;
    for (size_t at = 0; at < tiles.size(); at += kBlock)
        CountBlock(tiles.data() + at, std::min(kBlock, tiles.size() - at), census);
    return census;
}

}  // namespace tarnwick
