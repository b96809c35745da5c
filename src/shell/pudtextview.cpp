/*
 * Shows the document's report lines in a fixed-pitch font in a scrollable, read-only pane in which
 * text can be selected with the mouse or the keyboard. The text is held as m_lines. Positions are
 * (line, column) pairs and flat offsets counting one for each line break, converted by OffsetOf
 * and PositionOf for accessibility events and SelectOffsets. Refresh rebuilds the lines and their
 * pixel extents from the document, and UpdateScrollBars derives the ranges from those extents.
 * ClearPane blanks the painting until the next Refresh. A selection runs between m_anchor and
 * m_cursor, and painting, copying and the clipboard's selection all read it in order from the
 * earlier end.
 */
#include "shell/pudtextview.h"

#include <QAccessible>
#include <QClipboard>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "shell/shellaccessibility.h"
#include "shell/shelldialogs.h"

namespace tarnwick {

namespace {

// Courier New at 10 points, or the nearest fixed-pitch face of the system.
QFont MakeReportFont() {
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // QFontInfo describes the face actually matched, so a system without a fixed-pitch match falls
    // back to its own fixed font, kept at 10 points.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(10);
    }
    return font;
}

}  // namespace

CPudTextView::CPudTextView(CTarnwickDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_font(MakeReportFont()) {
    // The focus comes only by a click, for selecting with the keyboard.
    setFocusPolicy(Qt::ClickFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The bars never take the focus, so key presses stay with the pane.
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    setMinimumWidth(0);
    // The metrics are taken here too, so UpdateScrollBars has real steps before the first Refresh.
    const QFontMetrics metrics(m_font, viewport());
    m_cxChar = metrics.averageCharWidth();
    // Line height is ascent plus descent with no leading, so lines sit tight; paint, hit testing
    // and extents all use this value.
    m_cyLine = metrics.ascent() + metrics.descent();
    UpdateScrollBars();
    InstallShellAccessibility();
    setAccessibleName(tr("Map report"));
}

int CPudTextView::OffsetOf(TextPosition position) const {
    int offset = 0;
    // Each earlier line counts its length plus one for its break: with lines "ab" and "cde",
    // position (1, 2) is 3 + 2 = 5. Lines past the end are not counted.
    for (int i = 0; i < position.line && i < m_lines.size(); ++i) offset += m_lines[i].size() + 1;
    return offset + position.column;
}

CPudTextView::TextPosition CPudTextView::PositionOf(int offset) const {
    offset = std::max(offset, 0);
    for (int i = 0; i < m_lines.size(); ++i) {
        const int length = static_cast<int>(m_lines[i].size());
        // Tracing offset 5 over "ab" and "cde": 5 > 2, so 3 is taken away, and 2 <= 3 gives (1,
        // 2). An offset equal to a line's length lands at that line's end rather than at the next
        // line's start.
        if (offset <= length) return {i, offset};
        offset -= length + 1;
    }
    // Negative offsets were clamped to the start; offsets past the text end at the end of the last
    // line, and an empty pane gives the default position.
    if (m_lines.isEmpty()) return {};
    return {static_cast<int>(m_lines.size()) - 1, static_cast<int>(m_lines.back().size())};
}

void CPudTextView::SelectOffsets(int anchor, int cursor) {
    m_anchor = PositionOf(anchor);
    m_cursor = PositionOf(cursor);
    const QRect caret = CharacterRect(OffsetOf(m_cursor));
    // When the caret's line is off screen it is scrolled to about the middle of the pane.
    if (caret.top() < 0 || caret.bottom() > viewport()->height()) {
        verticalScrollBar()->setValue(verticalScrollBar()->value() + caret.top() -
                                      viewport()->height() / 2);
    }
    viewport()->update();
    AnnounceSelection();
}

QRect CPudTextView::CharacterRect(int offset) const {
    if (m_lines.isEmpty()) return {};
    const TextPosition at = PositionOf(offset);
    const QFontMetrics metrics(m_font, viewport());
    const QString& line = m_lines[at.line];
    const int left =
        m_cxChar - horizontalScrollBar()->value() + metrics.horizontalAdvance(line.left(at.column));
    const int width =
        at.column < line.size() ? metrics.horizontalAdvance(line[at.column]) : m_cxChar;
    return QRect(left, at.line * m_cyLine - verticalScrollBar()->value(), width, m_cyLine);
}

void CPudTextView::AnnounceSelection() {
    // Nothing is built unless an assistive client is active; the selection event takes its ends in
    // ascending order.
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent caret(this, CursorOffset());
    QAccessible::updateAccessibility(&caret);
    QAccessibleTextSelectionEvent selection(this, std::min(AnchorOffset(), CursorOffset()),
                                            std::max(AnchorOffset(), CursorOffset()));
    QAccessible::updateAccessibility(&selection);
}

void CPudTextView::ClearPane() {
    // The flag makes paintEvent draw only the background, while the lines stay for copying until
    // Refresh replaces them.
    m_bCleared = true;
    // A new map is read from its first line, not from where the last one was left.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    // repaint paints at once instead of queueing an update.
    viewport()->repaint();
}

void CPudTextView::Refresh() {
    m_bCleared = false;
    m_lines.clear();
    m_cxExtent = 0;
    m_cyExtent = 0;
    m_anchor = m_cursor = {};
    const QFontMetrics metrics(m_font, viewport());
    m_cxChar = metrics.averageCharWidth();
    m_cyLine = metrics.ascent() + metrics.descent();
    if (m_doc.GetMap() != nullptr) {
        for (const std::string& line : m_doc.GetReportLines()) {
            QString text = FromMapText(line);
            // Widths allow a one-character margin on each side around the widest line; heights add
            // one line each.
            m_cxExtent = std::max(m_cxExtent, 2 * m_cxChar + metrics.horizontalAdvance(text));
            m_cyExtent += m_cyLine;
            m_lines.push_back(std::move(text));
        }
    }
    UpdateScrollBars();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::TextUpdated);
        QAccessible::updateAccessibility(&changed);
    }
}

