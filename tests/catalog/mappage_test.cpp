// A map's own page: its heading said once, its neighbours linked, and the
// links replaceable in a page written before.
#include "catalog/mappage.h"

#include <gtest/gtest.h>

namespace tarnwick::catalog {
namespace {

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
    EXPECT_NE(deep.find("Rivers &amp; &lt;hills&gt;"), std::string::npos);
}

TEST(MapPage, LinksItsNeighboursAndTakesNewOnesLater) {
    MapPageContent content = Content("b.pud");
    content.nav.previous = {"a_pud-0123456789ab", "a & <x>.pud"};
    const std::string html = BuildMapPage(content);
    EXPECT_NE(html.find("<a rel=\"prev\" href=\"../a_pud-0123456789ab/index.html\">Previous: a "
                        "&amp; &lt;x&gt;.pud</a>"),
              std::string::npos);
    EXPECT_EQ(html.find("rel=\"next\""), std::string::npos);

    MapPageNav nav;
    nav.next = {"c_pud-0123456789ab", "c.pud"};
    const auto relinked = WithMapPageNav(html, nav);
    ASSERT_TRUE(relinked);
    content.nav = nav;
    EXPECT_EQ(*relinked, BuildMapPage(content));
    EXPECT_EQ(WithMapPageNav(*relinked, content.nav), relinked);
    EXPECT_FALSE(WithMapPageNav("<html>no links</html>", nav));
}

}  // namespace
}  // namespace tarnwick::catalog
