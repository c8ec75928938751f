/*
 * Tests how AppMediator handles its modules. It covers opening files by extension, lookup of
 * modules and alert argument sources by name, the list of window file modules, saving and
 * restoring module states, the extended-mode group registration, the Q5 export, releasing modules,
 * connected windows and the user indicators gallery. MakeWithFormula builds and initialises the
 * mediator with the fixture's factory, settings, poster and popups plus a fake formula language,
 * so formula state and indicators can be checked too. Results are read from the fakes' value
 * fields and from the plugin event log, which TakePluginEvents drains.
 */
#include "core/engine/ConsumerManager.h"
#include "platform/modules/IAlertArgumentSource.h"
#include "platform/modules/KFLFasade.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "tests/core/mediator/MediatorFixture.h"

#include <QDir>

namespace
{
// A formula language whose module keeps a state; everything else it cannot do.
class FakeFormulaLanguage : public KFLFasade
{
public:
    // Stubs that report failure or null; the tests use only the indicators, the module and the
    // save notification.
    bool ToggleIDE(QWidget*) override { return false; }
    bool IsIDEOpended() const override { return false; }
    bool OpenStrategyTesterIDE(QWidget*) override { return false; }
    bool EditScript(const QString&, QWidget*) override { return false; }
    // Passes the stored records in order, duplicates included, leaving merging to the gallery
    // code.
    void ForEachAvailableUDI(const std::function<void(const ScriptFileInfo&)>& callback) const override
    {
        for (const ScriptFileInfo& indicator : indicators)
            callback(indicator);
    }
    // Returning a real module lets the mediator save and restore its state like the other modules.
    IGenericModule* Module() override { return &module; }
    // Logged under 'Formula', so a test can see the mediator notify it when states are saved.
    void NotifySaveModuleState() override { Tell(QStringLiteral("Formula"), QStringLiteral("NotifySaveModuleState")); }
    void CleanupKFLLibrary() override {}
    KFLExplorer* GetExplorer() override { return nullptr; }
    KFLEditor* GetEditor() override { return nullptr; }

    // Its name 'KFL' is the key its state is stored under and the prefix of its events.
    FakeModule<IGenericModule> module{QStringLiteral("KFL")};
    std::vector<ScriptFileInfo> indicators;
};

// Turns modules into names and writes 'null' for a missing entry, so a list comparison also
// exposes gaps.
QStringList Names(const std::vector<IGenericModule*>& modules)
{
    QStringList names;
    for (const IGenericModule* module : modules)
        names.append(module ? module->GetModuleName() : QStringLiteral("null"));
    return names;
}
}

class AppMediatorModulesTest : public MediatorFixture
{
protected:
    // Made and initialised, with the formula language.
    AppMediator& MakeWithFormula()
    {
        AddProviders({QStringLiteral("provider_good")});
        AppMediatorSetup setup;
        setup.factory = factory;
        setup.settings = settings;
        // Each factory keeps the module it makes in the fixture, so tests reach the same instance
        // the mediator holds.
        setup.makeAlertModule = [this] { return alertModule = std::make_shared<FakeAlertModule>(); };
        setup.makeSessionStatistics = [this] { return sessionStatistics = std::make_shared<FakeSessionStatistics>(); };
        setup.makeCloudModule = [this] { return cloud = std::make_shared<FakeCloudModule>(); };
        setup.formulaLanguage = &formula;
        setup.poster = poster;
        setup.popups = popups;
        mediator = AppMediator::Create(std::move(setup));
        mediator->SetApplicationObject(&application);
        EXPECT_TRUE(mediator->Init());
        // Events from Init are dropped so each test sees only its own.
        TakePluginEvents();
        return *mediator;
    }

    // Looks the sheet up by its exact name and casts it to the fake. It must not be called after
    // ReleaseModules, when that lookup gives null.
    FakeOrdersSheet& OrdersSheet() const
    {
        return static_cast<FakeOrdersSheet&>(*mediator->GetModuleByName(QStringLiteral("OrdersSheet")));
    }

    FakeFormulaLanguage formula;
};

