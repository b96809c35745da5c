#pragma once

#include <QIcon>
#include <cstdint>

namespace tarnwick {

// Icons drawn as vector shapes at whatever size and pixel ratio they are shown,
// so they stay sharp on every screen. A disabled icon is drawn in grey.

// The toolbar picture of command `id`; a null icon for a command without one.
QIcon CommandIcon(uint16_t id);
// The program's icon: a small island map with a gold mine.
QIcon ProgramIcon();
// The icon of a PUD map file: a page with the island map on it.
QIcon DocumentIcon();

}  // namespace tarnwick
