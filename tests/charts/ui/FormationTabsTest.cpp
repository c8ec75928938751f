/*
 * Tests that the formations tab creator, registered under "formations" in a fake creators factory,
 * makes sixteen hidden orange sub-context tabs in the ribbon built by RibbonsFactory, and that
 * only the tab serving the active formation's kind is available. The fixture makes an active empty
 * chart, registers the creator bound to its consumer, then creates the ribbon. Tests call Prepare
 * on a tab before reading its caption, groups or controls. Other cases cover the settings group's
 * control ids, the numeric edits' value painters, the style popup added in extended mode, and
 * which tab the name command's UI state follows.
 */
#include "charts/ui/ChartRibbonLookup.h"
#include "charts/ui/CmdTargetFormationCommon.h"
#include "charts/ui/FormationCommandIds.h"
#include "charts/ui/FormationTab.h"
#include "charts/ui/FormationsNumericValueEditControlPainter.h"
#include "charts/ui/FormationsRibbonTabsCreator.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/charts/ui/EmptyChartWindow.h"
#include "tests/support/ui/TestApplication.h"


#include <gtest/gtest.h>

using namespace FormationCommandIds;
using P = FormationParam;

namespace
{

// Tab ids passed to FindTab. Available reports them in this order. The count, sixteen, is the
// number of module tabs the first test expects.
constexpr std::uint32_t kTabStrings[] = {155, 123, 224, 156, 157, 263, 160, 243, 124, 249, 250, 251, 255, 254, 256, 103};

class FormationTabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The creator is registered before CreateRibbon so the ribbon is built with it. The lambda
        // captures this, so each creator it makes is bound to m_consumer.
        TestApplication::Ensure();
        m_chart = MakeActiveEmptyChart(m_consumer);
        m_creators->Set("formations", [this](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<FormationsRibbonTabsCreator>(factory, ribbonBar, &m_consumer);
        });
        ASSERT_TRUE(m_factory.CreateRibbon());
    }
    // The chart from MakeActiveEmptyChart is the fixture's to free.
    void TearDown() override { delete m_chart; }

    void Select(FormationType kind) { SelectNewFormation(*m_chart, kind); }
    // Collects the ids from kTabStrings whose tab reports IsAvailable. FindTab's result is
    // dereferenced unchecked, so every id must name a built tab.
    std::vector<std::uint32_t> Available()
    {
        std::vector<std::uint32_t> available;
        for (const std::uint32_t id : kTabStrings)
            if (m_factory.FindTab(id)->IsAvailable())
                available.push_back(id);
        return available;
    }
    // Lists a group's control ids in their order within the group. A missing group gives an empty
    // vector, so the comparison that follows reports the gap instead of crashing.
    std::vector<std::uint32_t> ControlIds(std::uint32_t tab, std::uint32_t group)
    {
        std::vector<std::uint32_t> ids;
        if (const RibbonGroupBase* found = m_factory.FindTab(tab)->FindGroup(group))
            for (const auto& control : found->GetControls())
                ids.push_back(control->GetID());
        return ids;
    }

    ChartModuleConsumer m_consumer;
    ChartWindow* m_chart = nullptr;
    FakeRibbonsFactoryOwner m_owner;
    std::shared_ptr<FakeRibbonTabsCreatorsFactory> m_creators = std::make_shared<FakeRibbonTabsCreatorsFactory>();
    // Declared after m_owner and m_creators because its initializer reads both, and members
    // initialize in declaration order.
    RibbonsFactory m_factory{m_owner, m_creators};
};

}

TEST_F(FormationTabsTest, SixteenHiddenOrangeTabsHeadedFormacja)
{
    for (const std::uint32_t id : kTabStrings)
    {
        QuorvantaTab* tab = m_factory.FindTab(id);
        ASSERT_NE(tab, nullptr) << id;
        EXPECT_EQ(tab->GetContextColor(), RibbonContextColorOrange);
        EXPECT_EQ(tab->GetContextCaption(), QStringLiteral("Formacja"));
        EXPECT_EQ(tab->GetLevel(), RibbonTabLevelSubContext);
        EXPECT_FALSE(tab->IsVisible());
    }
    // One module tab per id in kTabStrings is registered for the consumer.
    EXPECT_EQ(m_factory.GetModuleTabs(&m_consumer).size(), 16u);
    // Tab 157 names the regression channel group as its settings group; other tabs may report
    // zero, which the fallback to 214 below handles.
    EXPECT_EQ(static_cast<FormationTab*>(m_factory.FindTab(157))->GetSettingsGroupId(), GROUP_REGRESSION_CHANNEL);
}

