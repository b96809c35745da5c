#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

// What the picture tells while the pointer rests on a gold mine or an oil
// patch: "Gold Mine: 12,500" or "Oil Patch: 0,500". The amount shows exactly
// one comma group whatever its size (2,500,000 as "2500,000").
std::string GoldMineHoverText(uint32_t amount);
std::string OilPatchHoverText(uint32_t amount);

}  // namespace tarnwick
