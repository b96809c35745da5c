// tarnwick-cli picture MAP -o OUT [--size N] [--markers start|units|none]
// [--scheme mono]: the map picture as Save GIF composes it, in the format OUT's
// name picks.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/lastmessage.h"
#include "cli/picturewriter.h"
#include "mappicture/maprenderer.h"
#include "pud/pudmap.h"

namespace tarnwick::cli {

namespace {

constexpr const char* kPictureUsage =
    "Usage: tarnwick-cli picture MAP -o OUT [--size N] [--markers start|units|none]\n"
    "                            [--scheme mono]\n"
    "\n"
    "Writes the picture of MAP, N x N pixels (16 to 8192, odd sizes taken one\n"
    "smaller; default 512), with the players' start positions (start, the default),\n"
    "all their units (units) or no markers (none). --scheme mono draws in the print\n"
    "greys. A new OUT ending in gif, pcx, bmp or ico (any case) picks the format;\n"
    "an existing OUT keeps its own format. OUT is written under the name given.\n"
    "Exit status: 0 written, 1 a file failed, 2 usage error.\n";

constexpr int kDefaultSide = 512;
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tarnwick-cli picture: %s\n\n%s", problem.c_str(), kPictureUsage);
    return kExitUsage;
}

bool ParseSide(const std::string& text, int& side) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    side = std::atoi(text.c_str());
    return side >= kMinSide && side <= kMaxSide;
}

}  // namespace

int RunPicture(const std::vector<std::string>& args) {
    std::string mapPath;
    std::string outPath;
    int side = kDefaultSide;
    RenderOptions options;
    bool mono = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-h" || arg == "--help") {
            std::fputs(kPictureUsage, stdout);
            return kExitOk;
        } else if (arg == "-o" || arg == "--output") {
            if (!hasValue) return Usage("-o needs a file name");
            outPath = args[++i];
        } else if (arg == "--size") {
            if (!hasValue || !ParseSide(args[i + 1], side))
                return Usage("--size needs a number from 16 to 8192");
            ++i;
        } else if (arg == "--markers") {
            const std::string value = hasValue ? args[++i] : "";
            if (value == "start") {
                options.viewMode = ViewMode::StartPositions;
                options.markers = true;
            } else if (value == "units") {
                options.viewMode = ViewMode::AllUnits;
                options.markers = true;
            } else if (value == "none") {
                options.markers = false;
            } else {
                return Usage("--markers takes start, units or none");
            }
        } else if (arg == "--scheme") {
            if (!hasValue || args[i + 1] != "mono") return Usage("--scheme takes mono");
            mono = true;
            ++i;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage("unknown option '" + arg + "'");
        } else if (mapPath.empty()) {
            mapPath = arg;
        } else {
            return Usage("more than one map given");
        }
    }
    if (mapPath.empty()) return Usage("no map file given");
    if (outPath.empty()) return Usage("no output file given (-o OUT)");
    side &= ~1;  // the picture is always of even size, as Save GIF makes it

    PudMap map;
    LastMessage message;
    if (!map.Read(mapPath, message)) {
        std::fprintf(stderr, "%s: %s\n", mapPath.c_str(), message.text().c_str());
        return kExitFailed;
    }
    options.scheme = mono ? ColourScheme::MonoPrint : SchemeOfEra(map.era);
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, options.scheme);
    HoverRects hover;
    const gfx::Surface picture = MapRenderer::ComposePicture(terrain, map, side, options, hover);
    return WritePicture(picture, outPath);
}

}  // namespace tarnwick::cli
