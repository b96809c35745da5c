/*
 * Feeds each input through FuzzPicture as an IconPicture: read, draw, re-encode.
 */
#include "fuzzpicture.h"
#include "imaging/iconpicture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return tarnwick::FuzzPicture<tarnwick::IconPicture>(data, size);
}
