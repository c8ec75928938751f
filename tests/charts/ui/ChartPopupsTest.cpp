/*
 * Exercises the chart ribbon tabs built on a test ribbon: popups for the interval, margins, day
 * range, base level and value range, and galleries for linked tables, formations, hidden series,
 * records columns, connected series and the time scale. Each control is found by group and id,
 * opened through its window manager, edited, and applied through the CmdTargetChart command
 * target, and the effect is read back from the active chart's document. The fixture makes a
 * simulated-feed chart, registers the chart and formation tab creators with a fake factory and
 * points ChartRibbonLookup at its own Find, undoing both in TearDown. Notifications sent by popups
 * are caught by the fake ribbon owner's target, where tests count them.
 */
#include "charts/ui/ChangeIntervalWindowManagerQ4Classic.h"
#include "charts/ui/ChangeMarginsWindowsManager.h"
#include "charts/ui/ChartCommandIds.h"
#include "charts/ui/ChartDayBeginEndManager.h"
#include "charts/ui/ChartGalleryHelpers.h"
#include "charts/ui/ChartMinMaxWindowManager.h"
#include "charts/ui/ChartRibbonLookup.h"
#include "charts/ui/ChartSeriesBaseSettingsDlg.h"
#include "charts/ui/BLChooseAssetChartParams.h"
#include "charts/ui/ChooseAssetAndChartParamsDlg.h"
#include "charts/ui/CmdTargetChart.h"
#include "charts/ui/FormationCommandIds.h"
#include "charts/ui/FormationsRibbonTabsCreator.h"
#include "charts/ui/RibbonChartsTabsQ4Classic.h"
#include "charts/ui/SerieCbGalleryItem.h"
#include "charts/ui/UserIndicatorsGalleryHelper.h"
#include "core/indicators/UserIndicatorsGallery.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/windows/ModuleWindowMenu.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/PluginBase.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonControlCmdUI.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/StringTable.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "ribbon/galleries/IDynamicGalleryHelper.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "tests/charts/ui/EmptyChartWindow.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/support/toolkit/FakeRibbonBarSite.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTimeEdit>

#include <map>
#include <set>

#include <gtest/gtest.h>

using namespace ChartCommandIds;

namespace
{

// A mediator that hands back the fixture's chart as the active module window and the default
// simulated provider for any provider name, so code asking the mediator for these gets the test's
// chart and feed.
class ActiveChartMediator : public SimFeedMediator
{
public:
    using SimFeedMediator::SimFeedMediator;
    // Every provider name resolves to the default provider, whatever name the document carries.
    ProviderBase* GetRunningProvider(const QString&) override { return GetDefaultProvider(); }
    ModuleWndBase* GetActiveModuleWnd() override { return active; }
    // Set by SetUp to the chart; null until then.
    ModuleWndBase* active = nullptr;
};

// The chart tabs built on a test ribbon, the chart command target reading the popups from it, and a
// chart of the simulated market beside two quote tables.
class ChartPopupsTest : public ::testing::Test
{
protected:
    // Runs in this order: the application before any widget, the mediator registered with
    // PluginBase before the chart is made and loads its data, and the tab creators set before
    // CreateRibbon builds the tabs.
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        m_host = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
        // A standard daily document for the ticker KLV; the id of its last series is kept as
        // m_volumeId, which the base-level and gallery tests use as the volume.
        ChartDocument document = ChartDocument::Standard(m_provider.GetName(), QStringLiteral("KLV"), QStringLiteral("GPW"),
                                                         DataRequestParams(DataRequestParams::kDay, 1, 50), ShowedRange(), 3);
        m_volumeId = document.series.back().id;
        // m_view is the chart's Qt parent, so resetting m_view in TearDown deletes the chart;
        // m_chart is only a non-owning pointer.
        m_chart = new ChartWindow(m_charts, document, m_view.get());
        m_chart->LoadData();
        m_charts.SetActiveChart(m_chart);
        m_mediator.active = m_chart;
        // The factory builds tabs through these creators by name; the chart tabs get both the
        // chart and the table consumer, which the table-linking gallery lists from.
        m_creators->Set("charts", [this](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<RibbonChartsTabsQ4Classic>(factory, ribbonBar, &m_charts, &m_tables);
        });
        m_creators->Set("formations", [this](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<FormationsRibbonTabsCreator>(factory, ribbonBar, &m_charts);
        });
        ASSERT_TRUE(m_factory.CreateRibbon());
        // Prepare fills each tab with its groups and controls; Find searches only these three
        // tabs, so all of them are prepared before any lookup.
        for (const std::uint32_t tab : {IDS_TAB_CHART, IDS_TAB_VALUE_AXIS, IDS_TAB_SERIES})
            ASSERT_TRUE(m_factory.FindTab(tab)->Prepare()) << tab;
        // Points ChartRibbonLookup at this fixture's Find, so chart code that resolves a ribbon
        // control by group and id gets the test ribbon's control; the second finder is left empty.
        ChartRibbonLookup::SetFinders([this](std::uint32_t group, std::uint32_t id) { return Find(group, id); }, {});
    }
    // The lookup is cleared first, as its finder captures this; then the view goes with the chart
    // in it, then the popup host, and the mediator is unregistered last.
    void TearDown() override
    {
        ChartRibbonLookup::SetFinders({}, {});
        m_view.reset();
        m_host.reset();
        PluginBase::NullifyAppMediator();
    }

