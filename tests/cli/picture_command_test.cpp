// Runs the built tarnwick-cli's picture and convert commands and checks the
// files they write against pictures composed and encoded in-process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "gfx/nearestcolour.h"
#include "imaging/gifpicture.h"
#include "imaging/picture.h"
#include "mappicture/maprenderer.h"
#include "pngdecoder.h"
#include "pud/pudmap.h"
#include "pudbuilder.h"
#include "testfiles.h"

// Lets posix_spawn give the child the test process's own environment.
extern char** environ;

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// status is the child's exit code, or -1 if the child did not exit normally. err is the whole of
// its standard error.
struct CliResult {
    int status;
    std::string err;
};

// Reads the whole file as bytes; a file that cannot be opened yields an empty vector. On a FIFO it
// waits for a writer and reads until the writer closes.
std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
}

// Each test gets a fresh temporary directory holding one 4×4 map. Cli runs the built binary on it,
// and Composed builds in-process the picture the binary should produce.
class PictureCommands : public testing::Test {
protected:
    void SetUp() override {
        map_ = (dir_ / "map.pud").string();
        test::PudBuilder b;
        b.Description("Pictures")
            .Dim(4, 4)
            .Era(1)
            .Owners({5, 4, 3, 3, 3, 3, 3, 3})
            .Tiles({0x70, 0x70, 0x10, 0x50, 0x70, 0x30, 0x10, 0x50, 0x40, 0x70, 0x10, 0x50, 0x70,
                    0x70, 0x10, 0x60})
            .Units(
                {{0, 0, 0x5E, 0, 0}, {2, 1, 0x5C, 15, 4}, {1, 3, 0x02, 1, 0}, {3, 3, 0x5E, 1, 0}});
        // The map is written before every test, which is why Names() always lists map.pud.
        test::WriteBytes(map_, b.bytes());
    }

    // Runs tarnwick-cli with `args` (no shell); stderr is kept, stdout goes to
    // `outPath`.
    CliResult Cli(const std::vector<std::string>& args, const std::string& outPath = "/dev/null") {
        // Standard error goes to a file inside dir_ and is truncated on each run, so "stderr"
        // shows up in directory listings.
        const std::string errPath = (dir_ / "stderr").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // O_TRUNC keeps bytes of an earlier run out of this one's output. The default /dev/null
        // simply discards standard output.
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> all = {TARNWICK_CLI};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv points into the strings of `all`, so `all` must outlive the posix_spawn call.
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        // status starts as -1 so a failed spawn, which skips waitpid, is not read as a clean exit.
        int status = -1;
        // Waiting for the child before reading errPath makes sure its standard error is complete.
        if (posix_spawn(&pid, TARNWICK_CLI, &actions, nullptr, argv.data(), environ) == 0)
            waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        const std::vector<uint8_t> err = FileBytes(errPath);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(err.begin(), err.end())};
    }

    // The picture Save GIF composes for the map.
    gfx::Surface Composed(int side, ViewMode viewMode, bool markers, bool mono) {
        PudMap map;
        SilentSink sink;
        EXPECT_TRUE(map.Read(map_, sink));
        // Mono selects MonoPrint; otherwise the map's era picks the scheme, as the command is
        // expected to do.
        const RenderOptions options{viewMode, mono ? ColourScheme::MonoPrint : SchemeOfEra(map.era),
                                    markers};
        HoverRects hover;
        // The terrain picture is built first and handed to ComposePicture. hover is filled but not
        // checked.
        return MapRenderer::ComposePicture(MapRenderer::BuildTerrainPicture(map, options.scheme),
                                           map, side, options, hover);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        // Sorting makes the comparison independent of directory iteration order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // tmp_ must be declared before dir_. Members are initialised in declaration order, and dir_
    // binds to tmp_.Path().
    test::TempDir tmp_;
    const fs::path& dir_ = tmp_.Path();
    std::string map_;
};

