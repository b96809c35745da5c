#pragma once

#include <string_view>

namespace tarnwick {

// True for the names a folder of maps is searched for: ending in ".pud" or
// ".pud.gz", in any letter case.
bool IsMapFileName(std::string_view name);

}  // namespace tarnwick
