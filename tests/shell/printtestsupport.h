#pragma once

// Helpers of the printing tests: a 128 x 128 map, and PDF files read back
// through poppler's command-line tools.
#include <QImage>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "pudbuilder.h"

namespace tarnwick::test {

// A 128 x 128 forest map of plain ground with one start position, two gold
// mines and an oil patch.
Bytes LargeMap(const std::string& description = "Print test");

// True when pdftoppm and pdftotext can be run.
bool HavePdfTools();
// Page 1 of `pdf` rendered at `dpi`; a null image on failure.
QImage RenderPdfPage(const std::string& pdf, int dpi);
// The text of `pdf` with every run of blanks cut to one blank.
QString PdfText(const std::string& pdf);
// Height in points of the first word `word` of `pdf` as pdftotext -bbox
// measures it; nullopt when there is none or the tool fails.
std::optional<double> PdfWordHeight(const std::string& pdf, const QString& word);
// The pictures stored in `pdf` as pdfimages extracts them, each with the
// encoding pdfimages -list names ("image" for a lossless one, "jpeg", ...).
// Empty when the tool fails.
struct PdfPicture {
    QString encoding;
    QImage image;
};
std::vector<PdfPicture> PdfPictures(const std::string& pdf);

// `line` with every run of blanks cut to one blank.
QString Simplified(const std::string& line);

// Bounding box of the pixels of `image` that are not a shade of grey; null
// when there is none.
QRect ColouredArea(const QImage& image);
// Bounding box of the pixels darker than light grey.
QRect InkedArea(const QImage& image);

}  // namespace tarnwick::test
