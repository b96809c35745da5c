#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/result.h"
#include "gfx/surface.h"
#include "imaging/bytesink.h"
#include "imaging/picture.h"

namespace tarnwick {

// Where writing a picture to a named file stopped. The window shows one fixed
// message for each; the command line prints the error's own text.
enum class PictureFileStage {
    kFormat,   // no format could be chosen for the name
    kCapture,  // the picture could not be taken from the surface
    kWrite,    // the file could not be written
};

// Success, or the stage that failed with its reason.
class [[nodiscard]] PictureWriteStatus {
public:
    PictureWriteStatus() = default;
    PictureWriteStatus(PictureFileStage stage, base::Error error)
        : stage_(stage), error_(std::move(error)) {}

    bool Ok() const { return !error_.has_value(); }
    explicit operator bool() const { return Ok(); }
    // Only when !Ok().
    PictureFileStage Stage() const { return stage_; }
    const base::Error& Err() const { return *error_; }

private:
    PictureFileStage stage_ = PictureFileStage::kWrite;
    std::optional<base::Error> error_;
};

// The format GIF, PCX, BMP, ICO or PNG that the last three letters of `name`
// pick, in any letter case; kNone for any other name.
PictureFileType FormatOfName(const std::string& name);

// The format a user names: gif, pcx, bmp, ico or png, in any letter case;
// kNone for any other text.
PictureFileType FormatNamed(const std::string& value);

// The format a picture written to `path` gets. `requested`, unless kNone, wins.
// Otherwise an existing regular file of exactly that name keeps its own format
// (only its first bytes are read), and one of no known format is not
// overwritten; a new file, a device or a FIFO takes the format its name picks,
// and a pipe or FIFO whose name picks none (/dev/stdout into a pipe) is GIF.
// Devices and FIFOs are never opened here, so a reader at their other end does
// not see a stray open.
base::Result<PictureFileType> ChooseOutputFormat(
    const std::string& path, PictureFileType requested = PictureFileType::kNone);

// Writes all of `picture` into `sink` in `type` (not kNone): GIF, PCX, BMP and
// ICO through their Picture writers, PNG as indexed colour with the picture's
// palette. `name` names the output in an error.
PictureWriteStatus EncodePicture(const gfx::Surface& picture, PictureFileType type, ByteSink& sink,
                                 const std::string& name);

// Writes all of `picture` to `path` in the format ChooseOutputFormat gives,
// through one atomic save: a failure leaves any file that was there as it was.
PictureWriteStatus WritePictureFile(const gfx::Surface& picture, const std::string& path,
                                    PictureFileType requested = PictureFileType::kNone);

// Reads the whole picture in `path`, opening it exactly once (pipes and FIFOs
// work). The picture keeps its own colours. The error says why a file that is
// not read was refused.
base::Result<std::unique_ptr<Picture>> ReadPictureFile(const std::string& path);

}  // namespace tarnwick
