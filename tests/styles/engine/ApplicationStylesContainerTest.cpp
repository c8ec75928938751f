/*
 * Tests the container that loads application themes from a folder and applies the one selected. A
 * recording host stands in for the application: it gives out two fake modules and notes the stored
 * theme name and the ribbon theme. WriteTheme writes theme XML files for each test, and AddNamed
 * puts window styles into the global styles container so that themes can refer to them by GUID or
 * by name. The tests check file filtering, how names are formed, sort order, previews, selection
 * and fallbacks, and the shipped themes.
 */
#include "StylesFixture.h"

#include "styles/engine/ApplicationStylesContainer.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/IApplicationStyleHost.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/FakeConsumer.h"
#include "tests/support/GuiTestApplication.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <map>
#include <set>

namespace
{
// Notes the last window style id it was given; -100 means no style was applied.
class StyledModule : public FakeConsumer
{
public:
    using FakeConsumer::FakeConsumer;
    void FindWindowStyle(int styleId) override { windowStyleId = styleId; }
    int windowStyleId = -100;
};

// Finds only the modules that were put in the modules map and keeps the last stored name and
// ribbon theme it received.
class RecordingHost : public IApplicationStyleHost
{
public:
    IGenericModule* FindModule(const QString& moduleName) override
    {
        const auto found = modules.find(moduleName);
        return found == modules.end() ? nullptr : found->second;
    }
    void SetApplicationStyle(const QString& name) override { storedName = name; }
    void ApplyRibbonTheme(const QString& themeValue) override { theme = themeValue; }

    std::map<QString, IGenericModule*> modules;
    QString storedName;
    QString theme;
};

class ApplicationStylesContainerTest : public StylesFixture
{
protected:
    ApplicationStylesContainerTest()
    {
        // Only Table and Chart can be found, so window styles that a theme gives for other modules
        // have no module to reach.
        host.modules[QStringLiteral("Table")] = &table;
        host.modules[QStringLiteral("Chart")] = &chart;
    }

    // Writes a theme file whose ApplicationStyle node holds the ribbon theme, followed by the
    // given window-style XML, encoded as UTF-8.
    void WriteTheme(const QString& fileName, const QString& theme, const QString& windowStyles)
    {
        QFile file(folder + QLatin1Char('/') + fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Q4Theme>"
                                  "<n k=\"ApplicationStyle\" v=\"%1\"/>%2</Q4Theme>")
                       .arg(theme, windowStyles)
                       .toUtf8());
    }

    // Names the style before it is added, so that themes can find it by that name; the id it
    // returns is what a module receives.
    int AddNamed(std::shared_ptr<StyleBase> style, const QString& name)
    {
        style->SetName(name);
        return StylesContainer::Instance().AddStyle(style);
    }

    // Gives the theme names in the container's order.
    QStringList Names(const ApplicationStylesContainer& themes)
    {
        std::deque<std::shared_ptr<ApplicationStyle>> styles;
        themes.GetStyles(styles);
        QStringList names;
        for (const auto& style : styles)
            names.append(style->GetName());
        return names;
    }

    const QString folder = Folder(QStringLiteral("Style"));
    StyledModule table{QStringLiteral("Table"), QStringLiteral(".q4t")};
    StyledModule chart{QStringLiteral("Chart"), QStringLiteral(".q4c")};
    RecordingHost host;
    ApplicationStylesContainer themes{&host};
};
}

// With no theme files the load fails and logs a warning naming the folder. The built-in Czarny
// theme remains, and selecting an unknown name still selects it.
TEST_F(ApplicationStylesContainerTest, WithoutThemeFilesTheBuiltInStyleStillSelects)
{
    StylesContainer::Instance().LoadStyles(QString(), true);

    EXPECT_FALSE(themes.LoadStyles(folder));

    EXPECT_TRUE(Warnings().contains(folder));
    EXPECT_EQ(Names(themes), QStringList{QStringLiteral("Czarny")});
    themes.SelectStyleByName(QStringLiteral("Niebieski"));
    ASSERT_NE(themes.GetCurrentStyle(), nullptr);
    // A selection by name leaves the stored choice unchanged.
    EXPECT_EQ(host.storedName, QString()) << "the stored choice stays for the theme's return";
    EXPECT_EQ(host.theme, QStringLiteral("Office2007;Black"));
    const auto darkTable = DefaultStyles::Guid(StyleTable::Type, DefaultStyles::Look::Dark);
    // The built-in theme gives the table module the dark default table style.
    EXPECT_EQ(table.windowStyleId, StylesContainer::Instance().FindStyle(darkTable));
}

