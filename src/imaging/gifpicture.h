#pragma once

#include <optional>
#include <span>
#include <string>

#include "imaging/picture.h"

namespace tarnwick {

// A picture stored as a GIF87a file: the palette as global colour table, one
// image, LZW-compressed by LzwEncoder. Reads GIF87a and GIF89a files (the first
// image; extensions skipped; interlaced or not).
class GifPicture : public Picture {
public:
    // An empty picture named `fileName`; for an existing file its header and
    // palette are read (IsLoaded() tells whether they were).
    explicit GifPicture(const char* fileName) { LoadFileInformation(fileName); }

protected:
    bool ReadHeader(std::span<const uint8_t> file) override;
    bool ReadPalette(std::span<const uint8_t> file) override;
    bool ReadPixels(std::span<const uint8_t> file) override;
    bool Encode(ByteSink& sink) const override;

private:
    bool interlaced_ = false;
    size_t dataOffset_ = 0;   // the LZW code size byte
    size_t tableOffset_ = 0;  // the colour table that applies to the image; 0 = none
    int tableEntries_ = 0;
};

// Why a GIF file this reader does not read is refused (no colour table, an
// image of no pixels or larger than any picture), in words for the user;
// nullopt when the file is no GIF or none of these.
std::optional<std::string> UnsupportedGifReason(std::span<const uint8_t> file);

}  // namespace tarnwick
