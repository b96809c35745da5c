/*
 * Wraps a nettle SHA-256 context. The constructor initialises it, each Update feeds further bytes
 * in call order, and HexDigest takes the 32-byte digest and spells it out. The Sha256Hex helpers
 * do all three steps on a single input.
 */
#include "catalog/sha256.h"

namespace tarnwick::catalog {

Sha256::Sha256() {
    sha256_init(&context_);
}

void Sha256::Update(std::span<const uint8_t> bytes) {
    sha256_update(&context_, bytes.size(), bytes.data());
}

void Sha256::Update(std::string_view text) {
    sha256_update(&context_, text.size(), reinterpret_cast<const uint8_t*>(text.data()));
}

std::string Sha256::HexDigest() {
    uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context_, sizeof digest, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * sizeof digest);
    for (const uint8_t b : digest) {
        // The high nibble comes first, so byte 0xA5 gives "a5" and the 32 bytes give 64 digits.
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

std::string Sha256Hex(std::span<const uint8_t> bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return sha.HexDigest();
}

std::string Sha256Hex(std::string_view text) {
    Sha256 sha;
    sha.Update(text);
    return sha.HexDigest();
}

}  // namespace tarnwick::catalog
