#pragma once

// The report type of the map library, or a stand-in with the same shape while
// that library does not provide one yet.
#if __has_include("pud/pudreport.h")
#include "pud/pudreport.h"
#else
#include <string>
#include <vector>

#include "pud/pudmap.h"

namespace tarnwick {
using PudReport = std::vector<std::string>;
inline void BuildReport(const PudMap& map, PudReport& report) {
    report.clear();
    report.push_back(map.fileName);
}
}  // namespace tarnwick
#endif
