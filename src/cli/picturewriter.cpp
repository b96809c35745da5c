/*
 * Writes a composed picture either to a named file through WritePictureFile or, for "-", by
 * encoding it into memory and then sending the bytes to standard output.
 */
#include "cli/picturewriter.h"

#include <cstdio>

#include "cli/commands.h"
#include "cli/outputoperand.h"
#include "imaging/picturefile.h"

namespace tarnwick::cli {

int WritePicture(const gfx::Surface& picture, const std::string& outPath, PictureFileType format) {
    if (outPath == "-") {
        if (format == PictureFileType::kNone) {
            std::fprintf(stderr,
                         "-: standard output has no name to pick a format; give --format\n");
            return kExitFailed;
        }
        // The picture is encoded into memory first, so a failed encoding writes nothing to stdout
        // and only its message to stderr.
        VectorSink bytes;
        const PictureWriteStatus encoded = EncodePicture(picture, format, bytes, "-");
        std::string failure;
        if (!encoded) failure = encoded.Err().Text();
        if (encoded && WriteOutputOperand(outPath, bytes.data, failure)) return kExitOk;
        std::fprintf(stderr, "%s\n", failure.c_str());
        return kExitFailed;
    }
    const PictureWriteStatus written = WritePictureFile(picture, outPath, format);
    if (!written) {
        std::fprintf(stderr, "%s\n", written.Err().Text().c_str());
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace tarnwick::cli
