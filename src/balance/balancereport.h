#pragma once

// What the balance analysis finds: figures per start position and a verdict.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick::balance {

// A gold mine as one start reaches it.
struct MineReach {
    uint16_t x = 0;  // upper-left tile
    uint16_t y = 0;
    uint32_t gold = 0;
    int32_t distance = 0;  // steps to the nearest tile beside it

    bool operator==(const MineReach&) const = default;
};

// Another start as one start reaches it by land.
struct EnemyReach {
    int32_t player = 0;  // 1 to 8
    int32_t distance = 0;

    bool operator==(const EnemyReach&) const = default;
};

// The figures of one start position; distances are in steps over land.
struct StartBalance {
    int32_t player = 0;  // 1 to 8
    uint16_t x = 0;      // the start location's tile
    uint16_t y = 0;
    std::optional<MineReach> startMine;  // the mine reached first
    uint64_t goldWithin = 0;             // gold of the mines within kGoldRadius
    uint32_t lumberWithin = 0;           // lumber of forest beside land within kLumberRadius
    int32_t ownMines = 0;                // mines no other start reaches as soon
    int32_t contestedMines = 0;          // mines another start reaches within kContestMargin
    std::optional<EnemyReach> nearestEnemy;
    std::optional<int32_t> shoreDistance;  // to the nearest land beside water
    uint64_t oilWithin = 0;  // oil of patches within kOilRadius of that shore by water

    bool operator==(const StartBalance&) const = default;
};

// A gold mine as the starts share it out.
struct MineClaim {
    uint16_t x = 0;  // upper-left tile
    uint16_t y = 0;
    uint32_t gold = 0;
    int32_t firstPlayer = 0;  // the start reaching it in the fewest steps; 0 on a tie or for none
    bool contested = false;   // two starts or more reach it within kContestMargin of the first

    bool operator==(const MineClaim&) const = default;
};

struct Verdict {
    bool fair = true;
    // Plain sentences naming the players concerned, each without a full stop.
    std::vector<std::string> notes;
};

struct BalanceReport {
    std::vector<StartBalance> starts;  // by player number
    std::vector<MineClaim> mines;      // every gold mine, in the model's order
    Verdict verdict;
};

}  // namespace tarnwick::balance
