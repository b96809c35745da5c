#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "gfx/surface.h"
#include "pud/pudmap.h"

namespace tarnwick {

class CPudMapView;
class ShellDialogs;

inline constexpr const char* kMsgErrorMakingPicture = "Error Making Picture";
inline constexpr const char* kMsgErrorCreatingPicture = "Error Creating Picture";

// The name the Save GIF dialog proposes for a map file: the part before its
// last dot (a dot at the very start does not count), then ".gif".
std::string ProposedGifName(const std::string& mapFileName);

// The side of a Screen Size picture for a picture shown `shownSide` device
// pixels wide, made even by dropping its lowest bit.
int ScreenSizeSide(int shownSide);

// The Save GIF File command: asks for a name and a size in a dialog opening in
// `folder`, draws the map at that size as the view shows it, and writes it in
// the format the name calls for. Failures are shown as message boxes; the
// view's own hover rectangles stay as they are. Returns the path the user
// chose, nullopt when the dialog was cancelled.
std::optional<std::string> RunSaveGifCommand(CPudMapView& view, ShellDialogs& dialogs,
                                             QWidget* parent, const QString& folder);

}  // namespace tarnwick
