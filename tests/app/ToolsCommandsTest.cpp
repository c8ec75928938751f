// The screenshot, the additional log buffer and the theme export are reached from the "Narzędzia"
// tab, the screenshot also by F12, and each writes its file.

#include "app/CmdTargetGeneral.h"
#include "core/mediator/AppMediator.h"
#include "platform/base/AppPaths.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonCommandIds.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace
{
class ToolsCommandsTest : public ClassicAppFixture
{
protected:
    PulpitFrame& Frame() const { return *dynamic_cast<PulpitFrame*>(App().GetPulpitFrame()); }
    // The control as the tools tab shows it, brought up to date.
    RibbonControl* ToolsControl(std::uint32_t id) const
    {
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        RibbonTabBase* tools = ribbon ? ribbon->FindTab(34102) : nullptr;
        if (!tools)
            return nullptr;
        ribbon->SetCurrentTab(tools);
        return tools->FindControl(id);
    }
    QStringList Screenshots() const
    {
        return QDir(QDir(Mediator().GetUserDocumentsFolder()).filePath(QStringLiteral("Screenshots")))
            .entryList({QStringLiteral("*.png")}, QDir::Files);
    }

    ScopedFakeDialogs dialogs;
};
}

TEST_F(ToolsCommandsTest, TheScreenshotIsTakenFromTheToolsTabAndByF12)
{
    ASSERT_TRUE(Start());
    RibbonControl* screenshot = ToolsControl(RibbonCommandIds::ID_SCREENSHOT);
    ASSERT_NE(screenshot, nullptr);
    EXPECT_TRUE(screenshot->GetEnabled());
    screenshot->OnExecute();
    EXPECT_EQ(Screenshots().size(), 1);

    Frame().show();
    Frame().activateWindow();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([this] { return Frame().isActiveWindow(); }));
    QTest::keyClick(&Frame(), Qt::Key_F12);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([this] { return Screenshots().size() == 2; }));
    Exit();
}

// The buffer holds what the market feed served to whom, and its save names the file.
TEST_F(ToolsCommandsTest, TheLogBufferIsSavedFromTheToolsTab)
{
    ASSERT_TRUE(Start());
    const QString path = QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("LogAdditionalBuffer.txt"));
    QFile::remove(path);
    ASSERT_TRUE(Frame().OnCmdMsg(CmdTargetGeneral::ID_SESSION_STATISTICS, CmdTarget::kCommandCode, nullptr));
    RibbonControl* save = ToolsControl(RibbonCommandIds::ID_SAVE_ADDITIONAL_LOG_BUFFER);
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->GetEnabled());
    save->OnExecute();
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 2u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].text, QStringLiteral("Zapisanie zawartości bufora logów dodatkowych"));
    EXPECT_TRUE(dialogs.MessageBox().Boxes()[1].text.startsWith(
        QStringLiteral("Zapisano bufor logów dodatkowych w pliku \"%1\" (wpisów: ").arg(path)));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(QStringLiteral("Nowy odbiorca: statystyka sesji")));
    Exit();
}

// Outside extended mode the export is greyed out; in it the control reaches the export. A fresh
// start has no module window with a named style: the theme is written with the ribbon's colours,
// and the user is told the file and, by their windows' names, the modules left out.
TEST_F(ToolsCommandsTest, TheThemeExportIsOfferedInExtendedModeOnly)
{
    ASSERT_TRUE(Start());
    RibbonControl* plain = ToolsControl(RibbonCommandIds::ID_EXPORT_THEME);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->GetEnabled());
    Exit();

    ASSERT_TRUE(Start({QStringLiteral("--extended")}));
    RibbonControl* exportTheme = ToolsControl(RibbonCommandIds::ID_EXPORT_THEME);
    ASSERT_NE(exportTheme, nullptr);
    EXPECT_TRUE(exportTheme->GetEnabled());
    const QString theme = QDir(home.Path()).filePath(QStringLiteral("motyw.q4theme"));
    dialogs.FileDialog().SetAnswer(theme);
    exportTheme->OnExecute();
    // No window is open, so no module names its windows' style and the theme would be empty.
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 1u);
    const QString told = dialogs.MessageBox().Boxes()[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Moduły\n\n"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\n posiadają styl własny bądź nie mają otwartego okna.")));
    for (const char* module : {"Chart", "Table", "TransList"})
        EXPECT_TRUE(told.contains(QStringLiteral("\n%1\n").arg(QString::fromLatin1(module)))) << module;
    EXPECT_TRUE(dialogs.FileDialog().Requests().empty());
    EXPECT_FALSE(QFile::exists(theme));
    Exit();
}
