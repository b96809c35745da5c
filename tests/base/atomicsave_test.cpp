#include "base/atomicsave.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "base/tempfileregistry.h"
#include "testfiles.h"

// Every file this test program syncs, by device and inode: the program's own
// fsync stands in for the C library's and passes the call on, so a test can
// see which files reached the disk before they were renamed into place.
namespace {
std::set<std::pair<dev_t, ino_t>> gSyncedFiles;
}  // namespace

extern "C" int fsync(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        gSyncedFiles.insert({info.st_dev, info.st_ino});
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace tarnwick::base {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::TempDir;
using test::WriteText;

constexpr uid_t kNobody = 65534;
const std::string kOld = "old content";
const std::string kNew = "new content, longer than the old";

bool IsRoot() {
    return ::geteuid() == 0;
}

// Every file a test leaves behind that nobody asked for: a temporary file of
// ours starts with a dot, and no test makes dot files of its own.
std::vector<std::string> HiddenFiles(const fs::path& root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().filename().string().front() == '.') found.push_back(entry.path());
    }
    return found;
}

struct Outcome {
    bool ok = true;
    ErrorKind kind = ErrorKind::Io;
    std::string text;
};

Outcome Save(const std::string& path, const std::string& bytes) {
    const Status status = SaveAtomically(path, bytes);
    if (status) return {};
    return {false, status.Err().Kind(), status.Err().Text()};
}

