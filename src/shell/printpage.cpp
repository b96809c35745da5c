#include "shell/printpage.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "pud/pudreport.h"
#include "shell/shelldialogs.h"
#include "shell/surfaceimage.h"

namespace tarnwick {

namespace {

constexpr int kPrintFontTenthsOfPoint = 300;
constexpr double kDefaultScreenDpi = 96.0;
// The printer the summary font's height was chosen for.
constexpr double kDesignPrinterDpi = 300.0;

// Whole multiples of `tiles` that fit into 80% of `length`.
int PictureSideFor(int length, int tiles) {
    if (length <= 0 || tiles <= 0) return 0;
    const int k = static_cast<int>(length * 0.8 / tiles);
    return k * tiles;
}

void Offset(std::vector<gfx::Rect>& rects, int dx, int dy) {
    for (gfx::Rect& r : rects) r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

}  // namespace

PrintPageLayout LayOutPrintPage(int pageWidth, int pageHeight, int mapWidth, int mapHeight,
                                int charHeight, int avgCharWidth) {
    PrintPageLayout layout;
    layout.lineStep = 3 * charHeight / 2;
    if (pageHeight > pageWidth) {
        const int margin = static_cast<int>(pageWidth * 0.1);
        const int side = PictureSideFor(pageWidth, mapWidth);
        layout.pictureX = margin;
        layout.pictureY = margin;
        // The picture may not run past the bottom of the page.
        layout.side = std::max(0, std::min(side, pageHeight - margin));
        layout.textX = margin;
        layout.textY = margin + side + layout.lineStep;
    } else {
        const int side = PictureSideFor(pageHeight, mapHeight);
        const int top = (pageHeight - side) / 2;
        layout.pictureX = 0;
        layout.pictureY = top;
        layout.side = std::max(0, std::min(side, pageWidth));
        layout.textX = side + 2 * avgCharWidth;
        layout.textY = top;
    }
    return layout;
}

ColourScheme PrintColourScheme(bool grayscalePrinter, bool preview, uint16_t era) {
    if (!grayscalePrinter) return SchemeOfEra(era);
    return preview ? ColourScheme::MonoPreview : ColourScheme::MonoPrint;
}

std::vector<std::string> PrintSummaryLines(const PudMap& map) {
    // The page repeats the report's headline figures: the lines that name the
    // map and the resource lines, leaving out the terrain shares and players.
    const PudReport report = BuildReport(map);
    const auto at = [&report](size_t line) {
        return report.begin() + static_cast<std::ptrdiff_t>(line);
    };
    std::vector<std::string> lines(at(0), at(ReportLayout::kMapLines));
    lines.insert(lines.end(), at(ReportLayout::kTotalGold),
                 at(ReportLayout::kTotalGold + ReportLayout::kResourceLines));
    return lines;
}

int PrintFontPixelHeight(double screenDpiY, double printerDpiY) {
    const double screen = screenDpiY > 0 ? screenDpiY : kDefaultScreenDpi;
    const double printer = printerDpiY > 0 ? printerDpiY : kDesignPrinterDpi;
    const long designHeight = std::lround(kPrintFontTenthsOfPoint * screen / 720.0);
    return static_cast<int>(std::lround(designHeight * printer / kDesignPrinterDpi));
}

bool IsMonospace(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QLatin1Char('i')) ==
           metrics.horizontalAdvance(QLatin1Char('W'));
}

QFont PrintFont(int pixelHeight) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
    font.setFixedPitch(true);
    font.setBold(true);
    font.setPixelSize(std::max(1, pixelHeight));
    if (!IsMonospace(font)) {
        // The font mapper offered no monospace face for that name.
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setBold(true);
        font.setPixelSize(std::max(1, pixelHeight));
    }
    return font;
}

PrintedPage DrawPrintPage(QPainter& painter, const QRect& printable, const PudMap& map,
                          const RenderOptions& options, int fontPixelHeight) {
    PrintedPage page;
    painter.save();
    painter.setFont(PrintFont(fontPixelHeight));
    const QFontMetrics metrics = painter.fontMetrics();
    page.layout = LayOutPrintPage(printable.width(), printable.height(), map.width, map.height,
                                  metrics.height(), metrics.averageCharWidth());
    const PrintPageLayout& layout = page.layout;
    const int left = printable.left();
    const int top = printable.top();

    if (layout.side > 0) {
        // Built for this page alone, at its resolution, then dropped.
        const gfx::Surface terrain = MapRenderer::BuildTerrainPicture(map, options.scheme);
        const gfx::Surface picture =
            MapRenderer::ComposePicture(terrain, map, layout.side, options, page.hover);
        const QImage image = ToQImage(picture);
        if (!image.isNull()) {
            // A PDF would otherwise store the picture as a JPEG, smearing its
            // few flat colours and the markers' edges.
            painter.setRenderHint(QPainter::LosslessImageRendering);
            painter.drawImage(QPoint(left + layout.pictureX, top + layout.pictureY), image);
        }
        Offset(page.hover.gold, left + layout.pictureX, top + layout.pictureY);
        Offset(page.hover.oil, left + layout.pictureX, top + layout.pictureY);
    }

    painter.setPen(Qt::black);
    int y = top + layout.textY;
    for (const std::string& line : PrintSummaryLines(map)) {
        // Lines are placed by the top of their character cell.
        painter.drawText(QPoint(left + layout.textX, y + metrics.ascent()), FromMapText(line));
        y += layout.lineStep;
    }
    painter.restore();
    return page;
}

}  // namespace tarnwick
