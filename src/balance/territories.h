#pragma once

// The map as the start positions share it out: how many steps each start
// walks to every tile, and which start gets there first.
#include <cstdint>
#include <vector>

#include "base/result.h"
#include "pud/pudmap.h"

namespace tarnwick::balance {

inline constexpr int8_t kNoOwner = -1;  // no start reaches the tile
inline constexpr int8_t kTied = -2;     // two starts or more reach it in as few steps

struct Territories {
    int32_t width = 0;  // the tiles analysed: rows past those the file supplied are left out
    int32_t height = 0;
    std::vector<int32_t> players;  // the starts' player numbers (1-8), by player number
    // Per start, the steps to every tile, row by row; kUnreached where it
    // cannot walk. The tiles a start walks from count 0.
    std::vector<std::vector<int32_t>> steps;
    // Per tile: the index in `players` of the start that reaches it first, or
    // kNoOwner or kTied.
    std::vector<int8_t> owner;

    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
    size_t Index(int32_t x, int32_t y) const { return static_cast<size_t>(y) * width + x; }
};

// The territories of every start that takes part, walking as AnalyseBalance
// does. Fails only for a map larger than kMaxAnalysedTiles.
base::Result<Territories> MapTerritories(const PudMap& map);

}  // namespace tarnwick::balance