// Root passes every permission check; to see the checks work, the save runs in
// a child that has become an ordinary user.
Outcome SaveAsOrdinaryUser(const std::string& path, const std::string& bytes) {
    if (!IsRoot()) return Save(path, bytes);
    int channel[2];
    if (::pipe(channel) != 0) return {false, ErrorKind::Io, "pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        const Outcome outcome = Save(path, bytes);
        const std::string report =
            outcome.ok ? std::string() : char('0' + static_cast<int>(outcome.kind)) + outcome.text;
        (void)!::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string report;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(channel[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {false, ErrorKind::Io, "child"};
    if (report.empty()) return {};
    return {false, static_cast<ErrorKind>(report[0] - '0'), report.substr(1)};
}

// A save stopped by SIGTERM after writing part of its content; the process
// ends as the signal says, not by itself.
Outcome KillMidSave(const std::string& path, const std::string& bytes) {
    int channel[2];
    if (::pipe(channel) != 0) return {false, ErrorKind::Io, "pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        RemoveTemporaryFilesOnSignals();
        AtomicFile file;
        if (!file.Open(path) || !file.Write(bytes.data(), bytes.size())) ::_exit(3);
        (void)!::write(channel[1], "w", 1);
        for (;;) ::pause();
    }
    ::close(channel[1]);
    char ready = 0;
    const bool started = ::read(channel[0], &ready, 1) == 1;
    ::close(channel[0]);
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!started || !WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM) {
        return {false, ErrorKind::Io, "child did not end by SIGTERM"};
    }
    return {};
}

enum class Run { Save, SaveAsOrdinaryUser, KillMidSave };

struct SaveFault {
    const char* name;
    bool rootOnly;  // needs to chown or mount
    Run run;
    // Builds the situation; returns the name the save is given, or "" when the
    // system does not allow the situation (the case is then skipped).
    std::function<std::string(const TempDir&)> prepare;
    std::string bytes;
    std::optional<std::string> errorReason;  // none: the save succeeds
    std::string expectedContent;             // of the name given, afterwards
    std::function<void(const TempDir&)> check = [](const TempDir&) {};
};

void PrintTo(const SaveFault& fault, std::ostream* os) {
    *os << fault.name;
}

const std::string kLarge(1 << 20, 'x');

const SaveFault kSaveFaults[] = {
    {"symlink_written_through", false, Run::Save,
     [](const TempDir& box) {
         WriteText(box.File("real.gif"), kOld);
         fs::create_symlink("real.gif", box.File("link.gif"));
         return box.File("link.gif");
     },
     kNew, std::nullopt, kNew,
     [](const TempDir& box) {
         EXPECT_TRUE(fs::is_symlink(box.File("link.gif")));
         EXPECT_EQ(ReadText(box.File("real.gif")), kNew);
     }},
    {"dangling_symlink_creates_its_target", false, Run::Save,
     [](const TempDir& box) {
         fs::create_directory(box.File("sub"));
         fs::create_symlink("sub/made.gif", box.File("link.gif"));
         return box.File("link.gif");
     },
     kNew, std::nullopt, kNew,
     [](const TempDir& box) {
         EXPECT_TRUE(fs::is_symlink(box.File("link.gif")));
         EXPECT_EQ(ReadText(box.File("sub/made.gif")), kNew);
     }},
    {"other_users_0600_file_keeps_owner_and_bits", true, Run::Save,
     [](const TempDir& box) {
         WriteText(box.File("theirs.txt"), kOld);
         EXPECT_EQ(::chown(box.File("theirs.txt").c_str(), kNobody, kNobody), 0);
         ::chmod(box.File("theirs.txt").c_str(), 0600);
         return box.File("theirs.txt");
     },
     kNew, std::nullopt, kNew,
     [](const TempDir& box) {
         struct stat info {};
         ASSERT_EQ(::stat(box.File("theirs.txt").c_str(), &info), 0);
         EXPECT_EQ(info.st_uid, kNobody);
         EXPECT_EQ(info.st_gid, kNobody);
         EXPECT_EQ(info.st_mode & 07777, 0600u);
     }},
    {"permission_bits_kept", false, Run::Save,
     [](const TempDir& box) {
         WriteText(box.File("mine.bmp"), kOld);
         ::chmod(box.File("mine.bmp").c_str(), 0640);
         return box.File("mine.bmp");
     },
     kNew, std::nullopt, kNew,
     [](const TempDir& box) {
         struct stat info {};
         ASSERT_EQ(::stat(box.File("mine.bmp").c_str(), &info), 0);
         EXPECT_EQ(info.st_mode & 07777, 0640u);
     }},
    {"read_only_0444_file_refused", false, Run::SaveAsOrdinaryUser,
     [](const TempDir& box) {
         WriteText(box.File("locked.pcx"), kOld);
         if (IsRoot()) (void)!::chown(box.File("locked.pcx").c_str(), kNobody, kNobody);
         ::chmod(box.File("locked.pcx").c_str(), 0444);
         return box.File("locked.pcx");
     },
     kNew, "Permission denied", kOld},
    {"writable_file_in_read_only_directory_written_in_place", false, Run::SaveAsOrdinaryUser,
     [](const TempDir& box) {
         fs::create_directory(box.File("closed"));
         WriteText(box.File("closed/open.txt"), kOld);
         ::chmod(box.File("closed/open.txt").c_str(), 0666);
         ::chmod(box.File("closed").c_str(), 0555);
         return box.File("closed/open.txt");
     },
     kNew, std::nullopt, kNew,
     [](const TempDir& box) {
         EXPECT_EQ(
             std::distance(fs::directory_iterator(box.File("closed")), fs::directory_iterator()),
             1);
     }},
    {"directory_as_target", false, Run::Save,
     [](const TempDir& box) {
         fs::create_directory(box.File("folder.gif"));
         return box.File("folder.gif");
     },
     kNew, "Is a directory", "",
     [](const TempDir& box) { EXPECT_TRUE(fs::is_directory(box.File("folder.gif"))); }},
    {"disk_full", true, Run::Save,
     [](const TempDir& box) {
         fs::create_directory(box.File("small"));
         if (::mount("tmpfs", box.File("small").c_str(), "tmpfs", 0, "size=64k") != 0)
             return std::string();
         WriteText(box.File("small/full.bmp"), kOld);
         return box.File("small/full.bmp");
     },
     kLarge, "No space left on device", kOld},
    {"name_of_255_bytes", false, Run::Save,
     [](const TempDir& box) {
         const std::string name = std::string(251, 'n') + ".gif";
         WriteText(box.File(name), kOld);
         return box.File(name);
     },
     kNew, std::nullopt, kNew},
    {"killed_by_sigterm_mid_save", false, Run::KillMidSave,
     [](const TempDir& box) {
         WriteText(box.File("big.bmp"), kOld);
         return box.File("big.bmp");
     },
     kLarge, std::nullopt, kOld},
};

class SaveFaultTest : public ::testing::TestWithParam<SaveFault> {};

TEST_P(SaveFaultTest, LeavesOldFileOrNewFileAndNoTemporary) {
    const SaveFault& fault = GetParam();
    if (fault.rootOnly && !IsRoot()) GTEST_SKIP() << "needs root to chown or mount";
    TempDir box;
    const std::string path = fault.prepare(box);
    if (path.empty())
        GTEST_SKIP() << "cannot mount a small tmpfs here (a container without the right)";
    // A mount made by the case goes again whatever the checks find.
    struct Unmount {
        std::string dir;
        ~Unmount() {
            if (!dir.empty()) ::umount(dir.c_str());
        }
    } unmount{fault.run == Run::Save && fault.rootOnly && fs::exists(box.File("small"))
                  ? box.File("small")
                  : ""};

    Outcome outcome;
    switch (fault.run) {
        case Run::Save:
            outcome = Save(path, fault.bytes);
            break;
        case Run::SaveAsOrdinaryUser:
            outcome = SaveAsOrdinaryUser(path, fault.bytes);
            break;
        case Run::KillMidSave:
            outcome = KillMidSave(path, fault.bytes);
            break;
    }
    if (fault.errorReason) {
        ASSERT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.text, path + ": " + *fault.errorReason);
    } else {
        ASSERT_TRUE(outcome.ok) << outcome.text;
    }
    if (!fs::is_directory(path)) {
        EXPECT_EQ(ReadText(path), fault.expectedContent);
    }
    EXPECT_EQ(HiddenFiles(box.Path()), std::vector<std::string>{});
    fault.check(box);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveFaultTest, ::testing::ValuesIn(kSaveFaults),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AtomicSave, NewFileGetsTheUsualPermissions) {
    TempDir box;
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(SaveAtomically(box.File("new.gif"), kNew));
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(box.File("new.gif").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(AtomicSave, UncommittedFileIsDiscarded) {
    TempDir box;
    WriteText(box.File("keep.txt"), kOld);
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(box.File("keep.txt")));
        ASSERT_TRUE(file.Write(kLarge.data(), kLarge.size()));
    }
    EXPECT_EQ(ReadText(box.File("keep.txt")), kOld);
    EXPECT_EQ(HiddenFiles(box.Path()), std::vector<std::string>{});
}

// Pipes and devices take the bytes directly: no temporary beside them, and they
// are never opened for reading, so a FIFO with only a reader does not hang.
TEST(AtomicSave, SpecialFilesAreWrittenDirectly) {
    TempDir box;
    const std::string fifo = box.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadText(fifo); });
    const Status status = SaveAtomically(fifo, kLarge);
    reader.join();
    ASSERT_TRUE(status) << status.Err().Text();
    EXPECT_EQ(received, kLarge);
    EXPECT_TRUE(SaveAtomically("/dev/null", kNew));
    EXPECT_EQ(HiddenFiles(box.Path()), std::vector<std::string>{});
}

