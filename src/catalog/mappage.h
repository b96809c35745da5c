#pragma once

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

// Everything a map's own page shows. Texts are UTF-8.
struct MapPageContent {
    std::string fileName;
    std::string relativePath;
    std::string description;
    int pictureSide = 0;
    std::vector<MapPicture> pictures;
    std::vector<std::string> report;  // the report's lines
    std::string mapFileUrl;           // relative to the page
};

// The page as HTML. Every text is escaped; the page loads only the
// catalogue's own style sheet and script, two folders up.
std::string BuildMapPage(const MapPageContent& content);

}  // namespace tarnwick::catalog
