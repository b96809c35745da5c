#pragma once

#include <QWidget>

#include "shell/commandline.h"

namespace tarnwick {

class CPudMapView;

// Printing: Print, Print Preview and Print Setup of the map view's picture with
// its summary lines. The view exposes the document, the cached terrain picture
// and the colour scheme that printing needs.
void OnFilePrint(CPudMapView& view);
void OnFilePrintPreview(CPudMapView& view);
void OnFilePrintSetup(QWidget* parent);

// The "p" and "pt" start-up forms: the document already holds the file named;
// prints it on the default printer, or on the one `commandLine` names, without
// showing the window. Returns false when nothing could be printed.
bool PrintFromCommandLine(CPudMapView& view, const CommandLine& commandLine);

// Desktop integration: registers the program and its document type with the
// desktop for the user, unless an installed entry is found or this version at
// this path already did.
void RegisterDesktopIntegration();
// The "Unregister" start-up form: removes that registration and the profile
// file and reports the outcome. Returns the program's exit code.
int RunUnregister();

}  // namespace tarnwick
