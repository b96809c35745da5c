/*
 * Checks GzipSource, which inflates gzip bytes on demand through Read and Skip up to a limit on
 * inflated size. After it stops, Fault(file) reports why as an optional error with a kind, a text
 * and the file name. LooksGzipped tells gzip data by its first bytes. PudMap::LoadFromMemory uses
 * these to read a gzipped map like the plain one, or to refuse it with a Status, while
 * ReadFromMemory reports the refusal as a message to a sink.
 */
#include "pud/gzipsource.h"

#include <gtest/gtest.h>

#include "base/boundedread.h"
#include "gzipbytes.h"
#include "pud/pudmap.h"
#include "pud/pudreport.h"
#include "pudbuilder.h"
#include "recordingsink.h"

namespace tarnwick {
namespace {

using Bytes = std::vector<uint8_t>;

// Byte i is i * 7 + i / 251 cut to eight bits, so the pattern shifts every 251 bytes and a wrong
// offset shows. For example, byte 251 is 1758 mod 256 = 222.
Bytes Counting(size_t n) {
    Bytes bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 251);
    return bytes;
}

// Reads 1000 bytes at a time until Read gives 0, which happens at the end of the data and after a
// fault alike.
Bytes ReadAll(GzipSource& source) {
    Bytes out;
    uint8_t chunk[1000];
    while (const size_t got = source.Read(chunk, sizeof chunk))
        out.insert(out.end(), chunk, chunk + got);
    return out;
}

TEST(GzipSource, InflatesWholeStreamsAndConcatenatedMembers) {
    const Bytes plain = Counting(300000);
    // The split falls at byte 1000, so the second member must carry on exactly where the first
    // stopped.
    Bytes two = test::Gzip(Bytes(plain.begin(), plain.begin() + 1000));
    const Bytes second = test::Gzip(Bytes(plain.begin() + 1000, plain.end()));
    two.insert(two.end(), second.begin(), second.end());
    for (const Bytes& gz : {test::Gzip(plain), two}) {
        GzipSource source(gz, base::kMaxMapBytes);
        EXPECT_EQ(ReadAll(source), plain);
        // A clean end leaves no fault.
        EXPECT_FALSE(source.Fault("m.pud.gz").has_value());
    }
}

TEST(GzipSource, SkipLandsOnTheRightByte) {
    const Bytes plain = Counting(100000);
    const Bytes gz = test::Gzip(plain);
    GzipSource source(gz, base::kMaxMapBytes);
    // Skip passes over the inflated bytes without handing them out, so the next Read gives byte
    // 54321.
    source.Skip(54321);
    uint8_t b = 0;
    ASSERT_EQ(source.Read(&b, 1), 1u);
    EXPECT_EQ(b, plain[54321]);
}

// limit is the most inflated bytes allowed, and reasonHas must appear in the fault's text.
struct FaultCase {
    const char* what;
    Bytes compressed;
    uint64_t limit;
    base::ErrorKind kind;
    const char* reasonHas;
};

class GzipFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(GzipFaultTest, StopsWithTheReason) {
    const FaultCase& c = GetParam();
    GzipSource source(c.compressed, c.limit);
    // The bytes read are dropped; only the fault left once reading stops is checked.
    ReadAll(source);
    const auto fault = source.Fault("m.pud.gz");
    ASSERT_TRUE(fault.has_value()) << c.what;
    EXPECT_EQ(fault->Kind(), c.kind) << c.what;
    EXPECT_NE(fault->Text().find(c.reasonHas), std::string::npos) << fault->Text();
    EXPECT_EQ(fault->File(), "m.pud.gz");
}

Bytes Cut(Bytes bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

Bytes Damaged(Bytes bytes) {
    // The first byte of the deflate data: block type 3 does not exist.
    bytes[10] = 0xFF;
    return bytes;
}

const Bytes kGz = test::Gzip(Counting(5000));

// A limit of 4999 is one byte short of the 5000 inflated bytes. The other cases keep the normal
// limit and cut or damage the stream, cutting it at half, 3 bytes before the end, or after 10
// bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, GzipFaultTest,
    testing::Values(FaultCase{"past the limit", kGz, 4999, base::ErrorKind::TooLarge,
                              "larger than"},
                    FaultCase{"cut in the data", Cut(kGz, kGz.size() / 2), base::kMaxMapBytes,
                              base::ErrorKind::Format, "truncated"},
                    FaultCase{"cut in the trailer", Cut(kGz, kGz.size() - 3), base::kMaxMapBytes,
                              base::ErrorKind::Format, "truncated"},
                    FaultCase{"header only", Cut(kGz, 10), base::kMaxMapBytes,
                              base::ErrorKind::Format, "truncated"},
                    FaultCase{"damaged data", Damaged(kGz), base::kMaxMapBytes,
                              base::ErrorKind::Format, "damaged"}));

TEST(GzipSource, BombStopsJustPastTheLimit) {
    // 64 MB and one byte of zeros: about 64 KB compressed.
    const Bytes bomb = test::GzipOfZeros(base::kMaxMapBytes + 1);
    // The compressed form must stay under 1 MB, so a small input inflates past the limit.
    ASSERT_LT(bomb.size(), 1u << 20);
    GzipSource source(bomb, base::kMaxMapBytes);
    // Skipping as far as possible inflates until the limit stops the source.
    source.Skip(UINT64_MAX);
    const auto fault = source.Fault("bomb.pud.gz");
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->Kind(), base::ErrorKind::TooLarge);
    uint8_t b;
    // Once stopped, the source gives no more bytes.
    EXPECT_EQ(source.Read(&b, 1), 0u);
}

