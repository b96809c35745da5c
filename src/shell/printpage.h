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
ColourScheme PrintColourScheme(bool grayscalePrinter, bool preview, uint16_t era);

// The ten summary lines of the page: file name, description, dimensions,
// terrain, players, gold, oil, lumber, start mines and other mines, worded as
// in the map's report. Bytes from the file are kept as they are.
std::vector<std::string> PrintSummaryLines(const PudMap& map);

// Pixel height of the summary font on a printer of `printerDpiY` dots per
// inch: 30 points measured on a screen of `screenDpiY` dots per inch (40 at
// 96) is the height meant for a printer of 300 dpi, and it grows and shrinks
// with the printer's resolution so that the printed text has the same size on
// paper at any resolution (160 at 1,200 dpi). 96 dpi is taken for a screen and
// 300 dpi for a printer of 0 or less.
int PrintFontPixelHeight(double screenDpiY, double printerDpiY);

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
