// Reading a record back from the JSON its writer made: the catalogue's reruns
// take a map's figures from its last run instead of reading the map again.
#include <nlohmann/json.hpp>

#include "maprecord/maprecordjson.h"
#include "pud/unittypes.h"

namespace tarnwick {

namespace {

using Json = nlohmann::json;

// Reading back: a missing or mistyped member makes the whole record unread.
struct Reader {
    // The object read from; it must outlive the Reader, which keeps only this reference.
    const Json& object;
    // Cleared by the first missing or mistyped member and never set again, so a caller reads every
    // member and checks once.
    bool ok = true;

    // Returns T{} on failure so reading can go on. Strings must be JSON strings and every other T
    // an integer, so 3.0 for a count fails.
    template <typename T>
    T Get(const char* name) {
        const auto it = object.find(name);
        if (it == object.end()) {
            ok = false;
            return T{};
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) ok = false;
            return it->is_string() ? it->get<std::string>() : T{};
        } else {
            if (!it->is_number_integer()) ok = false;
            return it->is_number_integer() ? it->get<T>() : T{};
        }
    }
    // null gives nullopt and a number gives its value, matching WriteOptional's null; a missing
    // key clears ok through Get.
    std::optional<uint16_t> Optional(const char* name) {
        const auto it = object.find(name);
        if (it != object.end() && it->is_null()) return std::nullopt;
        return Get<uint16_t>(name);
    }
};

// Appends to sites; an item without integer x, y and amount ends the read with false after it has
// been appended.
bool ReadSites(const Json& array, std::vector<ResourceSite>& sites) {
    if (!array.is_array()) return false;
    for (const Json& item : array) {
        Reader r{item};
        sites.push_back({r.Get<uint16_t>("x"), r.Get<uint16_t>("y"), r.Get<uint32_t>("amount")});
        if (!r.ok) return false;
    }
    return true;
}

// Members not named here, such as the units list written with a map, are ignored. unitCounts must
// be an array whose items each have type, name and count.
bool ReadPlayer(const Json& object, PlayerRecord& player) {
    Reader r{object};
    player.player = r.Get<int>("player");
    player.colour = r.Get<std::string>("colour");
    player.controller = r.Get<unsigned>("controller");
    player.controllerName = r.Get<std::string>("controllerName");
    player.race = r.Get<unsigned>("race");
    player.raceName = r.Get<std::string>("raceName");
    player.startX = r.Optional("startX");
    player.startY = r.Optional("startY");
    player.gold = r.Get<unsigned>("gold");
    player.lumber = r.Get<unsigned>("lumber");
    player.oil = r.Get<unsigned>("oil");
    const auto counts = object.find("unitCounts");
    if (counts == object.end() || !counts->is_array()) return false;
    for (const Json& item : *counts) {
        Reader c{item};
        player.unitCounts.push_back(
            {c.Get<int>("type"), c.Get<std::string>("name"), c.Get<unsigned>("count")});
        if (!c.ok) return false;
    }
    // The per-item checks have already returned on failure; r.ok covers the player's own members.
    return r.ok;
}

}  // namespace

std::optional<MapRecord> ReadMapRecordJson(std::string_view text) {
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so it ends in nullopt.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    MapRecord record;
    Reader r{json};
    record.path = r.Get<std::string>("path");
    record.fileName = r.Get<std::string>("fileName");
    record.description = r.Get<std::string>("description");
    record.width = r.Get<int32_t>("width");
    record.height = r.Get<int32_t>("height");
    record.tileCount = r.Get<uint32_t>("tileCount");
    record.era = r.Get<uint16_t>("era");
    record.terrain = r.Get<std::string>("terrain");
    record.playerCount = r.Get<uint16_t>("playerCount");
    record.totalGold = r.Get<uint32_t>("totalGold");
    record.totalOil = r.Get<uint32_t>("totalOil");
    const auto stats = json.find("statistics");
    // r.ok is checked here, before statistics are read; r is read again for the catalogue fields
    // below.
    if (!r.ok || stats == json.end() || !stats->is_object()) return std::nullopt;
    Reader s{*stats};
    MapStatistics& m = record.statistics;
    m.totalLumber = s.Get<uint32_t>("totalLumber");
    m.startMineMin = s.Get<uint32_t>("startMineMin");
    m.startMineMax = s.Get<uint32_t>("startMineMax");
    m.otherMineMin = s.Get<uint32_t>("otherMineMin");
    m.otherMineMax = s.Get<uint32_t>("otherMineMax");
    m.openLandPercent = s.Get<uint16_t>("openLandPercent");
    m.forestPercent = s.Get<uint16_t>("forestPercent");
    m.waterPercent = s.Get<uint16_t>("waterPercent");
    m.mountainPercent = s.Get<uint16_t>("mountainPercent");
    record.dominantClass = s.Get<uint16_t>("dominantClass");
    const auto players = json.find("players");
    // The array must have exactly one entry per player slot, as the writer gives it.
    if (!s.ok || players == json.end() || !players->is_array() ||
        players->size() != record.players.size())
        return std::nullopt;
    for (size_t p = 0; p < record.players.size(); ++p)
        if (!ReadPlayer((*players)[p], record.players[p])) return std::nullopt;
    const auto gold = json.find("goldMines");
    const auto oil = json.find("oilPatches");
    const auto report = json.find("report");
    // Short-circuit order: each list is looked up before it is read, and a failed list stops the
    // rest.
    if (gold == json.end() || !ReadSites(*gold, record.goldMines) || oil == json.end() ||
        !ReadSites(*oil, record.oilPatches) || report == json.end() || !report->is_array())
        return std::nullopt;
    for (const Json& line : *report) {
        if (!line.is_string()) return std::nullopt;
        record.report.push_back(line.get<std::string>());
    }
    // relativePath alone decides whether catalogue fields are expected. Once it is there, sha256,
    // page, thumbnail and both pictures are required, while a duplicateOf that is missing or not a
    // string leaves the field empty.
    if (json.contains("relativePath")) {
        CatalogueFields fields;
        fields.relativePath = r.Get<std::string>("relativePath");
        fields.sha256 = r.Get<std::string>("sha256");
        fields.page = r.Get<std::string>("page");
        fields.thumbnail = r.Get<std::string>("thumbnail");
        const auto pictures = json.find("pictures");
        if (pictures == json.end() || !pictures->is_object()) return std::nullopt;
        Reader p{*pictures};
        fields.startPicture = p.Get<std::string>("startPositions");
        fields.unitsPicture = p.Get<std::string>("allUnits");
        const auto duplicate = json.find("duplicateOf");
        if (duplicate != json.end() && duplicate->is_string())
            fields.duplicateOf = duplicate->get<std::string>();
        // r.ok was true at the statistics check, so here it speaks only for the catalogue strings
        // read through it.
        if (!r.ok || !p.ok) return std::nullopt;
        record.catalogue = std::move(fields);
    }
    // balance is never read, as the writer never writes it, so it comes back empty.
    return record;
}

}  // namespace tarnwick
