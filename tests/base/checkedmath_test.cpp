/*
 * Pins down the checked arithmetic: CheckedMul and CheckedAdd give the result when it fits the
 * type and nullopt when it would overflow either way, and MoreThanBytesCanHold turns true once a
 * count reaches (bytes + 1) × perByte, but never when that limit passes size_t.
 */
#include "base/checkedmath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tarnwick::base {
namespace {

TEST(CheckedMath, ProductsAndSumsThatFitAndThoseThatDoNot) {
    constexpr uint32_t kMax32 = std::numeric_limits<uint32_t>::max();
    // 65535 × 65537 is 2^32 − 1, exactly the largest uint32_t, while 65536 × 65536 is 2^32.
    EXPECT_EQ(CheckedMul<uint32_t>(65535, 65537), kMax32);
    EXPECT_EQ(CheckedMul<uint32_t>(65536, 65536), std::nullopt);
    EXPECT_EQ(CheckedMul<uint32_t>(0, kMax32), 0u);
    // 46341² = 2,147,488,281 passes 2^31, so its negative lies below INT_MIN.
    EXPECT_EQ(CheckedMul<int>(-46341, 46341), std::nullopt);
    EXPECT_EQ(CheckedMul<int>(-46340, 46340), -2147395600);
    EXPECT_EQ(CheckedAdd<uint32_t>(kMax32 - 1, 1), kMax32);
    EXPECT_EQ(CheckedAdd<uint32_t>(kMax32, 1), std::nullopt);
    EXPECT_EQ(CheckedAdd<int>(std::numeric_limits<int>::min(), -1), std::nullopt);
}

TEST(CheckedMath, MoreThanBytesCanHoldStartsAtTheNextWholeByte) {
    constexpr size_t kMaxSize = std::numeric_limits<size_t>::max();
    struct Case {
        size_t count, bytes, perByte;
        bool more;
    };
    // For 2 bytes at 32 per byte the limit is 3 × 32 = 96, so 95 is not more and 96 is; with 0
    // bytes the limit is perByte itself.
    const Case cases[] = {
        {32 * 3 - 1, 2, 32, false},  // still possible from 2 bytes and a bit
        {32 * 3, 2, 32, true},
        {10923, 0, 10923, true},
        {10922, 0, 10923, false},
        {kMaxSize, kMaxSize / 2, 4, false},  // a limit past size_t is never reached
        {kMaxSize, kMaxSize, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoreThanBytesCanHold(c.count, c.bytes, c.perByte), c.more)
            << c.count << " from " << c.bytes;
}

}  // namespace
}  // namespace tarnwick::base
