/*
 * Checks the GIF writer and its LZW encoder. It compares the exact bytes of a 2×2 file, compares
 * the output byte for byte with a reference encoder that keeps whole strings, and has giflib
 * decode the results. TraceCodes unpacks written data into codes with their width and pixel count.
 * That lets the tests check when strings stop growing, when codes widen and how a full table
 * resets.
 */
#include <gtest/gtest.h>

#include <random>

#include "giflibcodec.h"
#include "imaging/gifpicture.h"
#include "imaging/lzwencoder.h"
#include "pictureio.h"
#include "referencelzw.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

using test::TracedCode;

// 13-byte header + 768-byte global table + 10-byte image descriptor + 1 code size byte.
constexpr size_t kHeaderBytes = 792;

std::vector<uint8_t> WriteGif(const gfx::Surface& s) {
    return test::WriteAs<GifPicture>(s);
}

// The sub-blocks of a file we wrote: between the code size byte and the
// terminating zero and trailer.
std::vector<uint8_t> SubBlocks(const std::vector<uint8_t>& file) {
    // Drops the zero block terminator and the 0x3B trailer at the end.
    return std::vector<uint8_t>(file.begin() + kHeaderBytes, file.end() - 2);
}

// Runs the encoder alone. rootBits is the first code width, one more than the GIF code size, so 9
// pairs with code size 8.
std::vector<uint8_t> Encode(const std::vector<uint8_t>& pixels, int rootBits) {
    VectorSink sink;
    LzwEncoder encoder(sink);
    encoder.Start(rootBits);
    encoder.AddPixels(pixels.data(), pixels.size());
    encoder.Finish();
    return sink.data;
}

std::vector<uint8_t> Noise(size_t n, int colours, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> p(n);
    // A fixed seed gives the same pixels on every run.
    for (auto& v : p) v = static_cast<uint8_t>(rng() % static_cast<uint32_t>(colours));
    return p;
}

TEST(GifWriter, TwoByTwoPictureIsTheKnownFile) {
    const gfx::Surface s = test::MakeSurface(2, 2, [](int x, int y) { return 1 + x + 2 * y; });
    const std::vector<uint8_t> file = WriteGif(s);
    ASSERT_EQ(file.size(), kHeaderBytes + 10);
    const std::vector<uint8_t> head(file.begin(), file.begin() + 13);
    // A 2×2 screen. Flags 0xF7 mean a global table of 2^8 entries with 8-bit colour resolution.
    const std::vector<uint8_t> expectedHead = {'G', 'I', 'F', '8',  '7', 'a', 2,
                                               0,   2,   0,   0xF7, 0,   0};
    EXPECT_EQ(head, expectedHead);
    for (int i = 0; i < 256; ++i) {
        const gfx::Rgb c = s.Palette()[static_cast<size_t>(i)];
        ASSERT_EQ(file[13 + 3 * i], c.r);
        ASSERT_EQ(file[14 + 3 * i], c.g);
        ASSERT_EQ(file[15 + 3 * i], c.b);
    }
    const std::vector<uint8_t> descriptor(file.begin() + 781, file.begin() + 792);
    // The image separator, position 0,0, size 2×2, and flags 0: no local table, not interlaced.
    const std::vector<uint8_t> expectedDescriptor = {',', 0, 0, 0, 0, 2, 0, 2, 0, 0, 8};
    EXPECT_EQ(descriptor, expectedDescriptor);
    const std::vector<uint8_t> tail(file.begin() + 792, file.end());
    // A 7-byte sub-block holding six 9-bit codes (54 bits): clear, 1, 2, 3, 4, end. Then the block
    // terminator and the trailer.
    const std::vector<uint8_t> expectedTail = {0x07, 0x00, 0x03, 0x08, 0x18,
                                               0x40, 0x20, 0x20, 0x00, 0x3B};
    EXPECT_EQ(tail, std::vector<uint8_t>(expectedTail.begin(), expectedTail.end()));
    // 08 is the code size byte right before the data.
    EXPECT_EQ(file[791], 8);
}