TEST_F(AppMediatorModulesTest, AFileOpensInTheModuleWhoseExtensionEndsItsName)
{
    MakeInitialised();
    frame->loadSessionAnswer = 1;
    QWidget view;
    // The orders sheet file is expected to open in this active view, which is checked after the
    // loop.
    application.activeView = &view;
    // Each row gives a path, whether it is opened as a desktop, the expected event and the result.
    // A desktop file opens only as a desktop, and window files only otherwise. The module is
    // chosen by how the path ends, case-sensitively: '.q4ssOS' still opens the orders sheet, while
    // a suffix after it, a directory named like a window file or an upper-case extension opens
    // nothing.
    const struct
    {
        const char* path;
        bool asDesktop;
        const char* opened;  // the event, empty when nothing opens
        bool result;
    } cases[] = {
        {"/home/u/Pulpit.q4s", true, "Frame:LoadSession(/home/u/Pulpit.q4s)", true},
        // Every window file's extension begins like the desktop's: only the ending counts.
        {"/home/u/arkusz.q4sOS", true, "", false},
        {"/home/u/Pulpit.q4s", false, "", false},
        {"/home/u/arkusz.q4sOS", false, "OrdersSheet:Open(/home/u/arkusz.q4sOS)", true},
        {"/home/u/arkusz.q4ssOS", false, "OrdersSheet:Open(/home/u/arkusz.q4ssOS)", true},
        {"/home/u/wykres.q4c", false, "Chart:Open(/home/u/wykres.q4c)", true},
        {"/home/u/tabela.q4t", false, "Table:Open(/home/u/tabela.q4t)", true},
        {"/home/u/lista.q4tl", false, "TransList:Open(/home/u/lista.q4tl)", true},
        {"/home/u/monitor.q4tm", false, "TransactionsMonitor:Open(/home/u/monitor.q4tm)", true},
        {"/home/u/szczegoly.q4d", false, "Details:Open(/home/u/szczegoly.q4d)", true},
        {"/home/u/oferty.q4o", false, "Offers:Open(/home/u/oferty.q4o)", true},
        {"/home/u/pliki.q4fg", false, "FilesGenerator:Open(/home/u/pliki.q4fg)", true},
        {"/home/u/arkusz.q4sOS.bak", false, "", false},
        {"/home/u/okna.q4c/notatki.txt", false, "", false},
        {"/home/u/WYKRES.Q4C", false, "", false},
    };
    for (const auto& testCase : cases)
    {
        const QString path = QString::fromUtf8(testCase.path);
        EXPECT_EQ(mediator->OpenFileByExtension(path, testCase.asDesktop), testCase.result) << testCase.path;
        // An empty event string means no event is expected. Draining the log on each row keeps the
        // rows apart.
        const QStringList expected = *testCase.opened ? QStringList{QString::fromUtf8(testCase.opened)} : QStringList();
        EXPECT_EQ(TakePluginEvents(), expected) << testCase.path;
    }
    EXPECT_EQ(OrdersSheet().openedIn, &view);
    // The failed open of the path inside a directory is written to the log with the path in
    // quotes.
    EXPECT_TRUE(folder.LogText().contains(QStringLiteral("Nie otwarto pliku \"/home/u/okna.q4c/notatki.txt\"")));
}

