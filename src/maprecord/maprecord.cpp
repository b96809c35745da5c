/*
 * Turns a loaded map into its record. It copies the map's figures, turns codes into names,
 * converts the description to UTF-8 and builds one PlayerRecord per slot with BuildPlayer. The
 * report lines are made last, from the converted texts.
 */
#include "maprecord/maprecord.h"

#include "pud/nametables.h"
#include "pud/pudreport.h"
#include "pud/unittypes.h"
#include "pud/windows1252.h"

namespace tarnwick {

namespace {

PlayerRecord BuildPlayer(const PudMap& map, int p) {
    const PlayerSlot& slot = map.players[p];
    PlayerRecord player;
    // Slots count from 0 in the map and from 1 in the record, so slot 0 becomes player 1.
    player.player = p + 1;
    player.colour = PlayerColourName(static_cast<unsigned>(p));
    player.controller = slot.controller;
    player.controllerName = ControllerName(slot.controller);
    player.race = slot.race;
    player.raceName = RaceName(slot.race);
    if (slot.hasStart) {
        player.startX = slot.startX;
        player.startY = slot.startY;
    }
    player.gold = slot.gold;
    player.lumber = slot.lumber;
    player.oil = slot.oil;
    // Only types with a nonzero count are kept, in rising type order.
    for (int type = 0; type < kUnitTypeCount; ++type)
        if (const unsigned n = map.unitCounts[p][type])
            player.unitCounts.push_back({type, UnitTypeName(type), n});
    return player;
}

}  // namespace

MapRecord BuildMapRecord(const PudMap& map, const std::string& path) {
    MapRecord record;
    record.path = path;
    // File names are left as the system gives them (bytes that are not UTF-8
    // become U+FFFD when written); descriptions are Windows code page text.
    record.fileName = map.fileName;
    record.description = Windows1252ToUtf8(map.description);
    record.width = map.width;
    record.height = map.height;
    record.tileCount = map.tileCount;
    record.era = map.era;
    record.terrain = TerrainName(map.era);
    record.playerCount = map.playerCount;
    record.totalGold = map.totalGold;
    record.totalOil = map.totalOil;
    record.statistics = map.stats;
    record.dominantClass = map.dominantClass;
    // Every slot is built, not just playerCount of them.
    for (int p = 0; p < kPlayerSlots; ++p) record.players[p] = BuildPlayer(map, p);
    record.goldMines = map.goldMines;
    record.oilPatches = map.oilPatches;
    // This runs after the description is converted, so the report shows the UTF-8 text.
    record.report = BuildReportWithTexts(map, map.fileName, record.description);
    return record;
}

}  // namespace tarnwick
