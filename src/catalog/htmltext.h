#pragma once

#include <string>
#include <string_view>

namespace tarnwick::catalog {

// `text` (UTF-8) made safe inside HTML element content and quoted attribute
// values: & < > " ' become character references, so a map's name or
// description always shows as text and never becomes markup or script. Bytes
// that are not UTF-8 (a file name in another encoding) show as U+FFFD, as the
// page declares UTF-8.
std::string EscapeHtml(std::string_view text);

// A relative path made into a URL path: every byte other than letters,
// digits, "-._~" and "/" is percent-encoded, so spaces, "#", "?" and bytes
// past ASCII keep naming the same file from file://.
std::string PathToUrl(std::string_view path);

}  // namespace tarnwick::catalog
