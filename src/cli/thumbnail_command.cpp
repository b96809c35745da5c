// tarnwick-cli thumbnail [-s SIZE] MAP OUT: the PNG a file manager shows for a
// map.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/fileuri.h"
#include "cli/mapoperand.h"
#include "cli/optionparser.h"
#include "cli/outputoperand.h"
#include "cli/pictureside.h"
#include "imaging/pngwriter.h"
#include "mappicture/mapthumbnail.h"
#include "pud/pudmap.h"

namespace tarnwick::cli {

namespace {

// The help text, bound to the command's name in kUsage; the size range it states is the one
// ParsePictureSide is asked to enforce in the --size error.
constexpr const char* kThumbnailUsage =
    "Usage: tarnwick-cli thumbnail [-s SIZE] MAP OUT\n"
    "\n"
    "Writes the picture of MAP with the players' start positions as a PNG of\n"
    "SIZE x SIZE pixels (16 to 16384, default 256) to OUT, whatever OUT's name.\n"
    "MAP and OUT may be file: URIs; a MAP of - is read from standard input and an\n"
    "OUT of - is standard output. When MAP is not a map, nothing is written.\n"
    "Exit status: 0 written, 1 a file failed, 2 usage error.\n";

constexpr int kDefaultThumbnailSide = 256;

constexpr CommandUsage kUsage{"thumbnail", kThumbnailUsage};

}  // namespace

int RunThumbnail(const std::vector<std::string>& args) {
    enum { kHelp, kSize };
    static constexpr AcceptedOption kOptions[] = {
        {kHelp, "h", "help", false},
        {kSize, "s", "size", true},
    };
    ParsedArgs parsed;
    // When StartCommand yields a value, the command is over and that value is its exit status;
    // otherwise `parsed` holds the recognised options and the operands.
    if (const std::optional<int> done = StartCommand(args, kOptions, kHelp, kUsage, parsed))
        return *done;
    int side = kDefaultThumbnailSide;
    // Every -s is checked in order, so the last one given sets the size, and any one that
    // ParsePictureSide rejects ends the command with a usage error.
    for (const ParsedOption& option : parsed.options)
        if (option.id == kSize && !ParsePictureSide(option.value, side))
            return kUsage.Error("--size needs a number from 16 to 16384");
    if (parsed.operands.size() != 2) return kUsage.Error("give one map and one file to write");

    // Both operands are resolved before either file is touched, so an OUT that is not a local file
    // fails without MAP ever being read.
    const std::optional<std::string> mapPath = LocalPathOf(parsed.operands[0]);
    const std::optional<std::string> outPath = LocalPathOf(parsed.operands[1]);
    // Checks MAP before OUT, so only the first operand that is not a local path is reported.
    for (size_t i = 0; i < 2; ++i)
        if (!(i == 0 ? mapPath : outPath)) {
            std::fprintf(stderr, "%s: not a local file\n", parsed.operands[i].c_str());
            return kExitFailed;
        }

    PudMap map;
    std::string failure;
    if (!ReadMapOperand(*mapPath, map, failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return kExitFailed;
    }
    // The whole PNG is built in memory first, so OUT is only written once reading, composing and
    // encoding have all succeeded; any earlier failure leaves OUT untouched.
    VectorSink png;
    if (!EncodePng(ComposeThumbnail(map, side), png, PngEffort::Balanced)) {
        std::fputs("Error Creating Picture\n", stderr);
        return kExitFailed;
    }
    if (!WriteOutputOperand(*outPath, png.data, failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
