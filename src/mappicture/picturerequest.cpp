/*
 * Maps a picture request onto render options, builds the terrain in the chosen scheme and composes
 * it, with the side forced even.
 */
#include "mappicture/picturerequest.h"

namespace tarnwick {

std::optional<MarkerChoice> MarkerChoiceNamed(std::string_view name) {
    if (name == "start") return MarkerChoice::kStart;
    if (name == "units") return MarkerChoice::kUnits;
    if (name == "none") return MarkerChoice::kNone;
    return std::nullopt;
}

gfx::Surface ComposeRequestedPicture(const PudMap& map, const PictureRequest& request,
                                     HoverRects* hover) {
    RenderOptions options;
    options.markers = request.markers != MarkerChoice::kNone;
    // Only kUnits shows all units; kNone keeps StartPositions, but markers is off.
    options.viewMode =
        request.markers == MarkerChoice::kUnits ? ViewMode::AllUnits : ViewMode::StartPositions;
    options.scheme = request.mono ? ColourScheme::MonoPrint : SchemeOfEra(map.era);
    const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, options.scheme);
    // Receives the hover boxes when the caller wants none.
    HoverRects unused;
    // & ~1 clears the low bit: 513 becomes 512.
    return MapRenderer::ComposePicture(terrain, map, request.side & ~1, options,
                                       hover != nullptr ? *hover : unused);
}

}  // namespace tarnwick
