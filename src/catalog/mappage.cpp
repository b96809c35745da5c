#include "catalog/mappage.h"

#include <cstdio>

#include "catalog/htmltext.h"

namespace tarnwick::catalog {

namespace {

// A length on the picture as a share of its side, so the marks stay on their
// mines when a narrow screen shows the picture smaller.
std::string Percent(int pixels, int side) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g%%", 100.0 * pixels / side);
    return text;
}

void AppendPicture(std::string& html, const MapPicture& picture, int side, const std::string& alt) {
    html += "<figure>\n<div class=\"picture\">\n<img src=\"" + PathToUrl(picture.file) +
            "\" width=\"" + std::to_string(side) + "\" height=\"" + std::to_string(side) +
            "\" alt=\"" + EscapeHtml(alt) + "\">\n";
    // Later elements lie on top: the first site in hit order comes last.
    for (auto it = picture.sites.rbegin(); it != picture.sites.rend(); ++it) {
        const gfx::Rect& r = it->rect;
        const std::string text = EscapeHtml(it->text);
        html += "<span class=\"site\" tabindex=\"0\" style=\"left:" + Percent(r.left, side) +
                ";top:" + Percent(r.top, side) + ";width:" + Percent(r.Width(), side) +
                ";height:" + Percent(r.Height(), side) + "\" title=\"" + text + "\" data-text=\"" +
                text + "\"></span>\n";
    }
    html += "</div>\n<figcaption>" + EscapeHtml(picture.caption) + "</figcaption>\n</figure>\n";
}

std::string NavLink(const MapPageLink& link, const char* rel, const char* label) {
    if (link.folder.empty()) return {};
    return " <a rel=\"" + std::string(rel) + "\" href=\"../" + PathToUrl(link.folder) +
           "/index.html\">" + label + ": " + EscapeHtml(link.name) + "</a>";
}

constexpr std::string_view kNavStart = "<nav>";
constexpr std::string_view kNavEnd = "</nav>\n";

std::string NavLine(const MapPageNav& nav) {
    return std::string(kNavStart) + "<a href=\"../../index.html\">All maps</a>" +
           NavLink(nav.previous, "prev", "Previous") + NavLink(nav.next, "next", "Next") +
           std::string(kNavEnd);
}

// The viewer's scripts in the order they need each other; the catalogue's own
// page.js comes after them.
constexpr const char* kViewerScripts[] = {"tarnwick.js", "tarnwick-i18n.js", "tarnwick-api.js",
                                          "tarnwick-picture.js", "tarnwick-live.js"};

// Base64 holds no character that is markup, so the map goes into the script
// element as it is.
std::string LiveHolder(const MapPageContent& content) {
    return "<div class=\"tarnwick-live\" data-map-name=\"" + EscapeHtml(content.fileName) +
           "\" data-map-url=\"" + EscapeHtml(content.mapFileUrl) +
           "\" data-replaces=\".pictures\" hidden><script type=\"application/x-tarnwick-map\">" +
           content.liveMapBase64 + "</script></div>\n";
}

}  // namespace

std::optional<std::string> WithMapPageNav(const std::string& html, const MapPageNav& nav) {
    const size_t start = html.find(kNavStart);
    if (start == std::string::npos) return std::nullopt;
    const size_t end = html.find(kNavEnd, start);
    if (end == std::string::npos) return std::nullopt;
    return html.substr(0, start) + NavLine(nav) + html.substr(end + kNavEnd.size());
}

std::string BuildMapPage(const MapPageContent& content) {
    const std::string name = EscapeHtml(content.fileName);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        name +
        "</title>\n"
        "<link rel=\"stylesheet\" href=\"../../catalog.css\">\n";
    const bool live = !content.liveMapBase64.empty();
    if (live)
        html += "<link rel=\"stylesheet\" href=\"" + std::string(kViewerFromMapPage) +
                "tarnwick-picture.css\">\n";
    html += "</head>\n<body class=\"map-page\">\n" + NavLine(content.nav) + "<main>\n<h1>" + name +
            "</h1>\n";
    // A map at the top of the tree has its name as its path: said once.
    if (content.relativePath != content.fileName)
        html += "<p class=\"path\">" + EscapeHtml(content.relativePath) + "</p>\n";
    html += "<p class=\"description\">" + EscapeHtml(content.description) +
            "</p>\n"
            "<div class=\"pictures\">\n";
    for (const MapPicture& picture : content.pictures)
        AppendPicture(html, picture, content.pictureSide,
                      content.fileName + ": " + picture.caption);
    html += "</div>\n";
    if (live) html += LiveHolder(content);
    html +=
        "<p id=\"status\" class=\"status\" role=\"status\" aria-live=\"polite\">Ready</p>\n"
        "<pre class=\"report\">";
    for (const std::string& line : content.report) html += EscapeHtml(line) + "\n";
    html += "</pre>\n<p><a class=\"map-file\" href=\"" + EscapeHtml(content.mapFileUrl) +
            "\" download=\"" + EscapeHtml(content.downloadName) + "\">Map file</a></p>\n</main>\n";
    if (live)
        for (const char* script : kViewerScripts)
            html += "<script src=\"" + std::string(kViewerFromMapPage) + script + "\"></script>\n";
    html += "<script src=\"../../page.js\"></script>\n</body>\n</html>\n";
    return html;
}

}  // namespace tarnwick::catalog