// Every format holds exactly the composed picture: the GIF byte for byte, PNG
// as libpng reads it, the others as our readers (tested against independent
// decoders) read them back. An OUT of - is standard output, in --format.
TEST_F(PictureCommands, WritesTheComposedPictureInTheFormatTheNamePicks) {
    // out is the path passed to -o. written is the file inspected afterwards; it differs only when
    // out is "-" and standard output is captured into that file.
    struct Case {
        std::vector<std::string> options;
        const char* out;
        const char* written;
        int side;
        ViewMode viewMode;
        bool markers;
        bool mono;
    };
    // The 301 row checks a 300-pixel picture, so the side drawn can differ from the one asked for.
    // The h.gif row uses --format=png and is checked as PNG, because the check goes by the file's
    // content.
    const Case cases[] = {
        {{}, "a.gif", "a.gif", 512, ViewMode::StartPositions, true, false},
        {{"--size=301", "--markers=units"}, "b.Gif", "b.Gif", 300, ViewMode::AllUnits, true, false},
        {{"--size", "16", "--markers", "none", "--scheme", "mono"},
         "c.gif",
         "c.gif",
         16,
         ViewMode::StartPositions,
         false,
         true},
        {{"--size", "128", "--markers", "units"},
         "d.bmp",
         "d.bmp",
         128,
         ViewMode::AllUnits,
         true,
         false},
        {{"--size", "1024", "--scheme=mono", "--markers", "start"},
         "e.pcx",
         "e.pcx",
         1024,
         ViewMode::StartPositions,
         true,
         true},
        {{"--size", "64"}, "f.ico", "f.ico", 64, ViewMode::StartPositions, true, false},
        {{"--size", "96"}, "g.PNG", "g.PNG", 96, ViewMode::StartPositions, true, false},
        {{"--size=200", "--format=png", "--markers=units"},
         "h.gif",
         "h.gif",
         200,
         ViewMode::AllUnits,
         true,
         false},
        {{"--format", "png", "--scheme", "mono"},
         "-",
         "stdout.png",
         512,
         ViewMode::StartPositions,
         true,
         true},
        {{"--format=GIF", "--size", "32"},
         "-",
         "stdout.gif",
         32,
         ViewMode::StartPositions,
         true,
         false},
        {{"--format=bmp", "--size", "32"},
         "-",
         "stdout.bmp",
         32,
         ViewMode::StartPositions,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        // For "-", Cli sends standard output into dir_/written, so the picture can be checked like
        // any written file.
        const bool toStdout = std::string(c.out) == "-";
        std::vector<std::string> args = {"picture", map_, "-o",
                                         toStdout ? "-" : (dir_ / c.out).string()};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult run = toStdout ? Cli(args, (dir_ / c.written).string()) : Cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const fs::path written = dir_ / c.written;
        ASSERT_TRUE(fs::exists(written));
        const gfx::Surface expected = Composed(c.side, c.viewMode, c.markers, c.mono);
        // The type is detected from the written bytes, not from the name, so --format decides
        // which branch checks the file.
        const auto type = Picture::DetectFileType(written.string());
        // A PNG is compared colour by colour, since its encoding need not match byte for byte.
        if (type == PictureFileType::kPng) {
            const std::optional<test::DecodedPng> png = test::DecodePng(FileBytes(written));
            ASSERT_TRUE(png);
            EXPECT_TRUE(test::ShowsSameColours(*png, expected));
            continue;
        }
        if (type == PictureFileType::kGif) {
            GifPicture gif(nullptr);
            // The expected surface is encoded in-process with the same GIF encoder. The corners
            // are inclusive, e.g. 0,0 to 511,511 for a 512 side, so the GIF must match byte for
            // byte.
            ASSERT_TRUE(gif.Capture(expected, 0, 0, c.side - 1, c.side - 1));
            VectorSink sink;
            ASSERT_TRUE(gif.EncodeTo(sink));
            EXPECT_EQ(FileBytes(written), sink.data);
            continue;
        }
        // The remaining formats are loaded back with the project's own readers and compared by
        // colour.
        const auto read = Picture::CreateOfType(type, written.string().c_str());
        ASSERT_TRUE(read && read->Load(nullptr, 0));
        const gfx::Surface got = read->ToSurface();
        // Only a 32×32 icon is checked, whatever size was asked; for example, the 64 row is still
        // compared over 32 rows and columns. Each pixel must match the expected pixel's nearest
        // VGA colour.
        if (type == PictureFileType::kIcon) {
            ASSERT_EQ(got.Width(), 32);
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    ASSERT_EQ(got.Palette()[got.At(x, y)],
                              VgaColours()[static_cast<size_t>(gfx::NearestColour(
                                  VgaColours(), expected.Palette()[expected.At(x, y)]))]);
            continue;
        }
        ASSERT_EQ(got.Width(), c.side);
        ASSERT_EQ(got.Height(), c.side);
        for (int y = 0; y < c.side; ++y)
            for (int x = 0; x < c.side; ++x)
                ASSERT_EQ(got.Palette()[got.At(x, y)], expected.Palette()[expected.At(x, y)]);
    }
}

// Each failing run must exit with 1 (a file problem) or 2 (bad usage). Afterwards the directory
// must hold only what the test made, so no failing case may create or leave an output file.
TEST_F(PictureCommands, ReportsFailuresAndWritesNothing) {
    const std::string junk = (dir_ / "junk.pud").string();
    std::ofstream(junk) << "not a map";
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;  // the whole of stderr, or its start for usage errors
    };
    const std::string out = (dir_ / "x.gif").string();
    const std::string empty = (dir_ / "empty.gif").string();
    // empty.gif stays an existing zero-byte file; the end of the test checks it was never written.
    std::ofstream(empty).close();
    std::ofstream(junk + ".bmp") << "not a picture";
    // A BMP header of 24 bits per pixel, as photo programs write them.
    const std::string deepBmp = (dir_ / "deep.bmp").string();
    {
        std::vector<char> bmp(54 + 12, 0);
        bmp[0] = 'B', bmp[1] = 'M', bmp[10] = 54, bmp[14] = 40, bmp[18] = 2, bmp[22] = 2;
        bmp[26] = 1, bmp[28] = 24;
        std::ofstream(deepBmp, std::ios::binary).write(bmp.data(), bmp.size());
    }
    // Usage errors (status 2) are matched by prefix. File errors usually spell out the whole line,
    // newline included. For example, "-o -" without --format is a usage error, while /dev/null is
    // refused because its name names no format.
    const Case cases[] = {
        {{"picture", map_, "-o", (dir_ / "x.jpg").string()},
         1,
         (dir_ / "x.jpg").string() +
             ": the name does not say which picture to write: it must end in gif, pcx, bmp, ico "
             "or png\n"},
        {{"picture", map_, "-o", "-"}, 2, "tarnwick-cli picture: -o - writes to standard output"},
        {{"picture", map_, "-o", out, "--format", "jpg"}, 2, "tarnwick-cli picture: --format"},
        {{"picture", map_, "-o", out, "--format=pngx"}, 2, "tarnwick-cli picture: --format"},
        {{"picture", map_, "-o", "/dev/null"},
         1,
         "/dev/null: the name does not say which picture to write"},
        {{"picture", map_, "-o", dir_.string()}, 1, dir_.string() + ": Is a directory\n"},
        {{"picture", map_, "-o", empty},
         1,
         empty + ": an empty file, not a GIF, PCX, BMP, ICO or PNG picture; not overwritten\n"},
        {{"picture", map_, "-o", junk + ".bmp"},
         1,
         junk + ".bmp: not a GIF, PCX, BMP, ICO or PNG picture; not overwritten\n"},
        {{"picture", junk, "-o", out}, 1, junk + ": Not a Warcraft II PUD file\n"},
        {{"picture", (dir_ / "none.pud").string(), "-o", out},
         1,
         (dir_ / "none.pud").string() + ": No such file or directory\n"},
        {{"picture", map_, "-o", (dir_ / "no" / "x.gif").string()},
         1,
         (dir_ / "no" / "x.gif").string() + ": No such file or directory\n"},
        {{"picture", map_, "-o", out, "--size", "15"}, 2, "tarnwick-cli picture: --size"},
        {{"picture", map_, "-o", out, "--size=x"}, 2, "tarnwick-cli picture: --size"},
        {{"picture", map_, "-o"}, 2, "tarnwick-cli picture: option '-o' needs a value"},
        {{"picture", "-o", out, "--", "-x.pud"}, 1, "-x.pud: No such file or directory\n"},
        {{"picture", dir_.string(), "-o", out}, 1, dir_.string() + ": Is a directory\n"},
        {{"picture", map_, map_, "-o", out}, 2, "tarnwick-cli picture: more than one map"},
        {{"picture", map_, "-o", out, "--size", "16385"}, 2, "tarnwick-cli picture: --size"},
        {{"picture", map_, "-o", out, "--size", "4294967312"}, 2, "tarnwick-cli picture: --size"},
        {{"picture", map_, "-o", out, "--markers", "all"}, 2, "tarnwick-cli picture: --markers"},
        {{"picture", map_, "-o", out, "--scheme", "colour"}, 2, "tarnwick-cli picture: --scheme"},
        {{"picture", map_}, 2, "tarnwick-cli picture: no output"},
        {{"convert", (dir_ / "none.gif").string(), out},
         1,
         (dir_ / "none.gif").string() + ": No such file or directory\n"},
        {{"convert", junk, out}, 1, junk + ": not a GIF, PCX, BMP or ICO picture"},
        {{"convert", deepBmp, out},
         1,
         deepBmp + ": a 24-bit BMP; only 1-, 4- and 8-bit indexed BMPs are read\n"},
        {{"convert", empty, out}, 1, empty + ": an empty file, not a picture\n"},
        {{"convert", dir_.string(), out}, 1, dir_.string() + ": Is a directory\n"},
        {{"convert", out}, 2, "tarnwick-cli convert: give one picture"},
        {{"convert", deepBmp, out, (dir_ / "y.gif").string()},
         2,
         "tarnwick-cli convert: give one picture"},
        {{}, 2, "Usage: tarnwick-cli COMMAND"},
        {{"convert", "--", "-in.gif", out}, 1, "-in.gif: No such file or directory\n"},
        {{"convert", "--size=3", out, out}, 2, "tarnwick-cli convert: unknown option '--size'"},
    };
    for (const Case& c : cases) {
        // Traces by the last argument, or "no arguments" for the empty row, where back() could not
        // be called.
        SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args.back());
        const CliResult run = Cli(c.args);
        EXPECT_EQ(run.status, c.status);
        // Only the start of stderr is compared, so a row's text is a prefix of what the command
        // printed.
        EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    }
    // Listing the whole directory catches any stray output, including partial files left by a
    // failed write.
    EXPECT_EQ(Names(), (std::vector<std::string>{"deep.bmp", "empty.gif", "junk.pud",
                                                 "junk.pud.bmp", "map.pud", "stderr"}));
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

