// The catalogue's streamed saves: a file is replaced only when its content
// changes, also when it is streamed in pieces larger than the save's buffer, and the
// leftovers of a killed save are recognised and removed.
#include "catalog/catalogfiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testfiles.h"

namespace tarnwick::catalog {
namespace {

ino_t Inode(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(CatalogFiles, StreamedSaveKeepsEveryPieceInOrderAndComparesTheWhole) {
    test::TempDir dir;
    const std::string path = dir.File("index.html");
    const std::string small = "<p>small</p>\n";
    const std::string large(100 * 1024, 'x');
    const auto save = [&](const std::string& last) {
        StreamedSave file;
        EXPECT_TRUE(file.Open(path));
        file.Put(small);
        file.Put(large);
        file.Put(small);
        file.Put(last);
        return file.Finish();
    };
    ASSERT_TRUE(save("end"));
    EXPECT_EQ(test::ReadText(path), small + large + small + "end");
    const ino_t first = Inode(path);
    ASSERT_TRUE(save("end"));
    EXPECT_EQ(Inode(path), first);
    ASSERT_TRUE(save("End"));
    EXPECT_EQ(test::ReadText(path), small + large + small + "End");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"index.html"});
}

TEST(CatalogFiles, RemovesOnlyTheTemporaryFilesOfItsOwnNames) {
    test::TempDir dir;
    for (const char* name :
         {".thumb.png.a1B2c3", ".index.html.Zz9xY0", "index.html", ".thumb.png.a1B2",
          ".other.png.a1B2c3", ".thumb.png.a1B2c3d", ".thumb.png.a1B-c3", "thumb.png.a1B2c3"})
        dir.WriteText(name, "x");
    static constexpr const char* kNames[] = {"index.html", "thumb.png"};
    RemoveLeftTemporaryFiles(dir.Path().string(), kNames);
    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{".other.png.a1B2c3", ".thumb.png.a1B-c3", ".thumb.png.a1B2",
                                        ".thumb.png.a1B2c3d", "index.html", "thumb.png.a1B2c3"}));
}

}  // namespace
}  // namespace tarnwick::catalog
