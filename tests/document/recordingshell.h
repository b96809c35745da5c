#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/shellservices.h"

namespace tarnwick::test {

// Stands in for the window: writes down every request as one short line and
// answers the dialogs from queues the test fills.
class RecordingShell : public ShellServices {
public:
    void ShowMessage(const std::string& text) override { Log("message " + text); }
    void ClearTextPane() override { Log("clear text pane"); }
    void InvalidateAllViews() override { Log("invalidate all"); }
    void InvalidateMapView() override { Log("invalidate map view"); }
    void SetCaption(const std::string& name) override { Log("caption " + name); }
    void BeginWaitCursor() override { Log("wait on"); }
    void EndWaitCursor() override { Log("wait off"); }
    std::optional<BrowseSelection> RunBrowseDialog() override;
    std::optional<std::string> RunSaveInfoDialog(const std::string& proposedName) override;
    void AddToRecentFiles(const std::string& path) override { Log("recent add " + path); }
    void RemoveFromRecentFiles(const std::string& path) override { Log("recent remove " + path); }

    // Returns the calls recorded so far and forgets them.
    std::vector<std::string> Take();
    // The messages among the calls recorded so far.
    std::vector<std::string> Messages() const;

    // Answers of the next dialogs; an empty answer is Cancel. With no answer
    // queued a dialog is cancelled.
    std::deque<std::optional<BrowseSelection>> browseAnswers;
    std::deque<std::optional<std::string>> saveAnswers;

private:
    void Log(std::string line) { m_calls.push_back(std::move(line)); }
    std::vector<std::string> m_calls;
};

}  // namespace tarnwick::test