// The new content is on the disk before its name is: a crash right after the
// rename must not leave an empty or partial file under the old name.
TEST(AtomicSave, SyncsTheNewContentBeforeItTakesTheName) {
    TempDir box;
    WriteText(box.File("map.gif"), kOld);
    gSyncedFiles.clear();
    ASSERT_TRUE(SaveAtomically(box.File("map.gif"), kNew));
    struct stat info {};
    ASSERT_EQ(::stat(box.File("map.gif").c_str(), &info), 0);
    EXPECT_EQ(gSyncedFiles.count({info.st_dev, info.st_ino}), 1u);
    EXPECT_EQ(ReadText(box.File("map.gif")), kNew);
}

// Writes that straddle the buffer keep their order, whether the buffer holds a
// little or nothing when a write larger than it comes.
TEST(AtomicSave, KeepsTheOrderOfSmallAndLargeWrites) {
    TempDir box;
    const std::string large(64 * 1024, 'L');
    const std::string nearlyFull(64 * 1024 - 3, 'n');
    const std::vector<std::vector<std::string>> sequences = {
        {"head", large, "tail"},
        {"head", large, large, "tail"},
        {nearlyFull, "four", "x"},
        {large},
    };
    for (const auto& pieces : sequences) {
        AtomicFile file;
        ASSERT_TRUE(file.Open(box.File("out.bin")));
        std::string expected;
        for (const std::string& piece : pieces) {
            ASSERT_TRUE(file.Write(piece.data(), piece.size()));
            expected += piece;
        }
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(ReadText(box.File("out.bin")), expected) << pieces.size() << " pieces";
    }
}

