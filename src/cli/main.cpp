/*
 * Entry point of the command-line tool. Run picks a command by the first argument and hands the
 * remaining words to that command's function, and main passes the returned status through
 * FinishStandardOutput. That function closes standard output and turns a late write error into a
 * failure. Help and version go to standard output with success, while no command, or an unknown
 * one, prints the usage on stderr with the usage exit status. Removal of temporary files on
 * signals is set up before any command runs.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/tempfileregistry.h"
#include "cli/commands.h"
#include "tarnwick/version.h"

namespace {

// Printed on stdout when help is asked for, and on stderr after a missing or unknown command;
// picture has its own longer usage text for its own --help.
constexpr const char* kUsage =
    "Usage: tarnwick-cli COMMAND [OPTIONS] ...\n"
    "\n"
    "Commands:\n"
    "  info [-r] [--json] FILE|DIR... print the summary of each map (--json: one JSON\n"
    "                                 object per map, one per line); -r walks folders\n"
    "  picture MAP -o OUT [--format F] [--size N] [--markers start|units|none] [--scheme mono]\n"
    "                                 write the map picture (GIF, PCX, BMP, ICO or PNG by\n"
    "                                 OUT's name or --format)\n"
    "  convert IN OUT                 write a GIF, PCX, BMP or ICO picture again, as GIF,\n"
    "                                 PCX, BMP, ICO or PNG by OUT's name\n"
    "  thumbnail [-s SIZE] MAP OUT    write a SIZE x SIZE PNG of the map with its start\n"
    "                                 positions (default 256), as file managers show it\n"
    "  balance [-r] [--json] FILE|DIR...\n"
    "                                 print each start's gold, lumber and distances and\n"
    "                                 whether the map is fair (--json: one object per map)\n"
    "  catalog DIR... -o OUTDIR [--title TEXT] [--jobs N]\n"
    "                                 write a web catalogue of every map in the folders\n"
    "\n"
    "Options:\n"
    "  -h, --help                     show this help and exit\n"
    "  -V, --version                  show the version and exit\n"
    "\n"
    "An option's value may follow it (--size 256) or be joined to it (--size=256,\n"
    "-ox.gif). -- ends the options. A map named - is read from standard input.\n"
    "Maps may be gzip-compressed (.pud.gz).\n";

// Everything a command printed must have reached standard output; a full disk
// or a closed pipe found only when the buffer is flushed still fails the run.
int FinishStandardOutput(int status) {
    // The error flag is read before fclose, because a closed stream can no longer be queried; it
    // catches writes that already failed while the command ran.
    const bool failedBefore = std::ferror(stdout) != 0;
    // errno is cleared so a value left over from earlier calls is not reported as the reason; when
    // neither step set it, the message says only "write error".
    errno = 0;
    const bool closeFailed = std::fclose(stdout) != 0;
    if (!failedBefore && !closeFailed) return status;
    const int error = errno;
    std::fprintf(stderr, "tarnwick-cli: standard output: %s\n",
                 error ? std::strerror(error) : "write error");
    // A command that already failed keeps its own status (for example 2 for a usage error); only a
    // run that would have succeeded becomes a failure.
    return status == tarnwick::cli::kExitOk ? tarnwick::cli::kExitFailed : status;
}

int Run(int argc, char** argv) {
    using namespace tarnwick::cli;
    // A save cut short by Ctrl+C, kill or a closed terminal leaves no temporary file.
    tarnwick::base::RemoveTemporaryFilesOnSignals();
    // With no command at all, the usage is shown as an error on stderr, unlike help that was asked
    // for, which goes to stdout.
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    // Only the first word is checked here, so a -h after a command name is left for that command
    // to answer.
    const std::string command = argv[1];
    if (command == "-h" || command == "--help" || command == "help") {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (command == "-V" || command == "--version") {
        std::puts("tarnwick-cli " TARNWICK_VERSION);
        return kExitOk;
    }
    // The program and command names are dropped; each command parses only the words after them.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "info") return RunInfo(args);
    if (command == "picture") return RunPicture(args);
    if (command == "convert") return RunConvert(args);
    if (command == "thumbnail") return RunThumbnail(args);
    if (command == "catalog") return RunCatalog(args);
    if (command == "balance") return RunBalance(args);
    std::fprintf(stderr, "tarnwick-cli: unknown command '%s'\n\n%s", command.c_str(), kUsage);
    return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    return FinishStandardOutput(Run(argc, argv));
}
