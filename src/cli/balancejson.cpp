/*
 * Turns a balance report into one JSON object through JsonWriter. WriteBalanceJson writes the
 * path, then an array with one object per start built by WriteStart, then the fairness flag and
 * the notes. Optional figures (start mine, nearest enemy, shore distance) are written as null when
 * absent, so every start object has the same keys. No line end is written; callers add it.
 */
#include "cli/balancejson.h"

#include "maprecord/jsonwriter.h"

namespace tarnwick::cli {

namespace {

void WriteStart(const balance::StartBalance& start, JsonWriter& json) {
    json.BeginObject();
    json.Member("player", start.player);
    json.Member("x", start.x);
    json.Member("y", start.y);
    json.Key("startMine");
    if (start.startMine) {
        json.BeginObject();
        json.Member("x", start.startMine->x);
        json.Member("y", start.startMine->y);
        json.Member("gold", start.startMine->gold);
        json.Member("distance", start.startMine->distance);
        json.EndObject();
    } else {
        json.Null();
    }
    json.Member("goldWithin", start.goldWithin);
    json.Member("lumberWithin", start.lumberWithin);
    json.Member("ownMines", start.ownMines);
    json.Member("contestedMines", start.contestedMines);
    json.Key("nearestEnemy");
    if (start.nearestEnemy) {
        json.BeginObject();
        json.Member("player", start.nearestEnemy->player);
        json.Member("distance", start.nearestEnemy->distance);
        json.EndObject();
    } else {
        json.Null();
    }
    // Key plus Number rather than Member, so that the absent case can write null under the same
    // key.
    json.Key("shoreDistance");
    if (start.shoreDistance)
        json.Number(*start.shoreDistance);
    else
        json.Null();
    json.Member("oilWithin", start.oilWithin);
    json.EndObject();
}

}  // namespace

void WriteBalanceJson(const balance::BalanceReport& report, const std::string& path,
                      std::FILE* out) {
    JsonWriter json(out);
    json.BeginObject();
    json.Member("path", path);
    json.Key("starts");
    json.BeginArray();
    for (const balance::StartBalance& start : report.starts) WriteStart(start, json);
    json.EndArray();
    json.Key("fair");
    // The verdict follows the starts: fair as a JSON boolean, then each note as a string in report
    // order.
    json.Bool(report.verdict.fair);
    json.Key("notes");
    json.BeginArray();
    for (const std::string& note : report.verdict.notes) json.String(note);
    json.EndArray();
    json.EndObject();
}

}  // namespace tarnwick::cli
