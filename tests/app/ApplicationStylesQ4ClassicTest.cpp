/*
 * Tests of the classic application's styles and themes. Each test starts the program through the
 * fixture's Start, checks the styles container, ribbon theme or settings, and calls Exit, which
 * writes the user's styles and the globals. A second Start then shows what the next run reads
 * back. The cases cover: the stored theme name choosing the ribbon theme and its ini file, user
 * styles surviving a restart, a style file that cannot be parsed outliving the exit save, a run
 * with no theme files falling back to one built-in style, and the orders sheet module's dark
 * default style.
 */
#include "app/ApplicationStylesQ4Classic.h"
#include "app/MediatorSettingsQ4Classic.h"
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/app/ApplicationStylesIO.h"
#include "core/mediator/AppMediator.h"
#include "core/settings/GeneralSettingsGroupManagerBase.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "platform/base/AppPaths.h"
#include "platform/settings/Settings.h"
#include "ribbon/themes/RibbonThemes.h"
#include "ribbon/themes/ThemeManager.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/ClassicAppFixture.h"

#include <QDir>
#include <QFile>

class ApplicationStylesQ4ClassicTest : public ClassicAppFixture
{
protected:
    // Releasing the singleton keeps one test's styles out of the next, whatever state Exit left it
    // in.
    ~ApplicationStylesQ4ClassicTest() override { StylesContainer::Release(); }

    static QStringList UserStyleFiles()
    {
        // Only regular files matching the extension, sorted by name; a folder that does not exist
        // gives an empty list.
        return QDir(UserStylesFolder()).entryList({QStringLiteral("*.q4style")}, QDir::Files, QDir::Name);
    }
};

TEST_F(ApplicationStylesQ4ClassicTest, TheThemeTheGlobalsNameGivesTheFrameItsColourThemeAtStart)
{
    // A row holds the ApplicationStyle value written to the globals, the style the run selects,
    // the expected ribbon theme name and the theme manager's ini file.
    const struct
    {
        const char* stored;
        const char* selected;
        const char* ribbonTheme;
        const char* iniName;
    } cases[] = {
        {"Jasny", "Jasny", "Office2007;Blue", "Office2007Blue.ini"},
        {"Srebrny", "Srebrny", "Office2010;Silver", "Office2010Silver.ini"},
        // A theme that is not there: "Czarny" for the run, while the settings keep the choice.
        {"Zielony", "Czarny", "Office2010;Black", "Office2010Black.ini"},
    };
    for (const auto& testCase : cases)
    {
        // The globals are rewritten before every start, so each case begins from its own stored
        // name.
        WriteGlobals({{QStringLiteral("DataVersion"), QStringLiteral("4.2.210.1")},
                      {QStringLiteral("ApplicationStyle"), QString::fromUtf8(testCase.stored)}});
        ASSERT_TRUE(Start()) << testCase.stored;
        EXPECT_EQ(GetRibbonThemeName(GetCurrentRibbonThemeIndex()), QString::fromLatin1(testCase.ribbonTheme));
        EXPECT_EQ(ThemeManager::Instance().GetIniName(), QString::fromLatin1(testCase.iniName));
        EXPECT_EQ(ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().GetCurrentStyle()->GetName(),
                  QString::fromUtf8(testCase.selected));
        // The stored choice keeps the unknown name while running, even when the run shows
        // "Czarny".
        EXPECT_EQ(Settings().GetGlobalSettings()->GetApplicationStyleName(), QString::fromUtf8(testCase.stored));
        Exit();
        // Exit writes the globals back, and the unknown name must survive that write too.
        EXPECT_EQ(std::as_const(*ReadGlobals())[QStringLiteral("ApplicationStyle")].ToString(),
                  QString::fromUtf8(testCase.stored));
    }
    // None of the three starts may log this text, including the one with the missing theme.
    EXPECT_FALSE(LogText().contains(QStringLiteral("Program działa bez")));
}

