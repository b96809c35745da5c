#include "catalog/indexpage.h"

#include <map>
#include <set>
#include <utility>

#include "catalog/htmltext.h"
#include "pud/pudreport.h"

namespace tarnwick::catalog {

namespace {

std::string Thousands(uint64_t value) {
    return FormatThousands(static_cast<uint32_t>(value));
}

std::string StartMines(const MapListFigures& row) {
    if (row.startMineMax == 0) return "None";
    if (row.startMineMin == row.startMineMax) return Thousands(row.startMineMax);
    return Thousands(row.startMineMin) + " \xE2\x80\x93 " + Thousands(row.startMineMax);
}

std::string SizeText(const MapListFigures& row) {
    return std::to_string(row.width) + "\xC3\x97" + std::to_string(row.height);
}

// A cell whose sort value differs from its text.
std::string NumberCell(uint64_t sortValue, const std::string& text) {
    return "<td class=\"num\" data-value=\"" + std::to_string(sortValue) + "\">" + text + "</td>";
}

void AppendOptions(std::string& html, const char* id, const char* label,
                   const std::set<std::pair<uint64_t, std::string>>& values) {
    html += "<label>" + std::string(label) + " <select id=\"" + id +
            "\">\n<option value=\"\">Any</option>\n";
    for (const auto& [order, text] : values) {
        (void)order;
        const std::string value = EscapeHtml(text);
        html += "<option value=\"" + value + "\">" + value + "</option>\n";
    }
    html += "</select></label>\n";
}

void AppendRow(std::string& html, const CatalogRow& row) {
    const MapListFigures& f = row.figures;
    const std::string folder = MapFolderUrl(row.key);
    const std::string page = folder + kMapPageFile;
    const std::string path = EscapeHtml(row.relativePath);
    html += "<tr data-path=\"" + path + "\" data-description=\"" + EscapeHtml(f.description) +
            "\" data-size=\"" + SizeText(f) + "\" data-players=\"" + std::to_string(f.playerCount) +
            "\" data-terrain=\"" + EscapeHtml(f.terrain) + "\">\n";
    html += "<td><a href=\"" + page + "\" tabindex=\"-1\"><img src=\"" + folder +
            kMapThumbnailFile +
            "\" width=\"96\" height=\"96\" alt=\"\" loading=\"lazy\"></a></td>\n";
    html += "<td class=\"path\"><a href=\"" + page + "\">" + path + "</a>";
    if (!row.duplicateOf.empty())
        html += "<span class=\"duplicate\">duplicate of " + EscapeHtml(row.duplicateOf) + "</span>";
    html += "</td>\n<td class=\"description\">" + EscapeHtml(f.description) + "</td>\n";
    html +=
        NumberCell(static_cast<uint64_t>(f.width) * static_cast<uint64_t>(f.height), SizeText(f));
    html += "<td>" + EscapeHtml(f.terrain) + "</td>\n";
    html += NumberCell(f.playerCount, std::to_string(f.playerCount));
    html += NumberCell(f.totalGold, Thousands(f.totalGold));
    html += NumberCell(f.totalOil, Thousands(f.totalOil));
    html += NumberCell(f.totalLumber, Thousands(f.totalLumber));
    html += NumberCell(f.startMineMax, StartMines(f));
    html += "\n</tr>\n";
}

}  // namespace

void WriteIndexPage(const std::string& title, const std::vector<CatalogRow>& rows,
                    const std::function<void(std::string_view)>& put) {
    std::set<std::pair<uint64_t, std::string>> sizes, players, terrains;
    size_t maps = 0;
    for (const CatalogRow& row : rows) {
        if (!row.isMap) continue;
        ++maps;
        const MapListFigures& f = row.figures;
        sizes.insert(
            {static_cast<uint64_t>(f.width) << 32 | static_cast<uint32_t>(f.height), SizeText(f)});
        players.insert({f.playerCount, std::to_string(f.playerCount)});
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
        heading +
        "</h1>\n"
        "<form id=\"filters\" role=\"search\" onsubmit=\"return false\">\n"
        "<label>Filter <input type=\"search\" id=\"text\" placeholder=\"Name or "
        "description\"></label>\n";
    const std::map<std::string_view, const std::set<std::pair<uint64_t, std::string>>*> choices = {
        {"size", &sizes}, {"players", &players}, {"terrain", &terrains}};
    for (const MapColumn& column : kMapColumns)
        if (column.filter == ColumnFilter::Choice)
            AppendOptions(html, column.name, column.label, *choices.at(column.name));
    html += "</form>\n<p id=\"shown\" role=\"status\" aria-live=\"polite\">Showing " + count +
            " of " + count +
            " maps</p>\n<div class=\"table-wrap\">\n<table id=\"maps\">\n<thead>\n<tr>"
            "<th scope=\"col\"><span class=\"visually-hidden\">Picture</span></th>";
    int index = 1;
    for (const MapColumn& column : kMapColumns) {
        html += "<th scope=\"col\" aria-sort=\"none\"><button type=\"button\" data-column=\"" +
                std::to_string(index++) + "\" data-type=\"" +
                (column.sort == ColumnSort::Number ? "number" : "name") + "\">" + column.label +
                "</button></th>";
    }
    html += "</tr>\n</thead>\n<tbody>\n";
    // Handed on every few dozen rows: large pieces, a small buffer.
    const auto handOnLargePiece = [&html, &put] {
        if (html.size() < 64 * 1024) return;
        put(html);
        html.clear();
    };
    for (const CatalogRow& row : rows) {
        if (!row.isMap) continue;
        AppendRow(html, row);
        handOnLargePiece();
    }
    html += "</tbody>\n</table>\n</div>\n";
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
    html += "</main>\n<script src=\"index.js\"></script>\n</body>\n</html>\n";
    put(html);
}

}  // namespace tarnwick::catalog
