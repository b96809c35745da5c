#include "cli/picturewriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "imaging/picture.h"

namespace tarnwick::cli {

int WritePicture(const gfx::Surface& picture, const std::string& outPath) {
    std::string name = outPath;
    const auto out = Picture::CreateForFile(name);
    if (!out) {
        std::fputs("Error Making Picture\n", stderr);
        return kExitFailed;
    }
    if (!out->Capture(picture, 0, 0, picture.Width() - 1, picture.Height() - 1)) {
        std::fputs("Error Creating Picture\n", stderr);
        return kExitFailed;
    }
    errno = 0;
    if (!out->Save()) {
        std::fprintf(stderr, "%s: could not write the picture%s%s\n", name.c_str(),
                     errno ? ": " : "", errno ? std::strerror(errno) : "");
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
