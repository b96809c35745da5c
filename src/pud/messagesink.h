#pragma once

#include <string>

namespace tarnwick {

// Where a library sends a message meant for the user. The window shows it in a
// message box, the command line prints it on stderr, tests record it.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void ShowMessage(const std::string& text) = 0;
};

// Drops every message; for callers that only want the result.
class SilentSink final : public MessageSink {
public:
    void ShowMessage(const std::string&) override {}
};

}  // namespace tarnwick
