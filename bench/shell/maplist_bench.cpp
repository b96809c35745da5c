// Browses a folder of 10,000 maps (links to the bundled samples, all four
// sizes) as a drop or the command line does: the document takes the list and
// shows the first map, and the map list fills, while the window's thread
// keeps a 5 ms heartbeat. Reports the time to
// fill, the longest gap between beats (the stall a user would feel, which on a
// busy machine includes waiting for a core) and the most processor time the
// window's thread spent between two beats (the stall its own work causes).
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/tarnwickdoc.h"
#include "shell/maplistmodel.h"
#include "shell/maplistpanel.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMaps = 10000;

qint64 ThreadCpuNs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64{now.tv_sec} * 1000000000 + now.tv_nsec;
}

QApplication& Application() {
    static int argc = 1;
    static char name[] = "maplist_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing Qt down after main has returned, when the
    // statics it still uses are gone, crashes; the process ends anyway.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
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

// The document's needs of a window, met by doing nothing.
class NoShell final : public tarnwick::ShellServices {
public:
    void ShowMessage(const std::string&) override {}
    void ClearTextPane() override {}
    void InvalidateAllViews() override {}
    void InvalidateMapView() override {}
    void SetCaption(const std::string&) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    std::optional<tarnwick::BrowseSelection> RunBrowseDialog() override { return std::nullopt; }
    std::optional<std::string> RunSaveInfoDialog(const std::string&) override {
        return std::nullopt;
    }
    void AddToRecentFiles(const std::string&) override {}
    void RemoveFromRecentFiles(const std::string&) override {}
};

// Argument: the column the list is sorted by while it fills, -1 for none.
void FillMapList(benchmark::State& state) {
    QApplication& app = Application();
    static const MapFolder folder;
    if (folder.Paths().size() != kMaps) {
        state.SkipWithError("no sample maps");
        return;
    }
    NoShell shell;
    tarnwick::CTarnwickDoc doc(shell);
    tarnwick::MapListPanel panel(doc);
    tarnwick::MapListModel& model = panel.Model();
    panel.Table().sortByColumn(static_cast<int>(state.range(0)), Qt::DescendingOrder);
    panel.resize(900, 600);
    panel.show();

    double worstGapMs = 0;
    double worstBusyMs = 0;
    double fillMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        QElapsedTimer sinceBeat;
        qint64 longestGap = 0;
        qint64 longestBusy = 0;
        qint64 cpuAtBeat = ThreadCpuNs();
        const auto beat = [&] {
            longestGap = std::max(longestGap, sinceBeat.nsecsElapsed());
            sinceBeat.restart();
            const qint64 cpu = ThreadCpuNs();
            longestBusy = std::max(longestBusy, cpu - cpuAtBeat);
            cpuAtBeat = cpu;
        };
        QTimer heartbeat;
        heartbeat.setInterval(5);
        QObject::connect(&heartbeat, &QTimer::timeout, beat);
        clock.start();
        sinceBeat.start();
        heartbeat.start();
        doc.BrowseFiles(folder.Paths());
        panel.SyncWithDocument();
        beat();
        while (model.PendingCount() > 0) app.processEvents(QEventLoop::WaitForMoreEvents, 50);
        heartbeat.stop();
        fillMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        worstGapMs = std::max(worstGapMs, static_cast<double>(longestGap) / 1e6);
        worstBusyMs = std::max(worstBusyMs, static_cast<double>(longestBusy) / 1e6);
    }
    state.counters["fill_ms"] = fillMs;
    state.counters["max_gap_ms"] = worstGapMs;
    state.counters["max_busy_ms"] = worstBusyMs;
    state.counters["maps"] = kMaps;
}
BENCHMARK(FillMapList)
    ->Arg(-1)
    ->Arg(tarnwick::MapListModel::Gold)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
