/*
 * Tests of the settings profile and the recent-file list. Text written to disk is loaded through
 * ProfileFile, read and changed through RecentFileList, then saved back and compared whole. The
 * other tests check failed loads and saves, the list's order, capacity and duplicates, and where
 * reading entries from a profile stops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "shell/profilefile.h"
#include "shell/recentfilelist.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

TEST(ProfileFile, KeepsOtherSectionsAndMatchesNamesIgnoringCase) {
    test::TempDir dir;
    const std::string path = dir.Write("p.ini", {});
    {
        std::ofstream out(path);
        out << "[Settings]\nPreviewPages=2\n\n[Recent File List]\nFile1=/a.pud\n";
    }
    ProfileFile profile(path);
    ASSERT_TRUE(profile.Load());
    // Section and key names are matched ignoring letter case.
    EXPECT_EQ(profile.GetInt("settings", "previewpages", 0), 2);
    RecentFileList recent(16);
    recent.ReadFrom(profile);
    recent.Add("/b.pud");
    recent.WriteTo(profile);
    ASSERT_TRUE(profile.Save());

    // The Settings section and its blank line stay as they were. The new file takes File1 and the
    // old one moves to File2.
    EXPECT_EQ(test::ReadText(path),
              "[Settings]\nPreviewPages=2\n\n[Recent File List]\nFile1=/b.pud\nFile2=/a.pud\n");
}

TEST(ProfileFile, MissingOrUnwritablePlacesFailCleanly) {
    test::TempDir dir;
    ProfileFile missing((dir.Path() / "none.ini").string());
    EXPECT_FALSE(missing.Load());
    // A profile that never loaded answers with the caller's default, 7 here.
    EXPECT_EQ(missing.GetInt("Settings", "PreviewPages", 7), 7);

    // The profile's directory is made when it is missing...
    ProfileFile nested((dir.Path() / "a" / "b" / "t.ini").string());
    nested.Set("S", "K", "v");
    EXPECT_TRUE(nested.Save());
    // ...but a file in the way of it is not replaced.
    const std::string blocker = dir.Write("file", {'x'});
    // The path runs through a plain file, so no directory can be made there: Save fails and the
    // file keeps its one byte.
    ProfileFile blocked(blocker + "/t.ini");
    blocked.Set("S", "K", "v");
    EXPECT_FALSE(blocked.Save());
    EXPECT_EQ(test::ReadText(blocker), "x");
}

TEST(RecentFileList, NewestFirstWithoutDuplicatesUpToCapacity) {
    RecentFileList recent(16);
    // Seventeen adds into 16 places push out the first one, /m1.pud.
    for (int i = 1; i <= 17; ++i) recent.Add("/m" + std::to_string(i) + ".pud");
    ASSERT_EQ(recent.Entries().size(), 16u);
    EXPECT_EQ(recent.Entries().front(), "/m17.pud");
    EXPECT_EQ(recent.Entries().back(), "/m2.pud");

    // Re-adding a listed name moves it to the front without a second copy, so the count stays 16
    // until Remove.
    recent.Add("/m5.pud");
    EXPECT_EQ(recent.Entries().front(), "/m5.pud");
    EXPECT_EQ(std::count(recent.Entries().begin(), recent.Entries().end(), "/m5.pud"), 1);
    recent.Remove("/m5.pud");
    EXPECT_EQ(recent.Entries().size(), 15u);
}

TEST(RecentFileList, ReadingStopsAtTheFirstGap) {
    // This profile is never loaded, and Set fills it in memory only. File3 is missing, so File4 is
    // never read.
    ProfileFile profile("/nonexistent/t.ini");
    profile.Set(kRecentFileSection, "File1", "/a.pud");
    profile.Set(kRecentFileSection, "File2", "/b.pud");
    profile.Set(kRecentFileSection, "File4", "/d.pud");
    RecentFileList recent(16);
    recent.ReadFrom(profile);
    EXPECT_EQ(recent.Entries(), (std::vector<std::string>{"/a.pud", "/b.pud"}));
}

}  // namespace
}  // namespace tarnwick
