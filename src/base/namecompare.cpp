/*
 * Orders names by comparing bytes as unsigned values after folding ASCII capitals to lower case;
 * NameLess wraps CompareNames as a strict less-than for sorting.
 */
#include "base/namecompare.h"

#include <algorithm>

namespace tarnwick::base {

namespace {

unsigned char FoldedByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b - 'A' + 'a') : b;
}

}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char x = FoldedByte(a[i]);
        const unsigned char y = FoldedByte(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // A name that is a prefix of the other sorts first: "map" before "map2".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool NameLess(std::string_view a, std::string_view b) {
    return CompareNames(a, b) < 0;
}

}  // namespace tarnwick::base
