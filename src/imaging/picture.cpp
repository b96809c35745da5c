/*
 * Holds one indexed image for the format classes, which supply the header, palette, pixel and
 * encoding hooks while this base does the work between them. The header and palette are read first
 * (ReadInfo, or construction through LoadFileInformation), which sets loaded_. LoadFrom or Load
 * then has ReadPixels fill pixels_ in the format's packed row layout, and MakeImage expands that
 * into an 8-bit bitmap, which it can also match to a screen and draw there, before releasing
 * pixels_. Capture and Borrow instead set an 8-bit image directly, one by copying and the other by
 * reference. CurrentBitmap picks among the borrowed surface, the display copy and bitmap_, and
 * Encode writes whichever one it returns.
 */
#include "imaging/picture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/boundedread.h"
#include "gfx/nearestcolour.h"

#include "imaging/bmppicture.h"
#include "imaging/bufferedfile.h"
#include "imaging/gifpicture.h"
#include "imaging/iconpicture.h"
#include "imaging/pcxpicture.h"
#include "imaging/picturefile.h"

namespace tarnwick {

namespace {

constexpr gfx::Rgb kVga[16] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

}  // namespace

// A fixed-extent view, so callers can index the table without a size check.
std::span<const gfx::Rgb, 16> VgaColours() {
    return std::span<const gfx::Rgb, 16>(kVga);
}

// Reads the file again through the size-bounded reader, so the header and palette read at
// construction must still describe it; a picture whose header was never read is refused before any
// read.
bool Picture::Load(gfx::Surface* screen, uint16_t flags) {
    if (!loaded_) return false;
    const auto bytes = base::ReadFileBounded(fileName_, kMaxPictureFileBytes);
    if (!bytes) return false;
    return LoadFrom(*bytes, screen, flags);
}

// The base hooks refuse everything, so a picture without a format class never loads or encodes.
bool Picture::ReadHeader(std::span<const uint8_t>) {
    return false;
}
bool Picture::ReadPalette(std::span<const uint8_t>) {
    return false;
}
bool Picture::ReadPixels(std::span<const uint8_t>) {
    return false;
}
bool Picture::Encode(ByteSink&) const {
    return false;
}

// Resets all state to one unpacked 8-bit plane: any earlier display copy and packed pixels are
// dropped, and hasImage_ and loaded_ are set without any file being read. Example: a 320 by 200
// image gives bytesPerRow_ 320 and imageSize_ 64000.
void Picture::TakeEightBitImage(int width, int height, const gfx::Palette256& palette, int x,
                                int y) {
    width_ = width;
    height_ = height;
    // Our surfaces are 8-bit and their rows are exactly `width` bytes.
    bitsPerPixel_ = 8;
    planes_ = 1;
    bytesPerRow_ = width_;
    colourCount_ = 256;
    imageSize_ = static_cast<uint32_t>(bytesPerRow_) * height_;
    drawX_ = x;
    drawY_ = y;
    palette_.assign(palette.begin(), palette.end());
    currentPalette_ = palette;
    displayBitmap_ = gfx::Surface();
    currentIsDisplay_ = false;
    pixels_.clear();
    hasImage_ = true;
    loaded_ = true;
}

bool Picture::Capture(const gfx::Surface& surface, int x1, int y1, int x2, int y2) {
    // Checked before anything is assigned, so a refused rectangle leaves the picture as it was;
    // the corners are inclusive, so x1 == x2 is a column one pixel wide.
    if (x1 < 0 || y1 < 0 || x2 < x1 || y2 < y1 || x2 >= surface.Width() || y2 >= surface.Height())
        return false;
    TakeEightBitImage(x2 - x1 + 1, y2 - y1 + 1, surface.Palette(), x1, y1);
    // Cleared so that CurrentBitmap returns the copy and not a surface borrowed earlier.
    borrowed_ = nullptr;
    bitmap_ = gfx::Surface::Uninitialised(width_, height_);
    for (int y = 0; y < height_; ++y)
        std::memcpy(bitmap_.Row(y), surface.Row(y1 + y) + x1, static_cast<size_t>(width_));
    bitmap_.Palette() = currentPalette_;
    return true;
}

bool Picture::Borrow(const gfx::Surface& surface) {
    if (surface.Empty()) return false;
    TakeEightBitImage(surface.Width(), surface.Height(), surface.Palette(), 0, 0);
    // The owned bitmap is emptied; CurrentBitmap returns borrowed_ for as long as it is set.
    bitmap_ = gfx::Surface();
    borrowed_ = &surface;
    return true;
}

PictureFileType Picture::DetectFileType(std::span<const uint8_t> b, uint64_t fileLength) {
    // The signatures are tested in this order, on leading bytes only; the icon test also needs a
    // minimum file length, so a shorter file with that prefix gives kNone.
    static constexpr uint8_t kIcon[8] = {0, 0, 1, 0, 1, 0, 0x20, 0x20};
    if (fileLength >= 766 && b.size() >= 8 && std::memcmp(b.data(), kIcon, 8) == 0)
        return PictureFileType::kIcon;
    if (b.size() >= 4 && std::memcmp(b.data(), "GIF8", 4) == 0) return PictureFileType::kGif;
    if (b.size() >= 2 && b[0] == 'B' && b[1] == 'M') return PictureFileType::kBmp;
    if (b.size() >= 3 && b[0] == 0x0A && b[1] == 0x05 && b[2] == 0x01) return PictureFileType::kPcx;
    static constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() >= 8 && std::memcmp(b.data(), kPngSignature, 8) == 0) return PictureFileType::kPng;
    return PictureFileType::kNone;
}

