#include "shell/printcommands.h"

#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QScreen>
#include <cstdio>
#include <optional>

#include "shell/dialogguard.h"
#include "shell/mainframe.h"
#include "shell/printpage.h"
#include "shell/pudmapview.h"
#include "shell/shellhooks.h"

namespace tarnwick {

namespace {

constexpr char kPreviewPagesKey[] = "PreviewPages";
constexpr char kMsgPrintFailed[] = "Could not print";
// Enough for a sharp picture and small files.
constexpr int kPdfResolution = 300;

// The summary font is sized on the screen, as the page is meant to look there.
double ScreenDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 0.0;
}

void PrintIntoPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setResolution(kPdfResolution);
}

// A printer that can only print in greys is set up that way, so that its
// pages get the print greys without the user choosing them.
void UseGreysWhereOnlyGreys(QPrinter& printer) {
    const QList<QPrinter::ColorMode> modes = QPrinterInfo(printer).supportedColorModes();
    if (modes.size() == 1 && modes.front() == QPrinter::GrayScale) {
        printer.setColorMode(QPrinter::GrayScale);
    }
}

// While the preview widget asks for its pages, its printer draws onto the
// preview's own engine rather than a print engine.
bool DrawsForPreview(QPrinter& printer) {
    const QPaintEngine* engine = printer.paintEngine();
    return engine != nullptr && engine->type() == QPaintEngine::Picture;
}

// Qt's page set-up dialog works on a PDF printer too (paper, orientation,
// margins), and that is the printer there is while none is installed; yet it
// warns on standard error whenever it is made for one. The warning says
// nothing the user could act on, so it is held back while the dialog is made.
class PageSetupWarningFilter {
public:
    PageSetupWarningFilter() { s_previous = qInstallMessageHandler(&Filter); }
    ~PageSetupWarningFilter() { qInstallMessageHandler(s_previous); }
    PageSetupWarningFilter(const PageSetupWarningFilter&) = delete;
    PageSetupWarningFilter& operator=(const PageSetupWarningFilter&) = delete;

private:
    static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (text.startsWith(QLatin1String("QPageSetupDialog: Cannot be used on non-native")))
            return;
        if (s_previous != nullptr) s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

}  // namespace

QPrinter& SharedPrinter() {
    // Made once and kept to the very end: a printer outliving the application
    // object must not be torn down after it.
    static QPrinter* const printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        UseGreysWhereOnlyGreys(*made);
        return made;
    }();
    return *printer;
}

bool PrintMapOnPrinter(QPrinter& printer, CPudMapView& view, bool preview) {
    const PudMap* map = view.Document().GetMap();
    if (map == nullptr) return false;
    const RenderOptions options{
        view.Document().GetViewMode(),
        PrintColourScheme(printer.colorMode() == QPrinter::GrayScale, preview, map->era)};
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    PrintedPage page =
        DrawPrintPage(painter, QRect(0, 0, printer.width(), printer.height()), *map, options,
                      PrintFontPixelHeight(ScreenDpiY(), printer.logicalDpiY()));
    const bool finished = painter.end();
    view.TakePrintedState(std::move(page.hover), options.scheme);
    return finished;
}

bool SetUpCommandLinePrinter(QPrinter& printer, const CommandLine& commandLine, QString& error) {
    const QString pdf = qEnvironmentVariable(kPrintToPdfVariable);
    if (!pdf.isEmpty()) {
        PrintIntoPdf(printer, pdf);
        return true;
    }
    const QString name = QString::fromLocal8Bit(commandLine.printer);
    if (commandLine.action == CommandLine::Action::PrintTo && !name.isEmpty()) {
        if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
            PrintIntoPdf(printer, name);
            return true;
        }
        if (QPrinterInfo::printerInfo(name).isNull()) {
            error = QStringLiteral("Tarnwick: there is no printer named \"%1\".").arg(name);
            return false;
        }
        printer.setPrinterName(name);
        UseGreysWhereOnlyGreys(printer);
        return true;
    }
    const QPrinterInfo fallback = QPrinterInfo::defaultPrinter();
    if (fallback.isNull()) {
        error = QStringLiteral(
                    "Tarnwick: no printer is installed. To print into a PDF file instead, set "
                    "%1 to its name, or name a printer ending in \".pdf\" with -pt.")
                    .arg(QString::fromLatin1(kPrintToPdfVariable));
        return false;
    }
    printer.setPrinterName(fallback.printerName());
    UseGreysWhereOnlyGreys(printer);
    return true;
}

