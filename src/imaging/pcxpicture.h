#pragma once

#include "imaging/picture.h"

namespace tarnwick {

// A picture stored as a run-length encoded PCX file (version 5). Reads 1-bit
// pictures of up to four planes and single-plane 2-, 4- and 8-bit pictures.
class PcxPicture : public Picture {
public:
    // An empty picture named `fileName`; for an existing file its header and
    // palette are read (IsLoaded() tells whether they were).
    explicit PcxPicture(const char* fileName) { LoadFileInformation(fileName); }

protected:
    bool ReadHeader(std::span<const uint8_t> file) override;
    bool ReadPalette(std::span<const uint8_t> file) override;
    bool ReadPixels(std::span<const uint8_t> file) override;
    bool Encode(ByteSink& sink) const override;
};

}  // namespace tarnwick
