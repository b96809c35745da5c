// Runs the built tarnwick-cli's info command and checks its output and exit
// status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "gzipbytes.h"
#include "pud/pudmap.h"
#include "pud/pudreport.h"
#include "pudbuilder.h"
#include "recordingsink.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using test::Bytes;
using test::PudBuilder;

using CliRun = test::CommandRun;

class InfoCommand : public testing::Test {
protected:
    std::string Write(const std::string& name, const Bytes& bytes) {
        return tmp_.Write(name, bytes);
    }

    // Runs `info args`; standard input comes from `in` when given, and
    // standard output goes to `outTarget` instead of a file when given.
    CliRun Info(const std::vector<std::string>& args, const std::string& in = "",
                const std::string& outTarget = "") {
        std::vector<std::string> words = {TARNWICK_CLI, "info"};
        words.insert(words.end(), args.begin(), args.end());
        std::string redirections;
        if (!in.empty()) redirections += " <" + test::ShellQuote(in);
        if (!outTarget.empty()) redirections += " >" + test::ShellQuote(outTarget);
        return test::RunCommand(words, tmp_, redirections);
    }

    test::TempDir tmp_;
    const fs::path& dir_ = tmp_.Path();
};

Bytes SmallMap(std::string_view description) {
    PudBuilder b;
    b.Description(description)
        .Dim(2, 2)
        .Era(3)
        .Owners({5, 4, 3, 3, 3, 3, 3, 3})
        .Tiles({0x70, 0x70, 0x10, 0x50})
        .Units({{0, 0, 0x5E, 0, 0}, {0, 1, 0x5C, 15, 4}, {1, 1, 0x02, 0, 0}});
    return b.bytes();
}

std::string ExpectedText(const std::string& path) {
    PudMap map;
    test::RecordingSink sink;
    EXPECT_TRUE(map.Read(path, sink));
    std::string text;
    for (const std::string& line : BuildReport(map)) text += line + "\n";
    return text;
}

TEST_F(InfoCommand, PrintsTheReportOfEachMapWithABlankLineBetween) {
    const std::string a = Write("a.pud", SmallMap("First"));
    const std::string b = Write("b.pud", SmallMap("Second"));
    const CliRun run = Info({a, b});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, ExpectedText(a) + "\n" + ExpectedText(b));
    EXPECT_NE(run.out.find("File Name:    a.pud\nDescription:  First\n"), std::string::npos);
}

TEST_F(InfoCommand, ReportsFailedFilesAndGoesOn) {
    const std::string good = Write("good.pud", SmallMap("Good"));
    const std::string junk = Write("junk.pud", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0});
    const std::string missing = (dir_ / "missing.pud").string();
    const std::string locked = Write("locked.pud", SmallMap("Locked"));
    fs::permissions(locked, fs::perms::none);
    const bool root = ::geteuid() == 0;  // root reads it all the same
    const CliRun run = Info({missing, good, junk, locked});
    EXPECT_EQ(run.status, 1);
    std::string expected = ExpectedText(good);
    if (root) expected.append("\n").append(ExpectedText(locked));
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, missing + ": No such file or directory\n" + junk +
                           ": Not a Warcraft II PUD file\n" +
                           (root ? "" : locked + ": Permission denied\n"));
}

// Text from a file reaches a terminal as UTF-8 in which no control character
// survives: an escape sequence or a line end in a description or a file name
// can neither steer the terminal nor forge report lines. JSON escapes them.
TEST_F(InfoCommand, ControlCharactersOfNamesAndDescriptionsAreMadeHarmless) {
    const std::string evil =
        Write("two\nlines.pud", SmallMap("Caf\xE9\x1B]0;owned\x07\nNo.Players:   9\x9D\t."));
    const std::string fffd = "\xEF\xBF\xBD";
    const CliRun run = Info({evil});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find("Dimensions:")),
              "File Name:    two" + fffd + "lines.pud\nDescription:  Caf\xC3\xA9" + fffd +
                  "]0;owned" + fffd + fffd + "No.Players:   9" + fffd + "\t.\n");

    const CliRun json = Info({"--json", evil});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.out.find('\x1B'), std::string::npos);
    EXPECT_NE(json.out.find("\\u001b]0;owned\\u0007\\nNo.Players:   9\\u009d\\t."),
              std::string::npos)
        << json.out;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["fileName"], "two\nlines.pud");
    EXPECT_EQ(parsed["description"], "Caf\u00E9\u001B]0;owned\u0007\nNo.Players:   9\u009D\t.");

    // Messages name the file harmlessly too.
    const CliRun missing = Info({(dir_ / "gone\x1B[2J.pud").string()});
    EXPECT_EQ(missing.err,
              (dir_ / ("gone" + fffd + "[2J.pud")).string() + ": No such file or directory\n");
}

