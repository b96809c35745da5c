/*
 * Chooses the format for an output path, writes 8-bit surfaces through the Picture format classes
 * or the PNG writer, and reads a whole file into a Picture. Output goes into a BufferedFile that
 * is committed only after a full encode. Writing settles the format first, then checks the
 * picture, creates the file, encodes and commits. Reading takes the file's bytes once and runs
 * ReadInfo and then LoadFrom over them in memory.
 */
#include "imaging/picturefile.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/boundedread.h"
#include "base/oserror.h"
#include "imaging/bmppicture.h"
#include "imaging/bufferedfile.h"
#include "imaging/gifpicture.h"
#include "imaging/iconpicture.h"
#include "imaging/pngwriter.h"

namespace tarnwick {

namespace {

constexpr const char* kNotAPicture = "not a GIF, PCX, BMP or ICO picture this program reads";

base::Error FormatError(const std::string& path, const std::string& reason) {
    return base::Error(base::ErrorKind::Unsupported, path, reason);
}

}  // namespace

PictureFileType FormatOfName(const std::string& name) {
    // Only the last three characters count and no dot is needed: "photo.gif", "PHOTO.Gif" and
    // "xgif" all give kGif.
    if (name.size() < 3) return PictureFileType::kNone;
    std::string ext = name.substr(name.size() - 3);
    for (char& c : ext) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    if (ext == "GIF") return PictureFileType::kGif;
    if (ext == "PCX") return PictureFileType::kPcx;
    if (ext == "BMP") return PictureFileType::kBmp;
    if (ext == "ICO") return PictureFileType::kIcon;
    if (ext == "PNG") return PictureFileType::kPng;
    return PictureFileType::kNone;
}

PictureFileType FormatNamed(const std::string& value) {
    // Exactly three characters are needed, so "gif" names GIF while ".gif" or "image.gif" give
    // kNone.
    return value.size() == 3 ? FormatOfName(value) : PictureFileType::kNone;
}

base::Result<PictureFileType> ChooseOutputFormat(const std::string& path,
                                                 PictureFileType requested) {
    struct stat info {};
    const bool exists = ::stat(path.c_str(), &info) == 0;
    // Checked before `requested`, so a directory is refused even when a format is named.
    if (exists && S_ISDIR(info.st_mode)) return base::OsError(path, EISDIR);
    if (requested != PictureFileType::kNone) return requested;
    if (exists && S_ISREG(info.st_mode)) {
        // An empty regular file has no bytes to detect, so it is refused and not overwritten.
        if (info.st_size == 0) {
            return base::Error(
                base::ErrorKind::Empty, path,
                "an empty file, not a GIF, PCX, BMP, ICO or PNG picture; not overwritten");
        }
        // Content wins over the name: an existing "x.gif" that holds a BMP is written as BMP.
        const PictureFileType existing = Picture::DetectFileType(path);
        if (existing == PictureFileType::kNone) {
            return FormatError(path, "not a GIF, PCX, BMP, ICO or PNG picture; not overwritten");
        }
        return existing;
    }
    // Reached for a missing path and for devices, FIFOs and sockets, none of which is opened here.
    const PictureFileType named = FormatOfName(path);
    // A pipe ("-o /dev/stdout | ...") has no name to go by: it gets the
    // program's own picture format rather than a refusal.
    if (named == PictureFileType::kNone && exists &&
        (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))) {
        return PictureFileType::kGif;
    }
    if (named == PictureFileType::kNone) {
        return FormatError(path,
                           "the name does not say which picture to write: "
                           "it must end in gif, pcx, bmp, ico or png");
    }
    return named;
}

