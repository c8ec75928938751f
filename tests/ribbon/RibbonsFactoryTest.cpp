/*
 * Tests RibbonsFactory with a FakeRibbonsFactoryOwner and a FakeRibbonTabsCreatorsFactory whose
 * named kinds run test tab creators. One main creator gives two main tabs, and four module
 * creators give contextual tabs on levels 2 and 3. SetUp only registers the creators, and each
 * test calls CreateRibbon, which asks for the kinds in a fixed order and records each creator made
 * in made. Window changes go through UpdateRibbonContext, and Click stands for the user's choice
 * by selecting a tab and remembering its level. A table of cases traces which tab a new context
 * selects from the prior module, the click, the new module and the flags.
 */
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonCreateControlRequest.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonImageManager.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/UpdateRibbonContext.h"
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/support/ribbon/TestRibbonTab.h"
#include "tests/support/ribbon/TestTabsCreator.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

namespace
{
using Kind = TestTabsCreator::Kind;

// Tab string ids (ids with texts in the string table, so tabs get real captions).
constexpr std::uint32_t MAIN_1 = 34101;
constexpr std::uint32_t MAIN_2 = 34102;
constexpr std::uint32_t A_2 = 9;   // module A: levels 2 and 3
constexpr std::uint32_t A_3 = 11;
constexpr std::uint32_t B_2a = 13; // module B: two tabs of level 2
constexpr std::uint32_t B_2b = 14;
constexpr std::uint32_t C_2 = 68;  // module C: its only tab is not available
constexpr std::uint32_t D_2 = 101; // module D: levels 2 and 3
constexpr std::uint32_t D_3 = 92;

// Indexes into m_modules, with NoModule mapping to a null module pointer; E has a slot but no
// creator in SetUp names it.
enum Module
{
    NoModule = -1,
    A,
    B,
    C,
    D,
    E // a module without tabs
};

// The factory of a frame with two main tabs and the contextual tabs of four modules.
class RibbonsFactoryTest : public ::testing::Test
{
protected:
    // Nothing is built here, so a test can replace or remove creators or change the owner before
    // calling CreateRibbon.
    void SetUp() override
    {
        TestApplication::Ensure();
        SetCreator("main", Kind::Main, NoModule, {{MAIN_1, RibbonTabLevelMain}, {MAIN_2, RibbonTabLevelMain}});
        SetCreator("tables", Kind::Module, A, {{A_2, RibbonTabLevelContext}, {A_3, RibbonTabLevelSubContext}});
        SetCreator("details", Kind::Module, B, {{B_2a, RibbonTabLevelContext}, {B_2b, RibbonTabLevelContext}});
        // The third field marks C's only tab as not available, so it never shows.
        SetCreator("offers", Kind::Module, C, {{C_2, RibbonTabLevelContext, false}});
        SetCreator("charts", Kind::Module, D, {{D_2, RibbonTabLevelContext}, {D_3, RibbonTabLevelSubContext}});
    }

    // Each module is the address of its own slot in m_modules, so the five pointers differ and
    // stay fixed for the fixture's life; a negative index gives null, the no-module context.
    IGenericModule* ModuleOf(int module) { return module < 0 ? nullptr : reinterpret_cast<IGenericModule*>(&m_modules[module]); }

    // Registers a lambda under the kind name that runs only when the factory asks for that kind;
    // it makes the test creator and appends it to made, so made follows the order in which the
    // factory made them.
    void SetCreator(const std::string& kind, Kind tabsKind, int module, std::vector<TestTabsCreator::TabLayout> tabs)
    {
        creators->Set(kind, [this, tabsKind, module, tabs](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            auto creator = std::make_shared<TestTabsCreator>(factory, ribbonBar, tabsKind, ModuleOf(module), tabs);
            made.push_back(creator.get());
            return creator;
        });
    }

