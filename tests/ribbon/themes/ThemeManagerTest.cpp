/*
 * Tests for applying ribbon themes. Each theme index maps to a theme folder and two ini files: one
 * for the ribbon's colours and one for the application skin's palette and style sheet. Applying a
 * theme must put both on PaintManager and QApplication. The fixture points the program folder at a
 * temporary directory, so copies the tests write into its Style folder are found before the
 * built-in resources. It also registers a frame that forwards theme loading straight to
 * ThemeManager, and applies the default theme before and after each test. Other tests cover the
 * theme commands, loading the current theme again, broken or unsafe files leaving the look
 * unchanged, and caption contrast on context headers.
 */
#include "platform/base/AppPaths.h"
#include "platform/base/ColourContrast.h"
#include "platform/toolkit/PaintManager.h"
#include "platform/toolkit/RibbonDefs.h"
#include "ribbon/RibbonCommandIds.h"
#include "ribbon/themes/ApplicationSkin.h"
#include "ribbon/themes/IRibbonThemeFrame.h"
#include "ribbon/themes/KelvoraRibbonPaintManager.h"
#include "ribbon/themes/RibbonThemeColors.h"
#include "ribbon/themes/RibbonThemeCommands.h"
#include "ribbon/themes/RibbonThemes.h"
#include "ribbon/themes/ThemeManager.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using namespace RibbonCommandIds;

// The main frame's part of loading a theme, without the frame.
struct ThemeLoadingFrame : IRibbonThemeFrame
{
    bool LoadRibbonTheme(const QString& themeName, const QString& iniName, const QString& normalIniName) override
    {
        // Forwarding straight to the manager lets ApplyRibbonTheme, through SetRibbonThemeFrame,
        // reach LoadTheme with no main window.
        return ThemeManager::Instance().LoadTheme(themeName, iniName, normalIniName);
    }
};

struct ThemeFiles
{
    QString themeName;
    QString iniName;
    QString normalIniName;
};

ThemeFiles FilesOf(int index)
{
    // Splits the theme's name string into a folder name and a colour name, derives the ribbon ini
    // from both and the skin ini from the colour alone.
    ThemeFiles files;
    QString colorName;
    SplitThemeString(GetRibbonThemeName(index), files.themeName, colorName);
    files.iniName = GetRibbonThemeIniName(files.themeName, colorName);
    files.normalIniName = GetRibbonThemeNormalIniName(colorName);
    return files;
}

QString ReadText(const QString& path)
{
    QFile file(path);
    // An unreadable file reads as an empty string, which then fails WriteStyleCopy's contains
    // check for any non-empty line.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The program's folder is a temporary one whose "Style" folder may hold theme files of the
// test's making; the default theme is current before and after each test.
class ThemeManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TestApplication::Ensure(); }

    void SetUp() override
    {
        // The executable folder is global, so it is saved here and restored in TearDown. Applying
        // the default theme first makes every test start from the same look.
        m_savedFolder = AppPaths::ExecutableFolder();
        AppPaths::SetExecutableFolder(m_folder.path());
        SetRibbonThemeFrame(&frame);
        ASSERT_TRUE(ApplyRibbonTheme(kDefaultRibbonThemeIndex));
    }

    void TearDown() override
    {
        // The folder is restored before the default is applied again, so the default loads from
        // the real files and not from a test's copy.
        AppPaths::SetExecutableFolder(m_savedFolder);
        ASSERT_TRUE(ApplyRibbonTheme(kDefaultRibbonThemeIndex));
        SetRibbonThemeFrame(nullptr);
    }

    // The built-in file with one line changed (or removed, for an empty replacement), written
    // into the "Style" folder.
    void WriteStyleCopy(const QString& themeName, const QString& fileName, const QString& line, const QString& replacement)
    {
        // The built-in file comes from the Qt resource path of that theme folder.
        QString text = ReadText(QStringLiteral(":/themes/%1/%2").arg(themeName, fileName));
        ASSERT_TRUE(text.contains(line)) << line.toStdString();
        // The line is matched together with its line feed, so an empty replacement drops the whole
        // line.
        text.replace(line + QLatin1Char('\n'), replacement.isEmpty() ? QString() : replacement + QLatin1Char('\n'));
        const QString folder = QDir(AppPaths::StyleFolder()).filePath(themeName);
        // mkpath creates the Style folder and the theme folder below it as needed.
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    ThemeLoadingFrame frame;

private:
    QTemporaryDir m_folder;
    QString m_savedFolder;
};