// The table style is referred to by its GUID and the chart style by its name. Alerts has no module
// in the host. Details names a style that does not exist.
TEST_F(ApplicationStylesContainerTest, ThemeAppliesItsWindowStylesByGuidAndByName)
{
    const int tableStyle = AddNamed(std::make_shared<StyleTable>(), QStringLiteral("Tabela nocna"));
    const int chartStyle = AddNamed(std::make_shared<StyleChartWindow>(), QStringLiteral("Wykres nocny"));
    const QString tableGuid = StylesContainer::Instance().GetStyleGuid(tableStyle);
    WriteTheme(QStringLiteral("_Nocny.q4theme"), QStringLiteral("Office2010;Black"),
               QStringLiteral("<n k=\"WindowStyles\"><n k=\"Table\" v=\"%1\"/><n k=\"Chart\" v=\"Wykres nocny\"/>"
                              "<n k=\"Alerts\" v=\"Wykres nocny\"/><n k=\"Details\" v=\"Brak\"/></n>")
                   .arg(tableGuid));

    ASSERT_TRUE(themes.LoadStyles(folder));
    // The leading underscore of the file name is not part of the theme name, so the file
    // "_Nocny.q4theme" gives the theme Nocny.
    themes.SelectStyleByName(QStringLiteral("Nocny"));

    EXPECT_EQ(table.windowStyleId, tableStyle);
    EXPECT_EQ(chart.windowStyleId, chartStyle);
    EXPECT_EQ(host.storedName, QString()) << "the stored name was selected, not chosen anew";
    EXPECT_EQ(host.theme, QStringLiteral("Office2010;Black"));
    const auto& windowStyles = themes.GetCurrentStyle()->GetWindowStyles();
    // A window-style name that cannot be resolved is kept with id 0.
    EXPECT_EQ(windowStyles.at(QStringLiteral("Details")), 0);
    // Selecting by index is a user's choice, so only this call stores the theme name in the host.
    EXPECT_TRUE(themes.SelectStyle(0));
    EXPECT_EQ(host.storedName, QStringLiteral("Nocny")) << "the user's choice is kept";
}

