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

}  // namespace

std::string BuildMapPage(const MapPageContent& content) {
    const std::string name = EscapeHtml(content.fileName);
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>" +
        name +
        "</title>\n"
        "<link rel=\"stylesheet\" href=\"../../catalog.css\">\n</head>\n"
        "<body class=\"map-page\">\n<nav><a href=\"../../index.html\">All maps</a></nav>\n"
        "<main>\n<h1>" +
        name + "</h1>\n<p class=\"path\">" + EscapeHtml(content.relativePath) +
        "</p>\n<p class=\"description\">" + EscapeHtml(content.description) +
        "</p>\n"
        "<div class=\"pictures\">\n";
    for (const MapPicture& picture : content.pictures)
        AppendPicture(html, picture, content.pictureSide,
                      content.fileName + ": " + picture.caption);
    html +=
        "</div>\n<p id=\"status\" class=\"status\" role=\"status\" aria-live=\"polite\">Ready</p>\n"
        "<pre class=\"report\">";
    for (const std::string& line : content.report) html += EscapeHtml(line) + "\n";
    html += "</pre>\n<p><a class=\"map-file\" href=\"" + EscapeHtml(content.mapFileUrl) +
            "\" download>Map file</a></p>\n</main>\n"
            "<script src=\"../../page.js\"></script>\n</body>\n</html>\n";
    return html;
}

}  // namespace tarnwick::catalog
