#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace tarnwick::catalog {

// A spot on a map picture that tells something while the pointer rests on it.
struct HoverSite {
    gfx::Rect rect;    // in the picture's pixels
    std::string text;  // "Gold Mine: 12,500"
};

struct MapPicture {
    std::string file;              // beside the page
    std::string caption;           // "Start positions"
    std::vector<HoverSite> sites;  // the first that contains a point wins
};

// A neighbouring map's page, for the previous and next links.
struct MapPageLink {
    std::string folder;  // its folder's name below maps/; empty when there is none
    std::string name;    // its path as listed

    bool operator==(const MapPageLink&) const = default;
};

// The links above a map's page: back to the index, and to the maps before and
// after it in path order. One line of its own, so that a rerun can put new
// neighbours into a page without building it again.
struct MapPageNav {
    MapPageLink previous;
    MapPageLink next;

    bool operator==(const MapPageNav&) const = default;
};

// Everything a map's own page shows. Texts are UTF-8.
struct MapPageContent {
    std::string fileName;
    std::string relativePath;
    std::string description;
    int pictureSide = 0;
    std::vector<MapPicture> pictures;
    std::vector<std::string> report;  // the report's lines
    std::string mapFileUrl;           // relative to the page
    std::string downloadName;         // the name a download of the map file gets
    MapPageNav nav;
    // The map's bytes in base64 for the live viewer, which reads them from the
    // page (a page opened from file:// may fetch nothing). Empty: the page
    // shows the static pictures only and loads no viewer.
    std::string liveMapBase64;
};

// Where a map page finds the web viewer's files, relative to the page.
inline constexpr const char* kViewerFromMapPage = "../../web/";

// The page as HTML. Every text is escaped; the page loads the catalogue's own
// style sheet and script, two folders up, and, with the map's bytes given, the
// live viewer from web/ beside them, which takes the static pictures' place
// once it has drawn the map.
std::string BuildMapPage(const MapPageContent& content);

// The page `html` (as BuildMapPage made it) with `nav` as its links; nullopt
// when `html` is no such page.
std::optional<std::string> WithMapPageNav(const std::string& html, const MapPageNav& nav);

}  // namespace tarnwick::catalog
