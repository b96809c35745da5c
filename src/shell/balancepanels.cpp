/*
 * Turns the balance analysis of a map into two dock panels and a toolbar icon. BalancePanel runs
 * AnalyseBalance and fills a read-only table, a verdict line and notes, keeping the report so Copy
 * can print the same figures as text. TerritoriesView runs both MapTerritories and AnalyseBalance,
 * builds a one-pixel-per-tile image of who reaches each tile, and paints it scaled to the widget
 * with mines and start dots on top. Both are driven by ShowMap with a map or null, which first
 * empties all their state. AddBalancePanels creates both docks hidden, wires their toggles and
 * sends the view's hover text to the caller.
 */
#include "shell/balancepanels.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "balance/balance.h"
#include "balance/balancetable.h"
#include "balance/distancefield.h"
#include "pud/nametables.h"
#include "pud/pudmap.h"
#include "pud/tilecensus.h"
#include "pud/unittypes.h"

namespace tarnwick {

namespace {

// Player numbers start at 1, so player p reads PlayerColourTable entry p-1; 0, negatives and
// numbers past kPlayerSlots fall back to a grey whose three bytes are equal.
QColor StartColour(int32_t player) {
    const uint32_t colour = player >= 1 && player <= kPlayerSlots
                                ? PlayerColourTable[static_cast<size_t>(player - 1)].colour
                                : 0x808080;
    // The low byte is red, the next green, the third blue: a stored 0x0000FF becomes QColor(255,
    // 0, 0).
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Half way between a player's colour and white: the tint of its land.
QColor Tint(const QColor& colour) {
    // Integer average with 255 per channel: pure blue (0, 0, 255) becomes (127, 127, 255).
    return QColor((colour.red() + 255) / 2, (colour.green() + 255) / 2, (colour.blue() + 255) / 2);
}

// Fixed colours of the territory picture: tiles two starts reach at once, walkable land no start
// reaches, water, all other tiles, mines, and the ring around contested mines.
const QColor kTiedLand(210, 210, 210);
const QColor kLandNobodyReaches(150, 150, 150);
const QColor kWater(52, 74, 120);
const QColor kBlocked(64, 64, 64);
const QColor kMine(240, 200, 40);
const QColor kContestedRing(220, 30, 30);

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// --- Balance panel ---

BalancePanel::BalancePanel(QWidget* parent) : QDockWidget(tr("Balance"), parent) {
    setObjectName(QStringLiteral("balancePanel"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_table = new QTableWidget(0, static_cast<int>(balance::kBalanceColumns), body);
    QStringList headings;
    for (const std::string& heading : balance::BalanceHeadings()) headings << FromUtf8(heading);
    m_table->setHorizontalHeaderLabels(headings);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_verdict = new QLabel(body);
    m_notes = new QPlainTextEdit(body);
    m_notes->setReadOnly(true);
    // Caps the notes at six text lines so the table, added with stretch 1, keeps most of the
    // height.
    m_notes->setMaximumHeight(m_notes->fontMetrics().lineSpacing() * 6);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_verdict);
    layout->addWidget(m_notes);
    setWidget(body);

    auto* copy = new QAction(QStringLiteral("&Copy"), body);
    copy->setShortcut(QKeySequence::Copy);
    // With this context Ctrl+C fires the action only while the focus is inside the panel, not
    // elsewhere in the window.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &BalancePanel::Copy);
    // Added to both table and body with ActionsContextMenu, so a right click on either shows Copy
    // as the context menu.
    for (QWidget* widget : {static_cast<QWidget*>(m_table), static_cast<QWidget*>(body)}) {
        widget->addAction(copy);
        widget->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

// Everything is cleared first, so a null map or a failed analysis never leaves the previous map's
// figures on show.
void BalancePanel::ShowMap(const PudMap* map) {
    m_report.reset();
    m_table->setRowCount(0);
    m_verdict->clear();
    m_notes->clear();
    if (map == nullptr) return;
    base::Result<balance::BalanceReport> report = balance::AnalyseBalance(*map);
    // On failure only the reason is shown; m_report stays unset, so Text returns empty and Copy
    // does nothing.
    if (!report) {
        m_verdict->setText(tr("Not analysed: ") + FromUtf8(report.Err().Reason()));
        return;
    }
    m_report = std::move(*report);
    m_table->setRowCount(static_cast<int>(m_report->starts.size()));
    for (size_t row = 0; row < m_report->starts.size(); ++row) {
        const balance::BalanceCells cells = balance::BalanceRow(m_report->starts[row]);
        for (size_t column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(FromUtf8(cells[column]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
        // Only the first cell of each row gets the tint of that start's player colour.
        m_table->item(static_cast<int>(row), 0)
            ->setBackground(Tint(StartColour(m_report->starts[row].player)));
    }
    // An empty start list is checked first, so a map without starts shows that rather than Fair or
    // Not fair.
    m_verdict->setText(m_report->starts.empty() ? tr("No start positions")
                       : m_report->verdict.fair ? tr("Fair")
                                                : tr("Not fair"));
    QStringList notes;
    for (const std::string& note : m_report->verdict.notes) notes << FromUtf8(note);
    m_notes->setPlainText(notes.join(QLatin1Char('\n')));
}

// One BalanceTable line per output line, each ending in a newline; empty when no analysis has
// succeeded.
QString BalancePanel::Text() const {
    if (!m_report) return {};
    QString text;
    for (const std::string& line : balance::BalanceTable(*m_report))
        text += FromUtf8(line) + QLatin1Char('\n');
    return text;
}

void BalancePanel::Copy() const {
    // Without a report the clipboard keeps its old contents rather than being emptied.
    if (m_report) QApplication::clipboard()->setText(Text());
}

// --- Territories ---

TerritoriesView::TerritoriesView(QWidget* parent) : QWidget(parent) {
    // Mouse tracking delivers mouseMoveEvent with no button held, which the hover text depends on.
    setMouseTracking(true);
    setMinimumSize(128, 128);
}

// Both analyses must succeed for anything to appear; if either fails, or map is null, the view
// keeps no data and paints only its background.
void TerritoriesView::ShowMap(const PudMap* map) {
    m_territories.reset();
    m_mines.clear();
    m_starts.clear();
    m_tiles = QImage();
    if (map != nullptr) {
        base::Result<balance::Territories> territories = balance::MapTerritories(*map);
        base::Result<balance::BalanceReport> report = balance::AnalyseBalance(*map);
        if (territories && report) {
            m_territories = std::move(*territories);
            m_mines = report->mines;
            m_starts = report->starts;
        }
    }
    // A territory result with no width or height leaves m_tiles null, which every drawing and
    // hit-test method treats as nothing shown.
    if (m_territories && m_territories->width > 0 && m_territories->height > 0) {
        const balance::Territories& t = *m_territories;
        m_tiles = QImage(t.width, t.height, QImage::Format_RGB32);
        for (int32_t y = 0; y < t.height; ++y)
            for (int32_t x = 0; x < t.width; ++x) {
                // A non-negative owner indexes t.players; kTied and every other negative value are
                // handled below.
                const int8_t owner = t.owner[t.Index(x, y)];
                QColor colour;
                if (owner >= 0) {
                    colour = Tint(StartColour(t.players[static_cast<size_t>(owner)]));
                } else if (owner == balance::kTied) {
                    colour = kTiedLand;
                } else {
                    // Reached only when m_territories is set, which needs a non-null map.
                    // Unreached tiles are blue if water or mixed water, mid grey if TileFlags mark
                    // them as land, dark otherwise.
                    const TileClass kind = ClassifyTile(map->TileAt(x, y));
                    colour = kind == TileClass::Water || kind == TileClass::WaterMixed ? kWater
                             : balance::TileFlags(map->TileAt(x, y)) & balance::kLand
                                 ? kLandNobodyReaches
                                 : kBlocked;
                }
                m_tiles.setPixelColor(x, y, colour);
            }
    }
    // Repaints even after emptying, so the old picture disappears.
    update();
}

// The largest rectangle of the image's aspect ratio that fits the widget, centred. For a 300 by
// 200 widget and a 128 by 64 map the scale is min(2.34, 3.125) = 2.34, giving 300 by 150 at (0,
// 25).
QRectF TerritoriesView::MapRect() const {
    if (m_tiles.isNull()) return {};
    const double scale = std::min(static_cast<double>(width()) / m_tiles.width(),
                                  static_cast<double>(height()) / m_tiles.height());
    const double w = m_tiles.width() * scale;
    const double h = m_tiles.height() * scale;
    return {(width() - w) / 2, (height() - h) / 2, w, h};
}

QRectF TerritoriesView::TileRect(int x, int y) const {
    const QRectF map = MapRect();
    if (map.isEmpty()) return {};
    // Tiles are square because one scale serves both axes, so the width alone gives the side.
    const double side = map.width() / m_tiles.width();
    return {map.left() + x * side, map.top() + y * side, side, side};
}

std::optional<QPoint> TerritoriesView::TileAt(QPoint point) const {
    const QRectF map = MapRect();
    // QRectF::contains accepts points on the right and bottom edges, which would compute index
    // width or height; the clamps below pull those onto the last tile.
    if (map.isEmpty() || !map.contains(point)) return std::nullopt;
    const double side = map.width() / m_tiles.width();
    const int x = std::min(static_cast<int>((point.x() - map.left()) / side), m_tiles.width() - 1);
    const int y = std::min(static_cast<int>((point.y() - map.top()) / side), m_tiles.height() - 1);
    return QPoint(x, y);
}

QString TerritoriesView::TileText(int x, int y) const {
    if (!m_territories || !m_territories->Contains(x, y)) return {};
    const balance::Territories& t = *m_territories;
    QString text = tr("Tile %1, %2:").arg(x).arg(y);
    if (t.players.empty()) return text + tr(" no start positions");
    for (size_t s = 0; s < t.players.size(); ++s) {
        // steps holds one array per start, indexed like owner; kUnreached means that start has no
        // path to the tile.
        const int32_t steps = t.steps[s][t.Index(x, y)];
        text += (s == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) +
                tr("player %1 ").arg(t.players[s]) +
                (steps == balance::kUnreached ? tr("no route") : tr("%1 steps").arg(steps));
    }
    return text;
}

void TerritoriesView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_tiles.isNull()) return;
    painter.drawImage(MapRect(), m_tiles);
    // A mine's x, y is its top-left tile; uniting that tile with the one mineSize-1 further on
    // each axis covers its whole square.
    const int mineSize = UnitTypeSize(kGoldMineType);
    for (const balance::MineClaim& mine : m_mines) {
        const QRectF area =
            TileRect(mine.x, mine.y).united(TileRect(mine.x + mineSize - 1, mine.y + mineSize - 1));
        painter.fillRect(area, kMine);
        if (!mine.contested) continue;
        // The ring is a sixth of the mine's drawn width, at least 2 pixels, and is inset by half
        // the pen so the stroke stays inside the yellow square.
        const double ring = std::max(2.0, area.width() / 6);
        painter.setPen(QPen(kContestedRing, ring));
        painter.drawRect(area.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    for (const balance::StartBalance& start : m_starts) {
        const QRectF tile = TileRect(start.x, start.y);
        // Radius 1.5 tiles makes each dot three tiles across, but never under 4 pixels so it stays
        // visible when the map is drawn small.
        const double radius = std::max(4.0, tile.width() * 1.5);
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(StartColour(start.player));
        painter.drawEllipse(tile.center(), radius, radius);
    }
}

void TerritoriesView::mouseMoveEvent(QMouseEvent* event) {
    // Off the map, or with nothing shown, an empty string is emitted, clearing the status text.
    const std::optional<QPoint> tile = TileAt(event->position().toPoint());
    emit statusTextChanged(tile ? TileText(tile->x(), tile->y()) : QString());
}

void TerritoriesView::leaveEvent(QEvent*) {
    emit statusTextChanged(QString());
}

TerritoriesPanel::TerritoriesPanel(QWidget* parent) : QDockWidget(tr("Territories"), parent) {
    setObjectName(QStringLiteral("territoriesPanel"));
    m_view = new TerritoriesView(this);
    setWidget(m_view);
}

void BalancePanels::ShowMap(const PudMap* map) const {
    // Each pointer is checked, so a default BalancePanels without panels does nothing.
    if (balance != nullptr) balance->ShowMap(map);
    if (territories != nullptr) territories->View().ShowMap(map);
}

QIcon TerritoriesIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        const int half = side / 2;
        // The right and bottom quarters take side - half, so the four quarters together cover the
        // whole square.
        const QRect quarters[] = {{0, 0, half, half},
                                  {half, 0, side - half, half},
                                  {0, half, half, side - half},
                                  {half, half, side - half, side - half}};
        for (int p = 0; p < 4; ++p) painter.fillRect(quarters[p], StartColour(p + 1));
        // The mine square is a third of the side but at least 4: 5 pixels at 16, 21 at 64; its
        // outline pen is side/16 wide, at least 1.
        const int mine = std::max(4, side / 3);
        const QRect middle(half - mine / 2, half - mine / 2, mine, mine);
        painter.fillRect(middle, kMine);
        painter.setPen(QPen(Qt::black, std::max(1, side / 16)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(middle);
        icon.addPixmap(picture);
    }
    return icon;
}

BalancePanels AddBalancePanels(QMainWindow& window, QMenu& viewMenu, QAction* before,
                               QToolBar& toolBar,
                               const std::function<void(const QString&)>& showStatus) {
    BalancePanels panels;
    panels.balance = new BalancePanel(&window);
    panels.territories = new TerritoriesPanel(&window);
    window.addDockWidget(Qt::RightDockWidgetArea, panels.balance);
    window.addDockWidget(Qt::RightDockWidgetArea, panels.territories);
    panels.balance->hide();
    panels.territories->hide();
    // toggleViewAction is checkable and follows the dock's visibility, so menu and toolbar stay in
    // step when the dock is closed by its own button.
    QAction* showBalance = panels.balance->toggleViewAction();
    showBalance->setStatusTip(BalancePanel::tr("Show or hide the balance of the start positions"));
    QAction* showTerritories = panels.territories->toggleViewAction();
    showTerritories->setStatusTip(
        TerritoriesPanel::tr("Show or hide the map as the start positions share it out"));
    showTerritories->setIcon(TerritoriesIcon());
    // Both go before `before` in this order, so Balance precedes Territories in the menu; only
    // Territories, which has an icon, goes on the toolbar.
    viewMenu.insertAction(before, showBalance);
    viewMenu.insertAction(before, showTerritories);
    toolBar.addSeparator();
    toolBar.addAction(showTerritories);
    // The lambda holds its own copy of showStatus, so the caller's function object need not
    // outlive this call; with window as context the connection ends when the window is destroyed.
    QObject::connect(&panels.territories->View(), &TerritoriesView::statusTextChanged, &window,
                     [showStatus](const QString& text) { showStatus(text); });
    return panels;
}

}  // namespace tarnwick
