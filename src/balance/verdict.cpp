#include "balance/verdict.h"

#include <algorithm>
#include <string>

#include "balance/balancerules.h"

namespace tarnwick::balance {

namespace {

using std::to_string;

std::string Player(int32_t player) {
    return "Player " + to_string(player);
}

// How much less `value` is than `best`, in whole per cent, rounded half up.
int32_t PercentLess(uint64_t value, uint64_t best) {
    if (best == 0 || value >= best) return 0;
    return static_cast<int32_t>(((best - value) * 200 + best) / (2 * best));
}

// A start mine close enough to count at all; one farther off is already
// noted as no mine within reach.
bool HasNearbyMine(const StartBalance& start) {
    return start.startMine && start.startMine->distance <= kGoldRadius;
}

// A start without gold is at a disadvantage only when another has some.
void NoteMissingGold(std::span<const StartBalance> starts, Verdict& verdict) {
    bool anyGold = false;
    for (const StartBalance& start : starts) anyGold = anyGold || start.goldWithin > 0;
    for (const StartBalance& start : starts)
        if (start.goldWithin == 0) {
            verdict.notes.push_back(Player(start.player) + " has no gold mine within " +
                                    to_string(kGoldRadius) + " steps");
            if (anyGold) verdict.fair = false;
        }
}

// Start mines against the richest and the nearest start mine; ties among
// those go to the lower player number, the order the starts come in.
void NoteStartMines(std::span<const StartBalance> starts, Verdict& verdict) {
    const StartBalance* richest = nullptr;
    const StartBalance* nearest = nullptr;
    for (const StartBalance& start : starts) {
        if (!HasNearbyMine(start)) continue;
        if (!richest || start.startMine->gold > richest->startMine->gold) richest = &start;
        if (!nearest || start.startMine->distance < nearest->startMine->distance) nearest = &start;
    }
    if (!richest) return;
    for (const StartBalance& start : starts) {
        if (!HasNearbyMine(start)) continue;
        const int32_t less = PercentLess(start.startMine->gold, richest->startMine->gold);
        if (less < kStartMineGoldGapPercent) continue;
        verdict.notes.push_back(Player(start.player) + "'s start mine holds " + to_string(less) +
                                "% less gold than player " + to_string(richest->player) + "'s");
        verdict.fair = false;
    }
    for (const StartBalance& start : starts) {
        if (!HasNearbyMine(start)) continue;
        if (start.startMine->distance - nearest->startMine->distance < kStartMineDistanceGap)
            continue;
        verdict.notes.push_back(Player(start.player) + "'s start mine is " +
                                to_string(start.startMine->distance) + " steps away, player " +
                                to_string(nearest->player) + "'s only " +
                                to_string(nearest->startMine->distance));
        verdict.fair = false;
    }
}

void NoteLumber(std::span<const StartBalance> starts, Verdict& verdict) {
    const StartBalance* best = nullptr;
    for (const StartBalance& start : starts)
        if (!best || start.lumberWithin > best->lumberWithin) best = &start;
    if (!best || best->lumberWithin == 0) return;
    for (const StartBalance& start : starts) {
        const int32_t less = PercentLess(start.lumberWithin, best->lumberWithin);
        if (less < kLumberGapPercent) continue;
        verdict.notes.push_back(Player(start.player) + " has " + to_string(less) +
                                "% less lumber within " + to_string(kLumberRadius) +
                                " steps than player " + to_string(best->player));
        verdict.fair = false;
    }
}

// "Players 1 and 2": a start and its nearest enemy, the lower number first.
std::string Pair(const char* players, const StartBalance& start) {
    const int32_t a = std::min(start.player, start.nearestEnemy->player);
    const int32_t b = std::max(start.player, start.nearestEnemy->player);
    return std::string(players) + " " + to_string(a) + " and " + to_string(b);
}

// The farthest pair of nearest enemies against the closest one, and starts
// that no other start can reach by land.
void NoteRoutes(std::span<const StartBalance> starts, Verdict& verdict) {
    if (starts.size() < 2) return;
    const StartBalance* farthest = nullptr;
    const StartBalance* closest = nullptr;
    for (const StartBalance& start : starts) {
        if (!start.nearestEnemy) continue;
        const int32_t distance = start.nearestEnemy->distance;
        if (!farthest || distance > farthest->nearestEnemy->distance) farthest = &start;
        if (!closest || distance < closest->nearestEnemy->distance) closest = &start;
    }
    if (!farthest) {
        verdict.notes.push_back("No land route between any starts: a water map");
        return;
    }
    const int64_t far = farthest->nearestEnemy->distance;
    const int64_t near = closest->nearestEnemy->distance;
    if (near < far && (far - near) * 100 >= far * kEnemyDistanceGapPercent) {
        verdict.notes.push_back(Pair("Players", *farthest) + " are " + to_string(far) +
                                " steps apart by land, " + Pair("players", *closest) + " only " +
                                to_string(near));
        verdict.fair = false;
    }
    for (const StartBalance& start : starts)
        if (!start.nearestEnemy) {
            verdict.notes.push_back(Player(start.player) + " has no land route to another start");
            verdict.fair = false;
        }
}

}  // namespace

Verdict JudgeBalance(std::span<const StartBalance> starts) {
    Verdict verdict;
    NoteMissingGold(starts, verdict);
    NoteStartMines(starts, verdict);
    NoteLumber(starts, verdict);
    NoteRoutes(starts, verdict);
    return verdict;
}

}  // namespace tarnwick::balance
