/*
 * Keeps every text handed to ShowMessage, in order, in the public messages vector.
 */
#pragma once

#include <string>
#include <vector>

#include "pud/messagesink.h"

namespace tarnwick::test {

class RecordingSink final : public MessageSink {
public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

}  // namespace tarnwick::test
