#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace tarnwick::base {

// No map comes near this size; a reader stops here rather than let an endless
// pipe or a device fill memory.
inline constexpr uint64_t kMaxMapBytes = uint64_t{64} * 1024 * 1024;

// Reads the whole of `path` into memory, opening it exactly once, so pipes,
// FIFOs and devices (/dev/stdin) work as well as regular files. Fails with
// ErrorKind::TooLarge as soon as more than `limit` bytes arrive, with
// ErrorKind::IsDirectory for a directory, and with the OS reason otherwise.
Result<std::vector<uint8_t>> ReadFileBounded(const std::string& path, uint64_t limit);

// Reads `path` from start to end in pieces of at most 64 KiB handed to
// `piece`, so that a file of any size is read in little memory (to digest it,
// for one). The same refusals as ReadFileBounded.
Status ReadFileInPieces(const std::string& path, uint64_t limit,
                        const std::function<void(std::span<const uint8_t>)>& piece);

// The error a reader gives for input past `limit` bytes; shared so that every
// reader (plain, compressed) words it the same way.
Error TooLargeError(const std::string& file, uint64_t limit);

}  // namespace tarnwick::base
