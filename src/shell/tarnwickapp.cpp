#include "shell/tarnwickapp.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/commandtable.h"
#include "shell/firstpaint.h"
#include "shell/mainframe.h"
#include "shell/pudmapview.h"
#include "shell/shellhooks.h"
#include "shell/shellicons.h"
#include "shell/translation.h"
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
        case CommandLine::Action::PrintTo: {
            if (commandLine.files.empty()) {
                std::fprintf(stderr, "Tarnwick: name the map file to print.\n%s", UsageText());
                return 2;
            }
            // No window is shown: a message box would wait unseen for ever.
            const std::string& file = commandLine.files.front();
            frame.SetConsoleMessagePrefix("Tarnwick: could not print \"" + file + "\": ");
            const bool opened = frame.OpenPath(file) != OpenOutcome::Failed;
            frame.SetConsoleMessagePrefix(std::nullopt);
            if (!opened) return 1;
            return PrintFromCommandLine(frame.MapView(), commandLine) ? 0 : 1;
        }
        default:
            return std::nullopt;
    }
}

void CTarnwickApp::CarryOutAfterShow(CMainFrame& frame, const CommandLine& commandLine) {
    if (commandLine.action == CommandLine::Action::BrowseFiles)
        frame.BrowsePaths(commandLine.files);
}

int CTarnwickApp::Run(int argc, char** argv) {
    // Help and version need no display, so they are answered before Qt starts.
    // The arguments as the system gave them: paths are bytes here.
    if (const std::optional<CommandLine::Action> early =
            HelpOrVersion(std::vector<std::string>(argv + 1, argv + argc))) {
        if (*early == CommandLine::Action::ShowUsage)
            std::fputs(UsageText(), stdout);
        else
            std::printf("tarnwick %s\n", TARNWICK_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kAppTitle));
    QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    QApplication::setWindowIcon(ProgramIcon());
    InstallTranslations(app);

    // Qt took its own switches (-style, -platform, -reverse, ...) out of argv.
    const CommandLine commandLine =
        ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (commandLine.action == CommandLine::Action::UsageError) {
        std::fprintf(stderr, "Tarnwick: unknown option \"%s\"\n%s",
                     commandLine.unknownSwitch.c_str(), UsageText());
        return 2;
    }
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
