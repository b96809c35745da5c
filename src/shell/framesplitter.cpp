/*
 * A horizontal splitter that keeps the map column at a wanted width: m_idealMapWidth holds that
 * width and m_bSplitterReady says whether a drag, SetMapColumnWidth or RestoreMapColumnWidth has
 * set it. Each resize reapplies the wanted width, cut to what fits, or the default width while
 * none is set. BeginTracking saves the sizes and both fields, the key and mouse handlers then move
 * the bar through SetMapColumnWidth, and EndTracking either keeps the result or puts the saved
 * values back.
 */
#include "shell/framesplitter.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

namespace tarnwick {

CFrameSplitter::CFrameSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setChildrenCollapsible(true);
    setOpaqueResize(true);
    // Wide enough to grab, also at the window's right edge once the report is closed.
    setHandleWidth(6);
    // A drag of the handle records the width it left as the wanted one.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        m_bSplitterReady = true;
        m_idealMapWidth = MapColumnWidth();
    });
}

int CFrameSplitter::MapColumnWidth() const {
    // sizes().value gives 0 for an index that is not there, and the count check covers an empty
    // splitter.
    return count() > 0 ? sizes().value(0) : 0;
}

int CFrameSplitter::TextColumnWidth() const {
    return count() > 1 ? sizes().value(1) : 0;
}

int CFrameSplitter::Available() const {
    // The handle takes space only between two widgets; e.g. 806 wide with a 6-pixel handle leaves
    // 800.
    return std::max(0, width() - (count() > 1 ? handleWidth() : 0));
}

void CFrameSplitter::SetMapColumnWidth(int width) {
    m_bSplitterReady = true;
    const int available = Available();
    const int map = std::clamp(width, 0, available);
    m_idealMapWidth = map;
    // The text column gets all that is left, so 0 closes it.
    setSizes({map, available - map});
}

std::optional<int> CFrameSplitter::PlacedMapColumnWidth() const {
    if (!m_bSplitterReady) return std::nullopt;
    return m_idealMapWidth;
}

void CFrameSplitter::RestoreMapColumnWidth(int width) {
    m_bSplitterReady = true;
    m_idealMapWidth = std::max(0, width);
}

int CFrameSplitter::DefaultMapColumnWidth() const {
    // E.g. height 500 and 900 available: min(500, 600) gives 500.
    return std::min(height(), Available() * 2 / 3);
}

void CFrameSplitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (count() < 2) return;
    const int available = Available();
    // The wanted width itself is kept: wanting 700 with 500 available shows 500 and a closed
    // report, and growing back to 900 shows 700 again.
    const int map =
        std::min(m_bSplitterReady ? m_idealMapWidth : DefaultMapColumnWidth(), available);
    setSizes({map, available - map});
}

void CFrameSplitter::BeginTracking() {
    if (m_bTracking || count() < 2) return;
    m_sizesBeforeTracking = sizes();
    m_readyBeforeTracking = m_bSplitterReady;
    m_idealBeforeTracking = m_idealMapWidth;
    const int mapWidth = MapColumnWidth();
    // A closed text column is opened at the default width so that the bar is visible to move.
    if (TextColumnWidth() == 0) {
        SetMapColumnWidth(DefaultMapColumnWidth());
    } else {
        SetMapColumnWidth(mapWidth);
    }
    m_bTracking = true;
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setFocus(Qt::OtherFocusReason);
    // The grabs and the pointer move act only on a shown widget; a hidden one still tracks keys
    // through its focus.
    if (isVisible()) {
        grabKeyboard();
        grabMouse(Qt::SplitHCursor);
        QCursor::setPos(mapToGlobal(QPoint(MapColumnWidth() + handleWidth() / 2, height() / 2)));
    }
}

void CFrameSplitter::EndTracking(bool keep) {
    if (!m_bTracking) return;
    m_bTracking = false;
    setMouseTracking(false);
    releaseMouse();
    releaseKeyboard();
    setFocusPolicy(Qt::NoFocus);
    if (!keep) {
        setSizes(m_sizesBeforeTracking);
        m_bSplitterReady = m_readyBeforeTracking;
        m_idealMapWidth = m_idealBeforeTracking;
    }
    // Focus returns to the map view, since the splitter takes no focus outside tracking.
    if (widget(0) != nullptr) widget(0)->setFocus(Qt::OtherFocusReason);
}

bool CFrameSplitter::event(QEvent* event) {
    // While the bar is being placed, keys move it instead of running commands.
    if (m_bTracking && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QSplitter::event(event);
}

void CFrameSplitter::keyPressEvent(QKeyEvent* event) {
    if (!m_bTracking) {
        QSplitter::keyPressEvent(event);
        return;
    }
    // Eight pixels a press, one with Shift.
    const int step = (event->modifiers() & Qt::ShiftModifier) ? 1 : 8;
    switch (event->key()) {
        case Qt::Key_Left:
            SetMapColumnWidth(MapColumnWidth() - step);
            break;
        case Qt::Key_Right:
            SetMapColumnWidth(MapColumnWidth() + step);
            break;
        case Qt::Key_Home:
            SetMapColumnWidth(0);
            break;
        case Qt::Key_End:
            SetMapColumnWidth(Available());
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EndTracking(true);
            break;
        case Qt::Key_Escape:
            EndTracking(false);
            break;
        default:
            break;
    }
    event->accept();
}

void CFrameSplitter::mouseMoveEvent(QMouseEvent* event) {
    if (m_bTracking) {
        // Subtracting half the handle keeps the bar's centre under the pointer.
        SetMapColumnWidth(static_cast<int>(event->position().x()) - handleWidth() / 2);
        return;
    }
    QSplitter::mouseMoveEvent(event);
}

void CFrameSplitter::mousePressEvent(QMouseEvent* event) {
    if (m_bTracking) {
        // The click that ends tracking is not passed on: a left click keeps the new place, any
        // other button puts the bar back.
        EndTracking(event->button() == Qt::LeftButton);
        return;
    }
    QSplitter::mousePressEvent(event);
}

}  // namespace tarnwick
