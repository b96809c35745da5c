/*
 * Turns a "file:" argument, in any letter case, into a local path and returns every other argument
 * unchanged. After the scheme, an optional "//host" part is accepted only when the host is empty
 * or localhost. The path must then be absolute, carry no query or fragment, and have well-formed
 * percent escapes, which are decoded into raw bytes.
 */
#include "cli/fileuri.h"

#include <cctype>
#include <string_view>

namespace tarnwick::cli {

namespace {

// Gives -1 for anything that is not a hex digit of either case.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // The prefix must be given in lower case, since only the text is lowered.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::optional<std::string> LocalPathOf(const std::string& argument) {
    if (!StartsWithNoCase(argument, "file:")) return argument;
    std::string_view rest = std::string_view(argument).substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return std::nullopt;
        const std::string_view host = rest.substr(0, slash);
        const bool local =
            host.empty() || (host.size() == 9 && StartsWithNoCase(host, "localhost"));
        if (!local) return std::nullopt;
        rest.remove_prefix(slash);
    }
    if (!rest.starts_with('/')) return std::nullopt;
    // A query or fragment has no place in a file name given to a thumbnailer.
    if (rest.find_first_of("?#") != std::string_view::npos) return std::nullopt;
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // A NUL, as it is or escaped, would cut the path short behind the
        // user's back.
        if (rest[i] == '\0') return std::nullopt;
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // Both digits must lie inside the string, so a trailing "%4" fails, and so does "%zz".
        const int high = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
        const int low = i + 2 < rest.size() ? HexValue(rest[i + 2]) : -1;
        // "%00" is refused for the NUL reason above; "%20" gives a space.
        if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

}  // namespace tarnwick::cli
