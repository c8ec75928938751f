// Every kind of module window takes its style from the theme the user loads, and keeps the style
// the user chose for it.

#include "app/ApplicationStylesQ4Classic.h"
#include "app/CmdTargetGeneral.h"
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/multidata/MultiDataModuleConsumer.h"
#include "modulelibs/filesgen/FilesGenModuleConsumer.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "modulelibs/transmonitor/TransMonitorModuleConsumer.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetDlgContainer.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Settings.h"
#include "ribbon/controls/TransparentGroupBoxCtrl.h"
#include "ribbon/themes/RibbonThemes.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "styles/engine/ApplicationStyle.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"
#include "workspace/ui/TabClientWnd.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A theme's name, as it is selected by name, paired with the look under which its shipped styles
// are found.
struct Theme
{
    const char* name;
    DefaultStyles::Look look;
};

// Loaded in this order by the first test, which expects each theme's table colours to differ from
// the previous theme's.
const Theme kThemes[] = {
    {"Jasny", DefaultStyles::Look::Light},
    {"Czarny", DefaultStyles::Look::Dark},
    {"Srebrny", DefaultStyles::Look::Silver},
};

// What a window paints its rows and grid with.
struct Colours
{
    // All fields default to 0, so Colours{} stands for "no shipped style" in the expected values.
    qint32 background = 0;
    qint32 text = 0;
    quint32 grid = 0;

    // The defaulted equality compares all three fields, which EXPECT_EQ needs. The operator<<
    // below lets gtest print them in hex.
    bool operator==(const Colours&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Colours& colours)
{
    return out << std::hex << "{bk " << colours.background << ", text " << colours.text << ", grid " << colours.grid << "}";
}

// Grid styles: the odd rows' text field (relation 1) and the pen 0.
Colours GridColours(const StyleBase& style, int oddRelation)
{
    // The odd-row style is found through the given relation. A missing one gives -1 for background
    // and text. A style without pen 0 gives grid 0; for example, neither gives {-1, -1, 0}.
    const std::shared_ptr<StyleBase> odd = style.GetRelatedStyle(oddRelation);
    const GdiObject pen = style.GetGdiObject(0);
    return {odd ? odd->GetValue(StyleTextField::ParamBkColor) : -1, odd ? odd->GetValue(StyleTextField::ParamFontColor) : -1,
            pen.Pen() ? pen.Pen()->lopnColor.Value() : 0u};
}

std::shared_ptr<StyleBase> ShippedStyle(StyleType kind, DefaultStyles::Look look)
{
    StylesContainer& styles = StylesContainer::Instance();
    // Null when no style of this kind is shipped for the look. The expected lambda in the first
    // test turns that into Colours{}.
    return styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(kind, look)), kind);
}

// Every widget of the shown module windows by its place among them, with the colours its palette
// and a group box's own drawing give it.
std::vector<std::string> ShownColours(const std::vector<ModuleWndBase*>& windows)
{
    // One line per widget: its place, then eight palette roles of the Active group as colour
    // names. A TransparentGroupBoxCtrl also adds its title colour.
    std::vector<std::string> colours;
    // A std::function, so the lambda can call itself for each child widget.
    const std::function<void(const QWidget&, const std::string&)> walk = [&](const QWidget& widget,
                                                                               const std::string& place) {
        std::string line = place;
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Window, QPalette::Base,
                                         QPalette::AlternateBase, QPalette::Button, QPalette::ButtonText, QPalette::Mid})
            line += ' ' + widget.palette().color(QPalette::Active, role).name().toStdString();
        if (const auto* box = qobject_cast<const TransparentGroupBoxCtrl*>(&widget))
            line += " title " + box->TextColor().name().toStdString();
        colours.push_back(line);
        // Counts only widget children, so other QObject children do not shift the places. A place
        // reads like "SomeWindow/QLabel#2". Lines are later compared by index, so the same windows
        // must be walked in the same order.
        int index = 0;
        for (const QObject* child : widget.children())
            if (const auto* part = qobject_cast<const QWidget*>(child))
                walk(*part, place + '/' + part->metaObject()->className() + '#' + std::to_string(index++));
    };
    for (const ModuleWndBase* window : windows)
        walk(*window, window->metaObject()->className());
    return colours;
}

