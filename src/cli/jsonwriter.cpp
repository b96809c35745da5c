#include "cli/jsonwriter.h"

#include <charconv>

#include "base/utf8.h"
#include "cli/terminaltext.h"

namespace tarnwick::cli {

void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasValue_.empty()) {
        if (hasValue_.back()) Put(',');
        hasValue_.back() = true;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    Put('{');
    hasValue_.push_back(false);
}

void JsonWriter::EndObject() {
    hasValue_.pop_back();
    Put('}');
}

void JsonWriter::BeginArray() {
    BeforeValue();
    Put('[');
    hasValue_.push_back(false);
}

void JsonWriter::EndArray() {
    hasValue_.pop_back();
    Put(']');
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    Put(':');
    afterKey_ = true;
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    std::string out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = base::NextCodePoint(utf8, pos);
        switch (cp) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (IsTerminalControl(cp)) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += kHex[cp >> 4];
                    out += kHex[cp & 0xF];
                } else {
                    base::AppendUtf8(cp, out);
                }
        }
    }
    out += '"';
    Put(out);
}

void JsonWriter::Number(int64_t value) {
    BeforeValue();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Put(std::string_view(text, static_cast<size_t>(end - text)));
}

void JsonWriter::Number(uint64_t value) {
    BeforeValue();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Put(std::string_view(text, static_cast<size_t>(end - text)));
}

}  // namespace tarnwick::cli
