/*
 * Builds every icon of the window from drawing functions instead of image files. Each picture is a
 * function that draws on a 32 by 32 grid and is told whether the command is enabled. MakeIcon
 * wraps the function in an icon engine that scales the painter to the requested rectangle, so one
 * function serves every size and pixel ratio. The Ink helper passed through the drawing functions
 * turns each colour grey in the disabled mode. Shared parts such as the folder, island, page,
 * triangle and arrow are combined into the command pictures that CommandIcon selects by command
 * id.
 */
#include "shell/shellicons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <algorithm>
#include <functional>

#include "document/commandids.h"

namespace tarnwick {

namespace {

// Draws a picture designed on a 32 x 32 grid.
using Drawing = std::function<void(QPainter&, bool enabled)>;

// Icon engine that keeps a single drawing function and renders it on demand, straight into a
// painter or into a new pixmap, instead of holding stored bitmaps.
class VectorIconEngine : public QIconEngine {
public:
    explicit VectorIconEngine(Drawing drawing) : m_drawing(std::move(drawing)) {}

    // Maps the 32-unit grid onto `rect`: for a 16 by 16 rect the scale is 0.5, so grid point (32,
    // 32) lands on the rect's bottom-right corner, and a non-square rect stretches the picture.
    // Every mode except Disabled draws in colour, and save/restore leaves the caller's painter
    // state as it was.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        m_drawing(*painter, mode != QIcon::Disabled);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // Allocates size times scale physical pixels and sets that ratio on the pixmap, so the painter
    // still works in logical units: a 16 by 16 request at scale 2 gives a 32 by 32 pixmap drawn at
    // one pixel per grid unit. The transparent fill keeps the areas the drawing leaves empty
    // see-through.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        pixmap.setDevicePixelRatio(scale);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // The copy needs only the drawing function, since the engine holds no other state.
    QIconEngine* clone() const override { return new VectorIconEngine(m_drawing); }

private:
    Drawing m_drawing;
};

// QIcon takes ownership of the engine, so it is not deleted here.
QIcon MakeIcon(Drawing drawing) {
    return QIcon(new VectorIconEngine(std::move(drawing)));
}

// Colours of the icon set; all turn grey when the command is disabled.
struct Ink {
    bool enabled;
    // A disabled colour becomes a light grey whose level stays between 150 and 213 however dark
    // the original is: kGold has a qGray of 188, so it turns into 150 + 47 = 197 on all three
    // channels.
    QColor operator()(QColor c) const {
        if (enabled) return c;
        const int g = 150 + qGray(c.rgb()) / 4;
        return QColor(g, g, g);
    }
};

const QColor kOutline(40, 48, 60);
const QColor kFolder(232, 180, 64);
const QColor kFolderDark(196, 140, 40);
const QColor kBlue(52, 110, 200);
const QColor kGreen(70, 150, 70);
const QColor kSea(70, 130, 200);
const QColor kGold(240, 200, 40);
const QColor kPaper(250, 250, 246);
const QColor kRed(200, 60, 50);

// Round joins and caps make outline corners and line ends come out rounded at every scale.
QPen OutlinePen(const Ink& ink, qreal width = 1.6) {
    QPen pen(ink(kOutline), width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// The back panel with its tab is drawn first and the slanted front second, so the lighter front
// covers the lower part of the back; both use the same outline pen.
void DrawFolder(QPainter& p, const Ink& ink) {
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(15, 11);
    back.lineTo(28, 11);
    back.lineTo(28, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    p.setPen(OutlinePen(ink));
    p.setBrush(ink(kFolderDark));
    p.drawPath(back);
    QPolygonF front({QPointF(3, 26), QPointF(7, 15), QPointF(31, 15), QPointF(28, 26)});
    p.setBrush(ink(kFolder));
    p.drawPolygon(front);
}

// A small island map in the colours of the map pictures: sea, open land, a
// forest, a gold mine and a start position.
void DrawIsland(QPainter& p, const Ink& ink, QRectF r) {
    // Every point is given as a fraction of `r`, so the same island fits the 28-unit program icon,
    // the 22-unit save picture and the 16-unit inset on the document page.
    const qreal x = r.left(), y = r.top(), w = r.width(), h = r.height();
    auto at = [&](qreal fx, qreal fy) { return QPointF(x + w * fx, y + h * fy); };
    p.setPen(OutlinePen(ink, 1.4));
    p.setBrush(ink(QColor(24, 72, 150)));
    p.drawRoundedRect(r, 2, 2);
    QPainterPath land;
    land.moveTo(at(0.12, 0.5));
    land.cubicTo(at(0.08, 0.15), at(0.55, 0.05), at(0.8, 0.18));
    land.cubicTo(at(0.97, 0.3), at(0.92, 0.75), at(0.7, 0.86));
    land.cubicTo(at(0.45, 0.97), at(0.15, 0.85), at(0.12, 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(ink(QColor(196, 124, 24)));
    p.drawPath(land);
    QPainterPath forest;
    forest.moveTo(at(0.5, 0.2));
    forest.cubicTo(at(0.75, 0.15), at(0.88, 0.35), at(0.8, 0.55));
    forest.cubicTo(at(0.7, 0.6), at(0.55, 0.45), at(0.5, 0.2));
    p.setBrush(ink(QColor(40, 90, 24)));
    p.drawPath(forest);
    p.setBrush(ink(kGold));
    p.drawRect(QRectF(at(0.26, 0.28), QSizeF(w * 0.18, h * 0.18)));
    // The marker's outline width follows the rectangle but never drops below 0.8 grid units: 0.035
    // of a 16-unit width is 0.56, so the document icon uses 0.8.
    p.setPen(QPen(ink(Qt::black), std::max<qreal>(0.8, w * 0.035)));
    p.setBrush(ink(kRed));
    p.drawEllipse(at(0.5, 0.68), w * 0.1, h * 0.1);
}

void DrawTriangle(QPainter& p, const Ink& ink, qreal tipX, bool pointsRight) {
    // The base sits 11 units behind the tip, on the side away from where it points: a
    // left-pointing tip at 10 puts the base at 21, and a right-pointing tip at 22 puts it at 11.
    const qreal baseX = pointsRight ? tipX - 11 : tipX + 11;
    p.setPen(OutlinePen(ink, 1.2));
    p.setBrush(ink(kBlue));
    p.drawPolygon(QPolygonF({QPointF(baseX, 6), QPointF(tipX, 16), QPointF(baseX, 26)}));
}

void DrawBar(QPainter& p, const Ink& ink, qreal x) {
    p.setPen(OutlinePen(ink, 1.2));
    p.setBrush(ink(kBlue));
    p.drawRect(QRectF(x, 6, 4, 20));
}

void DrawPage(QPainter& p, const Ink& ink, QRectF r) {
    QPainterPath page;
    // The top-right corner is cut off by 6 units on each side, which gives the folded look of a
    // page.
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - 6, r.top());
    page.lineTo(r.right(), r.top() + 6);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(OutlinePen(ink));
    p.setBrush(ink(kPaper));
    p.drawPath(page);
}

void DrawDownArrow(QPainter& p, const Ink& ink, qreal cx, qreal top) {
    p.setPen(OutlinePen(ink, 1.2));
    p.setBrush(ink(kGreen));
    // Seven points: a shaft 6 units wide running 6 units down from `top`, then a head 14 units
    // wide whose point is 13 units below `top`.
    p.drawPolygon(QPolygonF({QPointF(cx - 3, top), QPointF(cx + 3, top), QPointF(cx + 3, top + 6),
                             QPointF(cx + 7, top + 6), QPointF(cx, top + 13),
                             QPointF(cx - 7, top + 6), QPointF(cx - 3, top + 6)}));
}

void DrawOpen(QPainter& p, bool enabled) {
    DrawFolder(p, Ink{enabled});
}

void DrawReload(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    QPen pen(ink(kGreen), 4.0);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so the arc starts at 100 degrees and runs 280
    // degrees counter-clockwise. That leaves an 80-degree gap near the top, where the arrowhead is
    // drawn.
    p.drawArc(QRectF(6, 6, 20, 20), 100 * 16, 280 * 16);
    p.setPen(OutlinePen(ink, 1.0));
    p.setBrush(ink(kGreen));
    p.drawPolygon(QPolygonF({QPointF(13, 1), QPointF(21, 6.5), QPointF(13, 12)}));
}

void DrawBrowse(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    // Pages sticking out of the folder: a set of maps.
    p.setPen(OutlinePen(ink, 1.2));
    p.setBrush(ink(kPaper));
    p.drawRect(QRectF(9, 4, 14, 10));
    p.drawRect(QRectF(13, 2, 14, 10));
    DrawFolder(p, ink);
    p.setPen(QPen(ink(kBlue), 2.0));
    p.drawLine(QPointF(12, 21), QPointF(24, 21));
}

void DrawFirst(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    // The bar runs from x 5 to 9, then come two left-pointing triangles with tips at 10 and 19;
    // the first starts right at the bar, and the second's tip lies inside the first, whose base is
    // at 21.
    DrawBar(p, ink, 5);
    DrawTriangle(p, ink, 10, false);
    DrawTriangle(p, ink, 19, false);
}

void DrawPrevious(QPainter& p, bool enabled) {
    DrawTriangle(p, Ink{enabled}, 10, false);
}

void DrawNext(QPainter& p, bool enabled) {
    DrawTriangle(p, Ink{enabled}, 22, true);
}

void DrawLast(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    // The mirror of DrawFirst: tips at 13 and 22 point right, with bases at 2 and 11, and the bar
    // runs from 23 to 27, just past the second tip.
    DrawTriangle(p, ink, 13, true);
    DrawTriangle(p, ink, 22, true);
    DrawBar(p, ink, 23);
}

void DrawStartPositions(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    p.setPen(OutlinePen(ink, 1.4));
    p.setBrush(ink(kGreen));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
    // A human player's circle and a computer player's square.
    p.setBrush(ink(kRed));
    p.drawEllipse(QPointF(11, 11), 4.5, 4.5);
    p.setBrush(ink(kBlue));
    p.drawRect(QRectF(17, 17, 8, 8));
}

void DrawAllUnits(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    p.setPen(OutlinePen(ink, 1.4));
    p.setBrush(ink(kGreen));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
    p.setPen(Qt::NoPen);
    const QPointF red[] = {{8, 8}, {12, 7}, {8, 12}, {13, 12}};
    const QPointF blue[] = {{19, 19}, {23, 19}, {19, 23}, {24, 24}, {22, 15}};
    p.setBrush(ink(kRed));
    for (const QPointF& c : red) p.drawRect(QRectF(c.x() - 1.6, c.y() - 1.6, 3.2, 3.2));
    p.setBrush(ink(kBlue));
    for (const QPointF& c : blue) p.drawRect(QRectF(c.x() - 1.6, c.y() - 1.6, 3.2, 3.2));
    p.setBrush(ink(kGold));
    p.drawEllipse(QPointF(21, 9), 3, 3);
}

void DrawSaveGif(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    DrawIsland(p, ink, QRectF(2, 2, 22, 22));
    DrawDownArrow(p, ink, 24, 17);
}

void DrawSaveInfo(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    DrawPage(p, ink, QRectF(5, 2, 19, 26));
    p.setPen(QPen(ink(kBlue), 1.6));
    // Draws four text lines, at y 10, 14, 18 and 22.
    for (qreal y = 10; y <= 22; y += 4) p.drawLine(QPointF(8, y), QPointF(20, y));
    DrawDownArrow(p, ink, 24, 17);
}

void DrawPrint(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    DrawPage(p, ink, QRectF(9, 2, 14, 12));
    p.setPen(OutlinePen(ink));
    p.setBrush(ink(QColor(170, 176, 186)));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(ink(kPaper));
    p.drawRect(QRectF(8, 20, 16, 9));
    p.setPen(QPen(ink(kBlue), 1.2));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(ink(kGreen));
    p.drawEllipse(QPointF(25, 16), 1.5, 1.5);
}

void DrawAbout(QPainter& p, bool enabled) {
    const Ink ink{enabled};
    p.setPen(OutlinePen(ink, 1.4));
    p.setBrush(ink(kBlue));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    p.setPen(Qt::NoPen);
    p.setBrush(ink(Qt::white));
    p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
    p.drawRoundedRect(QRectF(13.8, 13.5, 4.4, 12), 1.2, 1.2);
}

}  // namespace

// Any id without a case here gets a default-constructed icon, which QIcon::isNull reports as null.
QIcon CommandIcon(uint16_t id) {
    switch (id) {
        case ID_FILE_OPEN:
            return MakeIcon(DrawOpen);
        case ID_FILE_RELOAD:
            return MakeIcon(DrawReload);
        case ID_FILE_BROWSE:
            return MakeIcon(DrawBrowse);
        case ID_NAVIGATE_FIRST:
            return MakeIcon(DrawFirst);
        case ID_NAVIGATE_PREVIOUS:
            return MakeIcon(DrawPrevious);
        case ID_NAVIGATE_NEXT:
            return MakeIcon(DrawNext);
        case ID_NAVIGATE_LAST:
            return MakeIcon(DrawLast);
        case ID_VIEW_START_POSITIONS:
            return MakeIcon(DrawStartPositions);
        case ID_VIEW_ALL_UNITS:
            return MakeIcon(DrawAllUnits);
        case ID_FILE_SAVE_GIF:
            return MakeIcon(DrawSaveGif);
        case ID_FILE_SAVE_PUD_INFO:
            return MakeIcon(DrawSaveInfo);
        case ID_FILE_PRINT:
            return MakeIcon(DrawPrint);
        case ID_APP_ABOUT:
            return MakeIcon(DrawAbout);
        default:
            return {};
    }
}

QIcon ProgramIcon() {
    return MakeIcon(
        [](QPainter& p, bool enabled) { DrawIsland(p, Ink{enabled}, QRectF(2, 2, 28, 28)); });
}

// The island is drawn after the page so it sits on the paper, 4 units in from the page's left and
// right edges.
QIcon DocumentIcon() {
    return MakeIcon([](QPainter& p, bool enabled) {
        const Ink ink{enabled};
        DrawPage(p, ink, QRectF(4, 1, 24, 30));
        DrawIsland(p, ink, QRectF(8, 9, 16, 16));
    });
}

}  // namespace tarnwick