// The summary's texts in the colours of the style the sheet shows: titles and labels in its text
// colour, the numbers in the side's value colour. Painted first, or as they stand.
void ExpectSummaryInItsStyle(const OrderSheetMainDlg& sheet, const char* when, bool paintFirst = true)
{
    // Each colour comes from a parameter of the sheet's current style, converted through ColorRef.
    const StyleOrdersSheet& style = *sheet.GetSettings().GetStyle();
    const auto colour = [&](int parameter) { return ColorRef(quint32(style.GetValue(parameter))).ToQColor(Qt::black); };
    for (int side : {0, 1})
    {
        // Side 0 is held to the sell value colour, side 1 to the buy value colour.
        const SummaryInfoDlg& summary = *sheet.Panes().Summary(side).GetSummary();
        // Painted whole, even where the small test screen ends.
        if (paintFirst)
            const_cast<SummaryInfoDlg&>(summary).grab();
        const QColor text = colour(StyleOrdersSheet::ParamChartSummWindowTextColor);
        const QColor values = colour(side == 0 ? StyleOrdersSheet::ParamChartSummWindowRealSellValColor
                                               : StyleOrdersSheet::ParamChartSummWindowRealBuyValColor);
        for (int group : {SummaryInfoDlg::kGroupA, SummaryInfoDlg::kGroupB})
        {
            // The groups are taken by their place in findChildren's result. value() gives null for
            // a missing index, and ASSERT_NE then returns from this function.
            const auto* box = summary.findChildren<TransparentGroupBoxCtrl*>().value(group);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->TextColor(), text) << when << " side " << side;
            for (const QLabel* label : box->findChildren<QLabel*>())
            {
                // A right-aligned label counts as a number and must use the side's value colour.
                // Every other label must use the text colour.
                const bool number = label->alignment().testFlag(Qt::AlignRight);
                EXPECT_EQ(label->palette().color(QPalette::WindowText), number ? values : text)
                    << when << " side " << side << " \"" << label->text().toStdString() << "\"";
            }
        }
    }
}

void Settle()
{
    // The predicate is never true, so events are pumped for the whole limit of 300.
    TestApplication::ProcessEventsUntil([] { return false; }, 300);
}

class ThemedWindowsQ4ClassicTest : public ClassicAppFixture
{
protected:
    // Releases the styles singleton used by ShippedStyle and the theme loads after each test.
    ~ThemedWindowsQ4ClassicTest() override { StylesContainer::Release(); }

    void OpenEveryKind()
    {
        // Every window below opens in this view, so it must exist.
        QWidget* view = Mediator().GetActivePanelView();
        ASSERT_NE(view, nullptr);
        const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
        ConsumerManager& consumers = *Mediator().GetConsumerManager();
        // The static_casts assume each consumer has the concrete module type. They are kept as
        // members for the tests to reach each kind's windows.
        tables = static_cast<TableModuleConsumer*>(consumers.GetTableConsumer());
        details = static_cast<DetailsModuleConsumer*>(consumers.GetDetailsConsumer());
        offers = static_cast<OffersModuleConsumer*>(consumers.GetOffersConsumer());
        transactions = static_cast<TransListModuleConsumer*>(consumers.GetTransListConsumer());
        monitors = static_cast<TransMonitorModuleConsumer*>(consumers.GetTransactionsMonitorConsumer());
        files = static_cast<FilesGenModuleConsumer*>(consumers.GetFilesGeneratorConsumer());
        linked = static_cast<MultiDataModuleConsumer*>(consumers.GetMultiDataConsumer());
        // One window of each kind. Details, offers, transactions list and files generator get the
        // first asset, so the tests read one window per kind.
        ASSERT_TRUE(tables->ShowNewTable(view));
        ASSERT_TRUE(details->ShowDetailsDlg(view, &asset, 0));
        ASSERT_TRUE(offers->ShowNewOffersDlg(view, &asset, 0));
        ASSERT_TRUE(transactions->ShowNewTransList(view, &asset, 0));
        ASSERT_TRUE(monitors->ShowNewTransactionsMonitorWindow(view, 0));
        ASSERT_TRUE(files->ShowFilesGeneratorDlg(view, &asset, 0));
        ASSERT_TRUE(linked->ShowNewMultiDataWindow(view));
        ASSERT_TRUE(consumers.GetChartConsumer()->OpenNewChart(view, asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}));
    }

    static void LoadTheme(const char* name)
    {
        // The same by-name theme selection the user's choice performs.
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(name));
    }

    // "Opcje...", a changed highlight time, OK: the global settings apply the ribbon theme again.
    void SaveGlobalSettings()
    {
        // A global settings object of another type fails the assertion instead of being used.
        auto* globals = dynamic_cast<GlobalSettingsQ4Classic*>(Mediator().GetGlobalSettingsObject());
        ASSERT_NE(globals, nullptr);
        // A settings group with one changed value. SaveGroup must accept it for the save to count.
        auto changed = std::make_shared<::Settings>();
        (*changed)["CellValueChangHighlightTime"] = 3u;
        ASSERT_TRUE(globals->SaveGroup(changed));
    }

    // Null until OpenEveryKind has run.
    TableModuleConsumer* tables = nullptr;
    DetailsModuleConsumer* details = nullptr;
    OffersModuleConsumer* offers = nullptr;
    TransListModuleConsumer* transactions = nullptr;
    TransMonitorModuleConsumer* monitors = nullptr;
    FilesGenModuleConsumer* files = nullptr;
    MultiDataModuleConsumer* linked = nullptr;
};
}

