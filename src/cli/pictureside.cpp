/*
 * Checks a --size value against the requested side bounds through the shared decimal parser.
 */
#include "cli/pictureside.h"

#include "cli/optionparser.h"
#include "mappicture/picturerequest.h"

namespace tarnwick::cli {

bool ParsePictureSide(const std::string& text, int& side) {
    return ParseBoundedNumber(text, kMinRequestedSide, kMaxRequestedSide, side);
}

}  // namespace tarnwick::cli
