/*
 * A proxy over `MapListModel` that hides rows by text, size and player count, and sorts by
 * `kSortRole`, reading the source model directly by source row. Each setter stores its criterion
 * and calls `invalidateRowsFilter`, so the rows are checked again at once. `lessThan` first puts
 * unread rows last in either sort direction, then compares the values, and finally falls back to
 * the source row order, so equal rows keep the browse list's order.
 */
#include "shell/maplistfilter.h"

#include "base/namecompare.h"
#include "shell/maplistmodel.h"

namespace tarnwick {

MapListFilter::MapListFilter(MapListModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source) {
    setSourceModel(&source);
    setSortRole(MapListModel::kSortRole);
    // The proxy refilters and resorts when the model's `dataChanged` reports new figures, so rows
    // move and appear as reading goes on.
    setDynamicSortFilter(true);
}

void MapListFilter::SetText(const QString& text) {
    m_text = text;
    invalidateRowsFilter();
}

void MapListFilter::SetSize(std::optional<MapSize> size) {
    m_size = size;
    invalidateRowsFilter();
}

void MapListFilter::SetPlayers(std::optional<int> players) {
    m_players = players;
    invalidateRowsFilter();
}

bool MapListFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    // Either the name or the description may match. The description stays empty until the figures
    // arrive, so at first only the name can match.
    if (!m_text.isEmpty() && !m_source.NameAt(sourceRow).contains(m_text, Qt::CaseInsensitive) &&
        !m_source.DescriptionAt(sourceRow).contains(m_text, Qt::CaseInsensitive)) {
        return false;
    }
    // Without a size or player filter no figures are needed, so rows that are pending or failed
    // pass too.
    if (!m_size && !m_players) return true;
    const MapSummary* summary = m_source.Summary(sourceRow);
    // With either filter set, pending and failed rows are hidden; they come back through
    // `dataChanged` once they have read.
    if (summary == nullptr || !summary->loaded) return false;
    if (m_size && (summary->width != m_size->width || summary->height != m_size->height)) {
        return false;
    }
    return !m_players || summary->playerCount == *m_players;
}

bool MapListFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    // Maps that do not read (or are still being read) go after the others,
    // whichever column is sorted and whichever way (a descending sort asks
    // with the rows swapped).
    const bool leftRead = IsRead(left.row());
    const bool rightRead = IsRead(right.row());
    if (leftRead != rightRead) {
        // Example: ascending, with left read and right unread, the result is true. Descending asks
        // lessThan(unread, read) and wants true so that the read row still comes first;
        // `rightRead` gives that.
        return sortOrder() == Qt::AscendingOrder ? leftRead : rightRead;
    }
    const int order = CompareValues(left, right);
    if (order != 0) return order < 0;
    // Equal values keep the browse list's order, whichever way the column
    // is sorted (a descending sort asks with the rows swapped).
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

bool MapListFilter::IsRead(int sourceRow) const {
    const MapSummary* summary = m_source.Summary(sourceRow);
    return summary != nullptr && summary->loaded;
}

int MapListFilter::CompareValues(const QModelIndex& left, const QModelIndex& right) const {
    // Names compare by their file system bytes through `base::CompareNames`, not by the shown
    // text.
    if (left.column() == MapListModel::Name) {
        return base::CompareNames(m_source.NameBytesAt(left.row()),
                                  m_source.NameBytesAt(right.row()));
    }
    const QVariant a = left.data(MapListModel::kSortRole);
    const QVariant b = right.data(MapListModel::kSortRole);
    // If only the left value is missing the result is 1, if only the right one is missing it is
    // -1, and it is 0 when both are missing.
    if (!a.isValid() || !b.isValid()) return int{a.isValid()} - int{b.isValid()};
    // Text values compare case-insensitively; numbers go to `QVariant::compare`.
    if (a.typeId() == QMetaType::QString) {
        return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    }
    const QPartialOrdering order = QVariant::compare(a, b);
    // An unordered result counts as equal, so the row-order tie-break in `lessThan` decides.
    return order == QPartialOrdering::Less ? -1 : order == QPartialOrdering::Greater ? 1 : 0;
}

}  // namespace tarnwick