TEST_F(FormationTabsTest, TheActiveFormationsKindOffersExactlyItsTab)
{
    // Each kind must leave exactly its one tab available. Several kinds share a tab: segment, ray,
    // line and parallel channel all give 155.
    const std::pair<FormationType, std::uint32_t> cases[] = {
        {P::kSegment, 155},       {P::kRay, 155},           {P::kLine, 155},          {P::kParallelChannel, 155},
        {P::kAngleLine, 123},     {P::kVertical, 224},      {P::kHorizontal, 224},    {P::kPitchfork, 156},
        {P::kRegressionChannel, 157}, {P::kTriangle, 263},  {P::kRectangle, 263},     {P::kEllipse, 263},
        {P::kFiboRetracement, 160}, {P::kFiboProjection, 160}, {P::kFiboTimeRange, 243}, {P::kFiboFan, 124},
        {P::kFiboArcs, 124},      {P::kFiboTimeZones, 249}, {P::kGannFan, 250},       {P::kGannLine, 251},
        {P::kGannGrid, 251},      {P::kCycleLines, 255},    {P::kFan, 256},           {P::kText, 103},
    };
    for (const auto& [kind, tab] : cases)
    {
        Select(kind);
        EXPECT_EQ(Available(), std::vector<std::uint32_t>{tab}) << kind;
    }
    // Selecting kSymbol must leave no formation tab available.
    Select(P::kSymbol);
    EXPECT_TRUE(Available().empty());
    // A series selected instead: no formation tab, whatever was active before.
    Select(P::kSegment);
    // Setting activeFormation to -1 through const_cast leaves the segment formation in the
    // document but none active. Availability must follow the active index, not the last kind
    // selected.
    const_cast<ChartDocument&>(m_chart->Document()).activeFormation = -1;
    EXPECT_TRUE(Available().empty());
}

TEST_F(FormationTabsTest, TheCaptionFollowsTheActiveKindOfTheTab)
{
    // Tab 155 serves several kinds, so Prepare recomputes its caption from the active kind: the
    // ray and the segment give different captions.
    QuorvantaTab* line = m_factory.FindTab(155);
    Select(P::kRay);
    ASSERT_TRUE(line->Prepare());
    EXPECT_EQ(line->GetCaption(), QStringLiteral("Półprosta"));
    Select(P::kSegment);
    ASSERT_TRUE(line->Prepare());
    EXPECT_EQ(line->GetCaption(), QStringLiteral("Linia"));
}

