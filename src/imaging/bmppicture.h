#pragma once

#include <optional>
#include <string>

#include "imaging/picture.h"

namespace tarnwick {

// A picture stored as an uncompressed BMP file. Reads 1-, 4- and 8-bit files,
// bottom-up or top-down; refuses compressed files, OS/2 headers and deeper pixels.
class BmpPicture : public Picture {
public:
    // An empty picture named `fileName`; for an existing file its header and
    // palette are read (IsLoaded() tells whether they were).
    explicit BmpPicture(const char* fileName) { LoadFileInformation(fileName); }

protected:
    bool ReadHeader(std::span<const uint8_t> file) override;
    bool ReadPalette(std::span<const uint8_t> file) override;
    bool ReadPixels(std::span<const uint8_t> file) override;
    bool Encode(ByteSink& sink) const override;

private:
    size_t pixelOffset_ = 0;
    size_t paletteOffset_ = 0;
    int paletteEntries_ = 0;
    bool topDown_ = false;
};

// Why a BMP file of a variant this reader does not read is refused (deeper
// pixels, compression, an OS/2 header), in words for the user; nullopt when the
// header names a variant it reads.
std::optional<std::string> UnsupportedBmpReason(std::span<const uint8_t> file);

}  // namespace tarnwick
