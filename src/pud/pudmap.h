#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"
#include "pud/messagesink.h"

namespace tarnwick {

inline constexpr int kPlayerSlots = 8;
inline constexpr int kUnitTypeCount = 105;  // type ids 0x00..0x68

// Messages of the reader, shown exactly as written.
inline constexpr const char* kMsgCouldNotOpen = "Could not open file";
inline constexpr const char* kMsgNotAPud = "Not a Warcraft II PUD file";

struct PlayerSlot {
    uint16_t startX = 0;  // tile of the start location; 0,0 when the file gives none
    uint16_t startY = 0;
    bool hasStart = false;   // the file gives a start location
    uint8_t controller = 0;  // "OWNR" code
    uint8_t race = 0;        // "SIDE" code
    uint16_t gold = 0;
    uint16_t lumber = 0;
    uint16_t oil = 0;
};

// A gold mine or an oil patch.
struct ResourceSite {
    uint16_t x = 0;  // upper-left tile
    uint16_t y = 0;
    uint32_t amount = 0;  // file data x 2,500
};

struct PudUnit {
    uint16_t x = 0;  // upper-left tile
    uint16_t y = 0;
    uint8_t type = 0;
    uint16_t data = 0;
};

// Figures the file does not state; derived once by PudMap::Analyse.
struct MapStatistics {
    uint32_t totalLumber = 0;
    uint32_t startMineMin = 0;
    uint32_t startMineMax = 0;
    uint32_t otherMineMin = 0;
    uint32_t otherMineMax = 0;
    uint16_t openLandPercent = 0;
    uint16_t forestPercent = 0;
    uint16_t waterPercent = 0;
    uint16_t mountainPercent = 0;
};

// One decoded map. Filled by Read and never changed afterwards.
//
// Every record sequence holds its records in the reverse of file order: index 0
// is the last record read. Ties in the analysis and the drawing order of the
// markers depend on that.
class PudMap {
public:
    PudMap() = default;

    // Reads the file at `path`, runs Analyse and returns true. On failure shows
    // kMsgCouldNotOpen or kMsgNotAPud through `sink` and returns false; the map
    // is then to be discarded.
    bool Read(const std::string& path, MessageSink& sink);

    // The same with the reason on failure: the OS's for a file that cannot be
    // read, kMsgNotAPud for one that is no map, and a size bound
    // (base::kMaxMapBytes) for a pipe or device that goes on and on, or why a
    // gzip stream was refused. A plain regular file is streamed; anything else
    // is opened once and read whole, and gzip is inflated as it is read.
    base::Status Load(const std::string& path);

    // The same over bytes already in memory; `path` only names the file
    // (fileName is derived from it). Bytes that are a gzip stream are
    // inflated as they are read, up to base::kMaxMapBytes.
    bool ReadFromMemory(std::span<const uint8_t> bytes, const std::string& path, MessageSink& sink);

    // ReadFromMemory with the failure as a value: kMsgNotAPud (ErrorKind::Format)
    // for bytes that are no map, or why a gzip stream was refused (too large,
    // truncated, damaged). The map is cleared on failure.
    base::Status LoadFromMemory(std::span<const uint8_t> bytes, const std::string& path);

    void Clear();

    // Derives fileName, unitCounts, dominantClass and the statistics. Called by
    // Read and ReadFromMemory; cannot fail.
    void Analyse(const std::string& path);

    // Records by index; past the end a shared all-zero record.
    const ResourceSite& GetGoldMine(size_t index) const;
    const ResourceSite& GetOilPatch(size_t index) const;
    const PudUnit& GetPlayerUnit(int player, size_t index) const;

    // Tile at column c, row r; 0 for tiles the file did not supply.
    uint16_t TileAt(int c, int r) const;
    // True once an "MTXM" section supplied tiles.
    bool HasTiles() const { return !tiles.empty(); }

    uint16_t dominantClass = 0;  // 0 ground, 1 water, 2 forest, 3 mountains
    std::string fileName;
    std::string description;  // bytes as in the file (Windows code page)
    int32_t width = 0;
    int32_t height = 0;
    uint32_t tileCount = 0;
    uint16_t era = 0;  // the "ERAX" code when the file has one, else the "ERA " code
    uint16_t playerCount = 0;
    uint32_t totalGold = 0;
    uint32_t totalOil = 0;
    MapStatistics stats;
    // Row-major, stride `width`. May be shorter than tileCount when the file's
    // "MTXM" section is: the missing tiles read as 0 through TileAt.
    std::vector<uint16_t> tiles;
    std::array<PlayerSlot, kPlayerSlots> players{};
    std::array<std::array<uint16_t, kUnitTypeCount>, kPlayerSlots> unitCounts{};
    std::vector<ResourceSite> goldMines;
    std::vector<ResourceSite> oilPatches;
    std::array<std::vector<PudUnit>, kPlayerSlots> playerUnits;
};

}  // namespace tarnwick
