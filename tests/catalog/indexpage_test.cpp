// The index page as the catalogue writes it, made straight from rows.
#include "catalog/indexpage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarnwick::catalog {
namespace {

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
    size_t pieces = 0;
    WriteIndexPage(title, rows, [&](std::string_view piece) {
        html += piece;
        ++pieces;
    });
    EXPECT_GE(pieces, 1u);
    return html;
}

// Enough rows that the page is handed on in several pieces: each row is in the
// page once, whatever the size of the pieces.
TEST(IndexPage, ListsEachRowExactlyOnceAcrossPieces) {
    std::vector<CatalogRow> rows;
    for (int i = 0; i < 404; ++i) rows.push_back(MapRow(i));
    CatalogRow junk;
    junk.relativePath = "junk.pud";
    junk.error = "Not a Warcraft II PUD file";
    rows.push_back(junk);
    const std::string html = Page(rows);
    EXPECT_GT(html.size(), 2u * 64 * 1024);
    EXPECT_EQ(Occurrences(html, "<tr data-path="), 404u);
    for (int i : {0, 1, 200, 403})
        EXPECT_EQ(Occurrences(html, "<tr data-path=\"m" + std::to_string(i) + ".pud\""), 1u) << i;
    EXPECT_NE(html.find("Showing 404 of 404 maps"), std::string::npos);
    EXPECT_EQ(Occurrences(html, "<li><span class=\"path\">junk.pud</span>"), 1u);
    EXPECT_EQ(html.substr(html.size() - 8), "</html>\n");
}

TEST(IndexPage, EscapesEveryTextFromTheFiles) {
    CatalogRow row = MapRow(1);
    row.relativePath = "<b>\"x\"&'y'.pud";
    row.figures.description = "Gold & <i>glory</i>";
    row.figures.terrain = "<Forest>";
    CatalogRow bad;
    bad.relativePath = "caf\xE9<.pud";
    bad.error = "reason <here> & there";
    const std::string html = Page({row, bad}, "A & <B>");
    for (const char* raw : {"<b>", "<i>", "<Forest>", "<here>", "<B>", "\xE9<"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    for (const char* escaped : {"&lt;b&gt;&quot;x&quot;&amp;&#39;y&#39;.pud",
                                "Gold &amp; &lt;i&gt;glory&lt;/i&gt;", "<h1>A &amp; &lt;B&gt;</h1>",
                                "caf\xEF\xBF\xBD&lt;.pud", "reason &lt;here&gt; &amp; there"})
        EXPECT_NE(html.find(escaped), std::string::npos) << escaped;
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
    EXPECT_NE(html.find("data-value=\"4294836225\">65535\xC3\x97"
                        "65535</td>"),
              std::string::npos);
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
