/*
 * Loads one map with a sink that stores the reader's message instead of showing it, and copies a
 * few of its figures or that message into a summary.
 */
#include "pud/mapsummary.h"

#include "pud/pudmap.h"

namespace tarnwick {

namespace {

// Keeps the reader's message for the summary instead of showing it.
class KeptMessage final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { message = text; }
    std::string message;
};

}  // namespace

MapSummary SummarizeMapFile(const std::string& path) {
    MapSummary summary;
    PudMap map;
    KeptMessage reader;
    // On failure the summary keeps loaded false and zero figures.
    if (!map.Read(path, reader)) {
        summary.error = reader.message;
        return summary;
    }
    summary.loaded = true;
    summary.width = map.width;
    summary.height = map.height;
    summary.playerCount = map.playerCount;
    summary.era = map.era;
    summary.totalGold = map.totalGold;
    summary.totalOil = map.totalOil;
    summary.description = map.description;
    return summary;
}

}  // namespace tarnwick