    QuorvantaRibbonBar& Ribbon() { return *factory.GetRibbonBar(); }
    // Gives 0 when no tab is selected, as when the only shown tabs hide and there are no main
    // tabs.
    std::uint32_t Selected() { return Ribbon().GetSelectedTab() ? Ribbon().GetSelectedTab()->GetID() : 0; }
    // Selects the tab and remembers its level, as a click in the view does; a failed ASSERT here
    // returns only from this helper.
    void Click(std::uint32_t tabId)
    {
        ASSERT_TRUE(Ribbon().SetCurrentTab(factory.FindTab(tabId))) << tabId;
        Ribbon().RememberTabLevel(factory.FindTab(tabId)->GetLevel());
    }
    // Makes the given module's window active with a context caption, as switching windows does.
    void Activate(int module, const QString& caption = QStringLiteral("Okno"))
    {
        UpdateRibbonContext context(ModuleOf(module));
        context.SetContextText(caption);
        factory.UpdateRibbonContext(context);
    }

    FakeRibbonsFactoryOwner owner;
    std::shared_ptr<FakeRibbonTabsCreatorsFactory> creators = std::make_shared<FakeRibbonTabsCreatorsFactory>();
    // Declared after owner and creators, so both exist when the factory is built.
    RibbonsFactory factory{owner, creators};
    // Tests index this by position, so they depend on the order in which the factory made the
    // creators.
    std::vector<TestTabsCreator*> made;

private:
    // One slot per module A to E; only their addresses are used.
    int m_modules[5] = {};
};

// One row of the selection table: the setup before the change (prior module and click), the
// context then applied, and the expected selected tab and remembered level.
struct SelectionCase
{
    const char* name;
    int priorModule;      // the window active before
    std::uint32_t click;  // the tab the user clicked then (0: none)
    int module;           // the window activated now
    // When set, the context is made by JustChangeTabSelection for level instead of as a plain
    // module context.
    bool justChange;
    ERibbonTabLevel level;
    // The PreservedContext row shows its effect: level 3, remembered from A_3, survives a switch
    // to no module while the first main tab is selected.
    bool preserve;
    // A tab id, where 0 means no tab selected.
    std::uint32_t selected;
    ERibbonTabLevel remembered;
};

// For example RememberedLevel3PicksLevel3: A is active, clicking A_3 remembers level 3, then D
// becomes active; D's level-3 tab D_3 is selected and level 3 stays remembered. In
// NothingRememberedKeepsTheShownTab no level is remembered, so MAIN_1 stays selected though A's
// tabs appear.
const SelectionCase kSelectionCases[] = {
    {"NoModuleKeepsAMainTab", NoModule, MAIN_2, NoModule, false, RibbonTabLevelNone, false, MAIN_2, RibbonTabLevelMain},
    {"NoModuleLeavesAContextTabForTheFirstMainTab", A, A_2, NoModule, false, RibbonTabLevelNone, false, MAIN_1,
     RibbonTabLevelMain},
    {"NothingRememberedKeepsTheShownTab", NoModule, 0, A, false, RibbonTabLevelNone, false, MAIN_1, RibbonTabLevelNone},
    {"RememberedLevel2PicksLevel2", B, B_2a, A, false, RibbonTabLevelNone, false, A_2, RibbonTabLevelContext},
    {"RememberedLevel3PicksLevel3", A, A_3, D, false, RibbonTabLevelNone, false, D_3, RibbonTabLevelSubContext},
    {"OfTwoTabsOfALevelTheFirstAdded", A, A_2, B, false, RibbonTabLevelNone, false, B_2a, RibbonTabLevelContext},
    {"TheRememberedTabIfItShows", A, A_3, A, false, RibbonTabLevelNone, false, A_3, RibbonTabLevelSubContext},
    {"NoAvailableTabKeepsTheSelection", NoModule, MAIN_2, C, false, RibbonTabLevelNone, false, MAIN_2,
     RibbonTabLevelMain},
    // The table's tab goes with its context: the first main tab, not the tab beside it.
    {"AHiddenContextTabGivesWayToTheFirstMainTab", A, A_2, C, false, RibbonTabLevelNone, false, MAIN_1,
     RibbonTabLevelContext},
    {"AHiddenSubContextTabGivesWayToTheFirstMainTab", A, A_3, C, false, RibbonTabLevelNone, false, MAIN_1,
     RibbonTabLevelSubContext},
    {"PreservedContextKeepsTheRememberedLevel", A, A_3, NoModule, false, RibbonTabLevelNone, true, MAIN_1,
     RibbonTabLevelSubContext},
    {"JustChangeForAModuleWithoutTabsSelectsTheFirstMainTab", NoModule, MAIN_2, E, true, RibbonTabLevelContext, false,
     MAIN_1, RibbonTabLevelContext},
    {"JustChangeSelectsTheModulesTabOfTheLevel", D, 0, D, true, RibbonTabLevelSubContext, false, D_3,
     RibbonTabLevelSubContext},
    {"JustChangeToAMissingLevelChangesNothing", B, B_2a, B, true, RibbonTabLevelSubContext, false, B_2a,
     RibbonTabLevelContext},
};

// gtest finds this through argument-dependent lookup and prints the case's name in failure
// messages instead of its bytes.
void PrintTo(const SelectionCase& test, std::ostream* out)
{
    *out << test.name;
}

class ContextSelectionTest : public RibbonsFactoryTest, public ::testing::WithParamInterface<SelectionCase>
{
};
}

