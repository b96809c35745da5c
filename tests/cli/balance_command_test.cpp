// Runs the built tarnwick-cli's balance command and checks its table, its
// JSON and its exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "gzipbytes.h"
#include "pudbuilder.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PudBuilder;

// Unit types the builder writes for the mines and the two starts below.
constexpr uint8_t kGoldMine = 0x5C;
constexpr uint8_t kHumanStart = 0x5E;

// A 12 x 5 field of ground with player 1 at its left edge and player 2 at its
// right, each beside a mine of `leftData` and `rightData` (x 2,500 gold).
Bytes Field(uint16_t leftData, uint16_t rightData) {
    PudBuilder b;
    // 60 tiles of one value fill the 12 × 5 field; units are given as x, y, type, owner and data,
    // so the mines sit at (2,1) and (7,1), and data 40 gives 40 × 2,500 = 100,000 gold while 20
    // gives 50,000.
    b.Dim(12, 5)
        .Owners({5, 5, 3, 3, 3, 3, 3, 3})
        .Tiles(std::vector<uint16_t>(60, 0x0050))
        .Units({{0, 2, kHumanStart, 0, 0},
                {11, 2, kHumanStart, 1, 0},
                {2, 1, kGoldMine, 15, leftData},
                {7, 1, kGoldMine, 15, rightData}});
    return b.bytes();
}

class BalanceCommand : public testing::Test {
protected:
    test::CommandRun Balance(const std::vector<std::string>& args, const std::string& in = "") {
        std::vector<std::string> words = {TARNWICK_CLI, "balance"};
        words.insert(words.end(), args.begin(), args.end());
        // A non-empty in is a file path handed to the shell, quoted, as a < redirect, so the
        // command reads it as standard input.
        return test::RunCommand(words, tmp_, in.empty() ? "" : " <" + test::ShellQuote(in));
    }

    test::TempDir tmp_;
};

TEST_F(BalanceCommand, PrintsATablePerMapThenTheVerdict) {
    const std::string fair = tmp_.Write("fair.pud", Field(40, 40));
    const std::string poor = tmp_.Write("poor.pud", Field(40, 20));
    const test::CommandRun run = Balance({fair, poor});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::string header =
        "Player     Start   Mine gold Steps    Gold<=24  Wood<=10  Own Contested Enemy Steps "
        "Shore     Oil<=24\n";
    // Each map prints its path, the header and a row per start, then the verdict with its reasons.
    // Gold<=24 sums every mine within 24 steps: 100,000 + 100,000 = 200,000 on the fair map and
    // 100,000 + 50,000 = 150,000 on the poor one, and 50,000 against 100,000 is the note's 50%
    // less.
    EXPECT_EQ(run.out,
              fair + "\n" + header +
                  "     1       0,2     100,000     1     200,000         0    1         0     2 "
                  "   11     -           0\n"
                  "     2      11,2     100,000     1     200,000         0    1         0     1 "
                  "   11     -           0\n"
                  "Fair\n"
                  "\n" +
                  poor + "\n" + header +
                  "     1       0,2     100,000     1     150,000         0    1         0     2 "
                  "   11     -           0\n"
                  "     2      11,2      50,000     1     150,000         0    1         0     1 "
                  "   11     -           0\n"
                  "Not fair\n"
                  "  Player 2's start mine holds 50% less gold than player 1's\n");
}

