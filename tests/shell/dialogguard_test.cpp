// A window that goes away while one of its modal dialogs runs takes the dialog
// with it; whoever ran the dialog must neither delete it again nor use it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "shell/dialogguard.h"
#include "shell/shelldialogs.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

TEST(DialogGuard, AParentDeletedWhileTheDialogRunsEndsItOnce) {
    test::EnsureApplication();
    const std::unique_ptr<ShellDialogs> dialogs = MakeQtShellDialogs();
    const struct {
        const char* name;
        std::function<bool(QWidget*)> run;  // true when the dialog gave an answer
    } cases[] = {
        {"message",
         [&](QWidget* parent) {
             dialogs->ShowMessage(parent, "Error Reading Map File");
             return false;
         }},
        {"about",
         [&](QWidget* parent) {
             dialogs->ShowAbout(parent);
             return false;
         }},
        {"open", [&](QWidget* parent) { return dialogs->RunOpenDialog(parent, ".").has_value(); }},
        {"browse",
         [&](QWidget* parent) { return dialogs->RunBrowseDialog(parent, ".").has_value(); }},
        {"save gif",
         [&](QWidget* parent) {
             return dialogs->RunSaveGifDialog(parent, ".", "map.gif").has_value();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* window = new QWidget;
        window->show();
        bool deleted = false;
        QObject::connect(window, &QObject::destroyed, [&] { deleted = true; });
        // Once the dialog is up, the window goes (as when the session ends).
        QTimer::singleShot(50, [&] {
            if (QApplication::activeModalWidget() != nullptr) delete window;
        });
        EXPECT_FALSE(c.run(window));
        EXPECT_TRUE(deleted);
        if (!deleted) delete window;
    }
}

// The guard by itself: it deletes a dialog that is still there and runs none
// that has gone.
TEST(DialogGuard, DeletesOnlyWhatIsStillThere) {
    test::EnsureApplication();
    QPointer<QDialog> kept;
    {
        DialogGuard<QDialog> guard(new QDialog);
        kept = guard.Get();
        ASSERT_NE(kept, nullptr);
    }
    EXPECT_TRUE(kept.isNull());
    auto* parent = new QWidget;
    DialogGuard<QDialog> orphan(new QDialog(parent));
    delete parent;
    EXPECT_EQ(orphan.Get(), nullptr);
    EXPECT_EQ(orphan.Exec(), QDialog::Rejected);
}

}  // namespace
}  // namespace tarnwick
