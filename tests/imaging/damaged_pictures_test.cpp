// Damaged pictures: every truncation of a file each writer makes, and random
// byte flips, are either refused or read as a picture of sane size, and never
// crash (the sanitizer build runs these too). The fuzz entry's whole path
// (palette matching, drawing, writing again) runs over every damaged file.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fuzzpicture.h"
#include "imaging/bmppicture.h"
#include "imaging/gifpicture.h"
#include "imaging/iconpicture.h"
#include "imaging/pcxpicture.h"
#include "pictureio.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

using Bytes = std::vector<uint8_t>;

struct Format {
    const char* name;
    Bytes (*write)(const gfx::Surface&);
    gfx::Surface (*read)(const Bytes&);
    int (*fuzz)(const uint8_t*, size_t);
};

template <typename P>
Format FormatOf(const char* name) {
    return {name, &test::WriteAs<P>, &test::ReadAs<P>, &FuzzPicture<P>};
}

const Format kFormats[] = {
    FormatOf<GifPicture>("GIF"),
    FormatOf<PcxPicture>("PCX"),
    FormatOf<BmpPicture>("BMP"),
    FormatOf<IconPicture>("ICO"),
};

class DamagedPicture : public ::testing::TestWithParam<Format> {
protected:
    void SetUp() override {
        original_ = GetParam().write(test::BlockySurface(37, 29, 5));
        const gfx::Surface intact = GetParam().read(original_);
        ASSERT_FALSE(intact.Empty());
        width_ = intact.Width();
        height_ = intact.Height();
    }

    // A damaged file is refused or read whole at a size its header can give.
    void ExpectRefusedOrSane(const Bytes& file, bool headerIntact) {
        GetParam().fuzz(file.data(), file.size());
        const gfx::Surface read = GetParam().read(file);
        if (read.Empty()) return;
        if (headerIntact) {
            EXPECT_EQ(read.Width(), width_);
            EXPECT_EQ(read.Height(), height_);
        }
        EXPECT_LE(read.Width(), kMaxPictureSide);
        EXPECT_LE(read.Height(), kMaxPictureSide);
    }

    Bytes original_;
    int width_ = 0;
    int height_ = 0;
};

TEST_P(DamagedPicture, EveryTruncationIsRefusedOrKeepsItsSize) {
    for (size_t n = 0; n < original_.size(); ++n) {
        SCOPED_TRACE(n);
        ExpectRefusedOrSane(Bytes(original_.begin(), original_.begin() + static_cast<long>(n)),
                            true);
    }
}

TEST_P(DamagedPicture, RandomByteFlipsAreRefusedOrSane) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 2000; ++round) {
        Bytes damaged = original_;
        const int flips = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < flips; ++i)
            damaged[random() % damaged.size()] = static_cast<uint8_t>(random());
        SCOPED_TRACE(round);
        ExpectRefusedOrSane(damaged, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedPicture, ::testing::ValuesIn(kFormats),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarnwick
