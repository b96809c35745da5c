#include "shell/maplistpanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "document/tarnwickdoc.h"
#include "shell/maplistfilter.h"
#include "shell/maplistmodel.h"

namespace tarnwick {

namespace {

constexpr int kMapSides[] = {32, 64, 96, 128};
constexpr int kMostPlayers = 8;
// The widest the Name column is made, in characters.
constexpr int kNameColumnChars = 36;

// The table of the panel: moving the current row with the keys or the mouse
// chooses that map, and Enter or a double-click chooses the current row
// again. The keys that move in a list stay the list's while it has the focus.
class MapListTable final : public QTableView {
public:
    using QTableView::QTableView;
    std::function<void(int row)> chosen;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                IsListKey(key->key())) {
                event->accept();
                return true;
            }
        }
        return QTableView::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        const QModelIndex before = currentIndex();
        QTableView::keyPressEvent(event);
        ChooseIfMoved(before);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QModelIndex before = currentIndex();
        QTableView::mousePressEvent(event);
        ChooseIfMoved(before);
    }

private:
    static bool IsListKey(int key) {
        switch (key) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return true;
            default:
                return false;
        }
    }
    void ChooseIfMoved(const QModelIndex& before) {
        const QModelIndex now = currentIndex();
        if (now.isValid() && now.row() != before.row() && chosen) chosen(now.row());
    }
};

}  // namespace

MapListPanel::MapListPanel(CTarnwickDoc& doc, QWidget* parent)
    : QDockWidget(tr("Map List"), parent), m_doc(doc) {
    setObjectName(QStringLiteral("mapListPanel"));
    m_model = new MapListModel(this);
    m_filter = new MapListFilter(*m_model, this);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* filters = new QHBoxLayout;
    m_text = new QLineEdit(content);
    m_text->setPlaceholderText(tr("Filter by name or description"));
    m_text->setClearButtonEnabled(true);
    m_size = new QComboBox(content);
    m_size->addItem(tr("Any size"));
    for (int side : kMapSides) {
        m_size->addItem(QStringLiteral("%1 x %1").arg(side), side);
    }
    m_players = new QComboBox(content);
    m_players->addItem(tr("Any players"));
    for (int n = 1; n <= kMostPlayers; ++n) {
        m_players->addItem(n == 1 ? tr("1 player") : tr("%n players", nullptr, n), n);
    }
    filters->addWidget(m_text, 1);
    filters->addWidget(m_size);
    filters->addWidget(m_players);
    layout->addLayout(filters);

    auto* table = new MapListTable(content);
    m_table = table;
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    // Until the user picks a column the rows keep the browse list's order.
    m_table->sortByColumn(-1, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    // Names that do not fit keep their start and their ending.
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorClearable(true);
    // A small window keeps the picture the larger part: the table may shrink
    // to its header and one row.
    m_table->setMinimumHeight(m_table->horizontalHeader()->sizeHint().height() +
                              m_table->verticalHeader()->defaultSectionSize() +
                              2 * m_table->frameWidth());
    layout->addWidget(m_table, 1);
    m_status = new QLabel(content);
    layout->addWidget(m_status);
    setWidget(content);

    table->chosen = [this](int row) { ChooseRow(row); };
    connect(m_table, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { ChooseRow(index.row()); });
    connect(m_text, &QLineEdit::textChanged, m_filter, &MapListFilter::SetText);
    // Enter in the filter field goes to the first map that passes it; in the
    // size and player filters it only confirms the choice.
    m_text->installEventFilter(this);
    m_size->installEventFilter(this);
    m_players->installEventFilter(this);
    connect(m_text, &QLineEdit::returnPressed, this, [this] {
        if (m_filter->rowCount() == 0) return;
        m_table->setFocus();
        ChooseRow(0);
    });
    connect(m_size, &QComboBox::currentIndexChanged, this, &MapListPanel::ApplyQuickFilters);
    connect(m_players, &QComboBox::currentIndexChanged, this, &MapListPanel::ApplyQuickFilters);
    connect(m_model, &MapListModel::progress, this, &MapListPanel::UpdateStatusLine);

    // Sorting and filtering move many rows at once, and figures arrive in
    // bursts: the order goes to the document once things settle.
    m_orderTimer = new QTimer(this);
    m_orderTimer->setSingleShot(true);
    m_orderTimer->setInterval(0);
    connect(m_orderTimer, &QTimer::timeout, this, &MapListPanel::PassOrderToDocument);
    const auto orderMoved = [this] { m_orderTimer->start(); };
    connect(m_filter, &QAbstractItemModel::layoutChanged, this, orderMoved);
    connect(m_filter, &QAbstractItemModel::rowsInserted, this, orderMoved);
    connect(m_filter, &QAbstractItemModel::rowsRemoved, this, orderMoved);
    connect(m_filter, &QAbstractItemModel::modelReset, this, orderMoved);
    UpdateStatusLine();
}

void MapListPanel::SyncWithDocument() {
    if (m_generation != m_doc.BrowseListGeneration()) {
        m_generation = m_doc.BrowseListGeneration();
        m_shownIndex = -1;
        const bool browsing = m_doc.GetBrowseCount() > 0;
        m_model->SetFiles(browsing ? m_doc.GetBrowseList() : std::vector<std::string>{});
        FitNameColumn();
        // The document starts a new list in its own order; a sort or filter
        // the user keeps applies to the new list too.
        PassOrderToDocument();
        UpdateStatusLine();
        setVisible(browsing);
    }
    if (m_doc.GetBrowseCount() > 0 && m_shownIndex != m_doc.GetBrowseIndex()) SelectCurrentRow();
}

bool MapListPanel::eventFilter(QObject* watched, QEvent* event) {
    // Enter belongs to the filters while they have the focus, not to Next.
    const bool filter = watched == m_text || watched == m_size || watched == m_players;
    if (filter &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            event->accept();
            // The filter field goes on to its own handling; a closed size or
            // player list has nothing more to do.
            return event->type() == QEvent::ShortcutOverride || watched != m_text;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

void MapListPanel::FitNameColumn() {
    // Wide enough for the names, within reason: longer ones are shortened in
    // the middle, and the figures stay in view.
    m_table->resizeColumnToContents(MapListModel::Name);
    // Room for the mark a map that does not read gets once it has been tried.
    const int mark = m_table->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_table) + 4;
    const int most = m_table->fontMetrics().averageCharWidth() * kNameColumnChars;
    m_table->setColumnWidth(MapListModel::Name,
                            std::min(most, m_table->columnWidth(MapListModel::Name) + mark));
}

void MapListPanel::ChooseRow(int proxyRow) {
    const QModelIndex source = m_filter->mapToSource(m_filter->index(proxyRow, 0));
    if (!source.isValid()) return;
    // The document walks on from the chosen map in the order now shown.
    if (m_orderTimer->isActive()) PassOrderToDocument();
    emit mapChosen(static_cast<uint16_t>(source.row()));
}

void MapListPanel::SelectCurrentRow() {
    m_shownIndex = m_doc.GetBrowseIndex();
    const QModelIndex row = m_filter->mapFromSource(m_model->index(m_shownIndex, 0));
    if (!row.isValid()) {
        m_table->selectionModel()->clear();
        return;
    }
    m_table->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(row);
}

void MapListPanel::PassOrderToDocument() {
    m_orderTimer->stop();
    if (m_doc.GetBrowseCount() == 0) return;
    std::vector<uint16_t> order;
    const int rows = m_filter->rowCount();
    order.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        order.push_back(
            static_cast<uint16_t>(m_filter->mapToSource(m_filter->index(row, 0)).row()));
    }
    if (order == m_doc.GetNavigationOrder()) return;
    m_doc.SetNavigationOrder(std::move(order));
    SelectCurrentRow();
    UpdateStatusLine();
    emit navigationOrderChanged();
}

void MapListPanel::ApplyQuickFilters() {
    const QVariant side = m_size->currentData();
    m_filter->SetSize(side.isValid()
                          ? std::optional(MapListFilter::MapSize{side.toInt(), side.toInt()})
                          : std::nullopt);
    const QVariant players = m_players->currentData();
    m_filter->SetPlayers(players.isValid() ? std::optional(players.toInt()) : std::nullopt);
}

void MapListPanel::UpdateStatusLine() {
    const int total = m_model->rowCount();
    const int pending = m_model->PendingCount();
    if (pending > 0) {
        m_status->setText(tr("Reading maps: %1 of %2").arg(total - pending).arg(total));
    } else {
        m_status->setText(tr("%1 of %2 maps shown").arg(m_filter->rowCount()).arg(total));
    }
}

}  // namespace tarnwick
