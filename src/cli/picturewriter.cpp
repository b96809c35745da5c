#include "cli/picturewriter.h"

#include <cstdio>

#include "cli/commands.h"
#include "imaging/picturefile.h"

namespace tarnwick::cli {

int WritePicture(const gfx::Surface& picture, const std::string& outPath) {
    const PictureWriteStatus written = WritePictureFile(picture, outPath);
    if (!written) {
        std::fprintf(stderr, "%s\n", written.Err().Text().c_str());
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