TEST_F(ThemeManagerTest, EveryThemePutsItsFilesColoursOnTheProgram)
{
    // Loads each theme's two files on their own, then checks that applying the theme leaves the
    // same colours in PaintManager, QApplication's palette and style sheet, and the manager's ini
    // name.
    for (int index = 0; index < kRibbonThemeCount; ++index)
    {
        const ThemeFiles files = FilesOf(index);
        RibbonThemeColors colors;
        ApplicationSkin skin;
        QString errorText;
        ASSERT_TRUE(colors.Load(ThemeManager::FindThemeFile(files.themeName, files.iniName), &errorText))
            << errorText.toStdString();
        ASSERT_TRUE(skin.Load(ThemeManager::FindThemeFile(files.themeName, files.normalIniName), &errorText))
            << errorText.toStdString();

        ASSERT_TRUE(ApplyRibbonTheme(index)) << index;
        const PaintManager& look = PaintManager::Instance();
        EXPECT_EQ(look.GetRibbonPalette().frame, colors.GetRibbonPalette().frame) << index;
        EXPECT_EQ(look.GetRibbonPalette().ContextColor(RibbonContextColorOrange),
                  colors.GetRibbonPalette().ContextColor(RibbonContextColorOrange));
        for (const int colorIndex : RibbonThemeColors::XtremeColorIndexes())
            EXPECT_EQ(look.GetXtremeColor(colorIndex), colors.GetXtremeColors().value(colorIndex)) << colorIndex;
        // The lookup is given lowercase names while the stored key is built from mixed case, so
        // the two must still meet.
        EXPECT_EQ(look.GetImageColor(QStringLiteral("toolbar"), QStringLiteral("controlgalleryborder")),
                  colors.GetImageColors().value(PaintManager::ImageColorKey(QStringLiteral("Toolbar"),
                                                                            QStringLiteral("ControlGalleryBorder"))));
        EXPECT_NE(dynamic_cast<const KelvoraRibbonPaintManager*>(&look.GetRibbonPaintManager()), nullptr);
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), skin.GetPalette().color(QPalette::Window));
        EXPECT_EQ(qApp->styleSheet(), skin.GetStyleSheet());
        EXPECT_EQ(ThemeManager::Instance().GetIniName(), files.iniName);
    }
}

TEST_F(ThemeManagerTest, ThemeCommandsSwitchTheFramesAndTheRibbonsColours)
{
    QMainWindow mainWindow;
    RibbonThemeCommands commands;
    const QColor before = mainWindow.palette().color(QPalette::Window);

    // ID_THEME_2010_BLACK selects theme index 5. Its ribbon frame colour and the main window's
    // window colour are checked against that theme's values.
    ASSERT_TRUE(commands.ExecuteCommand(ID_THEME_2010_BLACK));

    EXPECT_EQ(GetCurrentRibbonThemeIndex(), 5);
    EXPECT_EQ(PaintManager::Instance().GetRibbonPalette().frame, QColor(0x47, 0x47, 0x47));
    EXPECT_EQ(mainWindow.palette().color(QPalette::Window), QColor(0xD4, 0xD4, 0xD4));
    EXPECT_NE(mainWindow.palette().color(QPalette::Window), before);
    // The ids from ID_THEME_2007_BLUE to ID_THEME_2010_SILVER are walked as a range, and only the
    // executed one reports checked.
    for (std::uint32_t id = ID_THEME_2007_BLUE; id <= ID_THEME_2010_SILVER; ++id)
    {
        CmdUI cmdUI(id);
        ASSERT_TRUE(commands.UpdateCommandUI(cmdUI));
        EXPECT_EQ(cmdUI.Checked(), id == ID_THEME_2010_BLACK ? 1 : 0) << id;
    }
    // The settings' re-application after a save keeps it.
    ASSERT_TRUE(ApplyRibbonTheme(GetCurrentRibbonThemeIndex()));
    EXPECT_EQ(PaintManager::Instance().GetRibbonPalette().frame, QColor(0x47, 0x47, 0x47));
}

