/*
 * Builds PUD files in memory for tests by appending sections to one byte vector. Each section is a
 * name, a little-endian 32-bit length and the data. Section is the core, and the named helpers
 * only encode their arguments and call it. SectionWithLength lets a test write a length that
 * disagrees with the data, and Raw appends bytes with no header. Calls chain, and bytes() returns
 * the result so far.
 */
#pragma once

// Builds PUD bytes section by section for tests.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::test {

using Bytes = std::vector<uint8_t>;

// Low byte first: 0x1234 becomes 34 12.
inline void PutLe16(Bytes& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Two 16-bit halves, low half first, so 0x11223344 becomes 44 33 22 11.
inline void PutLe32(Bytes& out, uint32_t v) {
    PutLe16(out, static_cast<uint16_t>(v));
    PutLe16(out, static_cast<uint16_t>(v >> 16));
}

class PudBuilder {
public:
    // Starts with the "TYPE" section every PUD begins with, unless `withType`
    // is false.
    explicit PudBuilder(bool withType = true) {
        // The length is passed, so the two NUL bytes closing the ten-byte text are kept.
        if (withType) Section("TYPE", Text("WAR2 MAP\0\0", 10));
    }

    static Bytes Text(const char* text, size_t n) { return Bytes(text, text + n); }

    // Any section: name, then the data's length, then the data.
    PudBuilder& Section(std::string_view name, const Bytes& data) {
        return SectionWithLength(name, static_cast<uint32_t>(data.size()), data);
    }
    // A section whose length field says `length`, whatever the data holds.
    PudBuilder& SectionWithLength(std::string_view name, uint32_t length, const Bytes& data) {
        // The name goes in as given, without padding, so callers pass four characters as in "DIM
        // ".
        bytes_.insert(bytes_.end(), name.begin(), name.end());
        PutLe32(bytes_, length);
        bytes_.insert(bytes_.end(), data.begin(), data.end());
        return *this;
    }
    PudBuilder& Words(std::string_view name, std::initializer_list<uint16_t> words) {
        Bytes data;
        for (uint16_t w : words) PutLe16(data, w);
        return Section(name, data);
    }
    // Dim(32, 32) appends "DIM ", the length 04 00 00 00, then 20 00 20 00.
    PudBuilder& Dim(uint16_t width, uint16_t height) { return Words("DIM ", {width, height}); }
    PudBuilder& Era(uint16_t code) { return Words("ERA ", {code}); }
    PudBuilder& Erax(uint16_t code) { return Words("ERAX", {code}); }
    PudBuilder& Description(std::string_view text) {
        return Section("DESC", Bytes(text.begin(), text.end()));
    }
    PudBuilder& Owners(std::initializer_list<uint8_t> codes) { return Section("OWNR", codes); }
    PudBuilder& Sides(std::initializer_list<uint8_t> codes) { return Section("SIDE", codes); }
    PudBuilder& Tiles(const std::vector<uint16_t>& tiles) {
        Bytes data;
        for (uint16_t t : tiles) PutLe16(data, t);
        return Section("MTXM", data);
    }
    // A "UNIT" section; each record is {x, y, type, owner, data}.
    struct Record {
        uint16_t x, y;
        uint8_t type, owner;
        uint16_t data;
    };
    PudBuilder& Units(std::initializer_list<Record> records) {
        return Units(std::vector<Record>(records));
    }
    // Each record takes eight bytes: x and y, one byte each of type and owner, then data, all
    // words little-endian.
    PudBuilder& Units(const std::vector<Record>& records) {
        Bytes data;
        for (const Record& r : records) {
            PutLe16(data, r.x);
            PutLe16(data, r.y);
            data.push_back(r.type);
            data.push_back(r.owner);
            PutLe16(data, r.data);
        }
        return Section("UNIT", data);
    }
    PudBuilder& Raw(const Bytes& raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }

    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

}  // namespace tarnwick::test
