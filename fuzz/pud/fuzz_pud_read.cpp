// Any bytes: the reader loads them or refuses them with one of its two
// messages, and the analysis and report of what loaded stay in bounds.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "pud/pudmap.h"
#include "pud/pudreport.h"

namespace {

class CountingSink final : public tarnwick::MessageSink {
public:
    void ShowMessage(const std::string& text) override {
        if (text != tarnwick::kMsgNotAPud && text != tarnwick::kMsgCouldNotOpen) std::abort();
        ++count;
    }
    int count = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tarnwick::PudMap map;
    CountingSink sink;
    const bool ok = map.ReadFromMemory(std::span(data, size), "C:\\maps/fuzz.pud", sink);
    if (ok != (sink.count == 0) || sink.count > 1) std::abort();
    if (!ok) return 0;
    if (map.tiles.size() > size / 2) std::abort();
    const tarnwick::PudReport report = tarnwick::BuildReport(map);
    if (report.size() < 16) std::abort();
    for (int r = 0; r < map.height && r < 256; ++r)
        for (int c = 0; c < map.width && c < 256; ++c) (void)map.TileAt(c, r);
    return 0;
}
