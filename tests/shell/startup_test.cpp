/*
 * Tests of starting up and of the real dialogs. On a main window with scripted dialogs,
 * CarryOutBeforeShow opens a single file, or reports a failing one and returns a value.
 * CarryOutAfterShow starts browsing when several files or a directory are given. The ShellDialogs
 * tests build the Qt dialogs themselves and check their titles, filters, modes, folders and list
 * views. They also check the About box's labels, the message box, and the Browse dialog's
 * selection, which keeps files and drops folders.
 */
#include "shell/tarnwickapp.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "shell/aboutdialog.h"
#include "shell/browsefiledialog.h"
#include "shell/commandtable.h"
#include "shell/mainframe.h"
#include "shell/savegifdialog.h"
#include "shell/shelldialogs.h"
#include "shelltestsupport.h"

namespace tarnwick {
namespace {

using test::SmallMap;

// Members are made in the order declared: ut needs dir, and the frame reference needs ut.
class StartUpTest : public testing::Test {
protected:
    test::TempDir dir;
    test::FrameUnderTest ut{dir};
    CMainFrame& frame = *ut.frame;
};

TEST_F(StartUpTest, OneFileOpensIt) {
    const CommandLine line = ParseCommandLine({dir.Write("solo.pud", SmallMap())});
    // nullopt means start-up goes on; the title then shows the file's name.
    EXPECT_EQ(CTarnwickApp::CarryOutBeforeShow(frame, line), std::nullopt);
    EXPECT_EQ(frame.windowTitle(), "solo.pud - Tarnwick");
}

TEST_F(StartUpTest, FailingFileShowsTheMessageAndEnds) {
    const CommandLine line = ParseCommandLine({dir.Write("text.pud", {'h', 'i'})});
    // A file that is not a map gives 1 instead of nullopt, along with one message.
    EXPECT_EQ(CTarnwickApp::CarryOutBeforeShow(frame, line), 1);
    ASSERT_EQ(ut.dialogs->messages.size(), 1u);
    EXPECT_EQ(ut.dialogs->messages[0], "Not a Warcraft II PUD file");
}

TEST_F(StartUpTest, SeveralFilesOrADirectoryBrowseInBrowseOrder) {
    const std::string c = dir.Write("c.pud", SmallMap());
    const std::string a = dir.Write("A.PUD", SmallMap());
    const std::string b = dir.Write("b.pud", SmallMap());
    // Files given out of order and the directory holding them must give the same list. Both run on
    // the same frame, one after the other. The list is ordered without regard to letter case, so
    // A.PUD comes first and is the one opened.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{c, b, a}, std::vector<std::string>{dir.Path().string()}}) {
        const CommandLine line = ParseCommandLine(args);
        EXPECT_EQ(CTarnwickApp::CarryOutBeforeShow(frame, line), std::nullopt);
        CTarnwickApp::CarryOutAfterShow(frame, line);
        EXPECT_EQ(frame.Document().GetBrowseList(), (std::vector<std::string>{a, b, c}));
        EXPECT_EQ(frame.BrowsingPaneText(), "Browsing 1 of 3");
        EXPECT_EQ(frame.windowTitle(), "A.PUD - Tarnwick");
    }
    EXPECT_TRUE(ut.dialogs->messages.empty());
    // Nothing asked the user anything: no file dialog ran and no message showed.
    EXPECT_EQ(ut.dialogs->dialogCalls, 0);
}

TEST(ShellDialogs, AreSetUpAsTheCommandsNeedThem) {
    test::EnsureApplication();
    std::unique_ptr<QFileDialog> browse(CreateBrowseDialog(nullptr));
    EXPECT_EQ(browse->windowTitle(), "Browse");
    EXPECT_EQ(browse->labelText(QFileDialog::Accept), "Browse");
    EXPECT_EQ(browse->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(browse->nameFilters(), QStringList{"Pud Files (*.pud *.pud.gz)"});

    std::unique_ptr<QFileDialog> open(CreateOpenDialog(nullptr));
    EXPECT_EQ(open->windowTitle(), "Open");
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(open->nameFilters().value(0), "Pud Files (*.pud *.pud.gz)");

    std::unique_ptr<QFileDialog> save(CreateSaveInfoDialog(nullptr, "DUEL.txt"));
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    // Both dialogs still allow the platform's native dialog, and the save dialog still asks before
    // overwriting.
    EXPECT_FALSE(save->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(open->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(save->defaultSuffix(), "txt");
    EXPECT_EQ(save->nameFilters(), QStringList{"Plain Text File (*.txt)"});
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));

    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), "About Tarnwick");
    auto* version = about.findChild<QLabel*>("versionText");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "Tarnwick version 1.2");
    // The version label shows plain text, so its contents are never read as markup.
    EXPECT_EQ(version->textFormat(), Qt::PlainText);
    // A missing label gives "(none)", so a comparison fails with a readable value instead of
    // dereferencing null.
    const auto text = [&](const char* name) {
        auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
        return label != nullptr ? label->text() : QStringLiteral("(none)");
    };
    EXPECT_EQ(text("summaryText"), "A viewer and browser for Warcraft II map files (.pud).");
    EXPECT_EQ(text("licenceText"), "Released under the MIT licence.");
    EXPECT_TRUE(text("documentationText").contains("href=\"man:tarnwick(1)\""));
    // The Qt label starts with the version of the Qt library the program runs on.
    EXPECT_TRUE(text("qtText").startsWith(QStringLiteral("Qt ") + qVersion()));
    const QList<QPushButton*> buttons = about.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "OK");
    EXPECT_TRUE(buttons[0]->isDefault());
}

