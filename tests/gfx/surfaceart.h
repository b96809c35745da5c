#pragma once

#include <string>
#include <vector>

#include "gfx/surface.h"

namespace tarnwick::gfx {

// The surface as text, one string per row: index 0 is '.', 1 to 9 are digits,
// anything else '#'. Makes expected pictures readable in the tests.
inline std::vector<std::string> Art(const Surface& surface) {
    std::vector<std::string> rows;
    for (int y = 0; y < surface.Height(); ++y) {
        std::string row;
        for (int x = 0; x < surface.Width(); ++x) {
            const int v = surface.At(x, y);
            row += v == 0 ? '.' : v <= 9 ? static_cast<char>('0' + v) : '#';
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace tarnwick::gfx
