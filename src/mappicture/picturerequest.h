#pragma once

#include <optional>
#include <string_view>

#include "gfx/surface.h"
#include "mappicture/maprenderer.h"
#include "pud/pudmap.h"

namespace tarnwick {

// Sides a map picture written to a file may have. The largest picture is
// 256 MiB, held once while it is written.
inline constexpr int kMinRequestedSide = 16;
inline constexpr int kMaxRequestedSide = 16384;
inline constexpr int kDefaultRequestedSide = 512;

// Which markers a picture written to a file shows.
enum class MarkerChoice {
    kStart,  // the players' start positions
    kUnits,  // every unit the players own
    kNone,   // the terrain alone
};

// The choice "start", "units" or "none" names; nullopt for any other text.
std::optional<MarkerChoice> MarkerChoiceNamed(std::string_view name);

// A map picture as the command line and the web viewer write it.
struct PictureRequest {
    int side = kDefaultRequestedSide;  // kMinRequestedSide to kMaxRequestedSide
    MarkerChoice markers = MarkerChoice::kStart;
    bool mono = false;  // the print greys instead of the map's own colours
};

// The picture `request` asks for, composed as Save GIF composes it: always of
// even side (an odd side is taken one smaller). `hover`, when given, receives
// where the mines and patches are on it.
gfx::Surface ComposeRequestedPicture(const PudMap& map, const PictureRequest& request,
                                     HoverRects* hover = nullptr);

}  // namespace tarnwick
