/*
 * Test adapters around giflib that work on byte vectors instead of files. Decoding reads through
 * ReadFn, which keeps a cursor over the vector, and turns the first image into a surface. Encoding
 * sends giflib's output through WriteFn, which appends to the vector. It writes one image with a
 * 256-colour global map, in plain or interlaced row order.
 */
#include "giflibcodec.h"

#include <gif_lib.h>

#include <cstring>

namespace tarnwick::test {

namespace {

struct Reader {
    const std::vector<uint8_t>* bytes;
    size_t pos = 0;
};

int ReadFn(GifFileType* gif, GifByteType* out, int count) {
    auto* r = static_cast<Reader*>(gif->UserData);
    // Clamps each read to the bytes left, so reads past the end return fewer bytes, down to 0,
    // instead of overrunning.
    const size_t n = std::min(static_cast<size_t>(count), r->bytes->size() - r->pos);
    std::memcpy(out, r->bytes->data() + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

int WriteFn(GifFileType* gif, const GifByteType* data, int count) {
    auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}

}  // namespace

std::optional<gfx::Surface> DecodeWithGiflib(const std::vector<uint8_t>& file) {
    Reader reader{&file};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFn, &error);
    if (!gif) return std::nullopt;
    std::optional<gfx::Surface> result;
    // The result stays empty unless giflib reads the whole file and finds at least one image.
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1) {
        const SavedImage& image = gif->SavedImages[0];
        // The image's local map wins over the global one. If neither exists the palette is left as
        // the surface made it.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        gfx::Surface out(image.ImageDesc.Width, image.ImageDesc.Height);
        std::memcpy(out.Pixels(), image.RasterBits,
                    static_cast<size_t>(out.Width()) * static_cast<size_t>(out.Height()));
        // Copies at most 256 entries. Entries past the map's count keep the surface's own colours.
        for (int i = 0; map && i < map->ColorCount && i < 256; ++i)
            out.Palette()[static_cast<size_t>(i)] = {map->Colors[i].Red, map->Colors[i].Green,
                                                     map->Colors[i].Blue};
        result = std::move(out);
    }
    // Closes the handle on success and on failure alike.
    DGifCloseFile(gif, &error);
    return result;
}

std::vector<uint8_t> EncodeWithGiflib(const gfx::Surface& image, bool interlaced) {
    std::vector<uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteFn, &error);
    if (!gif) return out;
    ColorMapObject* map = GifMakeMapObject(256, nullptr);
    for (int i = 0; i < 256; ++i)
        map->Colors[i] = {image.Palette()[static_cast<size_t>(i)].r,
                          image.Palette()[static_cast<size_t>(i)].g,
                          image.Palette()[static_cast<size_t>(i)].b};
    // Colour resolution 8 and background 0. The map becomes the file's global table.
    EGifPutScreenDesc(gif, image.Width(), image.Height(), 8, 0, map);
    // A null map here means the image has no local table.
    EGifPutImageDesc(gif, 0, 0, image.Width(), image.Height(), interlaced, nullptr);
    if (interlaced) {
        // giflib stores lines in the order given, so interlaced rows must be passed pass by pass:
        // rows 0, 8, ..., then 4, 12, ..., then 2, 6, ..., then the odd rows.
        static constexpr int kStart[4] = {0, 4, 2, 1};
        static constexpr int kStep[4] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = kStart[pass]; y < image.Height(); y += kStep[pass])
                EGifPutLine(gif, const_cast<GifPixelType*>(image.Row(y)), image.Width());
    } else {
        for (int y = 0; y < image.Height(); ++y)
            EGifPutLine(gif, const_cast<GifPixelType*>(image.Row(y)), image.Width());
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

}  // namespace tarnwick::test
