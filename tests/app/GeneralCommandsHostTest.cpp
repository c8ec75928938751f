/*
 * Drives CmdTargetGeneral directly, without the ribbon, against a started classic application with
 * fake dialogs, and checks what each general command visibly does. The options dialog is shown and
 * rejected, help and update go through the fake shell and message box, and closing hides the main
 * window. Desktops are saved, opened and exported through the fake file dialog, a start cleans up
 * broken saves, and the minimised ribbon is kept over a restart. Desktop files go to the fixture's
 * home folder, and titles set on the active screen show which desktop was restored.
 */
#include "app/CmdTargetGeneral.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IMainFrame.h"
#include "core/settingsui/GeneralSettingsDlg.h"
#include "platform/base/AppPaths.h"
#include "platform/ui/Document.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PulpitFrame.h"
#include "workspace/ui/TabClientWnd.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
class GeneralCommandsHostTest : public ClassicAppFixture
{
protected:
    ScopedFakeDialogs dialogs;
    CmdTargetGeneral target;

    // Needs a started application whose tab client has an active panel with an active document.
    Document& ActiveScreen() const { return *Frame().GetTabClient()->GetActivePanel()->GetActiveDocument(); }
    QString DesktopPath(const QString& name) const { return QDir(home.Path()).filePath(name); }
};

TEST_F(GeneralCommandsHostTest, OptionsShowTheDialogOverEveryRegisteredGroup)
{
    ASSERT_TRUE(Start());
    bool shown = false;
    // The dialog is modal, so ExecuteCommand returns only when it closes. A zero-delay timer runs
    // inside its event loop, finds it and rejects it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<GeneralSettingsDlg*>(QApplication::activeModalWidget());
        shown = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_OPTIONS));
    EXPECT_TRUE(shown);
    Exit();
}

TEST_F(GeneralCommandsHostTest, HelpAndUpdateGoThroughTheShellAndCloseEndsTheWindow)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_HELP));
    EXPECT_EQ(dialogs.Shell().OpenedUrls().size(), 1u);
    // No updater beside the test program: the user who asked is told.
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_UPDATE_PROGRAM));
    EXPECT_EQ(dialogs.MessageBox().Boxes().size(), 1u);

    QWidget* window = Mediator().GetMainFrame()->GetWindow();
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_CLOSE_APPLICATION));
    EXPECT_FALSE(window->isVisible());
    Exit(false);
}

TEST_F(GeneralCommandsHostTest, DesktopsAreSavedOpenedAndExportedThroughTheFileDialogs)
{
    ASSERT_TRUE(Start());
    ActiveScreen().SetTitle(QStringLiteral("Poranek"));
    // The same answer is reused by the open below, which must bring back the title saved here.
    dialogs.FileDialog().SetAnswer(DesktopPath(QStringLiteral("Rano.q4s")));
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP));
    EXPECT_TRUE(QFile::exists(DesktopPath(QStringLiteral("Rano.q4s"))));
    EXPECT_EQ(dialogs.FileDialog().Requests().back().defaultExtension, QStringLiteral("q4s"));

    ActiveScreen().SetTitle(QStringLiteral("Wieczór"));
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_OPEN_DESKTOP));
    // Poranek replaces Wieczór, and no message box means the open went through without complaint.
    EXPECT_EQ(ActiveScreen().GetTitle(), QStringLiteral("Poranek"));
    EXPECT_TRUE(dialogs.MessageBox().Boxes().empty());

    // A file that is no desktop leaves the screens and tells the user.
    QFile broken(DesktopPath(QStringLiteral("Zepsuty.q4s")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("nie pulpit");
    broken.close();
    dialogs.FileDialog().SetAnswer(broken.fileName());
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_OPEN_DESKTOP));
    // The unreadable file changes no title and produces exactly one message box.
    EXPECT_EQ(ActiveScreen().GetTitle(), QStringLiteral("Poranek"));
    EXPECT_EQ(dialogs.MessageBox().Boxes().size(), 1u);

    dialogs.FileDialog().SetAnswer(DesktopPath(QStringLiteral("Eksport.q5")));
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP_Q5));
    EXPECT_EQ(dialogs.FileDialog().Requests().back().defaultExtension, QStringLiteral("q5"));
    // Exporting Eksport.q5 also writes a folder Eksport holding the screen file Ekran.q5p.
    EXPECT_TRUE(QFile::exists(DesktopPath(QStringLiteral("Eksport/Ekran.q5p"))));

    // Cancelled: the dialog was asked, and nothing is written.
    const QStringList before = QDir(home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const std::size_t asked = dialogs.FileDialog().Requests().size();
    // std::nullopt answers the dialogs as cancelled. Each command still asks once, so there are
    // two more requests, and the home folder listing stays the same.
    dialogs.FileDialog().SetAnswer(std::nullopt);
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP));
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP_Q5));
    EXPECT_EQ(dialogs.FileDialog().Requests().size(), asked + 2);
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    Exit();
}

