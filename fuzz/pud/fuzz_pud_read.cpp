// Any bytes, gzipped or not: the reader loads them or refuses them with one
// of its messages, and the analysis and report of what loaded stay in bounds.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "base/boundedread.h"
#include "pud/gzipsource.h"
#include "pud/pudmap.h"
#include "pud/pudreport.h"

namespace {

const char kPath[] = "C:\\maps/fuzz.pud";

class CountingSink final : public tarnwick::MessageSink {
public:
    void ShowMessage(const std::string& text) override {
        // The two fixed messages, or a gzip stream stopped at the size bound.
        static const std::string tooLarge =
            tarnwick::base::TooLargeError(kPath, tarnwick::base::kMaxMapBytes).Reason();
        if (text != tarnwick::kMsgNotAPud && text != tarnwick::kMsgCouldNotOpen && text != tooLarge)
            std::abort();
        ++count;
    }
    int count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarnwick::PudMap map;
    CountingSink sink;
    const std::span<const uint8_t> bytes(data, size);
    const bool ok = map.ReadFromMemory(bytes, kPath, sink);
    if (ok != (sink.count == 0) || sink.count > 1) std::abort();
    if (!ok) return 0;
    // Tiles come only from the tile data present: two bytes each of what was
    // read, which for a gzip stream is what it inflated to, at most the bound.
    const uint64_t read = tarnwick::LooksGzipped(bytes) ? tarnwick::base::kMaxMapBytes : size;
    if (map.tiles.size() > read / 2) std::abort();
    const tarnwick::PudReport report = tarnwick::BuildReport(map);
    if (report.size() < 16) std::abort();
    for (int r = 0; r < map.height && r < 256; ++r)
        for (int c = 0; c < map.width && c < 256; ++c) (void)map.TileAt(c, r);
    return 0;
}
