// The functions the web viewer's page calls, compiled to WebAssembly. Each
// call reads the map from the bytes it is given, through the same reader, report,
// picture and JSON code as tarnwick-cli, and leaves its answer (or the reader's
// refusal) in one result buffer that the page copies out before its next call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/terminaltext.h"
#include "imaging/bytesink.h"
#include "imaging/picturefile.h"
#include "mappicture/hovertext.h"
#include "mappicture/picturerequest.h"
#include "maprecord/maprecordjson.h"
#include "pud/pudmap.h"
#include "pud/reporttext.h"

namespace tarnwick::web {

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;

std::vector<uint8_t> g_result;
std::string g_sites;

int Succeed(std::vector<uint8_t> bytes) {
    g_result = std::move(bytes);
    return kOk;
}

int Succeed(const std::string& text) {
    return Succeed(std::vector<uint8_t>(text.begin(), text.end()));
}

int Fail(const std::string& message) {
    Succeed(message);
    return kFailed;
}

// Reads the map; on refusal leaves "NAME: reason" in the result, as the
// command line prints it for a file of that name.
bool Load(const uint8_t* bytes, int size, const char* name, PudMap& map) {
    const std::string fileName = name;
    const base::Status loaded =
        map.LoadFromMemory(std::span(bytes, static_cast<size_t>(size < 0 ? 0 : size)), fileName);
    if (loaded) return true;
    Fail(base::TerminalSafe(fileName) + ": " + loaded.Err().Reason());
    return false;
}

bool Request(int side, int markers, int mono, PictureRequest& request) {
    if (side < kMinRequestedSide || side > kMaxRequestedSide) return false;
    if (markers < 0 || markers > static_cast<int>(MarkerChoice::kNone)) return false;
    request.side = side;
    request.markers = static_cast<MarkerChoice>(markers);
    request.mono = mono != 0;
    return true;
}

void AppendSite(const gfx::Rect& rect, const std::string& text, std::string& out) {
    if (out.back() != '[') out += ',';
    // The texts are the program's own ("Gold Mine: 12,500"): nothing to escape.
    out += "{\"left\":" + std::to_string(rect.left) + ",\"top\":" + std::to_string(rect.top) +
           ",\"right\":" + std::to_string(rect.right) +
           ",\"bottom\":" + std::to_string(rect.bottom) + ",\"text\":\"" + text + "\"}";
}

}  // namespace

}  // namespace tarnwick::web

using namespace tarnwick;
using namespace tarnwick::web;

extern "C" {

EMSCRIPTEN_KEEPALIVE const uint8_t* tw_result() {
    return g_result.data();
}

EMSCRIPTEN_KEEPALIVE int tw_result_size() {
    return static_cast<int>(g_result.size());
}

// The second answer of tw_view and tw_info_file.
EMSCRIPTEN_KEEPALIVE const char* tw_sites() {
    return g_sites.c_str();
}

// The picture file `tarnwick-cli picture` writes: `markers` 0 start, 1 units,
// 2 none; `format` gif, pcx, bmp, ico or png.
EMSCRIPTEN_KEEPALIVE int tw_picture(const uint8_t* bytes, int size, const char* name, int side,
                                    int markers, int mono, const char* format) {
    PictureRequest request;
    if (!Request(side, markers, mono, request)) return Fail("invalid picture options");
    const PictureFileType type = FormatNamed(format);
    if (type == PictureFileType::kNone) return Fail("format takes gif, pcx, bmp, ico or png");
    PudMap map;
    if (!Load(bytes, size, name, map)) return kFailed;
    VectorSink sink;
    const PictureWriteStatus written =
        EncodePicture(ComposeRequestedPicture(map, request), type, sink, name);
    if (!written) return Fail(written.Err().Text());
    return Succeed(std::move(sink.data));
}

// The same picture as RGBA pixels for the page's canvas, and in tw_sites() a
// JSON object with the map's size in tiles and the mines' and patches'
// rectangles on the picture with their hover text.
EMSCRIPTEN_KEEPALIVE int tw_view(const uint8_t* bytes, int size, const char* name, int side,
                                 int markers, int mono) {
    PictureRequest request;
    if (!Request(side, markers, mono, request)) return Fail("invalid picture options");
    PudMap map;
    if (!Load(bytes, size, name, map)) return kFailed;
    HoverRects hover;
    const gfx::Surface picture = ComposeRequestedPicture(map, request, &hover);
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(picture.Width()) * picture.Height() * 4);
    const auto& palette = picture.Palette();
    for (int y = 0; y < picture.Height(); ++y) {
        const uint8_t* row = picture.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            const auto& colour = palette[row[x]];
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, 255});
        }
    }
    g_sites = "{\"mapWidth\":" + std::to_string(map.width) +
              ",\"mapHeight\":" + std::to_string(map.height) + ",\"sites\":[";
    for (size_t i = 0; i < hover.gold.size(); ++i)
        AppendSite(hover.gold[i], GoldMineHoverText(map.GetGoldMine(i).amount), g_sites);
    for (size_t i = 0; i < hover.oil.size(); ++i)
        AppendSite(hover.oil[i], OilPatchHoverText(map.GetOilPatch(i).amount), g_sites);
    g_sites += "]}";
    return Succeed(std::move(rgba));
}

// The text `tarnwick-cli info` prints for a file of that name.
EMSCRIPTEN_KEEPALIVE int tw_report(const uint8_t* bytes, int size, const char* name) {
    PudMap map;
    if (!Load(bytes, size, name, map)) return kFailed;
    std::string text;
    for (const std::string& line : TerminalReport(map)) text += line + '\n';
    return Succeed(text);
}

// The bytes Save PUD Info writes for the map, and in tw_sites() the name it
// proposes for them.
EMSCRIPTEN_KEEPALIVE int tw_info_file(const uint8_t* bytes, int size, const char* name) {
    PudMap map;
    if (!Load(bytes, size, name, map)) return kFailed;
    g_sites = ProposedInfoFileName(map.fileName);
    return Succeed(InfoFileText(BuildReport(map)));
}

// The line `tarnwick-cli info --json` prints for a file of that name.
EMSCRIPTEN_KEEPALIVE int tw_info(const uint8_t* bytes, int size, const char* name) {
    PudMap map;
    if (!Load(bytes, size, name, map)) return kFailed;
    std::string line;
    {
        JsonWriter json([&line](std::string_view piece) { line.append(piece); });
        WriteMapRecordJson(BuildMapRecord(map, name), &map, json);
    }
    return Succeed(line);
}

}  // extern "C"
