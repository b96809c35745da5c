// A picture file of a kind the readers do not take is refused with what kind
// of file it is and why, in words for the user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/iconpicture.h"
#include "imaging/picturefile.h"
#include "pictureio.h"
#include "testfiles.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

using Bytes = std::vector<uint8_t>;

void PutLe16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}

// A GIF of one image, `width` x 1, with or without a global colour table, or
// without the image.
Bytes Gif(uint16_t width, bool table, bool image = true) {
    Bytes b;
    b.reserve(64);  // GCC 12 at -O3 misreads growing from a braced list
    b.insert(b.end(), {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0});
    PutLe16(b, 6, width);
    PutLe16(b, 8, 1);
    if (table) {
        b[10] = 0x80;  // two entries
        b.insert(b.end(), {0, 0, 0, 255, 255, 255});
    }
    if (image) {
        const size_t at = b.size();
        b.insert(b.end(), {0x2C, 0, 0, 0, 0, 0, 0, 1, 0, 0});
        PutLe16(b, at + 5, width);
        b.insert(b.end(), {2, 2, 0x4C, 0x01, 0});  // a clear code, one pixel, end
    }
    b.push_back(0x3B);
    return b;
}

// The icon our writer makes, changed by `change`.
template <typename F>
Bytes Icon(F change) {
    Bytes b = test::WriteAs<IconPicture>(test::BlockySurface(32, 32, 3, 16));
    change(b);
    return b;
}

TEST(PictureRefusals, SayWhatKindOfFileAndWhy) {
    const std::string only = "only icons of one 32 x 32 image in 16 colours are read";
    const struct {
        const char* name;
        Bytes file;
        std::string reason;
    } cases[] = {
        {"no table.gif", Gif(4, false), "a GIF without a colour table, so its colours are unknown"},
        {"wide.gif", Gif(20000, true),
         "a GIF of 20000 x 1 pixels; pictures of 1 to 16384 pixels a side are read"},
        {"empty.gif", Gif(0, true),
         "a GIF of 0 x 1 pixels; pictures of 1 to 16384 pixels a side are read"},
        {"no image.gif", Gif(4, true, false), "a GIF that ends before its first image"},
        {"two.ico", Icon([](Bytes& b) { PutLe16(b, 4, 2); }), "an icon file of 2 images; " + only},
        {"png.ico", Icon([](Bytes& b) {
             const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
             std::copy(png, png + 8, b.begin() + 22);
         }),
         "an icon holding a PNG image; " + only},
        {"deep.ico", Icon([](Bytes& b) { PutLe16(b, 22 + 14, 32); }), "a 32-bit icon; " + only},
        {"eight.ico", Icon([](Bytes& b) { PutLe16(b, 22 + 14, 8); }), "an 8-bit icon; " + only},
        {"large.ico", Icon([](Bytes& b) { b[6] = b[7] = 48; }),
         "an icon of 48 x 48 pixels; " + only},
        {"junk.gif", Bytes{'j', 'u', 'n', 'k'},
         "not a GIF, PCX, BMP or ICO picture this program reads"},
    };
    test::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write(c.name, c.file);
        const auto read = ReadPictureFile(path);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.Err().Text(), path + ": " + c.reason);
    }
    // The icon our writer makes is read, so the changes above are what is refused.
    EXPECT_TRUE(ReadPictureFile(dir.Write("ours.ico", Icon([](Bytes&) {}))));
}

}  // namespace
}  // namespace tarnwick
