// tarnwick-cli convert IN OUT: a GIF, PCX, BMP or ICO picture written again in
// the format OUT's name picks.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/picturewriter.h"
#include "imaging/picturefile.h"

namespace tarnwick::cli {

namespace {

constexpr const char* kConvertUsage =
    "Usage: tarnwick-cli convert IN OUT\n"
    "\n"
    "Reads the GIF, PCX, BMP or ICO picture IN and writes it to OUT. A new OUT\n"
    "ending in gif, pcx, bmp or ico (any case) picks the format; an existing OUT\n"
    "keeps its own format. OUT is written under the name given. An icon\n"
    "holds the picture's top-left 32 x 32 pixels in the 16 VGA colours.\n"
    "Exit status: 0 written, 1 a file failed, 2 usage error.\n";

}  // namespace

int RunConvert(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    bool optionsDone = false;
    for (const std::string& arg : args) {
        if (!optionsDone && arg == "--") {
            optionsDone = true;
        } else if (!optionsDone && (arg == "-h" || arg == "--help")) {
            std::fputs(kConvertUsage, stdout);
            return kExitOk;
        } else if (!optionsDone && arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "tarnwick-cli convert: unknown option '%s'\n\n%s", arg.c_str(),
                         kConvertUsage);
            return kExitUsage;
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() != 2) {
        std::fprintf(stderr,
                     "tarnwick-cli convert: give one picture to read and one to write\n\n%s",
                     kConvertUsage);
        return kExitUsage;
    }
    const std::string& inPath = files[0];
    const base::Result<std::unique_ptr<Picture>> in = ReadPictureFile(inPath);
    if (!in) {
        std::fprintf(stderr, "%s\n", in.Err().Text().c_str());
        return kExitFailed;
    }
    return WritePicture((*in)->ToSurface(), files[1]);
}

}  // namespace tarnwick::cli
