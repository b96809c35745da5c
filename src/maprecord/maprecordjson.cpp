/*
 * Writes a record field by field through JsonWriter, each value preceded by its Key. The order is
 * the top-level figures, a statistics object, one object per player slot, the gold mine and oil
 * patch lists, the report lines and, when present, the catalogue fields in the same object.
 * ReadMapRecordJson reads this exact layout back and fails on a missing or mistyped member, so a
 * name or nesting changed here must change there too.
 */
#include "maprecord/maprecordjson.h"

#include "pud/unittypes.h"

namespace tarnwick {

namespace {

// An empty list gives []; each site is an object of x, y and amount.
void WriteSites(JsonWriter& json, const std::vector<ResourceSite>& sites) {
    json.BeginArray();
    for (const ResourceSite& site : sites) {
        json.BeginObject();
        json.Member("x", site.x);
        json.Member("y", site.y);
        json.Member("amount", site.amount);
        json.EndObject();
    }
    json.EndArray();
}

// An empty value is written as null, not left out: the reader maps null to nullopt but fails on a
// missing key.
void WriteOptional(JsonWriter& json, std::string_view name, const std::optional<uint16_t>& value) {
    json.Key(name);
    if (value)
        json.Number(*value);
    else
        json.Null();
}

void WritePlayer(JsonWriter& json, const PlayerRecord& player, const PudMap* units) {
    json.BeginObject();
    json.Member("player", player.player);
    json.Member("colour", player.colour);
    json.Member("controller", player.controller);
    json.Member("controllerName", player.controllerName);
    json.Member("race", player.race);
    json.Member("raceName", player.raceName);
    WriteOptional(json, "startX", player.startX);
    WriteOptional(json, "startY", player.startY);
    json.Member("gold", player.gold);
    json.Member("lumber", player.lumber);
    json.Member("oil", player.oil);
    json.Key("unitCounts");
    json.BeginArray();
    for (const UnitTypeCount& count : player.unitCounts) {
        json.BeginObject();
        json.Member("type", count.type);
        json.Member("name", count.name);
        json.Member("count", count.count);
        json.EndObject();
    }
    json.EndArray();
    // Units are listed only when the map is at hand. playerUnits is indexed from 0 while player
    // counts from 1, so player 1 reads playerUnits[0].
    if (units != nullptr) {
        json.Key("units");
        json.BeginArray();
        for (const PudUnit& unit : units->playerUnits[player.player - 1]) {
            json.BeginObject();
            json.Member("x", unit.x);
            json.Member("y", unit.y);
            json.Member("type", unit.type);
            json.Member("name", UnitTypeName(unit.type));
            json.Member("data", unit.data);
            json.EndObject();
        }
        json.EndArray();
    }
    json.EndObject();
}

// These go into the record's own object rather than a nested one; the reader takes relativePath as
// the sign that they are there.
void WriteCatalogueFields(JsonWriter& json, const CatalogueFields& fields) {
    json.Member("relativePath", fields.relativePath);
    json.Member("sha256", fields.sha256);
    json.Member("page", fields.page);
    json.Member("thumbnail", fields.thumbnail);
    json.Key("pictures");
    json.BeginObject();
    json.Member("startPositions", fields.startPicture);
    json.Member("allUnits", fields.unitsPicture);
    json.EndObject();
    // duplicateOf is always written, as null when the record has none.
    json.Key("duplicateOf");
    if (fields.duplicateOf)
        json.String(*fields.duplicateOf);
    else
        json.Null();
}

}  // namespace

void WriteMapRecordJson(const MapRecord& record, const PudMap* units, JsonWriter& json) {
    const MapStatistics& s = record.statistics;
    json.BeginObject();
    json.Member("path", record.path);
    json.Member("fileName", record.fileName);
    json.Member("description", record.description);
    json.Member("width", record.width);
    json.Member("height", record.height);
    json.Member("tileCount", record.tileCount);
    json.Member("era", record.era);
    json.Member("terrain", record.terrain);
    json.Member("playerCount", record.playerCount);
    json.Member("totalGold", record.totalGold);
    json.Member("totalOil", record.totalOil);
    json.Key("statistics");
    json.BeginObject();
    json.Member("totalLumber", s.totalLumber);
    json.Member("startMineMin", s.startMineMin);
    json.Member("startMineMax", s.startMineMax);
    json.Member("otherMineMin", s.otherMineMin);
    json.Member("otherMineMax", s.otherMineMax);
    json.Member("openLandPercent", s.openLandPercent);
    json.Member("forestPercent", s.forestPercent);
    json.Member("waterPercent", s.waterPercent);
    json.Member("mountainPercent", s.mountainPercent);
    // dominantClass is a top-level field of the record but goes inside statistics, where the
    // reader looks for it.
    json.Member("dominantClass", record.dominantClass);
    json.EndObject();
    json.Key("players");
    json.BeginArray();
    // All slots are written, so the array always has kPlayerSlots entries, the count the reader
    // demands.
    for (const PlayerRecord& player : record.players) WritePlayer(json, player, units);
    json.EndArray();
    json.Key("goldMines");
    WriteSites(json, record.goldMines);
    json.Key("oilPatches");
    WriteSites(json, record.oilPatches);
    json.Key("report");
    json.BeginArray();
    for (const std::string& line : record.report) json.String(line);
    json.EndArray();
    // Without catalogue fields, none of their keys appears.
    if (record.catalogue) WriteCatalogueFields(json, *record.catalogue);
    json.EndObject();
}

}  // namespace tarnwick
