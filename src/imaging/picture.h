#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "gfx/surface.h"
#include "imaging/bytesink.h"

namespace tarnwick {

// kPng is written only: there is no Picture of that type, and no PNG is read.
enum class PictureFileType : int16_t {
    kNone = 0,
    kPcx = 1,
    kIcon = 2,
    kGif = 3,
    kBmp = 4,
    kPng = 5
};

// Flags of Picture::Load.
inline constexpr uint16_t kLoadRealizePalette = 1;  // make the screen show the picture's colours
inline constexpr uint16_t kLoadDraw = 2;            // draw the picture on the screen at DrawX/DrawY
inline constexpr uint16_t kLoadKeepBitmap = 4;      // keep the file's colours in Bitmap()

// Largest width or height any reader accepts.
inline constexpr int kMaxPictureSide = 16384;

// Files larger than this are not read at all (a 16,384-square 8-bit BMP is 256 MiB).
inline constexpr uint64_t kMaxPictureFileBytes = uint64_t{512} << 20;

// One raster image with its palette, as the imaging classes see it: the base of
// GifPicture, PcxPicture, BmpPicture and IconPicture. A picture gets its image
// by Capture from a surface or by Load from its file, and writes itself with Save.
//
// Our "screen" is an 8-bit indexed gfx::Surface: a loaded picture of fewer bits
// per pixel is expanded to one byte per pixel, and its colours are matched to the
// screen's palette. Images held by a picture (Bitmap(), CurrentBitmap()) are 8-bit
// surfaces owned by the picture.
//
// Two ways in. The programs read and write pictures in memory: ReadInfo and
// LoadFrom over a file's bytes, Borrow and EncodeTo or WriteToFile, reached
// through ReadPictureFile and WritePictureFile (imaging/picturefile.h). New
// work extends that path. The other, by file name (construction from a name,
// Load with its kLoad flags, Capture, Save and CreateForFile), is the classic
// interface of these classes: nothing in the programs calls it, but tests pin
// its behaviour and run every format through it, so it stays as it is and
// gains no new callers.
class Picture {
public:
    Picture() = default;
    virtual ~Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Reads the pixels of FileName() (its header and palette were read at
    // construction) and makes the picture's image. `screen` may be null: the
    // picture then keeps its own indices and colours. False when the picture
    // was not loaded, the file cannot be read, or its pixel data are refused.
    virtual bool Load(gfx::Surface* screen, uint16_t flags);

    // Writes the picture to `fileName`, or to FileName() when null, in the
    // picture's format. False when the picture has no image, its format cannot
    // encode it, or the file cannot be written, leaving any file that was there
    // untouched.
    bool Save(const char* fileName = nullptr) const;

    // Makes the picture a copy of the rectangle (x1, y1)-(x2, y2) of `surface`,
    // both corners included, with the surface's 256-entry palette. False (the
    // picture unchanged) when the rectangle is empty or not inside the surface.
    bool Capture(const gfx::Surface& surface, int x1, int y1, int x2, int y2);

    // Makes the picture all of `surface`, with its palette, without copying it:
    // the picture refers to `surface`, which must stay alive and unchanged for
    // as long as the picture is encoded or saved. False (the picture unchanged)
    // for an empty surface.
    bool Borrow(const gfx::Surface& surface);

    // The format of an existing regular file by its first bytes, which are all
    // that is read; kNone when it cannot be opened, is not a regular file (a
    // FIFO is never opened) or matches no format.
    static PictureFileType DetectFileType(const std::string& fileName);
    static PictureFileType DetectFileType(std::span<const uint8_t> firstBytes, uint64_t fileLength);

    // A new picture of the format that suits `fileName`, owned by the caller, or
    // null. An existing file of exactly that name keeps its own format; for a new
    // file the last three characters of the name, upper-cased in `fileName`
    // itself, pick GIF, PCX, BMP or ICO.
    static std::unique_ptr<Picture> CreateForFile(std::string& fileName);
    // A new empty picture of `type`; null for kNone.
    static std::unique_ptr<Picture> CreateOfType(PictureFileType type, const char* fileName);

    // The header and palette of a file held in memory (what construction does
    // for an existing file). True when both were read.
    bool ReadInfo(std::span<const uint8_t> file);
    // Load over a file held in memory whose info was read by ReadInfo.
    bool LoadFrom(std::span<const uint8_t> file, gfx::Surface* screen, uint16_t flags);

    // Index of the entry of `table` closest to palette entry `index`: the first
    // exact match, else the first of the smallest squared distances; 0 for an
    // empty table or an index outside the palette.
    int NearestColour(std::span<const gfx::Rgb> table, int index) const;

    // Writes the file Save would write into `sink`; false without an image or
    // when the sink fails.
    bool EncodeTo(ByteSink& sink) const;

    // Writes the picture to `path` through one atomic save; the error says why
    // it was not written, and any file that was there is left as it was.
    base::Status WriteToFile(const std::string& path) const;

    // The image Save writes, with the 256 colours its indices stand for (the
    // picture's palette padded with black, or the screen's after a Load that
    // matched the picture to a screen); an empty surface without an image.
    gfx::Surface ToSurface() const;

    const std::string& FileName() const { return fileName_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int BitsPerPixel() const { return bitsPerPixel_; }
    int ColourCount() const { return colourCount_; }
    int BytesPerRow() const { return bytesPerRow_; }
    uint32_t ImageSize() const { return imageSize_; }
    int DrawX() const { return drawX_; }
    int DrawY() const { return drawY_; }
    void SetDrawPosition(int x, int y) { drawX_ = x, drawY_ = y; }
    bool HasImage() const { return hasImage_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<gfx::Rgb>& Palette() const { return palette_; }
    // The image Save writes; null without an image.
    const gfx::Surface* CurrentBitmap() const;

protected:
    // Format hooks over the whole file in memory. ReadHeader sets the geometry;
    // ReadPalette fills palette_; ReadPixels fills pixels_ (imageSize_ bytes in
    // the row layout of bitsPerPixel_ and planes_); Encode writes the file.
    virtual bool ReadHeader(std::span<const uint8_t> file);
    virtual bool ReadPalette(std::span<const uint8_t> file);
    virtual bool ReadPixels(std::span<const uint8_t> file);
    virtual bool Encode(ByteSink& sink) const;

    // Construction steps of every format: remember the name, and for an existing
    // file read its header and palette.
    void LoadFileInformation(const char* fileName);
    // Derives bytesPerRow_, colourCount_ and imageSize_ from width_,
    // bitsPerPixel_ and planes_; false for a geometry no reader accepts.
    bool ApplyGeometry();
    // The palette with exactly 256 entries, missing ones black.
    gfx::Palette256 Palette256() const;
    // The 256 colours the indices of CurrentBitmap() stand for.
    const gfx::Palette256& CurrentPalette() const { return currentPalette_; }

    std::string fileName_;
    int planes_ = 0;
    int bitsPerPixel_ = 0;
    int colourCount_ = 0;
    int bytesPerRow_ = 0;
    int width_ = 0;
    int height_ = 0;
    int drawX_ = 0;
    int drawY_ = 0;
    uint32_t imageSize_ = 0;
    bool hasImage_ = false;
    bool loaded_ = false;
    std::vector<uint8_t> pixels_;
    std::vector<gfx::Rgb> palette_;

private:
    bool MakeImage(gfx::Surface* screen, uint16_t flags);
    gfx::Surface ExpandPixels() const;
    gfx::Surface ConvertToDisplay(const gfx::Surface& source, const gfx::Palette256& screen) const;

    // Sets the geometry of an 8-bit image of the given size, its palette and
    // the draw position, as Capture and Borrow take them.
    void TakeEightBitImage(int width, int height, const gfx::Palette256& palette, int x, int y);

    gfx::Surface bitmap_;
    gfx::Surface displayBitmap_;
    const gfx::Surface* borrowed_ = nullptr;  // the image when borrowed, else null
    bool currentIsDisplay_ = false;
    gfx::Palette256 currentPalette_{};
};

// The 16 standard VGA colours an icon is drawn in.
std::span<const gfx::Rgb, 16> VgaColours();

}  // namespace tarnwick
