// The JSON writer: commas and nesting by themselves, every string valid JSON
// and harmless on a terminal, to a stream or piece by piece.
#include "maprecord/jsonwriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace tarnwick {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

// The JSON of a small document, written through a temporary stream.
template <typename F>
std::string JsonOf(F write) {
    std::FILE* file = std::tmpfile();
    {
        JsonWriter json(file);
        write(json);
    }  // the writer hands the rest of its output over as it goes
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

TEST(JsonWriter, NestsWithCommasAndEscapesEveryControl) {
    EXPECT_EQ(JsonOf([](JsonWriter& j) {
                  j.BeginObject();
                  j.Member("a", 1);
                  j.Key("list");
                  j.BeginArray();
                  j.Number(-5);
                  j.BeginObject();
                  j.EndObject();
                  j.BeginArray();
                  j.EndArray();
                  j.String("x");
                  j.EndArray();
                  j.Member("big", uint64_t{18446744073709551615u});
                  j.EndObject();
              }),
              R"({"a":1,"list":[-5,{},[],"x"],"big":18446744073709551615})");

    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"quote \" back \\", R"("quote \" back \\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1B\x1F\0", 4), R"("\u0001\u001b\u001f\u0000")"},
        {"del \x7F c1 \xC2\x9B", R"("del \u007f c1 \u009b")"},
        {"plain but for del \x7F", R"("plain but for del \u007f")"},
        {"caf\xC3\xA9 \xE2\x82\xAC /", "\"caf\xC3\xA9 \xE2\x82\xAC /\""},
        {"bad \xFF!", "\"bad " + kFffd + "!\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonOf([&](JsonWriter& j) { j.String(c.in); }), c.out) << c.in;
}

// Handed on in pieces, a long document arrives whole and in order.
TEST(JsonWriter, HandsLongOutputOnInPiecesInOrder) {
    std::string text;
    {
        JsonWriter json([&text](std::string_view piece) { text += piece; });
        json.BeginArray();
        for (int i = 0; i < 20000; ++i) json.Number(i);
        json.Null();
        json.EndArray();
    }
    std::string expected = "[";
    for (int i = 0; i < 20000; ++i) expected += std::to_string(i) + ",";
    EXPECT_EQ(text, expected + "null]");
}

}  // namespace
}  // namespace tarnwick