// Pipes are opened once and never read to guess a format, and a link is
// written through: the commands work at either end of a pipe and keep links.
TEST_F(PictureCommands, WritesThroughFifosAndLinks) {
    ::signal(SIGPIPE, SIG_IGN);  // a writer thread left alone must not end the test
    const std::string gif = (dir_ / "m.gif").string();
    // The 32-pixel GIF written to a plain file is the reference that every pipe route must
    // reproduce byte for byte.
    ASSERT_EQ(Cli({"picture", map_, "-o", gif, "--size", "32"}).status, 0);
    const std::vector<uint8_t> expected = FileBytes(gif);

    const std::string outFifo = (dir_ / "out.gif").string();
    ASSERT_EQ(::mkfifo(outFifo.c_str(), 0600), 0);
    std::vector<uint8_t> received;
    // The reader blocks opening the FIFO until the command opens it for writing. received is read
    // only after join.
    std::thread reader([&] { received = FileBytes(outFifo); });
    EXPECT_EQ(Cli({"picture", map_, "-o", outFifo, "--size", "32"}).status, 0);
    // Should the command never have opened it, release the reader.
    ::close(::open(outFifo.c_str(), O_WRONLY | O_NONBLOCK));
    reader.join();
    EXPECT_EQ(received, expected);

    // Standard output into a pipe: nothing to read back, no name to go by; the
    // picture comes out as GIF.
    const std::string piped = (dir_ / "piped").string();
    const std::string command = std::string("'") + TARNWICK_CLI + "' picture '" + map_ +
                                "' -o /dev/stdout --size 32 | cat > '" + piped + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(FileBytes(piped), expected);
    fs::remove(piped);

    // A FIFO whose name has no picture extension: convert must read it once and tell the GIF from
    // its content.
    const std::string inFifo = (dir_ / "in.fifo").string();
    ASSERT_EQ(::mkfifo(inFifo.c_str(), 0600), 0);
    // The writer blocks in open until convert opens the FIFO for reading.
    std::thread writer([&] {
        std::ofstream(inFifo, std::ios::binary)
            .write(reinterpret_cast<const char*>(expected.data()),
                   static_cast<std::streamsize>(expected.size()));
    });
    const std::string copy = (dir_ / "copy.gif").string();
    EXPECT_EQ(Cli({"convert", inFifo, copy}).status, 0);
    ::close(::open(inFifo.c_str(), O_RDONLY | O_NONBLOCK));
    writer.join();
    EXPECT_EQ(FileBytes(copy), expected);

    const std::string link = (dir_ / "link.gif").string();
    // The relative target resolves against the link's own directory, so link.gif points at m.gif.
    fs::create_symlink("m.gif", link);
    ASSERT_EQ(Cli({"picture", map_, "-o", link, "--size", "64"}).status, 0);
    EXPECT_TRUE(fs::is_symlink(link));
    // The link survives and m.gif now holds the 64-pixel picture, so the command wrote through the
    // link instead of replacing it.
    EXPECT_NE(FileBytes(gif), expected);
}