    // Searches the chart, value axis and series tabs in that order and returns the first control
    // with the id inside the named group, or null; a tab without that group is skipped.
    RibbonControl* Find(std::uint32_t group, std::uint32_t id)
    {
        for (const std::uint32_t tab : {IDS_TAB_CHART, IDS_TAB_VALUE_AXIS, IDS_TAB_SERIES})
            if (RibbonGroupBase* found = m_factory.FindTab(tab)->FindGroup(group))
                if (RibbonControl* control = found->FindControl(id))
                    return control;
        return nullptr;
    }
    // The popup's manager with its dialog made and filled, as when it drops down.
    template <typename Manager>
    Manager& Open(std::uint32_t group, std::uint32_t id)
    {
        auto* popup = dynamic_cast<RibbonControlPopupEx*>(Find(group, id));
        EXPECT_NE(popup, nullptr) << id;
        auto* manager = dynamic_cast<Manager*>(popup->GetPopupWindowManager());
        EXPECT_NE(manager, nullptr) << id;
        // m_made remembers each manager whose dialog was created, so opening again reuses the same
        // dialog and only UpdatePopupWindow refills it from the chart; tests rely on this when
        // they keep a reference across two opens.
        if (m_made.insert(manager).second)
            manager->CreatePopupWindow(m_host.get());
        manager->UpdatePopupWindow();
        return *manager;
    }
    // Sends an Execute notification for the id to the command target; the sender is whatever Find
    // returns for group 0 and id 0, null when no control matches.
    void Execute(std::uint32_t id)
    {
        NotifyInfo info(id, NotifyCodes::Execute, Find(0, 0));
        m_target.SendNotify(info);
    }
    // Lets the command target fill a CmdUI for the id and returns its optional enabled state, so a
    // test can tell an explicit false apart from any other result.
    std::optional<bool> Enabled(std::uint32_t id)
    {
        CmdUI cmdUI(id);
        m_target.UpdateCommandUI(cmdUI);
        return cmdUI.Enabled();
    }
    // Casts away const so tests can change the chart's document fields directly before asking the
    // target or the ribbon.
    ChartDocument& Document() { return const_cast<ChartDocument&>(m_chart->Document()); }

    // The chart's context menu as a right click shows it: each item of the submenu by caption,
    // with whether it is enabled and checked; choosing the named item runs it.
    struct MenuItem
    {
        bool enabled;
        bool checked;
    };
    // Replaces the menu loop with a tracker, sends a mouse context-menu event at the local point
    // (20, 20) of the chart, and inside the tracker records every action of the submenu whose
    // caption matches. The tracker is reset afterwards so later menus are unaffected; with an
    // empty choose no item matches and null is returned.
    std::map<QString, MenuItem> ContextSubMenu(const QString& submenu, const QString& choose = QString())
    {
        std::map<QString, MenuItem> items;
        ModuleWindowMenu::SetTracker([&](QMenu& menu, const QPoint&) -> QAction* {
            QAction* chosen = nullptr;
            for (QAction* action : menu.actions())
                if (action->menu() && action->text() == submenu)
                    for (QAction* item : action->menu()->actions())
                    {
                        // An item whose caption repeats overwrites the earlier entry in the map.
                        items[item->text()] = {item->isEnabled(), item->isChecked()};
                        if (item->text() == choose)
                            chosen = item;
                    }
            return chosen;
        });
        const QPoint inside(20, 20);
        // The global position is mapped from the chart, so the event carries a matching local and
        // global point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, m_chart->mapToGlobal(inside));
        QCoreApplication::sendEvent(m_chart, &event);
        ModuleWindowMenu::SetTracker({});
        return items;
    }
    // Asset-choice services for the new-chart dialog that offer only the simulated provider;
    // setting the default provider and both error callbacks do nothing.
    AssetChoiceServices Services()
    {
        AssetChoiceServices services;
        services.providers.all = [this] { return std::vector<ProviderBase*>{&m_provider}; };
        services.providers.defaultProvider = [this] { return &m_provider; };
        services.setDefaultProvider = [](ProviderBase*) {};
        services.showError = [](const QString&) {};
        services.writeError = [](const QString&, int, const QString&) {};
        return services;
    }

    // Members are constructed in declaration order and destroyed in reverse: the provider before
    // the mediator pointing at it, the consumers before the target that uses them, and the owner
    // and creators before the factory that takes them.
    TempHome m_home;
    SimFeedProvider m_provider;
    ActiveChartMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    std::unique_ptr<QWidget> m_host;
    ChartModuleConsumer m_charts;
    TableModuleConsumer m_tables;
    ChartWindow* m_chart = nullptr;
    int m_volumeId = 0;
    // Managers whose popup window Open has already created, compared by address.
    std::set<const void*> m_made;
    CmdTargetChart m_target{&m_charts, nullptr};
    FakeRibbonsFactoryOwner m_owner;
    std::shared_ptr<FakeRibbonTabsCreatorsFactory> m_creators = std::make_shared<FakeRibbonTabsCreatorsFactory>();
    RibbonsFactory m_factory{m_owner, m_creators};
};

}

