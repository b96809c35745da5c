/*
 * Feeds each input through FuzzPicture as a PcxPicture: read, draw, re-encode.
 */
#include "fuzzpicture.h"
#include "imaging/pcxpicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return tarnwick::FuzzPicture<tarnwick::PcxPicture>(data, size);
}
