#pragma once

#include <cstdio>
#include <string>

#include "balance/balancereport.h"

namespace tarnwick::cli {

// Writes the balance of one map to `out` as a single JSON object (no line
// end): `path` as the user gave it, the starts' figures, the verdict.
void WriteBalanceJson(const balance::BalanceReport& report, const std::string& path,
                      std::FILE* out);

}  // namespace tarnwick::cli