TEST_F(BalanceCommand, JsonHasOneObjectPerMapWithEveryField) {
    PudBuilder island;
    // The middle column's tile differs from the sides', and the expected notes show it cuts every
    // land route between the starts at (0,0) and (2,2).
    island.Dim(3, 3)
        .Owners({5, 4, 3, 3, 3, 3, 3, 3})
        .Tiles({0x50, 0x10, 0x50, 0x50, 0x10, 0x50, 0x50, 0x10, 0x50})
        .Units({{0, 0, kHumanStart, 0, 0}, {2, 2, kHumanStart, 1, 0}});
    const std::string a = tmp_.Write("a.pud", Field(40, 20));
    const std::string b = tmp_.Write("b.pud", island.bytes());
    const test::CommandRun run = Balance({"--json", a, b});
    EXPECT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> maps;
    // With --json the command writes one object per line, one line per map.
    for (std::string line; std::getline(lines, line);) maps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(maps.size(), 2u);

    const nlohmann::json& field = maps[0];
    EXPECT_EQ(field["path"], a);
    ASSERT_EQ(field["starts"].size(), 2u);
    const nlohmann::json& one = field["starts"][0];
    EXPECT_EQ(one["player"], 1);
    EXPECT_EQ(one["x"], 0);
    EXPECT_EQ(one["y"], 2);
    EXPECT_EQ(one["startMine"],
              (nlohmann::json{{"x", 2}, {"y", 1}, {"gold", 100000}, {"distance", 1}}));
    EXPECT_EQ(one["goldWithin"], 150000);
    EXPECT_EQ(one["lumberWithin"], 0);
    EXPECT_EQ(one["ownMines"], 1);
    EXPECT_EQ(one["contestedMines"], 0);
    EXPECT_EQ(one["nearestEnemy"], (nlohmann::json{{"player", 2}, {"distance", 11}}));
    // The all-ground field has no shore, shown as null here and as '-' in the table.
    EXPECT_TRUE(one["shoreDistance"].is_null());
    EXPECT_EQ(one["oilWithin"], 0);
    EXPECT_EQ(field["fair"], false);
    EXPECT_EQ(field["notes"],
              nlohmann::json::array({"Player 2's start mine holds 50% less gold than player 1's"}));

    const nlohmann::json& water = maps[1];
    // With no mine and no land route, startMine and nearestEnemy are null, while shoreDistance is
    // 0.
    EXPECT_TRUE(water["starts"][0]["startMine"].is_null());
    EXPECT_TRUE(water["starts"][0]["nearestEnemy"].is_null());
    EXPECT_EQ(water["starts"][0]["shoreDistance"], 0);
    EXPECT_EQ(water["starts"][1]["player"], 2);
    // fair stays true although three notes are listed, so notes alone do not make the verdict
    // unfair.
    EXPECT_EQ(water["fair"], true);
    EXPECT_EQ(water["notes"],
              nlohmann::json::array({"Player 1 has no gold mine within 24 steps",
                                     "Player 2 has no gold mine within 24 steps",
                                     "No land route between any starts: a water map"}));
}

// Folders, -r, gzipped maps and standard input work as for info; a map that
// fails is named on stderr and the others still print.
TEST_F(BalanceCommand, TakesTheOperandsInfoTakes) {
    fs::create_directories(tmp_.Path() / "tree/Sub");
    tmp_.Write("tree/a.pud.gz", test::Gzip(Field(40, 40)));
    tmp_.Write("tree/Sub/b.pud", Field(40, 40));
    const std::string tree = tmp_.File("tree");
    auto paths = [](const std::string& out) {
        std::vector<std::string> found;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            found.push_back(nlohmann::json::parse(line)["path"]);
        return found;
    };
    // Without -r only the folder's own files are read, and a .pud.gz is taken as a map.
    test::CommandRun run = Balance({"--json", tree});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(paths(run.out), std::vector<std::string>{tree + "/a.pud.gz"});
    run = Balance({"-r", "--json", tree});
    EXPECT_EQ(paths(run.out), (std::vector<std::string>{tree + "/a.pud.gz", tree + "/Sub/b.pud"}));

    const std::string junk = tmp_.Write("junk.pud", Bytes{'x'});
    // One failing operand makes the status 1 and puts its reason on stderr, while the map read
    // from standard input still prints, named "-" in JSON.
    run = Balance({"--json", junk, "-"}, tmp_.Write("piped", Field(40, 40)));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, junk + ": Not a Warcraft II PUD file\n");
    EXPECT_EQ(paths(run.out), std::vector<std::string>{"-"});

    run = Balance({"-"}, tmp_.Write("piped2", Field(40, 40)));
    // In the table the same operand is named standard input.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "standard input");
}

TEST_F(BalanceCommand, RejectsBadUsage) {
    // No operands, an option alone, an unknown option and -r given a value each give status 2,
    // nothing on stdout and the usage on stderr; --help instead prints it on stdout with status 0.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"--json"}, {"--fair", "x.pud"}, {"-r=yes", "x.pud"}}) {
        const test::CommandRun run = Balance(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Usage: tarnwick-cli balance"), std::string::npos);
    }
    const test::CommandRun help = Balance({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tarnwick-cli balance"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
