/*
 * Builds the gold mine and oil patch hover labels through one shared formatter.
 */
#include "mappicture/hovertext.h"

#include <cstdio>

namespace tarnwick {

namespace {

std::string AmountText(const char* label, uint32_t amount) {
    char text[48];
    // Thousands, a comma, then the remainder zero-padded to three digits: 12005 gives "12,005".
    std::snprintf(text, sizeof text, "%s: %u,%03u", label, amount / 1000, amount % 1000);
    return text;
}

}  // namespace

std::string GoldMineHoverText(uint32_t amount) {
    return AmountText("Gold Mine", amount);
}

std::string OilPatchHoverText(uint32_t amount) {
    return AmountText("Oil Patch", amount);
}

}  // namespace tarnwick
