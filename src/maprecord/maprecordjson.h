#pragma once

#include <optional>
#include <string_view>

#include "maprecord/jsonwriter.h"
#include "maprecord/maprecord.h"

namespace tarnwick {

// Writes `record` as one JSON object (no line end), the fields in the order
// docs/json-fields.md lists them. With `units`, the map the record was made
// from, each player's units are listed too, taken from the map as they are
// written; without, only their counts per type are (a catalogue keeps no list
// of millions). The catalogue's fields follow when the record has them.
void WriteMapRecordJson(const MapRecord& record, const PudMap* units, JsonWriter& json);

// A record back from the JSON WriteMapRecordJson wrote without units; nullopt
// when `text` is no such object. (Not in the web build, which only writes.)
std::optional<MapRecord> ReadMapRecordJson(std::string_view text);

}  // namespace tarnwick
