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

#include "pud/pudbuilder.h"
#include "qtprinters.h"
#include "shell/mainframe.h"
#include "shell/shelldialogs.h"

namespace tarnwick::test {

// The one QApplication of the test program, made on first use.
void EnsureApplication();

// A fresh directory under the system's temporary one, removed at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    // Writes `bytes` into `name` and returns its full path.
    std::string Write(const std::string& name, const Bytes& bytes) const;

private:
    std::filesystem::path m_path;
};

// A 32 x 32 swamp-free map of plain ground with the given unit records and
// description; enough for the reader, the picture and the report.
Bytes SmallMap(std::initializer_list<PudBuilder::Record> units = {},
               const std::string& description = "Test map");

std::string ReadFileBytes(const std::string& path);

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

// A main window on scripted dialogs with its profile in `dir`.
struct FrameUnderTest {
    explicit FrameUnderTest(const TempDir& dir);
    ScriptedDialogs* dialogs;  // owned by the frame
    std::unique_ptr<CMainFrame> frame;
};

}  // namespace tarnwick::test
