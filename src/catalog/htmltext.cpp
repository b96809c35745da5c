/*
 * Encodes text for the generated pages: EscapeHtml for text placed in element content or quoted
 * attributes, and PathToUrl for paths placed in href or src.
 */
#include "catalog/htmltext.h"

#include "base/utf8.h"

namespace tarnwick::catalog {

std::string EscapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // The switch sees the bytes that base::ValidUtf8 yields, so a replacement character's bytes go
    // through the default case unchanged.
    for (const char c : base::ValidUtf8(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string PathToUrl(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto b = static_cast<unsigned char>(c);
        // '/' stays plain so a path keeps its separators.
        const bool plain = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' || b == '~' ||
                           b == '/';
        if (plain) {
            out += c;
        } else {
            out += '%';
            // High nibble, then low nibble: a space (0x20) becomes "%20", and the byte 0xE9
            // becomes "%E9".
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

}  // namespace tarnwick::catalog
