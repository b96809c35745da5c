#pragma once

#include <concepts>
#include <optional>

namespace tarnwick::base {

// a * b, or nullopt when the product does not fit in T.
template <std::integral T>
constexpr std::optional<T> CheckedMul(T a, T b) {
    T product{};
    if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
    return product;
}

// a + b, or nullopt when the sum does not fit in T.
template <std::integral T>
constexpr std::optional<T> CheckedAdd(T a, T b) {
    T sum{};
    if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
    return sum;
}

// Whether `count` items cannot come from `bytes` bytes when one byte yields
// fewer than `perByte` items: true when count >= (bytes + 1) * perByte. A limit
// too large for size_t is never reached.
constexpr bool MoreThanBytesCanHold(size_t count, size_t bytes, size_t perByte) {
    const std::optional<size_t> blocks = CheckedAdd(bytes, size_t{1});
    const std::optional<size_t> limit = blocks ? CheckedMul(*blocks, perByte) : std::nullopt;
    return limit && count >= *limit;
}

}  // namespace tarnwick::base
