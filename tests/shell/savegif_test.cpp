/*
 * Tests of the Save GIF command. They cover the proposed file name, the screen-size side, the
 * dialog's formats and six size buttons, and the command run from a shown main window whose dialog
 * answers come from a script. The saved files are read back to check the picture's size and
 * format. The chosen size lasts for the whole run, so the fixture sets it back after each test.
 * GifImageSize reads width and height straight from the GIF bytes, so the written size is checked
 * without a decoder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <optional>

#include "imaging/picture.h"
#include "pngdecoder.h"
#include "shell/framesplitter.h"
#include "shell/mainframe.h"
#include "shell/pudmapview.h"
#include "shell/savegifcommand.h"
#include "shell/savegifdialog.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

// A .pud ending in either case becomes .gif, and only the last ending is replaced. A name that is
// only ".pud", or has no such ending, gets .gif added.
TEST(SaveGifNames, ProposedNameAndScreenSide) {
    const std::pair<const char*, const char*> names[] = {{"MAP01.PUD", "MAP01.gif"},
                                                         {"level.pud", "level.gif"},
                                                         {".pud", ".pud.gif"},
                                                         {"islands", "islands.gif"},
                                                         {"my.map.pud", "my.map.gif"}};
    for (const auto& [map, gif] : names) EXPECT_EQ(ProposedGifName(map), gif);

    // The cases keep even sides and take one off the odd sides 501 and 1.
    const std::pair<int, int> sides[] = {{480, 480}, {501, 500}, {822, 822}, {1, 0}, {0, 0}};
    for (const auto& [shown, side] : sides) EXPECT_EQ(ScreenSizeSide(shown), side) << shown;
}

TEST(SaveGifDialog, OffersSixSizesAndRemembersTheChoiceWithinTheRun) {
    test::EnsureApplication();
    // This holds only when no earlier test has left another choice, which the fixture's TearDown
    // and this test's final click see to.
    ASSERT_EQ(SaveGifSizeChoice(), kGifScreenSize);  // first time in the run
    {
        CSaveGifDialog dialog(nullptr, QStringLiteral("MAP01.gif"));
        EXPECT_EQ(dialog.windowTitle(), "Save GIF File");
        // GIF first, then the other formats the command writes by the name's ending.
        EXPECT_EQ(dialog.nameFilters(),
                  (QStringList{"GIF Files (*.gif)", "PNG Files (*.png)", "PCX Files (*.pcx)",
                               "BMP Files (*.bmp)", "ICO Files (*.ico)"}));
        EXPECT_EQ(dialog.defaultSuffix(), "gif");
        // filterSelected is emitted by hand after selectNameFilter, so the dialog reacts as to a
        // user's choice. Each filter must set the default suffix to its own, ending with gif
        // again.
        for (const char* suffix : {"png", "pcx", "bmp", "ico", "gif"}) {
            const QString filter =
                dialog.nameFilters().filter(QStringLiteral("*.") + suffix).front();
            dialog.selectNameFilter(filter);
            emit dialog.filterSelected(filter);
            EXPECT_EQ(dialog.defaultSuffix(), suffix);
        }
        const char* labels[] = {"128x128", "256x256",   "512x512",
                                "768x768", "1024x1024", "Screen Size"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(dialog.SizeButton(i)->text(), labels[i]);
        EXPECT_TRUE(dialog.SizeButton(kGifScreenSize)->isChecked());
        // Screen Size is checked at first and reads as a picture size of 0. The 1024 button reads
        // as 1024.
        EXPECT_EQ(dialog.GetPictureSize(), 0);
        dialog.SizeButton(kGif1024)->click();
        EXPECT_EQ(dialog.GetPictureSize(), 1024);
        // Rejecting the dialog does not undo the remembered choice, as the next dialog shows.
        dialog.reject();  // the click counts even so
    }
    CSaveGifDialog next(nullptr, QStringLiteral("x.gif"));
    EXPECT_TRUE(next.SizeButton(kGif1024)->isChecked());
    // This sets the run-wide choice back to Screen Size for the tests that follow.
    next.SizeButton(kGifScreenSize)->click();
    EXPECT_EQ(SaveGifSizeChoice(), kGifScreenSize);
}

// Width and height of the first image of a GIF file; 0,0 when there is none.
std::pair<int, int> GifImageSize(const std::string& bytes) {
    auto u8 = [&](size_t i) { return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0; };
    auto u16 = [&](size_t i) { return u8(i) | (u8(i + 1) << 8); };
    // Bytes that do not start with the GIF signature give 0,0.
    if (bytes.rfind("GIF8", 0) != 0) return {0, 0};
    // The signature, version and logical screen descriptor fill the first 13 bytes. When bit 0x80
    // of the packed byte at 10 is set, a global colour table of 3 << (n + 1) bytes follows, where
    // n is the low three bits; n = 7 skips 768 bytes.
    size_t at = 13;
    if (u8(10) & 0x80) at += 3u << ((u8(10) & 7) + 1);
    while (at < bytes.size()) {
        // An image descriptor starts with 0x2C. Its left and top take bytes 1 to 4, so width and
        // height are the little-endian words at 5 and 7.
        if (u8(at) == 0x2C) return {u16(at + 5), u16(at + 7)};
        // Anything other than an extension, such as the trailer, ends the search with no image.
        if (u8(at) != 0x21) return {0, 0};
        at += 2;  // extension: introducer, label, then sub-blocks
        while (at < bytes.size() && u8(at) != 0) at += u8(at) + 1;
        // Steps over the zero-length block that closes the extension. Reads past the end give 0
        // through u8, so a truncated file still ends the loop.
        ++at;
    }
    return {0, 0};
}

// Members are made in the order declared: ut needs dir, and the frame reference needs ut.
class SaveGifCommandTest : public testing::Test {
protected:
    test::TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;

    void SetUp() override {
        frame.resize(700, 500);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        // Before each test a 32 x 32 map with one unit record is opened, and the events queued by
        // opening it are handled.
        ASSERT_EQ(frame.OpenPath(dir.Write("level.pud", test::SmallMap({{4, 4, 0x5C, 15, 10}}))),
                  OpenOutcome::Loaded);
        QApplication::processEvents();
    }
    // The size choice outlives each test, so Screen Size is left behind, as the dialog test
    // expects.
    void TearDown() override { SetSaveGifSizeChoice(kGifScreenSize); }
};

TEST_F(SaveGifCommandTest, WritesThePictureAtEachSize) {
    const int screen = ScreenSizeSide(frame.MapView().ShownPictureSide());
    const std::pair<int, int> choices[] = {{kGif128, 128},   {kGif256, 256},
                                           {kGif512, 512},   {kGif768, 768},
                                           {kGif1024, 1024}, {kGifScreenSize, screen}};
    for (const auto& [choice, side] : choices) {
        SetSaveGifSizeChoice(choice);
        const std::string path =
            (dir.Path() / std::string("p").append(std::to_string(side)).append(".gif")).string();
        // Each answer feeds the next Save GIF dialog the command opens. RunCommand is expected to
        // return true even where saving later fails or is cancelled.
        ut.dialogs->saveGifAnswers.push_back(path);
        ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
        EXPECT_EQ(GifImageSize(test::ReadText(path)), std::make_pair(side, side)) << side;
    }
    EXPECT_EQ(ut.dialogs->proposedNames.front(), "level.gif");
    EXPECT_TRUE(ut.dialogs->messages.empty());
    // The name chosen is the name written, letter case and all.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "p128.GIF"));
    // A file that cannot be written is reported, not passed off as saved.
    const std::string nowhere = (dir.Path() / "missing" / "x.gif").string();
    // The missing directory is not made, so opening the file fails and the only message names the
    // path.
    ut.dialogs->saveGifAnswers.push_back(nowhere);
    ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
    ASSERT_EQ(ut.dialogs->messages.size(), 1u);
    EXPECT_EQ(ut.dialogs->messages[0], QString::fromStdString("Could not open " + nowhere));

    // Saving leaves the pointer read-out describing the screen.
    EXPECT_EQ(frame.MapView().Hover().gold.front().right,
              frame.MapView().PictureSide() * 7 * 24 / 768);
}

TEST_F(SaveGifCommandTest, ScreenSizeIsTheSideShown) {
    CPudMapView& view = frame.MapView();
    // Zooming 0, 1 and 3 steps from the fitted size gives different shown sides. Each saved
    // picture must match the side shown at that moment.
    for (const double steps : {0.0, 1.0, 3.0}) {
        view.ZoomToFit();
        view.ZoomBy(steps, QPoint());
        const int side = ScreenSizeSide(view.ShownPictureSide());
        ASSERT_GT(side, 0);
        const std::string path = (dir.Path() / ("zoom" + std::to_string(side) + ".gif")).string();
        ut.dialogs->saveGifAnswers.push_back(path);
        ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
        EXPECT_EQ(GifImageSize(test::ReadText(path)), std::make_pair(side, side)) << steps;
    }
    // The last case leaves the picture larger than the fitted one, so a zoomed view was covered.
    EXPECT_GT(view.PictureSide(), view.FitSide());
}

TEST_F(SaveGifCommandTest, NameOrExistingFileChoosesTheFormat) {
    const std::string bmp = (dir.Path() / "picture.bmp").string();
    ut.dialogs->saveGifAnswers.push_back(bmp);
    ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
    // A .bmp name makes the command write BMP, whose first two bytes are BM.
    ASSERT_EQ(test::ReadText(bmp).substr(0, 2), "BM");

    // An existing file is written over in its own format, whatever its name.
    const std::string disguised = dir.Write("x.gif", {});
    // x.gif now holds the BMP written above. Saving over it must write BMP again, so the existing
    // content decides the format rather than the .gif name.
    std::filesystem::copy_file(bmp, disguised, std::filesystem::copy_options::overwrite_existing);
    ut.dialogs->saveGifAnswers.push_back(disguised);
    ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
    EXPECT_EQ(test::ReadText(disguised).substr(0, 2), "BM");
    EXPECT_TRUE(ut.dialogs->messages.empty());
}

TEST_F(SaveGifCommandTest, ANameEndingInPngWritesThePictureAsPng) {
    SetSaveGifSizeChoice(kGif128);
    const std::string gifPath = (dir.Path() / "same.gif").string();
    // The upper-case .PNG ending still picks PNG.
    const std::string pngPath = (dir.Path() / "Same.PNG").string();
    for (const std::string& path : {gifPath, pngPath}) {
        ut.dialogs->saveGifAnswers.push_back(path);
        ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
    }
    EXPECT_TRUE(ut.dialogs->messages.empty());
    // The GIF is read back through the program's own picture loader and the PNG through the test
    // decoder. Both must show the same colours at side 128.
    const auto gif = Picture::CreateOfType(PictureFileType::kGif, gifPath.c_str());
    ASSERT_TRUE(gif && gif->Load(nullptr, 0));
    const gfx::Surface expected = gif->ToSurface();
    const std::optional<test::DecodedPng> png = test::DecodePng(test::ReadBytes(pngPath));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 128);
    EXPECT_TRUE(test::ShowsSameColours(*png, expected));
}

TEST_F(SaveGifCommandTest, UnknownKindOfFileAndCancelWriteNothing) {
    // A missing answer stands for cancelling: nothing is written and no message shows.
    ut.dialogs->saveGifAnswers.push_back(std::nullopt);
    ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
    EXPECT_TRUE(ut.dialogs->messages.empty());

    const std::string path = (dir.Path() / "picture.txt").string();
    ut.dialogs->saveGifAnswers.push_back(path);
    // A .txt ending names no format the command writes, so it reports the error and makes no file.
    ASSERT_TRUE(frame.RunCommand(ID_FILE_SAVE_GIF));
    ASSERT_EQ(ut.dialogs->messages.size(), 1u);
    EXPECT_EQ(ut.dialogs->messages[0], "Error Making Picture");
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace tarnwick
