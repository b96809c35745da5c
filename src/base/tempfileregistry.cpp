/*
 * Keeps a fixed table of temporary-file names that a signal handler can read without locks.
 * RememberTemporaryFile claims a free slot by compare-and-swap and ForgetTemporaryFile clears it.
 * RemoveTemporaryFilesOnSignals installs a handler that unlinks every named file and then
 * re-raises the signal.
 */
#include "base/tempfileregistry.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <initializer_list>

namespace tarnwick::base {

namespace {

constexpr int kSlots = kTemporaryFileSlots;
std::atomic<const char*> g_paths[kSlots];

void RemoveAndReraise(int signalNumber) {
    for (auto& slot : g_paths) {
        // Exchanging the name for null means each name is unlinked at most once, even if a second
        // signal arrives.
        const char* path = slot.exchange(nullptr);
        if (path != nullptr) ::unlink(path);
    }
    // End the way the signal would have, so the parent sees the real cause.
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

}  // namespace

int RememberTemporaryFile(const char* path) {
    for (int i = 0; i < kSlots; ++i) {
        const char* expected = nullptr;
        if (g_paths[i].compare_exchange_strong(expected, path)) return i;
    }
    return -1;
}

void ForgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < kSlots) g_paths[slot].store(nullptr);
}

void RemoveTemporaryFilesOnSignals() {
    // The handler may only use atomics that need no lock.
    static_assert(std::atomic<const char*>::is_always_lock_free);
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        struct sigaction previous {};
        // A signal the caller chose to ignore (nohup) stays ignored.
        if (::sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        action.sa_handler = RemoveAndReraise;
        sigemptyset(&action.sa_mask);
        ::sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace tarnwick::base