TEST(GzipSource, TellsGzipByItsMagic) {
    EXPECT_TRUE(LooksGzipped(kGz));
    EXPECT_FALSE(LooksGzipped(Bytes{'T', 'Y', 'P', 'E'}));
    // A single byte is not taken as gzip, even when it is the first magic byte.
    EXPECT_FALSE(LooksGzipped(Bytes{0x1F}));
}

// A 2 x 2 map whose records give the 10000 total gold checked below.
Bytes SmallMap() {
    test::PudBuilder b;
    b.Description("Gzipped").Dim(2, 2).Owners({5, 5, 0, 0, 0, 0, 0, 0}).Tiles({1, 2, 3, 4});
    b.Units({{1, 1, 0x5C, 0, 4}, {0, 0, 0x5E, 0, 0}});
    return b.bytes();
}

TEST(GzippedMap, ReadsAsThePlainMap) {
    const Bytes plain = SmallMap();
    PudMap fromPlain, fromGzip;
    ASSERT_TRUE(fromPlain.LoadFromMemory(plain, "m.pud").Ok());
    ASSERT_TRUE(fromGzip.LoadFromMemory(test::Gzip(plain), "m.pud.gz").Ok());
    EXPECT_EQ(fromGzip.description, "Gzipped");
    EXPECT_EQ(fromGzip.tiles, fromPlain.tiles);
    EXPECT_EQ(fromGzip.totalGold, 10000u);
    EXPECT_EQ(BuildReport(fromGzip).size(), BuildReport(fromPlain).size());
}

struct RefusalCase {
    const char* what;
    Bytes bytes;
    base::ErrorKind kind;
    const char* reasonHas;
};

class GzippedMapRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(GzippedMapRefusal, SaysWhyAndKeepsNothing) {
    const RefusalCase& c = GetParam();
    PudMap map;
    // A refused load must leave the map empty, with width still 0.
    const base::Status loaded = map.LoadFromMemory(c.bytes, "m.pud.gz");
    ASSERT_FALSE(loaded.Ok()) << c.what;
    EXPECT_EQ(loaded.Err().Kind(), c.kind) << c.what;
    EXPECT_NE(loaded.Err().Reason().find(c.reasonHas), std::string::npos) << loaded.Err().Reason();
    EXPECT_EQ(map.width, 0) << c.what;
    // The window's message box keeps its fixed text for what is no map.
    test::RecordingSink sink;
    EXPECT_FALSE(map.ReadFromMemory(c.bytes, "m.pud.gz", sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    // Format faults show the fixed not-a-PUD message, while other faults show the reason itself.
    EXPECT_EQ(sink.messages[0],
              c.kind == base::ErrorKind::Format ? kMsgNotAPud : loaded.Err().Reason());
}

Bytes MapThenZeros() {
    // A whole map whose stream goes on with 64 MB of padding.
    Bytes plain = SmallMap();
    const Bytes head = test::Gzip(plain);
    // The zeros alone fill the 64 MB limit, so with the map in front the stream passes it. The
    // load is refused as too large even though the map is whole.
    Bytes bomb = test::GzipOfZeros(base::kMaxMapBytes);
    Bytes both = head;
    both.insert(both.end(), bomb.begin(), bomb.end());
    return both;
}

// The last case inflates without fault, yet the bytes are no map, so the refusal is a format one
// carrying the not-a-PUD message.
INSTANTIATE_TEST_SUITE_P(Cases, GzippedMapRefusal,
                         testing::Values(RefusalCase{"truncated", Cut(test::Gzip(SmallMap()), 40),
                                                     base::ErrorKind::Format, "truncated"},
                                         RefusalCase{"bomb after a map", MapThenZeros(),
                                                     base::ErrorKind::TooLarge, "64 MB"},
                                         RefusalCase{"no map inside",
                                                     test::Gzip(Bytes{'h', 'e', 'l', 'l', 'o'}),
                                                     base::ErrorKind::Format, kMsgNotAPud}));

}  // namespace
}  // namespace tarnwick
