#pragma once

namespace tarnwick::base {

// Temporary files of saves in progress, so that a process stopped by a signal
// leaves none behind. The registry is a fixed table of names read by the
// signal handler with async-signal-safe calls only.

// As many temporary files as may exist at once: one per worker of the
// busiest command (at most 1024) and a few for the calling thread.
inline constexpr int kTemporaryFileSlots = 1100;

// Remembers a temporary file; the name must stay valid until Forget. Returns a
// slot for Forget, or -1 when the table is full (the file is then simply not
// cleaned up by a signal).
int RememberTemporaryFile(const char* path);
void ForgetTemporaryFile(int slot);

// Makes SIGINT, SIGTERM and SIGHUP remove every remembered temporary file and
// then end the process as the signal would have. For command-line programs;
// a window program has its own ways to end.
void RemoveTemporaryFilesOnSignals();

}  // namespace tarnwick::base
