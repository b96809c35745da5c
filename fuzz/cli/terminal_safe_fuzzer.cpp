// TerminalSafe over any bytes: the result is valid UTF-8 without a character
// a terminal would act on.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/terminaltext.h"
#include "base/utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarnwick;
    const std::string safe =
        base::TerminalSafe(std::string_view(reinterpret_cast<const char*>(data), size));
    for (size_t pos = 0; pos < safe.size();) {
        const size_t before = pos;
        const char32_t cp = base::NextCodePoint(safe, pos);
        if (pos <= before || base::IsControlCharacter(cp)) std::abort();
        // A U+FFFD in the output is the replacement's own three bytes.
        if (cp == 0xFFFD && safe.compare(before, 3, "\xEF\xBF\xBD") != 0) std::abort();
    }
    return 0;
}
