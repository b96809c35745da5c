#pragma once

#include <cstdint>
#include <string>

namespace tarnwick {

// What a list of maps shows of one file: its figures when it reads, else the
// reader's message. Plain data, so it can be made on any thread.
struct MapSummary {
    bool loaded = false;
    std::string error;  // the reader's message when the file did not load
    int32_t width = 0;
    int32_t height = 0;
    uint16_t playerCount = 0;
    uint16_t era = 0;
    uint32_t totalGold = 0;
    uint32_t totalOil = 0;
    std::string description;  // bytes as in the file (Windows code page)
};

// Reads the map at `path` and sums it up. Never shows a message: a failure is
// reported in the result. Safe to call from several threads at once.
MapSummary SummarizeMapFile(const std::string& path);

}  // namespace tarnwick