// "-o /dev/stdout >> file" and "-o /proc/self/fd/1 >> file": the names lead to
// a file the shell opened for appending. The content goes to the end of that
// very file; renaming a new file over it would replace what the shell holds.
TEST(AtomicSave, KernelNamesOfAnOpenFileAppendToIt) {
    for (const std::string name : {"/dev/stdout", "/proc/self/fd/1"}) {
        SCOPED_TRACE(name);
        TempDir box;
        const std::string log = box.File("log.txt");
        WriteText(log, kOld);
        struct stat before {};
        ASSERT_EQ(::stat(log.c_str(), &before), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND);
            if (fd < 0 || ::dup2(fd, 1) != 1) ::_exit(3);
            ::_exit(SaveAtomically(name, kNew) ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        struct stat after {};
        ASSERT_EQ(::stat(log.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(ReadText(log), kOld + kNew);
        EXPECT_EQ(HiddenFiles(box.Path()), std::vector<std::string>{});
    }
}

// An equal file is left as it is (same inode, no temporary); a file that
// differs, also only in length or only in its last byte, is replaced; a FIFO
// is written, never read back.
TEST(AtomicSave, SaveIfChangedWritesOnlyWhatDiffers) {
    TempDir box;
    const std::string path = box.File("page.html");
    const auto inode = [&] {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_ino;
    };
    ASSERT_EQ(SaveIfChanged(path, kOld).Value(), true);
    const ino_t first = inode();
    EXPECT_EQ(SaveIfChanged(path, kOld).Value(), false);
    EXPECT_EQ(inode(), first);
    const std::string utf8 = "Caf\xC3\xA9 \xFF";
    ASSERT_EQ(SaveIfChanged(path, utf8).Value(), true);
    EXPECT_EQ(SaveIfChanged(path, utf8).Value(), false);
    std::string lastByte = kOld;
    lastByte.back() ^= 1;
    for (const std::string& other : {lastByte, kOld + "!", kOld.substr(1), std::string()}) {
        EXPECT_EQ(SaveIfChanged(path, other).Value(), true);
        EXPECT_EQ(ReadText(path), other);
    }
    EXPECT_EQ(HiddenFiles(box.Path()), std::vector<std::string>{});

    const std::string fifo = box.File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] { received = ReadText(fifo); });
    const Result<bool> written = SaveIfChanged(fifo, kNew);
    reader.join();
    EXPECT_TRUE(written && *written);
    EXPECT_EQ(received, kNew);
}

// Saves whose flush is left for later are whole files at once all the same;
// the one flush of the file system names a path that is not there.
TEST(AtomicSave, SavesFlushedLaterAreWholeAndOneFlushSyncsThem) {
    TempDir box;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(SaveAtomically(box.File("f" + std::to_string(i)), kLarge, Durability::Later));
    EXPECT_EQ(SaveIfChanged(box.File("f0"), kLarge, Durability::Later).Value(), false);
    EXPECT_TRUE(SyncFileSystemOf(box.Path().string()));
    EXPECT_EQ(ReadText(box.File("f2")), kLarge);
    EXPECT_EQ(HiddenFiles(box.Path()), std::vector<std::string>{});
    EXPECT_EQ(SyncFileSystemOf(box.File("gone")).Err().Kind(), ErrorKind::NotFound);
}

}  // namespace
}  // namespace tarnwick::base
