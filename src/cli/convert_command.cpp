// tarnwick-cli convert IN OUT: a GIF, PCX, BMP or ICO picture written again in
// the format OUT's name picks, PNG among them.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/optionparser.h"
#include "cli/picturewriter.h"
#include "imaging/picturefile.h"

namespace tarnwick::cli {

namespace {

// Given to kUsage for --help and usage errors; the exit statuses it lists are those of commands.h.
constexpr const char* kConvertUsage =
    "Usage: tarnwick-cli convert IN OUT\n"
    "\n"
    "Reads the GIF, PCX, BMP or ICO picture IN and writes it to OUT. A new OUT\n"
    "ending in gif, pcx, bmp, ico or png (any case) picks the format; an existing\n"
    "OUT keeps its own format. OUT is written under the name given. An icon\n"
    "holds the picture's top-left 32 x 32 pixels in the 16 VGA colours.\n"
    "A pipe whose name picks no format (/dev/stdout into a pipe) gets GIF.\n"
    "Exit status: 0 written, 1 a file failed, 2 usage error.\n";
constexpr CommandUsage kUsage{"convert", kConvertUsage};

}  // namespace

int RunConvert(const std::vector<std::string>& args) {
    enum { kHelp };
    static constexpr AcceptedOption kOptions[] = {{kHelp, "h", "help", false}};
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, kOptions, kHelp, kUsage, parsed))
        return *done;
    const std::vector<std::string>& files = parsed.operands;
    // Exactly two operands are needed: the picture to read, then the one to write. No option but
    // --help is accepted.
    if (files.size() != 2) {
        return kUsage.Error("give one picture to read and one to write");
    }
    const std::string& inPath = files[0];
    // ReadPictureFile chooses the reader by the file. On failure its message is printed as given
    // and the command returns 1 before OUT is touched.
    const base::Result<std::unique_ptr<Picture>> in = ReadPictureFile(inPath);
    if (!in) {
        std::fprintf(stderr, "%s\n", in.Err().Text().c_str());
        return kExitFailed;
    }
    // The picture becomes a surface for WritePicture, whose return is the exit status, so write
    // failures are reported there.
    return WritePicture((*in)->ToSurface(), files[1]);
}

}  // namespace tarnwick::cli
