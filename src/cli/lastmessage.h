#pragma once

#include <string>

#include "pud/messagesink.h"

namespace tarnwick::cli {

// Remembers the last message a library meant for the user, so the command can
// print it after the file's name.
class LastMessage final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { text_ = text; }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace tarnwick::cli