TEST_P(ContextSelectionTest, SelectsTheTabTheContextAndTheRememberedLevelCallFor)
{
    const SelectionCase& test = GetParam();
    // Each case starts from a fresh ribbon with MAIN_1 selected.
    ASSERT_TRUE(factory.CreateRibbon());
    if (test.priorModule != NoModule)
        Activate(test.priorModule);
    if (test.click != 0)
        Click(test.click);

    // A plain context carries only the module, while JustChangeTabSelection also names the level
    // to pick.
    UpdateRibbonContext context =
        test.justChange ? UpdateRibbonContext::JustChangeTabSelection(ModuleOf(test.module), test.level)
                        : UpdateRibbonContext(ModuleOf(test.module));
    context.SetPreseveRibbonTabContext(test.preserve);
    factory.UpdateRibbonContext(context);

    EXPECT_EQ(Selected(), test.selected);
    EXPECT_EQ(Ribbon().GetRememberedLevel(), test.remembered);
}

// The name generator uses each row's name, so names must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Cases, ContextSelectionTest, ::testing::ValuesIn(kSelectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RibbonsFactoryTest, AModuleContextShowsOnlyThatModulesAvailableTabsWithItsCaption)
{
    ASSERT_TRUE(factory.CreateRibbon());
    // Module tabs are hidden right after CreateRibbon, before any window is active.
    for (const std::uint32_t id : {A_2, A_3, B_2a, C_2, D_2})
        EXPECT_FALSE(factory.FindTab(id)->IsVisible()) << "module tabs start hidden: " << id;

    Activate(A, QStringLiteral("Notowania"));
    EXPECT_TRUE(factory.FindTab(A_2)->IsVisible());
    EXPECT_EQ(factory.FindTab(A_2)->GetContextCaption(), QStringLiteral("Notowania"));
    EXPECT_TRUE(factory.FindTab(A_2)->AreGroupsCreated()) << "a shown context tab is prepared";

    // C's only tab is not available, so switching to C leaves only the main tabs shown.
    Activate(C);
    EXPECT_FALSE(factory.FindTab(A_2)->IsVisible()) << "another module's tabs hide";
    EXPECT_FALSE(factory.FindTab(C_2)->IsVisible()) << "a tab that is not available stays hidden";
    EXPECT_TRUE(factory.FindTab(MAIN_1)->IsVisible());

    Activate(B);
    // B's tabs were shown once and hide again with the empty context.
    factory.UpdateRibbonContext(UpdateRibbonContext());
    for (const std::uint32_t id : {A_2, B_2a, B_2b})
        EXPECT_FALSE(factory.FindTab(id)->IsVisible()) << "no module: every module tab hides: " << id;
    // B_2a built its groups once, when first shown; hiding it does not make it build them again.
    EXPECT_EQ(static_cast<TestRibbonTab*>(factory.FindTab(B_2a))->groupBuilds, 1);
}

