/*
 * Tests the picture classes through the Picture interface: choosing a format from a file's name or
 * from its first bytes, copying a rectangle or borrowing a whole surface, writing each format and
 * reading it back, keeping an old file when a save fails, and matching a loaded picture's colours
 * to an 8-bit screen. Every test that touches files works in its own TempDir. Each one checks the
 * files left behind as well as the sizes the picture reports.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "imaging/bmppicture.h"
#include "imaging/gifpicture.h"
#include "imaging/iconpicture.h"
#include "imaging/pcxpicture.h"
#include "imaging/picturefile.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

using test::TempDir;

// Names a picture's format by its dynamic type, so the factories can be checked without a type
// accessor; a null pointer, like any class not listed, gives kNone.
PictureFileType TypeOf(const Picture* p) {
    if (dynamic_cast<const GifPicture*>(p)) return PictureFileType::kGif;
    if (dynamic_cast<const PcxPicture*>(p)) return PictureFileType::kPcx;
    if (dynamic_cast<const BmpPicture*>(p)) return PictureFileType::kBmp;
    if (dynamic_cast<const IconPicture*>(p)) return PictureFileType::kIcon;
    return PictureFileType::kNone;
}

// CreateForFile takes the name by reference. For a file that does not exist yet, it picks the
// format from the last three characters, dot or not (mapgif is a GIF), and upper-cases them in the
// caller's string even when no format matches, as with x.PNG.
TEST(PictureFactory, NewFileNamePicksFormatInUpperCase) {
    TempDir dir;
    struct Case {
        const char* name;
        PictureFileType type;
        const char* kept;
    };
    const Case cases[] = {
        {"x.gif", PictureFileType::kGif, "x.GIF"},   {"x.bmp", PictureFileType::kBmp, "x.BMP"},
        {"x.Pcx", PictureFileType::kPcx, "x.PCX"},   {"x.ico", PictureFileType::kIcon, "x.ICO"},
        {"mapgif", PictureFileType::kGif, "mapGIF"}, {"x.png", PictureFileType::kNone, "x.PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string name = dir.File(c.name);
        const auto picture = Picture::CreateForFile(name);
        EXPECT_EQ(TypeOf(picture.get()), c.type);
        EXPECT_EQ(name, dir.File(c.kept));
        if (picture) {
            EXPECT_EQ(picture->FileName(), name);
            EXPECT_FALSE(picture->IsLoaded());
        }
    }
    std::string shortName = "gi";  // too short to carry a format
    EXPECT_EQ(Picture::CreateForFile(shortName), nullptr);
    EXPECT_EQ(shortName, "gi");
}

// A BMP is saved under a .gif name. Because the file exists, its content wins over the extension,
// the caller's name stays as given, and the picture reports itself loaded and knows its sizes
// before any Load call.
TEST(PictureFactory, ExistingFileKeepsItsOwnFormat) {
    TempDir dir;
    const gfx::Surface s = test::BlockySurface(20, 10, 1);
    BmpPicture bmp(nullptr);
    ASSERT_TRUE(bmp.Capture(s, 0, 0, 19, 9));
    const std::string path = dir.File("x.gif");
    ASSERT_TRUE(bmp.Save(path.c_str()));

    std::string name = path;
    const auto picture = Picture::CreateForFile(name);
    EXPECT_EQ(TypeOf(picture.get()), PictureFileType::kBmp);
    EXPECT_EQ(name, path);
    ASSERT_TRUE(picture->IsLoaded());
    EXPECT_EQ(picture->Width(), 20);
    EXPECT_EQ(picture->Height(), 10);
    EXPECT_EQ(picture->BytesPerRow(), 20);
    EXPECT_EQ(picture->ColourCount(), 256);

    // A new name whose upper-cased form is another, existing file: on Linux
    // that is an unrelated file, so the name given picks the format.
    ASSERT_TRUE(bmp.Save(dir.File("y.GIF").c_str()));
    std::string lowerCase = dir.File("y.gif");
    EXPECT_EQ(TypeOf(Picture::CreateForFile(lowerCase).get()), PictureFileType::kGif);
    // The same holds when the upper-cased twin is no picture at all: z.GIF holds text, yet z.gif
    // is still a new GIF.
    test::WriteBytes(dir.File("z.GIF"), {'h', 'e', 'l', 'l', 'o'});
    std::string lowerUnknown = dir.File("z.gif");
    EXPECT_EQ(TypeOf(Picture::CreateForFile(lowerUnknown).get()), PictureFileType::kGif);

    // An existing file whose bytes match no format yields no picture, even though its name ends in
    // gif.
    test::WriteBytes(dir.File("notes.gif"), {'h', 'e', 'l', 'l', 'o'});
    std::string unknown = dir.File("notes.gif");
    EXPECT_EQ(Picture::CreateForFile(unknown), nullptr);
}

// DetectFileType looks at the first bytes and also at the file length passed beside them. So the
// same icon bytes are accepted at 766 bytes and refused at 765, and the two PCX cases differ only
// in their second byte.
TEST(PictureFactory, DetectsFormatsByFirstBytes) {
    std::vector<uint8_t> icon = {0, 0, 1, 0, 1, 0, 0x20, 0x20};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint64_t length;
        PictureFileType type;
    };
    const Case cases[] = {
        {"icon of 766 bytes", icon, 766, PictureFileType::kIcon},
        {"icon bytes in 765", icon, 765, PictureFileType::kNone},
        {"GIF89a", {'G', 'I', 'F', '8', '9', 'a'}, 6, PictureFileType::kGif},
        {"BM", {'B', 'M'}, 2, PictureFileType::kBmp},
        {"PCX 5", {0x0A, 5, 1, 8}, 4, PictureFileType::kPcx},
        {"PCX 3", {0x0A, 3, 1, 8}, 4, PictureFileType::kNone},
        {"empty", {}, 0, PictureFileType::kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Picture::DetectFileType(c.bytes, c.length), c.type);
    }
    EXPECT_EQ(Picture::DetectFileType("/nonexistent/x.gif"), PictureFileType::kNone);
}

TEST(PictureCapture, CopiesTheRectangleAndPalette) {
    const gfx::Surface s = test::BlockySurface(50, 40, 2);
    GifPicture picture(nullptr);
    // Capture's corners are inclusive: x 10 to 29 and y 5 to 34 make a 20 by 30 picture, 600 bytes
    // at one byte per pixel. The top-left corner becomes the draw position.
    ASSERT_TRUE(picture.Capture(s, 10, 5, 29, 34));
    EXPECT_EQ(picture.Width(), 20);
    EXPECT_EQ(picture.Height(), 30);
    EXPECT_EQ(picture.BitsPerPixel(), 8);
    EXPECT_EQ(picture.ColourCount(), 256);
    EXPECT_EQ(picture.ImageSize(), 600u);
    EXPECT_EQ(picture.DrawX(), 10);
    EXPECT_EQ(picture.DrawY(), 5);
    const gfx::Surface copy = picture.ToSurface();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(copy.At(x, y), s.At(10 + x, 5 + y));
    EXPECT_EQ(copy.Palette(), s.Palette());

    // A right edge of 50 lies past the last column, 49, and a right edge left of the left one is
    // refused too; neither failed attempt leaves an image.
    GifPicture outside(nullptr);
    EXPECT_FALSE(outside.Capture(s, 40, 0, 50, 10));
    EXPECT_FALSE(outside.Capture(s, 5, 5, 4, 10));
    EXPECT_FALSE(outside.HasImage());
}

// A borrowed surface encodes to exactly the bytes of a captured copy, and the
// file written by name holds exactly those bytes.
TEST(PictureBorrow, WritesTheBytesOfACapturedCopy) {
    TempDir dir;
    const gfx::Surface s = test::BlockySurface(70, 45, 4);
    // Each format is encoded from a capture of the whole surface, from a borrowed surface, and by
    // WritePictureFile; all three must give the same bytes.
    for (const PictureFileType type : {PictureFileType::kGif, PictureFileType::kPcx,
                                       PictureFileType::kBmp, PictureFileType::kIcon}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto captured = Picture::CreateOfType(type, nullptr);
        ASSERT_TRUE(captured->Capture(s, 0, 0, 69, 44));
        VectorSink expected;
        ASSERT_TRUE(captured->EncodeTo(expected));

        const auto borrowing = Picture::CreateOfType(type, nullptr);
        ASSERT_TRUE(borrowing->Borrow(s));
        EXPECT_EQ(borrowing->Width(), 70);
        EXPECT_EQ(borrowing->Height(), 45);
        EXPECT_TRUE(test::SamePixels(borrowing->ToSurface(), s));
        VectorSink got;
        ASSERT_TRUE(borrowing->EncodeTo(got));
        EXPECT_EQ(got.data, expected.data);

        const std::string path = dir.File("out." + std::to_string(static_cast<int>(type)));
        ASSERT_TRUE(WritePictureFile(s, path, type));
        EXPECT_EQ(test::ReadBytes(path), expected.data);
    }
    GifPicture empty(nullptr);
    EXPECT_FALSE(empty.Borrow(gfx::Surface()));
    EXPECT_FALSE(empty.HasImage());
}

// Each format is written through a picture made for a new lower-case name, then reopened by that
// name. The reopened picture must load and give back the same pixels and palette, and the files on
// disk end with the upper-cased extensions.
TEST(PictureSave, EveryFormatRoundTripsThroughItsFile) {
    TempDir dir;
    const gfx::Surface s = test::BlockySurface(64, 48, 3);
    for (const char* name : {"a.gif", "a.pcx", "a.bmp"}) {
        SCOPED_TRACE(name);
        std::string path = dir.File(name);
        auto out = Picture::CreateForFile(path);
        ASSERT_TRUE(out);
        ASSERT_TRUE(out->Capture(s, 0, 0, 63, 47));
        ASSERT_TRUE(out->Save());
        auto in = Picture::CreateForFile(path);
        ASSERT_TRUE(in && in->IsLoaded());
        ASSERT_TRUE(in->Load(nullptr, 0));
        EXPECT_TRUE(test::SamePixels(in->ToSurface(), s));
        EXPECT_EQ(in->ToSurface().Palette(), s.Palette());
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.BMP", "a.GIF", "a.PCX"}));
}

// Every save here fails: an empty picture with a name, a captured picture aimed at a missing
// folder or at the directory itself, an empty picture given a new path, and a base Picture with
// pixels but no format. After all of them x.GIF keeps its six bytes and no other file is left in
// the directory.
TEST(PictureSave, FailureLeavesTheOldFileAndNoStrayFile) {
    TempDir dir;
    const std::string path = dir.File("x.GIF");
    test::WriteBytes(path, {'G', 'I', 'F', '8', '7', 'a'});
    GifPicture empty(path.c_str());
    EXPECT_FALSE(empty.Save());  // no image
    GifPicture nowhere(nullptr);
    ASSERT_TRUE(nowhere.Capture(test::BlockySurface(8, 8, 1), 0, 0, 7, 7));
    EXPECT_FALSE(nowhere.Save(dir.File("missing/x.gif").c_str()));
    EXPECT_FALSE(nowhere.Save(dir.Path().c_str()));  // a directory is no file
    EXPECT_EQ(test::ReadBytes(path), (std::vector<uint8_t>{'G', 'I', 'F', '8', '7', 'a'}));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"x.GIF"});

    GifPicture plain(nullptr);
    EXPECT_FALSE(plain.Save(dir.File("new.gif").c_str()));
    Picture formatless;  // an image but no format to write it in
    ASSERT_TRUE(formatless.Capture(test::BlockySurface(8, 8, 1), 0, 0, 7, 7));
    EXPECT_FALSE(formatless.Save(dir.File("base.gif").c_str()));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"x.GIF"});
}

// Saving over an existing file replaces its two bytes with a whole 8 by 8 BMP, 64 bytes of it
// being one byte per pixel, and keeps the old file's permission bits.
TEST(PictureSave, ReplacesAFileKeepingItsMode) {
    TempDir dir;
    const std::string path = dir.File("x.bmp");
    test::WriteBytes(path, {'B', 'M'});
    chmod(path.c_str(), 0640);
    BmpPicture picture(nullptr);
    ASSERT_TRUE(picture.Capture(test::BlockySurface(8, 8, 1), 0, 0, 7, 7));
    ASSERT_TRUE(picture.Save(path.c_str()));
    EXPECT_EQ(test::ReadBytes(path).size(), 54 + 1024 + 64u);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// NearestColour takes the picture's palette entry at the given index and returns a position in the
// table. An exact match wins at its first position (2, not 3); otherwise the closest entry wins.
// (90,100,100) and (110,100,100) are equally far from (100,100,100), so the two-entry table gives
// 0. An empty table also gives 0.
TEST(PictureColours, NearestColourPrefersFirstExactThenFirstClosest) {
    GifPicture picture(nullptr);
    gfx::Surface s(2, 1);
    s.Palette()[0] = {100, 100, 100};
    s.Palette()[1] = {10, 20, 30};
    ASSERT_TRUE(picture.Capture(s, 0, 0, 1, 0));
    const std::vector<gfx::Rgb> table = {
        {90, 100, 100}, {110, 100, 100}, {100, 100, 100}, {100, 100, 100}, {10, 20, 30}};
    EXPECT_EQ(picture.NearestColour(table, 0), 2);
    EXPECT_EQ(picture.NearestColour(std::span(table).first(2), 0), 0);  // a tie: the earlier
    EXPECT_EQ(picture.NearestColour(table, 1), 4);
    EXPECT_EQ(picture.NearestColour({}, 1), 0);
}

// Loading onto an 8-bit screen: the picture's colours take the screen's
// entries 10 to 245, the pixels become screen indices, and the picture is
// drawn at its position.
TEST(PictureLoad, MatchesColoursToTheScreenAndDraws) {
    TempDir dir;
    gfx::Surface s(4, 2);
    // The picture's palette maps index i to red i, except entry 3, which is blue 200. The pixels
    // are 3, 5, 12, 250 in row 0 and all 3 in row 1.
    for (int i = 0; i < 256; ++i)
        s.Palette()[static_cast<size_t>(i)] = {static_cast<uint8_t>(i), 0, 0};
    s.Palette()[3] = {0, 0, 200};
    const uint8_t pixels[8] = {3, 5, 12, 250, 3, 3, 3, 3};
    std::memcpy(s.Pixels(), pixels, 8);
    const std::string path = dir.File("p.bmp");
    BmpPicture writer(nullptr);
    ASSERT_TRUE(writer.Capture(s, 0, 0, 3, 1));
    ASSERT_TRUE(writer.Save(path.c_str()));

    gfx::Surface screen(10, 10);
    // The screen starts with green i in entry i, so an entry still green afterwards was not taken
    // by the picture.
    for (int i = 0; i < 256; ++i)
        screen.Palette()[static_cast<size_t>(i)] = {0, static_cast<uint8_t>(i), 0};
    BmpPicture picture(path.c_str());
    // At (6, 8) the 4 by 2 picture covers columns 6 to 9 and rows 8 and 9, right up to the
    // screen's edge.
    picture.SetDrawPosition(6, 8);
    ASSERT_TRUE(picture.Load(&screen, kLoadRealizePalette | kLoadDraw));
    EXPECT_EQ(screen.Palette()[12], (gfx::Rgb{12, 0, 0}));    // the picture's
    EXPECT_EQ(screen.Palette()[5], (gfx::Rgb{0, 5, 0}));      // fixed system colour
    EXPECT_EQ(screen.Palette()[250], (gfx::Rgb{0, 250, 0}));  // fixed system colour
    // Picture pixel (2, 0), index 12, lands at (8, 8) with index 12, because the picture's entry
    // 12 went to screen entry 12.
    EXPECT_EQ(screen.At(8, 8), 12);
    EXPECT_EQ(screen.At(9, 8), 245);  // (250, 0, 0) left the screen: nearest is (245, 0, 0)
    EXPECT_EQ(screen.At(6, 9), 0);    // (0, 0, 200): nearest is black among the rest
    EXPECT_EQ(screen.At(0, 0), 0);
}

}  // namespace
}  // namespace tarnwick