// A stream that never ends is cut off at the size bound with a reason, rather
// than read until memory runs out.
TEST_F(InfoCommand, EndlessStreamStopsAtTheSizeBound) {
    const std::string head = Write("head.pud", SmallMap("Endless"));
    const fs::path err = dir_ / "stderr";
    const std::string command = "cat " + test::ShellQuote(head) + " /dev/zero | " +
                                test::ShellQuote(TARNWICK_CLI) + " info - >/dev/null 2>" +
                                test::ShellQuote(err.string());
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 1);
    EXPECT_EQ(test::ReadText(err.string()),
              "standard input: larger than 64 MB, more than any map holds; not read\n");
}

TEST_F(InfoCommand, RejectsBadUsage) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"--json"}, {"--frobnicate", "x.pud"}, {"--json=yes", "x.pud"}}) {
        const CliRun run = Info(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("Usage: tarnwick-cli info"), std::string::npos);
    }
    const CliRun help = Info({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: tarnwick-cli info"), std::string::npos);
}

TEST_F(InfoCommand, DoubleDashEndsOptions) {
    const std::string odd = Write("--json", SmallMap("Odd name"));
    const CliRun run = Info({"--", odd});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Description:  Odd name"), std::string::npos);
}

// "-" is standard input, also after other maps; a standard output that cannot
// take the report fails the run with a message.
TEST_F(InfoCommand, ReadsStandardInputAndReportsAFailedStandardOutput) {
    const std::string a = Write("a.pud", SmallMap("First"));
    const std::string piped = Write("piped.pud", SmallMap("Piped"));
    CliRun run = Info({a, "-"}, piped);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("File Name:    a.pud\nDescription:  First\n"), std::string::npos);
    EXPECT_NE(run.out.find("Description:  Piped\n"), std::string::npos);

    run = Info({"--json", "-"}, Write("junk", Bytes{'x'}));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "standard input: Not a Warcraft II PUD file\n");

    run = Info({a}, "", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("tarnwick-cli: standard output: ", 0), 0u) << run.err;
}

TEST_F(InfoCommand, JsonHasOneValidObjectPerMap) {
    // Windows code page text with a control character and a quote in it.
    const std::string a = Write("a.pud", SmallMap("Caf\xE9 \x93quoted\x94 \x01 \"x\""));
    const std::string b = Write("b.pud", SmallMap("Plain"));
    const CliRun run = Info({"--json", a, b});
    EXPECT_EQ(run.status, 0);
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> maps;
    for (std::string line; std::getline(lines, line);) maps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(maps.size(), 2u);
    const auto& m = maps[0];
    EXPECT_EQ(m["description"], "Caf\u00E9 \u201Cquoted\u201D \u0001 \"x\"");
    EXPECT_EQ(m["fileName"], "a.pud");
    EXPECT_EQ(m["width"], 2);
    EXPECT_EQ(m["era"], 3);
    EXPECT_EQ(m["terrain"], "Swamp");
    EXPECT_EQ(m["playerCount"], 1);
    EXPECT_EQ(m["totalGold"], 10000);
    EXPECT_EQ(m["statistics"]["forestPercent"], 50);
    EXPECT_EQ(m["statistics"]["startMineMax"], 10000);
    ASSERT_EQ(m["players"].size(), 8u);
    EXPECT_EQ(m["players"][0]["controllerName"], "Person");
    EXPECT_EQ(m["players"][0]["unitCounts"][0]["name"], "Peasant");
    EXPECT_EQ(m["players"][0]["units"].size(), 1u);
    EXPECT_EQ(m["goldMines"][0]["amount"], 10000);
    EXPECT_EQ(m["report"][1], "Description:  Caf\u00E9 \u201Cquoted\u201D \u0001 \"x\"");
    EXPECT_EQ(maps[1]["description"], "Plain");
}