// A start finishes or removes the saves broken off in the folders where desktops are saved, the
// default one and the one the desktop dialogs last used: here the hidden folder of a save killed
// before its commit, which goes. The user's own files and folders there stay.
TEST_F(GeneralCommandsHostTest, AStartRemovesWhatSavesBrokenOffLeftInTheDesktopFolders)
{
    ASSERT_TRUE(Start());
    // One save goes to a folder of the user's, so the folder the dialogs last used differs from
    // the default one.
    const QString kept = DesktopPath(QStringLiteral("Moje pulpity"));
    ASSERT_TRUE(QDir().mkpath(kept));
    dialogs.FileDialog().SetAnswer(kept + QStringLiteral("/Rano.q4s"));
    ASSERT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP));
    Exit();

    const QString byDefault = QDir(AppPaths::DocumentsFolder()).filePath(QStringLiteral("Quorvanta 4/Pulpity"));
    // Creates the folders first. Returns true only if the file opened and the write put out bytes.
    const auto write = [](const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("<Settings") > 0;
    };
    // The second entry sits in a hidden folder whose name looks like a save's, yet it must stay.
    const QStringList usersOwn = {QStringLiteral("notatki.txt"), QStringLiteral(".moje.new.abc123/zdjecie.png")};
    for (const QString& folder : {byDefault, kept})
    {
        // A hidden folder with a partial panel file, as a save killed before its commit leaves it,
        // placed in both folders.
        ASSERT_TRUE(write(folder + QStringLiteral("/.Wieczór.new.Ab12Cd/panels/Ekran 1.q4s.XyzAbc")));
        for (const QString& file : usersOwn)
            ASSERT_TRUE(write(QDir(folder).filePath(file)));
    }

    ASSERT_TRUE(Start());
    for (const QString& folder : {byDefault, kept})
    {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/.Wieczór.new.Ab12Cd")));
        for (const QString& file : usersOwn)
            EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(file))) << file.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(kept + QStringLiteral("/Rano.q4s")));
    // One log line per removed folder: one in the default folder and one in the user's.
    EXPECT_EQ(LogText().count(QStringLiteral("Usunięto katalog przerwanego zapisu pulpitu")), 2);
    Exit();
}

TEST_F(GeneralCommandsHostTest, OpeningADesktopOffersDesktopFilesAndRefusesAnExport)
{
    ASSERT_TRUE(Start());
    ActiveScreen().SetTitle(QStringLiteral("Poranek"));
    dialogs.FileDialog().SetAnswer(DesktopPath(QStringLiteral("Eksport.q5")));
    ASSERT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP_Q5));
    ASSERT_TRUE(QFile::exists(DesktopPath(QStringLiteral("Eksport.q5"))));

    ActiveScreen().SetTitle(QStringLiteral("Wieczór"));
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_OPEN_DESKTOP));
    // The open dialog offers desktop state files only.
    EXPECT_EQ(dialogs.FileDialog().Requests().back().filter, QStringLiteral("Pliki stanu pulpitu (*.q4s)|*.q4s||"));
    // The export is refused: the title stays and one message box says that the file is no desktop
    // state file.
    EXPECT_EQ(ActiveScreen().GetTitle(), QStringLiteral("Wieczór"));
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 1u);
    EXPECT_TRUE(dialogs.MessageBox().Boxes().front().text.contains(QStringLiteral("to nie jest plik stanu pulpitu")));
    Exit();
}

TEST_F(GeneralCommandsHostTest, TheRibbonIsMinimisedAndExpandedAndTheScreensKeepItAcrossARestart)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_RIBBON_MINIMIZE));
    EXPECT_TRUE(Frame().GetRibbonsFactory()->GetRibbonBar()->IsRibbonMinimized());
    ActiveScreen().SetTitle(QStringLiteral("Poranek"));
    Exit();

    ASSERT_TRUE(Start());
    // After the restart the screen title and the minimised ribbon both come back, so both are
    // stored with the screens.
    EXPECT_EQ(ActiveScreen().GetTitle(), QStringLiteral("Poranek"));
    EXPECT_TRUE(Frame().GetRibbonsFactory()->GetRibbonBar()->IsRibbonMinimized());
    EXPECT_TRUE(target.ExecuteCommand(CmdTargetGeneral::ID_RIBBON_EXPAND));
    EXPECT_FALSE(Frame().GetRibbonsFactory()->GetRibbonBar()->IsRibbonMinimized());
    Exit();
}
}
