// The layout of the sample maps: players at the edges with a town, a start
// mine and a few units each, more mines between them, oil in the central lake,
// critters of a neutral player, and a stretch of wall in two towns.
#include <algorithm>
#include <stdexcept>

#include "samplemap.h"
#include "terrain.h"

namespace tarnwick::samples {

namespace {

constexpr const char* kTerrainNames[] = {"Forest", "Winter", "Wasteland", "Swamp"};
constexpr const char* kFileWords[] = {"forest", "winter", "wasteland", "swamp"};

// Per terrain: deep water, water and coast limits, forest and mountain limits.
constexpr TerrainStyle kStyles[] = {
    {240, 320, 370, 520, 720},  // forest: woods everywhere
    {220, 300, 350, 580, 630},  // winter: more mountains
    {200, 270, 340, 680, 610},  // wasteland: dry, rocky, little wood
    {280, 380, 430, 560, 740},  // swamp: much water
};

constexpr uint8_t kNeutral = 2, kEmpty = 3, kComputer = 4, kPerson = 5;
constexpr uint8_t kHuman = 0, kOrc = 1, kNoside = 2;

struct Seat {
    uint8_t controller;
    uint8_t race;
};
// Who plays in slots 0 to 7 when the map has room for them.
constexpr Seat kSeats[8] = {{kPerson, kHuman},   {kComputer, kOrc}, {kPerson, kOrc},
                            {kComputer, kHuman}, {6, kHuman},       {kPerson, kHuman},
                            {kComputer, kOrc},   {7, kOrc}};

constexpr uint8_t kNeutralSlot = 15;

// Unit type ids by race: human first, orc second.
struct Pair {
    uint8_t human, orc;
    uint8_t For(uint8_t race) const { return race == kOrc ? orc : human; }
};
constexpr Pair kWorker{0x02, 0x03}, kSoldier{0x00, 0x01}, kArcher{0x08, 0x09}, kKnight{0x06, 0x07},
    kHall{0x4A, 0x4B}, kFarm{0x3A, 0x3B}, kBarracks{0x3C, 0x3D}, kStart{0x5E, 0x5F},
    kWall{0x67, 0x68};
constexpr uint8_t kGoldMine = 0x5C, kOilPatch = 0x5D, kCritter = 0x39;

// Which tiles are taken by something placed, so nothing overlaps.
class Occupancy {
public:
    explicit Occupancy(int side) : side_(side), taken_(side * side, 0) {}
    bool Free(int x, int y, int w, int h) const {
        if (x < 0 || y < 0 || x + w > side_ || y + h > side_) return false;
        for (int r = y; r < y + h; ++r)
            for (int c = x; c < x + w; ++c)
                if (taken_[r * side_ + c]) return false;
        return true;
    }
    void Take(int x, int y, int w, int h) {
        if (!Free(x, y, w, h)) throw std::logic_error("sample map objects overlap");
        for (int r = y; r < y + h; ++r)
            for (int c = x; c < x + w; ++c) taken_[r * side_ + c] = 1;
    }

private:
    int side_;
    std::vector<uint8_t> taken_;
};

// A player's town: start tile (the hall's upper-left tile) and the direction
// towards the middle of the map, in which the town spreads.
struct Town {
    int x, y, dx, dy;
    int MineX() const { return dx > 0 ? x + 6 : x - 5; }
    int FarmY() const { return dy > 0 ? y + 5 : y - 5; }
    Clearing Area() const { return {x - 6, y - 6, x + 9, y + 8}; }
};

std::vector<Town> Towns(int side, int players) {
    const int m = std::max(5, side / 6), far = side - m - 4, mid = side / 2 - 2;
    const Town all[8] = {{m, m, 1, 1},   {far, far, -1, -1}, {far, m, -1, 1}, {m, far, 1, -1},
                         {mid, m, 1, 1}, {mid, far, 1, -1},  {m, mid, 1, 1},  {far, mid, -1, 1}};
    return std::vector<Town>(all, all + players);
}

class Builder {
public:
    Builder(SampleMap& map, Occupancy& taken) : map_(map), taken_(taken) {}

