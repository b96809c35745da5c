#include "cli/pictureside.h"

#include <cstdlib>

namespace tarnwick::cli {

bool ParsePictureSide(const std::string& text, int& side) {
    if (text.empty() || text.size() > 6 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int value = std::atoi(text.c_str());
    if (value < kMinPictureSide || value > kMaxPictureSide) return false;
    side = value;
    return true;
}

}  // namespace tarnwick::cli
