// tarnwick-samplegen DIR: writes the bundled sample maps, one per terrain and
// map size, into DIR. The output depends on nothing but this program, so the
// files can be checked against the committed ones.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>

#include "samplemap.h"

int main(int argc, char** argv) {
    using namespace tarnwick::samples;
    if (argc != 2) {
        std::fputs("Usage: tarnwick-samplegen DIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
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
