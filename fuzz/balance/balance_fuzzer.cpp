// Any bytes the map reader accepts: the balance analysis either refuses the
// map as too large or gives figures that stay within what the map holds.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "balance/balance.h"
#include "balance/balancerules.h"
#include "pud/pudmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarnwick::PudMap map;
    // Bytes the reader rejects are outside the property under test.
    if (!map.LoadFromMemory(std::span(data, size), "fuzz.pud")) return 0;
    const auto report = tarnwick::balance::AnalyseBalance(map);
    if (!report) {
        // Computed in 64 bits so the product cannot overflow; a refusal is allowed only for a map
        // above kMaxAnalysedTiles.
        const int64_t tiles = int64_t{map.width} * map.height;
        if (tiles <= tarnwick::balance::kMaxAnalysedTiles) std::abort();
        return 0;
    }
    // Totals over the whole map: the gold or oil within reach of any one start can never exceed
    // them.
    uint64_t allGold = 0;
    for (const tarnwick::ResourceSite& mine : map.goldMines) allGold += mine.amount;
    uint64_t allOil = 0;
    for (const tarnwick::ResourceSite& patch : map.oilPatches) allOil += patch.amount;
    // There is at most one entry per player slot, and players are numbered from 1 to kPlayerSlots.
    if (report->starts.size() > tarnwick::kPlayerSlots) std::abort();
    for (const tarnwick::balance::StartBalance& start : report->starts) {
        if (start.player < 1 || start.player > tarnwick::kPlayerSlots) std::abort();
        if (start.goldWithin > allGold || start.oilWithin > allOil) std::abort();
        // Distances that are present must not be negative, and a start's nearest enemy must be
        // another player.
        if (start.startMine && start.startMine->distance < 0) std::abort();
        if (start.nearestEnemy &&
            (start.nearestEnemy->player == start.player || start.nearestEnemy->distance < 0))
            std::abort();
        if (start.shoreDistance && *start.shoreDistance < 0) std::abort();
        if (start.ownMines < 0 || start.contestedMines < 0) std::abort();
    }
    // A verdict of unfair must carry at least one note.
    if (!report->verdict.fair && report->verdict.notes.empty()) std::abort();
    return 0;
}
