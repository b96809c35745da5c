#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tarnwick::cli {

// Writes `bytes` as the whole of the output `operand` names: standard output
// for "-" (whose failures the program reports as it ends), else the file,
// replaced only once all of it is written, so a failure leaves no new or broken
// file. On failure returns false with "NAME: reason" in `failure`.
bool WriteOutputOperand(const std::string& operand, std::span<const uint8_t> bytes,
                        std::string& failure);

}  // namespace tarnwick::cli
