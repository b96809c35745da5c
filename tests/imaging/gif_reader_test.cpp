/*
 * Checks the GIF reader against several kinds of input. These are files giflib writes, plain and
 * interlaced, and a hand-built GIF89a with only a local table. Bad or truncated files must come
 * back as an empty surface. DecodeGifData, the LZW stage alone, is fed code streams packed by
 * hand, and the test checks both its result and how many pixels it filled.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "giflibcodec.h"
#include "imaging/gifdecoder.h"
#include "imaging/gifpicture.h"
#include "imaging/lzwencoder.h"
#include "pictureio.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

// Reads a whole GIF file into a surface; an empty surface means refused.
gfx::Surface ReadGif(const std::vector<uint8_t>& file) {
    return test::ReadAs<GifPicture>(file);
}

TEST(GifReader, ReadsWhatGiflibWrites) {
    struct Case {
        const char* name;
        gfx::Surface surface;
        bool interlaced;
    };
    // The cases cover both orders, odd widths, a single row and a picture taller than wide, to
    // reach every interlace pass.
    const Case cases[] = {
        {"blocky", test::BlockySurface(300, 200, 4), false},
        {"blocky interlaced", test::BlockySurface(300, 200, 4), true},
        {"odd width interlaced", test::BlockySurface(37, 10, 6), true},
        {"noise", test::RunsSurface(123, 77, 1, 256, 8), false},
        {"one row", test::RunsSurface(999, 1, 3, 9, 2), true},
        {"tall", test::RunsSurface(3, 1000, 2, 50, 11), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gfx::Surface read = ReadGif(test::EncodeWithGiflib(c.surface, c.interlaced));
        EXPECT_TRUE(test::SamePixels(read, c.surface));
        EXPECT_EQ(read.Palette(), c.surface.Palette());
    }
}

TEST(GifReader, InterlacedRowsComeInFourPasses) {
    // Pass 1 takes every 8th row from 0, pass 2 every 8th from 4, pass 3 every 4th from 2, and
    // pass 4 the odd rows.
    EXPECT_EQ(GifRowOrder(10, true), (std::vector<int>{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}));
    EXPECT_EQ(GifRowOrder(3, false), (std::vector<int>{0, 1, 2}));
}

// A GIF89a of another program: no global table, an extension before the
// image, a local table of four colours and 2-bit codes.
std::vector<uint8_t> LocalTableGif(const std::vector<uint8_t>& pixels, int w, int h) {
    std::vector<uint8_t> f;
    // Byte by byte: GCC 12 at -O3 misreads inserting braced lists here.
    const auto put = [&f](std::initializer_list<uint8_t> bytes) {
        for (const uint8_t b : bytes) f.push_back(b);
    };
    // A 320×240 logical screen. Flags 0 mean there is no global table.
    put({'G', 'I', 'F', '8', '9', 'a', 0x40, 0x01, 0xF0, 0x00, 0x00, 0, 0});
    // A graphic control extension: a 4-byte block, then its zero terminator.
    put({0x21, 0xF9, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Image at 0,0 of w×h. Flags 0x81 set a local table of 2^(1+1) = 4 entries.
    put({0x2C, 0, 0, 0, 0, static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8),
         static_cast<uint8_t>(h), static_cast<uint8_t>(h >> 8), 0x81});
    put({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120});
    // The minimum code size is 2. Start(3) therefore begins at 3-bit codes, with clear code 4.
    f.push_back(2);
    VectorSink sink;
    LzwEncoder encoder(sink);
    encoder.Start(3);
    encoder.AddPixels(pixels.data(), pixels.size());
    encoder.Finish();
    // The encoder's bytes are the sub-blocks alone, so the block terminator and the 0x3B trailer
    // are added after them.
    f.insert(f.end(), sink.data.begin(), sink.data.end());
    put({0x00, 0x3B});
    return f;
}

TEST(GifReader, ReadsLocalColourTableAfterExtensions) {
    const gfx::Surface expected = test::RunsSurface(21, 13, 4, 4, 3);
    const gfx::Surface read = ReadGif(LocalTableGif(test::PixelsOf(expected), 21, 13));
    EXPECT_TRUE(test::SamePixels(read, expected));
    EXPECT_EQ(read.Palette()[0], (gfx::Rgb{10, 20, 30}));
    EXPECT_EQ(read.Palette()[3], (gfx::Rgb{100, 110, 120}));
    // Palette entries past the 4 from the local table stay black.
    EXPECT_EQ(read.Palette()[4], (gfx::Rgb{0, 0, 0}));
}

TEST(GifReader, RefusesBadFiles) {
    const gfx::Surface good = test::BlockySurface(40, 30, 1);
    const std::vector<uint8_t> file = test::EncodeWithGiflib(good, false);
    ASSERT_TRUE(test::SamePixels(ReadGif(file), good));
    // The code size byte follows the 13-byte header, the 768-byte global table and the 10-byte
    // image descriptor.
    const size_t codeSizeAt = 13 + 768 + 10;
    ASSERT_EQ(file[codeSizeAt], 8);

    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Bad> bad;
    auto patched = [&file](size_t at, uint8_t value) {
        std::vector<uint8_t> f = file;
        f[at] = value;
        return f;
    };
    bad.push_back({"code size 1", patched(codeSizeAt, 1)});
    bad.push_back({"code size 10", patched(codeSizeAt, 10)});
    bad.push_back({"signature GIF88a", patched(4, '8')});
    bad.push_back(
        {"trailer before any image", {'G', 'I', 'F', '8', '7', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}});
    bad.push_back({"cut inside the data",
                   std::vector<uint8_t>(file.begin(), file.begin() + codeSizeAt + 40)});
    // 16,384 x 16,384 pixels promised by a few bytes of data.
    std::vector<uint8_t> huge = file;
    // Descriptor bytes 5-6 are the width and 7-8 the height, little-endian: 0x4000 is 16,384 each.
    huge[13 + 768 + 5] = 0x00, huge[13 + 768 + 6] = 0x40;
    huge[13 + 768 + 7] = 0x00, huge[13 + 768 + 8] = 0x40;
    bad.push_back({"huge promise", huge});
    // Padding after the trailer is no image data, however long it is.
    std::vector<uint8_t> padded = huge;
    padded.resize(padded.size() + 30000, 0);
    bad.push_back({"huge promise padded after the trailer", padded});
    std::vector<uint8_t> tooWide = huge;
    // A width of 0x4001 is 16,385, one more than the limit the case name gives.
    tooWide[13 + 768 + 5] = 0x01;
    bad.push_back({"wider than 16384", tooWide});
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(ReadGif(b.bytes).Empty());
    }
}

TEST(GifReader, EveryTruncationIsReadOrRefused) {
    const std::vector<uint8_t> file = test::EncodeWithGiflib(test::BlockySurface(30, 20, 2), true);
    // Every prefix, including the empty one, must be refused or give a 30-pixel-wide picture. None
    // may crash or come out at another size.
    for (size_t n = 0; n < file.size(); ++n) {
        const std::vector<uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
        const gfx::Surface read = ReadGif(cut);
        if (!read.Empty()) {
            EXPECT_EQ(read.Width(), 30);
        }
    }
}

// Streams packed by hand, 9-bit codes after a code size byte of 8.
TEST(GifReader, DecodesOddStreamsLikeOtherDecoders) {
    struct Case {
        const char* name;
        std::vector<int> codes;
        bool terminated;
        GifDecodeResult result;
        std::vector<uint8_t> pixels;  // of 6
    };
    constexpr uint8_t kUnset = 0xEE;
    constexpr GifDecodeResult kShort = GifDecodeResult::kShort;
    // clang-format off
    const Case cases[] = {
        {"early end code", {256, 0, 1, 2, 257}, true, kShort, {0, 1, 2, kUnset, kUnset, kUnset}},
        {"code past the next free one", {256, 1, 300, 5, 257}, true, kShort, {1, 1, 1, 5, kUnset, kUnset}},
        {"unknown code right after clear", {256, 300, 7, 257}, true, kShort, {0, 7, kUnset, kUnset, kUnset, kUnset}},
        {"no leading clear", {3, 3, 258, 257}, true, kShort, {3, 3, 3, 3, kUnset, kUnset}},
        {"every pixel before the end code", {256, 1, 2, 258, 259, 257}, true, GifDecodeResult::kComplete, {1, 2, 1, 2, 2, 1}},
        {"blocks end without an end code", {256, 4}, true, kShort, {4, kUnset, kUnset, kUnset, kUnset, kUnset}},
        {"file ends inside the data", {256, 4}, false, GifDecodeResult::kRefused, {4, kUnset, kUnset, kUnset, kUnset, kUnset}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Codes are packed least significant bit first, 9 bits each. Whole bytes are flushed as
        // they fill, and a final partial byte is kept.
        uint64_t bits = 0;
        int count = 0;
        std::vector<uint8_t> packed;
        for (int code : c.codes) {
            bits |= static_cast<uint64_t>(code) << count;
            count += 9;
            for (; count >= 8; count -= 8, bits >>= 8) packed.push_back(static_cast<uint8_t>(bits));
        }
        if (count > 0) packed.push_back(static_cast<uint8_t>(bits));
        // The code size byte 8, then one sub-block whose length byte is the packed size.
        std::vector<uint8_t> data = {8, static_cast<uint8_t>(packed.size())};
        data.insert(data.end(), packed.begin(), packed.end());
        // The zero terminator after the sub-block. Without it the file ends inside the data.
        if (c.terminated) data.push_back(0);
        // Pixels the decoder does not reach stay kUnset, which shows where it stopped.
        std::vector<uint8_t> out(c.pixels.size(), kUnset);
        EXPECT_EQ(DecodeGifData(data, 0, out), c.result);
        EXPECT_EQ(out, c.pixels);
    }
}

}  // namespace
}  // namespace tarnwick