TEST_F(ApplicationStylesQ4ClassicTest, TheUsersStylesAreSavedAtTheEndAndReadByTheNextRun)
{
    ASSERT_TRUE(Start());
    StylesContainer& styles = StylesContainer::Instance();
    ASSERT_GT(styles.GetCount(), 0);
    std::deque<std::shared_ptr<StyleBase>> all;
    styles.GetAllStyles(all);
    // Renaming the front style is a user's change that Exit must save.
    all.front()->SetName(QStringLiteral("Mój styl"));
    Exit();
    // Exit empties the container, so the later lookup can only succeed from files read by the next
    // start.
    EXPECT_EQ(StylesContainer::Instance().GetCount(), 0);
    EXPECT_FALSE(UserStyleFiles().isEmpty());

    ASSERT_TRUE(Start());
    // FindStyle by name returns an id, with 0 meaning not found.
    EXPECT_NE(StylesContainer::Instance().FindStyle(QStringLiteral("Mój styl")), 0);
    Exit();
    EXPECT_TRUE(LogText().contains(QStringLiteral("Wczytano style okien")));
}

TEST_F(ApplicationStylesQ4ClassicTest, AStyleFileTheProgramCannotReadOutlivesTheSaveAtTheEnd)
{
    // Bytes that are not a style file the program can read.
    const QByteArray unreadable = QByteArrayLiteral("styl z innej wersji");
    QDir().mkpath(UserStylesFolder());
    {
        QFile file(QDir(UserStylesFolder()).filePath(QStringLiteral("obcy.q4style")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(unreadable);
    }
    ASSERT_TRUE(Start());
    Exit();

    QFile file(QDir(UserStylesFolder()).filePath(QStringLiteral("obcy.q4style")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), unreadable);
    // More than one file: the unreadable one plus at least one the exit save wrote.
    EXPECT_GT(UserStyleFiles().size(), 1);
}

TEST_F(ApplicationStylesQ4ClassicTest, WithoutThemeFilesTheBuiltInBlackStyleIsSelectedAndTheStartGoesOn)
{
    // The executable folder points at the empty test home, so no theme files can be found.
    AppPaths::SetExecutableFolder(home.Path());
    ApplicationStylesQ4Classic styles;
    // A styles object is built and loaded without starting the program, so only loading is
    // exercised.
    ApplicationStylesIO(styles, QString::fromUtf8(AppPaths::kProductName)).LoadApplicationStyles();
    // Loading the themes still reports success when there are no files.
    EXPECT_TRUE(styles.LoadApplicationThemes());
    ASSERT_EQ(styles.GetApplicationStyles().GetCount(), 1);
    EXPECT_EQ(styles.GetApplicationStyles().GetCurrentStyle()->GetName(), QStringLiteral("Czarny"));
    EXPECT_EQ(styles.GetRibbonThemeName(), QStringLiteral("Office2007;Black"));
    // Its window styles are the built-in default styles.
    EXPECT_FALSE(styles.GetApplicationStyles().GetCurrentStyle()->GetWindowStyles().empty());
}

TEST_F(ApplicationStylesQ4ClassicTest, TheOrdersSheetStyleIsAStyleOfTheProgramAndItsThemes)
{
    ASSERT_TRUE(Start());
    auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
    ASSERT_NE(sheets, nullptr);
    ASSERT_NE(sheets->GetGeneralSettingsGroup(), nullptr);
    EXPECT_EQ(sheets->GetGeneralSettingsGroup()->GetGroupId(), 3u);

    // The selected theme ("Czarny") gives the module its dark default style.
    StylesContainer& styles = StylesContainer::Instance();
    // The dark default's guid for the orders sheet type is looked up as an id; 0 would mean it was
    // not loaded.
    const int darkId = styles.FindStyle(DefaultStyles::Guid(StyleOrdersSheet::Type, DefaultStyles::Look::Dark));
    ASSERT_NE(darkId, 0);
    EXPECT_EQ(sheets->GetModuleStyle(), styles.FindStyle(darkId, StyleOrdersSheet::Type));
    // The module's style is also the default registered for the orders sheet kind.
    EXPECT_EQ(StyleKinds::DefaultStyle(StyleOrdersSheet::Type), sheets->GetModuleStyle());

    // A user's change of it is kept in the user's styles and read by the next run.
    sheets->GetModuleStyle()->SetName(QStringLiteral("Mój arkusz"));
    Exit();
    ASSERT_TRUE(Start());
    const int kept = StylesContainer::Instance().FindStyle(QStringLiteral("Mój arkusz"));
    ASSERT_NE(kept, 0);
    // The kept style must still be of the orders sheet kind, not just a style with that name.
    EXPECT_NE(StylesContainer::Instance().FindStyle(kept, StyleOrdersSheet::Type), nullptr);
    Exit();
}