void CPudTextView::UpdateScrollBars() {
    const QSize page = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    // Each range is the extent less the page, never negative; a horizontal step is five average
    // characters and a vertical step one line.
    h->setRange(0, std::max(0, m_cxExtent - page.width()));
    h->setPageStep(std::max(1, page.width()));
    h->setSingleStep(std::max(1, 5 * m_cxChar));
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, m_cyExtent - page.height()));
    v->setPageStep(std::max(1, page.height()));
    v->setSingleStep(std::max(1, m_cyLine));
}

void CPudTextView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (m_bCleared || m_lines.isEmpty()) return;
    painter.setFont(m_font);
    painter.setPen(palette().color(QPalette::Text));
    const QFontMetrics metrics(m_font, viewport());
    const int x = m_cxChar - horizontalScrollBar()->value();
    int top = -verticalScrollBar()->value();
    const int bottom = viewport()->height();
    const TextPosition from = std::min(m_anchor, m_cursor);
    const TextPosition to = std::max(m_anchor, m_cursor);
    for (int i = 0; i < m_lines.size(); ++i) {
        // Painting stops at the first line below the pane and skips lines wholly above it.
        if (top >= bottom) break;
        const QString& line = m_lines[i];
        if (top + m_cyLine > 0) {
            painter.drawText(x, top + metrics.ascent(), line);
            // The selection is drawn as a second pass over the already drawn line, filling the
            // highlight and redrawing the selected text over it.
            if (HasSelection() && i >= from.line && i <= to.line) {
                // The selected part again, in the selection's colours.
                const int start = i == from.line ? from.column : 0;
                const int end = i == to.line ? to.column : line.size();
                const QString part = line.mid(start, end - start);
                // A selected line break shows as a blank.
                const int breakWidth = i < to.line ? m_cxChar : 0;
                const int left = x + metrics.horizontalAdvance(line.left(start));
                painter.fillRect(left, top, metrics.horizontalAdvance(part) + breakWidth, m_cyLine,
                                 palette().color(QPalette::Highlight));
                painter.setPen(palette().color(QPalette::HighlightedText));
                painter.drawText(left, top + metrics.ascent(), part);
                painter.setPen(palette().color(QPalette::Text));
            }
        }
        top += m_cyLine;
    }
}

