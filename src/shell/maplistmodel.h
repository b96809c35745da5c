#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pud/mapsummary.h"

namespace tarnwick {

// The files of a browse list as a table: one row per file in the list's order,
// columns for the map's figures. Rows appear at once with their names; the
// figures are read on worker threads and arrive while the window goes on
// working. A file that does not read shows the reader's message.
class MapListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Dimensions, Players, Terrain, Gold, Oil, Description, ColumnCount };
    // The value a column sorts by: numbers for the figures, text for the rest;
    // no value while the row has no figures.
    static constexpr int kSortRole = Qt::UserRole + 1;

    explicit MapListModel(QObject* parent = nullptr);
    // Stops the readers and waits for the ones at work.
    ~MapListModel() override;

    // Lists `paths` and starts reading them; replaces what was listed.
    void SetFiles(const std::vector<std::string>& paths);

    // The figures of `row` once they have arrived (failed files included).
    const MapSummary* Summary(int row) const;
    // The file name shown for `row`, and its bytes as the file system has them.
    QString NameAt(int row) const;
    const std::string& NameBytesAt(int row) const { return m_rows[static_cast<size_t>(row)].bytes; }
    QString DescriptionAt(int row) const;
    // Rows whose figures have not arrived yet.
    int PendingCount() const { return m_pending; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // Figures arrived for some rows; `pending` rows are still being read.
    void progress(int pending);

private:
    struct Row {
        std::string bytes;
        QString name;
        std::optional<MapSummary> summary;
        QString description;  // the summary's, decoded, on one line
    };
    struct Arrival {
        MapSummary summary;
        QString description;
    };
    void StopReaders();
    void Deliver(unsigned generation, int firstRow, std::vector<Arrival>& arrivals);

    std::vector<Row> m_rows;
    int m_pending = 0;
    unsigned m_generation = 0;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
    QThreadPool m_readers;
};

}  // namespace tarnwick