TEST_F(ThemedWindowsQ4ClassicTest, EveryWindowKindTakesTheStyleOfEachThemeThatLoads)
{
    ASSERT_TRUE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenEveryKind());
    // The orders sheet is found as a module by name; a module of another type gives null.
    auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
    ASSERT_NE(sheets, nullptr);
    ASSERT_TRUE(sheets->ShowOrdersSheetWindow(Mediator().GetActivePanelView()));
    OrderSheetMainDlg* sheet = sheets->GetOrdersSheetDlg();
    ASSERT_NE(sheet, nullptr);

    // Starts all zero. Each theme's table colours must differ from those of the theme loaded
    // before it, so a table stuck on one style fails on the next theme.
    Colours lastTable;
    for (const Theme& theme : kThemes)
    {
        SCOPED_TRACE(theme.name);
        LoadTheme(theme.name);
        // The shipped style of this kind for the theme's look, read through relation 1. If there
        // is no such style, the result is all zero.
        const auto expected = [&](StyleType kind) {
            const std::shared_ptr<StyleBase> style = ShippedStyle(kind, theme.look);
            return style ? GridColours(*style, 1) : Colours{};
        };
        // Generic over the window types: each one's current style, read the same way as the
        // expected one.
        const auto shown = [](const auto* window) { return GridColours(window->StyleParams().Current(), 1); };

        // The table is read through its own odd relation constant instead of 1.
        const Colours table = GridColours(*tables->CurrentTable()->GetStyle(), StyleTable::RelationOdd);
        EXPECT_EQ(table, expected(StyleTable::Type));
        EXPECT_NE(table, lastTable);
        lastTable = table;
        // The alerts grids are drawn in the same style.
        EXPECT_EQ(Mediator().GetTableDefaultStyle(), ShippedStyle(StyleTable::Type, theme.look));
        EXPECT_EQ(shown(details->ActiveWindow()), expected(DetailsWindow::kStyleType));
        EXPECT_EQ(shown(offers->ActiveWindow()), expected(OffersWindow::kStyleType));
        EXPECT_EQ(shown(transactions->ActiveWindow()), expected(TransListWindow::kStyleType));
        EXPECT_EQ(shown(monitors->ActiveWindow()), expected(TransMonitorWindow::kStyleType));
        EXPECT_EQ(shown(linked->ActiveWindow()), expected(MultiDataWindow::kStyleType));

        const std::shared_ptr<StyleBase> chart = ShippedStyle(StyleChartWindow::Type, theme.look);
        ASSERT_NE(chart, nullptr);
        // Every chart is drawn in its library's style.
        EXPECT_EQ(Mediator().GetConsumerManager()->GetChartConsumer()->DefaultStyle(), chart);

        // The files generator's list is held to the table style: the viewport's Base and Text must
        // equal the table's odd-row background and text. A colour ColorRef cannot take compares as
        // a default ColorRef.
        const QPalette list = files->Window()->findChild<QTableWidget*>()->viewport()->palette();
        EXPECT_EQ(ColorRef::FromQColor(list.color(QPalette::Base)).value_or(ColorRef()).Value(), quint32(table.background));
        EXPECT_EQ(ColorRef::FromQColor(list.color(QPalette::Text)).value_or(ColorRef()).Value(), quint32(table.text));

        // The module's style must be the shipped one itself. The open sheet's odd rows are then
        // compared by value with it.
        EXPECT_EQ(sheets->GetModuleStyle(), ShippedStyle(StyleOrdersSheet::Type, theme.look));
        const auto sheetRows = [](const StyleBase& style) {
            const std::shared_ptr<StyleBase> odd = style.GetRelatedStyle(StyleOrdersSheet::RelationOddRow);
            return std::pair{odd->GetValue(StyleTextField::ParamBkColor), odd->GetValue(StyleTextField::ParamFontColor)};
        };
        EXPECT_EQ(sheetRows(*sheet->GetSettings().GetStyle()), sheetRows(*sheets->GetModuleStyle()));
        // The session statistics style is checked as its kind's default, since this test opens no
        // such window.
        EXPECT_EQ(StyleKinds::DefaultStyle(StyleSessionStatistics::Type),
                  ShippedStyle(StyleSessionStatistics::Type, theme.look));
    }
    Exit();
}

