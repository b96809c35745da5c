#pragma once

#include <string>
#include <vector>

namespace tarnwick::cli {

// Each command gets its own arguments (without the command word) and returns the
// process exit status: 0 success, 1 a file failed, 2 a usage error.
int RunInfo(const std::vector<std::string>& args);
int RunPicture(const std::vector<std::string>& args);
int RunConvert(const std::vector<std::string>& args);
int RunThumbnail(const std::vector<std::string>& args);
int RunCatalog(const std::vector<std::string>& args);
int RunBalance(const std::vector<std::string>& args);

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace tarnwick::cli
