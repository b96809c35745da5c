// A map's own page: its heading said once, its neighbours linked, and the
// links replaceable in a page written before.
#include "catalog/mappage.h"

#include <gtest/gtest.h>

namespace tarnwick::catalog {
namespace {

// fileName takes what follows the last '/'; with none, rfind gives npos and npos + 1 wraps to 0,
// so the whole path is kept, as for a.pud.
MapPageContent Content(const std::string& relativePath) {
    MapPageContent page;
    page.fileName = relativePath.substr(relativePath.rfind('/') + 1);
    page.relativePath = relativePath;
    page.description = "Rivers & <hills>";
    page.pictureSide = 512;
    page.report = {"File Name:    " + page.fileName};
    page.mapFileUrl = "../../../tree/x.pud";
    return page;
}

TEST(MapPage, SaysThePathOnlyWhenItIsMoreThanTheName) {
    const std::string top = BuildMapPage(Content("a.pud"));
    EXPECT_NE(top.find("<h1>a.pud</h1>"), std::string::npos);
    EXPECT_EQ(top.find("<p class=\"path\">"), std::string::npos);
    const std::string deep = BuildMapPage(Content("sub/a.pud"));
    EXPECT_NE(deep.find("<h1>a.pud</h1>\n<p class=\"path\">sub/a.pud</p>"), std::string::npos);
    // The description appears HTML-escaped.
    EXPECT_NE(deep.find("Rivers &amp; &lt;hills&gt;"), std::string::npos);
}

TEST(MapPage, LinksItsNeighboursAndTakesNewOnesLater) {
    MapPageContent content = Content("b.pud");
    // Only a previous neighbour is set, so no next link may appear; the key goes into the href as
    // given and the name is escaped.
    content.nav.previous = {"a_pud-0123456789ab", "a & <x>.pud"};
    const std::string html = BuildMapPage(content);
    EXPECT_NE(html.find("<a rel=\"prev\" href=\"../a_pud-0123456789ab/index.html\">Previous: a "
                        "&amp; &lt;x&gt;.pud</a>"),
              std::string::npos);
    EXPECT_EQ(html.find("rel=\"next\""), std::string::npos);

    MapPageNav nav;
    nav.next = {"c_pud-0123456789ab", "c.pud"};
    // Relinking a built page must give exactly the page built afresh with the new nav, which also
    // drops the old previous link.
    const auto relinked = WithMapPageNav(html, nav);
    ASSERT_TRUE(relinked);
    content.nav = nav;
    EXPECT_EQ(*relinked, BuildMapPage(content));
    // Relinking with the same nav leaves the page as it is, and a page with no link markup gives
    // an empty result.
    EXPECT_EQ(WithMapPageNav(*relinked, content.nav), relinked);
    EXPECT_FALSE(WithMapPageNav("<html>no links</html>", nav));
}

// The live viewer's place follows the static pictures, carries the map and its
// escaped name and address, and the viewer's scripts come before page.js; a
// page without the map's bytes loads nothing of the viewer.
TEST(MapPage, CarriesTheMapForTheLiveViewerOnlyWhenGiven) {
    MapPageContent content = Content("\"x\" & <y>.pud");
    content.mapFileUrl = "map.pud?a=1&b=\"2\"";
    // Without liveMapBase64 the page refers to nothing under web/.
    EXPECT_EQ(BuildMapPage(content).find("web/"), std::string::npos);

    content.liveMapBase64 = "AAEC/w==";
    const std::string html = BuildMapPage(content);
    const size_t pictures = html.find("<div class=\"pictures\">");
    // The name and URL are escaped inside the attributes, quotes and ampersands included, while
    // the base64 map text goes into its script element unchanged.
    const size_t live = html.find(
        "<div class=\"tarnwick-live\" data-map-name=\"&quot;x&quot; &amp; &lt;y&gt;.pud\" "
        "data-map-url=\"map.pud?a=1&amp;b=&quot;2&quot;\" data-replaces=\".pictures\" hidden>"
        "<script type=\"application/x-tarnwick-map\">AAEC/w==</script></div>\n");
    ASSERT_NE(pictures, std::string::npos);
    ASSERT_NE(live, std::string::npos);
    EXPECT_LT(pictures, live);
    EXPECT_LT(html.find("<link rel=\"stylesheet\" href=\"../../web/tarnwick-picture.css\">"),
              html.find("</head>"));
    // Each viewer script must start after the one found before it, and page.js after the last.
    size_t last = 0;
    for (const char* script : {"tarnwick.js", "tarnwick-i18n.js", "tarnwick-api.js",
                               "tarnwick-picture.js", "tarnwick-live.js"}) {
        const size_t at = html.find("<script src=\"../../web/" + std::string(script) + "\">");
        ASSERT_NE(at, std::string::npos) << script;
        EXPECT_LT(last, at) << script;
        last = at;
    }
    EXPECT_LT(last, html.find("<script src=\"../../page.js\">"));
}

}  // namespace
}  // namespace tarnwick::catalog
