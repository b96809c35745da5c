// The work the web viewer does when a map is chosen, natively: read a
// 128 x 128 map from memory, compose its picture at 768 and write it as GIF,
// and build its report text. bench/web/webwork.mjs times the same calls in the
// WebAssembly build under node, to compare the two.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "imaging/bytesink.h"
#include "imaging/picturefile.h"
#include "mappicture/picturerequest.h"
#include "pud/pudmap.h"
#include "pud/reporttext.h"

namespace tarnwick {
namespace {

std::vector<uint8_t> SampleBytes() {
    std::ifstream in(std::string(TARNWICK_SOURCE_DIR) + "/samples/forest-128.pud",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_PictureAndReport(benchmark::State& state) {
    const std::vector<uint8_t> bytes = SampleBytes();
    PictureRequest request;
    request.side = 768;
    for (auto _ : state) {
        PudMap map;
        if (!map.LoadFromMemory(std::span(bytes), "forest-128.pud")) {
            state.SkipWithError("samples/forest-128.pud did not load");
            return;
        }
        VectorSink gif;
        if (!EncodePicture(ComposeRequestedPicture(map, request), PictureFileType::kGif, gif,
                           "picture")) {
            state.SkipWithError("the GIF was not written");
            return;
        }
        const PudReport report = TerminalReport(map);
        benchmark::DoNotOptimize(gif.data.data());
        benchmark::DoNotOptimize(report.data());
    }
}
BENCHMARK(BM_PictureAndReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
