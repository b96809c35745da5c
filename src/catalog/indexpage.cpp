/*
 * Builds the index page and its data script, each handed out through a `put` callback.
 * WriteIndexPage first gathers the distinct sizes, player counts and terrains of the map rows for
 * the filter selects. It then writes the head, the form and an empty table whose body the scripts
 * fill, then lists the rows that are not maps. WriteIndexData writes one JSON array per map row,
 * in the column order its header states, as an assignment to window.tarnwickCatalog.
 */
#include "catalog/indexpage.h"

#include <map>
#include <set>
#include <utility>

#include "catalog/htmltext.h"
#include "maprecord/jsonwriter.h"

namespace tarnwick::catalog {

namespace {

std::string SizeText(const MapListFigures& row) {
    return std::to_string(row.width) + "\xC3\x97" + std::to_string(row.height);
}

void AppendOptions(std::string& html, const char* id, const char* label,
                   const std::set<std::pair<uint64_t, std::string>>& values) {
    html += "<label>" + std::string(label) + " <select id=\"" + id +
            "\">\n<option value=\"\">Any</option>\n";
    // The set orders by the number first, then the text; the number is only used for that
    // ordering.
    for (const auto& [order, text] : values) {
        (void)order;
        // Escaped once and used both as the option's value and as its visible text.
        const std::string value = EscapeHtml(text);
        html += "<option value=\"" + value + "\">" + value + "</option>\n";
    }
    html += "</select></label>\n";
}

}  // namespace

void WriteIndexPage(const std::string& title, bool live, const std::vector<CatalogRow>& rows,
                    const std::function<void(std::string_view)>& put) {
    // Sets drop repeated values, so each select lists each value once, in the order of its numeric
    // key.
    std::set<std::pair<uint64_t, std::string>> sizes, players, terrains;
    size_t maps = 0;
    for (const CatalogRow& row : rows) {
        if (!row.isMap) continue;
        ++maps;
        const MapListFigures& f = row.figures;
        // Width in the high 32 bits and height in the low ones, so sizes sort by width, then
        // height. For example, 64×128 comes before 96×32.
        sizes.insert(
            {static_cast<uint64_t>(f.width) << 32 | static_cast<uint32_t>(f.height), SizeText(f)});
        // Keyed by the number, so 10 players sorts after 9 and not before it, as the text alone
        // would.
        players.insert({f.playerCount, std::to_string(f.playerCount)});
        // Every terrain gets key 0, so terrains sort by their name alone.
        terrains.insert({0, f.terrain});
    }
    const std::string heading = EscapeHtml(title);
    const std::string count = std::to_string(maps);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        heading +
        "</title>\n<link rel=\"stylesheet\" href=\"catalog.css\">\n"
        "</head>\n<body class=\"index-page\">\n<main>\n<h1>" +
        heading + "</h1>\n" +
        std::string(live ? "<p class=\"viewer\"><a href=\"web/index.html\">Open a map from your "
                           "disk</a></p>\n"
                         : "") +
        "<form id=\"filters\" role=\"search\" onsubmit=\"return false\">\n"
        "<label>Filter <input type=\"search\" id=\"text\" placeholder=\"Name or "
        "description\"></label>\n";
    // Each Choice column in kMapColumns must be named size, players or terrain, or at() throws
    // std::out_of_range.
    const std::map<std::string_view, const std::set<std::pair<uint64_t, std::string>>*> choices = {
        {"size", &sizes}, {"players", &players}, {"terrain", &terrains}};
    for (const MapColumn& column : kMapColumns)
        if (column.filter == ColumnFilter::Choice)
            AppendOptions(html, column.name, column.label, *choices.at(column.name));
    html +=
        "<button type=\"button\" id=\"view\" aria-pressed=\"false\">Grid</button>\n"
        "</form>\n<p id=\"shown\" role=\"status\" aria-live=\"polite\">Showing " +
        count + " of " + count +
        " maps</p>\n<noscript><p>The list of maps needs JavaScript; <a "
        "href=\"maps.json\">maps.json</a> lists them all.</p></noscript>\n"
        "<table id=\"maps\">\n<thead>\n<tr>"
        "<th scope=\"col\" class=\"picture-column\"><span "
        "class=\"visually-hidden\">Picture</span></th>";
    // One header per column. Its button's data-sort says whether the column sorts as numbers or by
    // name.
    for (const MapColumn& column : kMapColumns) {
        html += "<th scope=\"col\" aria-sort=\"none\" data-name=\"" + std::string(column.name) +
                "\"><button type=\"button\" data-sort=\"" +
                (column.sort == ColumnSort::Number ? "number" : "name") + "\">" + column.label +
                "</button></th>";
    }
    html += "</tr>\n</thead>\n<tbody></tbody>\n</table>\n<div id=\"grid\" hidden></div>\n";
    // Passes the text built so far to put once it reaches 64 KiB, which bounds memory for a long
    // list of unreadable files. It is called only inside that list; the rest of the page stays
    // small.
    const auto handOnLargePiece = [&html, &put] {
        if (html.size() < 64 * 1024) return;
        put(html);
        html.clear();
    };
    // The section appears only when at least one row is not a map.
    if (maps != rows.size()) {
        html +=
            "<section id=\"unreadable\">\n<h2>Files that are not maps or cannot be "
            "read</h2>\n<ul>\n";
        for (const CatalogRow& row : rows)
            if (!row.isMap) {
                html += "<li><span class=\"path\">" + EscapeHtml(row.relativePath) +
                        "</span>: <span class=\"reason\">" + EscapeHtml(row.error) +
                        "</span></li>\n";
                handOnLargePiece();
            }
        html += "</ul>\n</section>\n";
    }
    // Scripts run in document order, so the data script sets window.tarnwickCatalog before
    // index.js runs.
    html += "</main>\n<script src=\"" + std::string(kIndexDataFile) +
            "\"></script>\n<script src=\"index.js\"></script>\n</body>\n</html>\n";
    // Whatever is left is handed out here; this is the whole page when no piece reached 64 KiB.
    put(html);
}

void WriteIndexData(const std::vector<CatalogRow>& rows,
                    const std::function<void(std::string_view)>& put) {
    // The JSON that follows becomes the right-hand side of a script assignment, closed by the ";"
    // put below.
    put("\"use strict\";\nwindow.tarnwickCatalog = ");
    {
        JsonWriter json(put);
        json.BeginObject();
        json.Key("rows");
        json.BeginArray();
        for (const CatalogRow& row : rows) {
            // Rows that are not maps are left out, so an array's position in the data need not
            // match its position in `rows`.
            if (!row.isMap) continue;
            const MapListFigures& f = row.figures;
            json.BeginArray();
            json.String(row.relativePath);
            json.String(row.key);
            json.String(f.description);
            json.Number(f.width);
            json.Number(f.height);
            json.String(f.terrain);
            json.Number(f.playerCount);
            json.Number(f.totalGold);
            json.Number(f.totalOil);
            json.Number(f.totalLumber);
            json.Number(f.startMineMin);
            json.Number(f.startMineMax);
            // An empty string when the map has no earlier twin.
            json.String(row.duplicateOf);
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    put(";\n");
}

}  // namespace tarnwick::catalog
