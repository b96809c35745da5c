/*
 * Encodes bytes to padded base64 with Nettle, sizing the string to the exact encoded length first.
 */
#include "catalog/base64.h"

#include <nettle/base64.h>

namespace tarnwick::catalog {

std::string Base64(std::span<const uint8_t> bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!bytes.empty()) base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

}  // namespace tarnwick::catalog
