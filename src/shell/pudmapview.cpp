/*
 * Shows the document's map picture in a pane that can zoom and scroll, with a pointer read-out of
 * resource amounts and tiles. The zoom state lives in m_zoom; every zoom, scroll and resize goes
 * through it, then LayoutScrollBars matches the two child scroll bars to it and update() repaints.
 * paintEvent composes the picture at the screen's pixel density only when the terrain serial,
 * shown side, view mode or scheme differs from m_composedFor, caching it in m_composed. It also
 * records the hover rectangles with the scale and origin that HoverTextAt uses to turn a client
 * point into device pixels. Keyboard stepping keeps one index, m_chosenResource, running over the
 * gold mines and then the oil patches.
 */
#include "shell/pudmapview.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "pud/nametables.h"
#include "shell/commandtable.h"
#include "shell/shellaccessibility.h"
#include "shell/surfaceimage.h"
#include "shell/windownumbers.h"

namespace tarnwick {

namespace {

// The largest picture a zoom composes, in device pixels: 32 to a tile on the
// largest maps, and a bound on the memory one picture takes.
constexpr int kMaxComposedSide = 4096;

}  // namespace

CPudMapView::CPudMapView(CTarnwickDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    // Tracking makes mouseMoveEvent arrive without a pressed button, which the hover read-out
    // needs; WA_OpaquePaintEvent holds because paintEvent fills the whole rectangle itself.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(0, 0);

    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_vertical = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        // Both bars feed ScrollTo with the pair of their values. LayoutScrollBars blocks these
        // signals, so only moves made by the user or by wheelEvent reach this lambda.
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { ScrollTo(QPoint(m_horizontal->value(), m_vertical->value())); });
    }
    // The zoom keys are actions with window context, so they fire while the focus is anywhere in
    // the window, not only on this pane.
    AddZoomKeys();
    InstallShellAccessibility();
    setAccessibleName(tr("Map picture"));
    UpdateAccessibleDescription();
}

