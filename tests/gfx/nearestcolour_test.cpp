#include "gfx/nearestcolour.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick::gfx {
namespace {

TEST(NearestColour, FirstExactMatchElseFirstOfTheClosest) {
    const std::vector<Rgb> table = {
        {90, 100, 100},  {110, 100, 100}, {100, 100, 100},
        {100, 100, 100}, {0, 0, 0},       {255, 255, 255},
    };
    struct Case {
        Rgb colour;
        size_t tableSize;
        int expected;
    };
    const std::vector<Case> cases = {
        {{100, 100, 100}, 6, 2},                           // exact, the first of two
        {{100, 100, 100}, 2, 0},                           // equally far from both: the earlier
        {{105, 100, 100}, 2, 1},                           // a distance of 25 beats one of 225
        {{1, 1, 1}, 6, 4},       {{255, 255, 255}, 6, 5},  // the largest distances still compare
        {{255, 255, 255}, 5, 1}, {{7, 8, 9}, 0, 0},        // an empty table
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestColour(std::span(table).first(c.tableSize), c.colour), c.expected)
            << int{c.colour.r} << " over " << c.tableSize;
}

}  // namespace
}  // namespace tarnwick::gfx
