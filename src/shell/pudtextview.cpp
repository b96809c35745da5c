#include "shell/pudtextview.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "pud/windows1252.h"

namespace tarnwick {

namespace {

// Courier New at 10 points, or the nearest fixed-pitch face of the system.
QFont MakeReportFont() {
    QFont font(QStringLiteral("Courier New"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(10);
    }
    return font;
}

}  // namespace

CPudTextView::CPudTextView(CTarnwickDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_font(MakeReportFont()) {
    setFocusPolicy(Qt::NoFocus);
    viewport()->setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    setMinimumWidth(0);
    const QFontMetrics metrics(m_font, viewport());
    m_cxChar = metrics.averageCharWidth();
    m_cyLine = metrics.ascent() + metrics.descent();
    UpdateScrollBars();
}

void CPudTextView::ClearPane() {
    m_bCleared = true;
    viewport()->repaint();
}

void CPudTextView::Refresh() {
    m_bCleared = false;
    m_lines.clear();
    m_cxExtent = 0;
    m_cyExtent = 0;
    const QFontMetrics metrics(m_font, viewport());
    m_cxChar = metrics.averageCharWidth();
    m_cyLine = metrics.ascent() + metrics.descent();
    if (m_doc.GetMap() != nullptr) {
        for (const std::string& line : m_doc.GetReportLines()) {
            QString text = QString::fromStdU16String(Windows1252ToUtf16(line));
            m_cxExtent = std::max(m_cxExtent, 2 * m_cxChar + metrics.horizontalAdvance(text));
            m_cyExtent += m_cyLine;
            m_lines.push_back(std::move(text));
        }
    }
    UpdateScrollBars();
    viewport()->update();
}

void CPudTextView::UpdateScrollBars() {
    const QSize page = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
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
    for (const QString& line : m_lines) {
        if (top >= bottom) break;
        if (top + m_cyLine > 0) painter.drawText(x, top + metrics.ascent(), line);
        top += m_cyLine;
    }
}

void CPudTextView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

bool CPudTextView::viewportEvent(QEvent* event) {
    // A click in the pane leaves the focus where it was.
    if (event->type() == QEvent::FocusIn) return true;
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace tarnwick