struct Case {
    const char* name;
    gfx::Surface surface;
};

std::vector<Case> Pictures() {
    std::vector<Case> cases;
    cases.push_back({"one colour", test::MakeSurface(300, 300, [](int, int) { return 7; })});
    // Strings of one colour stop growing at 96 pixels, so only the limit of 4,093
    // codes resets the table, about every 370,000 pixels.
    cases.push_back(
        {"one colour, 1024 x 1024", test::MakeSurface(1024, 1024, [](int, int) { return 3; })});
    cases.push_back({"blocky map-like", test::BlockySurface(512, 512, 3)});
    cases.push_back({"blocky small", test::BlockySurface(94, 61, 9)});
    cases.push_back({"noise of 256 colours", test::MakeSurface(256, 200, [](int x, int y) {
                         return (x * 131 + y * 71 + (x * y) % 13) & 0xFF;
                     })});
    cases.push_back({"noise of 4 colours", test::RunsSurface(300, 300, 1, 4, 5)});
    cases.push_back({"runs up to 30 of 3 colours", test::RunsSurface(256, 256, 30, 3, 88042)});
    cases.push_back({"long runs", test::RunsSurface(400, 400, 400, 20, 17)});
    cases.push_back({"one pixel", test::MakeSurface(1, 1, [](int, int) { return 200; })});
    return cases;
}

// The fast table must make every decision of the plain one: same bytes.
TEST(GifWriter, CompressesExactlyLikeTheWholeStringTable) {
    for (const Case& c : Pictures()) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> blocks = SubBlocks(WriteGif(c.surface));
        EXPECT_EQ(blocks, test::ReferenceLzw(test::PixelsOf(c.surface), 9));
        const std::vector<int> lengths = test::SubBlockLengths(blocks);
        ASSERT_FALSE(lengths.empty());
        // Every sub-block but the last must be 251 or 252 bytes long, and the last 1 to 253.
        for (size_t i = 0; i + 1 < lengths.size(); ++i)
            ASSERT_TRUE(lengths[i] == 251 || lengths[i] == 252)
                << "block " << i << ": " << lengths[i];
        EXPECT_GE(lengths.back(), 1);
        EXPECT_LE(lengths.back(), 253);
    }
}

TEST(GifWriter, GiflibDecodesExactlyThePixelsAndColours) {
    for (const Case& c : Pictures()) {
        SCOPED_TRACE(c.name);
        const auto decoded = test::DecodeWithGiflib(WriteGif(c.surface));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_TRUE(test::SamePixels(*decoded, c.surface));
        EXPECT_EQ(decoded->Palette(), c.surface.Palette());
    }
}

// A reset by the pool limit just when the pixel's code makes a decoder widen
// its codes: the clear code must come at the wider size.
TEST(GifWriter, ResetThatWidensCodesStaysReadable) {
    const gfx::Surface s = test::RunsSurface(256, 256, 30, 3, 88042);
    bool mended = false;
    // ReferenceLzw sets `mended` when this picture's data reaches the reset that falls on a width
    // change. The assertion keeps the test from passing vacuously.
    test::ReferenceLzw(test::PixelsOf(s), 9, &mended);
    ASSERT_TRUE(mended) << "the picture no longer reaches the widening reset";
    const std::vector<uint8_t> file = WriteGif(s);
    const auto decoded = test::DecodeWithGiflib(file);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_TRUE(test::SamePixels(*decoded, s));
    EXPECT_TRUE(test::SamePixels(test::ReadAs<GifPicture>(file), s));
}

