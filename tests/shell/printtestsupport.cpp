/*
 * Support code for the print tests. It builds a 128x128 test map holding a start, two gold mines
 * and an oil patch. It runs poppler's command-line tools through QProcess to render a PDF page,
 * read its text, measure a word's height and unpack its images. It also finds the bounding box of
 * coloured or dark pixels in an image. Each PDF helper returns an empty or null result when its
 * tool fails.
 */
#include "printtestsupport.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "pud/unittypes.h"

namespace tarnwick::test {

namespace {

// Each tool run may take up to one minute.
constexpr int kToolTimeoutMs = 60000;

// Returns false if the tool cannot start, times out, crashes or exits with a nonzero code.
// Standard output is read only after the process has finished.
bool RunTool(const QString& tool, const QStringList& args, QByteArray* output = nullptr) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(kToolTimeoutMs)) return false;
    if (output != nullptr) *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Converting to RGB32 lets each row be read as QRgb values. The box is inclusive of its edge
// pixels. A null QRect comes back when no pixel passes the test, since `right` then stays at -1.
template <typename Test>
QRect BoundingBox(const QImage& image, Test test) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int left = rgb.width(), top = rgb.height(), right = -1, bottom = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (!test(row[x])) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

Bytes LargeMap(const std::string& description) {
    PudBuilder builder;
    builder.Description(description).Dim(128, 128).Era(0).Owners({5, 4, 3, 3, 3, 3, 3, 3});
    // Every tile holds the same value. The ground is one flat colour, so only the markers stand
    // out from it.
    builder.Tiles(std::vector<uint16_t>(128 * 128, 0x50));
    builder.Units({
        {20, 20, kHumanStartType, 0, 0},
        {24, 20, kGoldMineType, 15, 10},
        {100, 90, kGoldMineType, 15, 4},
        {60, 60, kOilPatchType, 15, 2},
    });
    return builder.bytes();
}

bool HavePdfTools() {
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
           !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

QImage RenderPdfPage(const std::string& pdf, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    // "-singlefile" renders only page 1 and names the file prefix.png, with no page number added.
    // The image is loaded before the temporary directory is removed on return.
    if (!RunTool("pdftoppm", {"-r", QString::number(dpi), "-f", "1", "-l", "1", "-singlefile",
                              "-png", QString::fromStdString(pdf), prefix})) {
        return {};
    }
    return QImage(prefix + ".png");
}

QString PdfText(const std::string& pdf) {
    QByteArray text;
    // "-" sends the text to standard output. Each line is whitespace-collapsed so it can be
    // matched against Simplified summary lines.
    if (!RunTool("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}, &text)) return {};
    QStringList lines;
    for (const QString& line : QString::fromUtf8(text).split('\n')) lines << line.simplified();
    return lines.join('\n');
}

std::optional<double> PdfWordHeight(const std::string& pdf, const QString& word) {
    QByteArray html;
    // "-bbox" writes an HTML listing of every word with its box in points.
    if (!RunTool("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"}, &html)) return {};
    // <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>
    static const QRegularExpression kWord(QLatin1String(
        R"re(<word xMin="[^"]*" yMin="([^"]*)" xMax="[^"]*" yMax="([^"]*)">([^<]*)</word>)re"));
    for (const QRegularExpressionMatch& match : kWord.globalMatch(QString::fromUtf8(html))) {
        // The first word equal to `word` gives yMax - yMin as its height.
        if (match.captured(3) == word)
            return match.captured(2).toDouble() - match.captured(1).toDouble();
    }
    return std::nullopt;
}

std::vector<PdfPicture> PdfPictures(const std::string& pdf) {
    QByteArray list;
    QTemporaryDir dir;
    const QString prefix = dir.filePath("picture");
    // The list names every image, and the second run writes each one out as a PNG. Both runs must
    // succeed.
    if (!RunTool("pdfimages", {"-list", QString::fromStdString(pdf)}, &list) ||
        !RunTool("pdfimages", {"-png", QString::fromStdString(pdf), prefix})) {
        return {};
    }
    // page num type width height color comp bpc enc ...; two heading lines.
    std::vector<PdfPicture> pictures;
    const QStringList lines = QString::fromUtf8(list).split('\n', Qt::SkipEmptyParts);
    // The first two lines of the list are headings. Rows whose type is not "image", such as soft
    // masks, are skipped.
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(' ');
        if (fields.size() < 9 || fields[2] != QLatin1String("image")) continue;
        // pdfimages numbers its output files with the list's num column, padded to three digits.
        // Image 0 is therefore read from prefix-000.png.
        const QString file =
            prefix + QStringLiteral("-%1.png").arg(fields[1].toInt(), 3, 10, QLatin1Char('0'));
        pictures.push_back({fields[8], QImage(file)});
    }
    return pictures;
}

QString Simplified(const std::string& line) {
    return QString::fromStdString(line).simplified();
}

QRect ColouredArea(const QImage& image) {
    return BoundingBox(image, [](QRgb c) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        // A pixel counts as coloured when its channels spread by more than 24. (200, 180, 170)
        // spreads by 30 and counts. Greys, white and near-greys such as (128, 128, 140) do not.
        return std::max({r, g, b}) - std::min({r, g, b}) > 24;
    });
}

QRect InkedArea(const QImage& image) {
    // A pixel counts as ink when its Qt grey value is below 160. This catches dark text and leaves
    // white paper and light tints out.
    return BoundingBox(image, [](QRgb c) { return qGray(c) < 160; });
}

}  // namespace tarnwick::test
