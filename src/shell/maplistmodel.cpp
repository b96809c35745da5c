/*
 * Shows the files of a browse list as a table. `SetFiles` rebuilds the rows with their names at
 * once, then splits the paths into chunks of `kRowsPerTask` that are read on a thread pool. Each
 * task summarizes its files and queues the results back to the model's thread. There `Deliver`
 * fills the rows, lowers the pending count and emits `dataChanged` and `progress`. A generation
 * number and a shared cancel flag keep a replaced list's results out of the new rows. `data`
 * serves display, tooltip, icon, alignment and sort values from each `Row`.
 */
#include "shell/maplistmodel.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

#include "base/filetree.h"
#include "pud/nametables.h"
#include "pud/pudreport.h"
#include "shell/shelldialogs.h"
#include "shell/windownumbers.h"

namespace tarnwick {

namespace {

// Rows read by one task: enough to keep the queue short, few enough that the
// first figures show soon.
constexpr int kRowsPerTask = 64;

// The entries are indexed by `Column`, so their order must match the enum; `headerData` translates
// them.
const char* const kHeaders[MapListModel::ColumnCount] = {
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Name"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Dimensions"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Players"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Terrain"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Gold"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Oil"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Description")};

// The terrain names of the map library, for the translation tools.
[[maybe_unused]] const char* const kTerrainTexts[] = {
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Forest"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Winter"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Wasteland"),
    QT_TRANSLATE_NOOP("tarnwick::MapListModel", "Swamp")};

// A description may run over several lines; a table cell shows one.
QString OneLine(QString text) {
    // CRLF is replaced first, so a two-character line end becomes one space rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString Thousands(uint32_t value) {
    return WindowThousands(value);
}

}  // namespace

MapListModel::MapListModel(QObject* parent)
    : QAbstractTableModel(parent), m_cancelled(std::make_shared<std::atomic<bool>>(false)) {
    // Leave one core to the window so that it stays quick while the list fills.
    m_readers.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

MapListModel::~MapListModel() {
    StopReaders();
}

void MapListModel::StopReaders() {
    // The flag is set before `clear()`: tasks already running see it and return at their next
    // file.
    m_cancelled->store(true);
    // `clear()` drops the tasks not yet started, and `waitForDone()` waits for the running ones.
    m_readers.clear();
    m_readers.waitForDone();
}

void MapListModel::SetFiles(const std::vector<std::string>& paths) {
    StopReaders();
    // A fresh flag rather than resetting the old one, so anything still holding the old flag never
    // sees it turn false.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    const unsigned generation = ++m_generation;

    // The reset makes the proxy and the views drop every index of the old rows.
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(paths.size());
    for (const std::string& path : paths) {
        std::string name = base::BaseName(path);
        QString shown = FromLocalPath(name);
        // A row starts without a summary: only its name shows, and `Summary` returns nullptr.
        m_rows.push_back(Row{std::move(name), std::move(shown), std::nullopt, {}});
    }
    // Every row starts pending; each delivery subtracts its batch size.
    m_pending = static_cast<int>(paths.size());
    endResetModel();

    // Example: 150 paths make tasks starting at rows 0, 64 and 128, holding 64, 64 and 22 paths.
    for (size_t first = 0; first < paths.size(); first += kRowsPerTask) {
        const size_t end = std::min(paths.size(), first + kRowsPerTask);
        std::vector<std::string> chunk(paths.begin() + static_cast<std::ptrdiff_t>(first),
                                       paths.begin() + static_cast<std::ptrdiff_t>(end));
        m_readers.start(
            [this, cancelled = m_cancelled, generation, first, chunk = std::move(chunk)] {
                // Held in a shared_ptr so the queued lambda can carry the batch to the model's
                // thread.
                auto arrivals = std::make_shared<std::vector<Arrival>>();
                arrivals->reserve(chunk.size());
                for (const std::string& path : chunk) {
                    // A cancelled task returns without delivering, which happens only when the
                    // list is replaced or the model is going away.
                    if (cancelled->load()) return;
                    MapSummary summary = SummarizeMapFile(path);
                    // Decoding and flattening happen on the worker, so the model's thread only
                    // moves strings.
                    QString description = OneLine(FromMapText(summary.description));
                    arrivals->push_back(Arrival{std::move(summary), std::move(description)});
                }
                // The model outlives every task (its destructor waits for them);
                // a delivery queued for a list since replaced is dropped there.
                QMetaObject::invokeMethod(
                    this,
                    [this, generation, first, arrivals] {
                        // Queued, so `Deliver` and every change to `m_rows` run on the model's
                        // thread.
                        Deliver(generation, static_cast<int>(first), *arrivals);
                    },
                    Qt::QueuedConnection);
            });
    }
}

void MapListModel::Deliver(unsigned generation, int firstRow, std::vector<Arrival>& arrivals) {
    // An equal generation means the same list, so `firstRow + i` indexes the rows this chunk was
    // cut from. An empty batch would make `lastRow` smaller than `firstRow`.
    if (generation != m_generation || arrivals.empty()) return;
    for (size_t i = 0; i < arrivals.size(); ++i) {
        Row& row = m_rows[static_cast<size_t>(firstRow) + i];
        row.summary = std::move(arrivals[i].summary);
        row.description = std::move(arrivals[i].description);
    }
    m_pending -= static_cast<int>(arrivals.size());
    const int lastRow = firstRow + static_cast<int>(arrivals.size()) - 1;
    // All columns are reported, so every cell and sort value of the batch is refreshed and the
    // proxy refilters.
    emit dataChanged(index(firstRow, 0), index(lastRow, ColumnCount - 1));
    emit progress(m_pending);
}

const MapSummary* MapListModel::Summary(int row) const {
    // Returns nullptr both for a row out of range and for a row whose figures are still pending.
    if (row < 0 || row >= rowCount()) return nullptr;
    const std::optional<MapSummary>& summary = m_rows[static_cast<size_t>(row)].summary;
    return summary ? &*summary : nullptr;
}

QString MapListModel::NameAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return m_rows[static_cast<size_t>(row)].name;
}

QString MapListModel::DescriptionAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return m_rows[static_cast<size_t>(row)].description;
}

int MapListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int MapListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MapListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Row& row = m_rows[static_cast<size_t>(index.row())];
    const int column = index.column();
    // The name is served before any figures exist, so it can show and sort from the start.
    if (column == Name && (role == Qt::DisplayRole || role == kSortRole)) return row.name;
    // A long name is shortened in its cell; the tip has it whole.
    if (column == Name && role == Qt::ToolTipRole) {
        // For a failed read, the tooltip adds the reader's error on a second line.
        if (row.summary && !row.summary->loaded)
            return row.name + u'\n' + QString::fromStdString(row.summary->error);
        return row.name;
    }
    // Pending rows show nothing but their name.
    if (!row.summary) return {};
    const MapSummary& s = *row.summary;
    if (!s.loaded) {
        // Marked with the reader's own words, in its description cell and as
        // a tip over the whole row.
        if (role == Qt::ToolTipRole) return QString::fromStdString(s.error);
        if (column == Description && role == Qt::DisplayRole) {
            return QString::fromStdString(s.error);
        }
        if (column == Name && role == Qt::DecorationRole) {
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        }
        return {};
    }
    if (role == Qt::DisplayRole) {
        switch (column) {
            case Dimensions:
                return QStringLiteral("%1 x %2").arg(s.width).arg(s.height);
            case Players:
                return QString::number(s.playerCount);
            case Terrain:
                // The sort value at `TerrainName` below stays untranslated, so the terrain order
                // does not change with the language.
                return tr(TerrainName(s.era));
            case Gold:
                return Thousands(s.totalGold);
            case Oil:
                return Thousands(s.totalOil);
            case Description:
                return row.description;
            default:
                return {};
        }
    }
    if (role == kSortRole) {
        switch (column) {
            case Dimensions:
                // Wider first decides, then taller.
                return qint64{s.width} * 0x10000 + s.height;
            case Players:
                return int{s.playerCount};
            case Terrain:
                return QString::fromLatin1(TerrainName(s.era));
            case Gold:
                // Kept numeric so `QVariant::compare` orders gold and oil by value, not as text.
                return qulonglong{s.totalGold};
            case Oil:
                return qulonglong{s.totalOil};
            case Description:
                return row.description;
            default:
                return {};
        }
    }
    // Only the plain-number columns align right.
    if (role == Qt::TextAlignmentRole && (column == Players || column == Gold || column == Oil)) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant MapListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display text is given; the vertical header gets nothing.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || section >= ColumnCount) return {};
    return tr(kHeaders[section]);
}

}  // namespace tarnwick
