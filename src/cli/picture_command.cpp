// tarnwick-cli picture MAP -o OUT [--format F] [--size N]
// [--markers start|units|none] [--scheme mono]: the map picture as Save GIF
// composes it, in the format OUT's name (or --format) picks.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/mapoperand.h"
#include "cli/optionparser.h"
#include "cli/pictureside.h"
#include "cli/picturewriter.h"
#include "imaging/picturefile.h"
#include "mappicture/picturerequest.h"
#include "pud/pudmap.h"

namespace tarnwick::cli {

namespace {

// Printed on stdout for --help, and on stderr after the problem line for a usage error.
constexpr const char* kPictureUsage =
    "Usage: tarnwick-cli picture MAP -o OUT [--format gif|pcx|bmp|ico|png] [--size N]\n"
    "                            [--markers start|units|none] [--scheme mono]\n"
    "\n"
    "Writes the picture of MAP, N x N pixels (16 to 16384, odd sizes taken one\n"
    "smaller; default 512), with the players' start positions (start, the default),\n"
    "all their units (units) or no markers (none). --scheme mono draws in the print\n"
    "greys. A new OUT ending in gif, pcx, bmp, ico or png (any case) picks the\n"
    "format; an existing OUT keeps its own format; --format wins over both.\n"
    "OUT is written under the name given. A pipe whose name picks no format\n"
    "(/dev/stdout into a pipe) gets GIF. A MAP of - reads the map from standard\n"
    "input; an OUT of - writes to standard output in the format --format names.\n"
    "Exit status: 0 written, 1 a file failed, 2 usage error.\n";

// Ties the command name to its usage text for StartCommand and for every kUsage.Error call.
constexpr CommandUsage kUsage{"picture", kPictureUsage};

}  // namespace

int RunPicture(const std::vector<std::string>& args) {
    // The ids need only differ from each other; ParsedOption carries them back so the switch below
    // can tell the options apart.
    enum { kHelp, kOutput, kFormat, kSize, kMarkers, kScheme };
    static constexpr AcceptedOption kOptions[] = {
        {kHelp, "h", "help", false}, {kOutput, "o", "output", true},  {kFormat, "", "format", true},
        {kSize, "", "size", true},   {kMarkers, "", "markers", true}, {kScheme, "", "scheme", true},
    };
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, kOptions, kHelp, kUsage, parsed))
        return *done;
    std::string outPath;
    PictureFileType format = PictureFileType::kNone;
    PictureRequest request;
    // Options apply in the order given, so a repeated -o or --size leaves the last value, and the
    // first bad value ends the command with a usage error before any file is read.
    for (const ParsedOption& option : parsed.options) {
        const std::string& value = option.value;
        switch (option.id) {
            case kOutput:
                outPath = value;
                break;
            case kFormat:
                // FormatNamed gives kNone for a name it does not know, and that is taken as the
                // error.
                format = FormatNamed(value);
                if (format == PictureFileType::kNone)
                    return kUsage.Error("--format takes gif, pcx, bmp, ico or png");
                break;
            case kSize:
                // On failure request.side keeps its default, but the command stops anyway.
                if (!ParsePictureSide(value, request.side))
                    return kUsage.Error("--size needs a number from 16 to 16384");
                break;
            case kMarkers:
                if (const auto markers = MarkerChoiceNamed(value))
                    request.markers = *markers;
                else
                    return kUsage.Error("--markers takes start, units or none");
                break;
            case kScheme:
                // mono is the only scheme; any other value is rejected.
                if (value != "mono") return kUsage.Error("--scheme takes mono");
                request.mono = true;
                break;
        }
    }
    // Operands are checked only after every option has been applied, so an option error is
    // reported first.
    if (parsed.operands.size() > 1) return kUsage.Error("more than one map given");
    const std::string mapPath = parsed.operands.empty() ? "" : parsed.operands[0];
    if (mapPath.empty()) return kUsage.Error("no map file given");
    if (outPath.empty()) return kUsage.Error("no output file given (-o OUT)");
    // Checked here as well as in WritePicture so that the mistake is a usage error with status 2
    // before the map is read, rather than a failure after the work is done.
    if (outPath == "-" && format == PictureFileType::kNone)
        return kUsage.Error("-o - writes to standard output, which needs --format");

    PudMap map;
    std::string failure;
    if (!ReadMapOperand(mapPath, map, failure)) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return kExitFailed;
    }
    // The whole picture is composed from the request before anything is written; WritePicture's
    // result is the command's exit status.
    return WritePicture(ComposeRequestedPicture(map, request), outPath, format);
}

}  // namespace tarnwick::cli
