#pragma once

#include <string_view>

namespace tarnwick::base {

// The order in which names are listed everywhere (the browse list, the map
// list, a catalogue): the bytes compared as unsigned values after folding
// ASCII capitals to lower case. Bytes past ASCII are compared as they are, so
// the order needs no locale and is the same on every machine.

// Negative, zero or positive as `a` sorts before, with or after `b`.
int CompareNames(std::string_view a, std::string_view b);

// True when `a` sorts strictly before `b`; names that differ only in ASCII
// letter case are equal.
bool NameLess(std::string_view a, std::string_view b);

}  // namespace tarnwick::base
