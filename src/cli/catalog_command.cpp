// tarnwick-cli catalog DIR... -o OUTDIR [--title TEXT] [--jobs N] [--link-maps]: a static
// web site over a tree of maps.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "base/tempfileregistry.h"
#include "base/terminaltext.h"
#include "catalog/catalog.h"
#include "cli/commands.h"
#include "cli/optionparser.h"

namespace tarnwick::cli {

namespace {

// Given to kUsage; the exit statuses it promises are kExitOk, kExitFailed and kExitUsage from
// commands.h.
constexpr const char* kCatalogUsage =
    "Usage: tarnwick-cli catalog DIR... -o OUTDIR [--title TEXT] [--jobs N] [--link-maps]\n"
    "\n"
    "Writes a catalogue of every map (*.pud, *.pud.gz) in the folders DIR and all\n"
    "folders below them to OUTDIR, a web site to open from OUTDIR/index.html\n"
    "without a network: a sortable, filterable list of the maps, a page per map\n"
    "and maps.json. Each map's file is put into the site (a hard link where the\n"
    "file system allows, else a copy) and every link is relative, so OUTDIR can be\n"
    "moved or published as it is. Files that are not maps are listed with the\n"
    "reason. Run again, only what changed is written, and pages of maps that are\n"
    "gone are removed.\n"
    "\n"
    "  -o, --output OUTDIR   where the catalogue goes (made when missing)\n"
    "  --title TEXT          the index page's heading (default \"Map catalogue\")\n"
    "  -j, --jobs N          maps read at once (default: the number of cores)\n"
    "  --link-maps           link each page to the map file where it lies instead\n"
    "                        of putting the file into the site\n"
    "\n"
    "On success, a closing line on standard error counts the maps, the unreadable\n"
    "files and the duplicates and names the index page.\n"
    "\n"
    "Exit status: 0 written, 1 a folder given cannot be read or a file cannot be\n"
    "written (the catalogue before stays as it was), 2 usage error.\n";

// Ties the command name to its usage text; its Error result is returned as the exit status on
// usage mistakes.
constexpr CommandUsage kUsage{"catalog", kCatalogUsage};

// Each worker saves one file at a time; the signal clean-up must know them all.
constexpr int kMaxJobs = 1024;
// The job count must stay below the temporary-file slots, so that every worker's file in progress
// can be registered at once for clean-up on a signal.
static_assert(kMaxJobs < base::kTemporaryFileSlots);

// Accepts only whole numbers from 1 to kMaxJobs: "8" gives 8, while "0" or "2000" fail. On failure
// `jobs` keeps its earlier value.
bool ParseJobs(const std::string& text, unsigned& jobs) {
    int value = 0;
    if (!ParseBoundedNumber(text, 1, kMaxJobs, value)) return false;
    jobs = static_cast<unsigned>(value);
    return true;
}

// "\r123 of 231 maps, 85 maps/s" on a terminal, rewritten in place.
class TerminalProgress {
public:
    TerminalProgress() : start_(std::chrono::steady_clock::now()) {}

