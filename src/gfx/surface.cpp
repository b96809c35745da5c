#include "gfx/surface.h"

#include <algorithm>

namespace tarnwick::gfx {

Surface::Surface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0) {}

}  // namespace tarnwick::gfx
