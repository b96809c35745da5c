#pragma once

#include <QFont>
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

#include "mappicture/maprenderer.h"
#include "pud/pudmap.h"

namespace tarnwick {

// The printed page of a map: its overview picture, built afresh at the
// printer's own resolution, and ten summary lines beside or below it. Nothing
// here needs a window, so any QPaintDevice (printer, PDF writer, image) will do.

// Where the picture and the text go, in device pixels relative to the top-left
// corner of the printable area.
struct PrintPageLayout {
    int pictureX = 0;
    int pictureY = 0;
    int side = 0;  // side of the square picture actually drawn; 0 draws none
    int textX = 0;
    int textY = 0;  // top of the first line
    int lineStep = 0;
    friend bool operator==(const PrintPageLayout&, const PrintPageLayout&) = default;
};

// Lays out a printable area of `pageWidth` x `pageHeight` device pixels for a
// map of `mapWidth` x `mapHeight` tiles and text whose characters are
// `charHeight` high and `avgCharWidth` wide on average.
// A page higher than wide puts a margin of a tenth of its width around the
// picture, which takes a whole multiple of the map width up to 80% of the page
// width, and the text below it. A landscape or square page puts the picture
// (a whole multiple of the map height up to 80% of the page height) against the
// left edge, centred vertically, with the text to its right from its top.
// Sizes of 0 or less give a picture of side 0.
PrintPageLayout LayOutPrintPage(int pageWidth, int pageHeight, int mapWidth, int mapHeight,
                                int charHeight, int avgCharWidth);

// Colour scheme of a printout: the greys for a printer that prints in greys
// only (MonoPreview on screen in the preview, MonoPrint on paper), the map's
// own era otherwise.
ColourScheme PrintColorScheme(bool grayscalePrinter, bool preview, uint16_t era);

// The ten summary lines of the page: file name, description, dimensions,
// terrain, players, gold, oil, lumber, start mines and other mines, worded as
// in the map's report. Bytes from the file are kept as they are.
std::vector<std::string> PrintSummaryLines(const PudMap& map);

// Pixel height of the summary font: 30 points measured on a screen of
// `screenDpiY` dots per inch (40 at 96), used as it is on every page, so the
// text keeps the same number of device pixels on a printer. 96 dpi is taken for
// a value of 0 or less.
int PrintFontPixelHeight(double screenDpiY);

// A bold fixed-pitch font of `pixelHeight` pixels: "Courier New" where it is
// installed, else the nearest bold monospace face the system offers.
QFont PrintFont(int pixelHeight);
// Whether `font` gives every character the same advance.
bool IsMonospace(const QFont& font);

// What printing a page leaves behind for the map view.
struct PrintedPage {
    PrintPageLayout layout;
    HoverRects hover;  // mines and patches in the painter's device pixels
};

// Draws the page for `map` onto `painter`, whose printable area is
// `printable` (device pixels): the picture as `options` ask, drawn pixel for
// pixel, then the summary lines in black in PrintFont(fontPixelHeight). The
// painter's state is restored afterwards.
PrintedPage DrawPrintPage(QPainter& painter, const QRect& printable, const PudMap& map,
                          const RenderOptions& options, int fontPixelHeight);

}  // namespace tarnwick