TEST(GifWriter, OneColourStringsGrowToNinetySixPixels) {
    const std::vector<TracedCode> codes =
        test::TraceCodes(Encode(std::vector<uint8_t>(4656 + 96 * 10, 5), 9), 9);
    ASSERT_EQ(codes.size(), 1 + 96 + 10 + 1u);
    EXPECT_EQ(codes.front().code, 256);
    EXPECT_EQ(codes[1].code, 5);
    // The string of k pixels gets code 256 + k, from 258 for 2 pixels up to 352 for 96.
    for (int k = 2; k <= 96; ++k) {
        EXPECT_EQ(codes[static_cast<size_t>(k)].code, 256 + k);
        EXPECT_EQ(codes[static_cast<size_t>(k)].pixels, k);
    }
    for (size_t i = 97; i < 107; ++i) {
        EXPECT_EQ(codes[i].code, 352);
        EXPECT_EQ(codes[i].pixels, 96);
    }
    EXPECT_EQ(codes.back().code, 257);
}

TEST(GifWriter, CodesWidenAfterTheCodeThatReaches512) {
    const std::vector<TracedCode> codes = test::TraceCodes(Encode(Noise(2000, 256, 1), 9), 9);
    ASSERT_GT(codes.size(), 300u);
    // Index 0 is the clear code. The first 256 codes are 9 bits wide, and the next one is the
    // first at 10.
    for (size_t i = 0; i <= 255; ++i) ASSERT_EQ(codes[i].width, 9) << i;
    EXPECT_EQ(codes[256].width, 10);
}

TEST(GifWriter, ResetAtTheCodeLimitWritesPixelAndClearAtTwelveBits) {
    const std::vector<uint8_t> pixels = Noise(12000, 256, 2);
    const std::vector<TracedCode> codes = test::TraceCodes(Encode(pixels, 9), 9);
    size_t clear = 0;
    size_t covered = 0;
    // Finds the first clear after the leading one and sums the pixels written before it.
    for (size_t i = 1; i < codes.size() && clear == 0; ++i) {
        if (codes[i].code == 256) clear = i;
        covered += static_cast<size_t>(codes[i].pixels);
    }
    ASSERT_GT(clear, 1u);
    // The code just before the reset covers one pixel. It and the clear are both 12 bits, and the
    // first code after the reset is a single pixel at 9 bits.
    EXPECT_EQ(codes[clear - 1].width, 12);
    EXPECT_EQ(codes[clear - 1].pixels, 1);
    EXPECT_EQ(codes[clear].width, 12);
    EXPECT_EQ(codes[clear + 1].width, 9);
    EXPECT_LT(codes[clear + 1].code, 256);

    // The same pixels cut right after the reset: clear and end close the data.
    const std::vector<uint8_t> cut(pixels.begin(),
                                   pixels.begin() + static_cast<std::ptrdiff_t>(covered));
    const std::vector<TracedCode> cutCodes = test::TraceCodes(Encode(cut, 9), 9);
    ASSERT_GE(cutCodes.size(), 3u);
    // With nothing left after the reset, the data ends with the lone pixel, the clear and the end
    // code.
    EXPECT_EQ(cutCodes[cutCodes.size() - 2].code, 256);
    EXPECT_EQ(cutCodes.back().code, 257);
    EXPECT_EQ(cutCodes[cutCodes.size() - 3].pixels, 1);
}

TEST(GifWriter, TwoColourCodesStartWithClearFour) {
    const std::vector<uint8_t> pixels = Noise(5000, 2, 3);
    const std::vector<uint8_t> blocks = Encode(pixels, 3);
    EXPECT_EQ(blocks, test::ReferenceLzw(pixels, 3));
    const std::vector<TracedCode> codes = test::TraceCodes(blocks, 3);
    // With 3-bit root codes the clear code is 4 and the end code 5.
    EXPECT_EQ(codes.front().code, 4);
    EXPECT_EQ(codes.front().width, 3);
    EXPECT_EQ(codes.back().code, 5);
}

TEST(GifWriter, NothingToWriteWithoutAnImage) {
    // With no image, EncodeTo must return false and write nothing.
    GifPicture picture(nullptr);
    VectorSink sink;
    EXPECT_FALSE(picture.EncodeTo(sink));
    EXPECT_TRUE(sink.data.empty());
}

}  // namespace
}  // namespace tarnwick