// A window gives its texts its style's colours after it is shown. Loading the theme on screen
// again (as a settings save does) must leave them: setting the application's look again has Qt
// give every widget back the palette it had when first shown.
TEST_F(ThemeManagerTest, TheThemeOnScreenLoadedAgainLeavesTheColoursWindowsGaveTheirTexts)
{
    // The label gets its own text colour after the window is shown. Loading theme 5 again must
    // keep that colour and the application palette. A different theme must change the window
    // colour, and the window must follow it.
    ASSERT_TRUE(ApplyRibbonTheme(5));
    QWidget window;
    auto* text = new QLabel(QStringLiteral("Liczba"), &window);
    window.show();
    QCoreApplication::processEvents();
    const QColor styleColour(0x20, 0x40, 0x60);
    QPalette colours = text->palette();
    colours.setColor(QPalette::WindowText, styleColour);
    text->setPalette(colours);
    const QPalette skin = QApplication::palette();

    ASSERT_TRUE(ApplyRibbonTheme(GetCurrentRibbonThemeIndex()));
    QCoreApplication::processEvents();
    EXPECT_EQ(text->palette().color(QPalette::WindowText), styleColour);
    EXPECT_EQ(QApplication::palette(), skin);

    // Another theme is a new look: the frame's colours change.
    ASSERT_TRUE(ApplyRibbonTheme(0));
    EXPECT_NE(QApplication::palette().color(QPalette::Window), skin.color(QPalette::Window));
    EXPECT_EQ(window.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

TEST_F(ThemeManagerTest, OnlyTheSevenThemeCommandsAreTaken)
{
    RibbonThemeCommands commands;
    // The two family ids and the id just past ID_THEME_2010_SILVER are refused by both calls, and
    // the current theme stays the default.
    for (const std::uint32_t id : {ID_THEME_OFFICE2007, ID_THEME_OFFICE2010, ID_THEME_2010_SILVER + 1})
    {
        CmdUI cmdUI(id);
        EXPECT_FALSE(commands.ExecuteCommand(id)) << id;
        EXPECT_FALSE(commands.UpdateCommandUI(cmdUI)) << id;
    }
    EXPECT_EQ(GetCurrentRibbonThemeIndex(), kDefaultRibbonThemeIndex);
}

TEST_F(ThemeManagerTest, ACopyInTheStyleFolderComesFirst)
{
    // The copy differs only in its frame colour, so reading 0x123456 after applying theme 0 shows
    // the Style folder copy was used.
    WriteStyleCopy(QStringLiteral("Office2007"), QStringLiteral("Office2007Blue.ini"), QStringLiteral("Frame=#BFDBFF"),
                   QStringLiteral("Frame=#123456"));
    ASSERT_TRUE(ApplyRibbonTheme(0));
    EXPECT_EQ(PaintManager::Instance().GetRibbonPalette().frame, QColor(0x12, 0x34, 0x56));
}

TEST_F(ThemeManagerTest, ABrokenThemeLeavesTheLookAsItWas)
{
    // Each case breaks one file in its own way: a missing ribbon key, a colour name instead of hex
    // digits, five hex digits, a missing skin key, and a comment after a colour.
    const struct
    {
        const char* file;
        const char* line;
        const char* replacement;
    } cases[] = {
        {"Office2007Blue.ini", "Frame=#BFDBFF", ""},
        {"Office2007Blue.ini", "Orange=#EE852F", "Orange=orange"},
        {"Office2007Blue.ini", "41=#F6F9FE", "41=#F6F9F"},
        {"NormalBlue.ini", "Highlight=#3D7CC9", ""},
        {"NormalBlue.ini", "Border=#8DB2E3", "Border=#8DB2E3 ; blue"},
    };
    // Theme 2 is on screen first, so a failed load of theme 0 can be told from the look that must
    // stay.
    ASSERT_TRUE(ApplyRibbonTheme(2));
    const RibbonPalette ribbonBefore = PaintManager::Instance().GetRibbonPalette();
    const QPalette paletteBefore = QApplication::palette();
    const QString styleSheetBefore = qApp->styleSheet();
    for (const auto& c : cases)
    {
        WriteStyleCopy(QStringLiteral("Office2007"), QLatin1String(c.file), QLatin1String(c.line),
                       QLatin1String(c.replacement));
        // The load fails, and the index, ribbon palette, application palette and style sheet all
        // stay as they were.
        EXPECT_FALSE(ApplyRibbonTheme(0)) << c.line;
        EXPECT_EQ(GetCurrentRibbonThemeIndex(), 2);
        EXPECT_EQ(PaintManager::Instance().GetRibbonPalette().frame, ribbonBefore.frame);
        EXPECT_EQ(PaintManager::Instance().GetRibbonPalette().ContextColor(RibbonContextColorOrange),
                  ribbonBefore.ContextColor(RibbonContextColorOrange));
        EXPECT_EQ(QApplication::palette(), paletteBefore);
        EXPECT_EQ(qApp->styleSheet(), styleSheetBefore);
        // The broken copy is removed so the next case breaks only its own line.
        QFile::remove(QDir(AppPaths::StyleFolder()).filePath(QStringLiteral("Office2007/") + QLatin1String(c.file)));
    }
}

TEST_F(ThemeManagerTest, MissingOrUnsafeNamesLoadNothing)
{
    // Names that must load nothing: an unknown theme folder, an unknown ini, an empty skin name,
    // and names with ".." that would step out of the theme folder.
    const ThemeFiles cases[] = {
        {QStringLiteral("Office2013"), QStringLiteral("Office2013Blue.ini"), QStringLiteral("NormalBlue.ini")},
        {QStringLiteral("Office2007"), QStringLiteral("Office2007Green.ini"), QStringLiteral("NormalBlue.ini")},
        {QStringLiteral("Office2007"), QStringLiteral("Office2007Blue.ini"), QString()},
        {QStringLiteral(".."), QStringLiteral("Office2007/Office2007Blue.ini"), QStringLiteral("NormalBlue.ini")},
        {QStringLiteral("Office2007"), QStringLiteral("../Office2010/Office2010Blue.ini"), QStringLiteral("NormalBlue.ini")},
    };
    for (const ThemeFiles& c : cases)
        EXPECT_FALSE(ThemeManager::Instance().LoadTheme(c.themeName, c.iniName, c.normalIniName))
            << c.themeName.toStdString() << " " << c.iniName.toStdString();
    // None of the failed loads changed the ini name that the fixture's default theme set.
    EXPECT_EQ(ThemeManager::Instance().GetIniName(), QStringLiteral("Office2007Black.ini"));
}
}

// Every context header of every theme captions itself readably on the whole of its gradient,
// wherever black or white can; the Jasny red's darkened caption read at 3.3:1 at its foot.
TEST_F(ThemeManagerTest, EveryContextHeaderCaptionReadsOnItsHeader)
{
    // Each context header runs from its colour lightened by kContextLightening at the top to the
    // colour itself at the foot, so a caption is judged by its worse contrast against the two
    // ends.
    for (int index = 0; index < kRibbonThemeCount; ++index)
    {
        const ThemeFiles files = FilesOf(index);
        RibbonThemeColors colors;
        QString errorText;
        ASSERT_TRUE(colors.Load(ThemeManager::FindThemeFile(files.themeName, files.iniName), &errorText))
            << errorText.toStdString();
        const RibbonPalette& palette = colors.GetRibbonPalette();
        for (int context = RibbonContextColorBlue; context <= RibbonContextColorOrange; ++context)
        {
            const QColor bottom = palette.ContextColor(context);
            const QColor top = bottom.lighter(RibbonPalette::kContextLightening);
            const auto worst = [&](const QColor& caption) {
                return std::min(ColourContrast::Ratio(caption, top), ColourContrast::Ratio(caption, bottom));
            };
            // The caption must reach kReadable, or, where neither black nor white does, the better
            // of those two. For example, if black's worst is 2.8 and white's 2.5, both below
            // kReadable, the caption must reach 2.8.
            const double reachable = std::min(ColourContrast::kReadable,
                                              std::max(worst(QColor(Qt::black)), worst(QColor(Qt::white))));
            EXPECT_GE(worst(palette.ContextCaptionColor(context)), reachable)
                << files.iniName.toStdString() << " context " << context << " " << bottom.name().toStdString();
        }
    }
}
