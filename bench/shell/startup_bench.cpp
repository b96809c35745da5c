// What a start of the window costs until its first paint, and what the desktop
// registration costs when it runs (after that paint): on a first start
// (nothing written yet) and on a later one (the stamp says all is in place).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "shell/desktopintegration.h"
#include "shell/firstpaint.h"
#include "shell/mainframe.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing Qt down after main has returned crashes in the
    // offscreen platform's input devices, and the process ends anyway.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Removes `dir`, waiting a moment for the desktop tools a registration leaves
// running: they may still be writing into it.
void RemoveScratch(const fs::path& dir) {
    std::error_code ec;
    for (int attempt = 0; attempt < 50 && fs::exists(dir); ++attempt) {
        fs::remove_all(dir, ec);
        if (fs::exists(dir)) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

fs::path Scratch(const char* name) {
    const fs::path dir =
        fs::temp_directory_path() / ("tarnwick-startup-bench-" + std::to_string(getpid())) / name;
    RemoveScratch(dir);
    fs::create_directories(dir);
    return dir;
}

void BM_StartToFirstPaint(benchmark::State& state) {
    App();
    const fs::path dir = Scratch("paint");
    for (auto _ : state) {
        tarnwick::CMainFrame frame((dir / "tarnwick.ini").string());
        // Done when the program itself counts the first paint done.
        bool painted = false;
        tarnwick::AfterFirstPaint(frame, [&painted] { painted = true; });
        frame.ShowMaximizedWindow();
        while (!painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_StartToFirstPaint)->Unit(benchmark::kMillisecond);

void BM_RegisterFirstStart(benchmark::State& state) {
    App();
    const fs::path dir = Scratch("first");
    // A fresh folder each time: the desktop tools each start leaves running
    // may still be writing into the last one.
    int start = 0;
    for (auto _ : state) {
        const fs::path data = dir / ("data" + std::to_string(start++));
        const bool ok =
            tarnwick::RegisterDesktop(tarnwick::DesktopLocations(data), "/usr/bin/tarnwick");
        benchmark::DoNotOptimize(ok);
    }
    RemoveScratch(dir);
}
BENCHMARK(BM_RegisterFirstStart)->Unit(benchmark::kMillisecond);

void BM_RegisterLaterStart(benchmark::State& state) {
    App();
    const fs::path dir = Scratch("later");
    const tarnwick::DesktopLocations where(dir / "data");
    tarnwick::RegisterDesktop(where, "/usr/bin/tarnwick");
    // What a later start does: find the stamp current and write nothing.
    for (auto _ : state) {
        const bool current = tarnwick::RegistrationIsCurrent(where, "/usr/bin/tarnwick");
        if (!current) tarnwick::RegisterDesktop(where, "/usr/bin/tarnwick");
        benchmark::DoNotOptimize(current);
    }
}
BENCHMARK(BM_RegisterLaterStart)->Unit(benchmark::kMillisecond);

// Leaves no scratch folder behind once every benchmark has run.
struct ScratchCleanup {
    ~ScratchCleanup() {
        RemoveScratch(fs::temp_directory_path() /
                      ("tarnwick-startup-bench-" + std::to_string(getpid())));
    }
} cleanup;

}  // namespace