// O_NONBLOCK stops the open from waiting on a FIFO with no writer, and the read happens only after
// fstat shows a regular file; a single read may return fewer than 20 bytes, and a shorter span
// then fails the longer signature checks.
PictureFileType Picture::DetectFileType(const std::string& fileName) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return PictureFileType::kNone;
    struct stat info {};
    uint8_t first[20];
    ssize_t got = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = ::read(fd, first, sizeof first);
    ::close(fd);
    // got stays -1 when fstat failed or the file is not regular, so info.st_size is used only
    // after a successful fstat.
    if (got < 0) return PictureFileType::kNone;
    return DetectFileType(std::span<const uint8_t>(first, static_cast<size_t>(got)),
                          static_cast<uint64_t>(info.st_size));
}

// Each format class reads the named file's header and palette in its constructor; with a null name
// the picture stays empty and unloaded.
std::unique_ptr<Picture> Picture::CreateOfType(PictureFileType type, const char* fileName) {
    switch (type) {
        case PictureFileType::kPcx:
            return std::make_unique<PcxPicture>(fileName);
        case PictureFileType::kIcon:
            return std::make_unique<IconPicture>(fileName);
        case PictureFileType::kGif:
            return std::make_unique<GifPicture>(fileName);
        case PictureFileType::kBmp:
            return std::make_unique<BmpPicture>(fileName);
        case PictureFileType::kPng:
        case PictureFileType::kNone:
            break;
    }
    return nullptr;
}

std::unique_ptr<Picture> Picture::CreateForFile(std::string& fileName) {
    struct stat info {};
    const bool exists = ::stat(fileName.c_str(), &info) == 0;
    // Only a missing file has its last three characters upper-cased, in the caller's own string.
    // Example: an absent "shot.gif" becomes "shot.GIF".
    if (!exists && fileName.size() >= 3) {
        for (size_t i = fileName.size() - 3; i < fileName.size(); ++i)
            if (fileName[i] >= 'a' && fileName[i] <= 'z')
                fileName[i] = static_cast<char>(fileName[i] - 'a' + 'A');
    }
    // Only a file of exactly the name given counts as existing: on Linux "x.GIF"
    // is another file than "x.gif", and its format says nothing about this one.
    PictureFileType type = FormatOfName(fileName);
    // For an existing path the content decides: an empty file, an unrecognised file or a directory
    // gives kNone, and so a null picture, whatever the name says.
    if (exists) {
        const base::Result<PictureFileType> existing = ChooseOutputFormat(fileName);
        type = existing ? *existing : PictureFileType::kNone;
    }
    return CreateOfType(type, fileName.c_str());
}

