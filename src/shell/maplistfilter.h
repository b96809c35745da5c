#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <optional>

namespace tarnwick {

class MapListModel;

// The map list as the user arranges it: sorted by any column (names in the
// browse list's own order; maps that do not read after all the others) and
// narrowed by text, size and players. Without a sort column the rows keep the
// browse list's order.
class MapListFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    struct MapSize {
        int width;
        int height;
    };

    explicit MapListFilter(MapListModel& source, QObject* parent = nullptr);

    // Rows whose name or description holds `text`, ignoring letter case; empty
    // passes every row.
    void SetText(const QString& text);
    // Rows of maps of exactly this size / this many players; nullopt passes
    // every row. A row whose figures have not arrived passes only while both
    // are nullopt.
    void SetSize(std::optional<MapSize> size);
    void SetPlayers(std::optional<int> players);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // Whether the map of `sourceRow` has been read, and read as a map.
    bool IsRead(int sourceRow) const;
    // Negative, zero or positive as the left row's value sorts before, with
    // or after the right row's.
    int CompareValues(const QModelIndex& left, const QModelIndex& right) const;

    MapListModel& m_source;
    QString m_text;
    std::optional<MapSize> m_size;
    std::optional<int> m_players;
};

}  // namespace tarnwick