// Consumer modules such as Table and Chart are matched in any case, the others only by their exact
// name, so 'sessionstatistics' and 'ordersSheet' find nothing.
TEST_F(AppMediatorModulesTest, ModulesAreFoundByNameConsumersInAnyCaseTheOthersExactly)
{
    MakeInitialised();
    const struct
    {
        const char* name;
        const char* found;
    } cases[] = {
        {"table", "Table"},         {"CHART", "Chart"},           {"OrdersSheet", "OrdersSheet"},
        {"AlertModule", "AlertModule"}, {"CloudAlerts", "CloudAlerts"}, {"SessionStatistics", "SessionStatistics"},
        {"sessionstatistics", ""}, {"ordersSheet", ""},           {"Nic", ""},
    };
    for (const auto& testCase : cases)
    {
        const IGenericModule* module = mediator->GetModuleByName(QString::fromUtf8(testCase.name));
        EXPECT_EQ(module ? module->GetModuleName() : QString(), QString::fromUtf8(testCase.found)) << testCase.name;
    }
    // The sources of SessionStatistics and OrdersSheet are the fixture's globals, compared by
    // address.
    EXPECT_EQ(mediator->GetAlertArgumentSourceByName(QStringLiteral("SessionStatistics")),
              reinterpret_cast<IAlertArgumentSource*>(&g_statisticsSource));
    EXPECT_EQ(mediator->GetAlertArgumentSourceByName(QStringLiteral("OrdersSheet")),
              reinterpret_cast<IAlertArgumentSource*>(&g_ordersSource));
    // The chart library offers its series; a name in another case finds nothing.
    EXPECT_EQ(mediator->GetAlertArgumentSourceByName(QStringLiteral("Chart")),
              dynamic_cast<IAlertArgumentSource*>(mediator->GetModuleByName(QStringLiteral("Chart"))));
    EXPECT_NE(mediator->GetAlertArgumentSourceByName(QStringLiteral("Chart")), nullptr);
    EXPECT_EQ(mediator->GetAlertArgumentSourceByName(QStringLiteral("sessionStatistics")), nullptr);
}

// Eight modules in the dialog's order; FilesGenerator is left out even though it opens files by
// extension.
TEST_F(AppMediatorModulesTest, WindowFileModulesComeInTheDialogsOrderWithoutTheFilesGenerator)
{
    MakeInitialised();
    std::vector<IGenericModule*> modules;
    mediator->GetWindowFileModules(modules);
    EXPECT_EQ(Names(modules), (QStringList{QStringLiteral("Table"), QStringLiteral("Details"), QStringLiteral("TransList"),
                                           QStringLiteral("Offers"), QStringLiteral("Chart"), QStringLiteral("OrdersSheet"),
                                           QStringLiteral("SessionStatistics"), QStringLiteral("TransactionsMonitor")}));
}

// Each module gets a distinct value, the states are saved, every value is cleared and the states
// are read back. A value that comes back proves it went through the session node.
TEST_F(AppMediatorModulesTest, ModuleStatesRoundTripThroughASessionNodeInTheirOrder)
{
    MakeWithFormula();
    TestConsumers& consumers = TestConsumers::Instance();
    consumers.chart.value = QStringLiteral("wykres");
    alertModule->value = QStringLiteral("alerty");
    sessionStatistics->value = QStringLiteral("statystyki");
    OrdersSheet().value = QStringLiteral("arkusz");
    formula.module.value = QStringLiteral("formuły");

    Settings session;
    mediator->SerialiseModulesStates(session);
    // Saving notifies the formula language, and that is the only event it leaves.
    EXPECT_EQ(TakePluginEvents(), QStringList{QStringLiteral("Formula:NotifySaveModuleState")});
    // The node must exist and hold one entry per module: the consumers together under 'Consumers',
    // and the formula module under its name.
    const Settings& states = std::as_const(session)[AppMediator::kModulesStatesNode];
    ASSERT_TRUE(states.IsValid());
    for (const char* name : {"Consumers", "AlertModule", "SessionStatistics", "OrdersSheet", "KFL"})
        EXPECT_TRUE(states.Exists(QString::fromUtf8(name))) << name;

    consumers.chart.value.clear();
    alertModule->value.clear();
    sessionStatistics->value.clear();
    OrdersSheet().value.clear();
    formula.module.value.clear();
    QWidget view;
    // Restoring takes the consumers' part and the whole states node. Post-restoring runs
    // afterwards with a parent view.
    mediator->UnserialiseModulesStates(states[QStringLiteral("Consumers")], states);
    mediator->PostUnserialiseModulesStates(states[QStringLiteral("Consumers")], states, &view);

    EXPECT_EQ(consumers.chart.value, QStringLiteral("wykres"));
    EXPECT_EQ(alertModule->value, QStringLiteral("alerty"));
    EXPECT_EQ(sessionStatistics->value, QStringLiteral("statystyki"));
    EXPECT_EQ(OrdersSheet().value, QStringLiteral("arkusz"));
    EXPECT_EQ(formula.module.value, QStringLiteral("formuły"));
    // Consumer-library events are dropped by prefix, 'Trans' covering both TransList and
    // TransactionsMonitor. What remains shows the four modules restored in a fixed order, every
    // restore before any post-restore.
    QStringList modulesEvents;
    for (const QString& event : TakePluginEvents())
        if (!event.startsWith(QStringLiteral("Chart:")) && !event.startsWith(QStringLiteral("Table:")) &&
            !event.startsWith(QStringLiteral("Trans")) && !event.startsWith(QStringLiteral("Details:")) &&
            !event.startsWith(QStringLiteral("Offers:")) && !event.startsWith(QStringLiteral("FilesGenerator:")))
            modulesEvents.append(event);
    EXPECT_EQ(modulesEvents, (QStringList{QStringLiteral("AlertModule:UnserialisePanelState"),
                                          QStringLiteral("SessionStatistics:UnserialisePanelState"),
                                          QStringLiteral("OrdersSheet:UnserialisePanelState"), QStringLiteral("KFL:UnserialisePanelState"),
                                          QStringLiteral("AlertModule:PostUnserialisePanelState"),
                                          QStringLiteral("SessionStatistics:PostUnserialisePanelState"),
                                          QStringLiteral("OrdersSheet:PostUnserialisePanelState"),
                                          QStringLiteral("KFL:PostUnserialisePanelState")}));
}