void Picture::LoadFileInformation(const char* fileName) {
    if (!fileName) return;
    fileName_ = fileName;
    // Only regular files: a FIFO or device would be consumed or block here.
    struct stat info {};
    // fileName_ is kept even when the file is missing, so a Save with no name still writes there.
    if (::stat(fileName_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
    const auto bytes = base::ReadFileBounded(fileName_, kMaxPictureFileBytes);
    // The number of bytes read serves as the file length; content that matches no signature leaves
    // loaded_ false.
    if (!bytes || DetectFileType(*bytes, bytes->size()) == PictureFileType::kNone) return;
    ReadInfo(*bytes);
}

bool Picture::ReadInfo(std::span<const uint8_t> file) {
    // loaded_ depends on the header alone: if the header reads but the palette does not,
    // IsLoaded() is true while this returns false.
    loaded_ = false;
    if (!ReadHeader(file)) return false;
    loaded_ = true;
    return ReadPalette(file);
}

bool Picture::LoadFrom(std::span<const uint8_t> file, gfx::Surface* screen, uint16_t flags) {
    if (!loaded_) return false;
    pixels_.clear();
    // A hook that reports success but supplies fewer than imageSize_ bytes is still refused, so
    // ExpandPixels never reads past the end of pixels_.
    if (!ReadPixels(file) || pixels_.size() < imageSize_) {
        pixels_.clear();
        return false;
    }
    return MakeImage(screen, flags);
}

// Example: width 10 at 1 bit with 3 planes gives (10+7)/8 = 2 bytes, already even, 8 colours and
// an imageSize_ of 2*3*height; width 5 at 4 bits gives 3 bytes, rounded up to 4. Only 1-bit
// pictures may have more than one plane.
bool Picture::ApplyGeometry() {
    if (width_ < 1 || height_ < 1 || width_ > kMaxPictureSide || height_ > kMaxPictureSide)
        return false;
    // Adds one to an odd byte count, so every plane row has an even length.
    auto even = [](int v) { return v + (v & 1); };
    switch (bitsPerPixel_) {
        case 1:
            if (planes_ < 1 || planes_ > 4) return false;
            bytesPerRow_ = even((width_ + 7) / 8);
            colourCount_ = 1 << planes_;
            break;
        case 2:
            bytesPerRow_ = even((width_ + 3) / 4);
            colourCount_ = 4;
            break;
        case 4:
            bytesPerRow_ = even((width_ + 1) / 2);
            colourCount_ = 16;
            break;
        case 8:
            bytesPerRow_ = even(width_);
            colourCount_ = 256;
            break;
        default:
            return false;
    }
    if (bitsPerPixel_ != 1 && planes_ != 1) return false;
    imageSize_ = static_cast<uint32_t>(bytesPerRow_) * planes_ * height_;
    return true;
}

gfx::Palette256 Picture::Palette256() const {
    gfx::Palette256 out{};
    // Entries past 256 are dropped, and missing ones stay zero (black) because out is
    // value-initialised.
    std::copy_n(palette_.begin(), std::min<size_t>(palette_.size(), 256), out.begin());
    return out;
}

const gfx::Surface* Picture::CurrentBitmap() const {
    if (!hasImage_) return nullptr;
    // Order matters: a borrowed surface wins over any owned bitmap, and the display copy is used
    // only after a Load with kLoadKeepBitmap.
    if (borrowed_) return borrowed_;
    return currentIsDisplay_ ? &displayBitmap_ : &bitmap_;
}

gfx::Surface Picture::ToSurface() const {
    const gfx::Surface* current = CurrentBitmap();
    if (!current) return gfx::Surface();
    gfx::Surface out = *current;
    // The palette attached is currentPalette_, which after a screen match is the screen's palette,
    // not the file's.
    out.Palette() = currentPalette_;
    return out;
}

bool Picture::EncodeTo(ByteSink& sink) const {
    return hasImage_ && Encode(sink);
}

bool Picture::Save(const char* fileName) const {
    // A null name falls back to the name given at construction.
    return WriteToFile(fileName ? std::string(fileName) : fileName_).Ok();
}

base::Status Picture::WriteToFile(const std::string& path) const {
    if (!hasImage_) return base::Error(base::ErrorKind::Empty, path, "the picture is empty");
    BufferedFile out;
    if (base::Status created = out.Create(path); !created) return created;
    // A failed encode is a failed write (the sink's error), or a picture no
    // format can hold.
    const bool encoded = Encode(out);
    // The sink's own failure is reported first; in both failure cases the file is never committed.
    if (!encoded && out.Failure()) return *out.Failure();
    if (!encoded) {
        return base::Error(base::ErrorKind::Unsupported, path, "the picture cannot be encoded");
    }
    // Commit runs only after a complete encode, which is what leaves any old file intact on
    // failure.
    return out.Commit();
}

// pixels_ holds each image row as planes_ consecutive plane rows of bytesPerRow_ bytes. 4-bit
// pixels take the high nibble first and 2-bit pixels the low bits first; 1-bit pixels take the top
// bit first, and plane p supplies bit p of the index. Example: at 1 bit, x = 9 reads byte 1 of
// each plane row at bit 6.
gfx::Surface Picture::ExpandPixels() const {
    gfx::Surface out(width_, height_);
    for (int y = 0; y < height_; ++y) {
        uint8_t* dst = out.Row(y);
        const size_t rowStart = static_cast<size_t>(y) * planes_ * bytesPerRow_;
        const uint8_t* src = pixels_.data() + rowStart;
        switch (bitsPerPixel_) {
            case 8:
                std::memcpy(dst, src, static_cast<size_t>(width_));
                break;
            case 4:
                for (int x = 0; x < width_; ++x)
                    dst[x] = (x & 1) ? (src[x >> 1] & 0x0F) : (src[x >> 1] >> 4);
                break;
            case 2:
                for (int x = 0; x < width_; ++x) dst[x] = (src[x >> 2] >> ((x & 3) * 2)) & 3;
                break;
            case 1:
                for (int x = 0; x < width_; ++x) {
                    uint8_t v = 0;
                    for (int p = 0; p < planes_; ++p) {
                        const uint8_t byte = src[static_cast<size_t>(p) * bytesPerRow_ + (x >> 3)];
                        v |= ((byte >> (7 - (x & 7))) & 1) << p;
                    }
                    dst[x] = v;
                }
                break;
        }
    }
    return out;
}

gfx::Surface Picture::ConvertToDisplay(const gfx::Surface& source,
                                       const gfx::Palette256& screen) const {
    uint8_t map[256];
    // The table is built once and then applied to each pixel. Indices below colourCount_ go to the
    // nearest screen colour (0 when the palette has no such entry), and higher indices keep their
    // value.
    for (int i = 0; i < 256; ++i)
        map[i] = static_cast<uint8_t>(i < colourCount_ ? NearestColour(screen, i) : i);
    gfx::Surface out(source.Width(), source.Height());
    const size_t n = static_cast<size_t>(source.Width()) * source.Height();
    const uint8_t* src = source.Pixels();
    uint8_t* dst = out.Pixels();
    for (size_t i = 0; i < n; ++i) dst[i] = map[src[i]];
    out.Palette() = screen;
    return out;
}

// pixels_ is released at the end, so calling this again needs a fresh ReadPixels.
bool Picture::MakeImage(gfx::Surface* screen, uint16_t flags) {
    if (pixels_.empty()) return false;
    borrowed_ = nullptr;
    bitmap_ = ExpandPixels();
    bitmap_.Palette() = Palette256();
    displayBitmap_ = gfx::Surface();
    currentIsDisplay_ = false;
    currentPalette_ = bitmap_.Palette();
    hasImage_ = true;
    if (screen) {
        // The picture's colours take every screen entry but the twenty fixed
        // system colours at both ends.
        if (flags & kLoadRealizePalette) {
            // Only entries 10 to 245 are replaced, and only up to the colour count: a 16-colour
            // picture changes entries 10 to 15 and leaves its colours 0 to 9 to the screen.
            // Colours the file lacks become black.
            const int n = std::min(colourCount_, 256);
            gfx::Palette256 device = screen->Palette();
            for (int i = 10; i < std::min(n, 246); ++i)
                device[i] = i < static_cast<int>(palette_.size()) ? palette_[i] : gfx::Rgb{};
            screen->Palette() = device;
        }
        // Matching uses the screen palette after any realisation, so realised colours find an
        // exact match.
        gfx::Surface display = ConvertToDisplay(bitmap_, screen->Palette());
        currentPalette_ = screen->Palette();
        // With kLoadKeepBitmap, bitmap_ keeps the file's indices and the converted image is stored
        // apart; otherwise the conversion replaces bitmap_. In both cases currentPalette_ is the
        // screen's palette.
        if (flags & kLoadKeepBitmap) {
            displayBitmap_ = std::move(display);
            currentIsDisplay_ = true;
        } else {
            bitmap_ = std::move(display);
        }
        if (flags & kLoadDraw) {
            const gfx::Surface& current = *CurrentBitmap();
            // Pixels that fall outside the screen are skipped one by one, so a picture can be
            // drawn partly off-screen, including at a negative position.
            for (int y = 0; y < height_; ++y) {
                const int sy = drawY_ + y;
                if (sy < 0 || sy >= screen->Height()) continue;
                for (int x = 0; x < width_; ++x) {
                    const int sx = drawX_ + x;
                    if (sx >= 0 && sx < screen->Width()) screen->Row(sy)[sx] = current.Row(y)[x];
                }
            }
        }
    }
    pixels_.clear();
    pixels_.shrink_to_fit();
    return true;
}

int Picture::NearestColour(std::span<const gfx::Rgb> table, int index) const {
    // palette_ may be shorter than colourCount_, so this bound guards the read.
    if (index < 0 || index >= static_cast<int>(palette_.size())) return 0;
    return gfx::NearestColour(table, palette_[static_cast<size_t>(index)]);
}

}  // namespace tarnwick
