// Checks every real map of the shared corpus against the byte-level facts
// recorded beside it (FACTS.tsv). Skipped when the corpus is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "pud/pudmap.h"
#include "pud/pudreport.h"
#include "recordingsink.h"
#include "testfiles.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

// The test skips itself when FACTS.tsv is not in this folder.
const fs::path kCorpus = test::CorpusFolder("pud");

using Row = std::map<std::string, std::string>;

// The first line gives the column names, and each later line becomes a row keyed by them. Cells
// missing at the end of a line read as empty. A file that cannot be opened gives no rows.
std::vector<Row> ReadFacts() {
    std::ifstream in(kCorpus / "FACTS.tsv");
    std::vector<std::string> columns;
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream ss(line);
        std::string cell;
        while (std::getline(ss, cell, '\t')) cells.push_back(cell);
        if (columns.empty()) {
            columns = cells;
            continue;
        }
        Row row;
        for (size_t i = 0; i < columns.size(); ++i)
            row[columns[i]] = i < cells.size() ? cells[i] : "";
        rows.push_back(row);
    }
    return rows;
}

// "0:10 15:18" -> {0: 10, 15: 18}
std::map<int, int> ParseCounts(const std::string& text) {
    std::map<int, int> counts;
    std::stringstream ss(text);
    std::string item;
    while (ss >> item) {
        const size_t colon = item.find(':');
        // Each item is split at its first colon into a key and a value. A repeated key keeps the
        // last value.
        counts[std::stoi(item.substr(0, colon))] = std::stoi(item.substr(colon + 1));
    }
    return counts;
}

TEST(Corpus, EveryMapMatchesItsFacts) {
    if (!fs::exists(kCorpus / "FACTS.tsv")) GTEST_SKIP() << "no corpus at " << kCorpus;
    const std::vector<Row> rows = ReadFacts();
    // With 200 or fewer rows the test fails, so a short or empty read of the facts cannot pass
    // unnoticed.
    ASSERT_GT(rows.size(), 200u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.at("file"));
        const fs::path path = kCorpus / row.at("file");
        PudMap map;
        test::RecordingSink sink;
        const bool ok = map.Read(path.string(), sink);
        // An empty dim column marks a file that is no map. Reading it must fail with exactly one
        // message, the not-a-PUD one.
        if (row.at("dim").empty()) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(sink.messages, std::vector<std::string>{kMsgNotAPud});
            continue;
        }
        ASSERT_TRUE(ok);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(std::to_string(map.width) + "x" + std::to_string(map.height), row.at("dim"));
        EXPECT_EQ(map.tiles.size(), map.tileCount);
        // The erax column, when it is not None, wins over era. None in both expects era 0.
        const std::string& era = row.at("erax") != "None" ? row.at("erax") : row.at("era");
        EXPECT_EQ(map.era, era == "None" ? 0 : std::stoi(era));
        EXPECT_EQ(map.playerCount, std::stoi(row.at("humans")));
        // The column holds eight hex controller codes, one per slot, separated by whitespace.
        std::stringstream owners(row.at("ownr_0_7"));
        for (int p = 0; p < kPlayerSlots; ++p) {
            std::string hex;
            owners >> hex;
            EXPECT_EQ(map.players[p].controller, std::stoi(hex, nullptr, 16)) << p;
        }
        EXPECT_EQ(map.goldMines.size(), std::stoul(row.at("goldmines")));
        EXPECT_EQ(map.oilPatches.size(), std::stoul(row.at("oilpatches")));
        EXPECT_EQ(map.totalGold, std::stoul(row.at("gold_total")));
        const auto records = ParseCounts(row.at("units_per_owner"));
        const auto starts = ParseCounts(row.at("starts"));
        for (int p = 0; p < kPlayerSlots; ++p) {
            // A slot absent from either column counts as 0.
            const int recordCount = records.contains(p) ? records.at(p) : 0;
            const int startCount = starts.contains(p) ? starts.at(p) : 0;
            // Records of player p are its units, its start records and any gold
            // mines or oil patches it owns (which the model does not tag).
            const size_t units = map.playerUnits[p].size();
            const size_t resources = map.goldMines.size() + map.oilPatches.size();
            // For example, 10 records of which 1 is a start, with 3 resources on the map, allow 6
            // to 9 units: at most 10 - 1 = 9, and at least 9 - 3 = 6.
            EXPECT_LE(units, static_cast<size_t>(recordCount - startCount)) << p;
            EXPECT_GE(units + resources, static_cast<size_t>(recordCount - startCount)) << p;
            // A slot without a start record must read (0, 0).
            if (startCount == 0) {
                EXPECT_EQ(map.players[p].startX, 0) << p;
                EXPECT_EQ(map.players[p].startY, 0) << p;
            }
        }
        // The report always has its 16 summary lines, then 3 or more per used slot.
        EXPECT_GE(BuildReport(map).size(), 16u);
    }
}

}  // namespace
}  // namespace tarnwick
