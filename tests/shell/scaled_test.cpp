// The window on a display scaled by 2.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImageReader>
#include <QStatusBar>
#include <QTest>

#include "shell/mainframe.h"
#include "shell/pudmapview.h"
#include "shell/savegifdialog.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

// Set before the program's QApplication is made, which reads it once.
const bool kScaledByTwo = qputenv("QT_SCALE_FACTOR", "2");

TEST(ScaledDisplay, ScreenSizePictureHasTheSideTheScreenShows) {
    ASSERT_TRUE(kScaledByTwo);
    test::TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    frame.resize(700, 500);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_EQ(frame.MapView().devicePixelRatioF(), 2.0);
    ASSERT_EQ(frame.OpenPath(dir.Write("level.pud", test::SmallMap())), OpenOutcome::Loaded);
    QApplication::processEvents();

    // The screen shows the picture in twice as many pixels as the window counts.
    const int logical = frame.MapView().PictureSide();
    ASSERT_GT(logical, 100);
    EXPECT_EQ(frame.MapView().ShownPictureSide(), 2 * logical);

    SetSaveGifSizeChoice(kGifScreenSize);
    const std::string path = (dir.Path() / "screen.gif").string();
    ut.dialogs->saveGifAnswers.push_back(path);
    ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
    EXPECT_EQ(QImageReader(QString::fromStdString(path)).size(), QSize(2 * logical, 2 * logical));
}

// 480 x 360 at scale 2: fonts twice as many pixels, the panes still apart.
TEST(ScaledDisplay, StatusPanesDoNotOverlapInASmallWindow) {
    test::TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    frame.resize(480, 360);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    ASSERT_EQ(frame.devicePixelRatioF(), 2.0);
    ASSERT_EQ(frame.OpenPath(dir.Write("level.pud", test::SmallMap())), OpenOutcome::Loaded);
    QApplication::processEvents();
    EXPECT_EQ(test::StatusPaneFault(*frame.statusBar()), "");
}

}  // namespace
}  // namespace tarnwick
