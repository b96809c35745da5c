// Any map the reader accepts, composed at any size, view mode and colour scheme.
// Input: 2 bytes picture side, 1 byte view mode, 2 bytes scheme, then the file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "mappicture/maprenderer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarnwick;
    if (size < 5) return 0;
    // Up to 2048 pixels keeps runs quick; the arithmetic does not change with size.
    const int side = (data[0] | (data[1] << 8)) % 2049;
    // Codes past the named ones are kept: the renderer must cope with any value.
    const RenderOptions options{static_cast<ViewMode>(data[2]),
                                static_cast<ColourScheme>(data[3] | (data[4] << 8))};
    PudMap map;
    SilentSink sink;
    if (!map.ReadFromMemory(std::span<const uint8_t>(data + 5, size - 5), "fuzz.pud", sink)) {
        return 0;
    }
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, options.scheme);
    HoverRects hover;
    const gfx::Surface picture = MapRenderer::ComposePicture(terrain, map, side, options, hover);
    // The window's way: a target larger than the square, drawn at an offset.
    gfx::Surface window(side / 2 + 3, side / 3 + 3);
    MapRenderer::DrawMap(window, terrain, map, {0, 0, side, side}, -side / 4, 1, options, hover);
    return picture.Empty() ? 0 : picture.At(0, 0) == 255;
}