// Each popup command must be a RibbonControlPopupEx inside the group it is looked up in; the
// table-linking control must exist, and both style galleries need a command bar to drop down.
TEST_F(ChartPopupsTest, TheTabsPlaceEveryPopupInTheGroupItsCommandIsLookedUpIn)
{
    const std::pair<std::uint32_t, std::uint32_t> popups[] = {
        {GROUP_DATA, ID_INTERVAL},        {GROUP_MARGINS, ID_MARGINS},       {GROUP_DAY_RANGE, ID_LINEAR_DAY_RANGE},
        {GROUP_CHART_TYPE, ID_BASE_LEVEL}, {GROUP_VALUE_RANGE, ID_AXIS_RANGE},
    };
    for (const auto& [group, id] : popups)
        EXPECT_NE(dynamic_cast<RibbonControlPopupEx*>(Find(group, id)), nullptr) << id;
    EXPECT_NE(Find(GROUP_CONTENTS, ID_CONNECT_TABLE), nullptr);
    // The stored chart window and element styles beside the style editing.
    for (const std::uint32_t id : {ID_WINDOW_STYLE_GALLERY, ID_ELEMENT_STYLE_GALLERY})
    {
        RibbonControl* styles = Find(GROUP_MARGINS, id);
        ASSERT_NE(styles, nullptr) << id;
        EXPECT_NE(styles->GetCommandBar(), nullptr) << id;
    }
}

TEST_F(ChartPopupsTest, TheMarginsPopupShowsTheChartsMarginsAndAppliesTheEnteredOnes)
{
    // The standard document starts with margins 5, 5 and 2 (top, bottom, right).
    auto& margins = Open<ChangeMarginsWindowsManager>(GROUP_MARGINS, ID_MARGINS);
    EXPECT_EQ(margins.TopEdit()->value(), 5);
    EXPECT_EQ(margins.BottomEdit()->value(), 5);
    EXPECT_EQ(margins.RightEdit()->value(), 2);
    margins.TopEdit()->setValue(20);
    margins.BottomEdit()->setValue(0);
    margins.RightEdit()->setValue(99);  // the edit keeps it within the chart's limit
    Execute(ID_MARGINS);
    EXPECT_EQ(Document().margins.top, 20);
    EXPECT_EQ(Document().margins.bottom, 0);
    EXPECT_EQ(Document().margins.right, ChangeMarginsWindowsManager::kMaxMargin);
    // Shown again, the popup starts from what the chart has now.
    Open<ChangeMarginsWindowsManager>(GROUP_MARGINS, ID_MARGINS);
    // Open returns the same manager object, so the reference taken earlier sees the refilled edit
    // holding 20.
    EXPECT_EQ(margins.TopEdit()->value(), 20);
}

// Without Open no dialog exists, so GetMargins is null and executing the command leaves the top
// margin at its starting 5.
TEST_F(ChartPopupsTest, MarginsWithoutTheirDialogChangeNothing)
{
    auto* popup = dynamic_cast<RibbonControlPopupEx*>(Find(GROUP_MARGINS, ID_MARGINS));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(dynamic_cast<ChangeMarginsWindowsManager*>(popup->GetPopupWindowManager())->GetMargins(), nullptr);
    Execute(ID_MARGINS);
    EXPECT_EQ(Document().margins.top, 5);
}

TEST_F(ChartPopupsTest, TheDayRangeIsOfferedOnTheLinearTimeScaleOnlyAndSetsTheHoursOfTheDay)
{
    // Disabled on the starting time axis type; setting timeAxisType to 2 enables it.
    EXPECT_EQ(Enabled(ID_LINEAR_DAY_RANGE), false);
    Document().timeAxisType = 2;
    EXPECT_EQ(Enabled(ID_LINEAR_DAY_RANGE), true);
    auto& day = Open<ChartDayBeginEndManager>(GROUP_DAY_RANGE, ID_LINEAR_DAY_RANGE);
    EXPECT_EQ(day.BeginEdit()->time(), QTime(9, 0));
    EXPECT_EQ(day.EndEdit()->time(), QTime(17, 0));
    day.BeginEdit()->setTime(QTime(10, 30));
    day.EndEdit()->setTime(QTime(16, 0));
    Execute(ID_LINEAR_DAY_RANGE);
    // The hours are stored as fractions of a day: 10:30 is 10.5 / 24 = 0.4375 and 16:00 is 16 /
    // 24.
    EXPECT_DOUBLE_EQ(Document().dayBegin, 10.5 / 24.0);
    EXPECT_DOUBLE_EQ(Document().dayEnd, 16.0 / 24.0);
    // An end before the begin is no range: the chart keeps its hours.
    day.BeginEdit()->setTime(QTime(18, 0));
    Execute(ID_LINEAR_DAY_RANGE);
    EXPECT_DOUBLE_EQ(Document().dayBegin, 10.5 / 24.0);
}

