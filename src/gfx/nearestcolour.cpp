#include "gfx/nearestcolour.h"

#include <limits>

namespace tarnwick::gfx {

int NearestColour(std::span<const Rgb> table, Rgb colour) {
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (size_t i = 0; i < table.size(); ++i) {
        const int dr = table[i].r - colour.r;
        const int dg = table[i].g - colour.g;
        const int db = table[i].b - colour.b;
        const int distance = dr * dr + dg * dg + db * db;
        // Strictly less, so the first of equals wins; an exact match cannot be beaten.
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

}  // namespace tarnwick::gfx
