// One map's record: made from the loaded map, written as JSON with or without
// its units, and read back the same.
#include "maprecord/maprecord.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "maprecord/maprecordjson.h"
#include "pudbuilder.h"

namespace tarnwick {
namespace {

using Json = nlohmann::json;

// Player 1 starts at (7, 3), player 2 at (0, 0), player 3 has units but no
// start; a Latin-1 description.
PudMap Loaded() {
    test::PudBuilder b;
    b.Description("Caf\xE9 & co").Dim(32, 32).Era(1).Owners({5, 5, 4, 3, 3, 3, 3, 3});
    b.Tiles(std::vector<uint16_t>(32 * 32, 0x50));
    // Two records go to owner index 2, the third player, and the last two to owner 15, beyond the
    // eight owner entries.
    b.Units({{7, 3, 0x5E, 0, 0},
             {0, 0, 0x5F, 1, 0},
             {4, 4, 0x02, 2, 0},
             {5, 4, 0x02, 2, 0},
             {9, 9, 0x5C, 15, 4},
             {20, 20, 0x5D, 15, 2}});
    PudMap map;
    EXPECT_TRUE(map.LoadFromMemory(b.bytes(), "dir/m.pud"));
    return map;
}

std::string JsonText(const MapRecord& record, const PudMap* units) {
    std::string text;
    {
        // The writer lives in its own block, so it is gone before the collected text is returned.
        JsonWriter json([&text](std::string_view piece) { text += piece; });
        WriteMapRecordJson(record, units, json);
    }
    return text;
}

TEST(MapRecord, TellsAStartAtTheCornerFromNoStart) {
    const PudMap map = Loaded();
    const MapRecord record = BuildMapRecord(map, "dir/m.pud");
    // The Latin-1 description comes back encoded as UTF-8.
    EXPECT_EQ(record.description, "Caf\xC3\xA9 & co");
    EXPECT_EQ(record.players[0].startX, 7);
    EXPECT_EQ(record.players[0].startY, 3);
    // Player 2's start at (0, 0) is a real start. Player 3's start fields, by contrast, are empty
    // optionals.
    EXPECT_EQ(record.players[1].startX, 0);
    EXPECT_EQ(record.players[1].startY, 0);
    EXPECT_FALSE(record.players[2].startX);
    EXPECT_FALSE(record.players[2].startY);
    // Player 3's two units share one type, so they are counted as one entry of 2. The JSON below,
    // given the map, lists them one by one.
    ASSERT_EQ(record.players[2].unitCounts.size(), 1u);
    EXPECT_EQ(record.players[2].unitCounts[0].count, 2u);

    const Json json = Json::parse(JsonText(record, &map));
    EXPECT_EQ(json["players"][0]["startX"], 7);
    EXPECT_EQ(json["players"][0]["startY"], 3);
    EXPECT_EQ(json["players"][1]["startX"], 0);
    EXPECT_EQ(json["players"][2]["startX"], nullptr);
    EXPECT_EQ(json["players"][2]["startY"], nullptr);
    EXPECT_EQ(json["players"][2]["units"].size(), 2u);
    EXPECT_EQ(json["description"], "Caf\u00E9 & co");
    // The second report line carries the converted description.
    EXPECT_EQ(json["report"][1], "Description:  Caf\u00E9 & co");
}

// Written without units and read back, a record, catalogue fields and all,
// writes the very same text again.
TEST(MapRecord, ReadsBackWhatItWrote) {
    const PudMap map = Loaded();
    MapRecord record = BuildMapRecord(map, "dir/m.pud");
    // Passing no map leaves out each player's units list.
    EXPECT_EQ(Json::parse(JsonText(record, nullptr))["players"][2].count("units"), 0u);
    // The round trip must hold both with an empty duplicate field and with a set one.
    for (const std::optional<std::string>& duplicate :
         {std::optional<std::string>(), std::optional<std::string>("first.pud")}) {
        record.catalogue =
            CatalogueFields{"dir/m.pud",        std::string(64, 'a'), "maps/k/index.html",
                            "maps/k/thumb.png", "maps/k/start.png",   "maps/k/units.png",
                            duplicate};
        const std::string text = JsonText(record, nullptr);
        const std::optional<MapRecord> back = ReadMapRecordJson(text);
        ASSERT_TRUE(back);
        // Writing what was read back must give exactly the same text.
        EXPECT_EQ(JsonText(*back, nullptr), text);
    }
    // Empty text, a non-object, a non-string path and an object holding only a path all read as
    // nothing.
    for (const char* broken : {"", "[]", "{\"path\":1}", "{\"path\":\"x\"}"})
        EXPECT_FALSE(ReadMapRecordJson(broken)) << broken;
}

}  // namespace
}  // namespace tarnwick
