// The index page as the catalogue writes it, made straight from rows.
#include "catalog/indexpage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tarnwick::catalog {
namespace {

using Json = nlohmann::json;

CatalogRow MapRow(int i) {
    CatalogRow row;
    row.isMap = true;
    row.relativePath = "m" + std::to_string(i) + ".pud";
    row.key = MapKey(row.relativePath);
    row.figures.description = "Map & more " + std::to_string(i);
    row.figures.width = 32 + i % 4 * 32;
    row.figures.height = row.figures.width;
    row.figures.terrain = "Forest";
    row.figures.playerCount = 2;
    return row;
}

size_t Occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string Page(const std::vector<CatalogRow>& rows, const std::string& title = "Maps") {
    std::string html;
    WriteIndexPage(title, false, rows, [&](std::string_view piece) { html += piece; });
    return html;
}

// The index data as the script sees it: the JSON after the assignment.
Json Data(const std::vector<CatalogRow>& rows, size_t* pieces = nullptr) {
    std::string script;
    WriteIndexData(rows, [&](std::string_view piece) {
        script += piece;
        if (pieces != nullptr) ++*pieces;
    });
    const std::string start = "window.tarnwickCatalog = ";
    EXPECT_EQ(script.rfind("\"use strict\";\n" + start, 0), 0u);
    EXPECT_EQ(script.substr(script.size() - 2), ";\n");
    const size_t at = script.find(start) + start.size();
    return Json::parse(script.substr(at, script.size() - 2 - at));
}

// Enough rows that the data is handed on in several pieces: each map is in
// it once, in order, and files that are no maps are listed on the page.
TEST(IndexPage, ListsEachMapExactlyOnceAcrossPieces) {
    std::vector<CatalogRow> rows;
    for (int i = 0; i < 404; ++i) {
        rows.push_back(MapRow(i));
        rows.back().figures.description += std::string(300, '.');
    }
    CatalogRow junk;
    junk.relativePath = "junk.pud";
    junk.error = "Not a Warcraft II PUD file";
    rows.insert(rows.begin() + 200, junk);
    size_t pieces = 0;
    const Json data = Data(rows, &pieces);
    EXPECT_GT(pieces, 3u);
    ASSERT_EQ(data["rows"].size(), 404u);
    for (int i = 0; i < 404; ++i) {
        EXPECT_EQ(data["rows"][i][0], "m" + std::to_string(i) + ".pud");
        EXPECT_EQ(data["rows"][i][1], MapKey("m" + std::to_string(i) + ".pud"));
    }
    EXPECT_EQ(data["rows"][3],
              Json::parse("[\"m3.pud\",\"" + MapKey("m3.pud") + "\",\"Map & more 3" +
                          std::string(300, '.') + "\",128,128,\"Forest\",2,0,0,0,0,0,\"\"]"));
    const std::string html = Page(rows);
    EXPECT_NE(html.find("Showing 404 of 404 maps"), std::string::npos);
    EXPECT_EQ(Occurrences(html, "<li><span class=\"path\">junk.pud</span>"), 1u);
    EXPECT_EQ(Occurrences(html, "m3.pud"), 0u) << "rows are drawn by the script";
    EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

// Texts from the files show as text on the page, and reach the script as the
// very strings they are, whatever they hold.
TEST(IndexPage, EscapesEveryTextFromTheFiles) {
    CatalogRow row = MapRow(1);
    row.relativePath = "<b>\"x\"&'y'.pud";
    row.figures.description = "Gold & <i>glory</i> </script> \\ \u2028";
    row.figures.terrain = "<Forest>";
    CatalogRow bad;
    bad.relativePath = "caf\xE9<.pud";
    bad.error = "reason <here> & there";
    const std::string html = Page({row, bad}, "A & <B>");
    for (const char* raw : {"<b>", "<Forest>", "<here>", "<B>", "\xE9<"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    for (const char* escaped : {"<option value=\"&lt;Forest&gt;\">", "<h1>A &amp; &lt;B&gt;</h1>",
                                "caf\xEF\xBF\xBD&lt;.pud", "reason &lt;here&gt; &amp; there"})
        EXPECT_NE(html.find(escaped), std::string::npos) << escaped;
    const Json data = Data({row, bad});
    ASSERT_EQ(data["rows"].size(), 1u);
    EXPECT_EQ(data["rows"][0][0], row.relativePath);
    EXPECT_EQ(data["rows"][0][2], row.figures.description);
    EXPECT_EQ(data["rows"][0][5], "<Forest>");
}

// The widest maps a file can describe: the size filter's order and the sort
// values hold without overflow (the sanitizer build checks the arithmetic).
TEST(IndexPage, OrdersTheWidestSizesWithoutOverflow) {
    std::vector<CatalogRow> rows;
    for (const auto& [w, h] : {std::pair{65535, 65535}, {65535, 1}, {32768, 2}, {1, 65535}}) {
        CatalogRow row = MapRow(static_cast<int>(rows.size()));
        row.figures.width = w;
        row.figures.height = h;
        rows.push_back(row);
    }
    const std::string html = Page(rows);
    EXPECT_EQ(Data(rows)["rows"][0][3], 65535);
    const size_t a = html.find(
        "<option value=\"1\xC3\x97"
        "65535\">");
    const size_t b = html.find(
        "<option value=\"32768\xC3\x97"
        "2\">");
    const size_t c = html.find(
        "<option value=\"65535\xC3\x97"
        "1\">");
    const size_t d = html.find(
        "<option value=\"65535\xC3\x97"
        "65535\">");
    ASSERT_NE(d, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
}

}  // namespace
}  // namespace tarnwick::catalog
