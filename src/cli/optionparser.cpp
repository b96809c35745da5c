/*
 * Implements the GNU-style argument splitting declared for ParseArgs, the start that every command
 * shares, and a bounded decimal parser. ParseArgs walks the words once, looks options up by long
 * or short name among the accepted ones, and stops at the first problem. StartCommand runs it and
 * turns an error or the help option into an exit status before a command reads its options.
 */
#include "cli/optionparser.h"

#include <cstdio>
#include <cstdlib>

#include "cli/commands.h"

namespace tarnwick::cli {

namespace {

const AcceptedOption* FindLong(std::span<const AcceptedOption> accepted, std::string_view name) {
    for (const AcceptedOption& candidate : accepted)
        if (!candidate.longName.empty() && candidate.longName == name) return &candidate;
    return nullptr;
}

const AcceptedOption* FindShort(std::span<const AcceptedOption> accepted, char letter) {
    for (const AcceptedOption& candidate : accepted)
        if (candidate.shortName.size() == 1 && candidate.shortName[0] == letter) return &candidate;
    return nullptr;
}

}  // namespace

bool ParsedArgs::Has(int id) const {
    for (const ParsedOption& option : options)
        if (option.id == id) return true;
    return false;
}

ParsedArgs ParseArgs(std::span<const std::string> args, std::span<const AcceptedOption> accepted) {
    ParsedArgs parsed;
    bool optionsDone = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and any word that does not start with a dash are operands, as is every word
        // after "--".
        if (optionsDone || arg.size() < 2 || arg[0] != '-') {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsDone = true;
            continue;
        }
        const AcceptedOption* match = nullptr;
        std::string spelled;
        std::string value;
        bool hasInlineValue = false;
        if (arg[1] == '-') {
            const size_t equals = arg.find('=');
            // For "--size=256", spelled is "--size" and value is "256"; without "=" the whole word
            // is spelled, and the name is what follows the two dashes.
            spelled = arg.substr(0, equals);
            match = FindLong(accepted, std::string_view(spelled).substr(2));
            if (equals != std::string::npos) {
                hasInlineValue = true;
                value = arg.substr(equals + 1);
            }
        } else {
            spelled = arg.substr(0, 2);
            match = FindShort(accepted, arg[1]);
            // "-s256": the rest of the word is the value of an option that takes one.
            if (arg.size() > 2) {
                // Letters are not bundled: with -r taking no value, "-rx" is reported whole as
                // unknown option '-rx'.
                if (match && match->takesValue) {
                    hasInlineValue = true;
                    value = arg.substr(2);
                } else {
                    match = nullptr;
                    spelled = arg;
                }
            }
        }
        if (!match) {
            parsed.error = "unknown option '" + spelled + "'";
            return parsed;
        }
        // An option that takes a value and has none inline consumes the next word; if no word is
        // left, that is an error.
        if (match->takesValue && !hasInlineValue) {
            if (i + 1 >= args.size()) {
                parsed.error = "option '" + spelled + "' needs a value";
                return parsed;
            }
            // The next word is the value even when it starts with a dash, so
            // "-o -" names standard output.
            value = args[++i];
        } else if (!match->takesValue && hasInlineValue) {
            parsed.error = "option '" + spelled + "' takes no value";
            return parsed;
        }
        // Options are kept in order and repeats are all kept, so a command that loops over them,
        // as picture does, ends with the last value.
        parsed.options.push_back({match->id, std::move(value), std::move(spelled)});
    }
    return parsed;
}

int UsageError(std::string_view command, std::string_view problem, std::string_view usage) {
    std::fprintf(stderr, "tarnwick-cli %.*s: %.*s\n\n%.*s", static_cast<int>(command.size()),
                 command.data(), static_cast<int>(problem.size()), problem.data(),
                 static_cast<int>(usage.size()), usage.data());
    return kExitUsage;
}

std::optional<int> StartCommand(std::span<const std::string> args,
                                std::span<const AcceptedOption> accepted, int helpId,
                                const CommandUsage& usage, ParsedArgs& parsed) {
    parsed = ParseArgs(args, accepted);
    // A parse error is reported as a usage error before the help option is looked at.
    if (!parsed.Ok()) return usage.Error(parsed.error);
    if (parsed.Has(helpId)) {
        std::fwrite(usage.text.data(), 1, usage.text.size(), stdout);
        return kExitOk;
    }
    return std::nullopt;
}

bool ParseBoundedNumber(const std::string& text, int min, int max, int& value) {
    // Nine digits cannot overflow an int.
    if (text.empty() || text.size() > 9 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // At most nine digits stay below 1,000,000,000, so atoi cannot overflow; leading zeros pass,
    // so "0016" reads as 16.
    const int number = std::atoi(text.c_str());
    if (number < min || number > max) return false;
    value = number;
    return true;
}

}  // namespace tarnwick::cli
