#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarnwick {

// Writes one compact JSON text to a stream as it goes, so that a document of
// any size needs no tree in memory. The caller nests Begin/End calls properly
// and puts a Key before each value inside an object; commas come by themselves.
//
// String values are taken as UTF-8: bytes that are not UTF-8 are written as
// U+FFFD, and every control character (C0, DEL and C1) is escaped, so the text
// is valid JSON and harmless on a terminal. Keys are the program's own ASCII
// names and are written as they are.
class JsonWriter {
public:
    // Output goes to `out` or, piece by piece, to `put`.
    explicit JsonWriter(std::FILE* out);
    explicit JsonWriter(std::function<void(std::string_view)> put) : put_(std::move(put)) {}
    // Hands what is still buffered to the stream.
    ~JsonWriter() { Flush(); }
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);
    void String(std::string_view utf8);
    void Number(int64_t value);
    void Bool(bool value) {
        BeforeValue();
        Put(value ? std::string_view("true") : std::string_view("false"));
    }
    void Number(uint64_t value);
    void Null();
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
    // A comma before every value but the first of its object or array; none
    // between a key and its value.
    void BeforeValue() {
        if (afterKey_) {
            afterKey_ = false;
        } else if (!hasValue_.empty()) {
            if (hasValue_.back()) Put(',');
            hasValue_.back() = 1;
        }
    }
    void Open(char bracket) {
        BeforeValue();
        Put(bracket);
        hasValue_.push_back(0);
    }
    void Close(char bracket) {
        hasValue_.pop_back();
        Put(bracket);
    }
    // Output is gathered in a buffer and handed to the stream in large pieces:
    // a million small stdio calls cost more than the JSON itself.
    void Put(char c) {
        if (used_ == kCapacity) Flush();
        buffer_[used_++] = c;
    }
    void Put(std::string_view bytes);
    void AppendEscaped(std::string_view utf8);
    void Flush();

    static constexpr size_t kCapacity = 64 * 1024;
    std::function<void(std::string_view)> put_;
    std::unique_ptr<char[]> buffer_ = std::make_unique<char[]>(kCapacity);
    size_t used_ = 0;
    // One entry per open object or array: whether it holds a value yet.
    std::vector<uint8_t> hasValue_;
    bool afterKey_ = false;
};

}  // namespace tarnwick
