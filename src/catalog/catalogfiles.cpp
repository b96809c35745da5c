#include "catalog/catalogfiles.h"

#include "base/atomicsave.h"
#include "base/boundedread.h"

namespace tarnwick::catalog {

std::optional<std::string> ReadSmallFile(const std::string& path) {
    // A catalogue's own files stay far below the bound of a map.
    auto bytes = base::ReadFileBounded(path, base::kMaxMapBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

base::Status SaveIfChanged(const std::string& path, std::string_view content, bool* written) {
    if (written != nullptr) *written = false;
    if (const auto old = ReadSmallFile(path); old && *old == content) return {};
    base::Status saved = base::SaveAtomically(path, content);
    if (saved && written != nullptr) *written = true;
    return saved;
}

}  // namespace tarnwick::catalog
