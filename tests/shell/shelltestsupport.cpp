/*
 * Shared pieces of the window tests: the single QApplication, a small map, a check of the status
 * bar layout, scripted dialogs and a main window built on them. The scripted dialogs hand out
 * queued answers and log each call. FrameUnderTest makes the application before any widget. It
 * then gives the scripted dialogs to the frame and keeps a pointer for reading their log.
 */
#include "shelltestsupport.h"

#include <QApplication>
#include <QStandardPaths>
#include <QWidget>
#include <fstream>
#include <random>
#include <sstream>

namespace tarnwick::test {

void EnsureApplication() {
    // Later calls find the first application and do nothing.
    if (QApplication::instance() != nullptr) return;
    // Qt's own dialogs keep their history in the configuration directory: the
    // tests' goes to Qt's test location, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    // QApplication keeps references to argc and argv, so they are static and outlive it.
    static int argc = 1;
    static char name[] = "shell_test";
    static char* argv[] = {name, nullptr};
    // Lives until the program ends.
    new QApplication(argc, argv);
}

QString StatusPaneFault(const QWidget& statusBar) {
    std::vector<const QWidget*> panes;
    // Only direct, visible children count. Each must lie inside the bar and may not meet any later
    // one, and the first fault found is returned.
    for (const QWidget* child : statusBar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) panes.push_back(child);
    }
    for (size_t i = 0; i < panes.size(); ++i) {
        const QRect a = panes[i]->geometry();
        if (!statusBar.rect().contains(a)) {
            return QStringLiteral("a pane (%1) reaches outside the bar")
                .arg(panes[i]->metaObject()->className());
        }
        for (size_t j = i + 1; j < panes.size(); ++j) {
            if (a.intersects(panes[j]->geometry())) return QStringLiteral("two panes overlap");
        }
    }
    return {};
}

Bytes SmallMap(std::initializer_list<PudBuilder::Record> units, const std::string& description) {
    PudBuilder builder;
    // Every one of the 32 * 32 tiles gets the same value.
    builder.Description(description).Dim(32, 32).Era(0).Tiles(std::vector<uint16_t>(32 * 32, 0x50));
    builder.Units(units);
    return builder.bytes();
}

namespace {

template <typename T>
T Next(std::deque<T>& answers) {
    // An empty queue gives T{}, which for the optional answers is nullopt: the same as a cancelled
    // dialog.
    if (answers.empty()) return T{};
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

std::optional<std::string> ScriptedDialogs::RunOpenDialog(QWidget*, const QString& folder) {
    // dialogCalls counts file dialogs only; ShowMessage and ShowAbout keep their own records.
    ++dialogCalls;
    folders.push_back(folder);
    return Next(openAnswers);
}

std::optional<BrowseSelection> ScriptedDialogs::RunBrowseDialog(QWidget*, const QString& folder) {
    ++dialogCalls;
    folders.push_back(folder);
    return Next(browseAnswers);
}

std::optional<std::string> ScriptedDialogs::RunSaveInfoDialog(QWidget*, const QString& folder,
                                                              const std::string& proposed) {
    ++dialogCalls;
    folders.push_back(folder);
    proposedNames.push_back(proposed);
    return Next(saveInfoAnswers);
}

std::optional<std::string> ScriptedDialogs::RunSaveGifDialog(QWidget*, const QString& folder,
                                                             const std::string& proposed) {
    ++dialogCalls;
    folders.push_back(folder);
    proposedNames.push_back(proposed);
    return Next(saveGifAnswers);
}

FrameUnderTest::FrameUnderTest(const TempDir& dir) {
    EnsureApplication();
    auto scripted = std::make_unique<ScriptedDialogs>();
    // The raw pointer is taken before the frame takes ownership, and it stays valid as long as the
    // frame lives.
    dialogs = scripted.get();
    frame =
        std::make_unique<CMainFrame>((dir.Path() / "tarnwick.ini").string(), std::move(scripted));
}

}  // namespace tarnwick::test