// Start positions keep their axes: a start at column 3, row 1 of a wider map.
TEST_F(InfoCommand, JsonStartPositionsKeepXAndY) {
    PudBuilder b;
    b.Dim(4, 2)
        .Era(0)
        .Owners({5, 5, 3, 3, 3, 3, 3, 3})
        .Tiles(std::vector<uint16_t>(8, 0x50))
        .Units({{3, 1, 0x5E, 0, 0}, {0, 1, 0x5F, 1, 0}});
    const CliRun run = Info({"--json", Write("starts.pud", b.bytes())});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto m = nlohmann::json::parse(run.out);
    EXPECT_EQ(m["players"][0]["startX"], 3);
    EXPECT_EQ(m["players"][0]["startY"], 1);
    EXPECT_EQ(m["players"][1]["startX"], 0);
    EXPECT_EQ(m["players"][1]["startY"], 1);
}

TEST_F(InfoCommand, LoadsEverySampleMap) {
    const fs::path samples = fs::path(TARNWICK_SOURCE_DIR) / "samples";
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(samples))
        if (entry.path().extension() == ".pud") files.push_back(entry.path().string());
    if (files.empty()) GTEST_SKIP() << "no sample maps";
    const CliRun run = Info(files);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    size_t reports = 0;
    for (size_t at = 0; (at = run.out.find("File Name:    ", at)) != std::string::npos; ++at)
        ++reports;
    EXPECT_EQ(reports, files.size());
}

// Folders stand for the maps in them, gzipped or not, in name order; -r walks
// below them. A gzip bomb and a truncated gzip are refused with the reason.
TEST_F(InfoCommand, WalksFoldersAndReadsGzippedMaps) {
    fs::create_directories(dir_ / "tree/Sub");
    Write("tree/b.pud", SmallMap("Plain"));
    Write("tree/A.PUD.gz", test::Gzip(SmallMap("Gzipped")));
    Write("tree/notes.txt", Bytes{'x'});
    Write("tree/Sub/c.pud", SmallMap("Below"));
    const std::string tree = (dir_ / "tree").string();

    CliRun run = Info({"--json", tree});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> descriptions;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        descriptions.push_back(nlohmann::json::parse(line)["description"]);
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Gzipped", "Plain"}));

    run = Info({"-r", "--json", tree});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"path\":\"" + tree + "/Sub/c.pud\""), std::string::npos) << run.out;

    // A link to a map that is gone fails the run with the reason.
    const std::string gone = (dir_ / "tree/gone.pud").string();
    fs::create_symlink(dir_ / "nowhere.pud", gone);
    run = Info({tree});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, gone + ": No such file or directory\n");
    EXPECT_NE(run.out.find("Description:  Plain"), std::string::npos);
    fs::remove(gone);

    fs::create_directories(dir_ / "empty");
    run = Info({(dir_ / "empty").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("no maps"), std::string::npos);

    Bytes truncated = test::Gzip(SmallMap("Cut"));
    truncated.resize(truncated.size() / 2);
    const std::string cut = Write("cut.pud.gz", truncated);
    // A map that goes on with 64 MB of zeros: about 64 KB compressed, made in
    // pieces so the test never holds the inflated bytes either.
    Bytes bombBytes = test::Gzip(SmallMap("Bomb"));
    const Bytes zeros = test::GzipOfZeros((uint64_t{64} << 20) + 4096);
    bombBytes.insert(bombBytes.end(), zeros.begin(), zeros.end());
    const std::string bomb = Write("bomb.pud.gz", bombBytes);
    run = Info({cut, bomb});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(cut + ": the gzip data ends early; the file is truncated"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find(bomb + ": larger than 64 MB"), std::string::npos) << run.err;
}

// A FIFO named like a map in a walked folder would block the walk for ever:
// it is reported and the maps around it are read.
TEST_F(InfoCommand, ReportsAFifoInAFolderWithoutWaitingOnIt) {
    fs::create_directories(dir_ / "tree/Sub");
    Write("tree/a.pud", SmallMap("First"));
    const std::string fifo = (dir_ / "tree/Sub/pipe.pud").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    Write("tree/z.pud", SmallMap("Last"));
    const CliRun run = test::RunCommand(
        {"timeout", "60", TARNWICK_CLI, "info", "-r", "--json", (dir_ / "tree").string()}, tmp_);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, fifo + ": not a regular file (a FIFO); not opened\n");
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
}

}  // namespace
}  // namespace tarnwick
