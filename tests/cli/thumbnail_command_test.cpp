// Runs the built tarnwick-cli thumbnail the way a file manager does and checks
// the PNG it leaves, decoded by libpng, against the composition in-process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "mappicture/mapthumbnail.h"
#include "pngdecoder.h"
#include "pud/pudmap.h"
#include "testpictures.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

std::string SampleMap(const std::string& name) {
    return std::string(TARNWICK_SOURCE_DIR) + "/samples/" + name;
}

using CliRun = test::CommandRun;

class ThumbnailCommand : public testing::Test {
protected:
    // Runs tarnwick-cli with `args` through the shell, with `redirections`
    // appended as written; stderr is kept.
    CliRun Cli(const std::vector<std::string>& args, const std::string& redirections = "") {
        std::vector<std::string> words = {TARNWICK_CLI};
        words.insert(words.end(), args.begin(), args.end());
        return test::RunCommand(words, dir_, redirections);
    }

    // The file holds exactly the thumbnail of `map` at `side`.
    void ExpectThumbnail(const std::string& png, const std::string& map, int side) {
        PudMap read;
        SilentSink sink;
        ASSERT_TRUE(read.Read(map, sink));
        const gfx::Surface expected = ComposeThumbnail(read, side);
        const auto decoded = test::DecodePng(test::ReadBytes(png));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(decoded->width, side);
        EXPECT_EQ(decoded->height, side);
        ASSERT_EQ(decoded->indices, test::PixelsOf(expected));
        for (size_t i = 0; i < decoded->palette.size(); ++i)
            EXPECT_EQ(decoded->palette[i], expected.Palette()[i]) << "entry " << i;
    }

    test::TempDir dir_;
};

// The entry file managers run: "tarnwick-cli thumbnail -s %s %i %o", with a
// path or a file: URI for the files, at the sizes they ask for.
TEST_F(ThumbnailCommand, WritesTheComposedPictureAtTheSizeAsked) {
    fs::copy_file(SampleMap("winter-64.pud"), dir_.File("My Map #1.pud"));
    struct Case {
        std::vector<std::string> args;
        std::string map;
        std::string out;
        int side;
    };
    const std::string spaced = dir_.File("My Map #1.pud");
    const Case cases[] = {
        {{"-s", "128", SampleMap("forest-32.pud"), dir_.File("a.png")},
         SampleMap("forest-32.pud"),
         dir_.File("a.png"),
         128},
        {{SampleMap("swamp-128.pud"), dir_.File("b")},
         SampleMap("swamp-128.pud"),
         dir_.File("b"),
         256},
        {{"--size=512", "file://" + dir_.File("My%20Map%20%231.pud"),
          "file://localhost" + dir_.File("c%2Epng")},
         spaced,
         dir_.File("c.png"),
         512},
        {{"-s77", "--", spaced, dir_.File("d.gif")}, spaced, dir_.File("d.gif"), 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = Cli([&] {
            std::vector<std::string> all = {"thumbnail"};
            all.insert(all.end(), c.args.begin(), c.args.end());
            return all;
        }());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        ExpectThumbnail(c.out, c.map, c.side);
    }
}

TEST_F(ThumbnailCommand, StandardInputAndOutput) {
    const std::string map = SampleMap("wasteland-96.pud");
    const std::string out = dir_.File("piped.png");
    ASSERT_EQ(Cli({"thumbnail", "-s", "64", "-", "-"}, std::string("<")
                                                           .append(test::ShellQuote(map))
                                                           .append(" >")
                                                           .append(test::ShellQuote(out)))
                  .status,
              0);
    ExpectThumbnail(out, map, 64);

    const CliRun full = Cli({"thumbnail", map, "-"}, ">/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err.rfind("tarnwick-cli: standard output: ", 0), 0u) << full.err;
}

// A file manager falls back to its own icon when the thumbnailer fails and
// leaves no file: nothing may be written for anything but a map.
TEST_F(ThumbnailCommand, FailsWithoutWritingAnything) {
    const std::string junk = dir_.File("junk.pud");
    test::WriteBytes(junk, {'n', 'o', 't', ' ', 'a', ' ', 'm', 'a', 'p'});
    const std::string out = dir_.File("out.png");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // the start of stderr
    };
    const Case cases[] = {
        {{junk, out}, 1, junk + ": Not a Warcraft II PUD file\n"},
        {{"file://" + junk, out}, 1, junk + ": Not a Warcraft II PUD file\n"},
        {{dir_.File("none.pud"), out}, 1, dir_.File("none.pud") + ": No such file or directory\n"},
        {{dir_.Path().string(), out}, 1, dir_.Path().string() + ": "},
        {{"file://elsewhere/x.pud", out}, 1, "file://elsewhere/x.pud: not a local file\n"},
        {{"file:///x%zz.pud", out}, 1, "file:///x%zz.pud: not a local file\n"},
        {{SampleMap("forest-32.pud"), dir_.File("no/out.png")}, 1, dir_.File("no/out.png") + ": "},
        {{"-s", "15", SampleMap("forest-32.pud"), out}, 2, "tarnwick-cli thumbnail: --size"},
        {{"-s", SampleMap("forest-32.pud"), out}, 2, "tarnwick-cli thumbnail: "},
        {{SampleMap("forest-32.pud")}, 2, "tarnwick-cli thumbnail: give one map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args = {"thumbnail"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliRun run = Cli(args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    }
    EXPECT_EQ(dir_.Names(), std::vector<std::string>{"junk.pud"});
}

}  // namespace
}  // namespace tarnwick
