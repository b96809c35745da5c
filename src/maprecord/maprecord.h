#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "pud/pudmap.h"

namespace tarnwick {

// How many units of one type a player has.
struct UnitTypeCount {
    int type = 0;
    std::string name;
    unsigned count = 0;
};

// One player slot as the record tells it.
struct PlayerRecord {
    int player = 0;  // 1 to 8
    std::string colour;
    unsigned controller = 0;
    std::string controllerName;
    unsigned race = 0;
    std::string raceName;
    // The start location's tile; none when the file gives the player no
    // start (which a start at 0, 0 must not be mistaken for).
    std::optional<uint16_t> startX;
    std::optional<uint16_t> startY;
    unsigned gold = 0;
    unsigned lumber = 0;
    unsigned oil = 0;
    std::vector<UnitTypeCount> unitCounts;  // types the player has, by type id
};

// What the catalogue adds to a map's record: where its files lie in the site.
struct CatalogueFields {
    std::string relativePath;
    std::string sha256;
    std::string page;
    std::string thumbnail;
    std::string startPicture;
    std::string unitsPicture;
    std::optional<std::string> duplicateOf;  // relativePath of the first with the same bytes
};

// The figures of one player's start, as the balance analysis gives them. The
// record keeps a place for them; until the analysis fills it, it stays empty
// and no JSON field is written for it.
struct StartBalance {
    int player = 0;  // 1 to 8
};

// Everything known about one map, made once from the loaded map and read by
// every view of it: `info --json`, the catalogue's maps.json, index and pages,
// and the window's map list. Texts are UTF-8. The units themselves are not
// kept (a map may hold millions): the record has their counts per type, and a
// writer that wants each unit takes it from the map while it writes.
struct MapRecord {
    std::string path;  // as the user gave it
    std::string fileName;
    std::string description;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t tileCount = 0;
    uint16_t era = 0;
    std::string terrain;
    uint16_t playerCount = 0;
    uint32_t totalGold = 0;
    uint32_t totalOil = 0;
    MapStatistics statistics;
    uint16_t dominantClass = 0;
    std::array<PlayerRecord, kPlayerSlots> players;
    std::vector<ResourceSite> goldMines;
    std::vector<ResourceSite> oilPatches;
    std::vector<std::string> report;  // the report's lines, as `info` prints them
    std::vector<StartBalance> balance;
    std::optional<CatalogueFields> catalogue;
};

// The record of a loaded map; `path` is the path as the user gave it.
MapRecord BuildMapRecord(const PudMap& map, const std::string& path);

}  // namespace tarnwick
