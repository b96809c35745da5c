#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "catalog/mapentry.h"

namespace tarnwick::catalog {

struct CatalogOptions {
    std::vector<std::string> operands;  // folders (walked to the bottom) and files
    std::string outDir;
    std::string title = "Map catalogue";
    unsigned jobs = 1;  // worker threads, at least 1
    MapJsonFunction mapJson;
    // Called now and then from the calling thread with the maps done so far.
    std::function<void(size_t done, size_t total)> progress;
};

struct CatalogSummary {
    size_t files = 0;       // map files found
    size_t maps = 0;        // of those, the ones that read as maps
    size_t rewritten = 0;   // maps whose folder this run wrote
    size_t duplicates = 0;  // maps with the same bytes as an earlier one
    size_t removed = 0;     // folders of maps no longer in the tree
};

// Builds or brings up to date the static site in options.outDir: a folder per
// map under maps/, maps.json, the style sheet and scripts, and index.html,
// written last. Each file is replaced atomically and only when its content
// changes, so an interrupted run leaves the previous catalogue usable and a
// rerun over an unchanged tree writes nothing. Fails, before index.html is
// touched, when a file cannot be written.
base::Result<CatalogSummary> BuildCatalog(const CatalogOptions& options);

// Version of maps.json's layout, stated in the file.
inline constexpr int kMapsJsonSchemaVersion = 1;

}  // namespace tarnwick::catalog