TEST_F(ChartPopupsTest, TheBaseLevelBelongsToColumnsOnABaseAndTakesOnlyANumber)
{
    // "Ustawienia" opens the level of columns standing on a base; elsewhere it is grey and its
    // tooltip says why.
    RibbonControl* settings = Find(GROUP_CHART_TYPE, ID_BASE_LEVEL);
    ASSERT_NE(settings, nullptr);
    const QString description = StringTable::Instance().Description(ID_BASE_LEVEL);
    const int priceId = Document().series[0].id;
    const int averageId = Document().series[1].id;
    // Only the volume series drawn as kVolumeColumns enables the control; for every other series
    // and type it is disabled and shows a non-empty description different from the string table's.
    const struct
    {
        const char* name;
        int seriesId;
        int chartType;
        bool enabled;
    } series[] = {
        {"price candles", priceId, 3, false},
        {"price columns", priceId, 1, false},
        {"average line", averageId, 0, false},
        {"volume line", m_volumeId, 0, false},
        {"volume columns on a base", m_volumeId, ChartDocument::kVolumeColumns, true},
    };
    for (const auto& c : series)
    {
        Document().Series(c.seriesId)->chartType = c.chartType;
        Document().selectedSeries = c.seriesId;
        // RibbonControlCmdUI writes the target's decision onto the control itself, so its enabled
        // flag and description are read back from the control.
        RibbonControlCmdUI cmdUI(*settings);
        m_target.UpdateCommandUI(cmdUI);
        EXPECT_EQ(settings->GetEnabled(), c.enabled) << c.name;
        EXPECT_EQ(settings->GetDescription() == description, c.enabled) << c.name;
        EXPECT_FALSE(settings->GetDescription().isEmpty()) << c.name;
    }
    EXPECT_EQ(Enabled(ID_BASE_LEVEL), true);
    auto& base = Open<ChartSeriesBaseSettingsDlg>(GROUP_CHART_TYPE, ID_BASE_LEVEL);
    EXPECT_EQ(base.LevelEdit()->text(), QStringLiteral("0"));
    // The edit takes a comma as the decimal sign, so 12,5 gives 12.5; text that is no number, and
    // empty text, leave the level as it was, so 12.5 stays.
    const std::pair<QString, double> cases[] = {{QStringLiteral("1500"), 1500.0},
                                                {QStringLiteral("12,5"), 12.5},
                                                {QStringLiteral("abc"), 12.5},
                                                {QString(), 12.5}};
    for (const auto& [text, expected] : cases)
    {
        base.LevelEdit()->setText(text);
        Execute(ID_BASE_LEVEL);
        EXPECT_DOUBLE_EQ(Document().Series(m_volumeId)->baseLevel, expected) << text.toStdString();
    }
    // Columns chosen for the volume keep it on its base.
    ASSERT_TRUE(m_target.ExecuteCommand(ID_TYPE_COLUMN));
    EXPECT_EQ(Enabled(ID_BASE_LEVEL), true);
}

TEST_F(ChartPopupsTest, EnterInAFieldAppliesAndCancelLeavesTheChartAsItWas)
{
    // Enter in the top margin edit must send exactly one Execute for the margins, and the Cancel
    // click after it must add nothing.
    auto& margins = Open<ChangeMarginsWindowsManager>(GROUP_MARGINS, ID_MARGINS);
    ChartValuesPopupDlg* dialog = margins.GetMarginsDialog();
    ASSERT_NE(dialog, nullptr);
    auto& notifications = m_owner.Target().notifications;
    notifications.clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(margins.TopEdit(), &enter);
    dialog->CancelButton()->click();
    std::vector<std::pair<std::uint32_t, int>> sent;
    for (const auto& notification : notifications)
        sent.emplace_back(notification.id, notification.code);
    EXPECT_EQ(sent, (std::vector<std::pair<std::uint32_t, int>>{{ID_MARGINS, NotifyCodes::Execute}}));
}

