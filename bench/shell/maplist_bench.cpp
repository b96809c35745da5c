// Fills the map list for 10,000 maps (links to the bundled samples, all four
// sizes) while the window's thread keeps a 5 ms heartbeat: reports the time to
// fill and the longest gap between beats, the stall a user would feel.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/maplistfilter.h"
#include "shell/maplistmodel.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaps = 10000;

QApplication& Application() {
    static int argc = 1;
    static char name[] = "maplist_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// A folder of kMaps map files, made once per run and removed at its end.
class MapFolder {
public:
    MapFolder() {
        m_dir =
            fs::temp_directory_path() / ("tarnwick-maplist-bench-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
        std::vector<fs::path> samples;
        for (const auto& entry :
             fs::directory_iterator(fs::path(TARNWICK_SOURCE_DIR) / "samples")) {
            if (entry.path().extension() == ".pud") samples.push_back(entry.path());
        }
        std::sort(samples.begin(), samples.end());
        for (int i = 0; i < kMaps && !samples.empty(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "map%05d.pud", i);
            const fs::path target = m_dir / name;
            std::error_code ec;
            fs::create_hard_link(samples[static_cast<size_t>(i) % samples.size()], target, ec);
            if (ec) fs::copy_file(samples[static_cast<size_t>(i) % samples.size()], target);
            m_paths.push_back(target.string());
        }
    }
    ~MapFolder() {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    fs::path m_dir;
    std::vector<std::string> m_paths;
};

void FillMapList(benchmark::State& state) {
    QApplication& app = Application();
    static const MapFolder folder;
    if (folder.Paths().size() != kMaps) {
        state.SkipWithError("no sample maps");
        return;
    }
    tarnwick::MapListModel model;
    tarnwick::MapListFilter rows(model);
    QTableView table;
    table.setModel(&rows);
    table.setSortingEnabled(true);
    // Sorted by gold as the figures arrive: the hardest case for the window.
    table.sortByColumn(tarnwick::MapListModel::Gold, Qt::DescendingOrder);
    table.resize(900, 600);
    table.show();

    double worstGapMs = 0;
    double fillMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        QElapsedTimer sinceBeat;
        qint64 longestGap = 0;
        QTimer heartbeat;
        heartbeat.setInterval(5);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceBeat.nsecsElapsed());
            sinceBeat.restart();
        });
        clock.start();
        sinceBeat.start();
        heartbeat.start();
        model.SetFiles(folder.Paths());
        longestGap = std::max(longestGap, sinceBeat.nsecsElapsed());
        sinceBeat.restart();
        while (model.PendingCount() > 0) app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        heartbeat.stop();
        fillMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        worstGapMs = std::max(worstGapMs, static_cast<double>(longestGap) / 1e6);
    }
    state.counters["fill_ms"] = fillMs;
    state.counters["max_stall_ms"] = worstGapMs;
    state.counters["maps"] = kMaps;
}
BENCHMARK(FillMapList)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
