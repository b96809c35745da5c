#include "shell/pudmapview.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "shell/commandtable.h"
#include "shell/surfaceimage.h"

namespace tarnwick {

namespace {

// Exactly one comma group, whatever the size: 500 shows as 0,500 and
// 2,500,000 as 2500,000.
QString AmountText(const char* label, uint32_t amount) {
    return QString::asprintf("%s: %u,%03u", label, amount / 1000, amount % 1000);
}

}  // namespace

CPudMapView::CPudMapView(CTarnwickDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(0, 0);
}

int CPudMapView::PictureSide() const {
    return std::max(0, std::min(width(), height()));
}

int CPudMapView::ShownPictureSide() const {
    return static_cast<int>(std::lround(PictureSide() * devicePixelRatioF()));
}

QString CPudMapView::MapSizePaneText() const {
    const int side = PictureSide();
    return QString::asprintf("Map Size: %dx%d", side, side);
}

const gfx::Surface& CPudMapView::TerrainPicture() {
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) {
        m_terrain = gfx::Surface();
        return m_terrain;
    }
    if (m_doc.TakeMapChanged() || m_terrain.Empty()) {
        m_terrain = MapRenderer::BuildTerrainPicture(*map, SchemeOfEra(map->era));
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

QString CPudMapView::HoverTextAt(QPoint point, bool* onResource) const {
    if (onResource != nullptr) *onResource = false;
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) return QString::fromLatin1(kMsgReady);
    const int x = static_cast<int>(std::floor(point.x() * m_hoverScale));
    const int y = static_cast<int>(std::floor(point.y() * m_hoverScale));
    // The first hit in list order wins, and any gold mine before any oil patch.
    for (size_t i = 0; i < m_hover.gold.size(); ++i) {
        if (m_hover.gold[i].Contains(x, y)) {
            if (onResource != nullptr) *onResource = true;
            return AmountText("Gold Mine", map->GetGoldMine(i).amount);
        }
    }
    for (size_t i = 0; i < m_hover.oil.size(); ++i) {
        if (m_hover.oil[i].Contains(x, y)) {
            if (onResource != nullptr) *onResource = true;
            return AmountText("Oil Patch", map->GetOilPatch(i).amount);
        }
    }
    return QString::fromLatin1(kMsgReady);
}

void CPudMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
    const PudMap* map = m_doc.GetMap();
    if (map == nullptr) {
        m_hover = HoverRects();
        return;
    }
    m_nColorScheme = SchemeOfEra(map->era);
    const gfx::Surface& terrain = TerrainPicture();
    // Composed at the screen's own pixel density so that the picture stays sharp.
    const qreal ratio = devicePixelRatioF();
    const int side = ShownPictureSide();
    const gfx::Surface picture = MapRenderer::ComposePicture(
        terrain, *map, side, RenderOptions{m_doc.GetViewMode(), m_nColorScheme}, m_hover);
    m_hoverScale = ratio;
    QImage image = ToQImage(picture);
    if (image.isNull()) return;
    image.setDevicePixelRatio(ratio);
    painter.drawImage(QPoint(0, 0), image);
}

void CPudMapView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    bool onResource = false;
    const QString text = HoverTextAt(event->position().toPoint(), &onResource);
    // Off a resource the cursor is left alone, so the usual one comes back.
    if (onResource) {
        setCursor(Qt::CrossCursor);
    } else {
        unsetCursor();
    }
    emit statusTextChanged(text);
}

}  // namespace tarnwick