// Only .q4theme files that have a WindowStyles node are loaded. A file without the node and a file
// with broken XML are skipped with a warning, and a .txt file is not loaded at all.
TEST_F(ApplicationStylesContainerTest, BadFilesAndFilesWithoutWindowStylesAreSkipped)
{
    WriteTheme(QStringLiteral("Dobry.q4theme"), QStringLiteral("Office2007;Blue"),
               QStringLiteral("<n k=\"WindowStyles\"/>"));
    WriteTheme(QStringLiteral("BezStylow.q4theme"), QStringLiteral("Office2007;Blue"), QString());
    QFile broken(folder + QStringLiteral("/Zepsuty.q4theme"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<Q4Theme><n k=");
    broken.close();
    WriteTheme(QStringLiteral("Inny.txt"), QStringLiteral("Office2007;Blue"), QStringLiteral("<n k=\"WindowStyles\"/>"));

    ASSERT_TRUE(themes.LoadStyles(folder));

    EXPECT_EQ(Names(themes), QStringList{QStringLiteral("Dobry")});
    EXPECT_TRUE(Warnings().contains(QStringLiteral("BezStylow.q4theme")));
    EXPECT_TRUE(Warnings().contains(QStringLiteral("Zepsuty.q4theme")));
}

// File names lose their leading underscores and only the final extension. The list is sorted by
// theme name, so Czarny, from "__Czarny", comes between Biały and Zielony.theme even though '_'
// sorts after capital letters.
TEST_F(ApplicationStylesContainerTest, NamesPreviewsOrderAndSelection)
{
    GuiTestApplication::Ensure();
    const QString windowStyles = QStringLiteral("<n k=\"WindowStyles\"/>");
    WriteTheme(QStringLiteral("__Czarny.q4theme"), QStringLiteral("Office2010;Black"), windowStyles);
    WriteTheme(QStringLiteral("Zielony.theme.q4theme"), QStringLiteral("Office2007;Aqua"), windowStyles);
    WriteTheme(QStringLiteral("Biały.q4theme"), QStringLiteral("Office2007;Silver"), windowStyles);
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The picture's name is the ribbon theme "Office2007;Aqua" with the semicolon replaced by an
    // underscore, so it becomes Zielony.theme's preview at its own 40x30 size. Themes without a
    // picture get the default preview size.
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/Office2007_Aqua.png")));

    ASSERT_TRUE(themes.LoadStyles(folder));

    EXPECT_EQ(Names(themes), (QStringList{QStringLiteral("Biały"), QStringLiteral("Czarny"), QStringLiteral("Zielony.theme")}));
    std::deque<std::shared_ptr<ApplicationStyle>> styles;
    themes.GetStyles(styles);
    EXPECT_EQ(styles[2]->GetIndex(), 2);
    EXPECT_EQ(styles[2]->GetPreview().size(), QSize(40, 30));
    EXPECT_EQ(styles[0]->GetPreview().size(), QSize(ApplicationStyle::kPreviewWidth, ApplicationStyle::kPreviewHeight));

    EXPECT_EQ(themes.GetCurrentIndex(), 0);
    // Indexes outside 0 to 2 are refused, and afterwards no theme is current.
    EXPECT_FALSE(themes.SelectStyle(3));
    EXPECT_FALSE(themes.SelectStyle(-1));
    EXPECT_EQ(themes.GetCurrentStyle(), nullptr);
    EXPECT_TRUE(themes.SelectStyle(2));
    EXPECT_EQ(themes.GetCurrentIndex(), 2);
    EXPECT_EQ(host.theme, QStringLiteral("Office2007;Aqua"));

    // An unknown name falls back to Czarny, and names are matched without regard to case.
    themes.SelectStyleByName(QStringLiteral("Nieznany"));
    EXPECT_EQ(themes.GetCurrentStyle()->GetName(), QStringLiteral("Czarny"));
    themes.SelectStyleByName(QStringLiteral("czarny"));
    EXPECT_EQ(themes.GetCurrentStyle()->GetName(), QStringLiteral("Czarny"));
    themes.SelectStyleByName(QStringLiteral("Biały"));
    EXPECT_EQ(themes.GetCurrentIndex(), 0);

    // Once Czarny is gone, an unknown name falls back to Biały, which is first in order.
    QFile::remove(folder + QStringLiteral("/__Czarny.q4theme"));
    ASSERT_TRUE(themes.LoadStyles(folder));
    themes.SelectStyleByName(QStringLiteral("Nieznany"));
    EXPECT_EQ(themes.GetCurrentStyle()->GetName(), QStringLiteral("Biały"));
}

// Every shipped theme must name, for each of the eight listed modules, a style that exists and is
// of the module's kind. The two kinds that their own modules register are left out here.
TEST_F(ApplicationStylesContainerTest, ShippedThemesNameDefaultStylesOfTheirModulesKinds)
{
    StylesContainer& styles = StylesContainer::Instance();
    styles.LoadStyles(QString(), true);
    const std::map<QString, StyleType> kindOfModule = {
        {QStringLiteral("Table"), StyleTable::Type},
        {QStringLiteral("TransList"), StyleTransactionList::Type},
        {QStringLiteral("TransactionsMonitor"), StyleTransactionsMonitor::Type},
        {QStringLiteral("Details"), StyleDetails::Type},
        {QStringLiteral("Offers"), StyleOffers::Type},
        {QStringLiteral("Chart"), StyleChartWindow::Type},
        // The files generator lists its instruments in the table style.
        {QStringLiteral("FilesGenerator"), StyleTable::Type},
        // Linked data shows the details' figures in the details style.
        {QStringLiteral("MultiData"), StyleDetails::Type},
    };

    ASSERT_TRUE(themes.LoadStyles(TestPaths::Themes()));

    std::deque<std::shared_ptr<ApplicationStyle>> loaded;
    themes.GetStyles(loaded);
    EXPECT_GE(loaded.size(), 2u);
    EXPECT_TRUE(Names(themes).contains(QStringLiteral("Czarny")));
    for (const auto& theme : loaded)
    {
        // The orders sheet's and the statistics' kinds are registered by their modules; their
        // suites check those entries.
        const QStringList ownKinds = {QStringLiteral("Arkusz zlecen"), QStringLiteral("SessionStatistics")};
        std::size_t checked = 0;
        for (const auto& [moduleName, styleId] : theme->GetWindowStyles())
        {
            if (ownKinds.contains(moduleName))
                continue;
            ++checked;
            // A module that is missing from the map fails the test at once, so a new module in a
            // shipped theme needs an entry there.
            ASSERT_EQ(kindOfModule.count(moduleName), 1u) << moduleName.toStdString();
            EXPECT_NE(styles.FindStyle(styleId, kindOfModule.at(moduleName)), nullptr)
                << theme->GetName().toStdString() << " " << moduleName.toStdString();
        }
        // The count shows that each theme names all eight modules, not just some of them.
        EXPECT_EQ(checked, kindOfModule.size()) << theme->GetName().toStdString();
    }
}
