// PudMap::Analyse: the figures a map file does not state.
#include <algorithm>
#include <optional>
#include <vector>

#include "pud/lumberestimate.h"
#include "pud/nametables.h"
#include "pud/pudmap.h"
#include "pud/tilecensus.h"

namespace tarnwick {

namespace {

// The name the report gives a map: the path without its directory. Both '/' and
// '\' separate directories (paths come from this system and from Windows maps);
// a separator at the very start keeps the path whole.
std::string ReportedFileName(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos || slash == 0) return path;
    return path.substr(slash + 1);
}

// A running minimum and maximum of amounts; both 0 while empty or when the
// largest amount is 0 (a range that reads "None").
class AmountRange {
public:
    void Fold(uint32_t amount) {
        min_ = min_ ? std::min(*min_, amount) : amount;
        max_ = std::max(max_, amount);
    }
    uint32_t Min() const { return max_ == 0 ? 0 : min_.value_or(0); }
    uint32_t Max() const { return max_; }

private:
    std::optional<uint32_t> min_;
    uint32_t max_ = 0;
};

// Share of `count` in `total` tiles, rounded half up, in whole percent.
uint16_t Percent(uint32_t count, uint32_t total) {
    if (total == 0) return 0;
    return static_cast<uint16_t>(static_cast<double>(count) / total * 100.0 + 0.5);
}

}  // namespace

void PudMap::Analyse(const std::string& path) {
    for (int p = 0; p < kPlayerSlots; ++p) {
        unitCounts[p].fill(0);
        // Type ids past the catalogue have no counter and are not counted.
        for (const PudUnit& unit : playerUnits[p])
            if (unit.type < kUnitTypeCount) ++unitCounts[p][unit.type];
    }

    fileName = ReportedFileName(path);

    // A Person player's start mine is the nearest gold mine within 10 tiles of
    // its start location, measured to the mine's centre tile. Ties go to the
    // mine met first, i.e. the one later in the file.
    std::vector<bool> taken(goldMines.size(), false);
    AmountRange startMines;
    for (const PlayerSlot& player : players) {
        if (player.controller != kControllerPerson) continue;
        std::optional<size_t> nearest;
        int64_t nearestDistance = 0;
        for (size_t i = 0; i < goldMines.size(); ++i) {
            const ResourceSite& mine = GetGoldMine(i);
            const int64_t dx = int64_t{player.startX} - mine.x - 1;
            const int64_t dy = int64_t{player.startY} - mine.y - 1;
            const int64_t d = dx * dx + dy * dy;
            if (!nearest || d < nearestDistance) {
                nearest = i;
                nearestDistance = d;
            }
        }
        if (nearest && nearestDistance < 100) {
            taken[*nearest] = true;
            startMines.Fold(goldMines[*nearest].amount);
        }
    }
    AmountRange otherMines;
    for (size_t i = 0; i < goldMines.size(); ++i)
        if (!taken[i]) otherMines.Fold(goldMines[i].amount);
    stats.startMineMin = startMines.Min();
    stats.startMineMax = startMines.Max();
    stats.otherMineMin = otherMines.Min();
    stats.otherMineMax = otherMines.Max();

    // Tiles the file did not supply read as 0, which no class counts.
    const size_t present = std::min<size_t>(tiles.size(), tileCount);
    const TileCensus census = CountTiles(std::span(tiles).first(present));
    auto count = [&census](TileClass c) { return census[static_cast<size_t>(c)]; };
    using enum TileClass;

    stats.forestPercent = Percent(count(Forest) + count(ForestMixed), tileCount);
    stats.mountainPercent = Percent(count(Mountain) + count(MountainMixed), tileCount);
    stats.waterPercent = Percent(count(Water) + count(WaterMixed), tileCount);
    const unsigned shares = stats.forestPercent + stats.waterPercent + stats.mountainPercent;
    // Three shares rounded up can add up to 101; open land is then 0, not a
    // wrapped-around 65,535.
    stats.openLandPercent = static_cast<uint16_t>(shares > 100 ? 0 : 100 - shares);

    stats.totalLumber = EstimateLumber(count(Forest), count(ForestMixed));

    // Ties go to the earlier class: ground, water, forest, mountains.
    const uint32_t classes[] = {count(Ground), count(Water), count(Forest), count(Mountain)};
    dominantClass = 0;
    for (uint16_t c = 1; c < 4; ++c)
        if (classes[c] > classes[dominantClass]) dominantClass = c;
}

}  // namespace tarnwick
