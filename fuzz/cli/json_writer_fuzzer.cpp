// The JSON writer over hostile text: the document always parses, holds no raw
// control byte, and each string that was valid UTF-8 reads back as written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/utf8.h"
#include "maprecord/jsonwriter.h"

namespace {

bool ValidUtf8(const std::string& text) {
    for (size_t pos = 0; pos < text.size();) {
        const size_t before = pos;
        const char32_t cp = tarnwick::base::NextCodePoint(text, pos);
        if (cp == 0xFFFD && text.compare(before, 3, "\xEF\xBF\xBD") != 0) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Pieces split at 0xFF bytes become strings of an array, each under a key.
    std::vector<std::string> pieces(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF) {
            pieces.emplace_back();
        } else {
            pieces.back() += static_cast<char>(data[i]);
        }
    }
    std::FILE* file = std::tmpfile();
    if (file == nullptr) return 0;
    {
        tarnwick::JsonWriter json(file);
        json.BeginObject();
        json.Key("strings");
        json.BeginArray();
        for (const std::string& piece : pieces) json.String(piece);
        json.EndArray();
        json.Member("count", pieces.size());
        json.EndObject();
    }
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) std::abort();
    const nlohmann::json parsed = nlohmann::json::parse(text);  // throws, so aborts, if invalid
    const auto& strings = parsed.at("strings");
    if (strings.size() != pieces.size() || parsed.at("count") != pieces.size()) std::abort();
    for (size_t i = 0; i < pieces.size(); ++i)
        if (ValidUtf8(pieces[i]) && strings[i].get<std::string>() != pieces[i]) std::abort();
    return 0;
}
