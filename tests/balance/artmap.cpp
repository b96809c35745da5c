/*
 * Turns an ArtMap's character rows into the bytes of a map file and loads them back through the
 * reader. Each character yields one tile in reading order. 'O', 'G' and the digits '1' to '8' also
 * add a unit record, and these drawn records come before `art.units` in the file. Each player slot
 * gets an owner value alongside the tiles and units, and `PudBuilder` writes all of them in one
 * chain.
 */
#include "artmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "pud/unittypes.h"

namespace tarnwick::test {

Bytes ArtMapBytes(const ArtMap& art) {
    const auto height = static_cast<uint16_t>(art.rows.size());
    // Width comes from the first row only. Shorter rows are padded with ground, and characters
    // past that width are never read.
    const auto width = static_cast<uint16_t>(art.rows.empty() ? 0 : art.rows.front().size());
    std::vector<uint16_t> tiles;
    std::vector<PudBuilder::Record> records;
    std::array<uint8_t, 8> owners;
    // Every slot starts at 3. A drawn start sets its slot to 5, and a listed computer then
    // overwrites its slot with 4.
    owners.fill(3);
    size_t mines = 0;
    for (uint16_t y = 0; y < height; ++y)
        for (uint16_t x = 0; x < width; ++x) {
            const char c = x < art.rows[y].size() ? art.rows[y][x] : '.';
            switch (c) {
                case ',':
                    tiles.push_back(kCoastTile);
                    break;
                case '~':
                    tiles.push_back(kWaterTile);
                    break;
                case 'T':
                    tiles.push_back(kForestTile);
                    break;
                case 't':
                    tiles.push_back(kForestBoundaryTile);
                    break;
                case '^':
                    tiles.push_back(kRockTile);
                    break;
                case '#':
                    tiles.push_back(kWallTile);
                    break;
                case 'O':
                    tiles.push_back(kWaterTile);
                    // The patch sits on a water tile and gets owner 15 and data 20 on every 'O'.
                    records.push_back({x, y, kOilPatchType, 15, 20});
                    break;
                case 'G': {
                    tiles.push_back(kGroundTile);
                    // Entries of `mineData` are used one per 'G' in reading order. For example,
                    // with `{60}` the first mine gets 60 and any later ones get 40.
                    const uint16_t data = mines < art.mineData.size() ? art.mineData[mines] : 40;
                    records.push_back({x, y, kGoldMineType, 15, data});
                    ++mines;
                    break;
                }
                default:
                    tiles.push_back(kGroundTile);
                    if (c >= '1' && c <= '8') {
                        // '1' maps to slot 0, so player numbers are one more than slot indices.
                        const auto owner = static_cast<uint8_t>(c - '1');
                        records.push_back({x, y, kHumanStartType, owner, 0});
                        owners[owner] = 5;
                    }
                    break;
            }
        }
    // This runs after the whole grid, so a drawn player listed in `computers` ends up with 4
    // rather than 5.
    for (const int player : art.computers) owners[player - 1] = 4;
    // The explicit units follow every drawn mine, patch and start, which fixes the file order that
    // ties in the analysis depend on.
    records.insert(records.end(), art.units.begin(), art.units.end());
    PudBuilder builder;
    builder.Dim(width, height)
        .Owners({owners[0], owners[1], owners[2], owners[3], owners[4], owners[5], owners[6],
                 owners[7]})
        .Tiles(tiles)
        .Units(records);
    return builder.bytes();
}

PudMap LoadArtMap(const ArtMap& art) {
    PudMap map;
    const Bytes bytes = ArtMapBytes(art);
    const base::Status loaded = map.LoadFromMemory(bytes, "art.pud");
    // EXPECT rather than ASSERT, so the test goes on and a failed load still returns whatever
    // `map` holds.
    EXPECT_TRUE(loaded.Ok());
    return map;
}

}  // namespace tarnwick::test
