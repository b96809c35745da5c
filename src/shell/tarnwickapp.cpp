#include "shell/tarnwickapp.h"

#include <QApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "shell/commandtable.h"
#include "shell/firstpaint.h"
#include "shell/mainframe.h"
#include "shell/pudmapview.h"
#include "shell/shellhooks.h"
#include "shell/shellicons.h"
#include "tarnwick/desktopfiles.h"
#include "tarnwick/version.h"

namespace tarnwick {

std::optional<int> CTarnwickApp::CarryOutBeforeShow(CMainFrame& frame,
                                                    const CommandLine& commandLine) {
    switch (commandLine.action) {
        case CommandLine::Action::OpenFile:
            if (frame.OpenPath(commandLine.files.front()) == OpenOutcome::Failed) return 1;
            return std::nullopt;
        case CommandLine::Action::Print:
        case CommandLine::Action::PrintTo:
            if (commandLine.files.empty()) return 1;
            if (frame.OpenPath(commandLine.files.front()) == OpenOutcome::Failed) return 1;
            return PrintFromCommandLine(frame.MapView(), commandLine) ? 0 : 1;
        default:
            return std::nullopt;
    }
}

void CTarnwickApp::CarryOutAfterShow(CMainFrame& frame, const CommandLine& commandLine) {
    if (commandLine.action == CommandLine::Action::BrowseFiles)
        frame.BrowsePaths(commandLine.files);
}

int CTarnwickApp::Run(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setWindowIcon(ProgramIcon());

    // The arguments as the system gave them: paths are bytes here.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine commandLine = ParseCommandLine(args);
    if (commandLine.action == CommandLine::Action::Unregister) return RunUnregister();

    CMainFrame frame(ProfileFile::DefaultPath());
    if (const std::optional<int> exitCode = CarryOutBeforeShow(frame, commandLine)) {
        return *exitCode;
    }
    frame.ShowMaximizedWindow();
    // Nothing the first picture needs: a start that has something to write
    // (a first start of this version) does it once the window is on screen.
    AfterFirstPaint(frame, RegisterDesktopIntegration);
    QTimer::singleShot(0, &frame,
                       [&frame, &commandLine] { CarryOutAfterShow(frame, commandLine); });
    return app.exec();
}

}  // namespace tarnwick
