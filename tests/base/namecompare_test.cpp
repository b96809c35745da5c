#include "base/namecompare.h"

#include <gtest/gtest.h>

namespace tarnwick::base {
namespace {

struct OrderCase {
    const char* a;
    const char* b;
    int sign;  // of CompareNames(a, b)
};

class NameOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NameOrderTest, ComparesFoldedUnsignedBytes) {
    const OrderCase& c = GetParam();
    const int got = CompareNames(c.a, c.b);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    EXPECT_EQ(NameLess(c.a, c.b), c.sign < 0);
    // The order is antisymmetric: swapping the operands flips the sign.
    const int back = CompareNames(c.b, c.a);
    EXPECT_EQ((back > 0) - (back < 0), -c.sign);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameOrderTest,
    ::testing::Values(OrderCase{"abc", "abc", 0}, OrderCase{"ABC", "abc", 0},
                      OrderCase{"a.pud", "B.pud", -1},
                      // '_' lies between the capitals and the small letters as bytes.
                      OrderCase{"_x", "Big", -1}, OrderCase{"_x", "big", -1},
                      // A prefix sorts first.
                      OrderCase{"map", "map2", -1}, OrderCase{"", "a", -1},
                      // Bytes past 127 are unsigned and not folded.
                      OrderCase{"\xC3\xA9", "z", 1}, OrderCase{"\xC3\x89", "\xC3\xA9", -1},
                      // Capitals are folded: '[' (0x5B) lies above 'Z' but below 'z'.
                      OrderCase{"[", "Z", -1}, OrderCase{"dir/a", "dir b", 1}));

}  // namespace
}  // namespace tarnwick::base
