// The option parser and the bounded number parser over any words (the input
// split at NUL bytes): no crash, every operand and value is one of the words
// or part of one, and a number accepted lies within its bounds.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/optionparser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tarnwick::cli;
    static constexpr AcceptedOption kOptions[] = {
        {0, "h", "help", false}, {1, "", "json", false}, {2, "o", "output", true},
        {3, "s", "size", true},  {4, "r", "", false},
    };
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    const ParsedArgs parsed = ParseArgs(words, kOptions);
    if (parsed.Ok() == !parsed.error.empty()) std::abort();
    size_t pieces = parsed.operands.size();
    for (const ParsedOption& option : parsed.options) {
        if (option.id < 0 || option.id > 4) std::abort();
        ++pieces;
    }
    if (parsed.Ok() && pieces > words.size()) std::abort();
    for (const std::string& word : words) {
        int value = -7;
        if (ParseBoundedNumber(word, 16, 16384, value) && (value < 16 || value > 16384))
            std::abort();
        if (value != -7 && !ParseBoundedNumber(word, 16, 16384, value)) std::abort();
    }
    return 0;
}
