#include "pud/lumberestimate.h"

namespace tarnwick {

uint32_t EstimateLumber(uint32_t forest, uint32_t forestMixed) {
    const uint64_t all = static_cast<uint64_t>(forest) + forestMixed;
    if (all == 0) return 0;
    const double plainShare = static_cast<double>(forest) / static_cast<double>(all);
    const double perTile = (plainShare - 0.2) * -0.3 + 1.13;
    const double tiles = static_cast<double>(forest + forestMixed / 2);
    // Through 64 bits: a map claiming billions of forest tiles must not overflow
    // the conversion; the field keeps its 32-bit width.
    return static_cast<uint32_t>(100u * static_cast<uint64_t>(perTile * tiles + 0.5));
}

}  // namespace tarnwick
