/*
 * Starts a program with its standard output and error sent to /dev/null, waits for it, and fills a
 * ChildRun from the wait. Any failure to start or reap leaves the defaults: exit status -1 and
 * zero costs.
 */
#include "childrun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

namespace tarnwick::bench {

namespace {

// A timeval of 2 s and 500000 µs gives 2.5.
double Seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

ChildRun RunChild(const std::vector<std::string>& words) {
    ChildRun run;
    if (words.empty()) return run;
    // posix_spawn takes non-const char pointers, so they point into this copy, which must outlive
    // the spawn.
    std::vector<std::string> copies = words;
    std::vector<char*> argv;
    for (std::string& word : copies) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // argv[0] is used as a path as given; PATH is not searched.
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return run;
    int status = 0;
    struct rusage usage {};
    // wait4 gives the usage of this child alone.
    if (::wait4(child, &status, 0, &usage) != child) return run;
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A child ended by a signal also reports -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    return run;
}

}  // namespace tarnwick::bench
