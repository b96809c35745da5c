/*
 * Feeds each input through FuzzPicture as a GifPicture: read, draw, re-encode.
 */
#include "fuzzpicture.h"
#include "imaging/gifpicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return tarnwick::FuzzPicture<tarnwick::GifPicture>(data, size);
}
