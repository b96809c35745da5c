#pragma once

#include <QPrinter>
#include <QString>

#include "shell/commandline.h"
#include "shell/profilefile.h"

namespace tarnwick {

class CPudMapView;

// Print, Print Preview and Print Setup share one printer for the whole run, so
// the printer and page chosen in one are used by the others.
QPrinter& SharedPrinter();

// Prints the current map of `view` as one page on `printer`: a picture built
// for the printer's resolution in the scheme PrintColourScheme gives for it, and
// the summary lines. The view then holds the printout's scheme and mine and
// patch rectangles until its next paint. Returns false, printing nothing, when
// there is no map or the printer cannot be started.
bool PrintMapOnPrinter(QPrinter& printer, CPudMapView& view, bool preview);

// Environment variable naming a PDF file that the "p" and "pt" start-up forms
// print into instead of a printer.
inline constexpr char kPrintToPdfVariable[] = "TARNWICK_PRINT_TO_PDF";

// Sets `printer` up for the "p" or "pt" start-up form: the PDF file named by
// kPrintToPdfVariable when set; for "pt", a printer name ending in ".pdf" (any
// letter case) is a PDF file too; otherwise the named or the default printer.
// Returns false with a message for the user in `error` when there is no such
// printer.
bool SetUpCommandLinePrinter(QPrinter& printer, const CommandLine& commandLine, QString& error);

// The print preview's page count kept in the profile ("Settings" /
// "PreviewPages"): 1 shows one page at a time, 2 two side by side.
int PreviewPages(const ProfileFile& profile);
void SetPreviewPages(ProfileFile& profile, int pages);

}  // namespace tarnwick
