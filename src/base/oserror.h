#pragma once

#include <string>

#include "base/result.h"

namespace tarnwick::base {

// The operating system's words for an errno value ("Permission denied").
std::string OsErrorText(int errorNumber);

// The kind a caller may act on for an errno value.
ErrorKind KindOfOsError(int errorNumber);

// An Error about `file` with the operating system's reason.
Error OsError(const std::string& file, int errorNumber);

}  // namespace tarnwick::base
