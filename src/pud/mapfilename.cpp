/*
 * Recognises map file names by their ending, in any letter case.
 */
#include "pud/mapfilename.h"

#include "base/namecompare.h"

namespace tarnwick {

namespace {

bool EndsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    // Strictly longer, so a name that is only ".pud" does not count.
    return name.size() > suffix.size() &&
           base::CompareNames(name.substr(name.size() - suffix.size()), suffix) == 0;
}

}  // namespace

bool IsMapFileName(std::string_view name) {
    return EndsWithIgnoringCase(name, ".pud") || EndsWithIgnoringCase(name, ".pud.gz");
}

}  // namespace tarnwick