void CPudMapView::AddZoomKeys() {
    // Each action is parented to the view and added to it, which makes the view own it and ties
    // its shortcut to the view's window.
    const auto add = [this](QList<QKeySequence> keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    add({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { ZoomBy(1, ZoomAnchor()); });
    add({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { ZoomBy(-1, ZoomAnchor()); });
    add({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { ZoomToFit(); });
}

int CPudMapView::FitSide() const {
    // Clamped at zero for a widget that has not been given a size yet.
    return std::max(0, std::min(width(), height()));
}

int CPudMapView::PictureSide() const {
    return m_zoom.Side(FitSide());
}

QPoint CPudMapView::ZoomAnchor() const {
    // The anchor is the pointer when it lies over the picture area, so a key zoom behaves like a
    // wheel zoom there.
    const QPoint pointer = mapFromGlobal(QCursor::pos());
    const QSize viewport = Viewport();
    if (QRect(QPoint(), viewport).contains(pointer)) return pointer;
    return QPoint(viewport.width() / 2, viewport.height() / 2);
}

QSize CPudMapView::Viewport() const {
    return MapZoom::Viewport(PictureSide(), size(), ScrollBarExtent());
}

int CPudMapView::ScrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

// A bar shows when the viewport is shorter than the client area across it: a lower viewport height
// leaves the strip below for the horizontal bar. The range is the hidden part, so side 1000 in a
// 600 wide viewport scrolls 0 to 400, and a single step is side/64.
void CPudMapView::LayoutScrollBars() {
    const QSize viewport = Viewport();
    const int side = PictureSide();
    // Without the blockers, setRange and setValue would emit valueChanged and call ScrollTo, which
    // would lay the bars out again from inside this method.
    const QSignalBlocker quietH(m_horizontal);
    const QSignalBlocker quietV(m_vertical);
    m_horizontal->setVisible(viewport.height() < height());
    m_vertical->setVisible(viewport.width() < width());
    m_horizontal->setGeometry(0, viewport.height(), viewport.width(), height() - viewport.height());
    m_vertical->setGeometry(viewport.width(), 0, width() - viewport.width(), viewport.height());
    m_horizontal->setRange(0, std::max(0, side - viewport.width()));
    m_vertical->setRange(0, std::max(0, side - viewport.height()));
    m_horizontal->setPageStep(std::max(1, viewport.width()));
    m_vertical->setPageStep(std::max(1, viewport.height()));
    m_horizontal->setSingleStep(std::max(1, side / 64));
    m_vertical->setSingleStep(std::max(1, side / 64));
    m_horizontal->setValue(m_zoom.Offset().x());
    m_vertical->setValue(m_zoom.Offset().y());
}

void CPudMapView::ZoomBy(double steps, QPoint anchor) {
    // The composed-side bound is in device pixels, so it is turned into client pixels: 4096 at
    // scaling 2 allows 2048. The maximum handed to MapZoom is never below FitSide.
    const int maxSide = static_cast<int>(kMaxComposedSide / devicePixelRatioF());
    const int before = PictureSide();
    m_zoom.ZoomBy(steps, anchor, FitSide(), std::max(FitSide(), maxSide), size(),
                  ScrollBarExtent());
    ZoomChanged();
    // Emitted only on a real change, so a zoom that is already at its limit sends nothing.
    if (PictureSide() != before) emit pictureSideChanged();
}

void CPudMapView::ZoomToFit() {
    const bool changed = !m_zoom.Fitting();
    m_zoom.Fit();
    ZoomChanged();
    if (changed) emit pictureSideChanged();
}

void CPudMapView::ScrollTo(QPoint offset) {
    const QPoint before = m_zoom.Offset();
    m_zoom.ScrollTo(offset, FitSide(), Viewport());
    // An unchanged offset, such as a drag that stays inside one pixel, costs no relayout and no
    // repaint.
    if (m_zoom.Offset() == before) return;
    LayoutScrollBars();
    update();
}

void CPudMapView::ZoomChanged() {
    LayoutScrollBars();
    update();
}

QPoint CPudMapView::PictureOrigin() const {
    const int side = PictureSide();
    const QSize viewport = Viewport();
    // Along a side the picture does not fill it is centred: side 400 in a 600 wide viewport gives
    // x = 100. Otherwise the negated offset scrolls it, so offset 250 gives -250.
    const int x = side < viewport.width() ? (viewport.width() - side) / 2 : -m_zoom.Offset().x();
    const int y = side < viewport.height() ? (viewport.height() - side) / 2 : -m_zoom.Offset().y();
    return {x, y};
}

void CPudMapView::SetPlaceholder(QWidget* widget) {
    m_placeholder = widget;
    // Reparenting gives the view ownership of the widget under Qt's parent rule.
    widget->setParent(this);
    UpdatePlaceholder();
}

void CPudMapView::UpdatePlaceholder() {
    if (m_placeholder == nullptr) return;
    const bool empty = m_doc.GetMap() == nullptr;
    if (empty) {
        // At most 60 average characters wide, less a two-character margin on each side and never
        // negative; the height is what the widget asks for at that width, capped at the view's
        // height.
        const int margin = fontMetrics().averageCharWidth() * 2;
        const int wide =
            std::max(0, std::min(width() - 2 * margin, fontMetrics().averageCharWidth() * 60));
        const int high = std::min(height(), m_placeholder->heightForWidth(wide));
        m_placeholder->setGeometry((width() - wide) / 2, (height() - high) / 2, wide, high);
    }
    m_placeholder->setVisible(empty);
}

QString CPudMapView::TileTextAt(QPoint point) const {
    const PudMap* map = m_doc.GetMap();
    const int side = PictureSide();
    if (map == nullptr || side <= 0 || map->width <= 0 || map->height <= 0) return {};
    if (!QRect(QPoint(), Viewport()).contains(point)) return {};
    const QPoint at = point - PictureOrigin();
    if (at.x() < 0 || at.y() < 0 || at.x() >= side || at.y() >= side) return {};
    // The point within the picture is scaled to tiles: with a 128-tile width and side 512, x = 300
    // gives 300 * 128 / 512 = 75. The operands are widened so that the product cannot overflow
    // int.
    const qint64 x = qint64{at.x()} * map->width / side;
    const qint64 y = qint64{at.y()} * map->height / side;
    return QStringLiteral("%1, %2").arg(x).arg(y);
}

int CPudMapView::ShownPictureSide() const {
    // Rounded to the nearest device pixel: side 411 at scaling 1.5 gives 616.5, which std::lround
    // takes to 617.
    return static_cast<int>(std::lround(PictureSide() * devicePixelRatioF()));
}

QString CPudMapView::MapSizePaneText() const {
    const int side = PictureSide();
    return tr("Map Size: %1x%2").arg(side).arg(side);
}

const gfx::Surface& CPudMapView::TerrainPicture() {
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) {
        m_terrain = gfx::Surface();
        return m_terrain;
    }
    // TakeMapChanged is asked first on every call with a map. Bumping the serial makes
    // paintEvent's ComposedFor differ, so the composed picture is remade over the new terrain.
    if (m_doc.TakeMapChanged() || m_terrain.Empty()) {
        m_terrain = MapRenderer::BuildTerrainPicture(*map, SchemeOfEra(map->era));
        ++m_terrainSerial;
    }
    return m_terrain;
}

QImage CPudMapView::ShownPicture() {
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) return {};
    // Rectangles of its own: the pointer read-out keeps describing the screen.
    HoverRects scratch;
    return ToQImage(MapRenderer::ComposePicture(
        TerrainPicture(), *map, ShownPictureSide(),
        RenderOptions{m_doc.GetViewMode(), SchemeOfEra(map->era)}, scratch));
}

// The negated origin turns the point into picture-relative client pixels, and the scale turns
// those into device pixels: origin (100, 0), point (150, 40) at scale 2 gives (100, 80). After
// TakePrintedState the scale is 1 and the origin 0, so the point is taken as it stands.
QString CPudMapView::HoverTextAt(QPoint point, bool* onResource) const {
    if (onResource != nullptr) *onResource = false;
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) return CommandText(kMsgReady);
    const int x = static_cast<int>(std::floor((point.x() + m_hoverOrigin.x()) * m_hoverScale));
    const int y = static_cast<int>(std::floor((point.y() + m_hoverOrigin.y()) * m_hoverScale));
    // The first hit in list order wins, and any gold mine before any oil patch.
    for (size_t i = 0; i < m_hover.gold.size(); ++i) {
        // Rectangle i is paired with gold mine i of the map, so both lists must keep the same
        // order.
        if (m_hover.gold[i].Contains(x, y)) {
            if (onResource != nullptr) *onResource = true;
            return GoldMineText(map->GetGoldMine(i).amount);
        }
    }
    for (size_t i = 0; i < m_hover.oil.size(); ++i) {
        if (m_hover.oil[i].Contains(x, y)) {
            if (onResource != nullptr) *onResource = true;
            return OilPatchText(map->GetOilPatch(i).amount);
        }
    }
    return CommandText(kMsgReady);
}

void CPudMapView::MapChanged() {
    // The index refers to the old map's resource lists, so it is dropped before the description is
    // rebuilt.
    m_chosenResource = -1;
    UpdateAccessibleDescription();
}

void CPudMapView::UpdateAccessibleDescription() {
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) {
        setAccessibleDescription(tr("No map is open."));
        return;
    }
    QString text =
        tr("%1 x %2 tiles, terrain: %3, players: %4. Ctrl with the arrow keys steps "
           "through the gold mines and oil patches.")
            .arg(map->width)
            .arg(map->height)
            .arg(QCoreApplication::translate("tarnwick::MapListModel", TerrainName(map->era)))
            .arg(map->playerCount);
    const QString chosen = ChosenResourceText();
    if (!chosen.isEmpty()) text += u' ' + chosen;
    setAccessibleDescription(text);
}

