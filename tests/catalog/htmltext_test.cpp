// The catalogue's texts in HTML and URLs: whatever a map's name or
// description holds shows as text, and a link names the very file.
#include "catalog/htmltext.h"

#include <gtest/gtest.h>

#include <set>

#include "catalog/mapentry.h"

namespace tarnwick::catalog {
namespace {

TEST(EscapeHtml, MakesEveryMarkupCharacterAReferenceAndBadBytesReplacementCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"&amp;", "&amp;amp;"},
        {"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
        {"say \"hi\" 'there'", "say &quot;hi&quot; &#39;there&#39;"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},
        // Latin-1 bytes of a name from an older system: U+FFFD each.
        {"caf\xE9.pud", "caf\xEF\xBF\xBD.pud"},
        {"\xFF<", "\xEF\xBF\xBD&lt;"},
    };
    for (const auto& [text, html] : cases) EXPECT_EQ(EscapeHtml(text), html) << text;
}

TEST(PathToUrl, KeepsOnlyUnreservedBytesAndEncodesTheRestAsBytes) {
    EXPECT_EQ(PathToUrl("sub folder/a#1?.pud"), "sub%20folder/a%231%3F.pud");
    EXPECT_EQ(PathToUrl("caf\xE9/~x-y_z.pud"), "caf%E9/~x-y_z.pud");
    EXPECT_EQ(PathToUrl("\xC3\x89t\xC3\xA9&"), "%C3%89t%C3%A9%26");
}

TEST(MapKey, GivesEveryPathItsOwnSafeFolder) {
    const std::string paths[] = {"a b.pud", "a_b.pud",     "a?b.pud",
                                 "A b.pud", "caf\xE9.pud", std::string(300, 'x') + ".pud"};
    std::set<std::string> keys;
    for (const std::string& path : paths) {
        const std::string key = MapKey(path);
        EXPECT_TRUE(keys.insert(key).second) << path << " shares " << key;
        EXPECT_LE(key.size(), 60u) << path;
        EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789-_"),
                  std::string::npos)
            << key;
        EXPECT_EQ(MapKey(path), key) << "not stable: " << path;
    }
}

}  // namespace
}  // namespace tarnwick::catalog
