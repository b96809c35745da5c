/*
 * Builds JSON text in an in-memory buffer that Flush writes to the FILE the writer holds. Key and
 * every value call BeforeValue first. Strings are copied directly when PlainAscii finds nothing to
 * escape; otherwise they are decoded code point by code point and rewritten with JSON escapes.
 * String flushes once the buffer reaches kFlushAt; Key and the Number overloads leave flushing to
 * later calls.
 */
#include "cli/jsonwriter.h"

#include <charconv>

#include "base/utf8.h"
#include "cli/terminaltext.h"

namespace tarnwick::cli {

namespace {

// True when `text` can be copied as it is: no byte that needs escaping or
// checking (controls, quote, backslash, DEL and everything beyond ASCII).
bool PlainAscii(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // DEL and every byte of 0x80 or above take the slow path as well, so non-ASCII text is
        // decoded rather than copied.
        if (byte < 0x20 || byte >= 0x7F || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

void JsonWriter::Flush() {
    if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
    buffer_.clear();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    buffer_ += '"';
    // The name is appended without escaping, so callers pass key names that need none.
    buffer_.append(name);
    buffer_.append("\":", 2);
    // Records, for BeforeValue, that the next value belongs to this key.
    afterKey_ = true;
}

void JsonWriter::String(std::string_view utf8) {
    BeforeValue();
    buffer_ += '"';
    if (PlainAscii(utf8)) {
        buffer_.append(utf8);
    } else {
        AppendEscaped(utf8);
    }
    buffer_ += '"';
    if (buffer_.size() >= kFlushAt) Flush();
}

void JsonWriter::AppendEscaped(std::string_view utf8) {
    for (size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = base::NextCodePoint(utf8, pos);
        switch (cp) {
            case '"':
                buffer_ += "\\\"";
                break;
            case '\\':
                buffer_ += "\\\\";
                break;
            case '\b':
                buffer_ += "\\b";
                break;
            case '\f':
                buffer_ += "\\f";
                break;
            case '\n':
                buffer_ += "\\n";
                break;
            case '\r':
                buffer_ += "\\r";
                break;
            case '\t':
                buffer_ += "\\t";
                break;
            default:
                if (IsTerminalControl(cp)) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    buffer_ += "\\u00";
                    buffer_ += kHex[cp >> 4];
                    buffer_ += kHex[cp & 0xF];
                } else {
                    // Everything else, non-ASCII included, is written back as UTF-8 through
                    // base::AppendUtf8.
                    base::AppendUtf8(cp, buffer_);
                }
        }
    }
}

void JsonWriter::Number(int64_t value) {
    BeforeValue();
    // 24 characters hold any 64-bit integer: at most 20 digits plus a sign.
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    buffer_.append(text, static_cast<size_t>(end - text));
}

void JsonWriter::Number(uint64_t value) {
    BeforeValue();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    buffer_.append(text, static_cast<size_t>(end - text));
}

}  // namespace tarnwick::cli
