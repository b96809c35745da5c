#include "imaging/pngwriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>

#include "mappicture/maprenderer.h"
#include "pngdecoder.h"
#include "pud/pudmap.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

std::vector<uint8_t> Encode(const gfx::Surface& picture, PngEffort effort = PngEffort::Smallest) {
    VectorSink sink;
    EXPECT_TRUE(EncodePng(picture, sink, effort));
    return sink.data;
}

gfx::Surface SampleMapPicture(const std::string& name, int side, ViewMode viewMode) {
    PudMap map;
    SilentSink sink;
    const std::string path = std::string(TARNWICK_SOURCE_DIR) + "/samples/" + name;
    EXPECT_TRUE(map.Read(path, sink)) << path;
    HoverRects hover;
    const RenderOptions options{viewMode, SchemeOfEra(map.era)};
    return MapRenderer::ComposePicture(MapRenderer::BuildTerrainPicture(map, options.scheme), map,
                                       side, options, hover);
}

// Every index used and the colours up to the highest one come back exactly, as
// an independent decoder reads them, at the smallest bit depth that holds the
// highest index.
TEST(PngWriter, RoundTripsEveryPixelAndPaletteEntry) {
    struct Case {
        const char* name;
        gfx::Surface picture;
        int bitDepth;
    };
    const Case cases[] = {
        {"forest 32 at 256", SampleMapPicture("forest-32.pud", 256, ViewMode::StartPositions), 8},
        {"winter 128 at 1024", SampleMapPicture("winter-128.pud", 1024, ViewMode::AllUnits), 8},
        {"swamp 64 at odd 37", SampleMapPicture("swamp-64.pud", 37, ViewMode::AllUnits), 8},
        {"wasteland 96, no markers",
         [] {
             PudMap map;
             SilentSink sink;
             EXPECT_TRUE(
                 map.Read(std::string(TARNWICK_SOURCE_DIR) + "/samples/wasteland-96.pud", sink));
             HoverRects hover;
             const RenderOptions options{ViewMode::StartPositions, SchemeOfEra(map.era), false};
             return MapRenderer::ComposePicture(
                 MapRenderer::BuildTerrainPicture(map, options.scheme), map, 300, options, hover);
         }(),
         4},
        {"one pixel", test::MakeSurface(1, 1, [](int, int) { return 0; }), 1},
        {"two colours, odd width",
         test::MakeSurface(13, 3, [](int x, int y) { return (x + y) % 2; }), 1},
        {"index 3", test::MakeSurface(9, 5, [](int x, int y) { return (x * y) % 4; }), 2},
        {"index 15", test::MakeSurface(31, 4, [](int x, int y) { return (x + 3 * y) % 16; }), 4},
        {"index 16", test::MakeSurface(17, 17, [](int x, int y) { return (x + y) % 17; }), 8},
        {"all 256", test::MakeSurface(256, 3, [](int x, int y) { return (x + y) % 256; }), 8},
        {"runs", test::RunsSurface(333, 211, 90, 12, 7), 4},
    };
    for (const PngEffort effort : {PngEffort::Smallest, PngEffort::Quick})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(effort == PngEffort::Smallest ? "smallest" : "quick");
            const std::optional<test::DecodedPng> png = test::DecodePng(Encode(c.picture, effort));
            ASSERT_TRUE(png.has_value());
            EXPECT_EQ(png->width, c.picture.Width());
            EXPECT_EQ(png->height, c.picture.Height());
            EXPECT_EQ(png->bitDepth, c.bitDepth);
            const std::vector<uint8_t> indices = test::PixelsOf(c.picture);
            EXPECT_EQ(png->indices, indices);
            const int used = *std::max_element(indices.begin(), indices.end()) + 1;
            ASSERT_EQ(png->palette.size(), static_cast<size_t>(used));
            for (int i = 0; i < used; ++i)
                EXPECT_EQ(png->palette[static_cast<size_t>(i)],
                          c.picture.Palette()[static_cast<size_t>(i)])
                    << "entry " << i;
        }
}

// Each row gets the filter that suits it. Here every row is the same random
// row turned by a random amount, and every other row repeats the one above:
// left unfiltered, a turned row is two long matches of the first one and a
// repeat is nothing at all; taken as differences from the row above, every
// turned row is noise that nothing can shorten.
TEST(PngWriter, ChoosesTheFilterRowByRow) {
    std::mt19937 random(7);
    std::vector<uint8_t> base(256);
    for (uint8_t& index : base) index = static_cast<uint8_t>(random());
    std::vector<size_t> turns(256);
    for (size_t& turn : turns) turn = random() % base.size();
    const gfx::Surface picture = test::MakeSurface(256, 256, [&](int x, int y) {
        const size_t row = static_cast<size_t>(y / 2 * 2);
        return base[(static_cast<size_t>(x) + turns[row]) % base.size()];
    });
    const std::vector<uint8_t> file = Encode(picture);
    // Unfiltered turned rows cost a few bytes each; differenced ones about
    // their whole width, over 30 KiB together.
    EXPECT_LT(file.size(), 8u * 1024);
    const std::optional<test::DecodedPng> png = test::DecodePng(file);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->indices, test::PixelsOf(picture));
}

class RefusingSink final : public ByteSink {
public:
    explicit RefusingSink(size_t accept) : left_(accept) {}
    bool Put(const uint8_t*, size_t count) override {
        if (count > left_) return false;
        left_ -= count;
        return true;
    }

private:
    size_t left_;
};

// A sink that fails at any point, or nothing to write, is a false result; libpng's
// error path returns control to us.
TEST(PngWriter, ReportsFailureAsAResult) {
    const gfx::Surface picture = test::BlockySurface(200, 120, 5);
    const size_t whole = Encode(picture).size();
    for (size_t accept : {size_t{0}, size_t{7}, size_t{40}, whole / 2, whole - 1}) {
        RefusingSink sink(accept);
        EXPECT_FALSE(EncodePng(picture, sink)) << accept;
    }
    RefusingSink enough(whole);
    EXPECT_TRUE(EncodePng(picture, enough));
    VectorSink sink;
    EXPECT_FALSE(EncodePng(gfx::Surface(), sink));
}

}  // namespace
}  // namespace tarnwick
