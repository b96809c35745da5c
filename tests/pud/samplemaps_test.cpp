// The bundled sample maps: they are exactly what the generator writes, and each
// shows what a sample should (its terrain, players, mines, oil, units).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "pud/nametables.h"
#include "pud/pudmap.h"
#include "recordingsink.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// Folder of the committed sample maps in the source tree. The generator test compares its output
// with these files, and the per-map test reads them by name.
const fs::path kSamples = fs::path(TARNWICK_SOURCE_DIR) / "samples";

// Reads a whole file as raw bytes; binary mode leaves line endings untouched, so comparisons are
// byte for byte. A file that cannot be opened gives an empty vector.
std::vector<char> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Collects bare file names, not full paths, so two folders can be compared as sets. The extension
// test is case-sensitive, so "X.PUD" is not counted.
std::set<std::string> PudNames(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".pud") names.insert(entry.path().filename().string());
    return names;
}

// Runs the generator into a temp folder named by process id, which keeps concurrent test processes
// apart. It then requires the same 16 names as the committed samples and identical bytes for each
// file.
TEST(SampleMaps, RegeneratingGivesTheCommittedFiles) {
    const fs::path out =
        fs::temp_directory_path() / ("tarnwick_samples_" + std::to_string(::getpid()));
    // The generator path and the output folder are each wrapped in single quotes, so spaces in
    // either stay part of one argument.
    const std::string command = std::string("'") + TARNWICK_SAMPLEGEN + "' '" + out.string() + "'";
    // std::system returns the raw wait status, and zero means the generator exited normally with
    // status 0.
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::set<std::string> names = PudNames(out);
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(names, PudNames(kSamples));
    for (const std::string& name : names)
        EXPECT_TRUE(Slurp(out / name) == Slurp(kSamples / name)) << name << " differs; regenerate";
    fs::remove_all(out);
}

// The generator is a command like any other: --help tells how to use it and
// an unknown option is refused, and neither writes a folder of that name.
TEST(SampleMaps, GeneratorTakesHelpAndRefusesUnknownOptions) {
    const fs::path scratch =
        fs::temp_directory_path() / ("tarnwick_samplegen_" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    // Each case gives the argument text pasted unquoted into the command, so "a b" becomes two
    // arguments and "" none. It also gives the expected exit status and the prefix the combined
    // output must start with.
    const struct {
        const char* args;
        int status;
        const char* output;
    } cases[] = {
        {"--help", 0, "Usage: tarnwick-samplegen"},
        {"--frobnicate", 2, "tarnwick-samplegen: unknown option '--frobnicate'"},
        {"", 2, "tarnwick-samplegen: give one folder"},
        {"a b", 2, "tarnwick-samplegen: give one folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string command = "cd '" + scratch.string() + "' && '" + TARNWICK_SAMPLEGEN +
                                    "' " + c.args + " >out 2>&1";
        // Runs inside the scratch folder with stdout and stderr both sent to "out". Any folder the
        // generator made would land in scratch, where the emptiness check finds it once "out" is
        // removed.
        const int raw = std::system(command.c_str());
        // A process ended by a signal maps to -1, so it never matches an expected status.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status);
        const std::vector<char> out = Slurp(scratch / "out");
        // rfind(prefix, 0) looks only at position 0, so it returns 0 exactly when the output
        // starts with the expected text.
        EXPECT_EQ(std::string(out.begin(), out.end()).rfind(c.output, 0), 0u);
        fs::remove(scratch / "out");
        EXPECT_TRUE(fs::is_empty(scratch));
    }
    // "--" lets a folder's name start with a dash.
    const std::string command =
        "cd '" + scratch.string() + "' && '" + TARNWICK_SAMPLEGEN + "' -- --maps";
    // After "--" the next word is taken as the folder even though it starts with dashes. The
    // generator must create it inside scratch and fill it with all 16 maps.
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(PudNames(scratch / "--maps").size(), 16u);
    fs::remove_all(scratch);
}

// Tile codes of the families the game uses: solid tiles 0x0010..0x008F,
// boundaries 0x01xx..0x07xx, walls 0x08xx and 0x09xx.
bool IsKnownTile(uint16_t t) {
    // Traced: 0x0050 has high byte 0 and lies in 0x0010..0x008F, so it is known. 0x0212 has high
    // byte 2, which is at most 9, so it is known. 0x0005 and 0x0A00 are not.
    const unsigned high = t >> 8;
    return high == 0 ? t >= 0x0010 && t < 0x0090 : high <= 9;
}

// Walks 4 terrains by 4 sizes, 16 maps in all. The terrain names must stay in era order, because
// map.era is checked against the loop index.
TEST(SampleMaps, EachShowsTerrainPlayersMinesAndOil) {
    const std::string terrains[] = {"forest", "winter", "wasteland", "swamp"};
    for (int era = 0; era < 4; ++era) {
        for (int side : {32, 64, 96, 128}) {
            const std::string name = terrains[era] + "-" + std::to_string(side) + ".pud";
            SCOPED_TRACE(name);
            PudMap map;
            test::RecordingSink sink;
            ASSERT_TRUE(map.Read((kSamples / name).string(), sink));
            EXPECT_EQ(map.era, era);
            EXPECT_EQ(map.width, side);
            EXPECT_EQ(map.height, side);
            // Asserted before the tile loop, so a tile vector shorter than tileCount stops the
            // case instead of being checked only in part.
            ASSERT_EQ(map.tiles.size(), map.tileCount);
            for (uint16_t t : map.tiles) ASSERT_TRUE(IsKnownTile(t)) << std::hex << t;
            EXPECT_GT(map.stats.forestPercent, 0);
            EXPECT_GT(map.stats.waterPercent, 0);
            EXPECT_GT(map.stats.startMineMax, 0u);
            EXPECT_GT(map.stats.otherMineMax, 0u);
            EXPECT_FALSE(map.oilPatches.empty());
            EXPECT_GE(map.playerCount, 1);
            std::set<int> controllers, races;
            // Empty slots are skipped, so only occupied players count; at least two distinct
            // controllers and two distinct races must appear among them.
            for (int p = 0; p < kPlayerSlots; ++p) {
                if (map.players[p].controller == kControllerEmpty) continue;
                controllers.insert(map.players[p].controller);
                races.insert(map.players[p].race);
            }
            EXPECT_GE(controllers.size(), 2u);
            EXPECT_GE(races.size(), 2u);
            EXPECT_FALSE(map.playerUnits[0].empty());
            // The second slot, player 1, must have a start position whose X is not zero.
            EXPECT_NE(map.players[1].startX, 0);
        }
    }
}

}  // namespace
}  // namespace tarnwick
