// Damaged input: every truncation of a valid map and random byte flips either
// load or are refused with one of the reader's two messages, and never crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "pud/pudmap.h"
#include "pud/pudreport.h"
#include "pudbuilder.h"
#include "recordingsink.h"

namespace tarnwick {
namespace {

using test::Bytes;
using test::PudBuilder;

// A small map with every section the reader uses.
Bytes SmallMap() {
    std::vector<uint16_t> tiles(8 * 8, 0x0050);
    tiles[3] = 0x0070;
    tiles[9] = 0x0212;
    PudBuilder b;
    b.Section("VER ", {0x11, 0})
        .Description("Damaged")
        .Owners({5, 4, 3, 3, 3, 3, 3, 3})
        .Era(2)
        .Erax(3)
        .Dim(8, 8)
        .Sides({0, 1, 2, 0, 0, 0, 0, 0})
        .Words("SGLD", {1, 2, 3, 4, 5, 6, 7, 8})
        .Words("SLBR", {1, 2, 3, 4, 5, 6, 7, 8})
        .Words("SOIL", {1, 2, 3, 4, 5, 6, 7, 8})
        .Tiles(tiles)
        .Units({{1, 1, 0x5E, 0, 0},
                {2, 2, 0x5C, 15, 10},
                {5, 5, 0x5D, 15, 3},
                {3, 3, 0x02, 0, 0},
                {4, 4, 0x4A, 1, 0}});
    return b.bytes();
}

// Loads `bytes`; on failure exactly one of the two messages must have been
// shown, on success none. The report is built to touch every field.
void ExpectLoadsOrIsRefused(const Bytes& bytes) {
    PudMap map;
    test::RecordingSink sink;
    if (map.ReadFromMemory(bytes, "damaged.pud", sink)) {
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_GE(BuildReport(map).size(), 16u);
        EXPECT_LE(map.tiles.size(), bytes.size() / 2);
    } else {
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_TRUE(sink.messages[0] == kMsgNotAPud || sink.messages[0] == kMsgCouldNotOpen);
    }
}

std::vector<Bytes> Originals() {
    std::vector<Bytes> maps = {SmallMap()};
    const auto sample = std::filesystem::path(TARNWICK_SOURCE_DIR) / "samples" / "forest-32.pud";
    if (std::filesystem::exists(sample)) {
        std::ifstream in(sample, std::ios::binary);
        maps.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return maps;
}

TEST(Robustness, EveryTruncationLoadsOrIsRefused) {
    for (const Bytes& original : Originals()) {
        for (size_t n = 0; n <= original.size(); ++n) {
            SCOPED_TRACE(n);
            ExpectLoadsOrIsRefused(Bytes(original.begin(), original.begin() + n));
        }
    }
}

TEST(Robustness, TruncatedMapKeepsWhatCameBeforeTheCut) {
    const Bytes original = SmallMap();
    PudMap map;
    test::RecordingSink sink;
    // Cut inside the tile section: description, size and owners survive.
    const Bytes cut(original.begin(), original.end() - 60);
    ASSERT_TRUE(map.ReadFromMemory(cut, "cut.pud", sink));
    EXPECT_EQ(map.description, "Damaged");
    EXPECT_EQ(map.width, 8);
    EXPECT_EQ(map.playerCount, 1);
    EXPECT_EQ(map.era, 3);
    EXPECT_LT(map.tiles.size(), 64u);
}

TEST(Robustness, RandomByteFlipsLoadOrAreRefused) {
    std::mt19937 random(20261212);
    for (const Bytes& original : Originals()) {
        for (int round = 0; round < 3000; ++round) {
            Bytes damaged = original;
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < flips; ++i)
                damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
            SCOPED_TRACE(round);
            ExpectLoadsOrIsRefused(damaged);
        }
    }
}

TEST(Robustness, RandomBytesLoadOrAreRefused) {
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = PudBuilder().bytes();
        const size_t extra = random() % 200;
        for (size_t i = 0; i < extra; ++i) bytes.push_back(static_cast<uint8_t>(random()));
        ExpectLoadsOrIsRefused(bytes);
    }
}

}  // namespace
}  // namespace tarnwick