TEST_F(FormationTabsTest, EachTabBuildsTheFormationGroupAndItsSettings)
{
    using Ids = std::vector<std::uint32_t>;
    // Expected control ids of each tab's settings group, in order. Each list ends with 33683, and
    // tabs 254 and 103 hold only that control.
    const std::pair<std::uint32_t, Ids> settings[] = {
        {155, {33662, 33482, 33512, 33483, 33484, 33683}},
        {123, {33664, 33482, 33512, 33483, 33484, 33683}},
        {157, {33662, 33482, 33512, 33483, 33484, 33492, 33493, 33494, 33683}},
        {160, {33662, 33482, 33495, 33518, 33559, 33560, 33683}},
        {249, {33662, 33482, 33498, 33497, 33683}},
        {250, {33566, 33662, 33482, 33568, 33683}},
        {251, {33501, 33482, 33683}},
        {256, {33662, 33482, 33570, 33683}},
        {254, {33683}},
        {103, {33683}},
    };
    for (const auto& [tab, ids] : settings)
    {
        auto* formationTab = static_cast<FormationTab*>(m_factory.FindTab(tab));
        ASSERT_TRUE(formationTab->Prepare()) << tab;
        // The formation group is the same three controls on every tab: name, remove, duplicate.
        EXPECT_EQ(ControlIds(tab, GROUP_FORMATION), (Ids{ID_NAME, ID_REMOVE, ID_DUPLICATE})) << tab;
        // A zero settings group id falls back to group 214; for tab 157 the id is
        // GROUP_REGRESSION_CHANNEL.
        const std::uint32_t group = formationTab->GetSettingsGroupId() ? formationTab->GetSettingsGroupId() : 214;
        EXPECT_EQ(ControlIds(tab, group), ids) << tab;
        EXPECT_EQ(m_factory.FindTab(tab)->FindGroup(group)->GetCaption(), QStringLiteral("Ustawienia"));
    }
    // The same show-label id carries a different caption string on tab 251 than on tab 155.
    EXPECT_EQ(m_factory.FindTab(251)->FindControl(ID_SHOW_LABEL)->GetCaption(), QStringLiteral("Etykieta"));
    EXPECT_EQ(m_factory.FindTab(155)->FindControl(ID_SHOW_LABEL)->GetCaption(), QStringLiteral("Etykietę"));
    // "Opisy:" heads the Fibonacci description boxes in a column of its own.
    const RibbonControl* descriptions = m_factory.FindTab(160)->FindControl(33518);
    EXPECT_EQ(descriptions->GetCaption(), QStringLiteral("Opisy:"));
    // The descriptions control begins a new group, which gives it its own column.
    EXPECT_TRUE(descriptions->GetBeginGroup());
    EXPECT_EQ(m_factory.FindTab(155)->FindGroup(GROUP_FORMATION)->GetCaption(), QStringLiteral("Formacja"));
    EXPECT_NE(m_factory.FindTab(157)->FindControl(ID_CHANNEL_AVERAGE), nullptr);
    // The numeric edits draw their value as a link, the angle's widest.
    const std::pair<std::uint32_t, int> valueWidths[] = {{ID_ANGLE, 35}, {ID_GANN_INCREMENT, 25}, {ID_DEVIATION, 25},
                                                         {ID_TIME_ZONE_MULTIPLIER, 20}, {ID_CYCLE_LENGTH, 20}};
    // Each edit id is looked for across the listed tabs, each prepared first so its controls
    // exist.
    for (const auto& [id, width] : valueWidths)
    {
        RibbonEditControl* edit = nullptr;
        for (const std::uint32_t tab : {123u, 157u, 249u, 251u, 255u})
        {
            ASSERT_TRUE(static_cast<FormationTab*>(m_factory.FindTab(tab))->Prepare()) << tab;
            // The !edit test keeps the first match, so a later tab holding the same id does not
            // replace it.
            if (RibbonControl* found = m_factory.FindTab(tab)->FindControl(id); found && !edit)
                edit = qobject_cast<RibbonEditControl*>(found);
        }
        ASSERT_NE(edit, nullptr) << id;
        const auto* painter = dynamic_cast<const FormationsNumericValueEditControlPainter*>(edit->GetCustomPainter().get());
        ASSERT_NE(painter, nullptr) << id;
        // ValueRect of a 100x20 rectangle gives the link area. Its width is fixed per id, e.g. 35
        // for the angle and 20 for the cycle length.
        EXPECT_EQ(painter->ValueRect(QRect(0, 0, 100, 20)).width(), width) << id;
    }
}

TEST(FormationsRibbonTabsCreatorTest, WithoutTheChartModuleNoTabIsMade)
{
    TestApplication::Ensure();
    FakeRibbonsFactoryOwner owner;
    RibbonsFactory factory(owner, std::make_shared<FakeRibbonTabsCreatorsFactory>());
    ASSERT_TRUE(factory.CreateRibbon());
    FormationsRibbonTabsCreator creator(factory, *factory.GetRibbonBar(), nullptr);
    EXPECT_FALSE(creator.CreateTabs());
    EXPECT_EQ(factory.FindTab(155), nullptr);
}

