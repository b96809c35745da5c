/*
 * Tests the bounded file readers on regular files, devices, FIFOs, directories and missing names.
 * Each table case builds a name in a fresh temporary directory and reads it under a byte limit
 * with ReadFileBounded. It then compares either the bytes read or the error's kind and text, which
 * starts with the name and a colon. Two more tests cover a FIFO read through one open, and
 * ReadFileInPieces, which hands a file on in pieces and refuses the same inputs.
 */
#include "base/boundedread.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "testfiles.h"

namespace tarnwick::base {
namespace {

using test::TempDir;
using test::WriteText;

struct ReadCase {
    const char* name;
    std::function<std::string(const TempDir&)> prepare;  // the name to read
    uint64_t limit;
    std::optional<ErrorKind> error;
    // The expected error text after the name and colon, or on success the expected content.
    std::string reason;  // of the error, or the content read
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// /dev/zero never ends, so its case can pass only if the read stops once the limit is passed;
// /dev/null reads as empty and succeeds.
const ReadCase kReadCases[] = {
    {"regular_file",
     [](const TempDir& box) {
         WriteText(box.File("a.pud"), "FORMAT");
         return box.File("a.pud");
     },
     100, std::nullopt, "FORMAT"},
    {"regular_file_at_the_limit",
     [](const TempDir& box) {
         // Six bytes under a limit of six are read while seven are refused, so the limit itself is
         // allowed.
         WriteText(box.File("a.pud"), "123456");
         return box.File("a.pud");
     },
     6, std::nullopt, "123456"},
    {"regular_file_past_the_limit",
     [](const TempDir& box) {
         WriteText(box.File("a.pud"), "1234567");
         return box.File("a.pud");
     },
     6, ErrorKind::TooLarge, "larger than 6 bytes, more than any map holds; not read"},
    {"endless_device", [](const TempDir&) { return std::string("/dev/zero"); }, kMaxMapBytes,
     ErrorKind::TooLarge, "larger than 64 MB, more than any map holds; not read"},
    {"empty_device", [](const TempDir&) { return std::string("/dev/null"); }, 100, std::nullopt,
     ""},
    {"directory", [](const TempDir& box) { return box.File(""); }, 100, ErrorKind::IsDirectory,
     "Is a directory"},
    {"missing", [](const TempDir& box) { return box.File("none.pud"); }, 100, ErrorKind::NotFound,
     "No such file or directory"},
};

class BoundedReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BoundedReadTest, ReadsOrSaysWhy) {
    const ReadCase& c = GetParam();
    TempDir box;
    const std::string path = c.prepare(box);
    const Result<std::vector<uint8_t>> read = ReadFileBounded(path, c.limit);
    if (c.error) {
        ASSERT_FALSE(read.Ok());
        EXPECT_EQ(read.Err().Kind(), *c.error);
        // The message names the limit: 6 bytes for a small limit, "64 MB" for kMaxMapBytes.
        EXPECT_EQ(read.Err().Text(), path + ": " + c.reason);
    } else {
        ASSERT_TRUE(read.Ok()) << read.Err().Text();
        EXPECT_EQ(std::string(read->begin(), read->end()), c.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(Reads, BoundedReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A FIFO is opened once: the writer's bytes arrive whole, with no second open
// waiting for a writer that has already gone.
TEST(BoundedRead, FifoIsReadOnce) {
    TempDir box;
    const std::string fifo = box.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // 200000 bytes is more than a Linux pipe holds at once by default, so the writer blocks until
    // the reader drains it.
    const std::string content(200000, 'p');
    // Opening a FIFO for writing waits for a reader, so the writer runs in its own thread while
    // ReadFileBounded opens and reads.
    std::thread writer([&] { WriteText(fifo, content); });
    const Result<std::vector<uint8_t>> read = ReadFileBounded(fifo, kMaxMapBytes);
    writer.join();
    ASSERT_TRUE(read.Ok()) << read.Err().Text();
    EXPECT_EQ(std::string(read->begin(), read->end()), content);
}

// The pieces add up to the file, whatever its size, and the same refusals
// hold as for the whole-file reader.
TEST(ReadFileInPieces, HandsOnTheWholeFileInBoundedPieces) {
    test::TempDir box;
    std::string content(200 * 1024 + 7, 'x');
    // Marks every 997th byte with its own index. A piece dropped, repeated or put out of order
    // then changes the joined string.
    for (size_t i = 0; i < content.size(); i += 997) content[i] = static_cast<char>(i);
    const std::string path = box.WriteText("big", content);
    std::string joined;
    size_t largest = 0;
    ASSERT_TRUE(ReadFileInPieces(path, content.size(), [&](std::span<const uint8_t> piece) {
        joined.append(reinterpret_cast<const char*>(piece.data()), piece.size());
        largest = std::max(largest, piece.size());
    }));
    EXPECT_EQ(joined, content);
    // No piece handed on exceeds 64 KiB, whatever the file's size.
    EXPECT_LE(largest, 64u * 1024);
    const auto ignore = [](std::span<const uint8_t>) {};
    // A limit one byte below the size is refused, just as in regular_file_past_the_limit.
    EXPECT_EQ(ReadFileInPieces(path, content.size() - 1, ignore).Err().Kind(), ErrorKind::TooLarge);
    EXPECT_EQ(ReadFileInPieces(box.Path().string(), 10, ignore).Err().Kind(),
              ErrorKind::IsDirectory);
    EXPECT_EQ(ReadFileInPieces(box.File("gone"), 10, ignore).Err().Kind(), ErrorKind::NotFound);
}

}  // namespace
}  // namespace tarnwick::base
