#include "pud/pudmap.h"

namespace tarnwick {

// Placeholder until the reader lands.
bool PudMap::Read(const std::string& path, MessageSink& sink) {
    (void)path;
    sink.ShowMessage(kMsgCouldNotOpen);
    return false;
}

bool PudMap::ReadFromMemory(std::span<const uint8_t>, const std::string&, MessageSink& sink) {
    sink.ShowMessage(kMsgNotAPud);
    return false;
}

void PudMap::Analyse(const std::string&) {}

}  // namespace tarnwick
