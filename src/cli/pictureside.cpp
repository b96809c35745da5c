#include "cli/pictureside.h"

#include "cli/optionparser.h"

namespace tarnwick::cli {

bool ParsePictureSide(const std::string& text, int& side) {
    return ParseBoundedNumber(text, kMinPictureSide, kMaxPictureSide, side);
}

}  // namespace tarnwick::cli