TEST_F(RibbonsFactoryTest, ANewCaptionKeepsTheSelectedContextTabSelected)
{
    ASSERT_TRUE(factory.CreateRibbon());
    Activate(A, QStringLiteral("Tabela 1"));
    // Selecting A_3 also remembers level 3.
    Click(A_3);

    // A new caption renames both of A's tabs, levels 2 and 3, and the selected tab stays selected
    // and shown.
    factory.UpdateContextCaption(ModuleOf(A), QStringLiteral("Tabela 2"));

    EXPECT_EQ(Selected(), A_3);
    EXPECT_EQ(factory.FindTab(A_2)->GetContextCaption(), QStringLiteral("Tabela 2"));
    EXPECT_EQ(factory.FindTab(A_3)->GetContextCaption(), QStringLiteral("Tabela 2"));
    EXPECT_TRUE(factory.FindTab(A_3)->IsVisible());
    EXPECT_TRUE(factory.FindTab(MAIN_1)->GetContextCaption().isEmpty()) << "main tabs keep no context caption";
    // E has no tabs, so its caption changes no tab and the selection stays.
    factory.UpdateContextCaption(ModuleOf(E), QStringLiteral("Nic"));
    EXPECT_EQ(Selected(), A_3);
}

TEST_F(RibbonsFactoryTest, TheSameCaptionAgainLeavesTheContextTabsAlone)
{
    ASSERT_TRUE(factory.CreateRibbon());
    Activate(A, QStringLiteral("Tabela 1"));
    Click(A_3);
    ASSERT_EQ(factory.FindTab(A_3)->GetContextCaption(), QStringLiteral("Tabela 1"));
    // Hiding the selected tab for a moment would take away the edit box the user types in.
    int changes = 0;
    // Counts the ribbon's changed signals; repeating the caption must emit none.
    QObject::connect(&Ribbon(), &RibbonBarBase::changed, [&changes] { ++changes; });
    factory.UpdateContextCaption(ModuleOf(A), QStringLiteral("Tabela 1"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(Selected(), A_3);
    factory.UpdateContextCaption(ModuleOf(A), QStringLiteral("Tabela 2"));
    EXPECT_GT(changes, 0);
    EXPECT_EQ(Selected(), A_3);
}

TEST_F(RibbonsFactoryTest, CreatesTheBarAndRunsTheCreatorsInTheirOrderUntilOneFails)
{
    // Adds a creator for the last kind; it has no tabs, so it runs but adds nothing.
    SetCreator("formula language", Kind::Module, E, {});
    ASSERT_TRUE(factory.CreateRibbon());
    // calls holds every kind the factory asked for, even kinds with no creator set; made holds
    // only the six made, in call order: main, charts, tables, details, offers and formula
    // language.
    const std::vector<std::string> order = {"main",          "charts",          "tables",
                                            "alerts",        "orders sheet",    "files generator",
                                            "details",       "offers",          "transaction lists",
                                            "transactions monitor", "linked data", "session statistics", "formations",
                                            "formula language"};
    EXPECT_EQ(creators->calls, order);
    ASSERT_EQ(made.size(), 6u) << "kinds without a creator are left out";
    EXPECT_EQ(made[1]->tabs.front()->GetID(), D_2) << "charts come second";

    QuorvantaRibbonBar& ribbon = Ribbon();
    EXPECT_EQ(ribbon.GetName(), QStringLiteral("The Ribbon"));
    ASSERT_NE(ribbon.GetSystemButton(), nullptr);
    EXPECT_EQ(ribbon.GetSystemButton()->GetID(), 33u);
    ASSERT_EQ(ribbon.GetRightAlignedControls().size(), 2u) << "no style popup without --extended";
    EXPECT_EQ(ribbon.GetRightAlignedControls()[0]->GetCaption(), QStringLiteral("Rozmiń Wstążkę"));
    EXPECT_EQ(ribbon.GetRightAlignedControls()[1]->GetCaption(), QStringLiteral("Minimalizuj Wstążkę"));
    EXPECT_EQ(ribbon.GetRightAlignedControls()[1]->GetDescription(), QStringLiteral("Pokazuje tylko nazwy zakładek"));
    // CreateRibbon also fills the owner's image manager with an image per command id and size.
    const RibbonImageManager& images = owner.GetCommandBars()->GetImageManager();
    EXPECT_EQ(images.ResourceId(33633, RibbonImageManager::kSmall), 700u);
    EXPECT_EQ(images.ResourceId(33466, RibbonImageManager::kLarge), 585u);
    EXPECT_TRUE(images.HasIcon(33000, RibbonImageManager::kLarge));
}

TEST_F(RibbonsFactoryTest, AFailingCreatorEndsTheRibbonAndLaterCreatorsNeverRun)
{
    // Replaces the files generator kind with a failing creator; made then holds main, charts,
    // tables, this one, details and offers.
    creators->Set("files generator", [this](RibbonsFactory& f, QuorvantaRibbonBar& bar) {
        auto creator = std::make_shared<TestTabsCreator>(f, bar, Kind::Module, ModuleOf(E));
        creator->succeeds = false;
        made.push_back(creator.get());
        return creator;
    });
    EXPECT_FALSE(factory.CreateRibbon());
    ASSERT_EQ(made.size(), 6u);
    // made has six creators although creation stops: every creator is made before any runs, so
    // details and offers exist but never run.
    EXPECT_EQ(made[0]->runs + made[1]->runs + made[2]->runs, 3) << "main, charts and tables ran";
    EXPECT_EQ(made[3]->runs, 1) << "the failing one";
    EXPECT_EQ(made[4]->runs + made[5]->runs, 0) << "details and offers did not";
    EXPECT_NE(factory.FindTab(A_2), nullptr) << "tabs made so far stay";
}

TEST_F(RibbonsFactoryTest, WithoutCommandBarsThereIsNoRibbon)
{
    // Without command bars CreateRibbon fails before making the bar or any creator.
    owner.SetHasCommandBars(false);
    EXPECT_FALSE(factory.CreateRibbon());
    EXPECT_EQ(factory.GetRibbonBar(), nullptr);
    EXPECT_TRUE(made.empty());
}

TEST_F(RibbonsFactoryTest, TheExtendedModeAddsTheStylePopupOfColourThemes)
{
    // Extended mode adds a third right-aligned control after the two size buttons.
    owner.SetExtendedMode(true);
    ASSERT_TRUE(factory.CreateRibbon());
    ASSERT_EQ(Ribbon().GetRightAlignedControls().size(), 3u);
    const RibbonControl& style = *Ribbon().GetRightAlignedControls()[2];
    EXPECT_EQ(style.GetCaption(), QStringLiteral("Motywy"));
    EXPECT_EQ(style.GetType(), RibbonControlPopup);
    ASSERT_NE(style.GetCommandBar(), nullptr);

    std::vector<std::uint32_t> ids;
    for (const auto& control : style.GetCommandBar()->GetControls())
        ids.push_back(control->GetID());
    // Nine entries: disabled headings at 0 and 5, each followed by the themes of its family.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{33602, 33604, 33605, 33606, 33607, 33603, 33608, 33609, 33610}));
    const auto& controls = style.GetCommandBar()->GetControls();
    EXPECT_FALSE(controls[0]->GetEnabled()) << "the 2007 family's heading";
    EXPECT_EQ(controls[0]->GetCaption(), QStringLiteral("Wygląd 2007"));
    EXPECT_EQ(controls[5]->GetCaption(), QStringLiteral("Wygląd 2010"));
    EXPECT_FALSE(controls[5]->GetEnabled());
    EXPECT_TRUE(controls[5]->GetBeginGroup()) << "the separator before the 2010 family";
    EXPECT_EQ(controls[4]->GetCaption(), QStringLiteral("Turkusowy"));
}

TEST_F(RibbonsFactoryTest, StyleEditTabsAreMadeOnceAndAFailureStaysAFailure)
{
    ASSERT_TRUE(factory.CreateRibbon());
    TestTabsCreator* styleCreator = nullptr;
    // The callback fills the list of style-edit creators when the factory asks for it.
    creators->SetStyleEdit([&](std::vector<IRibbonTabsCreatorsFactory::Creator>& list) {
        auto creator = std::make_shared<TestTabsCreator>(factory, Ribbon(), Kind::StyleEdit, nullptr,
                                                         std::vector<TestTabsCreator::TabLayout>{{292, RibbonTabLevelMain}});
        styleCreator = creator.get();
        list.push_back(creator);
    });

    // The second call reports success without running the creator again, so runs stays 1.
    EXPECT_TRUE(factory.CreateStyleEditTabs());
    EXPECT_TRUE(factory.CreateStyleEditTabs());
    ASSERT_NE(styleCreator, nullptr);
    EXPECT_EQ(styleCreator->runs, 1);
    ASSERT_EQ(factory.GetStyleEditTabs().size(), 1u);
    // Style-edit tabs start hidden.
    EXPECT_FALSE(factory.GetStyleEditTabs()[0]->IsVisible());

    // failing shares the owner but never calls CreateRibbon; other has its own owner and ribbon.
    RibbonsFactory failing(owner, creators);
    FakeRibbonsFactoryOwner otherOwner;
    RibbonsFactory other(otherOwner, creators);
    ASSERT_TRUE(other.CreateRibbon());
    // From here the callback makes a failing creator for other.
    creators->SetStyleEdit([&](std::vector<IRibbonTabsCreatorsFactory::Creator>& list) {
        auto creator = std::make_shared<TestTabsCreator>(other, *other.GetRibbonBar(), Kind::StyleEdit);
        creator->succeeds = false;
        styleCreator = creator.get();
        list.push_back(creator);
    });
    EXPECT_FALSE(other.CreateStyleEditTabs());
    // The failure is kept: the second call fails without running the creator again.
    EXPECT_FALSE(other.CreateStyleEditTabs()) << "not reported as ready later";
    EXPECT_EQ(styleCreator->runs, 1);
    EXPECT_FALSE(failing.CreateStyleEditTabs()) << "no ribbon yet";
}

TEST_F(RibbonsFactoryTest, StyleEditModeShowsOnlyTheChosenTabsAndLeavingBringsTheMainTabsBack)
{
    ASSERT_TRUE(factory.CreateRibbon());
    creators->SetStyleEdit([&](std::vector<IRibbonTabsCreatorsFactory::Creator>& list) {
        list.push_back(std::make_shared<TestTabsCreator>(
            factory, Ribbon(), Kind::StyleEdit, nullptr,
            std::vector<TestTabsCreator::TabLayout>{{292, RibbonTabLevelMain}, {33633, RibbonTabLevelMain},
                                                  {33634, RibbonTabLevelMain}}));
    });
    ASSERT_TRUE(factory.CreateStyleEditTabs());
    const auto& styleTabs = factory.GetStyleEditTabs();
    Activate(A);
    Click(A_2);

    // Shows only the chosen style tabs, selects the first of them, and hides every main and module
    // tab.
    factory.ShowStyleEditTabs(true, {styleTabs[1], styleTabs[2]});
    EXPECT_FALSE(styleTabs[0]->IsVisible());
    EXPECT_TRUE(styleTabs[1]->IsVisible());
    EXPECT_TRUE(styleTabs[2]->IsVisible());
    EXPECT_EQ(Ribbon().GetSelectedTab(), styleTabs[1]);
    for (const std::uint32_t id : {MAIN_1, MAIN_2, A_2, A_3})
        EXPECT_FALSE(factory.FindTab(id)->IsVisible()) << id;

    // Leaving hides all style tabs, shows the main tabs again and selects the first main tab.
    factory.ShowStyleEditTabs(false);
    for (const QuorvantaTab* tab : styleTabs)
        EXPECT_FALSE(tab->IsVisible());
    EXPECT_TRUE(factory.FindTab(MAIN_1)->IsVisible());
    EXPECT_EQ(Selected(), MAIN_1) << "never a hidden style tab";
    // An empty context afterwards keeps MAIN_1 selected.
    factory.UpdateRibbonContext(UpdateRibbonContext());
    EXPECT_EQ(Selected(), MAIN_1);
}

TEST_F(RibbonsFactoryTest, WithoutMainTabsSelectingTheFirstMainTabDoesNothing)
{
    // Without the main creator the ribbon has no main tabs at all.
    creators->Set("main", nullptr);
    ASSERT_TRUE(factory.CreateRibbon());
    Activate(A);
    EXPECT_EQ(Selected(), A_2) << "the only tabs shown";
    // Hiding A's tabs leaves no tab to fall back on, so nothing is selected.
    factory.UpdateRibbonContext(UpdateRibbonContext());
    EXPECT_EQ(Selected(), 0u);
    // Even a change to the main level finds no tab to pick.
    factory.UpdateRibbonContext(UpdateRibbonContext::JustChangeTabSelection(ModuleOf(E), RibbonTabLevelMain));
    EXPECT_EQ(Selected(), 0u);
}

TEST_F(RibbonsFactoryTest, TheFramesControlRequestsGoToTheFirstCreatorThatMakesTheControl)
{
    ASSERT_TRUE(factory.CreateRibbon());
    // made[2] is the tables creator; it makes the control for id 500.
    made[2]->requestId = 500;
    creators->SetStyleEdit([&](std::vector<IRibbonTabsCreatorsFactory::Creator>& list) {
        auto creator = std::make_shared<TestTabsCreator>(factory, Ribbon(), Kind::StyleEdit);
        creator->requestId = 600;
        list.push_back(creator);
    });
    ASSERT_TRUE(factory.CreateStyleEditTabs());

    // A null request is refused.
    EXPECT_FALSE(factory.DispatchToTabCreators(nullptr));
    // One id is made by a frame creator, the other by a style-edit creator, so both lists are
    // searched; the first creator that makes the control fills request.control.
    for (const std::uint32_t id : {500u, 600u})
    {
        RibbonCreateControlRequest request;
        request.id = id;
        EXPECT_TRUE(factory.DispatchToTabCreators(&request)) << id;
        ASSERT_NE(request.control, nullptr);
        EXPECT_EQ(request.control->GetID(), id);
    }
    RibbonCreateControlRequest unknown;
    unknown.id = 700;
    EXPECT_FALSE(factory.DispatchToTabCreators(&unknown));
}

TEST_F(RibbonsFactoryTest, FindsControlsByIdOnPreparedTabs)
{
    ASSERT_TRUE(factory.CreateRibbon());
    // A_2's control, id A_2 + 1000 from the test creator, exists only once its groups are built on
    // first showing.
    EXPECT_EQ(factory.FindControl(A_2 + 1000), nullptr) << "a tab never shown has no controls yet";
    Activate(A);
    ASSERT_NE(factory.FindControl(A_2 + 1000), nullptr);
    EXPECT_EQ(factory.FindControl(A_2 + 1000)->GetID(), A_2 + 1000);
    // Right-aligned controls are found too.
    EXPECT_EQ(factory.FindControl(33633)->GetCaption(), QStringLiteral("Minimalizuj Wstążkę"));
}

// Every gallery under the id is found, on groups and in the popups under controls, in the order
// of the tabs; another control of the id and other ids are not.
TEST_F(RibbonsFactoryTest, FindsEveryGalleryOfAnId)
{
    constexpr std::uint32_t kGallery = 33574;
    // Before CreateRibbon there are no tabs, so the search gives an empty list.
    EXPECT_TRUE(factory.FindGalleries(kGallery).empty()) << "no ribbon yet";
    ASSERT_TRUE(factory.CreateRibbon());
    Activate(A);
    // Activating D hides A's tabs, but A_2's groups, built when it first showed, are still
    // searched.
    Activate(D);
    // The charts' tabs come before the tables'.
    RibbonGroupBase* first = factory.FindTab(D_2)->GetGroups().front().get();
    RibbonGroupBase* second = factory.FindTab(A_2)->GetGroups().front().get();
    // Add returns the control it took, cast back to check that it is a gallery.
    auto* onGroup = qobject_cast<GalleryControl*>(first->Add(std::make_unique<GalleryControl>(kGallery), kGallery));
    RibbonControl* popup = second->Add(RibbonControlPopup, 40000);
    popup->SetCommandBar(std::make_unique<RibbonPopupBar>());
    auto* inPopup = qobject_cast<GalleryControl*>(
        popup->GetCommandBar()->Add(std::make_unique<GalleryControl>(kGallery), kGallery));
    // A plain button under the gallery id must not be returned.
    second->Add(RibbonControlButton, kGallery);
    ASSERT_NE(onGroup, nullptr);
    ASSERT_NE(inPopup, nullptr);

    // D_2's gallery comes first, as the charts creator runs before the tables one.
    EXPECT_EQ(factory.FindGalleries(kGallery), (std::vector<GalleryControl*>{onGroup, inPopup}));
    EXPECT_TRUE(factory.FindGalleries(kGallery + 1).empty());
}