    // The rate is maps done per second since construction, e.g. 85 done after 1.0 s prints "85
    // maps/s". The leading \r overwrites the previous text, and the trailing space blanks one
    // leftover character when the text gets shorter.
    void operator()(size_t done, size_t total) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        // On a call before any measurable time has passed, the rate is 0 rather than a division by
        // zero.
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
        std::fprintf(stderr, "\r%zu of %zu maps, %.0f maps/s ", done, total, rate);
        std::fflush(stderr);
        // Remembered so that Finish ends the line only if progress was ever drawn.
        shown_ = true;
    }
    // Must run after the last update and before any other stderr message, or that message would
    // continue the progress line.
    void Finish() {
        if (shown_) std::fputc('\n', stderr);
    }

private:
    std::chrono::steady_clock::time_point start_;
    bool shown_ = false;
};

// Only exactly 1 takes the singular: 0 gives "0 maps". Passing "unreadable" for both forms keeps
// that word unchanged.
std::string Count(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// "Catalogued 231 maps, 3 unreadable, 5 duplicates: site/index.html"
std::string ClosingLine(const catalog::CatalogSummary& summary) {
    return "Catalogued " + Count(summary.maps, "map", "maps") + ", " +
           Count(summary.unreadable, "unreadable", "unreadable") + ", " +
           Count(summary.duplicates, "duplicate", "duplicates") + ": " +
           base::TerminalSafe(summary.indexPath);
}

// The web viewer's folder for the live map pages: the one named by
// TARNWICK_WEB_DIR, else the build's this program was made in, else the
// installed package's; empty when none holds a viewer.
std::string FindViewer() {
    // A folder holds the viewer only when both index.html and tarnwick-live.js in it are readable;
    // an empty name never does.
    const auto holdsViewer = [](const std::string& folder) {
        return !folder.empty() && ::access((folder + "/index.html").c_str(), R_OK) == 0 &&
               ::access((folder + "/tarnwick-live.js").c_str(), R_OK) == 0;
    };
    // A set TARNWICK_WEB_DIR is final. If it lacks the viewer the result is empty, and the build
    // and installed folders are not tried.
    if (const char* chosen = std::getenv("TARNWICK_WEB_DIR"))
        return holdsViewer(chosen) ? chosen : "";
    // The build folder is tried before the installed one, so a program run from its build tree
    // uses that tree's viewer.
    for (const char* folder : {TARNWICK_WEB_SITE_BUILD, TARNWICK_WEB_SITE_INSTALLED})
        if (holdsViewer(folder)) return folder;
    return {};
}

}  // namespace

int RunCatalog(const std::vector<std::string>& args) {
    enum { kHelp, kOutput, kTitle, kJobs, kLinkMaps };
    static constexpr AcceptedOption kOptions[] = {
        {kHelp, "h", "help", false},         {kOutput, "o", "output", true},
        {kTitle, "", "title", true},         {kJobs, "j", "jobs", true},
        {kLinkMaps, "", "link-maps", false},
    };
    ParsedArgs parsed;
    if (const std::optional<int> done = StartCommand(args, kOptions, kHelp, kUsage, parsed))
        return *done;
    catalog::CatalogOptions options;
    // hardware_concurrency may report 0 when unknown; the max keeps at least one job.
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    // Options apply in the order given, so a repeated -o, --title or --jobs keeps the last value.
    for (const ParsedOption& option : parsed.options) {
        if (option.id == kOutput) options.outDir = option.value;
        if (option.id == kTitle) options.title = option.value;
        if (option.id == kLinkMaps) options.linkMaps = true;
        if (option.id == kJobs && !ParseJobs(option.value, options.jobs))
            return kUsage.Error("--jobs needs a number from 1 to 1024");
    }
    // These checks run only after every option is read, so a bad --jobs is reported before a
    // missing -o.
    if (options.outDir.empty()) return kUsage.Error("give the folder to write with -o OUTDIR");
    if (parsed.operands.empty()) return kUsage.Error("give at least one folder of maps");
    // A "-" operand is refused even among folders, since a catalogue reads only named files.
    for (const std::string& operand : parsed.operands)
        if (operand == "-")
            return kUsage.Error("a catalogue is made from folders and files, not standard input");
    options.operands = parsed.operands;
    options.webSite = FindViewer();
    // A missing viewer only warns: webSite stays empty and the catalogue is still built.
    if (options.webSite.empty())
        std::fprintf(stderr,
                     "tarnwick-cli: the web viewer is not installed; map pages show their "
                     "pictures without it\n");

    TerminalProgress progress;
    // Progress is drawn only when stderr is a terminal, so redirected output gets no \r rewrites.
    // The lambda holds `progress` by reference, which lives until after BuildCatalog returns.
    if (::isatty(STDERR_FILENO))
        options.progress = [&](size_t done, size_t total) { progress(done, total); };
    const base::Result<catalog::CatalogSummary> built = catalog::BuildCatalog(options);
    // Runs on failure too, so the error message starts on a line of its own.
    progress.Finish();
    if (!built) {
        std::fprintf(stderr, "tarnwick-cli: %s\n", base::TerminalSafe(built.Err().Text()).c_str());
        return kExitFailed;
    }
    // The closing line goes to stderr, as the usage text says; stdout gets nothing.
    std::fprintf(stderr, "%s\n", ClosingLine(*built).c_str());
    return kExitOk;
}

}  // namespace tarnwick::cli
