#include "cli/mapjson.h"

#include <nlohmann/json.hpp>

#include "pud/nametables.h"
#include "pud/pudreport.h"
#include "pud/unittypes.h"
#include "pud/windows1252.h"

namespace tarnwick::cli {

namespace {

using Json = nlohmann::ordered_json;

Json SitesToJson(const std::vector<ResourceSite>& sites) {
    Json list = Json::array();
    for (const ResourceSite& site : sites)
        list.push_back({{"x", site.x}, {"y", site.y}, {"amount", site.amount}});
    return list;
}

Json PlayerToJson(const PudMap& map, int p) {
    const PlayerSlot& slot = map.players[p];
    Json counts = Json::array();
    for (int type = 0; type < kUnitTypeCount; ++type)
        if (const unsigned n = map.unitCounts[p][type])
            counts.push_back({{"type", type}, {"name", UnitTypeName(type)}, {"count", n}});
    Json units = Json::array();
    for (const PudUnit& unit : map.playerUnits[p])
        units.push_back({{"x", unit.x},
                         {"y", unit.y},
                         {"type", unit.type},
                         {"name", UnitTypeName(unit.type)},
                         {"data", unit.data}});
    return {{"player", p + 1},
            {"colour", PlayerColorName(p)},
            {"controller", slot.controller},
            {"controllerName", ControllerName(slot.controller)},
            {"race", slot.race},
            {"raceName", RaceName(slot.race)},
            {"startX", slot.startX},
            {"startY", slot.startY},
            {"gold", slot.gold},
            {"lumber", slot.lumber},
            {"oil", slot.oil},
            {"unitCounts", std::move(counts)},
            {"units", std::move(units)}};
}

}  // namespace

std::string MapToJson(const PudMap& map, const std::string& path) {
    // Descriptions are Windows code page text; file names are left as the
    // system gives them (bytes that are not UTF-8 become U+FFFD on output).
    const std::string description = Windows1252ToUtf8(map.description);
    PudReport report = BuildReport(map);
    report[ReportLayout::kDescription] = DescriptionLine(description);

    const MapStatistics& s = map.stats;
    Json players = Json::array();
    for (int p = 0; p < kPlayerSlots; ++p) players.push_back(PlayerToJson(map, p));
    const Json json = {
        {"path", path},
        {"fileName", map.fileName},
        {"description", description},
        {"width", map.width},
        {"height", map.height},
        {"tileCount", map.tileCount},
        {"era", map.era},
        {"terrain", TerrainName(map.era)},
        {"playerCount", map.playerCount},
        {"totalGold", map.totalGold},
        {"totalOil", map.totalOil},
        {"statistics",
         {{"totalLumber", s.totalLumber},
          {"startMineMin", s.startMineMin},
          {"startMineMax", s.startMineMax},
          {"otherMineMin", s.otherMineMin},
          {"otherMineMax", s.otherMineMax},
          {"openLandPercent", s.openLandPercent},
          {"forestPercent", s.forestPercent},
          {"waterPercent", s.waterPercent},
          {"mountainPercent", s.mountainPercent},
          {"dominantClass", map.dominantClass}}},
        {"players", std::move(players)},
        {"goldMines", SitesToJson(map.goldMines)},
        {"oilPatches", SitesToJson(map.oilPatches)},
        {"report", report},
    };
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tarnwick::cli
