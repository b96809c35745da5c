#pragma once

#include <array>
#include <cstdint>

#include "gfx/surface.h"
#include "mappicture/renderoptions.h"

namespace tarnwick {

// Number of entries the terrain picture's own palette defines: the six terrain
// colours of the scheme, then one entry per player colour.
inline constexpr int kTerrainPaletteSize = 14;
// Entry painted for tiles that fit no terrain class; it is also the first player's.
inline constexpr uint8_t kUnclassifiedIndex = 6;

// Marker colours of the overview picture.
inline constexpr gfx::Rgb kMarkerOutline{0, 0, 0};
inline constexpr gfx::Rgb kMarkerYellow{255, 255, 0};
inline constexpr gfx::Rgb kMarkerNavy{24, 24, 72};
inline constexpr gfx::Rgb kMarkerGrey{192, 192, 192};
inline constexpr gfx::Rgb kMarkerRed{248, 0, 0};

// The terrain picture's 14 colours in scheme `scheme` (codes other than 0 to 3
// and MonoPrint give the greys of MonoPreview).
std::array<gfx::Rgb, kTerrainPaletteSize> TerrainPalette(ColourScheme scheme);

// The palette of a composed picture: TerrainPalette(scheme), then every marker
// colour not already present in the order yellow, navy, grey, players 0 to 7,
// then black. Every marker colour thus has an exact entry.
gfx::Palette256 ComposedPalette(ColourScheme scheme);

// Colour of player 0 to 7's markers; black for any other number.
gfx::Rgb PlayerMarkerColour(int player);

}  // namespace tarnwick
