/*
 * Checks ThemeExporter, which reads each module's window style id and then either writes a theme
 * file holding each styled module's style GUID and the application's theme value, or names the
 * modules that have no stored style and asks for no file. The fixture's modules have the style ids
 * 5, 0 and 9, and the fixture's styles turn an id n into "{GUID-n}". A module answering 0 stays
 * out of the theme, while one answering -2 is named in the message. One test writes through the
 * real styles container and reads the file back with ApplicationStyle.
 */
#include "core/app/ThemeExporter.h"
#include "platform/base/AppPaths.h"
#include "platform/settings/Settings.h"
#include "styles/engine/ApplicationStyle.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StylesContainer.h"
#include "tests/core/app/FakeApplicationStyles.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

class ThemeExporterTest : public ::testing::Test
{
protected:
    ThemeExporterTest()
    {
        TestApplication::Ensure();
        chart.styleId = 5;
        // A module without window styles (the alerts) answers 0 and stays out of the theme.
        table.styleId = 0;
        offers.styleId = 9;
    }

    // A new exporter over the three modules in this order, which is also the order in which the
    // message names them.
    ThemeExporter Exporter() { return ThemeExporter(styles, {&chart, &table, &offers}); }

    TempHome home;
    ScopedFakeDialogs dialogs;
    FakeApplicationStyles styles;
    FakeModule<IGenericModule> chart{QStringLiteral("Chart")};
    FakeModule<IGenericModule> table{QStringLiteral("Table")};
    FakeModule<IGenericModule> offers{QStringLiteral("Offers")};
};

TEST_F(ThemeExporterTest, AModuleWithoutAStoredWindowStyleIsNamedAndNoFileIsWritten)
{
    struct Case
    {
        // -2 stands for a module without a stored window style; 9 is a stored one.
        int tableStyle;
        int offersStyle;
        QString listed;
    };
    const Case cases[] = {
        {-2, 9, QStringLiteral("\nTable")},
        {-2, -2, QStringLiteral("\nTable\nOffers")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.listed.toStdString());
        // The test reads boxes and requests from these dialogs, so each case counts only its own.
        ScopedFakeDialogs fresh;
        table.styleId = c.tableStyle;
        offers.styleId = c.offersStyle;
        fresh.FileDialog().SetAnswer(QDir(home.Path()).filePath(QStringLiteral("motyw.q4theme")));

        EXPECT_FALSE(Exporter().Export());
        ASSERT_EQ(fresh.MessageBox().Boxes().size(), 1u);
        EXPECT_EQ(fresh.MessageBox().Boxes()[0].text,
                  QStringLiteral("Moduły\n") + c.listed + QStringLiteral("\n posiadają styl własny bądź nie mają otwartego okna."));
        EXPECT_TRUE(fresh.FileDialog().Requests().empty()) << "the file is not even asked for";
        // The answer set above is never used: no theme file appears in the home folder.
        EXPECT_EQ(QDir(home.Path()).entryList({QStringLiteral("*.q4theme")}, QDir::Files), QStringList());
    }
}

TEST_F(ThemeExporterTest, TheThemeHoldsEachNamedStylesGuidAndTheRibbonTheme)
{
    const QString path = QDir(home.Path()).filePath(QStringLiteral("motyw.q4theme"));
    dialogs.FileDialog().SetAnswer(path);
    EXPECT_TRUE(Exporter().Export());

    ASSERT_EQ(dialogs.FileDialog().Requests().size(), 1u);
    EXPECT_EQ(dialogs.FileDialog().Requests()[0].defaultExtension, QStringLiteral("q4theme"));
    EXPECT_EQ(dialogs.FileDialog().Requests()[0].filter, QStringLiteral("Motywy (*.q4theme)|*.q4theme||"));
    // A fresh home has no documents folder: the name is proposed in the home folder.
    EXPECT_EQ(dialogs.FileDialog().Requests()[0].fileName, QDir(home.Path()).filePath(QStringLiteral("Motyw.q4theme")));
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 1u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].text, QStringLiteral("Zapisano motyw w pliku \"%1\".").arg(path));
    Settings theme;
    ASSERT_TRUE(theme.LoadFromFile(path, QStringLiteral("Q4Theme")));
    const Settings& read = theme;
    // The chart's id 5 is written as the GUID the fixture's styles give for it; the table, with id
    // 0, has no entry.
    EXPECT_EQ(read[QStringLiteral("WindowStyles")][QStringLiteral("Chart")].ToString(), QStringLiteral("{GUID-5}"));
    EXPECT_EQ(read[QStringLiteral("WindowStyles")][QStringLiteral("Offers")].ToString(), QStringLiteral("{GUID-9}"));
    EXPECT_FALSE(read[QStringLiteral("WindowStyles")].Exists(QStringLiteral("Table")));
    EXPECT_EQ(read[QStringLiteral("ApplicationStyle")].ToString(), QStringLiteral("Office2010;Black"));
}

