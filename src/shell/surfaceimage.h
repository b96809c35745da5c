#pragma once

#include <QImage>

#include "gfx/surface.h"

namespace tarnwick {

// A copy of `surface` as an 8-bit indexed image with the surface's 256 colours;
// a null image for an empty surface.
QImage ToQImage(const gfx::Surface& surface);

}  // namespace tarnwick
