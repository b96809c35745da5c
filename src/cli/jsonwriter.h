#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tarnwick::cli {

// Writes one compact JSON text to a stream as it goes, so that a document of
// any size needs no tree in memory. The caller nests Begin/End calls properly
// and puts a Key before each value inside an object; commas come by themselves.
//
// Strings are taken as UTF-8: bytes that are not UTF-8 are written as U+FFFD,
// and every control character (C0, DEL and C1) is escaped, so the text is
// valid JSON and harmless on a terminal.
class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    void String(std::string_view utf8);
    void Number(int64_t value);
    void Number(uint64_t value);
    template <typename T>
    requires std::is_integral_v<T>
    void Number(T value) {
        if constexpr (std::is_signed_v<T>)
            Number(static_cast<int64_t>(value));
        else
            Number(static_cast<uint64_t>(value));
    }
    // Shorthands for one member of an object.
    void Member(std::string_view name, std::string_view utf8) {
        Key(name);
        String(utf8);
    }
    template <typename T>
    requires std::is_integral_v<T>
    void Member(std::string_view name, T value) {
        Key(name);
        Number(value);
    }

private:
    void BeforeValue();
    void Put(std::string_view bytes) { std::fwrite(bytes.data(), 1, bytes.size(), out_); }
    void Put(char c) { std::fputc(c, out_); }

    std::FILE* out_;
    // One entry per open object or array: whether it holds a value yet.
    std::vector<bool> hasValue_;
    bool afterKey_ = false;
};

}  // namespace tarnwick::cli
