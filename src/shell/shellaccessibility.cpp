/*
 * Exposes the two views to screen readers through a Qt accessibility factory. The report gets a
 * text interface that reads everything through ReportText and turns every caret or selection
 * request into SelectOffsets on the view, so the view's anchor and cursor stay the one record of
 * the selection. The map view gets a plain widget interface in the graphic role.
 */
#include "shell/shellaccessibility.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <algorithm>

#include "shell/pudmapview.h"
#include "shell/pudtextview.h"

namespace tarnwick {

namespace {

// The report as a read-only multi-line text.
class ReportAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReportAccessible(CPudTextView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    // Without this, Qt would not find the text interface and the report would be read as a bare
    // widget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return View()->ReportText();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The view has one selection, index 0; for any other index or with no selection both
        // offsets stay 0. Min and max put it in order, so anchor 10 and cursor 4 give 4 to 10.
        if (index != 0 || selectionCount() == 0) return;
        *startOffset = std::min(View()->AnchorOffset(), View()->CursorOffset());
        *endOffset = std::max(View()->AnchorOffset(), View()->CursorOffset());
    }
    int selectionCount() const override {
        return View()->AnchorOffset() != View()->CursorOffset() ? 1 : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        View()->SelectOffsets(startOffset, endOffset);
    }
    void removeSelection(int index) override {
        // Collapses the selection onto the caret, leaving the caret where it was.
        if (index == 0) View()->SelectOffsets(View()->CursorOffset(), View()->CursorOffset());
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) View()->SelectOffsets(startOffset, endOffset);
    }
    int cursorPosition() const override { return View()->CursorOffset(); }
    void setCursorPosition(int position) override { View()->SelectOffsets(position, position); }
    QString text(int startOffset, int endOffset) const override {
        const QString all = View()->ReportText();
        // With 20 characters, 15..40 gives the last five and 30..35 an empty string; an end before
        // the start is raised to it.
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(View()->ReportText().size()); }
    QRect characterRect(int offset) const override {
        const QRect box = View()->CharacterRect(offset);
        // A null box comes back as an empty rect; any other is moved from viewport to screen
        // coordinates, which is what Qt expects here.
        if (box.isNull()) return {};
        QWidget* viewport = View()->viewport();
        return QRect(viewport->mapToGlobal(box.topLeft()), box.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return View()->OffsetAt(View()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override {
        // SelectOffsets scrolls the caret into view, so placing the caret at the start brings that
        // text on screen.
        View()->SelectOffsets(startIndex, startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    CPudTextView* View() const { return static_cast<CPudTextView*>(widget()); }
};

QAccessibleInterface* ShellAccessibleFactory(const QString&, QObject* object) {
    // Any other object gets nullptr, leaving it to Qt's own interfaces.
    if (auto* report = qobject_cast<CPudTextView*>(object)) return new ReportAccessible(report);
    // A picture, not an empty filler: its name and description say what it shows.
    if (auto* picture = qobject_cast<CPudMapView*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

}  // namespace

void InstallShellAccessibility() {
    // A static local is initialised once, so the factory is installed once however often this is
    // called.
    static const bool installed = [] {
        QAccessible::installFactory(ShellAccessibleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace tarnwick
