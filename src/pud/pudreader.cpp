// PudMap::Read and PudMap::ReadFromMemory: the section walk over a PUD file.
//
// The walk is written once over a byte source, so a file is streamed (sections
// that are skipped are seeked over, never loaded) and a buffer in memory is read
// in place. Every read is bounded by the section length and by the bytes the
// source still has, so a malformed or hostile file can neither make us read past
// the data nor allocate more than it actually holds.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "base/boundedread.h"
#include "base/oserror.h"
#include "pud/bytesource.h"
#include "pud/gzipsource.h"
#include "pud/nametables.h"
#include "pud/pudmap.h"
#include "pud/unittypes.h"

namespace tarnwick {

namespace {

// Longest description kept; real ones are 32 bytes. The rest of a longer text is
// skipped with its section.
constexpr size_t kMaxDescription = 64 * 1024;
// The first section's text is compared within its first 100 bytes.
constexpr size_t kTypeTextBytes = 100;

constexpr std::string_view kWar2Map = "WAR2 MAP";

uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool NameIs(const uint8_t* name, const char (&expected)[5]) {
    return std::memcmp(name, expected, 4) == 0;
}

// Reads the first `N` bytes of a fixed-layout section of length `length` into
// `out`. Bytes the section or the file does not hold stay 0, so a short section
// yields defined values. Returns the bytes consumed.
template <size_t N, typename Source>
uint64_t ReadFixed(Source& source, uint32_t length, std::array<uint8_t, N>& out) {
    out.fill(0);
    const size_t want = std::min<uint64_t>(length, N);
    return source.Read(out.data(), want);
}

template <typename Source>
class SectionWalker {
public:
    SectionWalker(Source& source, PudMap& map) : source_(source), map_(map) {}

    // False when the first section is not a "TYPE" section reading "WAR2 MAP".
    bool ReadTypeSection() {
        uint8_t header[8];
        if (source_.Read(header, sizeof header) < sizeof header || !NameIs(header, "TYPE"))
            return false;
        const uint32_t length = Le32(header + 4);
        uint8_t text[kTypeTextBytes];
        const size_t got = source_.Read(text, std::min<uint64_t>(length, sizeof text));
        const auto* end = std::find(text, text + got, uint8_t{0});
        const std::string_view word(reinterpret_cast<const char*>(text), end - text);
        if (word != kWar2Map) return false;
        source_.Skip(length - got);
        return true;
    }

    void ReadSections() {
        uint8_t header[8];
        // Fewer than a full header left (stray bytes after the last section, or
        // none at all) ends the file.
        while (source_.Read(header, sizeof header) == sizeof header) {
            const uint32_t length = Le32(header + 4);
            const uint64_t used = ReadSection(header, length);
            source_.Skip(length - used);
        }
        // A file's "ERAX" code names the terrain for readers that know it,
        // wherever it stands relative to "ERA ".
        map_.era = hasErax_ ? eraxCode_ : eraCode_;
        // Records were appended in file order; the model holds them newest first.
        std::reverse(map_.goldMines.begin(), map_.goldMines.end());
        std::reverse(map_.oilPatches.begin(), map_.oilPatches.end());
        for (auto& units : map_.playerUnits) std::reverse(units.begin(), units.end());
    }

private:
    // Reads the bytes of one section that the model uses; returns how many bytes
    // of the section were consumed.
    uint64_t ReadSection(const uint8_t* name, uint32_t length) {
        if (NameIs(name, "DESC")) return ReadDescription(length);
        if (NameIs(name, "MTXM")) return ReadTiles(length);
        if (NameIs(name, "UNIT")) return ReadUnits(length);
        if (NameIs(name, "DIM ")) {
            std::array<uint8_t, 4> b;
            const uint64_t used = ReadFixed(source_, length, b);
            map_.width = Le16(b.data());
            map_.height = Le16(b.data() + 2);
            map_.tileCount = static_cast<uint32_t>(map_.width) * static_cast<uint32_t>(map_.height);
            return used;
        }
        if (NameIs(name, "ERA ") || NameIs(name, "ERAX")) {
            std::array<uint8_t, 2> b;
            const uint64_t used = ReadFixed(source_, length, b);
            if (name[3] == 'X') {
                eraxCode_ = Le16(b.data());
                hasErax_ = true;
            } else {
                eraCode_ = Le16(b.data());
            }
            return used;
        }
        if (NameIs(name, "OWNR")) {
            std::array<uint8_t, kPlayerSlots> b;
            const uint64_t used = ReadFixed(source_, length, b);
            for (int i = 0; i < kPlayerSlots; ++i) {
                map_.players[i].controller = b[i];
                if (b[i] == kControllerPerson) ++map_.playerCount;
            }
            return used;
        }
        if (NameIs(name, "SIDE")) {
            std::array<uint8_t, kPlayerSlots> b;
            const uint64_t used = ReadFixed(source_, length, b);
            for (int i = 0; i < kPlayerSlots; ++i) map_.players[i].race = b[i];
            return used;
        }
        if (NameIs(name, "SGLD")) return ReadResource(length, &PlayerSlot::gold);
        if (NameIs(name, "SLBR")) return ReadResource(length, &PlayerSlot::lumber);
        if (NameIs(name, "SOIL")) return ReadResource(length, &PlayerSlot::oil);
        return 0;
    }