QString CPudTextView::ReportText() const {
    QString text;
    // Every line ends with a newline, the last line included.
    for (const QString& line : m_lines) text += line + u'\n';
    return text;
}

QString CPudTextView::SelectedText() const {
    if (!HasSelection()) return {};
    const TextPosition from = std::min(m_anchor, m_cursor);
    const TextPosition to = std::max(m_anchor, m_cursor);
    QStringList parts;
    for (int i = from.line; i <= to.line && i < m_lines.size(); ++i) {
        const int start = i == from.line ? from.column : 0;
        const int end = i == to.line ? to.column : m_lines[i].size();
        parts.push_back(m_lines[i].mid(start, end - start));
    }
    // Lines are joined with newlines and no newline follows the last.
    return parts.join(u'\n');
}

void CPudTextView::SelectAll() {
    if (m_lines.isEmpty()) return;
    m_anchor = {};
    m_cursor = {static_cast<int>(m_lines.size()) - 1, static_cast<int>(m_lines.back().size())};
    viewport()->update();
    OfferSelection();
    AnnounceSelection();
}

CPudTextView::TextPosition CPudTextView::PositionAt(QPoint viewportPoint) const {
    if (m_lines.isEmpty() || m_cyLine <= 0) return {};
    const int y = viewportPoint.y() + verticalScrollBar()->value();
    // Points above the text give its start and points below the last line give its end.
    if (y < 0) return {};
    const int line = y / m_cyLine;
    if (line >= m_lines.size()) {
        return {static_cast<int>(m_lines.size()) - 1, static_cast<int>(m_lines.back().size())};
    }
    // The character boundary nearest to the point.
    const QFontMetrics metrics(m_font, viewport());
    const QString& text = m_lines[line];
    const int x = viewportPoint.x() + horizontalScrollBar()->value() - m_cxChar;
    int column = 0;
    while (column < text.size()) {
        const int left = metrics.horizontalAdvance(text.left(column));
        const int right = metrics.horizontalAdvance(text.left(column + 1));
        // A point left of a character's midpoint stays before it; a point in the left margin gives
        // column 0.
        if (x < (left + right) / 2) break;
        ++column;
    }
    return {line, column};
}

void CPudTextView::MoveCursor(TextPosition to, bool extend) {
    m_cursor = to;
    // Without extend the anchor follows the cursor, which leaves no selection.
    if (!extend) m_anchor = to;
    viewport()->update();
    AnnounceSelection();
}

