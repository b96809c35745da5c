/*
 * Turns a loaded map into one JSON object through JsonWriter, emitting each field as it goes
 * rather than building a tree. WriteMapJson writes the top-level fields, a statistics object, one
 * object per player slot through WritePlayer, the gold mine and oil patch lists through
 * WriteSites, and the report lines. MapJsonText runs the same writer into a memory stream to
 * return the text as a string.
 */
#include "cli/mapjson.h"

#include <cstdio>
#include <cstdlib>

#include "cli/jsonwriter.h"
#include "pud/nametables.h"
#include "pud/reporttext.h"
#include "pud/unittypes.h"
#include "pud/windows1252.h"

namespace tarnwick::cli {

namespace {

// Each site becomes an object {x, y, amount}; an empty list gives [].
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

// Writes slot p, which counts from 0, with its player number shown from 1, so slot 0 appears as
// player 1, followed by its unit counts and every placed unit.
void WritePlayer(JsonWriter& json, const PudMap& map, int p) {
    const PlayerSlot& slot = map.players[p];
    json.BeginObject();
    json.Member("player", p + 1);
    json.Member("colour", PlayerColourName(p));
    // Both the raw code and its readable name are written, so a consumer can match on either.
    json.Member("controller", slot.controller);
    json.Member("controllerName", ControllerName(slot.controller));
    json.Member("race", slot.race);
    json.Member("raceName", RaceName(slot.race));
    json.Member("startX", slot.startX);
    json.Member("startY", slot.startY);
    json.Member("gold", slot.gold);
    json.Member("lumber", slot.lumber);
    json.Member("oil", slot.oil);
    json.Key("unitCounts");
    json.BeginArray();
    // Only types with a nonzero count are listed, so a slot without units gives an empty
    // unitCounts array.
    for (int type = 0; type < kUnitTypeCount; ++type) {
        if (const unsigned n = map.unitCounts[p][type]) {
            json.BeginObject();
            json.Member("type", type);
            json.Member("name", UnitTypeName(type));
            json.Member("count", n);
            json.EndObject();
        }
    }
    json.EndArray();
    json.Key("units");
    json.BeginArray();
    for (const PudUnit& unit : map.playerUnits[p]) {
        json.BeginObject();
        json.Member("x", unit.x);
        json.Member("y", unit.y);
        json.Member("type", unit.type);
        json.Member("name", UnitTypeName(unit.type));
        json.Member("data", unit.data);
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
}

}  // namespace

void WriteMapJson(const PudMap& map, const std::string& path, std::FILE* out) {
    // Descriptions are Windows code page text; file names are left as the
    // system gives them (bytes that are not UTF-8 become U+FFFD on output).
    const std::string description = Windows1252ToUtf8(map.description);

    const MapStatistics& s = map.stats;
    JsonWriter json(out);
    json.BeginObject();
    json.Member("path", path);
    json.Member("fileName", map.fileName);
    json.Member("description", description);
    json.Member("width", map.width);
    json.Member("height", map.height);
    json.Member("tileCount", map.tileCount);
    json.Member("era", map.era);
    json.Member("terrain", TerrainName(map.era));
    json.Member("playerCount", map.playerCount);
    json.Member("totalGold", map.totalGold);
    json.Member("totalOil", map.totalOil);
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
    json.Member("dominantClass", map.dominantClass);
    json.EndObject();
    json.Key("players");
    json.BeginArray();
    // Every slot up to kPlayerSlots is written, not just playerCount of them, so the players array
    // has the same length for every map.
    for (int p = 0; p < kPlayerSlots; ++p) WritePlayer(json, map, p);
    json.EndArray();
    json.Key("goldMines");
    WriteSites(json, map.goldMines);
    json.Key("oilPatches");
    WriteSites(json, map.oilPatches);
    json.Key("report");
    json.BeginArray();
    // Each report line from Utf8Report becomes one string of the array.
    for (const std::string& line : Utf8Report(map)) json.String(line);
    json.EndArray();
    json.EndObject();
}

// An empty string is returned when open_memstream fails.
std::string MapJsonText(const PudMap& map, const std::string& path) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* memory = ::open_memstream(&buffer, &size);
    if (memory == nullptr) return {};
    WriteMapJson(map, path, memory);
    // The stream is closed before buffer and size are read, because open_memstream updates them
    // only on a flush or close; the buffer then belongs to the caller, hence the free.
    std::fclose(memory);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

}  // namespace tarnwick::cli