int PreviewPages(const ProfileFile& profile) {
    return profile.GetInt(kSettingsSection, kPreviewPagesKey, 1) == 2 ? 2 : 1;
}

void SetPreviewPages(ProfileFile& profile, int pages) {
    profile.SetInt(kSettingsSection, kPreviewPagesKey, pages == 2 ? 2 : 1);
}

void OnFilePrint(CPudMapView& view) {
    if (view.Document().GetMap() == nullptr) return;
    QPrinter& printer = SharedPrinter();
    DialogGuard<QPrintDialog> dialog(new QPrintDialog(&printer, view.window()));
    dialog->setMinMax(1, 1);
    if (dialog.Exec() != QDialog::Accepted) return;
    if (!PrintMapOnPrinter(printer, view, false)) {
        if (auto* frame = qobject_cast<CMainFrame*>(view.window()))
            frame->ShowMessage(kMsgPrintFailed);
    }
}

void OnFilePrintPreview(CPudMapView& view) {
    if (view.Document().GetMap() == nullptr) return;
    auto* frame = qobject_cast<CMainFrame*>(view.window());
    DialogGuard<QPrintPreviewDialog> dialog(
        new QPrintPreviewDialog(&SharedPrinter(), view.window()));
    // Large enough that the whole page, fitted, can be read.
    if (view.window() != nullptr) dialog->resize(view.window()->size() * 4 / 5);
    const QPointer<QPrintPreviewWidget> pages = dialog->findChild<QPrintPreviewWidget*>();
    // The whole page in view, as it will come out of the printer.
    if (pages != nullptr) pages->setZoomMode(QPrintPreviewWidget::FitInView);
    if (pages != nullptr && frame != nullptr) {
        frame->Profile().Load();
        if (PreviewPages(frame->Profile()) == 2) {
            pages->setFacingPagesViewMode();
        } else {
            pages->setSinglePageViewMode();
        }
    }
    QObject::connect(dialog.Get(), &QPrintPreviewDialog::paintRequested, dialog.Get(),
                     [&view](QPrinter* printer) {
                         PrintMapOnPrinter(*printer, view, DrawsForPreview(*printer));
                     });
    dialog.Exec();
    if (pages != nullptr && frame != nullptr) {
        // Keep what other parts of the program wrote to the profile meanwhile.
        frame->Profile().Load();
        SetPreviewPages(frame->Profile(),
                        pages->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1);
        frame->Profile().Save();
    }
}

void OnFilePrintSetup(QWidget* parent) {
    std::optional<PageSetupWarningFilter> quiet(std::in_place);
    DialogGuard<QPageSetupDialog> dialog(new QPageSetupDialog(&SharedPrinter(), parent));
    quiet.reset();
    dialog.Exec();
}

bool PrintFromCommandLine(CPudMapView& view, const CommandLine& commandLine) {
    QPrinter printer(QPrinter::HighResolution);
    QString error;
    if (!SetUpCommandLinePrinter(printer, commandLine, error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return false;
    }
    if (!PrintMapOnPrinter(printer, view, false)) {
        const QString target =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        std::fprintf(stderr, "Tarnwick: could not print on \"%s\".\n",
                     target.toLocal8Bit().constData());
        return false;
    }
    return true;
}

}  // namespace tarnwick
