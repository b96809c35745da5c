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
    // Link each map's page to the map file where it lies, instead of putting
    // the file (a hard link where the file system allows, else a copy) into
    // the site, which can then be moved or published as it is.
    bool linkMaps = false;
    // The web viewer's folder (index.html and its files). When given, it is
    // copied to web/ in the site, each map's page shows the viewer for its map
    // in place of the static pictures, and the index links to the viewer.
    // Empty: the pages keep the static pictures only.
    std::string webSite;
    // Called now and then from the calling thread with the maps done so far.
    std::function<void(size_t done, size_t total)> progress;
};

// What a run catalogued.
struct CatalogSummary {
    size_t maps = 0;        // pages in the index
    size_t unreadable = 0;  // files listed with the reason they are no map
    size_t duplicates = 0;  // maps with the same bytes as one before them
    std::string indexPath;  // options.outDir + "/index.html"
};

// Builds or brings up to date the static site in options.outDir: a folder per
// map under maps/, maps.json, the style sheet and scripts, the web viewer under
// web/ when options.webSite names it, and index.html,
// written last. Each file is replaced atomically and only when its content
// changes, so an interrupted run leaves the previous catalogue usable and a
// rerun over an unchanged tree writes nothing; what a killed run left behind
// is removed. Fails, before anything is written, when an operand does not
// exist or a folder cannot be read, and before index.html is touched, when a
// file cannot be written.
base::Result<CatalogSummary> BuildCatalog(const CatalogOptions& options);

// Version of maps.json's layout, stated in the file.
inline constexpr int kMapsJsonSchemaVersion = 2;

}  // namespace tarnwick::catalog