// Every file dialog opens in the folder it is given; the two with controls
// of their own list whole names and sizes.
TEST(ShellDialogs, OpenInTheGivenFolderAndShowWholeNames) {
    test::EnsureApplication();
    test::TempDir dir;
    const QString folder = QString::fromStdString(dir.Path().string());
    std::vector<std::unique_ptr<QFileDialog>> dialogs;
    dialogs.emplace_back(CreateOpenDialog(nullptr, folder));
    dialogs.emplace_back(CreateBrowseDialog(nullptr, folder));
    dialogs.emplace_back(CreateSaveInfoDialog(nullptr, "DUEL.txt", folder));
    dialogs.emplace_back(new CSaveGifDialog(nullptr, "DUEL.gif", folder));
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_EQ(dialog->directory().absolutePath(), folder);
    }
    // dialogs[1] is Browse and dialogs[3] is Save GIF, the two with controls of their own.
    for (QFileDialog* own : {dialogs[1].get(), dialogs[3].get()}) {
        SCOPED_TRACE(own->windowTitle().toStdString());
        EXPECT_EQ(own->viewMode(), QFileDialog::Detail);
        auto* tree = own->findChild<QTreeView*>("treeView");
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->textElideMode(), Qt::ElideNone);
        // The first two columns size to their contents, so names and sizes are not cut off.
        EXPECT_EQ(tree->header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
        EXPECT_EQ(tree->header()->sectionResizeMode(1), QHeaderView::ResizeToContents);
    }
}

TEST(ShellDialogs, MessageBoxHasTheProgramCaptionAWarningAndOneOk) {
    test::EnsureApplication();
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // A zero-delay timer fires once the message box's modal loop is running. It records the box's
    // title, text, icon and buttons, then accepts it so ShowMessage can return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->buttons().size();
        box->accept();
    });
    MakeQtShellDialogs()->ShowMessage(nullptr, "Too Many Files Selected");
    EXPECT_EQ(caption, "Tarnwick");
    EXPECT_EQ(text, "Too Many Files Selected");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 1);
}

TEST(ShellDialogs, BrowseCtrlATakesTheFilesAndLeavesTheFoldersOut) {
    test::EnsureApplication();
    test::TempDir dir;
    // The folder and c.txt are there to be handled: the listing shows the folder but leaves out
    // the text file.
    std::filesystem::create_directory(dir.Path() / "folder");
    const std::string a = dir.Write("a.pud", {});
    const std::string b = dir.Write("B.PUD", {});
    dir.Write("c.txt", {});

    std::unique_ptr<CBrowseFileDialog> dialog(CreateBrowseDialog(nullptr));
    dialog->setDirectory(QString::fromStdString(dir.Path().string()));
    dialog->show();
    auto* list = dialog->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    // The listing fills in the background; the folder and both maps, in any case.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 3; }));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects the folder as well, making three entries.
    ASSERT_EQ(dialog->selectedFiles().size(), 3);
    // Enter confirms, whichever entry has the focus frame.
    list->setCurrentIndex(list->model()->index(0, 0, list->rootIndex()));
    list->selectAll();
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // ChosenFiles keeps the two maps and drops the folder. QStringList::sort compares
    // case-sensitively, so B.PUD sorts before a.pud.
    QStringList chosen = dialog->ChosenFiles();
    chosen.sort();
    EXPECT_EQ(chosen, (QStringList{QString::fromStdString(b), QString::fromStdString(a)}));
}

TEST(ShellDialogs, BrowseSelectionKeepsNamesBesideTheirDirectory) {
    // When every path lies in the directory, the names are kept bare and in the order given.
    const BrowseSelection same = MakeBrowseSelection("/maps", {"/maps/b.pud", "/maps/A.pud"});
    EXPECT_EQ(same.directory, "/maps");
    EXPECT_EQ(same.names, (std::vector<std::string>{"b.pud", "A.pud"}));
    // One path outside the directory leaves the directory empty and keeps every path whole.
    const BrowseSelection mixed = MakeBrowseSelection("/maps", {"/maps/b.pud", "/other/c.pud"});
    EXPECT_EQ(mixed.directory, "");
    EXPECT_EQ(mixed.names, (std::vector<std::string>{"/maps/b.pud", "/other/c.pud"}));
}

}  // namespace
}  // namespace tarnwick