TEST_F(ChartPopupsTest, PowiazListsTheTablesAndLinksTheChartSoItFollowsTheTablesInstrument)
{
    // One quote table is opened and titled, so the linking gallery lists exactly one item under
    // that caption.
    ASSERT_TRUE(m_tables.ShowNewTable(m_view.get()));
    QuoteTableWindow* table = m_tables.Tables().front();
    table->setWindowTitle(QStringLiteral("Notowania"));
    auto* gallery = dynamic_cast<DynamicGallery*>(Find(GROUP_CONTENTS, ID_CONNECT_TABLE)->GetCommandBar()->FindControl(ID_CONNECT_TABLE));
    ASSERT_NE(gallery, nullptr);
    gallery->GetHelper()->Fill(*gallery);
    ASSERT_EQ(gallery->GetItemCount(), 1);
    EXPECT_EQ(gallery->GetItem(0)->GetCaption(), QStringLiteral("Notowania"));
    // Executing the item links the table to the chart; pending events are processed before the
    // link is checked.
    gallery->GetHelper()->OnItemExecute(*gallery, *gallery->GetItem(0));
    QCoreApplication::processEvents();
    EXPECT_TRUE(table->Connections().IsConnected(m_chart));

    // The chart shows the instrument the table selects.
    const QuoteTableRow* other = nullptr;
    // Takes the last row whose ticker differs from KLV; selecting it and redrawing the table must
    // move the linked chart to that ticker.
    for (const QuoteTableRow& row : table->Model().Rows())
        if (row.asset.GetShortName() != QStringLiteral("KLV"))
            other = &row;
    ASSERT_NE(other, nullptr);
    const QString ticker = other->asset.GetShortName();
    table->Model().Select(other->id, 0);
    table->Redraw(false);
    EXPECT_EQ(m_chart->Document().ticker, ticker);

    // Filled again, the linked table shows checked; choosing it again unlinks, and the mark goes.
    gallery->GetHelper()->Fill(*gallery);
    EXPECT_TRUE(gallery->IsItemChecked(*gallery->GetItem(0)));
    gallery->GetHelper()->OnItemExecute(*gallery, *gallery->GetItem(0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(table->Connections().IsConnected(m_chart));
    gallery->GetHelper()->Fill(*gallery);
    EXPECT_FALSE(gallery->IsItemChecked(*gallery->GetItem(0)));
}

TEST_F(ChartPopupsTest, TheFormationsTabOffersTheDefaultStyleOfNewFormations)
{
    // The formations tab is prepared on its own here, as SetUp prepares only the three chart tabs.
    QuorvantaTab* tools = m_factory.FindTab(FormationCommandIds::IDS_TAB_FORMATIONS);
    ASSERT_TRUE(tools->Prepare());
    RibbonGroupBase* drawing = tools->FindGroup(FormationCommandIds::GROUP_DRAWING);
    ASSERT_NE(drawing, nullptr);
    RibbonControl* style = drawing->FindControl(FormationCommandIds::ID_DEFAULT_STYLE_GALLERY);
    ASSERT_NE(style, nullptr);
    ASSERT_NE(style->GetCommandBar(), nullptr);
    EXPECT_NE(qobject_cast<DynamicGallery*>(style->GetCommandBar()->FindControl(FormationCommandIds::ID_DEFAULT_STYLE_GALLERY)),
              nullptr);
}

TEST_F(ChartPopupsTest, TheUserIndicatorsGalleryIsFilledWhenItsPopupOpensAndStaysEnabled)
{
    RibbonControl* user = Find(GROUP_INDICATORS, ID_USER_INDICATORS);
    ASSERT_NE(user, nullptr);
    // The caption must match the ribbon's Polish text exactly.
    EXPECT_EQ(user->GetCaption(), QStringLiteral("Użytkownika"));
    ASSERT_EQ(user->GetCommandBar()->GetControls().size(), 1u);
    EXPECT_NE(qobject_cast<DynamicGallery*>(user->GetCommandBar()->FindControl(ID_USER_INDICATORS)), nullptr);
    // The indicator popup rule leaves a popup of one gallery as it is.
    CmdUI cmdUI(ID_USER_INDICATORS);
    m_target.UpdateCommandUI(cmdUI);
    EXPECT_NE(cmdUI.Enabled(), std::optional<bool>(false));

    // Without a formula library the gallery is empty.
    int fills = 0;
    // The helper calls this fill function on each Fill; with a null formula library the fill
    // clears the item added beforehand, so one fill leaves zero items.
    UserIndicatorsGalleryHelper helper([&fills](GalleryControl& gallery) {
        ++fills;
        UserIndicatorsGallery::Fill(static_cast<const KFLFasade*>(nullptr), gallery, QApplication::font());
    });
    DynamicGallery gallery(nullptr, ID_USER_INDICATORS);
    gallery.AddItem(1, QStringLiteral("stary"));
    helper.Fill(gallery);
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(gallery.GetItemCount(), 0);
}

TEST_F(ChartPopupsTest, TheIntervalPopupShowsTheChartsIntervalAndAppliesOnlyAChange)
{
    // The standard document is daily, so the day radio starts checked and OK is enabled.
    auto& interval = Open<ChangeIntervalWindowManagerQ4Classic>(GROUP_DATA, ID_INTERVAL);
    ChangeIntervalDlgQ4Classic* dialog = interval.GetIntervalDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->DayRadio()->isChecked());
    EXPECT_TRUE(dialog->OkButton()->isEnabled());
    auto& notifications = m_owner.Target().notifications;
    notifications.clear();
    // OK with the chart's own interval sends no notification; after the tick radio is chosen it
    // sends one, for ID_INTERVAL, and the manager reports kTick.
    dialog->OkButton()->click();
    EXPECT_TRUE(notifications.empty()) << "no change, no apply";
    dialog->TickRadio()->setChecked(true);
    dialog->OkButton()->click();
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications.front().id, ID_INTERVAL);
    EXPECT_EQ(interval.GetChosenInterval(), ChangeIntervalDlgQ4Classic::kTick);

    // An interval the popup does not offer has neither marked: OK applies only a choice.
    notifications.clear();
    dialog->SetCurrentInterval(DataRequestParams::kMinute);
    dialog->ShowInterval();
    EXPECT_FALSE(dialog->TickRadio()->isChecked());
    EXPECT_FALSE(dialog->DayRadio()->isChecked());
    dialog->OkButton()->click();
    EXPECT_TRUE(notifications.empty());
    dialog->DayRadio()->setChecked(true);
    dialog->OkButton()->click();
    EXPECT_EQ(notifications.size(), 1u);
    EXPECT_EQ(interval.GetChosenInterval(), ChangeIntervalDlgQ4Classic::kDay);
    // A chart that cannot change its interval: OK is disabled and Enter does nothing.
    notifications.clear();
    // SetApplicable(false) disables OK, and Enter sent to the dialog itself then adds no
    // notification either.
    dialog->SetApplicable(false);
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &enter);
    EXPECT_TRUE(notifications.empty());
}

