#pragma once

#include <optional>
#include <span>
#include <string>

#include "imaging/picture.h"

namespace tarnwick {

// A picture stored as an icon file of one 32 x 32 image in the 16 standard VGA
// colours: the picture's top-left 32 x 32 pixels, each as its nearest VGA colour.
class IconPicture : public Picture {
public:
    // An empty picture named `fileName`; for an existing file its header and
    // palette are read (IsLoaded() tells whether they were).
    explicit IconPicture(const char* fileName) { LoadFileInformation(fileName); }

protected:
    bool ReadHeader(std::span<const uint8_t> file) override;
    bool ReadPalette(std::span<const uint8_t> file) override;
    bool ReadPixels(std::span<const uint8_t> file) override;
    bool Encode(ByteSink& sink) const override;
};

// Why an icon file this reader does not read is refused (several images, a
// PNG or a 32-bit image inside, another size), in words for the user; nullopt
// when the file is no icon or none of these.
std::optional<std::string> UnsupportedIconReason(std::span<const uint8_t> file);

}  // namespace tarnwick
