// What a start of the window costs until its first paint, and what the desktop
// registration costs when it runs (after that paint): on a first start
// (nothing written yet) and on a later one (the stamp says all is in place).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/desktopintegration.h"
#include "shell/firstpaint.h"
#include "shell/mainframe.h"

namespace {

namespace fs = std::filesystem;

QApplication& App() {
    static int argc = 1;
    static char name[] = "startup_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

fs::path Scratch(const char* name) {
    const fs::path dir =
        fs::temp_directory_path() / ("tarnwick-startup-bench-" + std::to_string(getpid())) / name;
    fs::remove_all(dir);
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
    for (auto _ : state) {
        fs::remove_all(dir / "data");
        const bool ok = tarnwick::RegisterDesktop(tarnwick::DesktopLocations(dir / "data"),
                                                  "/usr/bin/tarnwick");
        benchmark::DoNotOptimize(ok);
    }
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

}  // namespace