    void Put(int x, int y, uint8_t type, uint8_t owner, int size, uint16_t data = 0) {
        taken_.Take(x, y, size, size);
        map_.units.push_back(
            {static_cast<uint16_t>(x), static_cast<uint16_t>(y), type, owner, data});
    }
    // A player's town: start, hall, farm, barracks, workers, soldiers, start mine.
    void AddTown(const Town& t, uint8_t p, uint8_t race, uint16_t mineData) {
        map_.units.push_back(
            {static_cast<uint16_t>(t.x), static_cast<uint16_t>(t.y), kStart.For(race), p, 0});
        Put(t.x, t.y, kHall.For(race), p, 4);
        Put(t.x, t.FarmY(), kFarm.For(race), p, 2);
        Put(t.x + 3, t.FarmY(), kBarracks.For(race), p, 3);
        for (int i = 0; i < 2 + p % 3; ++i) Put(t.x + 4, t.y + i, kWorker.For(race), p, 1);
        Put(t.x - 1, t.y, kSoldier.For(race), p, 1);
        Put(t.x - 1, t.y + 1, kArcher.For(race), p, 1);
        if (p % 2 == 0) Put(t.x - 1, t.y + 2, kKnight.For(race), p, 1);
        Put(t.MineX(), t.y, kGoldMine, kNeutralSlot, 3, mineData);
    }
    // A run of wall along row `y`, as tiles and as wall units.
    void AddWall(int x, int y, int length, uint8_t p, uint8_t race) {
        for (int i = 0; i < length; ++i) {
            map_.tiles[y * map_.side + x + i] =
                static_cast<uint16_t>((race == kOrc ? 0x0940 : 0x0840) + (i & 1));
            Put(x + i, y, kWall.For(race), p, 1);
        }
    }

private:
    SampleMap& map_;
    Occupancy& taken_;
};

// Tries random spots until `count` squares of `size` with `kind` all round
// (and room to spare) are found; places `type` there. Returns how many it
// could not place.
int Scatter(Builder& builder, const Terrain& terrain, Occupancy& taken, Random& random, int side,
            int count, int size, Corner kind, uint8_t type, uint8_t owner, auto&& data) {
    for (int tries = 0; count > 0 && tries < 5000; ++tries) {
        const int x = random.Below(side - size), y = random.Below(side - size);
        if (!terrain.AllOf(x, y, size, size, kind) || !taken.Free(x - 2, y - 2, size + 4, size + 4))
            continue;
        builder.Put(x, y, type, owner, size, data());
        --count;
    }
    return count;
}

}  // namespace

SampleMap MakeSampleMap(int era, int side) {
    SampleMap map;
    map.fileName = std::string(kFileWords[era]) + "-" + std::to_string(side) + ".pud";
    map.description = std::string(kTerrainNames[era]) + " " + std::to_string(side) + "x" +
                      std::to_string(side) + " sample";
    map.side = static_cast<uint16_t>(side);
    if (era == 3) {
        // Swamp exists only in the expansion; its maps say wasteland to older
        // readers and swamp in "ERAX".
        map.version = 0x13;
        map.era = 2;
        map.eraExpansion = 3;
    } else {
        map.era = static_cast<uint16_t>(era);
    }

    const int players = side / 16;
    const std::vector<Town> towns = Towns(side, players);
    map.owners.fill(kEmpty);
    map.owners[kNeutralSlot] = kNeutral;
    map.races.fill(kNoside);
    for (int p = 0; p < players; ++p) {
        map.owners[p] = kSeats[p].controller;
        map.races[p] = kSeats[p].race;
        const bool person = kSeats[p].controller == kPerson;
        map.gold[p] = person ? 2000 : 5000;
        map.lumber[p] = person ? 1000 : 3000;
        map.oil[p] = person ? 1000 : 2000;
    }
    const bool neutralCritters = players < 8;
    if (neutralCritters) map.owners[7] = kNeutral;

    Random random(0x7A27E1C0DEull + static_cast<uint64_t>(side) * 4 + era);
    std::vector<Clearing> clearings;
    for (const Town& t : towns) clearings.push_back(t.Area());
    // Every map gets a lake for its oil: in the middle, or off the diagonal
    // where two towns leave no room in the middle.
    const Lake lake = players == 2 ? Lake{side * 3 / 4, side / 4, 6}
                                   : Lake{side / 2, side / 2, std::max(6, side / 8)};
    const Terrain terrain(side, kStyles[era], clearings, lake, random);
    map.tiles = terrain.Tiles(random);

    Occupancy taken(side);
    Builder builder(map, taken);
    for (int p = 0; p < players; ++p)
        builder.AddTown(towns[p], static_cast<uint8_t>(p), kSeats[p].race, p == 2 ? 20 : 16);
    builder.AddWall(towns[0].x - 1, towns[0].y - 2, 7, 0, kSeats[0].race);
    builder.AddWall(towns[1].x - 1, towns[1].y + 5, 7, 1, kSeats[1].race);

    Scatter(builder, terrain, taken, random, side, side / 16, 3, Corner::Ground, kGoldMine,
            kNeutralSlot, [&] { return static_cast<uint16_t>(24 + random.Below(37)); });
    const auto oil = [&] { return static_cast<uint16_t>(10 + random.Below(11)); };
    const int oilLeft = Scatter(builder, terrain, taken, random, side, side / 32 + 1, 3,
                                Corner::DeepWater, kOilPatch, kNeutralSlot, oil);
    Scatter(builder, terrain, taken, random, side, oilLeft, 3, Corner::Water, kOilPatch,
            kNeutralSlot, oil);
    if (neutralCritters)
        Scatter(builder, terrain, taken, random, side, 3, 1, Corner::Ground, kCritter, 7,
                [] { return uint16_t{0}; });
    return map;
}

}  // namespace tarnwick::samples
