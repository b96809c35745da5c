#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace tarnwick::base {

// One file found under the operands of a command, or one place that could not
// be listed.
struct FoundFile {
    std::string path;      // the operand, or the operand joined with `relative`
    std::string relative;  // below its operand ("sub/a.pud"); the operand's own name for a file
    std::optional<Error> error;  // set when a directory could not be read
    size_t operand = 0;          // index of the operand it was found under
};

// Lists the files the operands stand for, operand by operand in the order
// given. An operand that is not a directory stands for itself, whatever its
// name. A directory stands for the files directly in it whose name `wanted`
// accepts, and with `recursive` for those of every folder below it too;
// symbolic links are followed, but no directory is entered twice, so a link
// loop ends. The files of one operand come ordered by relative path as
// CompareNames orders names. A directory that cannot be read, a wanted name
// that is no regular file (a FIFO would block its reader for ever, a device
// never ends) and an entry whose path is too long for the system to open give
// an entry with the reason, and the walk goes on; such files are never opened.
std::vector<FoundFile> FindFiles(const std::vector<std::string>& operands, bool recursive,
                                 const std::function<bool(std::string_view name)>& wanted);

// The last component of `path`, after its last '/'; the whole of a path
// without one.
std::string BaseName(const std::string& path);

// The refusal of `path`, whose stat mode `mode` says it is no regular file:
// "not a regular file (a FIFO); not opened".
Error NotRegularFileError(const std::string& path, unsigned mode);

// True when `path` names a directory (following links).
bool IsDirectory(const std::string& path);

// Makes the directory `path` and any missing parent. An existing directory is
// fine; a file in the way is "Not a directory", naming `path`.
Status MakeDirectories(const std::string& path);

}  // namespace tarnwick::base
