#include "cli/picturewriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "imaging/picture.h"

namespace tarnwick::cli {

int WritePicture(const gfx::Surface& picture, const std::string& outPath) {
    // The factory picks the format from an upper-cased copy of the name; the
    // file itself goes exactly where the user asked, since on a file system
    // that minds letter case "x.GIF" is not the "x.gif" that was named.
    std::string formatName = outPath;
    const auto out = Picture::CreateForFile(formatName);
    if (!out) {
        std::fputs("Error Making Picture\n", stderr);
        return kExitFailed;
    }
    if (!out->Capture(picture, 0, 0, picture.Width() - 1, picture.Height() - 1)) {
        std::fputs("Error Creating Picture\n", stderr);
        return kExitFailed;
    }
    errno = 0;
    if (!out->Save(outPath.c_str())) {
        std::fprintf(stderr, "%s: could not write the picture%s%s\n", outPath.c_str(),
                     errno ? ": " : "", errno ? std::strerror(errno) : "");
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
