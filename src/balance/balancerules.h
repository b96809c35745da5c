#pragma once

// The radii and thresholds of the balance analysis. docs/balance.md gives the
// reasoning for each; a change here is a change to what the program calls fair.
#include <cstdint>

namespace tarnwick::balance {

// Steps (one per move to any of the eight neighbouring tiles) within which a
// gold mine counts toward a start's gold: a peasant walks them in well under a
// minute, the distance at which players take their second mine.
inline constexpr int32_t kGoldRadius = 24;
// Steps within which a forest tile beside walkable land counts toward a
// start's lumber: the wood a town hall's first peasants cut.
inline constexpr int32_t kLumberRadius = 10;
// Steps by water, from the start's nearest shore, within which an oil patch
// counts toward its oil: as far as the gold radius on land.
inline constexpr int32_t kOilRadius = 24;
// Two starts whose walks to a mine differ by this many steps or fewer both
// contest it: a peasant loses two steps to a detour or a queue at the mine.
inline constexpr int32_t kContestMargin = 2;

// A start mine holding this share (per cent) less gold than the richest start
// mine makes the map unfair: a quarter less gold is a game-deciding handicap.
inline constexpr int32_t kStartMineGoldGapPercent = 25;
// A start mine this many steps farther than the nearest start mine makes the
// map unfair: every trip of every peasant is twice that longer.
inline constexpr int32_t kStartMineDistanceGap = 4;
// Lumber within kLumberRadius this share (per cent) below the best start's
// makes the map unfair: early wood decides when the farms and barracks come.
inline constexpr int32_t kLumberGapPercent = 50;
// The closest two starts by land being this share (per cent) closer than the
// farthest pair makes the map unfair: one player is rushed while another is not.
inline constexpr int32_t kEnemyDistanceGapPercent = 25;

// The largest map, in tiles, the analysis takes on: 2048 x 2048, sixteen
// times the game's largest, keeps its working memory under 50 MB.
inline constexpr int64_t kMaxAnalysedTiles = int64_t{2048} * 2048;

}  // namespace tarnwick::balance
