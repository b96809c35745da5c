/*
 * Exercises PudMap's reader on byte streams from PudBuilder or written by hand. The TYPE section
 * must come first and carry the expected text, sections are matched by their exact four-byte name
 * and skipped by their stated length, and later sections replace earlier ones. Unit records are
 * filed into gold mines, oil patches, start locations and per-player lists. It also checks short,
 * oversized and truncated sections, stray bytes at the end, and that memory, a temporary file and
 * a named pipe all give the same map.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "pud/pudmap.h"
#include "pudbuilder.h"
#include "recordingsink.h"

namespace tarnwick {
namespace {

using test::Bytes;
using test::PudBuilder;
using test::RecordingSink;

// What one read returns: the reader's success flag, the map as far as it was filled, and the
// messages sent to the sink, in order.
struct Loaded {
    bool ok;
    PudMap map;
    std::vector<std::string> messages;
};

// The default path puts the name after a directory, so fileName checks can see the directory cut
// off.
Loaded Load(const Bytes& bytes, const std::string& path = "dir/test.pud") {
    Loaded result{false, {}, {}};
    RecordingSink sink;
    result.ok = result.map.ReadFromMemory(bytes, path, sink);
    result.messages = sink.messages;
    return result;
}

// Even a file with nothing after its TYPE section gets its fileName cut from the path.
TEST(PudReader, TypeSectionAloneLoadsAnEmptyMap) {
    const Bytes bytes = {0x54, 0x59, 0x50, 0x45, 0x0A, 0x00, 0x00, 0x00, 0x57,
                         0x41, 0x52, 0x32, 0x20, 0x4D, 0x41, 0x50, 0x00, 0x00};
    const Loaded r = Load(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(r.map.width, 0);
    EXPECT_EQ(r.map.height, 0);
    EXPECT_EQ(r.map.tileCount, 0u);
    EXPECT_FALSE(r.map.HasTiles());
    EXPECT_EQ(r.map.playerCount, 0);
    EXPECT_TRUE(r.map.goldMines.empty());
    EXPECT_EQ(r.map.fileName, "test.pud");
}

// bytes is a whole file; accepted says whether the reader takes it, and a refusal must send
// kMsgNotAPud and nothing else.
struct TypeCase {
    const char* what;
    Bytes bytes;
    bool accepted;
};

class PudReaderTypeSection : public testing::TestWithParam<TypeCase> {};

TEST_P(PudReaderTypeSection, AcceptsOnlyWar2Map) {
    const Loaded r = Load(GetParam().bytes);
    EXPECT_EQ(r.ok, GetParam().accepted);
    if (GetParam().accepted) {
        EXPECT_TRUE(r.messages.empty());
    } else {
        EXPECT_EQ(r.messages, std::vector<std::string>{kMsgNotAPud});
    }
}

// PudBuilder(false) writes no TYPE section of its own, so the section written here is the first in
// the file; the name is used as given, which lets a case misspell it.
Bytes TypeWithText(const char* name, std::string_view text) {
    PudBuilder b(false);
    b.Section(name, Bytes(text.begin(), text.end()));
    return b.bytes();
}

Bytes LongTypeSection() {
    // Text, NUL, then padding past the first 100 bytes; a DIM after it.
    Bytes text(300, 'x');
    static constexpr char kHead[] = "WAR2 MAP";  // and its NUL
    // The loop copies nine bytes, the text and its terminator; bytes 9 to 299 stay 'x'.
    for (size_t i = 0; i < sizeof kHead; ++i) text[i] = static_cast<uint8_t>(kHead[i]);
    PudBuilder b(false);
    // The DIM after 300 bytes of TYPE is reached only if the reader skips by the section's stated
    // length.
    b.Section("TYPE", text).Dim(2, 3);
    return b.bytes();
}

// Explicit lengths keep the embedded NULs. The cases show the rule: the first eight bytes must
// match the text exactly and a ninth byte, if any, must be NUL, while anything after it is
// ignored. A lower-case section name or any other section before TYPE is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, PudReaderTypeSection,
    testing::Values(TypeCase{"empty file", {}, false},
                    TypeCase{"header cut short", {'T', 'Y', 'P', 'E', 10, 0}, false},
                    TypeCase{"lower-case name", TypeWithText("type", {"WAR2 MAP\0\0", 10}), false},
                    TypeCase{"text too short", TypeWithText("TYPE", {"WAR2 MA\0", 8}), false},
                    TypeCase{"text too long", TypeWithText("TYPE", "WAR2 MAPS"), false},
                    TypeCase{"other section first", PudBuilder(false).Dim(1, 1).bytes(), false},
                    TypeCase{"text without NUL", TypeWithText("TYPE", "WAR2 MAP"), true},
                    TypeCase{"text with trailer", TypeWithText("TYPE", {"WAR2 MAP\0junk", 13}),
                             true},
                    TypeCase{"section longer than 100 bytes", LongTypeSection(), true}),
    [](const auto& testCase) {
        std::string name = testCase.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Width 2 and height 3 show that the reader jumped over all 300 bytes of TYPE to reach DIM.
TEST(PudReader, SkipsRestOfLongTypeSection) {
    const Loaded r = Load(LongTypeSection());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.width, 2);
    EXPECT_EQ(r.map.height, 3);
}

// playerCount counts the two slots with controller 5, the description stops at its first NUL, and
// gold takes the full 16-bit range up to 65535. A DIM alone sets tileCount to 64 x 32 without
// supplying tiles.
TEST(PudReader, ReadsFixedSections) {
    PudBuilder b;
    b.Raw({0x44, 0x49, 0x4D, 0x20, 0x04, 0x00, 0x00, 0x00, 0x40, 0x00, 0x20, 0x00})
        .Description(std::string_view("A map\0garbage", 13))
        .Era(1)
        .Owners({5, 4, 3, 5, 2, 6, 7, 3})
        .Sides({0, 1, 2, 0, 1, 0, 1, 9})
        .Words("SGLD", {2000, 1, 2, 3, 4, 5, 6, 65535})
        .Words("SLBR", {1000, 0, 0, 0, 0, 0, 0, 7})
        .Words("SOIL", {500, 0, 0, 0, 0, 0, 0, 8});
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    const PudMap& m = r.map;
    EXPECT_EQ(m.width, 64);
    EXPECT_EQ(m.height, 32);
    EXPECT_EQ(m.tileCount, 2048u);
    EXPECT_EQ(m.description, "A map");
    EXPECT_EQ(m.era, 1);
    EXPECT_EQ(m.playerCount, 2);
    EXPECT_EQ(m.players[1].controller, 4);
    EXPECT_EQ(m.players[7].race, 9);
    EXPECT_EQ(m.players[0].gold, 2000);
    EXPECT_EQ(m.players[7].gold, 65535);
    EXPECT_EQ(m.players[7].lumber, 7);
    EXPECT_EQ(m.players[7].oil, 8);
    EXPECT_FALSE(m.HasTiles());
}

// Names are compared as four exact bytes, case included, so DIMX, ERA! and "dim " are skipped and
// their words never reach width or era.
TEST(PudReader, SectionsNeedTheirExactName) {
    PudBuilder b;
    b.Words("DIMX", {64, 32}).Words("ERA!", {3}).Words("dim ", {5, 5});
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.width, 0);
    EXPECT_EQ(r.map.era, 0);
}

// The first OWNR section is 16 bytes, of which only the first eight are slots, one with controller
// 5; the second has two. Controllers come from the later section, but playerCount adds across
// sections: 1 + 2 = 3.
TEST(PudReader, OwnrUsesOnlyItsFirstEightBytesAndCountsEverySection) {
    PudBuilder b;
    b.Owners({5, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5}).Owners({5, 5, 3, 3, 3, 3, 3, 3});
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.playerCount, 3);
    EXPECT_EQ(r.map.players[1].controller, 5);
}

// The second DESC and DIM overwrite the first, giving width 64 and tileCount 64 x 96 = 6144.
TEST(PudReader, LaterSectionsReplaceEarlierOnes) {
    PudBuilder b;
    b.Description("first").Dim(32, 32).Description("second").Dim(64, 96);
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.description, "second");
    EXPECT_EQ(r.map.width, 64);
    EXPECT_EQ(r.map.tileCount, 64u * 96u);
}

struct EraCase {
    const char* what;
    Bytes bytes;
    uint16_t era;
};

class PudReaderEra : public testing::TestWithParam<EraCase> {};

// ERAX outranks ERA in either order, and within one kind the last section read wins: ERAX 3, ERA
// 1, ERAX 1 gives 1.
TEST_P(PudReaderEra, EraxWinsWhereverItStands) {
    const Loaded r = Load(GetParam().bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.era, GetParam().era) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PudReaderEra,
    testing::Values(EraCase{"none", PudBuilder().bytes(), 0},
                    EraCase{"era only", PudBuilder().Era(2).bytes(), 2},
                    EraCase{"era twice", PudBuilder().Era(2).Era(1).bytes(), 1},
                    EraCase{"era then erax", PudBuilder().Era(2).Erax(3).bytes(), 3},
                    EraCase{"erax then era", PudBuilder().Erax(3).Era(2).bytes(), 3},
                    EraCase{"erax only", PudBuilder().Erax(0).bytes(), 0},
                    EraCase{"erax twice", PudBuilder().Erax(3).Era(1).Erax(1).bytes(), 1}));

// Type 0x5C goes to goldMines whatever its owner, 0x5D to oilPatches, and 0x5E and 0x5F set the
// owner's start. Other types reach the owner's unit list only for an existing slot. Amounts are
// data times 2500, so 100 + 0 + 1 = 101 gives 252,500 of gold and 4 gives 10,000 of oil.
TEST(PudReader, FilesUnitRecordsByType) {
    PudBuilder b;
    b.Units({
        {1, 1, 0x5C, 15, 100},  // gold mine of no player: still a gold mine
        {2, 2, 0x00, 15, 0},    // footman of player 15: dropped
        {3, 3, 0x5C, 0, 0},     // gold mine with nothing in it
        {4, 4, 0x5D, 15, 4},    // oil patch
        {5, 5, 0x5E, 2, 0},     // start of player 2...
        {6, 6, 0x5F, 2, 0},     // ...replaced by a later one
        {7, 7, 0x5E, 9, 0},     // start of a player that does not exist
        {8, 8, 0x01, 1, 77},    // grunt of player 2
        {9, 9, 0x5C, 3, 1},
    });
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    const PudMap& m = r.map;
    ASSERT_EQ(m.goldMines.size(), 3u);
    EXPECT_EQ(m.totalGold, 101u * 2500u);
    // Newest first.
    EXPECT_EQ(m.GetGoldMine(0).x, 9);
    EXPECT_EQ(m.GetGoldMine(0).amount, 2500u);
    EXPECT_EQ(m.GetGoldMine(1).amount, 0u);
    EXPECT_EQ(m.GetGoldMine(2).x, 1);
    EXPECT_EQ(m.GetGoldMine(2).amount, 250000u);
    // An index past the end, whether of mines, oil patches, a player's units or the players,
    // returns a zeroed record.
    EXPECT_EQ(m.GetGoldMine(3).x, 0);
    EXPECT_EQ(m.GetGoldMine(3).amount, 0u);
    ASSERT_EQ(m.oilPatches.size(), 1u);
    EXPECT_EQ(m.totalOil, 10000u);
    EXPECT_EQ(m.GetOilPatch(1).amount, 0u);
    // Both 0x5E and 0x5F set a start: the later record at (6, 6) replaced (5, 5), and the one for
    // owner 9 set nothing.
    EXPECT_EQ(m.players[2].startX, 6);
    EXPECT_EQ(m.players[2].startY, 6);
    // Only player 3 (index 2) was given a start location.
    for (int p = 0; p < kPlayerSlots; ++p) EXPECT_EQ(m.players[p].hasStart, p == 2) << p;
    ASSERT_EQ(m.playerUnits[1].size(), 1u);
    EXPECT_EQ(m.GetPlayerUnit(1, 0).type, 0x01);
    EXPECT_EQ(m.GetPlayerUnit(1, 0).data, 77);
    EXPECT_EQ(m.GetPlayerUnit(1, 1).x, 0);
    EXPECT_EQ(m.GetPlayerUnit(8, 0).x, 0);
    for (int p = 0; p < kPlayerSlots; ++p) {
        if (p == 1) continue;
        EXPECT_TRUE(m.playerUnits[p].empty()) << p;
    }
}

// The second UNIT section's records come before the first's, in gold mines and player units alike;
// gold is (1 + 2) x 2500 = 7,500.
TEST(PudReader, SecondUnitSectionAddsInFront) {
    PudBuilder b;
    b.Units({{1, 0, 0x5C, 15, 1}, {2, 0, 0x02, 0, 0}})
        .Units({{3, 0, 0x5C, 15, 2}, {4, 0, 0x02, 0, 0}});
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.totalGold, 7500u);
    EXPECT_EQ(r.map.GetGoldMine(0).x, 3);
    EXPECT_EQ(r.map.GetGoldMine(1).x, 1);
    EXPECT_EQ(r.map.GetPlayerUnit(0, 0).x, 4);
    EXPECT_EQ(r.map.GetPlayerUnit(0, 1).x, 2);
}

TEST(PudReader, UnitSectionWithPartialRecordKeepsWholeOnesAndFindsNextSection) {
    // Without the builder's TYPE section the bytes are a single UNIT section: an eight-byte
    // header, then one record.
    Bytes records = PudBuilder(false).Units({{1, 0, 0x5C, 15, 1}}).bytes();
    records.erase(records.begin(), records.begin() + 8);  // keep the record only
    records.insert(records.end(), {0xAA, 0xBB, 0xCC});    // and 3 stray bytes
    PudBuilder b;
    // The body is one whole record plus three bytes. The whole record is kept, the tail is
    // ignored, and the section length still leads to DIM.
    b.Section("UNIT", records).Dim(5, 6);
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.goldMines.size(), 1u);
    EXPECT_EQ(r.map.width, 5);
}

// DIM with two bytes sets only a width of 7, OWNR with one byte fills only slot 0, and after each
// short body the reader still goes on to ERA.
TEST(PudReader, ShortFixedSectionStillLeadsToTheNextSection) {
    PudBuilder b;
    b.Section("DIM ", {7, 0}).Section("OWNR", {5}).Era(3);
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.width, 7);
    EXPECT_EQ(r.map.height, 0);
    EXPECT_EQ(r.map.playerCount, 1);
    EXPECT_EQ(r.map.era, 3);
}

// Tiles run row by row, so TileAt(x, y) reads index y * width + x, and (2, 1) is index 5; an x
// past the width gives 0.
TEST(PudReader, ReadsTilesRowByRow) {
    PudBuilder b;
    b.Dim(3, 2).Tiles({0x10, 0x11, 0x12, 0x20, 0x21, 0x0622});
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.map.tiles.size(), 6u);
    EXPECT_EQ(r.map.TileAt(2, 0), 0x12);
    EXPECT_EQ(r.map.TileAt(0, 1), 0x20);
    EXPECT_EQ(r.map.TileAt(2, 1), 0x0622);
    EXPECT_EQ(r.map.TileAt(3, 1), 0);
}

// Only the three tiles present are stored, with no padding to 16; TileAt past them gives 0, and
// the ERA after the section is still read.
TEST(PudReader, ShortTileSectionSuppliesOnlyItsTiles) {
    PudBuilder b;
    b.Dim(4, 4).Tiles({0x70, 0x71, 0x72}).Era(1);
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.tiles.size(), 3u);
    EXPECT_EQ(r.map.TileAt(2, 0), 0x72);
    EXPECT_EQ(r.map.TileAt(3, 3), 0);
    EXPECT_EQ(r.map.era, 1);
}

// An MTXM before any DIM keeps no tiles, though the DIM that follows sets tileCount to 4.
TEST(PudReader, TileSectionBeforeDimHoldsNoTiles) {
    PudBuilder b;
    b.Tiles({0x70, 0x70, 0x70, 0x70}).Dim(2, 2);
    const Loaded r = Load(b.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.map.HasTiles());
    EXPECT_EQ(r.map.tileCount, 4u);
}

TEST(PudReader, HugeClaimsCostOnlyTheBytesPresent) {
    // 65535 x 65535 tiles claimed, a tile section claiming 4 GB holding 3 tiles,
    // a unit section claiming 4 GB holding one record.
    PudBuilder b;
    // 65535 x 65535 = 4,294,836,225 fits in 32 bits. The capacity check shows the claimed size is
    // not reserved up front. The three forest tiles present leave forest at 0 % and open land at
    // 100.
    b.Dim(65535, 65535).SectionWithLength("MTXM", 0xFFFFFFFF, {0x70, 0, 0x71, 0, 0x72, 0});
    PudBuilder units;
    // 0xFFFFFFF8 is a whole number of eight-byte records; only one is present, and that one is
    // kept.
    units.SectionWithLength("UNIT", 0xFFFFFFF8, {1, 0, 1, 0, 0x5C, 15, 4, 0});
    const Loaded r = Load(b.bytes());
    const Loaded u = Load(units.bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.tileCount, 65535u * 65535u);
    EXPECT_EQ(r.map.tiles.size(), 3u);
    EXPECT_LE(r.map.tiles.capacity(), 3u);
    EXPECT_EQ(r.map.stats.forestPercent, 0);
    EXPECT_EQ(r.map.stats.openLandPercent, 100);
    ASSERT_TRUE(u.ok);
    EXPECT_EQ(u.map.goldMines.size(), 1u);
}

TEST(PudReader, StrayBytesAfterLastSectionEndTheFile) {
    // One to seven bytes are too few for an eight-byte section header, so they end the file
    // without making the read fail.
    for (size_t stray = 1; stray <= 7; ++stray) {
        PudBuilder b;
        b.Dim(2, 2).Raw(Bytes(stray, 'D'));
        const Loaded r = Load(b.bytes());
        EXPECT_TRUE(r.ok) << stray;
        EXPECT_EQ(r.map.width, 2) << stray;
    }
}

TEST(PudReader, LongDescriptionWithoutNulIsKeptWhole) {
    // 300 bytes with no NUL come back in full: the description is not cut at any length up to 300.
    const std::string text(300, 'd');
    const Loaded r = Load(PudBuilder().Description(text).bytes());
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.map.description, text);
}

// Writes bytes to a file in the temp directory and deletes it on destruction. The process id and a
// counter give each file a distinct name within a run and across test processes. The ofstream is a
// temporary, so the file is flushed and closed before the constructor returns.
class TempFile {
public:
    explicit TempFile(const Bytes& bytes)
        : path_(std::filesystem::temp_directory_path() /
                ("tarnwick_pud_" + std::to_string(::getpid()) + "_" + std::to_string(next_++) +
                 ".pud")) {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ~TempFile() { std::filesystem::remove(path_); }
    std::string path() const { return path_.string(); }

private:
    static inline int next_ = 0;
    std::filesystem::path path_;
};

// Reads `bytes` through a named pipe, which can be neither sized nor seeked.
PudMap ReadThroughPipe(const Bytes& bytes, std::vector<std::string>& messages) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("tarnwick_pipe_" + std::to_string(::getpid()) + ".pud");
    // A pipe left at the path by an earlier run would make mkfifo fail, so whatever is there is
    // removed first.
    std::filesystem::remove(path);
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // If the reader closes the pipe before everything is written, write would raise SIGPIPE and
    // end the process; with the signal ignored, it fails instead and the loop stops.
    std::signal(SIGPIPE, SIG_IGN);
    std::thread writer([&] {
        // Opening for writing blocks until Read opens the other end, so the writer has to run on
        // its own thread.
        const int fd = ::open(path.c_str(), O_WRONLY);
        for (size_t at = 0; fd >= 0 && at < bytes.size();) {
            // write may take fewer bytes than asked, so the loop advances by what it took.
            const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        if (fd >= 0) ::close(fd);
    });
    PudMap map;
    RecordingSink sink;
    EXPECT_TRUE(map.Read(path.string(), sink));
    // The writer can only finish once a reader drains the pipe, so it is joined after Read; its
    // references to bytes and path must stay valid until then.
    writer.join();
    std::filesystem::remove(path);
    messages = sink.messages;
    return map;
}

// A file whose writer has not finished yet ends inside a section: it still
// reads, and says it was cut short, from memory and from a file alike. Stray
// bytes after the last whole section are no such sign.
TEST(PudReader, TellsAFileCutShortInsideASection) {
    const Bytes whole =
        PudBuilder().Description("Whole").Dim(4, 4).Tiles(std::vector<uint16_t>(16, 0x50)).bytes();
    // Cutting 32 bytes removes all 16 two-byte tiles and leaves the MTXM header claiming them,
    // while one missing byte cuts the last tile. Five stray bytes are shorter than a header and do
    // not mark the map as cut short.
    const struct {
        const char* what;
        Bytes bytes;
        bool cutShort;
    } cases[] = {
        {"whole", whole, false},
        {"last byte missing", Bytes(whole.begin(), whole.end() - 1), true},
        {"only a section's header", Bytes(whole.begin(), whole.end() - 32), true},
        {"stray bytes after the end",
         PudBuilder()
             .Description("Whole")
             .Dim(4, 4)
             .Tiles(std::vector<uint16_t>(16, 0x50))
             .Raw(Bytes(5, 'D'))
             .bytes(),
         false},
    };
    for (const auto& c : cases) {
        const Loaded fromMemory = Load(c.bytes);
        ASSERT_TRUE(fromMemory.ok) << c.what;
        EXPECT_EQ(fromMemory.map.cutShort, c.cutShort) << c.what;
        const TempFile file(c.bytes);
        PudMap fromFile;
        RecordingSink sink;
        ASSERT_TRUE(fromFile.Read(file.path(), sink)) << c.what;
        EXPECT_EQ(fromFile.cutShort, c.cutShort) << c.what;
    }
}

TEST(PudReader, ReadsFilesAndPipesLikeMemory) {
    Bytes tiles(40000, 0x70);
    // In the first layout AIPL claims 40,000 bytes but holds three, so the UNIT after it is
    // swallowed. The second puts units before a 200 x 200 map with two tiles, and the third claims
    // 4 GB of tiles while holding 40,000 bytes. File and pipe must match memory and report
    // nothing.
    const Bytes layouts[] = {
        PudBuilder()
            .Description("Both ways")
            .Dim(2, 2)
            .Tiles({0x70, 0x80, 0x10, 0x50})
            .SectionWithLength("AIPL", 40000, {1, 2, 3})  // runs past the end...
            .Units({{1, 1, 0x5C, 15, 3}})                 // ...and swallows this
            .bytes(),
        PudBuilder().Units({{1, 1, 0x5C, 15, 3}}).Dim(200, 200).Tiles({0x70, 0x70}).bytes(),
        PudBuilder().Dim(65535, 65535).SectionWithLength("MTXM", 0xFFFFFFFF, tiles).bytes(),
    };
    for (const Bytes& bytes : layouts) {
        const Loaded fromMemory = Load(bytes, "x.pud");
        const TempFile file(bytes);
        PudMap fromFile;
        RecordingSink sink;
        ASSERT_TRUE(fromFile.Read(file.path(), sink));
        EXPECT_TRUE(sink.messages.empty());
        std::vector<std::string> pipeMessages;
        const PudMap fromPipe = ReadThroughPipe(bytes, pipeMessages);
        EXPECT_TRUE(pipeMessages.empty());
        for (const PudMap* m : std::initializer_list<const PudMap*>{&fromFile, &fromPipe}) {
            EXPECT_EQ(m->description, fromMemory.map.description);
            EXPECT_EQ(m->tileCount, fromMemory.map.tileCount);
            EXPECT_EQ(m->tiles, fromMemory.map.tiles);
            EXPECT_EQ(m->goldMines.size(), fromMemory.map.goldMines.size());
            EXPECT_EQ(m->stats.forestPercent, fromMemory.map.stats.forestPercent);
        }
        // Read from a file, the tile vector has no spare capacity, even when its section claims
        // far more than is present.
        EXPECT_EQ(fromFile.tiles.capacity(), fromFile.tiles.size());
    }
}

TEST(PudReader, FileThatCannotBeOpenedIsReported) {
    // A missing path and a directory both fail to open, and each sends exactly kMsgCouldNotOpen.
    for (const std::string& path :
         {std::string("/nonexistent/dir/x.pud"), std::filesystem::temp_directory_path().string()}) {
        PudMap map;
        RecordingSink sink;
        EXPECT_FALSE(map.Read(path, sink)) << path;
        EXPECT_EQ(sink.messages, std::vector<std::string>{kMsgCouldNotOpen}) << path;
    }
}

TEST(PudReader, FileThatIsNotAPudIsReported) {
    // This file opens but does not start with a TYPE section, so the only message is kMsgNotAPud.
    const TempFile file(Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0});
    PudMap map;
    RecordingSink sink;
    EXPECT_FALSE(map.Read(file.path(), sink));
    EXPECT_EQ(sink.messages, std::vector<std::string>{kMsgNotAPud});
}

}  // namespace
}  // namespace tarnwick
