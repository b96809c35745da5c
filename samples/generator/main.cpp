// tarnwick-samplegen [--] DIR: writes the bundled sample maps, one per terrain and
// map size, into DIR. The output depends on nothing but this program, so the
// files can be checked against the committed ones.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "samplemap.h"

namespace {

constexpr const char* kUsage =
    "Usage: tarnwick-samplegen [--] DIR\n"
    "\n"
    "Writes the sixteen sample maps (four terrains at 32, 64, 96 and 128 tiles)\n"
    "into DIR, making it when needed. Exit status: 0 written, 1 a file failed,\n"
    "2 usage error.\n";

int UsageError(const std::string& problem) {
    std::fprintf(stderr, "tarnwick-samplegen: %s\n\n%s", problem.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarnwick::samples;
    // --help and --, as every command-line program takes them; any other word
    // that looks like an option is refused rather than taken for a folder.
    std::vector<std::string> operands;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return UsageError("unknown option '" + arg + "'");
        } else {
            operands.push_back(arg);
        }
    }
    if (operands.size() != 1) return UsageError("give one folder to write the maps into");
    const std::filesystem::path dir = operands[0];
    try {
        std::filesystem::create_directories(dir);
        for (int era = 0; era < 4; ++era) {
            for (int side : {32, 64, 96, 128}) {
                const SampleMap map = MakeSampleMap(era, side);
                const std::vector<uint8_t> bytes = PudBytes(map);
                std::ofstream out(dir / map.fileName, std::ios::binary);
                out.write(reinterpret_cast<const char*>(bytes.data()),
                          static_cast<std::streamsize>(bytes.size()));
                if (!out) {
                    std::fprintf(stderr, "tarnwick-samplegen: cannot write %s\n",
                                 (dir / map.fileName).c_str());
                    return 1;
                }
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarnwick-samplegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
