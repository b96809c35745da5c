// Writes a sample map as a PUD file, section by section, in the order and with
// the section sizes the game's editor uses.
#include <cstring>
#include <string_view>

#include "samplemap.h"

namespace tarnwick::samples {

namespace {

// Collects a PUD file in memory: each section is its four-character name, its length as a 32-bit
// little-endian number, then its data.
class PudWriter {
public:
    // The name goes out as given, so every caller passes exactly four characters, padding with a
    // space as in "VER ".
    void Section(std::string_view name, const std::vector<uint8_t>& data) {
        bytes_.insert(bytes_.end(), name.begin(), name.end());
        Put32(bytes_, static_cast<uint32_t>(data.size()));
        bytes_.insert(bytes_.end(), data.begin(), data.end());
    }
    template <size_t N>
    void Bytes(std::string_view name, const std::array<uint8_t, N>& values) {
        Section(name, std::vector<uint8_t>(values.begin(), values.end()));
    }
    template <typename Values>
    void Words(std::string_view name, const Values& values) {
        std::vector<uint8_t> data;
        // Each value becomes two bytes, low byte first: 0x0840 is written 40 08.
        for (const uint16_t v : values) Put16(data, v);
        Section(name, data);
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    static void Put16(std::vector<uint8_t>& out, uint16_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
    // Low half first: 0x12345678 is written 78 56 34 12.
    static void Put32(std::vector<uint8_t>& out, uint32_t v) {
        Put16(out, static_cast<uint16_t>(v));
        Put16(out, static_cast<uint16_t>(v >> 16));
    }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace

std::vector<uint8_t> PudBytes(const SampleMap& map) {
    PudWriter w;
    // "WAR2 MAP", two NULs, then the editor's marker and a map id.
    std::vector<uint8_t> type = {'W', 'A', 'R', '2', ' ', 'M', 'A', 'P', 0, 0, 0x0A, 0xFF};
    // The id grows with side and era: side 64 and era 1 give 0x54570000 + 256 + 1 = 0x54570101.
    PudWriter::Put32(type, 0x54570000u + map.side * 4u + map.era);
    w.Section("TYPE", type);
    w.Words("VER ", std::array<uint16_t, 1>{map.version});
    // The section is always 32 bytes; copying at most 31 characters keeps the last byte zero and
    // cuts longer descriptions.
    std::vector<uint8_t> description(32, 0);
    std::memcpy(description.data(), map.description.data(),
                std::min<size_t>(31, map.description.size()));
    w.Section("DESC", description);
    w.Bytes("OWNR", map.owners);
    w.Words("ERA ", std::array<uint16_t, 1>{map.era});
    // Written only when eraExpansion holds a value, between "ERA " and "DIM ".
    if (map.eraExpansion) w.Words("ERAX", std::array<uint16_t, 1>{*map.eraExpansion});
    w.Words("DIM ", std::array<uint16_t, 2>{map.side, map.side});
    w.Bytes("SIDE", map.races);
    w.Words("SGLD", map.gold);
    w.Words("SLBR", map.lumber);
    w.Words("SOIL", map.oil);
    // Computer players use the default script.
    std::array<uint8_t, 16> ai{};
    w.Bytes("AIPL", ai);
    w.Words("MTXM", map.tiles);
    std::vector<uint8_t> units;
    // Each unit takes eight bytes: x, y, type, owner, then data.
    for (const UnitRecord& u : map.units) {
        PudWriter::Put16(units, u.x);
        PudWriter::Put16(units, u.y);
        units.push_back(u.type);
        units.push_back(u.owner);
        PudWriter::Put16(units, u.data);
    }
    w.Section("UNIT", units);
    return w.bytes();
}

}  // namespace tarnwick::samples
