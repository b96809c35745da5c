/*
 * Tests printing in stages. First come the pure functions: layout, colour scheme, font size and
 * the summary lines. Next, a page is drawn onto a QImage and compared pixel by pixel with a
 * picture composed independently. Then whole prints go to PDF files, and poppler's command-line
 * tools render, read or unpack those files so the result can be checked against the layout. Last,
 * the print, page-setup and preview commands are driven through their real dialogs. The tests that
 * use SharedPrinter change its colour mode and output file and set them back at the end, because
 * later tests share that printer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <optional>
#include <set>

#include "mappicture/maprenderer.h"
#include "printtestsupport.h"
#include "recordingsink.h"
#include "shell/mainframe.h"
#include "shell/printcommands.h"
#include "shell/printpage.h"
#include "shell/pudmapview.h"
#include "shell/shellhooks.h"
#include "shell/surfaceimage.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::TempDir;

// A failed read is recorded as a test failure, but the map is still returned, so the caller's
// later expectations run and report on whatever was read.
PudMap ReadMap(const test::Bytes& bytes, const std::string& name = "print.pud") {
    PudMap map;
    test::RecordingSink sink;
    EXPECT_TRUE(map.ReadFromMemory(bytes, name, sink));
    return map;
}

// Moves both corners of every rectangle by the same amount. Tests use it to turn hover rectangles
// measured from the picture's corner into page or printable-area pixels. The vector is taken by
// value, so the caller's copy is left as it was.
std::vector<gfx::Rect> Shifted(std::vector<gfx::Rect> rects, int dx, int dy) {
    for (gfx::Rect& r : rects) r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    return rects;
}

// Each expected layout reads as picture x, picture y, side, text x, text y and line step. Portrait
// 2400x3200 with a 128-tile map: the margin is 2400/10 = 240, which leaves 2400 - 480 = 1920 = 15
// x 128 for the side, and the text starts at y = 240 + 1920 + 60 = 2220. Landscape: the margin
// comes from the height, the picture sits at x 0, and the text starts two characters past the
// picture, at x = 1920 + 2 x 24 = 1968.
TEST(PrintLayout, PlacesPictureAndTextByPageShape) {
    struct Case {
        int pageWidth, pageHeight, mapWidth, mapHeight;
        PrintPageLayout expected;
    };
    // Characters 40 high and 24 wide: a line step of 60.
    const Case cases[] = {
        // Portrait: margin of a tenth, text a line step below the picture.
        {2400, 3200, 128, 128, {240, 240, 1920, 240, 2220, 60}},
        // Landscape and square: flush left, centred vertically, text beside.
        {3200, 2400, 128, 128, {0, 240, 1920, 1968, 240, 60}},
        {2400, 2400, 128, 128, {0, 240, 1920, 1968, 240, 60}},
        {3200, 2401, 128, 128, {0, 240, 1920, 1968, 240, 60}},
        // Whole multiples of the width on a portrait page, of the height otherwise.
        {2000, 3000, 96, 64, {200, 200, 1536, 200, 1796, 60}},
        {3000, 2000, 96, 64, {0, 200, 1600, 1648, 200, 60}},
        // Too small a page for one pixel a tile, and a map without size.
        {100, 200, 128, 128, {10, 10, 0, 10, 70, 60}},
        {2400, 3200, 0, 0, {240, 240, 0, 240, 300, 60}},
        {0, 0, 32, 32, {0, 0, 0, 48, 0, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pageWidth << "x" << c.pageHeight << " page, "
                                        << c.mapWidth << "x" << c.mapHeight << " map");
        // The last two arguments are the character height and width, 40 and 24. The line step is
        // 1.5 x 40 = 60 in every case, even where the side collapses to 0, for a page too small
        // for one pixel a tile or a map with no tiles.
        EXPECT_EQ(LayOutPrintPage(c.pageWidth, c.pageHeight, c.mapWidth, c.mapHeight, 40, 24),
                  c.expected);
    }
}

// A colour printer gets the map era's own scheme: era 2 gives Wasteland and era 3 gives Swamp. A
// grey printer ignores the era and gets one of two grey schemes, picked only by whether the output
// is a preview.
TEST(PrintLayout, GreysOnlyForAGreyPrinter) {
    struct Case {
        bool grayscale, preview;
        uint16_t era;
        ColourScheme expected;
    };
    const Case cases[] = {
        {false, false, 2, ColourScheme::Wasteland},
        {false, true, 3, ColourScheme::Swamp},
        {true, true, 1, ColourScheme::MonoPreview},
        {true, false, 1, ColourScheme::MonoPrint},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PrintColourScheme(c.grayscale, c.preview, c.era), c.expected)
            << c.grayscale << c.preview;
    }
}

// The cases bear out round(30 pt x screenDpi / 72 x printerDpi / 300). At 96 dpi that is 40 pixels
// at 300 dpi, and 80 at 600. At 72 dpi printer resolution it is 40 x 72 / 300 = 9.6, which rounds
// to 10. A zero screen dpi acts as 96, and a zero printer dpi acts as 300.
TEST(PrintLayout, FontIsThirtyScreenPointsAtThreeHundredDpiAndScalesWithThePrinter) {
    struct Case {
        double screenDpi, printerDpi;
        int pixels;
    };
    const Case cases[] = {{96, 300, 40}, {120, 300, 50},  {144, 300, 60}, {72, 300, 30},
                          {0, 300, 40},  {96, 0, 40},     {96, 600, 80},  {96, 1200, 160},
                          {96, 72, 10},  {120, 1200, 200}};
    for (const Case& c : cases) {
        EXPECT_EQ(PrintFontPixelHeight(c.screenDpi, c.printerDpi), c.pixels)
            << c.screenDpi << " " << c.printerDpi;
    }
    // QFont and QFontInfo need a running QGuiApplication before they can resolve a real font.
    test::EnsureApplication();
    const QFont font = PrintFont(40);
    EXPECT_TRUE(IsMonospace(font)) << QFontInfo(font).family().toStdString();
    EXPECT_TRUE(QFontInfo(font).bold());
    EXPECT_EQ(QFontInfo(font).pixelSize(), 40);
}

TEST(PrintSummary, TenLinesOfTheReport) {
    const PudMap withMines = ReadMap(test::LargeMap());
    const std::vector<std::string> lines = PrintSummaryLines(withMines);
    const std::vector<std::string> expected = {
        "File Name:    print.pud",
        "Description:  Print test",
        "Dimensions:   128 x 128",
        "Terrain:      Forest",
        "No.Players:   1",
        "Total Gold:   35,000 (2 mines)",
        "Total Oil:    5,000 (1 patches)",
    };
    ASSERT_EQ(lines.size(), 10u);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
    EXPECT_EQ(lines[7].rfind("Total Lumber: ", 0), 0u) << lines[7];
    EXPECT_EQ(lines[8].rfind("Start Mines:  ", 0), 0u) << lines[8];
    EXPECT_EQ(lines[9].rfind("Other Mines:  ", 0), 0u) << lines[9];

    // A map without units prints bare zeros, with no mine count in brackets, and "None" for both
    // mine lists.
    const std::vector<std::string> bare = PrintSummaryLines(ReadMap(test::SmallMap()));
    ASSERT_EQ(bare.size(), 10u);
    EXPECT_EQ(bare[5], "Total Gold:   0");
    EXPECT_EQ(bare[6], "Total Oil:    0");
    EXPECT_EQ(bare[8], "Start Mines:  None");
    EXPECT_EQ(bare[9], "Other Mines:  None");
}

// The page drawn onto an image: the picture pixel for pixel where the layout
// puts it, hover rectangles in the image's pixels, text where it belongs.
TEST(PrintPage, DrawsPictureAtDeviceResolutionAndTextBesideIt) {
    // A QPainter drawing text on a QImage needs the application's font machinery.
    test::EnsureApplication();
    const PudMap map = ReadMap(test::LargeMap());
    struct Case {
        QRect printable;
        QSize device;
    };
    // The second case puts the printable area at (30, 20) inside a larger device. Every position
    // checked below must then be offset by that corner.
    const Case cases[] = {
        {QRect(0, 0, 2400, 3200), QSize(2400, 3200)},
        {QRect(30, 20, 3200, 2400), QSize(3260, 2440)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.printable.width() << "x" << c.printable.height());
        QImage page(c.device, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        const PrintedPage printed =
            DrawPrintPage(painter, c.printable, map, {ViewMode::AllUnits}, 40);
        painter.end();
        const PrintPageLayout& layout = printed.layout;
        // Both page shapes give a 1920 side: the portrait margin comes from its 2400 width, and
        // the landscape margin from its 2400 height.
        ASSERT_EQ(layout.side, 1920);

        HoverRects expectedHover;
        // The expected picture is composed directly with the Forest scheme, the scheme a colour
        // printer gets for LargeMap's era 0. An exact image match then shows the page was drawn at
        // device resolution with no scaling.
        const QImage expected =
            ToQImage(MapRenderer::ComposePicture(
                         MapRenderer::BuildTerrainPicture(map, ColourScheme::Forest), map,
                         layout.side, {ViewMode::AllUnits}, expectedHover))
                .convertToFormat(QImage::Format_RGB32);
        const QPoint at = c.printable.topLeft() + QPoint(layout.pictureX, layout.pictureY);
        EXPECT_TRUE(page.copy(QRect(at, expected.size())) == expected);
        // The pixel just above the picture must stay the page's white fill, so nothing is drawn
        // outside the picture's square.
        EXPECT_EQ(page.pixel(at - QPoint(0, 1)), qRgb(255, 255, 255));
        EXPECT_EQ(printed.hover.gold, Shifted(expectedHover.gold, at.x(), at.y()));
        EXPECT_EQ(printed.hover.oil, Shifted(expectedHover.oil, at.x(), at.y()));
        EXPECT_EQ(printed.hover.gold.size(), 2u);

        // Ten lines from the text origin on, nothing printed before it.
        const QPoint text = c.printable.topLeft() + QPoint(layout.textX, layout.textY);
        // The ink is searched only from the text origin onward, which leaves the picture out in
        // both page shapes. Ten lines of text must end between the ninth and tenth line step.
        const QRect ink = test::InkedArea(page.copy(QRect(text, c.device) & page.rect()));
        ASSERT_FALSE(ink.isNull());
        EXPECT_LT(ink.left(), 10);
        EXPECT_LT(ink.top(), layout.lineStep);
        EXPECT_GT(ink.bottom(), 9 * layout.lineStep);
        EXPECT_LT(ink.bottom(), 10 * layout.lineStep);
    }
}

// Each test prints the LargeMap through the frame's map view. The test is skipped when pdftoppm or
// pdftotext is missing.
class PrintToPdfTest : public testing::Test {
protected:
    void SetUp() override {
        if (!test::HavePdfTools()) GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_EQ(frame.OpenPath(dir.Write("print.pud", test::LargeMap())), OpenOutcome::Loaded);
    }
    // Prints onto an A4 page of 300 dpi with margins of 10 mm and returns the
    // page rendered at the same resolution.
    QImage Print(QPageLayout::Orientation orientation, QPrinter::ColorMode mode, QRect* printable) {
        // Prints onto an A4 page at 300 dpi with 10 mm margins and returns the page rendered at
        // the same resolution. The printable rectangle comes back through the pointer, and the
        // page text is kept in `text` for the checks that follow.
        const std::string pdf = (dir.Path() / "page.pdf").string();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setResolution(kDpi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        printer.setColorMode(mode);
        EXPECT_TRUE(PrintMapOnPrinter(printer, frame.MapView(), false));
        *printable = printer.pageRect(QPrinter::DevicePixel).toRect();
        text = test::PdfText(pdf);
        return test::RenderPdfPage(pdf, kDpi);
    }

    static constexpr int kDpi = 300;
    TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    QString text;
};

TEST_F(PrintToPdfTest, PortraitAndLandscapePages) {
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        SCOPED_TRACE(orientation == QPageLayout::Portrait ? "portrait" : "landscape");
        QRect printable;
        const QImage page = Print(orientation, QPrinter::Color, &printable);
        ASSERT_FALSE(page.isNull());
        const PrintPageLayout layout =
            LayOutPrintPage(printable.width(), printable.height(), 128, 128, 0, 0);
        const QRect expected(printable.topLeft() + QPoint(layout.pictureX, layout.pictureY),
                             QSize(layout.side, layout.side));
        if (orientation == QPageLayout::Portrait) {
            EXPECT_EQ(expected.left() - printable.left(), printable.width() / 10);
        } else {
            EXPECT_EQ(expected.left(), printable.left());
            EXPECT_NEAR(expected.center().y(), printable.center().y(), 1);
        }
        // The printed picture is found as the box of clearly coloured pixels. A few pixels of
        // slack absorb rounding between the PDF's page geometry and the rendered raster.
        const QRect picture = test::ColouredArea(page);
        EXPECT_NEAR(picture.left(), expected.left(), 2);
        EXPECT_NEAR(picture.top(), expected.top(), 2);
        EXPECT_NEAR(picture.width(), expected.width(), 3);
        EXPECT_NEAR(picture.height(), expected.height(), 3);

        // The text below the picture on a portrait page, to its right otherwise.
        const QRect after = orientation == QPageLayout::Portrait
                                ? QRect(0, picture.bottom() + 2, page.width(), page.height())
                                : QRect(picture.right() + 2, 0, page.width(), page.height());
        const QRect ink = test::InkedArea(page.copy(after & page.rect()));
        ASSERT_FALSE(ink.isNull());
        if (orientation == QPageLayout::Portrait) {
            EXPECT_NEAR(ink.left(), picture.left(), 3);
        } else {
            EXPECT_NEAR(after.top() + ink.top(), picture.top(), 20);
        }
        // pdftotext's layout mode pads columns with spaces. Both sides are therefore compared with
        // runs of whitespace collapsed.
        for (const std::string& line : PrintSummaryLines(*frame.Document().GetMap()))
            EXPECT_TRUE(text.contains(test::Simplified(line))) << line << "\n" << text;
    }
}

TEST_F(PrintToPdfTest, GreyPrinterGetsThePrintGreys) {
    struct Case {
        QPrinter::ColorMode mode;
        ColourScheme scheme;
    };
    // A colour printer gets Forest because LargeMap's era is 0.
    const Case cases[] = {{QPrinter::GrayScale, ColourScheme::MonoPrint},
                          {QPrinter::Color, ColourScheme::Forest}};
    const PudMap& map = *frame.Document().GetMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scheme));
        QRect printable;
        const QImage page = Print(QPageLayout::Portrait, c.mode, &printable);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(frame.MapView().MarkerScheme(), c.scheme);

        // A ground pixel far from every marker has the scheme's ground colour.
        const PrintPageLayout layout =
            LayOutPrintPage(printable.width(), printable.height(), 128, 128, 0, 0);
        HoverRects hover;
        const QImage expected = ToQImage(
            MapRenderer::ComposePicture(MapRenderer::BuildTerrainPicture(map, c.scheme), map,
                                        layout.side, {ViewMode::StartPositions, c.scheme}, hover));
        // Tile (5, 120), scaled to the side, lies far from the start at (20, 20), the mines and
        // the oil patch. Its pixel is plain ground.
        const QPoint probe(layout.side * 5 / 128, layout.side * 120 / 128);
        const QColor want = expected.pixelColor(probe);
        const QColor got =
            page.pixelColor(printable.topLeft() + QPoint(layout.pictureX, layout.pictureY) + probe);
        // A tolerance of 6 per channel allows for the colour conversion through PDF and back.
        EXPECT_NEAR(got.red(), want.red(), 6);
        EXPECT_NEAR(got.green(), want.green(), 6);
        EXPECT_NEAR(got.blue(), want.blue(), 6);
        if (c.mode == QPrinter::GrayScale) {
            // A grey print must contain no pixel whose channels differ by more than 24.
            EXPECT_TRUE(test::ColouredArea(page).isNull());
        }

        // Until the next screen paint the view points at the printed page's mines.
        // (The printer's pixels count from the printable area's corner.)
        EXPECT_EQ(frame.MapView().Hover().gold,
                  Shifted(hover.gold, layout.pictureX, layout.pictureY));
        const gfx::Rect mine = frame.MapView().Hover().gold.at(0);
        EXPECT_EQ(frame.MapView().HoverTextAt(QPoint(mine.left, mine.top)), "Gold Mine: 10,000");
    }
}

// The summary has the same size on paper whatever the printer's resolution.
// The printed picture is stored as its pixels are: a JPEG would smear a few
// flat colours into hundreds.
TEST(PrintToPdf, PictureIsStoredLosslessly) {
    // This test fails rather than skips when pdfimages is missing.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdfimages").isEmpty())
        << "pdfimages (poppler-utils) is not installed";
    TempDir dir;
    test::FrameUnderTest ut{dir};
    ASSERT_EQ(ut.frame->OpenPath(dir.Write("print.pud", test::LargeMap())), OpenOutcome::Loaded);
    const std::string pdf = (dir.Path() / "page.pdf").string();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setResolution(300);
    ASSERT_TRUE(PrintMapOnPrinter(printer, ut.frame->MapView(), false));

    const std::vector<test::PdfPicture> pictures = test::PdfPictures(pdf);
    ASSERT_EQ(pictures.size(), 1u);
    // pdfimages reports "image" as the encoding for pixels not stored as JPEG or another image
    // codec.
    EXPECT_EQ(pictures[0].encoding, "image");
    const QImage image = pictures[0].image.convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(image.width(), 500);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        colours.insert(row, row + image.width());
    }
    // Ground, two mines, an oil patch and a start: a handful of palette colours.
    EXPECT_LE(colours.size(), 16u);
}

TEST(PrintToPdf, TextHasTheSameHeightOnPaperAtAnyResolution) {
    // This test fails rather than skips when the PDF tools are missing.
    ASSERT_TRUE(test::HavePdfTools()) << "poppler-utils are needed (scripts/deps.sh)";
    TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    ASSERT_EQ(frame.OpenPath(dir.Write("print.pud", test::LargeMap())), OpenOutcome::Loaded);
    std::vector<double> heights;
    for (const int dpi : {300, 1200}) {
        SCOPED_TRACE(dpi);
        const std::string pdf = (dir.Path() / ("page" + std::to_string(dpi) + ".pdf")).string();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf));
        printer.setResolution(dpi);
        printer.setPageSize(QPageSize(QPageSize::A4));
        ASSERT_TRUE(PrintMapOnPrinter(printer, frame.MapView(), false));
        // pdftotext's bounding boxes are in PDF points. The word's height is therefore a size on
        // paper, whatever dpi the printer used.
        const std::optional<double> height = test::PdfWordHeight(pdf, "Dimensions:");
        ASSERT_TRUE(height.has_value());
        heights.push_back(*height);
    }
    // 30 points on a screen of 96 dpi make 40 pixels at 300 dpi: 9.6 points,
    // taller than that with the font's ascent and descent.
    EXPECT_GT(heights[0], 9.0);
    EXPECT_LT(heights[0], 16.0);
    // Printing at 300 dpi and at 1200 dpi must give text of nearly the same printed height,
    // because the font's pixel size grows with the printer's resolution.
    EXPECT_NEAR(heights[1], heights[0], 0.5);
}

// Runs `command`, and `inside` on its dialog of type Dialog once that is up.
template <typename Dialog>
void WithDialog(const std::function<void()>& command, const std::function<void(Dialog&)>& inside) {
    // The timer is started before `command` runs. Its polls then run inside whatever event loop
    // `command` spins while its dialog is open. It stops before calling `inside`, so `inside` runs
    // once, on the first visible top-level widget of type Dialog. `inside` has to accept or reject
    // the dialog if the command waits for it to close.
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<Dialog*>(widget);
            if (dialog == nullptr || !dialog->isVisible()) continue;
            timer.stop();
            inside(*dialog);
            return;
        }
    });
    timer.start();
    command();
}

// Runs `inside` on the print preview once it is up, then closes it.
void WithPreview(CPudMapView& view, const std::function<void(QPrintPreviewWidget&)>& inside) {
    WithDialog<QPrintPreviewDialog>([&] { OnFilePrintPreview(view); },
                                    [&](QPrintPreviewDialog& dialog) {
                                        // updatePreview makes the preview lay out its pages before
                                        // `inside` looks at them. The dialog is rejected
                                        // afterward, whether or not the preview widget was found.
                                        auto* pages = dialog.findChild<QPrintPreviewWidget*>();
                                        if (pages != nullptr) {
                                            pages->updatePreview();
                                            inside(*pages);
                                        }
                                        dialog.reject();
                                    });
}

TEST(PrintCommand, PrintsOnThePrinterChosenInTheDialog) {
    if (!test::HavePdfTools()) GTEST_SKIP() << "poppler-utils are not installed";
    TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    ASSERT_EQ(frame.OpenPath(dir.Write("print.pud", test::LargeMap())), OpenOutcome::Loaded);
    const std::string pdf = (dir.Path() / "dialog.pdf").string();
    // The shared printer writes a grey PDF, and the dialog is accepted as it stands. The print
    // therefore lands in that file with the print greys.
    QPrinter& printer = SharedPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setColorMode(QPrinter::GrayScale);

    bool asked = false;
    WithDialog<QPrintDialog>([&] { OnFilePrint(frame.MapView()); },
                             [&](QPrintDialog& dialog) {
                                 asked = true;
                                 dialog.accept();
                             });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(test::PdfText(pdf).contains("Dimensions: 128 x 128"));
    EXPECT_EQ(frame.MapView().MarkerScheme(), ColourScheme::MonoPrint);
    // No message was shown through the frame's dialog hooks while printing.
    EXPECT_TRUE(ut.dialogs->messages.empty());
    // The shared printer's colour mode and output file are set back so later tests find it as
    // before.
    printer.setColorMode(QPrinter::Color);
    printer.setOutputFileName({});
}

// Without a printer installed the shared printer writes PDF; the dialog
// still sets its paper, and says nothing on standard error about it.
TEST(PrintCommand, SetupWorksOnThePrinterThatPrintAndPreviewUse) {
    test::EnsureApplication();
    // The variable is static so the captureless lambda below can still reach it. A captureless
    // lambda converts to the plain function pointer that qInstallMessageHandler needs.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    QPrinter* set = nullptr;
    WithDialog<QPageSetupDialog>([] { OnFilePrintSetup(nullptr); },
                                 [&](QPageSetupDialog& dialog) {
                                     set = dialog.printer();
                                     dialog.reject();
                                 });
    qInstallMessageHandler(previous);
    // The page-setup dialog must work on the same printer object that print and preview use.
    EXPECT_EQ(set, &SharedPrinter());
    for (const QString& warning : warnings)
        EXPECT_FALSE(warning.contains("QPageSetupDialog")) << warning;
}

TEST(PrintPreview, UsesThePreviewGreysAndKeepsItsPageCount) {
    TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
    ASSERT_EQ(frame.OpenPath(dir.Write("print.pud", test::SmallMap())), OpenOutcome::Loaded);
    frame.resize(1000, 800);
    QPrinter& printer = SharedPrinter();
    const QPrinter::ColorMode oldMode = printer.colorMode();
    printer.setColorMode(QPrinter::GrayScale);

    std::vector<QPrintPreviewWidget::ViewMode> modes;
    ColourScheme scheme = ColourScheme::Forest;
    // The preview is opened twice. The first round finds the single-page view and switches it to
    // facing pages. The second round must open already in facing pages, read back from the
    // profile.
    for (int round = 0; round < 2; ++round) {
        WithPreview(frame.MapView(), [&](QPrintPreviewWidget& pages) {
            modes.push_back(pages.viewMode());
            EXPECT_EQ(pages.zoomMode(), QPrintPreviewWidget::FitInView);
            // The preview window is expected to take at least three quarters of the frame's width.
            EXPECT_GE(pages.window()->width(), frame.width() * 3 / 4);
            scheme = frame.MapView().MarkerScheme();
            pages.setFacingPagesViewMode();
        });
    }
    printer.setColorMode(oldMode);

    // A grey printer makes the preview use the preview greys, not the print greys.
    EXPECT_EQ(scheme, ColourScheme::MonoPreview);
    EXPECT_EQ(modes,
              (std::vector<QPrintPreviewWidget::ViewMode>{QPrintPreviewWidget::SinglePageView,
                                                          QPrintPreviewWidget::FacingPagesView}));
    // The preview's page mode is stored in the profile as "2" under Settings/PreviewPages, and
    // PreviewPages reads it back as 2.
    ProfileFile profile((dir.Path() / "tarnwick.ini").string());
    ASSERT_TRUE(profile.Load());
    EXPECT_EQ(profile.Get("Settings", "PreviewPages"), "2");
    EXPECT_EQ(PreviewPages(profile), 2);
}

}  // namespace
}  // namespace tarnwick
