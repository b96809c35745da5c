#include "pud/mapsummary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pud/unittypes.h"
#include "pudbuilder.h"

namespace tarnwick {
namespace {

using test::Bytes;
using test::PudBuilder;

namespace fs = std::filesystem;

std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    const fs::path path = fs::temp_directory_path() / ("tarnwick-summary-" + name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

TEST(MapSummary, TakesTheFiguresOfAMapOrTheReadersMessage) {
    const Bytes map = PudBuilder()
                          .Dim(64, 32)
                          .Era(2)
                          .Owners({5, 5, 4, 3, 3, 3, 3, 3})
                          .Description("Two islands")
                          .Units({{4, 4, kGoldMineType, 15, 4}, {9, 9, kOilPatchType, 15, 2}})
                          .bytes();
    const std::string good = WriteTemp("good.pud", map);
    const std::string junk = WriteTemp("junk.pud", Bytes{'n', 'o', 'p', 'e'});

    const MapSummary s = SummarizeMapFile(good);
    EXPECT_TRUE(s.loaded);
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.width, 64);
    EXPECT_EQ(s.height, 32);
    EXPECT_EQ(s.era, 2);
    EXPECT_EQ(s.playerCount, 2);
    EXPECT_EQ(s.totalGold, 10000u);
    EXPECT_EQ(s.totalOil, 5000u);
    EXPECT_EQ(s.description, "Two islands");

    const struct {
        std::string path;
        const char* message;
    } failures[] = {
        {junk, "Not a Warcraft II PUD file"},
        {(fs::temp_directory_path() / "tarnwick-summary-missing.pud").string(),
         "Could not open file"},
    };
    for (const auto& f : failures) {
        const MapSummary failed = SummarizeMapFile(f.path);
        EXPECT_FALSE(failed.loaded) << f.path;
        EXPECT_EQ(failed.error, f.message) << f.path;
    }
    fs::remove(good);
    fs::remove(junk);
}

}  // namespace
}  // namespace tarnwick