TEST_F(PictureCommands, ConvertKeepsThePixelsAcrossFormats) {
    ASSERT_EQ(Cli({"picture", map_, "-o", (dir_ / "m.gif").string(), "--size", "96"}).status, 0);
    ASSERT_EQ(Cli({"convert", (dir_ / "m.gif").string(), (dir_ / "m.pcx").string()}).status, 0);
    ASSERT_EQ(Cli({"convert", (dir_ / "m.pcx").string(), (dir_ / "m.bmp").string()}).status, 0);
    ASSERT_EQ(Cli({"convert", (dir_ / "m.bmp").string(), (dir_ / "back.gif").string()}).status, 0);
    // Going GIF to PCX to BMP and back to GIF gives the original bytes, so no conversion lost a
    // pixel or a colour.
    EXPECT_EQ(FileBytes(dir_ / "back.gif"), FileBytes(dir_ / "m.gif"));
    EXPECT_EQ(Picture::DetectFileType((dir_ / "m.pcx").string()), PictureFileType::kPcx);
    EXPECT_EQ(Picture::DetectFileType((dir_ / "m.bmp").string()), PictureFileType::kBmp);

    // An existing file keeps its own format whatever its name says.
    fs::copy_file(dir_ / "m.gif", dir_ / "was-gif.bmp");
    // was-gif.bmp already holds a GIF, so it is rewritten as GIF despite its .bmp name.
    ASSERT_EQ(Cli({"convert", (dir_ / "m.pcx").string(), (dir_ / "was-gif.bmp").string()}).status,
              0);
    EXPECT_EQ(Picture::DetectFileType((dir_ / "was-gif.bmp").string()), PictureFileType::kGif);

    // PNG holds the same pixels, and an existing PNG stays one.
    ASSERT_EQ(Cli({"convert", (dir_ / "m.pcx").string(), (dir_ / "m.png").string()}).status, 0);
    // The expected pixels come from the GIF the command wrote earlier, and the PNG is checked
    // against them by colour.
    const auto gif =
        Picture::CreateOfType(PictureFileType::kGif, (dir_ / "m.gif").string().c_str());
    ASSERT_TRUE(gif && gif->Load(nullptr, 0));
    const gfx::Surface expected = gif->ToSurface();
    const std::optional<test::DecodedPng> png = test::DecodePng(FileBytes(dir_ / "m.png"));
    ASSERT_TRUE(png);
    EXPECT_TRUE(test::ShowsSameColours(*png, expected));
    fs::copy_file(dir_ / "m.png", dir_ / "was-png.gif");
    ASSERT_EQ(Cli({"convert", (dir_ / "m.bmp").string(), (dir_ / "was-png.gif").string()}).status,
              0);
    EXPECT_EQ(Picture::DetectFileType((dir_ / "was-png.gif").string()), PictureFileType::kPng);
    // With no --format, convert to "-" fails as a file error (status 1). picture -o - instead
    // fails as bad usage (status 2).
    const CliResult toStdout = Cli({"convert", (dir_ / "m.bmp").string(), "-"});
    EXPECT_EQ(toStdout.status, 1);
    EXPECT_EQ(toStdout.err, "-: standard output has no name to pick a format; give --format\n");
}

}  // namespace
}  // namespace tarnwick