TEST_F(AppMediatorModulesTest, OnlyInExtendedModeASessionWithModuleStatesRegistersTheOrdersSheetGroupAgain)
{
    MakeInitialised();
    Settings session;
    mediator->SerialiseModulesStates(session);
    const Settings& states = std::as_const(session)[AppMediator::kModulesStatesNode];
    const std::size_t groupsBefore = settings->groups.size();

    // Outside extended mode, post-restoring registers no settings group.
    mediator->PostUnserialiseModulesStates(states[QStringLiteral("Consumers")], states, nullptr);
    EXPECT_EQ(settings->groups.size(), groupsBefore);

    application.extendedMode = true;
    // In extended mode, with a valid states node, the orders sheet's group is appended once more
    // as the last group.
    mediator->PostUnserialiseModulesStates(states[QStringLiteral("Consumers")], states, nullptr);
    ASSERT_EQ(settings->groups.size(), groupsBefore + 1);
    EXPECT_EQ(settings->groups.back(), OrdersSheet().group);

    // An invalid states node adds nothing, even in extended mode.
    mediator->PostUnserialiseModulesStates(states[QStringLiteral("Consumers")], Settings::InvalidVariable(), nullptr);
    EXPECT_EQ(settings->groups.size(), groupsBefore + 1);
}

TEST_F(AppMediatorModulesTest, ASessionWithoutModuleStatesLeavesTheModulesButTheConsumersGetTheirPart)
{
    MakeInitialised();
    Settings consumersPart;
    consumersPart[QStringLiteral("Chart")][QStringLiteral("Value")] = QStringLiteral("z sesji");
    alertModule->value = QStringLiteral("bez zmian");

    // With an invalid states node the consumers still read their own part, here a Chart value. The
    // alert module keeps its value and gets no restore call.
    mediator->UnserialiseModulesStates(std::as_const(consumersPart), Settings::InvalidVariable());
    EXPECT_EQ(TestConsumers::Instance().chart.value, QStringLiteral("z sesji"));
    EXPECT_EQ(alertModule->value, QStringLiteral("bez zmian"));
    EXPECT_FALSE(TakePluginEvents().contains(QStringLiteral("AlertModule:UnserialisePanelState")));
}