TEST_F(ThemeExporterTest, ACancelledDialogWritesNothing)
{
    // No answer is set, so the dialog is cancelled, Export returns false and no file is written.
    EXPECT_FALSE(Exporter().Export());
    EXPECT_EQ(QDir(home.Path()).entryList({QStringLiteral("*.q4theme")}, QDir::Files), QStringList());
}

TEST_F(ThemeExporterTest, AWrittenThemeReadsBackToTheSameWindowStyles)
{
    // The styles the real container keeps, known in the file by their GUIDs.
    class ContainerStyles : public FakeApplicationStyles
    {
    public:
        // Gives the real GUIDs of the container's styles, so that ApplicationStyle can map them
        // back to ids when it reads the file.
        QString GetStyleGuid(int styleId) override { return StylesContainer::Instance().GetStyleGuid(styleId); }
    } containerStyles;
    const std::shared_ptr<StyleBase> chartStyle = StyleBase::CreateStyleFromType(StyleChartWindow::Type);
    const std::shared_ptr<StyleBase> tableStyle = StyleBase::CreateStyleFromType(StyleTable::Type);
    const std::shared_ptr<StyleBase> offersStyle = StyleBase::CreateStyleFromType(StyleOffers::Type);
    // The three styles get ids in the container; the table now has one as well, so all three
    // modules go into the theme.
    for (const auto& style : {chartStyle, tableStyle, offersStyle})
        StylesContainer::Instance().AddStyle(style);
    chart.styleId = chartStyle->GetId();
    table.styleId = tableStyle->GetId();
    offers.styleId = offersStyle->GetId();
    const QString path = QDir(home.Path()).filePath(QStringLiteral("Motyw.q4theme"));
    dialogs.FileDialog().SetAnswer(path);

    EXPECT_TRUE(ThemeExporter(containerStyles, {&chart, &table, &offers}).Export());
    ApplicationStyle read;
    ASSERT_TRUE(read.LoadFromFile(path));
    const std::map<QString, int> expected = {
        {QStringLiteral("Chart"), chartStyle->GetId()},
        {QStringLiteral("Table"), tableStyle->GetId()},
        {QStringLiteral("Offers"), offersStyle->GetId()},
    };
    // Reading the file gives back each module's id, the table's included.
    EXPECT_EQ(read.GetWindowStyles(), expected);
    EXPECT_EQ(read.GetThemeValue(), QStringLiteral("Office2010;Black"));
    for (const auto& style : {chartStyle, tableStyle, offersStyle})
        StylesContainer::Instance().RemoveStyle(style->GetId());
}

TEST_F(ThemeExporterTest, TheThemeIsProposedInTheDocumentsFolderWhenThereIsOne)
{
    const QString documents = QDir(home.Path()).filePath(QStringLiteral("Documents"));
    // A Documents folder in the home makes the exporter propose the file there; the dialog is
    // cancelled, so Export still returns false.
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_FALSE(Exporter().Export());
    ASSERT_EQ(dialogs.FileDialog().Requests().size(), 1u);
    EXPECT_EQ(dialogs.FileDialog().Requests()[0].fileName, QDir(documents).filePath(QStringLiteral("Motyw.q4theme")));
}
