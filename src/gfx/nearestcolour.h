#pragma once

#include <span>

#include "gfx/surface.h"

namespace tarnwick::gfx {

// Index of the entry of `table` closest to `colour`: the first exact match, else
// the first of the smallest squared distances; 0 for an empty table.
int NearestColour(std::span<const Rgb> table, Rgb colour);

}  // namespace tarnwick::gfx
