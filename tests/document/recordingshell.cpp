/*
 * Logs each dialog request before answering it from the front of its queue, so a cancelled dialog,
 * or one with nothing queued, still shows in the recorded calls.
 */
#include "recordingshell.h"

#include <utility>

namespace tarnwick::test {

std::optional<BrowseSelection> RecordingShell::RunBrowseDialog() {
    Log("browse dialog");
    if (browseAnswers.empty()) return std::nullopt;
    auto answer = std::move(browseAnswers.front());
    browseAnswers.pop_front();
    return answer;
}

std::optional<std::string> RecordingShell::RunSaveInfoDialog(const std::string& proposedName) {
    Log("save dialog " + proposedName);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = std::move(saveAnswers.front());
    saveAnswers.pop_front();
    return answer;
}

std::vector<std::string> RecordingShell::Take() {
    // std::exchange hands back the log and leaves it empty in one step.
    return std::exchange(m_calls, {});
}

std::vector<std::string> RecordingShell::Messages() const {
    std::vector<std::string> messages;
    for (const auto& call : m_calls) {
        // rfind from position 0 is a prefix test, and substr(8) strips the "message " prefix so
        // only the text remains.
        if (call.rfind("message ", 0) == 0) messages.push_back(call.substr(8));
    }
    return messages;
}

}  // namespace tarnwick::test