// Every way of choosing a chart's interval (its context menu, the ribbon's popup, the new-chart
// dialog) offers the same intervals, marks the chart's own and refuses the same chart types; a
// chart whose interval none of them offers (a window file may hold minute bars) has none marked.
TEST_F(ChartPopupsTest, EveryWayOfChoosingTheIntervalOffersTheSameChoicesMarksAndChartTypes)
{
    const std::set<QString> offered{QStringLiteral("Tikowy"), QStringLiteral("Dzienny")};
    const std::map<QString, int> menuTypes{{QStringLiteral("Liniowy"), 0},
                                           {QStringLiteral("Kolumnowy"), 1},
                                           {QStringLiteral("Słupkowy"), 2},
                                           {QStringLiteral("Świecowy"), 3}};
    const std::uint32_t ribbonTypes[] = {ID_TYPE_LINE, ID_TYPE_COLUMN, ID_TYPE_BAR, ID_TYPE_CANDLE};
    // For each interval: the caption expected checked (none for minute bars), the chart type
    // indices refused, numbered as in menuTypes and ribbonTypes, and whether the new-chart dialog
    // offers the interval.
    const struct
    {
        const char* name;
        EInterval interval;
        QString marked;
        std::set<int> refused;
        bool newChart;  // the new-chart dialog can choose it
    } cases[] = {
        {"tick", DataRequestParams::kTick, QStringLiteral("Tikowy"), {2, 3}, true},
        {"daily", DataRequestParams::kDay, QStringLiteral("Dzienny"), {}, true},
        {"minute bars", DataRequestParams::kMinute, QString(), {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case resets the interval, sets the first series to type 0 and selectedSeries to 0,
        // so no state left by a previous case affects it.
        Document().request.interval = c.interval;
        Document().series.front().chartType = 0;
        Document().selectedSeries = 0;

        std::set<QString> choices;
        QString marked;
        for (const auto& [caption, item] : ContextSubMenu(QStringLiteral("Interwał")))
        {
            choices.insert(caption);
            if (item.checked)
                marked = caption;
        }
        EXPECT_EQ(choices, offered) << "context menu";
        EXPECT_EQ(marked, c.marked) << "context menu";
        std::set<int> refused;
        for (const auto& [caption, item] : ContextSubMenu(QStringLiteral("Typ wykresu")))
            if (!item.enabled && !item.checked)
                refused.insert(menuTypes.at(caption));
        EXPECT_EQ(refused, c.refused) << "context menu";

        ChangeIntervalDlgQ4Classic* popup = Open<ChangeIntervalWindowManagerQ4Classic>(GROUP_DATA, ID_INTERVAL).GetIntervalDialog();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ((std::set<QString>{popup->TickRadio()->text(), popup->DayRadio()->text()}), offered) << "popup";
        // Neither radio checked yields an empty caption, which is what the minute-bar case
        // expects.
        marked = popup->TickRadio()->isChecked() ? popup->TickRadio()->text()
                 : popup->DayRadio()->isChecked() ? popup->DayRadio()->text() : QString();
        EXPECT_EQ(marked, c.marked) << "popup";
        refused.clear();
        for (int type = 0; type < 4; ++type)
            if (Enabled(ribbonTypes[type]) == false)
                refused.insert(type);
        EXPECT_EQ(refused, c.refused) << "ribbon";

        if (!c.newChart)
            continue;
        // Reached only for tick and daily; the dialog's marked caption is the tick radio's when
        // checked, else the day radio's.
        BLChooseAssetChartParams params;
        params.SetInterval(c.interval);
        ChooseAssetAndChartParamsDlg dialog(params, Services());
        EXPECT_EQ((std::set<QString>{dialog.TickRadio()->text(), dialog.DayRadio()->text()}), offered) << "new chart";
        EXPECT_EQ(dialog.TickRadio()->isChecked() ? dialog.TickRadio()->text() : dialog.DayRadio()->text(), c.marked)
            << "new chart";
        refused.clear();
        for (int type = 0; type < 4; ++type)
            if (!dialog.ChartTypeButton(type)->isEnabled())
                refused.insert(type);
        EXPECT_EQ(refused, c.refused) << "new chart";
    }
}

TEST_F(ChartPopupsTest, ATickChartChosenFromTheMenuDrawsItsCandlesAsALineAndKeepsRefusingThem)
{
    // The standard price series starts as type 3, the candle index in menuTypes.
    ASSERT_EQ(Document().series.front().chartType, 3);
    // Choosing tick in the menu turns the candle series into type 0; the bar and candle commands
    // then leave it at 0, and after daily is chosen again the candle command sets type 3 once
    // more.
    ContextSubMenu(QStringLiteral("Interwał"), QStringLiteral("Tikowy"));
    EXPECT_EQ(Document().request.interval, DataRequestParams::kTick);
    EXPECT_EQ(Document().series.front().chartType, 0);
    for (const std::uint32_t id : {ID_TYPE_BAR, ID_TYPE_CANDLE})
    {
        m_target.ExecuteCommand(id);
        EXPECT_EQ(Document().series.front().chartType, 0) << id;
    }
    ContextSubMenu(QStringLiteral("Interwał"), QStringLiteral("Dzienny"));
    EXPECT_EQ(Document().request.interval, DataRequestParams::kDay);
    ASSERT_TRUE(m_target.ExecuteCommand(ID_TYPE_CANDLE));
    EXPECT_EQ(Document().series.front().chartType, 3);
}

// The chart's drawn objects stand on its instrument's prices: when a linked table moves it to
// another instrument, the selected formation's tab goes; the formations stay in the chart.
TEST_F(ChartPopupsTest, AFormationsTabGoesWhenTheChartFollowsAnotherInstrument)
{
    // The tab looked up under this id becomes available once a segment formation is active.
    constexpr std::uint32_t kLineTab = 155;
    Document().formations.push_back(ChartFormation::Make(FormationParam::kSegment, {{45000.0, 10.0}, {45001.0, 12.0}}));
    Document().activeFormation = 0;
    ASSERT_TRUE(m_factory.FindTab(kLineTab)->IsAvailable());
    const std::vector<Asset> assets = m_provider.GetAllAssets();
    // Any asset of the simulated feed other than KLV, so the chart must change its ticker.
    const auto other = std::find_if(assets.begin(), assets.end(),
                                    [](const Asset& asset) { return asset.GetShortName() != QStringLiteral("KLV"); });
    ASSERT_NE(other, assets.end());
    ASSERT_TRUE(m_chart->FollowInstrument(*other));
    EXPECT_EQ(m_chart->Document().ticker, other->GetShortName());
    EXPECT_FALSE(m_factory.FindTab(kLineTab)->IsAvailable());
    EXPECT_EQ(m_chart->Document().formations.size(), 1u);
}

TEST_F(ChartPopupsTest, TheValueRangePopupSelectsTheMinimumFirstTabsBetweenAndAppliesBothBounds)
{
    // Opening fills both bounds from the active scale and selects the minimum's whole text; Tab in
    // the minimum edit then selects the maximum's whole text.
    auto& range = Open<ChartMinMaxWindowManager>(GROUP_VALUE_RANGE, ID_AXIS_RANGE);
    ChartAxisMinMaxDlg* dialog = range.GetMinMaxDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->MinText().isEmpty()) << "filled from the active scale";
    EXPECT_EQ(dialog->MinEdit()->selectedText(), dialog->MinText());
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog->MinEdit(), &tab);
    EXPECT_EQ(dialog->MaxEdit()->selectedText(), dialog->MaxText());

    dialog->MinEdit()->setText(QStringLiteral("10,5"));
    dialog->MaxEdit()->setText(QStringLiteral("80"));
    auto& notifications = m_owner.Target().notifications;
    notifications.clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter in the maximum edit sends one notification for ID_AXIS_RANGE; executing it applies
    // 10.5, read from 10,5, and 80 to the axis.
    QCoreApplication::sendEvent(dialog->MaxEdit(), &enter);
    ASSERT_EQ(notifications.size(), 1u);
    EXPECT_EQ(notifications.front().id, ID_AXIS_RANGE);
    Execute(ID_AXIS_RANGE);
    QString minimum;
    QString maximum;
    ASSERT_TRUE(m_chart->ActiveObjects().GetMinMaxFromAxisValue(minimum, maximum));
    EXPECT_DOUBLE_EQ(minimum.toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(maximum.toDouble(), 80.0);
    // Text that is no number reads as 0 for that bound.
    const std::pair<QString, double> numbers[] = {{QStringLiteral("abc"), 0.0}, {QStringLiteral(" 7.25x"), 7.25},
                                                  {QStringLiteral("-3"), -3.0}, {QString(), 0.0}};
    for (const auto& [text, value] : numbers)
        EXPECT_DOUBLE_EQ(ChartMinMaxWindowManager::ParseNumber(text), value) << text.toStdString();
}

TEST_F(ChartPopupsTest, TheSeriesGalleriesShowAHiddenSeriesAgainAndKeepTheLastRecordsColumn)
{
    // Hidden series: checking one shows it again in a view of its own, unchecking removes both.
    Document().selectedSeries = m_volumeId;
    ASSERT_TRUE(m_target.ExecuteCommand(ID_REMOVE_SERIES));
    ASSERT_TRUE(Document().Series(m_volumeId)->hidden);
    auto revert = std::make_shared<RevertHiddenSeriesHelper>();
    // A fixed measurer, 6 pixels per character and 14 high, keeps the gallery's item sizes
    // independent of the installed fonts.
    revert->SetTextMeasurer([](const QString& text) { return QSize(6 * int(text.size()), 14); });
    CheckBoxGalleryControl hidden(revert, CheckBoxGalleryControl::kUncheckedImageId, CheckBoxGalleryControl::kCheckedImageId,
                                  ID_REVERT_SERIES);
    revert->Fill(hidden);
    ASSERT_EQ(hidden.GetItemCount(), 1);
    const std::size_t views = Document().views.size();
    // Checking the hidden volume shows it in a view whose id the helper records; checking again
    // resets that id, hides the series and leaves one view fewer than counted before the first
    // check.
    hidden.ChooseItem(0);
    EXPECT_FALSE(Document().Series(m_volumeId)->hidden);
    EXPECT_NE(revert->RevertedViewId(), 0);
    hidden.ChooseItem(0);
    EXPECT_EQ(revert->RevertedViewId(), 0);
    EXPECT_EQ(Document().views.size(), views - 1) << "the view the check made is gone";

    // Records columns: the last visible one cannot be hidden.
    auto columns = std::make_shared<ChartTransactionSeriesGaleryHelper>();
    CheckBoxGalleryControl records(columns, CheckBoxGalleryControl::kUncheckedImageId,
                                   CheckBoxGalleryControl::kCheckedImageId, ID_RECORDS_SERIES);
    columns->Fill(records);
    ASSERT_GE(records.GetItemCount(), 2);
    // Choosing every records column from the last down to the first tries to hide them all; the
    // last one still visible refuses, leaving exactly one.
    for (int i = records.GetItemCount() - 1; i >= 0; --i)
        records.ChooseItem(i);
    int visible = 0;
    for (const ChartTransactionColumn& column : m_chart->ActiveObjects().PrepareColumnsInformationForChartTransaction())
        visible += column.visible ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

// "Powiąż" of a formation tab: the series the formation is bound to is ticked; choosing another
// binds the formation to it, closes the popup and leaves that series alone ticked.
TEST_F(ChartPopupsTest, AFormationIsBoundToTheChosenSeriesAlone)
{
    SelectNewFormation(*m_chart, FormationParam::kSegment);
    ChartFormation& formation = Document().formations.back();
    const int price = Document().series.front().id;
    formation.seriesId = price;
    QuorvantaTab* tab = m_factory.FindTab(155);
    ASSERT_TRUE(tab && tab->Prepare());
    RibbonControl* popup = tab->FindControl(FormationCommandIds::ID_ATTACH);
    ASSERT_TRUE(popup && popup->GetCommandBar());
    auto* gallery = qobject_cast<CheckBoxGalleryControl*>(popup->GetCommandBar()->FindControl(FormationCommandIds::ID_ATTACH));
    ASSERT_NE(gallery, nullptr);
    FakeRibbonBarSite site;
    m_factory.GetRibbonBar()->SetSite(&site);
    // Request ids of the checked items, in gallery order.
    const auto ticked = [&] {
        std::vector<int> series;
        for (const CheckBoxGalleryControlItem* item : gallery->GetCheckedItems())
            series.push_back(static_cast<const SerieCbGalleryItem*>(item)->GetSeries().GetRequestID());
        return series;
    };

    gallery->GetHelper()->Fill(*gallery);
    // Three items, one per series; choosing item 2 binds m_volumeId, so that item stands for the
    // volume.
    ASSERT_EQ(gallery->GetItemCount(), 3);
    EXPECT_EQ(ticked(), std::vector<int>{price});
    gallery->ChooseItem(2);
    EXPECT_EQ(formation.seriesId, m_volumeId);
    EXPECT_EQ(ticked(), std::vector<int>{m_volumeId});
    // The fake site counts popup closes; the binding choice closes the popup once.
    EXPECT_EQ(site.Closes(), 1);
    // Choosing the bound series again keeps it bound and ticked.
    gallery->ChooseItem(2);
    EXPECT_EQ(formation.seriesId, m_volumeId);
    EXPECT_EQ(ticked(), std::vector<int>{m_volumeId});
    gallery->GetHelper()->Fill(*gallery);
    EXPECT_EQ(ticked(), std::vector<int>{m_volumeId});

    // Without an active formation the gallery lists nothing.
    Document().activeFormation = -1;
    gallery->GetHelper()->Fill(*gallery);
    EXPECT_EQ(gallery->GetItemCount(), 0);
    // The site is a local, so it is detached from the ribbon before the test ends.
    m_factory.GetRibbonBar()->SetSite(nullptr);
}

// The value axis's connected series: ticking one moves it onto the selected view, unticking
// the one on it moves it onto a view of its own.
TEST_F(ChartPopupsTest, TheConnectedSeriesGalleryMovesSeriesOntoAndOffTheSelectedView)
{
    const int priceView = Document().views[0].id;
    Document().selectedView = priceView;
    // Price and average start on the first view, so two of three items are checked.
    auto helper = std::make_shared<AxisValueConnectedSeriesHelper>();
    CheckBoxGalleryControl gallery(helper, CheckBoxGalleryControl::kUncheckedImageId,
                                   CheckBoxGalleryControl::kCheckedImageId, ID_CONNECTED_SERIES);
    helper->Fill(gallery);
    ASSERT_EQ(gallery.GetItemCount(), 3);
    EXPECT_EQ(gallery.GetCheckedItems().size(), 2u) << "price and average share the price view";
    // Choosing item 2, the volume, moves it onto the selected view, and a refill shows all three
    // checked.
    gallery.ChooseItem(2);
    EXPECT_EQ(Document().Series(m_volumeId)->viewId, priceView);
    helper->Fill(gallery);
    EXPECT_EQ(gallery.GetCheckedItems().size(), 3u);

    const std::size_t views = Document().views.size();
    // Choosing it again moves the volume onto a newly added view of its own, so the view count
    // grows by one and two items stay checked.
    gallery.ChooseItem(2);
    const int ownView = Document().Series(m_volumeId)->viewId;
    EXPECT_NE(ownView, priceView);
    EXPECT_EQ(Document().views.size(), views + 1);
    EXPECT_NE(Document().View(ownView), nullptr);
    helper->Fill(gallery);
    EXPECT_EQ(gallery.GetCheckedItems().size(), 2u);
}

TEST_F(ChartPopupsTest, TheSeriesTabIsOfferedForASelectedSeriesUnderItsName)
{
    QuorvantaTab* series = m_factory.FindTab(IDS_TAB_SERIES);
    // With selectedSeries at 0 the series tab is unavailable; selecting the volume makes it
    // available under a caption of the series' name and its ticker, while the chart and value axis
    // tabs stay available.
    Document().selectedSeries = 0;
    EXPECT_FALSE(series->IsAvailable());
    Document().selectedSeries = m_volumeId;
    EXPECT_TRUE(series->IsAvailable());
    ASSERT_TRUE(series->Prepare());
    EXPECT_EQ(series->GetCaption(), QStringLiteral("Wolumen KLV"));
    EXPECT_TRUE(m_factory.FindTab(IDS_TAB_CHART)->IsAvailable());
    EXPECT_TRUE(m_factory.FindTab(IDS_TAB_VALUE_AXIS)->IsAvailable());
}

TEST_F(ChartPopupsTest, TheTimeScaleGalleryBesideTheDayRangeSwitchesTheChartToTheLinearScale)
{
    auto* gallery = qobject_cast<GalleryControl*>(Find(GROUP_DAY_RANGE, ID_TIME_AXIS_GALLERY));
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->GetItemCount(), 3);
    // The command UI update enables item 2 of the three-item gallery while the day range is still
    // disabled.
    CmdUI shown(ID_TIME_AXIS_GALLERY, gallery);
    m_target.UpdateCommandUI(shown);
    EXPECT_TRUE(gallery->GetItem(2)->IsEnabled());
    EXPECT_EQ(Enabled(ID_LINEAR_DAY_RANGE), false);
    gallery->SetSelectedItem(2);
    NotifyInfo info(ID_TIME_AXIS_GALLERY, NotifyCodes::Execute, gallery);
    // Sending Execute for the gallery with item 2 selected sets timeAxisType to 2, which enables
    // the day range command.
    m_target.SendNotify(info);
    EXPECT_EQ(Document().timeAxisType, 2);
    EXPECT_EQ(Enabled(ID_LINEAR_DAY_RANGE), true);
}