// Every formation tab ends with "Opcje wyświetlania": its two colour popups and "Więcej opcji";
// only in extended mode does the formation styles' popup (whose gallery is 33574) come first.
TEST(FormationsRibbonTabsCreatorTest, ExtendedModeAddsOnlyTheStylePopup)
{
    TestApplication::Ensure();
    // The whole setup is repeated per mode because the owner's extended flag has to be set before
    // the ribbon is built. SCOPED_TRACE marks which pass failed.
    for (const bool extended : {false, true})
    {
        SCOPED_TRACE(extended);
        ChartModuleConsumer consumer;
        ChartWindow* chart = MakeActiveEmptyChart(consumer);
        FakeRibbonsFactoryOwner owner;
        owner.SetExtendedMode(extended);
        auto creators = std::make_shared<FakeRibbonTabsCreatorsFactory>();
        creators->Set("formations", [&consumer](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<FormationsRibbonTabsCreator>(factory, ribbonBar, &consumer);
        });
        RibbonsFactory factory(owner, creators);
        ASSERT_TRUE(factory.CreateRibbon());
        // Two tabs are checked, 155 and 103, and group 330 must be present on both.
        for (const std::uint32_t tabId : {155u, 103u})
        {
            auto* tab = static_cast<FormationTab*>(factory.FindTab(tabId));
            ASSERT_TRUE(tab->Prepare()) << tabId;
            const RibbonGroupBase* group = tab->FindGroup(330);
            ASSERT_NE(group, nullptr) << tabId;
            EXPECT_EQ(group->GetCaption(), QStringLiteral("Opcje wyświetlania"));
            std::vector<std::uint32_t> ids;
            for (const auto& control : group->GetControls())
                ids.push_back(control->GetID());
            std::vector<std::uint32_t> expected{ID_BASE_LINE_COLOR, ID_EXTENSION_COLOR, ID_MORE_OPTIONS};
            // In extended mode the style popup comes first, ahead of the two colours and more
            // options.
            if (extended)
                expected.insert(expected.begin(), ID_STYLE_POPUP);
            EXPECT_EQ(ids, expected);
            const RibbonControl* popup = tab->FindControl(ID_STYLE_POPUP);
            // Without extended mode the popup must not exist at all, so the rest of the pass is
            // skipped.
            if (!extended)
            {
                EXPECT_EQ(popup, nullptr);
                continue;
            }
            ASSERT_NE(popup->GetCommandBar(), nullptr);
            EXPECT_NE(popup->GetCommandBar()->FindControl(ID_STYLE_GALLERY), nullptr);
            EXPECT_EQ(popup->GetCaption(), QStringLiteral("Styl"));
        }
        // Each pass frees its own chart before the next pass makes another.
        delete chart;
    }
}

TEST_F(FormationTabsTest, TheNameEditFollowsOnlyTheSelectedFormationTab)
{
    RibbonTabBase* selected = nullptr;
    // The lookup returns whatever the local selected points to, so the test chooses which tab the
    // command target sees. It is reset at the end so later tests don't call this lambda.
    ChartRibbonLookup::SetSelectedTabFinder([&selected] { return selected; });
    CmdTargetFormationCommon target(&m_consumer);
    // update seeds the CmdUI's enabled state with before, lets the target update it, and returns
    // the result. A result equal to the seed means the target left it alone.
    const auto update = [&target](bool before) {
        CmdUI cmdUI(ID_NAME);
        cmdUI.Enable(before);
        target.UpdateCommandUI(cmdUI);
        return cmdUI.Enabled();
    };
    QuorvantaTab* line = m_factory.FindTab(155);
    Select(P::kSegment);
    ASSERT_TRUE(line->Prepare());

    // With the prepared line tab selected, the name edit is enabled even when seeded false.
    selected = line;
    EXPECT_EQ(update(false), true);
    // Another tab holding a group of the same id must not lend its edit.
    RibbonTabBase plain;
    selected = &plain;
    EXPECT_EQ(update(true), false);
    // No selected tab at all disables it as well.
    selected = nullptr;
    EXPECT_EQ(update(true), false);
    // A formation tab whose groups are not built yet leaves the edit as it was.
    selected = m_factory.FindTab(250);
    // Tab 250 was never prepared, so both seeds come back unchanged.
    EXPECT_EQ(update(true), true);
    EXPECT_EQ(update(false), false);
    // Clears the finder so other tests see no selected-tab override.
    ChartRibbonLookup::SetSelectedTabFinder({});
}
