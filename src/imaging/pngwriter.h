#pragma once

#include "gfx/surface.h"
#include "imaging/bytesink.h"

namespace tarnwick {

// How hard the encoder works at making the file small.
enum class PngEffort {
    Smallest,  // near-maximum compression, the default
    Balanced,  // a few per cent larger, a third of the time: for pictures
               // made while someone waits, as file managers' thumbnails
    Quick,     // runs only: a little larger, many times quicker, for
               // writers of many pictures at once
};

// Writes `picture` into `sink` as an indexed-colour PNG: each pixel keeps its
// palette index, and the palette holds the picture's colours up to the highest
// index any pixel uses. Pictures that use only the first 2, 4 or 16 entries are
// stored at 1, 2 or 4 bits per pixel. Settings favour small files: a row that
// repeats the row above is Up-filtered, every other row left unfiltered, and
// zlib works as hard as `effort` says. The file holds the signature and the
// IHDR, PLTE, IDAT and IEND chunks only.
// Returns false, having written part of a file at most, when the picture is
// empty or larger than PNG allows, or when the sink refuses bytes.
bool EncodePng(const gfx::Surface& picture, ByteSink& sink, PngEffort effort = PngEffort::Smallest);

}  // namespace tarnwick
