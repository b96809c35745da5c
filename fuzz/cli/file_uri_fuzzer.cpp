// The file: URI decoder over any argument: no crash; an argument that is no
// file: URI comes back unchanged, and a decoded path is absolute and holds no
// NUL byte.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "cli/fileuri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string argument(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> path = tarnwick::cli::LocalPathOf(argument);
    const bool uri = argument.size() >= 5 && (argument[0] | 0x20) == 'f' &&
                     (argument[1] | 0x20) == 'i' && (argument[2] | 0x20) == 'l' &&
                     (argument[3] | 0x20) == 'e' && argument[4] == ':';
    if (!uri && path != argument) std::abort();
    if (uri && path) {
        if (path->empty() || (*path)[0] != '/') std::abort();
        if (path->find('\0') != std::string::npos) std::abort();
    }
    return 0;
}
