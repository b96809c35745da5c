/*
 * Writes compact JSON through a 64 KiB buffer: each value method first calls BeforeValue for its
 * comma, then appends with Put, which hands full buffers to put_. Strings are copied whole when
 * PlainAscii finds nothing to escape; otherwise AppendEscaped rebuilds them code point by code
 * point.
 */
#include "maprecord/jsonwriter.h"

#include <charconv>
#include <cstring>

#include "base/utf8.h"

namespace tarnwick {

namespace {

// True when `text` can be copied as it is: no byte that needs escaping or
// checking (controls, quote, backslash, DEL and everything beyond ASCII).
bool PlainAscii(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

JsonWriter::JsonWriter(std::FILE* out)
    : put_([out](std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), out); }) {}

void JsonWriter::Flush() {
    if (used_ > 0) put_(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void JsonWriter::Put(std::string_view bytes) {
    // Flushing first keeps the output in order. A piece larger than the whole buffer, say 70000
    // bytes, then bypasses it, while 1000 bytes with 65000 already used go into the emptied
    // buffer.
    if (bytes.size() > kCapacity - used_) {
        Flush();
        if (bytes.size() > kCapacity) {
            put_(bytes);
            return;
        }
    }
    std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    Put('"');
    Put(name);
    Put('"');
    Put(':');
    // This stops the value that follows from getting a comma. BeforeValue above has already marked
    // the object as holding a value, so the next key gets one.
    afterKey_ = true;
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    Put('"');
    if (PlainAscii(utf8)) {
        Put(utf8);
    } else {
        AppendEscaped(utf8);
    }
    Put('"');
}

void JsonWriter::AppendEscaped(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();) {
        // NextCodePoint moves pos past what it decodes; the loop has no other step.
        const char32_t cp = base::NextCodePoint(utf8, pos);
        switch (cp) {
            case '"':
                Put("\\\"");
                break;
            case '\\':
                Put("\\\\");
                break;
            case '\b':
                Put("\\b");
                break;
            case '\f':
                Put("\\f");
                break;
            case '\n':
                Put("\\n");
                break;
            case '\r':
                Put("\\r");
                break;
            case '\t':
                Put("\\t");
                break;
            default:
                if (base::IsControlCharacter(cp)) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    Put("\\u00");
                    Put(kHex[cp >> 4]);
                    Put(kHex[cp & 0xF]);
                } else {
                    std::string encoded;
                    base::AppendUtf8(cp, encoded);
                    Put(encoded);
                }
        }
    }
}

void JsonWriter::Number(int64_t value) {
    BeforeValue();
    char text[24];
    // 24 chars hold the longest 64-bit value, which is 20 characters with the sign.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Put(std::string_view(text, static_cast<size_t>(end - text)));
}

void JsonWriter::Number(uint64_t value) {
    BeforeValue();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Put(std::string_view(text, static_cast<size_t>(end - text)));
}

void JsonWriter::Null() {
    BeforeValue();
    Put("null");
}

}  // namespace tarnwick