TEST_F(ThemedWindowsQ4ClassicTest, AWindowWhoseStyleTheUserChoseKeepsItWhenAThemeLoads)
{
    ASSERT_TRUE(Start());
    ASSERT_NO_FATAL_FAILURE(OpenEveryKind());
    LoadTheme("Jasny");
    const std::shared_ptr<StyleBase> silverDetails = ShippedStyle(DetailsWindow::kStyleType, DefaultStyles::Look::Silver);
    ASSERT_NE(silverDetails, nullptr);
    DetailsWindow* chosen = details->ActiveWindow();
    // Preview, then apply, as choosing in the gallery does. The preview must succeed.
    ASSERT_TRUE(chosen->StyleParams().PreviewStyle(silverDetails));
    chosen->StyleParams().ApplyPreviewStyle();
    // A table whose style the user chose in the gallery keeps it too.
    QuoteTableWindow* table = tables->CurrentTable();
    const std::shared_ptr<StyleBase> silverTable = ShippedStyle(StyleTable::Type, DefaultStyles::Look::Silver);
    // The same two steps for the table, with its own methods.
    table->PreviewStyle(silverTable);
    table->ApplyStylePreview();
    DetailsWindow* following = nullptr;
    // A second details window, opened after the choice and with no asset. It must be a new window,
    // and it is the one expected to follow the theme.
    ASSERT_TRUE(details->ShowDetailsDlg(Mediator().GetActivePanelView(), nullptr, 0));
    following = details->ActiveWindow();
    ASSERT_NE(following, chosen);

    LoadTheme("Czarny");
    // Read only after Dark has loaded, to compare with the window that follows the theme.
    const int darkDetails = ShippedStyle(DetailsWindow::kStyleType, DefaultStyles::Look::Dark)->GetId();
    EXPECT_EQ(chosen->StyleParams().FollowedStyleId(), silverDetails->GetId());
    EXPECT_EQ(table->GetStyle(), silverTable);
    // The chosen window and table keep Silver, while the new window moves to Dark.
    EXPECT_EQ(following->StyleParams().FollowedStyleId(), darkDetails);

    // A settings save applies the ribbon theme again and changes none of them.
    ASSERT_NO_FATAL_FAILURE(SaveGlobalSettings());
    // The same three checks after the save, so the save undoes neither the choices nor the
    // following.
    EXPECT_EQ(chosen->StyleParams().FollowedStyleId(), silverDetails->GetId());
    EXPECT_EQ(table->GetStyle(), silverTable);
    EXPECT_EQ(following->StyleParams().FollowedStyleId(), darkDetails);
    Exit();
}

TEST_F(ThemedWindowsQ4ClassicTest, ANewWindowOpensInTheCurrentThemesStyle)
{
    ASSERT_TRUE(Start());
    LoadTheme("Srebrny");
    ASSERT_NO_FATAL_FAILURE(OpenEveryKind());
    // The theme is loaded before the windows open, so they must start in Silver without any theme
    // change.
    EXPECT_EQ(tables->CurrentTable()->GetStyle(), ShippedStyle(StyleTable::Type, DefaultStyles::Look::Silver));
    EXPECT_EQ(offers->ActiveWindow()->StyleParams().FollowedStyleId(),
              ShippedStyle(OffersWindow::kStyleType, DefaultStyles::Look::Silver)->GetId());
    // The offers window must also be marked as following the theme, not merely holding Silver's
    // id.
    EXPECT_TRUE(offers->ActiveWindow()->StyleParams().FollowsTheme());
    Exit();
}

