// A signal ends the program with no temporary file left, however many saves
// run at once: one per worker of the busiest command and more.
#include "base/tempfileregistry.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "testfiles.h"

namespace tarnwick::base {
namespace {

TEST(TemporaryFileRegistry, RemovesEveryFileOfAThousandWorkersOnATerminatingSignal) {
    test::TempDir dir;
    // One past 1024 files, each a separate path registered before the signal.
    constexpr int kFiles = 1025;
    std::vector<std::string> paths;
    for (int i = 0; i < kFiles; ++i) paths.push_back(dir.WriteText(".t" + std::to_string(i), "x"));
    // The work runs in a forked child, since the signal ends whichever process receives it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RemoveTemporaryFilesOnSignals();
        // Exit code 3 marks a failed registration and 4 a raise that returned, so either one shows
        // in the failure message below.
        for (const std::string& path : paths)
            if (RememberTemporaryFile(path.c_str()) < 0) ::_exit(3);
        ::raise(SIGTERM);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    // Every one of the 1025 files must be gone.
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
}

TEST(TemporaryFileRegistry, AForgottenFileStays) {
    test::TempDir dir;
    const std::string kept = dir.WriteText(".kept", "x");
    const std::string gone = dir.WriteText(".gone", "x");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RemoveTemporaryFilesOnSignals();
        // ForgetTemporaryFile takes what RememberTemporaryFile returned, so .kept leaves the
        // registry before SIGTERM and stays on disk, while .gone is still registered and is
        // removed.
        ForgetTemporaryFile(RememberTemporaryFile(kept.c_str()));
        RememberTemporaryFile(gone.c_str());
        ::raise(SIGTERM);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{".kept"});
}

}  // namespace
}  // namespace tarnwick::base