bool CPudTextView::ScrollByKey(const QKeyEvent& key) {
    QScrollBar* vertical = verticalScrollBar();
    QScrollBar* horizontal = horizontalScrollBar();
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // Plain arrows, Home and End scroll the pane and leave the selection alone.
    if (modifiers == Qt::NoModifier) {
        switch (key.key()) {
            case Qt::Key_Up:
                vertical->triggerAction(QAbstractSlider::SliderSingleStepSub);
                return true;
            case Qt::Key_Down:
                vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                return true;
            case Qt::Key_Home:
                vertical->triggerAction(QAbstractSlider::SliderToMinimum);
                return true;
            case Qt::Key_End:
                vertical->triggerAction(QAbstractSlider::SliderToMaximum);
                return true;
            default:
                return false;
        }
    }
    if (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_Left) {
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    }
    if (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_Right) {
        horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
    return false;
}

void CPudTextView::keyPressEvent(QKeyEvent* event) {
    // Select All takes the platform's standard binding.
    if (event->matches(QKeySequence::SelectAll)) {
        SelectAll();
        return;
    }
    // Shift with the arrows, Home and End moves the selection's end.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ShiftModifier && !m_lines.isEmpty()) {
        TextPosition to = m_cursor;
        const auto length = [this](int line) { return static_cast<int>(m_lines[line].size()); };
        const int last = static_cast<int>(m_lines.size()) - 1;
        switch (event->key()) {
            case Qt::Key_Left:
                if (to.column > 0) {
                    --to.column;
                } else if (to.line > 0) {
                    --to.line;
                    to.column = length(to.line);
                }
                break;
            case Qt::Key_Right:
                if (to.column < length(to.line)) {
                    ++to.column;
                } else if (to.line < last) {
                    ++to.line;
                    to.column = 0;
                }
                break;
            case Qt::Key_Up:
                if (to.line > 0) --to.line;
                // Up and Down keep the column, clamped to the target line's length.
                to.column = std::min(to.column, length(to.line));
                break;
            case Qt::Key_Down:
                if (to.line < last) ++to.line;
                to.column = std::min(to.column, length(to.line));
                break;
            case Qt::Key_Home:
                to.column = 0;
                break;
            case Qt::Key_End:
                to.column = length(to.line);
                break;
            default:
                // Other Shift combinations go to the base class without moving the selection.
                QAbstractScrollArea::keyPressEvent(event);
                return;
        }
        // The selection is extended and then offered to the clipboard's selection.
        MoveCursor(to, true);
        OfferSelection();
        return;
    }
    if (!ScrollByKey(*event)) QAbstractScrollArea::keyPressEvent(event);
}

void CPudTextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // Shift with a click extends the selection from the existing anchor.
    MoveCursor(PositionAt(event->position().toPoint()),
               (event->modifiers() & Qt::ShiftModifier) != 0);
}

void CPudTextView::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) == 0) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    // Dragging with the left button held extends the selection.
    MoveCursor(PositionAt(event->position().toPoint()), true);
}

void CPudTextView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || m_lines.isEmpty()) return;
    const TextPosition at = PositionAt(event->position().toPoint());
    const QString& line = m_lines[at.line];
    // A word is a run of letters and digits, with the marks that join them
    // inside a figure or a name ("1,037,500", "forest-64.pud").
    const auto inWord = [&line](int i) {
        const QChar c = line[i];
        if (c.isLetterOrNumber()) return true;
        // Joining marks count only between two letters or digits, so the commas in "1,037,500"
        // stay in the word but a trailing full stop does not.
        if (QStringLiteral(",.-_'").contains(c) == false) return false;
        return i > 0 && i + 1 < line.size() && line[i - 1].isLetterOrNumber() &&
               line[i + 1].isLetterOrNumber();
    };
    int start = std::min(at.column, static_cast<int>(line.size()));
    int end = start;
    // A click just after a word's last character still means that word.
    if ((end >= line.size() || !inWord(end)) && start > 0 && inWord(start - 1)) --start, --end;
    if (end < line.size() && inWord(end)) {
        while (start > 0 && inWord(start - 1)) --start;
        while (end < line.size() && inWord(end)) ++end;
    }
    m_anchor = {at.line, start};
    m_cursor = {at.line, end};
    viewport()->update();
    OfferSelection();
}

void CPudTextView::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractScrollArea::mouseReleaseEvent(event);
    // Each left release offers the selection, whichever way it was made.
    if (event->button() == Qt::LeftButton) OfferSelection();
}

void CPudTextView::OfferSelection() const {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only platforms with a primary selection get the text; elsewhere nothing is offered.
    if (!HasSelection() || !clipboard->supportsSelection()) return;
    clipboard->setText(SelectedText(), QClipboard::Selection);
}

void CPudTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The page size has changed, so the ranges are computed again.
    UpdateScrollBars();
}

}  // namespace tarnwick