TEST_F(ThemedWindowsQ4ClassicTest, AnOrdersSheetWhoseColoursTheUserChangedKeepsThemWhenAThemeLoads)
{
    ASSERT_TRUE(Start());
    LoadTheme("Jasny");
    auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
    ASSERT_NE(sheets, nullptr);
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    ASSERT_TRUE(sheets->ShowOrdersSheetForAsset(asset, Mediator().GetActivePanelView()));
    OrderSheetMainDlg* first = sheets->GetCurrentWindow();
    ASSERT_NE(first, nullptr);
    // A second sheet made from the first one's settings.
    auto* second = new OrderSheetMainDlg(*sheets, first->GetSettings(), false, Mediator().GetActivePanelView());
    sheets->AddOwnWindow(second);
    OrderSheetMainDlg& edited = *first;
    OrderSheetMainDlg& following = *second;
    const auto row = [](const OrderSheetMainDlg& sheet, int relation) {
        const std::shared_ptr<StyleBase> style = sheet.GetSettings().GetStyle()->GetRelatedStyle(relation);
        return std::pair{style->GetValue(StyleTextField::ParamBkColor), style->GetValue(StyleTextField::ParamFontColor)};
    };
    // The user's own colour for the odd rows, set from the sheet's tab.
    constexpr qint32 kOwnColour = 0x00C0FFFF;
    // Only the odd-row background is changed. The even row and the highlight colour are recorded
    // so the test can show the rest of the style is kept as well.
    edited.SetStyleValue(0, StyleTextField::ParamBkColor, kOwnColour);
    const auto evenBefore = row(edited, StyleOrdersSheet::RelationEvenRow);
    const qint32 highlightBefore = edited.GetSettings().GetStyle()->GetValue(StyleOrdersSheet::ParamHighLightColor);

    LoadTheme("Czarny");
    const std::shared_ptr<StyleBase> dark = ShippedStyle(StyleOrdersSheet::Type, DefaultStyles::Look::Dark);
    ASSERT_NE(dark, nullptr);
    const auto darkRow = [&](int relation) {
        const std::shared_ptr<StyleBase> style = dark->GetRelatedStyle(relation);
        return std::pair{style->GetValue(StyleTextField::ParamBkColor), style->GetValue(StyleTextField::ParamFontColor)};
    };
    // Dark's even row differs from the one before, so an unchanged even row in the edited sheet
    // shows it was kept.
    ASSERT_NE(darkRow(StyleOrdersSheet::RelationEvenRow), evenBefore);
    // The edited sheet keeps its whole style, so its texts stay readable on its own colours.
    EXPECT_EQ(row(edited, StyleOrdersSheet::RelationOddRow).first, kOwnColour);
    EXPECT_EQ(row(edited, StyleOrdersSheet::RelationEvenRow), evenBefore);
    EXPECT_EQ(edited.GetSettings().GetStyle()->GetValue(StyleOrdersSheet::ParamHighLightColor), highlightBefore);
    EXPECT_EQ(row(following, StyleOrdersSheet::RelationOddRow), darkRow(StyleOrdersSheet::RelationOddRow));
    EXPECT_EQ(row(following, StyleOrdersSheet::RelationEvenRow), darkRow(StyleOrdersSheet::RelationEvenRow));
    // A theme exported now names the followed style, not the one the user made his own.
    EXPECT_EQ(edited.GetStyleId(), StyleBase::kOwnStyleId);
    // The following sheet names Dark's shipped style id.
    EXPECT_EQ(following.GetStyleId(), dark->GetId());
    Exit();
}

TEST_F(ThemedWindowsQ4ClassicTest, TheExportedThemeGivesEveryWindowKindItsStyleBackOnceEachShowsOne)
{
    ScopedFakeDialogs dialogs;
    ASSERT_TRUE(Start({QStringLiteral("--extended")}));
    LoadTheme("Jasny");
    ASSERT_NO_FATAL_FAILURE(OpenEveryKind());
    auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
    ASSERT_NE(sheets, nullptr);
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    ASSERT_TRUE(sheets->ShowOrdersSheetForAsset(asset, Mediator().GetActivePanelView()));
    Mediator().GetSessionStatisticsInterface()->ToggleWindow();
    // A file in the fixture's home directory. The fake file dialog answers the export with this
    // path.
    const QString path = QDir(home.Path()).filePath(QStringLiteral("Wlasny.q4theme"));
    dialogs.FileDialog().SetAnswer(path);

    // The linked-data window closed: its module has no window to name a style.
    delete linked->ActiveWindow();
    // With the window gone, the export must refuse. It shows one message box naming that module
    // and writes no file.
    App().OnExportTheme();
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 1u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[0].text,
              QStringLiteral("Moduły\n\nMultiData\n posiadają styl własny bądź nie mają otwartego okna."));
    EXPECT_FALSE(QFile::exists(path));

    // With the window reopened, the same export succeeds. A second box reports the path.
    ASSERT_TRUE(linked->ShowNewMultiDataWindow(Mediator().GetActivePanelView()));
    App().OnExportTheme();
    ASSERT_EQ(dialogs.MessageBox().Boxes().size(), 2u);
    EXPECT_EQ(dialogs.MessageBox().Boxes()[1].text, QStringLiteral("Zapisano motyw w pliku \"%1\".").arg(path));
    // The file is read back. Its window styles and theme value must equal those of the current
    // application style.
    ApplicationStyle exported;
    ASSERT_TRUE(exported.LoadFromFile(path));
    const std::shared_ptr<ApplicationStyle> loaded =
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().GetCurrentStyle();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(exported.GetWindowStyles(), loaded->GetWindowStyles()) << "the theme the windows show, written whole";
    EXPECT_EQ(exported.GetThemeValue(), loaded->GetThemeValue());
    Exit();
}