TEST_F(AppMediatorModulesTest, TheNextGenerationExportHoldsNoAlertModule)
{
    MakeInitialised();
    Q5Settings session;
    // The export is written to a file in the test home and read back with the ordinary Settings
    // loader.
    mediator->SerialiseModulesStatesToQ5Format(session);
    const QString path = QDir(home.Path()).filePath(QStringLiteral("sesja.q5"));
    ASSERT_TRUE(session.SaveToFile(path, "Settings"));

    Settings read;
    ASSERT_TRUE(read.LoadFromFile(path, QStringLiteral("Settings")));
    const Settings& states = std::as_const(read)[AppMediator::kModulesStatesNode];
    // The consumers keep their plain name while the modules' nodes carry a Q5 suffix. No alert
    // module node is written under either name.
    EXPECT_TRUE(states.Exists(QStringLiteral("Consumers")));
    EXPECT_TRUE(states.Exists(QStringLiteral("SessionStatisticsQ5")));
    EXPECT_TRUE(states.Exists(QStringLiteral("OrdersSheetQ5")));
    EXPECT_FALSE(states.Exists(QStringLiteral("AlertModule")));
    EXPECT_FALSE(states.Exists(QStringLiteral("AlertModuleQ5")));
}

TEST_F(AppMediatorModulesTest, AfterTheModulesAreReleasedNoLookupFindsThemButTheCloudStays)
{
    MakeInitialised();
    mediator->ReleaseModules();
    // Releasing shuts down session statistics, which is the only event. Afterwards the alert and
    // statistics interfaces and the lookups by name give null, but CloudAlerts is still found.
    EXPECT_EQ(TakePluginEvents(), QStringList{QStringLiteral("SessionStatistics:Shutdown")});
    EXPECT_EQ(mediator->GetAlertsInterface(), nullptr);
    EXPECT_EQ(mediator->GetSessionStatisticsInterface(), nullptr);
    for (const char* name : {"OrdersSheet", "AlertModule", "SessionStatistics"})
        EXPECT_EQ(mediator->GetModuleByName(QString::fromUtf8(name)), nullptr) << name;
    EXPECT_EQ(mediator->GetAlertArgumentSourceByName(QStringLiteral("SessionStatistics")), nullptr);
    EXPECT_NE(mediator->GetModuleByName(QStringLiteral("CloudAlerts")), nullptr);
    std::vector<IGenericModule*> modules;
    mediator->GetWindowFileModules(modules);
    // Six remain: the eight window file modules less OrdersSheet and SessionStatistics, which were
    // released.
    EXPECT_EQ(modules.size(), 6u);
}

TEST_F(AppMediatorModulesTest, TheQuoteTablesLearnTheWindowsOfTheOrdersSheet)
{
    MakeInitialised();
    mediator->UpdateConnectedWindowsData();
    // The quote table is given exactly one entry, {7, nullptr}, after the update.
    EXPECT_EQ(TestConsumers::Instance().table.ConnectedWindows(), (std::vector<ConnectedWindowData>{{7, nullptr}}));
}

TEST_F(AppMediatorModulesTest, TheUserIndicatorsGalleryListsTheFormulaLanguagesIndicators)
{
    // Captions come from the third field. 'RSI2' and 'rsi2' merge into one item, which is listed
    // after 'MACDx', and the old item the gallery held is dropped.
    formula.indicators = {{QStringLiteral("Rsi2"), QString(), QStringLiteral("RSI2"), true},
                          {QStringLiteral("rsi2"), QString(), QStringLiteral("rsi2"), false},
                          {QStringLiteral("Macd"), QString(), QStringLiteral("MACDx"), true}};
    AppMediator& mediator = MakeWithFormula();
    GalleryControl gallery;
    gallery.AddItem(99, QStringLiteral("stara pozycja"));
    mediator.FillUserIndicatorsGallery(gallery);
    ASSERT_EQ(gallery.GetItemCount(), 2);
    EXPECT_EQ(gallery.GetItem(0)->GetCaption(), QStringLiteral("MACDx"));
    EXPECT_TRUE(gallery.GetItem(0)->IsEnabled());
    // The later spelling's flag wins, the first spelling stays.
    EXPECT_EQ(gallery.GetItem(1)->GetCaption(), QStringLiteral("RSI2"));
    EXPECT_FALSE(gallery.GetItem(1)->IsEnabled());
}
