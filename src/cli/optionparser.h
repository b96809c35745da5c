#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::cli {

// One option a command accepts. Either name may be empty: `shortName` is the
// letter after a single dash ("o" for -o), `longName` the word after two dashes
// ("output" for --output). `id` is the command's own code for it.
struct AcceptedOption {
    int id = 0;
    std::string_view shortName;
    std::string_view longName;
    bool takesValue = false;
};

struct ParsedOption {
    int id = 0;
    std::string value;    // empty for an option without a value
    std::string spelled;  // as the user wrote it, without any "=value", for messages
};

// The arguments of one command, split the way GNU tools split them: options and
// operands may come in any order; "--" ends the options (everything after it is
// an operand, even "-x"); a lone "-" is an operand (standard input or output);
// a value is given as "--name value", "--name=value", "-n value" or "-nvalue".
struct ParsedArgs {
    std::vector<ParsedOption> options;  // in the order given
    std::vector<std::string> operands;
    std::string error;  // empty when the arguments parse; else what is wrong

    bool Ok() const { return error.empty(); }
    // True when an option of `id` was given.
    bool Has(int id) const;
};

// Splits `args` (the words after the command name) by `accepted`. A word that
// looks like an option but names none of them, an option missing its value, or
// a value given to an option that takes none, is reported in `error`.
ParsedArgs ParseArgs(std::span<const std::string> args, std::span<const AcceptedOption> accepted);

// `text` as a whole number from `min` to `max`, written in decimal digits only
// (no sign, no spaces). False, `value` unchanged, for anything else.
bool ParseBoundedNumber(const std::string& text, int min, int max, int& value);

// Prints "tarnwick-cli COMMAND: PROBLEM", a blank line and `usage` on stderr and
// returns the exit status of a usage error.
int UsageError(std::string_view command, std::string_view problem, std::string_view usage);

// A command's name ("info") and the usage text its --help prints.
struct CommandUsage {
    std::string_view command;
    std::string_view text;
    // UsageError for this command.
    int Error(std::string_view problem) const { return UsageError(command, problem, text); }
};

// The start every command shares: splits `args` by `accepted`; arguments that
// do not parse are a usage error, and the option `helpId` prints the usage on
// standard output. Returns the exit status when either ends the command,
// nothing when the command goes on with `parsed`.
std::optional<int> StartCommand(std::span<const std::string> args,
                                std::span<const AcceptedOption> accepted, int helpId,
                                const CommandUsage& usage, ParsedArgs& parsed);

}  // namespace tarnwick::cli
