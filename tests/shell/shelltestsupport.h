#pragma once

// Helpers of the window tests: a Qt application, map files written from
// bytes, and dialogs that answer from a script.
#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pudbuilder.h"
#include "qtprinters.h"
#include "shell/mainframe.h"
#include "shell/shelldialogs.h"
#include "testfiles.h"

namespace tarnwick::test {

// The one QApplication of the test program, made on first use.
void EnsureApplication();

// A 32 x 32 swamp-free map of plain ground with the given unit records and
// description; enough for the reader, the picture and the report.
Bytes SmallMap(std::initializer_list<PudBuilder::Record> units = {},
               const std::string& description = "Test map");

// Dialog answers given in advance; every call is recorded.
class ScriptedDialogs : public ShellDialogs {
public:
    std::deque<std::optional<std::string>> openAnswers;
    std::deque<std::optional<BrowseSelection>> browseAnswers;
    std::deque<std::optional<std::string>> saveInfoAnswers;
    std::deque<std::optional<std::string>> saveGifAnswers;
    std::vector<QString> messages;
    std::vector<std::string> proposedNames;
    std::vector<QString> folders;  // where each file dialog opened
    int dialogCalls = 0;
    int aboutCalls = 0;

    std::optional<std::string> RunOpenDialog(QWidget*, const QString& folder) override;
    std::optional<BrowseSelection> RunBrowseDialog(QWidget*, const QString& folder) override;
    std::optional<std::string> RunSaveInfoDialog(QWidget*, const QString& folder,
                                                 const std::string& proposed) override;
    std::optional<std::string> RunSaveGifDialog(QWidget*, const QString& folder,
                                                const std::string& proposed) override;
    void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }
    void ShowAbout(QWidget*) override { ++aboutCalls; }
};

// What is wrong with the layout of the status bar's panes: a visible pane
// that reaches outside the bar or over another one. Empty when nothing is.
QString StatusPaneFault(const QWidget& statusBar);

// A main window on scripted dialogs with its profile in `dir`.
struct FrameUnderTest {
    explicit FrameUnderTest(const TempDir& dir);
    ScriptedDialogs* dialogs;  // owned by the frame
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace tarnwick::test
