#pragma once

#include <string>

#include "base/result.h"
#include "pud/pudreport.h"

namespace tarnwick {

// The name the save dialog proposes for the info file of a map called
// `mapFileName`: the part before its last dot (a dot at the very start does
// not count), then ".txt".
std::string ProposedInfoFileName(const std::string& mapFileName);

// "Could not open %s" with `path` in place of %s.
std::string CouldNotOpenMessage(const std::string& path);

// Writes every line of `report` followed by CR LF into the file `path`, through
// one atomic save (base::SaveAtomically): on any failure the error says why and
// an existing file at `path` is left as it was.
base::Status WriteInfoFile(const std::string& path, const PudReport& report);

}  // namespace tarnwick