    uint64_t ReadResource(uint32_t length, uint16_t PlayerSlot::*field) {
        std::array<uint8_t, 2 * kPlayerSlots> b;
        const uint64_t used = ReadFixed(source_, length, b);
        for (int i = 0; i < kPlayerSlots; ++i) map_.players[i].*field = Le16(b.data() + 2 * i);
        return used;
    }

    uint64_t ReadDescription(uint32_t length) {
        map_.description.clear();
        uint64_t used = 0;
        char chunk[512];
        while (used < length && map_.description.size() < kMaxDescription) {
            const size_t want = std::min<uint64_t>(
                {length - used, sizeof chunk, kMaxDescription - map_.description.size()});
            const size_t got = source_.Read(reinterpret_cast<uint8_t*>(chunk), want);
            used += got;
            const char* end = std::find(chunk, chunk + got, '\0');
            map_.description.append(chunk, static_cast<size_t>(end - chunk));
            if (end != chunk + got || got < want) break;
        }
        return used;
    }

    // The tiles this "MTXM" section supplies, at most tileCount of them. A
    // section before "DIM " (tileCount 0) supplies none.
    uint64_t ReadTiles(uint32_t length) {
        auto& tiles = map_.tiles;
        tiles.clear();
        const uint64_t wanted = std::min<uint64_t>(length / 2, map_.tileCount);
        if (const auto remaining = source_.Remaining())
            tiles.reserve(std::min<uint64_t>(wanted, *remaining / 2));
        uint8_t chunk[8192];
        while (tiles.size() < wanted) {
            const size_t want = std::min<uint64_t>(wanted - tiles.size(), sizeof chunk / 2) * 2;
            const size_t got = source_.Read(chunk, want);
            const size_t old = tiles.size();
            tiles.resize(old + got / 2);
            for (size_t i = 0; i < got / 2; ++i) tiles[old + i] = Le16(chunk + 2 * i);
            if (got < want) {
                tiles.shrink_to_fit();
                return old * 2 + got;
            }
        }
        return wanted * 2;
    }

    uint64_t ReadUnits(uint32_t length) {
        uint64_t records = length / 8;
        uint64_t used = 0;
        uint8_t chunk[8 * 256];
        while (records > 0) {
            const size_t want = std::min<uint64_t>(records, sizeof chunk / 8) * 8;
            const size_t got = source_.Read(chunk, want);
            used += got;
            for (size_t off = 0; off + 8 <= got; off += 8) AddUnitRecord(chunk + off);
            if (got < want) break;
            records -= want / 8;
        }
        return used;
    }

    void AddUnitRecord(const uint8_t* record) {
        const uint16_t x = Le16(record);
        const uint16_t y = Le16(record + 2);
        const uint8_t type = record[4];
        const uint8_t owner = record[5];
        const uint16_t data = Le16(record + 6);
        switch (type) {
            case kGoldMineType:
            case kOilPatchType: {
                const uint32_t amount = static_cast<uint32_t>(data) * 2500u;
                const bool gold = type == kGoldMineType;
                (gold ? map_.totalGold : map_.totalOil) += amount;
                (gold ? map_.goldMines : map_.oilPatches).push_back({x, y, amount});
                break;
            }
            case kHumanStartType:
            case kOrcStartType:
                if (owner < kPlayerSlots) {
                    map_.players[owner].startX = x;
                    map_.players[owner].startY = y;
                    map_.players[owner].hasStart = true;
                }
                break;
            default:
                if (owner < kPlayerSlots) map_.playerUnits[owner].push_back({x, y, type, data});
                break;
        }
    }

