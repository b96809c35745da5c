/*
 * Exercises the PCX, BMP and icon writers and readers. Each writer test writes a surface through
 * WriteAs, checks exact bytes at known offsets and reads the file back. Each reader test builds a
 * file byte by byte in the layout other programs use, or breaks one field of a good file, and
 * expects either the right pixels or an empty surface. Line and MakeBmp build inputs, and Le32
 * reads little-endian header fields from the written bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "imaging/bmppicture.h"
#include "imaging/iconpicture.h"
#include "imaging/pcxpicture.h"
#include "pictureio.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

using test::ReadAs;
using test::WriteAs;

// Builds a one-row surface whose pixel x is bytes[x], so a case's raw line is exactly the PCX line
// the writer must encode.
gfx::Surface Line(const std::vector<uint8_t>& bytes) {
    return test::MakeSurface(static_cast<int>(bytes.size()), 1,
                             [&bytes](int x, int) { return bytes[static_cast<size_t>(x)]; });
}

uint32_t Le32(const std::vector<uint8_t>& f, size_t at) {
    // Assembles a little-endian 32-bit value from four bytes at `at`. The top byte is cast to
    // uint32_t before its 24-bit shift, so a byte of 0x80 or more lands in bit 31 of an unsigned
    // value.
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24;
}

TEST(PcxWriter, EncodesLinesInRuns) {
    struct Case {
        std::vector<uint8_t> line;
        std::vector<uint8_t> encoded;
    };
    // Every expectation follows one pattern. A run of n equal bytes below 0xC0 becomes a count
    // byte 0xC0|(n-1) with the value, then the value once more as a plain byte, and counts stop at
    // 63. So 64 fives are 0xFF 5, 5, and 65 fives are 0xFF 5, 0xC1 5, 5. A byte of 0xC0 or more
    // cannot stand plain, so each such byte gets its own 0xC1 prefix.
    std::vector<Case> cases = {
        {{5, 5, 5, 7}, {0xC2, 5, 5, 7}},
        {std::vector<uint8_t>(64, 5), {0xFF, 5, 5}},
        {std::vector<uint8_t>(65, 5), {0xFF, 5, 0xC1, 5, 5}},
        {{5, 5}, {0xC1, 5, 5}},
        {{0xD0}, {0xC1, 0xD0}},
        {{0xC0, 1, 0xC0, 0xC0}, {0xC1, 0xC0, 1, 0xC1, 0xC0, 0xC1, 0xC0}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = WriteAs<PcxPicture>(Line(c.line));
        // A written file is a 128-byte header, the encoded line, then a 0x0C marker and a 768-byte
        // palette (1 + 768 = 769).
        ASSERT_EQ(file.size(), 128 + c.encoded.size() + 769);
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + 128, file.end() - 769), c.encoded);
        // The byte after the pixel data must be the 0x0C marker that introduces the 256-colour
        // palette.
        EXPECT_EQ(file[file.size() - 769], 0x0C);
    }
}

TEST(PcxWriter, HeaderAndRoundTrip) {
    const gfx::Surface s = test::BlockySurface(101, 40, 7);
    const std::vector<uint8_t> file = WriteAs<PcxPicture>(s);
    // Manufacturer 0x0A, version 5, encoding 1 and 8 bits per pixel, then xmin/ymin 0 and
    // xmax/ymax of 100 and 39, which are width and height minus one. After these come 101 and 40,
    // the picture's size, in the next two fields.
    const std::vector<uint8_t> start = {0x0A, 5, 1, 8, 0, 0, 0, 0, 100, 0, 39, 0, 101, 0, 40, 0};
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 16), start);
    // Bytes 16 to 63 hold the first 16 palette entries as r, g, b, so 16 + 47 is the blue of entry
    // 15.
    EXPECT_EQ(file[16], s.Palette()[0].r);
    EXPECT_EQ(file[16 + 47], s.Palette()[15].b);
    // One plane, and 101 bytes per line: the odd width is written as is, not rounded up.
    EXPECT_EQ(file[65], 1);
    EXPECT_EQ(file[66], 101);
    EXPECT_EQ(std::string(file.begin() + 74, file.begin() + 128),
              "Created w/class lib, Quenfold Imagery-Ostravel Books  ");
    const gfx::Surface read = ReadAs<PcxPicture>(file);
    EXPECT_TRUE(test::SamePixels(read, s));
    EXPECT_EQ(read.Palette(), s.Palette());
}

// A 16-colour, 4-plane PCX with padded lines, as paint programs write them.
TEST(PcxReader, ReadsPlanesAndHeaderLineLength) {
    // This hand-built header has 1 bit per pixel and 4 planes. Each pixel's colour takes bit p
    // from plane p.
    std::vector<uint8_t> f(128, 0);
    f[0] = 0x0A, f[1] = 5, f[2] = 1, f[3] = 1;
    f[8] = 9;   // x max: 10 pixels
    f[10] = 1;  // y max: 2 rows
    // Header palette entry i gets red 16*i, which is why entry 3 is checked as {48, 0, 0}.
    for (int i = 0; i < 16; ++i) f[16 + 3 * i] = static_cast<uint8_t>(i * 16);
    f[65] = 4;
    f[66] = 4;  // 4 bytes per plane line, 2 of them padding
    // Row 0: pixel x has colour x (planes give bit p). Row 1: all colour 15.
    for (int p = 0; p < 4; ++p) {
        // Pixels go most significant bit first, so pixel x is bit 0x8000 >> x. The 10 pixels fill
        // the first two bytes, and two zero bytes pad the plane line to its 4 bytes.
        uint16_t bits = 0;
        for (int x = 0; x < 10; ++x)
            if ((x >> p) & 1) bits |= static_cast<uint16_t>(0x8000 >> x);
        for (uint8_t b : {static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits), uint8_t{0},
                          uint8_t{0}}) {
            // A plain byte of 0xC0 or more would be read as a count, so it gets a one-byte run
            // prefix.
            if (b >= 0xC0) f.push_back(0xC1);
            f.push_back(b);
        }
    }
    // Row 1: each of the 4 plane lines is one run of four 0xFF bytes, so every bit is set and
    // every pixel has colour 15.
    for (int p = 0; p < 4; ++p) f.insert(f.end(), {0xC4, 0xFF});
    const gfx::Surface read = ReadAs<PcxPicture>(f);
    ASSERT_EQ(read.Width(), 10);
    ASSERT_EQ(read.Height(), 2);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(read.At(x, 0), x);
        EXPECT_EQ(read.At(x, 1), 15);
    }
    EXPECT_EQ(read.Palette()[3], (gfx::Rgb{48, 0, 0}));
}

// A header that promises padded lines over data written without the padding
// (6-pixel lines under a length of 8): the lines are read as written. The same
// header over padded data keeps its padding out of the picture.
TEST(PcxReader, ReadsUnpaddedLinesUnderAPaddedLength) {
    // Builds an 8-bit, one-plane file whose header says 8 bytes a line over 6-pixel rows. The
    // padded form adds two 0x3F bytes per row as one run, and both forms end with the 0x0C marker
    // and a 768-byte palette.
    auto file = [](bool padded) {
        std::vector<uint8_t> f(128, 0);
        f[0] = 0x0A, f[1] = 5, f[2] = 1, f[3] = 8;
        f[8] = 5;   // x max: 6 pixels
        f[10] = 3;  // y max: 4 rows
        f[65] = 1;
        f[66] = 8;  // 8 bytes a line
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 6; ++x) f.push_back(static_cast<uint8_t>(10 * y + x));
            if (padded) f.insert(f.end(), {0xC2, 0x3F});
        }
        f.push_back(0x0C);
        for (int i = 0; i < 768; ++i) f.push_back(static_cast<uint8_t>(i));
        return f;
    };
    for (const bool padded : {false, true}) {
        SCOPED_TRACE(padded ? "padded" : "unpadded");
        const gfx::Surface read = ReadAs<PcxPicture>(file(padded));
        ASSERT_EQ(read.Width(), 6);
        ASSERT_EQ(read.Height(), 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x) EXPECT_EQ(read.At(x, y), 10 * y + x) << x << "," << y;
    }
}

// xmax 15 gives 16 pixels, and ymax 0x3FFF gives 16,384 rows. With 65,535 bytes per plane line and
// 4 planes, that is 4 × 65,535 × 16,384 bytes, about 4 GiB.
TEST(PcxReader, RefusesHeadersPromisingTooMuch) {
    // 1 bit, 4 planes of 65,535-byte lines, 16,384 rows: 4 GiB of rows.
    std::vector<uint8_t> f(128, 0);
    f[0] = 0x0A, f[1] = 5, f[2] = 1, f[3] = 1;
    f[8] = 15;
    f[10] = 0xFF, f[11] = 0x3F;
    f[65] = 4;
    f[66] = 0xFF, f[67] = 0xFF;
    // Each 0xFF 0x00 pair is a run of 63 zero bytes, so the 400 data bytes expand to far less than
    // the header promises.
    for (int i = 0; i < 200; ++i) f.insert(f.end(), {0xFF, 0x00});
    EXPECT_TRUE(ReadAs<PcxPicture>(f).Empty());
    // One byte per plane line holds only 8 one-bit pixels, not the 16 the header's width needs.
    f[66] = 1, f[67] = 0;  // shorter than 16 pixels need
    EXPECT_TRUE(ReadAs<PcxPicture>(f).Empty());
    // Two bytes per line now fit 16 pixels, but 3 bits per pixel must still be refused.
    f[66] = 2;
    f[3] = 3;  // 3 bits per pixel
    EXPECT_TRUE(ReadAs<PcxPicture>(f).Empty());
}

// Each 502-pixel 8-bit row pads to 504 bytes, the next multiple of 4, so the file is 54 header
// bytes + 1024 palette bytes + 3 rows × 504.
TEST(BmpWriter, PadsRowsWithTheirFirstBytes) {
    // Rows that start with two different, non-zero bytes, unlike each other's,
    // so that zero padding or another row's bytes would show.
    const gfx::Surface s =
        test::MakeSurface(502, 3, [](int x, int y) { return 1 + 7 * y + x % 5; });
    const std::vector<uint8_t> file = WriteAs<BmpPicture>(s);
    ASSERT_EQ(file.size(), 54 + 1024 + 504 * 3u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    // Offset 2 is the file size, 10 is the pixel data offset, 14 is the info header size, 18/22
    // are width and height, and 34 is the pixel data size.
    EXPECT_EQ(Le32(file, 2), file.size());
    EXPECT_EQ(Le32(file, 10), 54 + 1024u);
    EXPECT_EQ(Le32(file, 14), 40u);
    EXPECT_EQ(Le32(file, 18), 502u);
    EXPECT_EQ(Le32(file, 22), 3u);
    EXPECT_EQ(Le32(file, 34), 504 * 3u);
    EXPECT_EQ(Le32(file, 38), 1969u);
    // Offset 46, colours used, is always written as 256 here.
    EXPECT_EQ(Le32(file, 46), 256u);
    // Palette entries are stored as b, g, r and a spare byte, so offset 56 is entry 0's red.
    EXPECT_EQ(file[54], s.Palette()[0].b);
    EXPECT_EQ(file[56], s.Palette()[0].r);
    // Rows are stored bottom-up: file row n holds picture row 2-n.
    for (int n = 0; n < 3; ++n) {
        const uint8_t* row = file.data() + 1078 + 504 * n;
        const uint8_t* picture = s.Row(2 - n);
        EXPECT_EQ(std::memcmp(row, picture, 502), 0);
        // The two padding bytes repeat the row's first two pixels, 1 + 7y and 2 + 7y, rather than
        // zeros.
        EXPECT_EQ(row[502], 1 + 7 * (2 - n));
        EXPECT_EQ(row[503], 2 + 7 * (2 - n));
    }
    EXPECT_TRUE(test::SamePixels(ReadAs<BmpPicture>(file), s));
}

// Builds a BMP with the given fields and rows (already padded), palette of
// `colours` entries (entry i = (i, 2i, 3i)) right after a 40-byte header.
std::vector<uint8_t> MakeBmp(int32_t w, int32_t h, int bits, uint32_t coloursUsed, int colours,
                             const std::vector<uint8_t>& rows, uint32_t gap = 0) {
    std::vector<uint8_t> f;
    auto le = [&f](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) f.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    // The pixel offset is the 14-byte file header, plus the 40-byte info header, plus 4 bytes per
    // palette entry, plus the gap.
    const uint32_t offBits = 54 + 4 * static_cast<uint32_t>(colours) + gap;
    f.push_back('B'), f.push_back('M');
    // File header: total size, four reserved bytes, pixel offset.
    le(offBits + static_cast<uint32_t>(rows.size()), 4), le(0, 4), le(offBits, 4);
    // Info header: size 40, width, height (negative for top-down), one plane, bit count.
    le(40, 4), le(static_cast<uint32_t>(w), 4), le(static_cast<uint32_t>(h), 4), le(1, 2),
        le(static_cast<uint32_t>(bits), 2);
    // Compression 0 at offset 30, image size, two resolution fields, colours used at offset 46,
    // and important colours.
    le(0, 4), le(static_cast<uint32_t>(rows.size()), 4), le(0, 4), le(0, 4), le(coloursUsed, 4),
        le(0, 4);
    // Stored as b = 3i, g = 2i, r = i, so entry 251 reads back as {251, 502 & 0xFF = 246, 753 &
    // 0xFF = 241}.
    for (int i = 0; i < colours; ++i)
        f.insert(f.end(), {static_cast<uint8_t>(3 * i), static_cast<uint8_t>(2 * i),
                           static_cast<uint8_t>(i), 0});
    // The gap is filled with 0xAB. Its bytes are reachable only by ignoring the header's pixel
    // offset, so a reader that skipped the offset would read them as pixels.
    f.insert(f.end(), gap, 0xAB);
    f.insert(f.end(), rows.begin(), rows.end());
    return f;
}

// Each 3-pixel row pads to 4 bytes. The first stored row is the bottom one, so picture row 0 is
// {4, 5, 251}. Entries past the 252 colours used stay black.
TEST(BmpReader, ReadsOtherWritersFiles) {
    // 8-bit, 252 colours used, 3 x 2: bottom-up.
    const gfx::Surface bottomUp =
        ReadAs<BmpPicture>(MakeBmp(3, 2, 8, 252, 252, {1, 2, 3, 0, 4, 5, 251, 0}));
    ASSERT_EQ(bottomUp.Width(), 3);
    EXPECT_EQ(bottomUp.At(0, 0), 4);
    EXPECT_EQ(bottomUp.At(2, 0), 251);
    EXPECT_EQ(bottomUp.At(0, 1), 1);
    EXPECT_EQ(bottomUp.Palette()[251], (gfx::Rgb{251, 246, 241 & 0xFF}));
    EXPECT_EQ(bottomUp.Palette()[252], (gfx::Rgb{0, 0, 0}));

    // Top-down, with a gap before the pixels that only the header's offset reveals.
    const gfx::Surface topDown =
        ReadAs<BmpPicture>(MakeBmp(3, -2, 8, 0, 256, {1, 2, 3, 0, 4, 5, 6, 0}, 10));
    ASSERT_EQ(topDown.Height(), 2);
    EXPECT_EQ(topDown.At(0, 0), 1);
    EXPECT_EQ(topDown.At(2, 1), 6);

    // 4 bits, 5 pixels: 3 bytes + 1 padding per row.
    const gfx::Surface nibbles = ReadAs<BmpPicture>(MakeBmp(5, 1, 4, 0, 16, {0x12, 0x34, 0x50, 0}));
    ASSERT_EQ(nibbles.Width(), 5);
    for (int x = 0; x < 5; ++x) EXPECT_EQ(nibbles.At(x, 0), x + 1);

    // 1 bit, 10 pixels.
    const gfx::Surface bits = ReadAs<BmpPicture>(MakeBmp(10, 1, 1, 0, 2, {0xA5, 0xC0, 0, 0}));
    const std::vector<uint8_t> expected = {1, 0, 1, 0, 0, 1, 0, 1, 1, 1};
    EXPECT_EQ(test::PixelsOf(bits), expected);
}

TEST(BmpReader, RefusesVariantsItDoesNotRead) {
    struct Bad {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The truncated case is a 4×4 8-bit picture, which needs 16 bytes of rows but gets 4. The huge
    // case is 16,385 pixels wide.
    std::vector<Bad> bad = {
        {"24 bits", MakeBmp(1, 1, 24, 0, 0, {1, 2, 3, 0})},
        {"truncated rows", MakeBmp(4, 4, 8, 0, 256, {1, 2, 3, 4})},
        {"huge", MakeBmp(16385, 1, 8, 0, 256, {})},
    };
    std::vector<uint8_t> noPalette = MakeBmp(4, 1, 8, 0, 256, {1, 2, 3, 4});
    // Cutting the file to 100 bytes ends it inside the 1024-byte palette.
    noPalette.resize(100);
    bad.push_back({"no palette", noPalette});
    std::vector<uint8_t> compressed = MakeBmp(4, 1, 8, 0, 256, {1, 2, 3, 4});
    // Offset 30 is the compression field. Value 1 marks 8-bit run-length data.
    compressed[30] = 1;
    bad.push_back({"run-length compressed", compressed});
    std::vector<uint8_t> core = MakeBmp(4, 1, 8, 0, 256, {1, 2, 3, 4});
    // An info header size of 12 marks the older, shorter header layout.
    core[14] = 12;
    bad.push_back({"OS/2 header", core});
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_TRUE(ReadAs<BmpPicture>(b.bytes).Empty());
    }
}

TEST(IconWriter, WritesOneSixteenColourImage) {
    // The surface is 40×33, larger than the icon's 32×32, so the writer crops to the top-left
    // 32×32. Colours 200 and 201 are off the 16-colour table and must be mapped to their nearest
    // entries.
    gfx::Surface s(40, 33);
    for (int i = 0; i < 16; ++i)
        s.Palette()[static_cast<size_t>(i)] = VgaColours()[static_cast<size_t>(i)];
    s.Palette()[200] = {250, 10, 10};    // nearest: red (9)
    s.Palette()[201] = {100, 100, 100};  // nearest: dark grey (8)
    for (int y = 0; y < 33; ++y)
        for (int x = 0; x < 40; ++x) s.Row(y)[x] = static_cast<uint8_t>((x + y) % 16);
    s.Row(0)[0] = 200;
    s.Row(31)[31] = 201;
    const std::vector<uint8_t> file = WriteAs<IconPicture>(s);
    // 766 bytes = 6 directory header + 16 directory entry + 40 info header + 64 palette + 512
    // colour bits (32 rows × 16 bytes) + 128 mask bits (32 rows × 4 bytes).
    ASSERT_EQ(file.size(), 766u);
    // Type 1 with one image, a 32×32 entry of 16 colours, 0x2E8 = 744 bytes of image data (766 -
    // 22), starting at offset 22.
    const std::vector<uint8_t> head = {0, 0, 1, 0,    1, 0, 32, 32, 16, 0, 0,
                                       0, 0, 0, 0xE8, 2, 0, 0,  22, 0,  0, 0};
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 22), head);
    EXPECT_EQ(Le32(file, 22), 40u);
    // The height field is 64, twice the picture's, because it counts the colour rows and the mask
    // rows together.
    EXPECT_EQ(Le32(file, 26), 32u);
    EXPECT_EQ(Le32(file, 30), 64u);
    EXPECT_EQ(file[36], 4);
    // The palette starts at 62 (22 + 40), stored b, g, r, spare.
    EXPECT_EQ(file[62 + 4 * 12], 255);  // colour 12 is blue: b, g, r
    EXPECT_EQ(file[62 + 4 * 12 + 2], 0);
    // Bottom row (31) first; top-left pixel in the last row's first byte.
    EXPECT_EQ(file[126 + 16 * 31] >> 4, 9);
    // Picture row 31 is the first file row, and pixel 31 is the low nibble of its byte 15.
    EXPECT_EQ(file[126 + 15] & 0x0F, 8);
    // The mask starts at 638 (126 + 512) and is all zero, so every pixel is opaque.
    EXPECT_TRUE(std::all_of(file.begin() + 638, file.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(Picture::DetectFileType(file, file.size()), PictureFileType::kIcon);

    const gfx::Surface read = ReadAs<IconPicture>(file);
    ASSERT_EQ(read.Width(), 32);
    EXPECT_EQ(read.At(0, 0), 9);
    EXPECT_EQ(read.At(31, 31), 8);
    // (5 + 7) % 16 is 12.
    EXPECT_EQ(read.At(5, 7), 12);
    EXPECT_EQ(read.Palette()[12], (gfx::Rgb{0, 0, 255}));
}

// A picture smaller than the icon fills its top-left corner; the rest is black.
TEST(IconWriter, PadsASmallPictureWithBlack) {
    gfx::Surface s(16, 16);
    // Colour 7 is set to white, which the writer maps to colour 15. Two such pixels per byte make
    // 0xFF, and 16 pixels fill 8 bytes.
    s.Palette()[7] = {255, 255, 255};
    s.FillRect(gfx::Rect{0, 0, 16, 16}, 7);
    const std::vector<uint8_t> file = WriteAs<IconPicture>(s);
    ASSERT_EQ(file.size(), 766u);
    // Rows bottom first, 16 bytes each: picture rows 0-15 are file rows 31-16.
    for (int fileRow = 0; fileRow < 32; ++fileRow) {
        for (int byte = 0; byte < 16; ++byte) {
            // Picture rows 0 to 15 land in file rows 31 down to 16, and only their first 8 bytes.
            const bool inside = fileRow >= 16 && byte < 8;
            EXPECT_EQ(file[126 + 16 * static_cast<size_t>(fileRow) + static_cast<size_t>(byte)],
                      inside ? 0xFF : 0x00)
                << "row " << fileRow << " byte " << byte;
        }
    }
}

TEST(IconReader, RefusesOtherIcons) {
    gfx::Surface s(32, 32);
    const std::vector<uint8_t> good = WriteAs<IconPicture>(s);
    ASSERT_FALSE(ReadAs<IconPicture>(good).Empty());
    struct Patch {
        const char* name;
        size_t at;
        uint8_t value;
    };
    // Offsets of the patched fields: 12 is the directory's bit count, 4 the image count, 2 the
    // type, 6 the width, and 8 the colour count, where 0 means 256. Offset 36 is the bitmap's own
    // bit count.
    const Patch patches[] = {
        {"bit count 8", 12, 8}, {"two images", 4, 2},  {"cursor", 2, 2},
        {"48 wide", 6, 48},     {"256 colours", 8, 0}, {"8-bit bitmap", 36, 8},
    };
    for (const Patch& p : patches) {
        SCOPED_TRACE(p.name);
        std::vector<uint8_t> f = good;
        f[p.at] = p.value;
        EXPECT_TRUE(ReadAs<IconPicture>(f).Empty());
    }
    // Cutting the file at 600 bytes ends it inside the colour bits, which run to 638.
    EXPECT_TRUE(
        ReadAs<IconPicture>(std::vector<uint8_t>(good.begin(), good.begin() + 600)).Empty());
}

}  // namespace
}  // namespace tarnwick
