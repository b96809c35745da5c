#pragma once

#include <string>

#include "base/result.h"
#include "pud/pudreport.h"
#include "pud/reporttext.h"  // ProposedInfoFileName, for the save dialog

namespace tarnwick {

// "Could not open %s" with `path` in place of %s.
std::string CouldNotOpenMessage(const std::string& path);

// Writes InfoFileText(report) (every line followed by CR LF) into the file `path`, through
// one atomic save (base::SaveAtomically): on any failure the error says why and
// an existing file at `path` is left as it was.
base::Status WriteInfoFile(const std::string& path, const PudReport& report);

}  // namespace tarnwick
