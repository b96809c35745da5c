/*
 * Builds each colour scheme's palettes: a terrain palette of six scheme-chosen terrain colours
 * followed by eight fixed player entries, and a 256-entry composed palette that extends it with
 * the marker yellow, navy and grey and the player marker colours. Player marker colours are
 * unpacked from the player colour table.
 */
#include "mappicture/schemepalette.h"

#include <algorithm>

#include "pud/nametables.h"

namespace tarnwick {

namespace {

using TerrainColours = std::array<gfx::Rgb, 6>;

// Ground, water, forest, mountains, coast, walls.
constexpr TerrainColours kEraColours{
    {{192, 120, 8}, {7, 55, 123}, {39, 79, 0}, {159, 151, 147}, {119, 87, 39}, {168, 168, 252}}};
constexpr TerrainColours kSwampColours{
    {{192, 120, 8}, {48, 152, 96}, {160, 96, 8}, {88, 88, 88}, {232, 144, 8}, {0, 0, 0}}};
constexpr TerrainColours kMonoPrintColours{
    {{190, 190, 190}, {236, 236, 236}, {110, 110, 110}, {0, 0, 0}, {156, 156, 156}, {0, 0, 0}}};
constexpr TerrainColours kMonoPreviewColours{
    {{192, 192, 192}, {232, 232, 232}, {112, 112, 112}, {0, 0, 0}, {152, 152, 152}, {0, 0, 0}}};

// The palette's simplified stand-ins for the eight player colours.
constexpr std::array<gfx::Rgb, 8> kPlayerEntries{{{248, 0, 0},
                                                  {0, 0, 248},
                                                  {0, 200, 0},
                                                  {152, 64, 168},
                                                  {248, 144, 16},
                                                  {0, 0, 0},
                                                  {248, 248, 248},
                                                  {248, 248, 0}}};

// Forest, Winter and Wasteland share one colour set, and Swamp and MonoPrint have their own; any
// other code, MonoPreview and era codes past Swamp included, takes the preview greys.
const TerrainColours& TerrainColoursOf(ColourScheme scheme) {
    switch (scheme) {
        case ColourScheme::Forest:
        case ColourScheme::Winter:
        case ColourScheme::Wasteland:
            return kEraColours;
        case ColourScheme::Swamp:
            return kSwampColours;
        case ColourScheme::MonoPrint:
            return kMonoPrintColours;
        default:
            return kMonoPreviewColours;
    }
}

}  // namespace

std::array<gfx::Rgb, kTerrainPaletteSize> TerrainPalette(ColourScheme scheme) {
    std::array<gfx::Rgb, kTerrainPaletteSize> palette{};
    const TerrainColours& terrain = TerrainColoursOf(scheme);
    std::copy(terrain.begin(), terrain.end(), palette.begin());
    // The eight player entries follow the six terrain colours, starting at index 6.
    std::copy(kPlayerEntries.begin(), kPlayerEntries.end(), palette.begin() + terrain.size());
    return palette;
}

gfx::Palette256 ComposedPalette(ColourScheme scheme) {
    gfx::Palette256 palette{};
    const auto terrain = TerrainPalette(scheme);
    std::copy(terrain.begin(), terrain.end(), palette.begin());
    // used counts the filled entries, and add appends a colour only when none of them matches it.
    // A marker colour equal to a terrain or player entry therefore keeps that entry's index, and
    // the palette holds it once.
    size_t used = terrain.size();
    auto add = [&](gfx::Rgb color) {
        if (std::find(palette.begin(), palette.begin() + used, color) == palette.begin() + used) {
            palette[used++] = color;
        }
    };
    add(kMarkerYellow);
    add(kMarkerNavy);
    add(kMarkerGrey);
    for (int player = 0; player < 8; ++player) add(PlayerMarkerColour(player));
    return palette;
}

gfx::Rgb PlayerMarkerColour(int player) {
    // Numbers outside 0 to 7 give a value-initialised colour.
    if (player < 0 || player >= 8) return gfx::Rgb{};
    // The packed value holds red in its lowest byte, then green, then blue: 0x00FF8040 gives r
    // 0x40, g 0x80, b 0xFF.
    const uint32_t value = PlayerColourTable[static_cast<size_t>(player)].colour;
    return gfx::Rgb{static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
                    static_cast<uint8_t>((value >> 16) & 0xFF)};
}

}  // namespace tarnwick