PictureWriteStatus EncodePicture(const gfx::Surface& picture, PictureFileType type, ByteSink& sink,
                                 const std::string& name) {
    // Built once for both the PNG path and the Picture path, which each report an empty surface.
    const base::Error empty(base::ErrorKind::Empty, name, "the picture is empty");
    if (type == PictureFileType::kPng) {
        if (picture.Empty()) return {PictureFileStage::kCapture, empty};
        if (!EncodePng(picture, sink)) {
            return {PictureFileStage::kWrite, base::Error(base::ErrorKind::Unsupported, name,
                                                          "the PNG could not be written")};
        }
        return {};
    }
    // A picture of no name: an old file's content is of no use to the new one.
    const std::unique_ptr<Picture> out = Picture::CreateOfType(type, nullptr);
    // Borrowed, not copied: at the largest sizes a second copy would double the
    // memory a save takes.
    if (!out || !out->Borrow(picture)) {
        // A null picture and an empty surface both end here as a capture failure.
        return {PictureFileStage::kCapture, empty};
    }
    // out is destroyed on return, before `picture`, so the reference Borrow keeps stays valid
    // throughout.
    if (!out->EncodeTo(sink)) {
        return {PictureFileStage::kWrite,
                base::Error(base::ErrorKind::Unsupported, name, "the picture cannot be encoded")};
    }
    return {};
}

PictureWriteStatus WritePictureFile(const gfx::Surface& picture, const std::string& path,
                                    PictureFileType requested) {
    // The format is settled before the picture is checked, so a bad path is reported as kFormat
    // even for an empty picture.
    const base::Result<PictureFileType> type = ChooseOutputFormat(path, requested);
    if (!type) return {PictureFileStage::kFormat, type.Err()};
    if (picture.Empty()) {
        return {PictureFileStage::kCapture,
                base::Error(base::ErrorKind::Empty, path, "the picture is empty")};
    }
    BufferedFile out;
    // The file is created only after both checks pass, so a refused format or an empty picture
    // leaves the path untouched.
    if (base::Status created = out.Create(path); !created) {
        return {PictureFileStage::kWrite, created.Err()};
    }
    PictureWriteStatus encoded = EncodePicture(picture, *type, out, path);
    // A sink that refused bytes knows the reason better than the encoder.
    if (!encoded && out.Failure()) return {PictureFileStage::kWrite, *out.Failure()};
    // Without a sink failure, the encoder's own stage and error are returned as they are.
    if (!encoded) return encoded;
    // Commit is the only step that replaces the destination.
    if (base::Status committed = out.Commit(); !committed) {
        return {PictureFileStage::kWrite, committed.Err()};
    }
    return {};
}

base::Result<std::unique_ptr<Picture>> ReadPictureFile(const std::string& path) {
    // This single bounded read is the only open of the path, which is what lets pipes and FIFOs be
    // read.
    base::Result<std::vector<uint8_t>> bytes = base::ReadFileBounded(path, kMaxPictureFileBytes);
    if (!bytes) return bytes.Err();
    const std::vector<uint8_t>& file = *bytes;
    if (file.empty()) {
        return base::Error(base::ErrorKind::Empty, path, "an empty file, not a picture");
    }
    // The actual byte count serves as the file length for the icon length test.
    const PictureFileType type = Picture::DetectFileType(file, file.size());
    // With no name, construction reads nothing; everything comes from the bytes already held.
    std::unique_ptr<Picture> picture = Picture::CreateOfType(type, nullptr);
    if (!picture) {
        // Icon files of other kinds than the one this program reads are not
        // taken for icons at all; the user still learns what they hold.
        const std::optional<std::string> why = UnsupportedIconReason(file);
        return FormatError(path, why ? *why : kNotAPicture);
    }
    // ReadInfo fails when either the header or the palette fails; PCX has no reason function and
    // gets the generic text.
    if (!picture->ReadInfo(file)) {
        std::optional<std::string> why;
        switch (type) {
            case PictureFileType::kBmp:
                why = UnsupportedBmpReason(file);
                break;
            case PictureFileType::kGif:
                why = UnsupportedGifReason(file);
                break;
            case PictureFileType::kIcon:
                why = UnsupportedIconReason(file);
                break;
            default:
                break;
        }
        return FormatError(path, why ? *why : kNotAPicture);
    }
    // A null screen keeps the picture's own indices and palette.
    if (!picture->LoadFrom(file, nullptr, 0)) {
        return base::Error(base::ErrorKind::Format, path, "the picture's data cannot be read");
    }
    return picture;
}

}  // namespace tarnwick