// A settings save in a light theme and in a dark one, the windows having first shown the other:
// no window changes a colour, and the sheet's summary keeps its style's, readable on its background.
TEST_F(ThemedWindowsQ4ClassicTest, ASettingsSaveLeavesEveryWindowsColoursAsTheyWere)
{
    // Each case starts in one theme and shows the other before the save, so the save is tried from
    // both a light and a dark start.
    const struct
    {
        const char* first;
        const char* shown;
    } cases[] = {{"Czarny", "Jasny"}, {"Jasny", "Czarny"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shown);
        // Each case starts its own program and ends it with Exit at the end of the loop body.
        ASSERT_TRUE(Start());
        LoadTheme(c.first);
        ASSERT_NO_FATAL_FAILURE(OpenEveryKind());
        auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(Mediator().GetModuleByName(QStringLiteral("Arkusz zlecen")));
        ASSERT_NE(sheets, nullptr);
        const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
        ASSERT_TRUE(sheets->ShowOrdersSheetForAsset(asset, Mediator().GetActivePanelView()));
        OrderSheetMainDlg* sheet = sheets->GetCurrentWindow();
        ASSERT_NE(sheet, nullptr);
        Mediator().GetSessionStatisticsInterface()->ToggleWindow();
        const auto& targets = Frame().GetCmdTargets();
        // The alerts command is offered to each command target in turn. any_of stops at the first
        // one that takes it, and fails if none does.
        ASSERT_TRUE(std::any_of(targets.begin(), targets.end(), [](const std::shared_ptr<CmdTarget>& target) {
            return target->ExecuteCommand(CmdTargetGeneral::ID_ALERTS_MANAGER);
        })) << "the alerts window";
        // Events are settled before and after the theme load, so queued updates land before the
        // colours are recorded.
        Settle();
        LoadTheme(c.shown);
        Settle();
        ExpectSummaryInItsStyle(*sheet, "before the save");
        const std::shared_ptr<StyleOrdersSheet> sheetStyle = sheet->GetSettings().GetStyle();
        // Snapshot of every shown module window's palette lines, in walking order.
        const std::vector<std::string> before = ShownColours(Frame().GetTabClient()->GetModuleWindows(true));

        ASSERT_NO_FATAL_FAILURE(SaveGlobalSettings());
        // Checked once at once without painting, then after events settle with painting, so both
        // the immediate and the settled state are covered.
        ExpectSummaryInItsStyle(*sheet, "at once after the save", false);
        Settle();
        ExpectSummaryInItsStyle(*sheet, "after the save");
        EXPECT_EQ(sheet->GetSettings().GetStyle(), sheetStyle) << "the sheet's tables keep their style";
        const std::vector<std::string> after = ShownColours(Frame().GetTabClient()->GetModuleWindows(true));
        // The same number of lines, then line by line, so a failure shows the widget whose colours
        // changed.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t index = 0; index < before.size(); ++index)
            EXPECT_EQ(after[index], before[index]);

        // Another ribbon theme leaves the sheet's style: the summary shows its colours still.
        ASSERT_TRUE(ApplyRibbonTheme((GetCurrentRibbonThemeIndex() + 1) % kRibbonThemeCount));
        Settle();
        EXPECT_EQ(sheet->GetSettings().GetStyle(), sheetStyle);
        ExpectSummaryInItsStyle(*sheet, "after another ribbon theme");
        Exit();
    }
}

