/*
 * Feeds each input through FuzzPicture as a BmpPicture: read, draw, re-encode.
 */
#include "fuzzpicture.h"
#include "imaging/bmppicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return tarnwick::FuzzPicture<tarnwick::BmpPicture>(data, size);
}
