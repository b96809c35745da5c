#pragma once

#include <nettle/sha2.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick::catalog {

// SHA-256 of bytes given piece by piece.
class Sha256 {
public:
    Sha256();
    void Update(std::span<const uint8_t> bytes);
    void Update(std::string_view text);
    // The digest as 64 lower-case hex digits. Call once, at the end.
    std::string HexDigest();

private:
    sha256_ctx context_;
};

// The lower-case hex SHA-256 of `bytes`.
std::string Sha256Hex(std::span<const uint8_t> bytes);
std::string Sha256Hex(std::string_view text);

}  // namespace tarnwick::catalog
