#pragma once

#include <string>

#include "pud/pudreport.h"

namespace tarnwick {

// The name the save dialog proposes for the info file of a map called
// `mapFileName`: the part before its last dot (a dot at the very start does
// not count), then ".txt".
std::string ProposedInfoFileName(const std::string& mapFileName);

// "Could not open %s" with `path` in place of %s.
std::string CouldNotOpenMessage(const std::string& path);

// Writes every line of `report` followed by CR LF into the file `path`. The
// lines are written to a temporary file beside it, which then replaces `path`
// in one step; on any failure (the file or its directory cannot be written, a
// write error) false is returned, no temporary file is left and an existing
// file at `path` is untouched.
bool WriteInfoFile(const std::string& path, const PudReport& report);

}  // namespace tarnwick