    Source& source_;
    PudMap& map_;
    uint16_t eraCode_ = 0;
    uint16_t eraxCode_ = 0;
    bool hasErax_ = false;  // an "ERAX" section wins over "ERA "
};

// False when the file does not start as a PUD does.
template <typename Source>
bool ReadPud(Source& source, PudMap& map) {
    SectionWalker<Source> walker(source, map);
    if (!walker.ReadTypeSection()) return false;
    walker.ReadSections();
    return true;
}

}  // namespace

base::Status PudMap::Load(const std::string& path) {
    Clear();
    // A plain regular file is streamed. A gzip file, a pipe, FIFO or device is
    // read whole, opened once and bounded, so an endless stream cannot fill
    // memory; gzip is then inflated as the reader walks it.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return base::OsError(path, errno);
    if (S_ISDIR(info.st_mode)) return base::OsError(path, EISDIR);
    const auto loadBounded = [&] {
        const base::Result<std::vector<uint8_t>> bytes =
            base::ReadFileBounded(path, base::kMaxMapBytes);
        if (!bytes) return base::Status(bytes.Err());
        return LoadFromMemory(*bytes, path);
    };
    // Only a regular file can be looked at first and read afterwards.
    if (!S_ISREG(info.st_mode)) return loadBounded();
    errno = 0;
    auto file = FileSource::Open(path);
    if (!file) return base::OsError(path, errno != 0 ? errno : EIO);
    uint8_t magic[2] = {};
    if (file->Read(magic, sizeof magic) == sizeof magic && LooksGzipped(magic)) {
        file.reset();
        return loadBounded();
    }
    if (!file->Rewind()) return base::OsError(path, errno != 0 ? errno : EIO);
    if (!ReadPud(*file, *this)) return base::Error(base::ErrorKind::Format, path, kMsgNotAPud);
    Analyse(path);
    return {};
}

bool PudMap::Read(const std::string& path, MessageSink& sink) {
    const base::Status loaded = Load(path);
    if (loaded) return true;
    // The window's two fixed messages; a stream cut short at the size bound
    // says so, as no fixed message fits it.
    switch (loaded.Err().Kind()) {
        case base::ErrorKind::Format:
            sink.ShowMessage(kMsgNotAPud);
            break;
        case base::ErrorKind::TooLarge:
            sink.ShowMessage(loaded.Err().Reason());
            break;
        default:
            sink.ShowMessage(kMsgCouldNotOpen);
            break;
    }
    return false;
}

base::Status PudMap::LoadFromMemory(std::span<const uint8_t> bytes, const std::string& path) {
    Clear();
    bool isPud = false;
    if (LooksGzipped(bytes)) {
        GzipSource inflated(bytes, base::kMaxMapBytes);
        isPud = ReadPud(inflated, *this);
        // A damaged or endless stream is refused even when its start read as a
        // map: what was read of it cannot be trusted to be the whole map.
        if (auto fault = inflated.Fault(path)) {
            Clear();
            return *fault;
        }
    } else {
        MemorySource memory(bytes);
        isPud = ReadPud(memory, *this);
    }
    if (!isPud) return base::Error(base::ErrorKind::Format, path, kMsgNotAPud);
    Analyse(path);
    return {};
}

bool PudMap::ReadFromMemory(std::span<const uint8_t> bytes, const std::string& path,
                            MessageSink& sink) {
    const base::Status loaded = LoadFromMemory(bytes, path);
    if (loaded) return true;
    // The window's fixed message for anything that does not read as a map; a
    // stream stopped at the size bound says so, as no fixed message fits it.
    sink.ShowMessage(loaded.Err().Kind() == base::ErrorKind::Format ? std::string(kMsgNotAPud)
                                                                    : loaded.Err().Reason());
    return false;
}

}  // namespace tarnwick