QString CPudMapView::ChosenResourceText() const {
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr || m_chosenResource < 0) return {};
    const auto index = static_cast<size_t>(m_chosenResource);
    const size_t mines = map->goldMines.size();
    // Indices below the mine count are gold mines and the rest are oil patches: with 3 mines,
    // index 4 is oil patch 1.
    const ResourceSite& site =
        index < mines ? map->goldMines[index] : map->oilPatches[index - mines];
    const QString amount = index < mines ? GoldMineText(site.amount) : OilPatchText(site.amount);
    return tr("%1 at %2, %3").arg(amount).arg(site.x).arg(site.y);
}

void CPudMapView::StepResource(int step) {
    const PudMap* map = m_doc.GetMap();
    const int count =
        map == nullptr ? 0 : static_cast<int>(map->goldMines.size() + map->oilPatches.size());
    if (count == 0) return;
    // From no choice, a forward step takes the first resource and a backward step the last.
    // Otherwise the index wraps: count 5, index 4, step 1 gives 0, and index 0, step -1 gives (0 -
    // 1 + 5) % 5 = 4. Adding count keeps the left operand non-negative, since C++ % keeps the sign
    // of a negative operand.
    m_chosenResource = m_chosenResource < 0 ? (step > 0 ? 0 : count - 1)
                                            : (m_chosenResource + step + count) % count;
    UpdateAccessibleDescription();
    const QString text = ChosenResourceText();
    emit statusTextChanged(text);
    // Repaints so that the focus frame moves to the new choice.
    update();
}

