#pragma once

#include <cstdint>

namespace tarnwick {

// Which markers a picture shows for each player: its start position only, or
// every unit it owns. A code other than StartPositions shows all units.
enum class ViewMode : uint16_t {
    StartPositions = 0,
    AllUnits = 1,
};

// Colours of a picture. 0 to 3 are the map's era (its terrain colours); the two
// grey schemes are for two-colour printers. Any other code draws like
// MonoPreview.
enum class ColourScheme : uint16_t {
    Forest = 0,
    Winter = 1,
    Wasteland = 2,
    Swamp = 3,
    MonoPreview = 50,
    MonoPrint = 51,
};

// The scheme of a map's own era code (kept as is, even past Swamp).
constexpr ColourScheme SchemeOfEra(uint16_t era) {
    return static_cast<ColourScheme>(era);
}

// Schemes from MonoPreview on are for printers, whose markers take the print
// colours.
constexpr bool UsesPrintColours(ColourScheme scheme) {
    return static_cast<uint16_t>(scheme) >= static_cast<uint16_t>(ColourScheme::MonoPreview);
}

// How a map picture is composed.
struct RenderOptions {
    ViewMode viewMode = ViewMode::StartPositions;
    ColourScheme scheme = ColourScheme::Forest;
    bool markers = true;  // false: the terrain alone, no mine, patch or player marks
};

}  // namespace tarnwick
