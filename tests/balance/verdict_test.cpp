// The verdict over figures given directly: each note's sentence, and the
// thresholds on either side.
#include "balance/verdict.h"

#include <gtest/gtest.h>

#include "balance/balancerules.h"

namespace tarnwick::balance {
namespace {

// A start with a mine of `gold` `mineSteps` away, `lumber` nearby and its
// nearest enemy `enemy` at `enemySteps`.
StartBalance Start(int32_t player, uint32_t gold, int32_t mineSteps, uint32_t lumber, int32_t enemy,
                   int32_t enemySteps) {
    // Every start's mine sits at (0, 0), and all gold within reach is that one mine, so the cases
    // differ only in the figures passed.
    StartBalance start;
    start.player = player;
    start.startMine = MineReach{0, 0, gold, mineSteps};
    start.goldWithin = gold;
    start.lumberWithin = lumber;
    // An enemy of 0 leaves nearestEnemy empty; that is how the cases build a start with no land
    // route to another.
    if (enemy > 0) start.nearestEnemy = EnemyReach{enemy, enemySteps};
    return start;
}

// `start` without gold within reach, and without a start mine at all unless
// `keepMine`.
StartBalance WithoutGold(StartBalance start, bool keepMine = false) {
    start.goldWithin = 0;
    // With keepMine the start still has a start mine but no gold within reach: a mine lying beyond
    // the gold radius, as in MineBeyondTheGoldRadius with its 30 steps.
    if (!keepMine) start.startMine.reset();
    return start;
}

// One row of the table. The name becomes the test's name, and notes must equal the verdict's notes
// exactly, wording and order both.
struct VerdictCase {
    const char* name;
    std::vector<StartBalance> starts;
    bool fair;
    std::vector<std::string> notes;
};

class VerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, GivesTheNotesAndFairness) {
    // Fairness and notes are judged apart: NoStartHasGold and WaterMap carry notes yet expect a
    // fair verdict.
    const Verdict verdict = JudgeBalance(GetParam().starts);
    EXPECT_EQ(verdict.notes, GetParam().notes);
    EXPECT_EQ(verdict.fair, GetParam().fair);
}

// Each unfair case also holds a start that just misses its threshold and draws no note. Against
// player 1, 80000 gold is 20% less than 100000 and passes, while 60000 is 40% less and is noted. A
// mine 9 steps away against 6 passes; 10 does not. 2600 lumber is 48% less than 5000 and passes;
// 2400 is 52% less. Distances of 40 and 31 pass, while 31 and 12 do not. A single start with no
// enemy gets no water-map note.
INSTANTIATE_TEST_SUITE_P(
    Notes, VerdictTest,
    testing::Values(
        VerdictCase{"Equal",
                    {Start(1, 100000, 3, 5000, 2, 30), Start(2, 100000, 3, 5000, 1, 30)},
                    true,
                    {}},
        VerdictCase{"PoorerStartMine",
                    {Start(1, 100000, 3, 5000, 2, 30), Start(2, 80000, 3, 5000, 1, 30),
                     Start(3, 60000, 3, 5000, 2, 30)},
                    false,
                    {"Player 3's start mine holds 40% less gold than player 1's"}},
        VerdictCase{"FartherStartMine",
                    {Start(1, 100000, 6, 5000, 2, 30), Start(2, 100000, 9, 5000, 1, 30),
                     Start(3, 100000, 10, 5000, 2, 30)},
                    false,
                    {"Player 3's start mine is 10 steps away, player 1's only 6"}},
        VerdictCase{"MineBeyondTheGoldRadius",
                    {Start(1, 100000, 3, 5000, 2, 30),
                     WithoutGold(Start(2, 100000, 30, 5000, 1, 30), true)},
                    false,
                    {"Player 2 has no gold mine within 24 steps"}},
        VerdictCase{
            "NoStartHasGold",
            {WithoutGold(Start(1, 0, 0, 5000, 2, 30)), WithoutGold(Start(2, 0, 0, 5000, 1, 30))},
            true,
            {"Player 1 has no gold mine within 24 steps",
             "Player 2 has no gold mine within 24 steps"}},
        VerdictCase{"LessLumber",
                    {Start(1, 100000, 3, 5000, 2, 30), Start(2, 100000, 3, 2600, 1, 30),
                     Start(3, 100000, 3, 2400, 2, 30)},
                    false,
                    {"Player 3 has 52% less lumber within 10 steps than player 1"}},
        VerdictCase{"UnequalDistances",
                    {Start(1, 100000, 3, 5000, 2, 31), Start(2, 100000, 3, 5000, 1, 31),
                     Start(3, 100000, 3, 5000, 4, 12), Start(4, 100000, 3, 5000, 3, 12)},
                    false,
                    {"Players 1 and 2 are 31 steps apart by land, players 3 and 4 only 12"}},
        VerdictCase{"DistancesWithinTheMargin",
                    {Start(1, 100000, 3, 5000, 2, 40), Start(2, 100000, 3, 5000, 1, 40),
                     Start(3, 100000, 3, 5000, 4, 31), Start(4, 100000, 3, 5000, 3, 31)},
                    true,
                    {}},
        VerdictCase{"OneStartCutOff",
                    {Start(1, 100000, 3, 5000, 2, 20), Start(2, 100000, 3, 5000, 1, 20),
                     Start(3, 100000, 3, 5000, 0, 0)},
                    false,
                    {"Player 3 has no land route to another start"}},
        VerdictCase{"WaterMap",
                    {Start(1, 100000, 3, 5000, 0, 0), Start(2, 100000, 3, 5000, 0, 0)},
                    true,
                    {"No land route between any starts: a water map"}},
        VerdictCase{"SingleStart", {Start(1, 100000, 3, 5000, 0, 0)}, true, {}}),
    [](const testing::TestParamInfo<VerdictCase>& param) { return param.param.name; });

}  // namespace
}  // namespace tarnwick::balance