void CPudMapView::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is stripped so that the arrows of the numeric keypad also step.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier) {
        switch (event->key()) {
            case Qt::Key_Right:
            case Qt::Key_Down:
                StepResource(1);
                return;
            case Qt::Key_Left:
            case Qt::Key_Up:
                StepResource(-1);
                return;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

void CPudMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The whole widget is filled first, because the opaque-paint attribute means Qt does not clear
    // it.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) {
        // Dropping the rectangles and the cached picture keeps a stale map from answering the
        // pointer after the map is closed.
        m_hover = HoverRects();
        m_composed = QImage();
        return;
    }
    m_scheme = SchemeOfEra(map->era);
    const gfx::Surface& terrain = TerrainPicture();
    // Composed at the screen's own pixel density and at the side shown, so that
    // the picture stays sharp at every zoom; scrolling only moves it.
    const qreal ratio = devicePixelRatioF();
    const ComposedFor wanted{m_terrainSerial, ShownPictureSide(), m_doc.GetViewMode(), m_scheme};
    if (!(wanted == m_composedFor) || m_composed.isNull()) {
        m_hover = HoverRects();
        const gfx::Surface picture = MapRenderer::ComposePicture(
            terrain, *map, wanted.side, RenderOptions{wanted.mode, wanted.scheme}, m_hover);
        // Tagging the image with the ratio makes drawImage lay its device pixels over side/ratio
        // client pixels.
        m_composed = ToQImage(picture).convertToFormat(QImage::Format_RGB32);
        m_composed.setDevicePixelRatio(ratio);
        m_composedFor = wanted;
    }
    // Stored on every paint, not only on a recompose, because scrolling moves the origin without
    // composing the picture anew.
    m_hoverScale = ratio;
    const QPoint origin = PictureOrigin();
    m_hoverOrigin = -origin;
    if (m_composed.isNull()) return;
    const QSize viewport = Viewport();
    // Clipped to the viewport so that the picture never draws under the scroll bars.
    painter.setClipRect(QRect(QPoint(), viewport));
    painter.drawImage(origin, m_composed);
    // The resource chosen from the keyboard, framed in the focus colour.
    const auto chosen = static_cast<size_t>(m_chosenResource);
    const size_t mines = m_hover.gold.size();
    // The -1 of no choice becomes a huge size_t in the cast, but the sign test comes first. The
    // bound uses the painted rectangle counts, which can differ from the map's.
    if (m_chosenResource >= 0 && chosen < mines + m_hover.oil.size()) {
        const gfx::Rect& r = chosen < mines ? m_hover.gold[chosen] : m_hover.oil[chosen - mines];
        // The rectangles are in device pixels, so they are divided by the ratio to get client
        // pixels; the frame is then grown 2 pixels on each side.
        const QRectF box(r.left / ratio, r.top / ratio, r.Width() / ratio, r.Height() / ratio);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(box.translated(origin).adjusted(-2, -2, 2, 2));
    }
}

void CPudMapView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    if (m_dragging) {
        // The new offset is the offset at the press less the pointer's movement: dragging 30
        // pixels right lowers x by 30, so the picture follows the pointer.
        ScrollTo(m_dragOffset - (point - m_dragStart));
        return;
    }
    bool onResource = false;
    const QString text = HoverTextAt(point, &onResource);
    // Off a resource the cursor is left alone, so the usual one comes back.
    if (onResource) {
        setCursor(Qt::CrossCursor);
    } else {
        unsetCursor();
    }
    emit statusTextChanged(text);
    emit tileTextChanged(TileTextAt(point));
}

void CPudMapView::mousePressEvent(QMouseEvent* event) {
    // A drag starts only on a zoomed picture; while the picture fits, the press goes to the base
    // class.
    if (event->button() == Qt::LeftButton && !m_zoom.Fitting()) {
        m_dragging = true;
        m_dragStart = event->position().toPoint();
        m_dragOffset = m_zoom.Offset();
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    QWidget::mousePressEvent(event);
}

void CPudMapView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        unsetCursor();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CPudMapView::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // One notch of a common wheel is 120 units: one zoom step.
        if (delta.y() != 0) ZoomBy(delta.y() / 120.0, event->position().toPoint());
        event->accept();
        return;
    }
    if (m_zoom.Fitting()) {
        // Ignored while fitting, so the event goes on to the parent widget.
        event->ignore();
        return;
    }
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || delta.x() != 0;
    QScrollBar* bar = sideways ? m_horizontal : m_vertical;
    // Integer division drops partial notches, so a delta of 60 scrolls nothing. Each notch moves
    // three single steps: side 1024 gives 16, so a notch moves 48 pixels, and setValue reaches
    // ScrollTo through valueChanged.
    const int notches = (sideways && delta.x() != 0 ? delta.x() : delta.y()) / 120;
    bar->setValue(bar->value() - notches * 3 * bar->singleStep());
    event->accept();
}

void CPudMapView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A zoom never shows less than the largest square that fits.
    if (!m_zoom.Fitting() && m_zoom.Side(FitSide()) <= FitSide()) m_zoom.Fit();
    // The offset is handed back to MapZoom with the new fit side and viewport. pictureSideChanged
    // is always emitted, since the fit side itself may have changed.
    m_zoom.ScrollTo(m_zoom.Offset(), FitSide(), Viewport());
    LayoutScrollBars();
    UpdatePlaceholder();
    emit pictureSideChanged();
}

void CPudMapView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    // An empty text clears the tile pane once the pointer has left.
    emit tileTextChanged(QString());
}

}  // namespace tarnwick
