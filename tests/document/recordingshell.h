#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "document/shellservices.h"

namespace tarnwick::testing {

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

// A fresh directory that is removed with everything in it at the end of scope.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes `bytes` to `name` inside the directory; returns the full path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    // Names of the entries in the directory, sorted.
    std::vector<std::string> Entries() const;

private:
    std::filesystem::path m_path;
};

std::string ReadFile(const std::string& path);

// The bytes of a loadable map: a "TYPE" section, a "DIM " section of the given
// size and a "DESC" section holding `description`.
std::string PudBytes(uint16_t width, uint16_t height, const std::string& description = "");

}  // namespace tarnwick::testing
