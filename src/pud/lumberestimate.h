#pragma once

#include <cstdint>

namespace tarnwick {

// The lumber the report credits to `forest` plain forest tiles and
// `forestMixed` forest boundary tiles: plain forest yields less per tile the
// more of the forest it makes up, and boundary tiles count half.
uint32_t EstimateLumber(uint32_t forest, uint32_t forestMixed);

}  // namespace tarnwick
