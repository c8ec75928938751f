/*
 * Drives the ribbon bar through its on-screen view, as a user would. Each test builds the ribbon
 * with the standard edition's tabs plus two green contextual tabs of one tables module, then shows
 * a RibbonBarView 1100 pixels wide. Tests send mouse press and release pairs at the centres of
 * tabs, headers and controls, read from the view's current layout. They then check the ribbon's
 * selected tab and remembered level, the controls' state after an update pass, and the commands
 * recorded by the owner's command target. Window changes go through the factory's
 * UpdateRibbonContext, and locking goes through the ribbon bar.
 */
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonCommandIds.h"
#include "ribbon/RibbonTabsCreatorsQ4Classic.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/UpdateRibbonContext.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/support/ribbon/TestTabsCreator.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace
{
using namespace RibbonCommandIds;

constexpr std::uint32_t ID_TAB_MAIN = 34101;
constexpr std::uint32_t ID_TAB_TOOLS = 34102;
// These two are the tables module's contextual tabs, both on the context level; SetUp finds them
// again to give them their colour.
constexpr std::uint32_t ID_TAB_TABLE = 9;
constexpr std::uint32_t ID_TAB_INSTRUMENT = 11;

// The standard edition's ribbon with the quote tables' contextual tabs added.
class EditionWithTables : public RibbonTabsCreatorsQ4Classic
{
public:
    // The module pointer is kept only to hand to the test tabs creator, so the contextual tabs
    // belong to the same module that the tests later activate.
    explicit EditionWithTables(IGenericModule* tables)
        : m_tables(tables)
    {
    }

    // Replaces only the tables tabs of the classic edition with a test creator making the two
    // contextual tabs for m_tables; the other creators are inherited as they are.
    Creator CreateTablesTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override
    {
        return std::make_shared<TestTabsCreator>(
            factory, ribbonBar, TestTabsCreator::Kind::Module, m_tables,
            std::vector<TestTabsCreator::TabLayout>{{ID_TAB_TABLE, RibbonTabLevelContext},
                                                  {ID_TAB_INSTRUMENT, RibbonTabLevelContext}});
    }

private:
    // Not owned: the fixture's tables pointer, which is declared before the factory and so
    // outlives it.
    IGenericModule* m_tables;
};

class RibbonOnScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application object must exist before any widget is made.
        TestApplication::Ensure();
        // A fatal failure here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(factory.CreateRibbon());
        // FindTab must find both tabs made through EditionWithTables, or the call on its result
        // would fail.
        for (const std::uint32_t id : {ID_TAB_TABLE, ID_TAB_INSTRUMENT})
            factory.FindTab(id)->SetContextColor(RibbonContextColorGreen);
        // The view holds the bar by reference while the factory keeps owning it; view is declared
        // last, so it is destroyed before the factory.
        view = std::make_unique<RibbonBarView>(*factory.GetRibbonBar());
        // Wide enough for the tabs, at the view's own preferred height; one test narrows it later.
        view->resize(1100, view->sizeHint().height());
        view->show();
    }

    // Looks the tab up by pointer in the view's current layout and returns the centre of its
    // header rect; a tab with no item there records a non-fatal failure and gives the point (0,0).
    QPoint Center(const RibbonTabBase* tab)
    {
        for (const RibbonLayout::TabItem& item : view->Layout().tabs)
        {
            if (item.tab == tab)
                return item.rect.center();
        }
        ADD_FAILURE() << "tab not shown";
        return {};
    }

    // Maps the command id to the factory's control, then to that control's item in the layout;
    // when the layout has no item for it, the test fails non-fatally and gets (0,0).
    QPoint Center(std::uint32_t controlId)
    {
        const RibbonLayout::ControlItem* item = view->Layout().FindControl(factory.FindControl(controlId));
        if (item == nullptr)
        {
            ADD_FAILURE() << "control not shown: " << controlId;
            return {};
        }
        return item->rect.center();
    }

    // A press with LeftButton held, then a release with no buttons held, at the same point, as a
    // real click gives.
    void Click(const QPoint& point)
    {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        {
            QMouseEvent event(type, point, view->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            // sendEvent delivers at once, so the ribbon has reacted before Click returns.
            QApplication::sendEvent(view.get(), &event);
        }
    }

    // Only its address is used, as the module pointer that the tables tabs and the window contexts
    // share.
    int m_tablesModule = 0;
    IGenericModule* tables = reinterpret_cast<IGenericModule*>(&m_tablesModule);
    FakeRibbonsFactoryOwner owner;
    // Built with the edition above, so CreateRibbon runs the classic creators with the test tables
    // creator in place of theirs.
    RibbonsFactory factory{owner, std::make_shared<EditionWithTables>(tables)};
    std::unique_ptr<RibbonBarView> view;
};
}

TEST_F(RibbonOnScreenTest, TheMainTabsShowAndTheirGroupsAreBuiltWhenFirstShown)
{
    QuorvantaRibbonBar& ribbon = *factory.GetRibbonBar();
    QuorvantaTab* main = factory.FindTab(ID_TAB_MAIN);
    QuorvantaTab* tools = factory.FindTab(ID_TAB_TOOLS);
    ASSERT_EQ(factory.GetMainTabs().size(), 2u);
    EXPECT_EQ(ribbon.GetSelectedTab(), main);
    EXPECT_EQ(main->GetCaption(), QStringLiteral("Główna"));
    EXPECT_EQ(main->GetTooltip(), QStringLiteral("Nowe okna, pulpity i moduły"));
    // Only the selected main tab has built its groups; the other builds them when first selected,
    // as checked below.
    EXPECT_TRUE(main->AreGroupsCreated());
    EXPECT_FALSE(tools->AreGroupsCreated());
    EXPECT_EQ(view->Layout().tabs.size(), 2u) << "the contextual tabs wait for their window";

    // A click on a main tab both selects it and remembers the main level, which later decides what
    // a window change selects.
    Click(Center(tools));
    EXPECT_EQ(ribbon.GetSelectedTab(), tools);
    EXPECT_TRUE(tools->AreGroupsCreated());
    EXPECT_EQ(ribbon.GetRememberedLevel(), RibbonTabLevelMain);

    Click(Center(ID_OPTIONS));
    // Exactly one command, the one clicked, reached the command target.
    EXPECT_EQ(owner.Target().commands, std::vector<std::uint32_t>{ID_OPTIONS});
}

TEST_F(RibbonOnScreenTest, TheUpdatePassDrivesTheControlsThroughTheCommandTarget)
{
    RecordingCommandTarget& frame = owner.Target();
    bool minimized = false;
    // Each handler runs in the update pass with a CmdUI for its id and sets the state of that
    // control.
    frame.SetUpdate(ID_NEW_TABLE, [](CmdUI& ui) { ui.Enable(false); });
    frame.SetUpdate(ID_SESSION_STATISTICS, [](CmdUI& ui) { ui.SetCheck(1); });
    // The two size buttons' handlers show exactly one of them, chosen by the minimized flag
    // captured by reference, so changing the flag changes the next pass.
    frame.SetUpdate(ID_RIBBON_MINIMIZE, [&minimized](CmdUI& ui) {
        qobject_cast<RibbonControl*>(ui.Control())->SetVisible(!minimized);
    });
    frame.SetUpdate(ID_RIBBON_EXPAND, [&minimized](CmdUI& ui) {
        qobject_cast<RibbonControl*>(ui.Control())->SetVisible(minimized);
    });

    // Firing the update timer by hand runs one update pass now rather than waiting for the timer.
    view->FireTimer(RibbonBarView::kUpdateTimerId);
    EXPECT_FALSE(factory.FindControl(ID_NEW_TABLE)->GetEnabled());
    EXPECT_EQ(factory.FindControl(ID_SESSION_STATISTICS)->GetChecked(), 1);
    ASSERT_EQ(view->Layout().rightControls.size(), 1u) << "never both ribbon-size buttons";
    EXPECT_EQ(view->Layout().rightControls[0].control->GetID(), ID_RIBBON_MINIMIZE);

    // The disabled button still has a rect in the layout, so the click lands on it.
    Click(Center(ID_NEW_TABLE));
    EXPECT_TRUE(frame.commands.empty()) << "a disabled button sends nothing";

    // Both the flag and the ribbon's own state change before the next pass, which then shows the
    // expand button instead.
    minimized = true;
    factory.GetRibbonBar()->SetRibbonMinimized(true);
    view->FireTimer(RibbonBarView::kUpdateTimerId);
    ASSERT_EQ(view->Layout().rightControls.size(), 1u);
    EXPECT_EQ(view->Layout().rightControls[0].control->GetID(), ID_RIBBON_EXPAND);
}

TEST_F(RibbonOnScreenTest, ContextualTabsFollowTheActiveWindowAndTheLevelTheUserChose)
{
    QuorvantaRibbonBar& ribbon = *factory.GetRibbonBar();
    // The context names the same module pointer the tables tabs were made with, so exactly those
    // tabs show.
    UpdateRibbonContext tableWindow(tables);
    tableWindow.SetContextText(QStringLiteral("Notowania"));
    factory.UpdateRibbonContext(tableWindow);

    // The two shown tables tabs share one header, captioned with the window's text.
    ASSERT_EQ(view->Layout().headers.size(), 1u);
    EXPECT_EQ(view->Layout().headers[0].header.caption, QStringLiteral("Notowania"));
    EXPECT_EQ(ribbon.GetSelectedTab(), factory.FindTab(ID_TAB_MAIN)) << "nothing chosen yet: the selection stays";

    // Clicking the header selects the table tab and remembers the context level.
    Click(view->Layout().headers[0].rect.center());
    EXPECT_EQ(ribbon.GetSelectedTab(), factory.FindTab(ID_TAB_TABLE));
    EXPECT_EQ(ribbon.GetRememberedLevel(), RibbonTabLevelContext);

    // With no module the selected tables tab hides, so the first main tab is selected and the main
    // level is remembered; hence the next activation keeps the main tab.
    factory.UpdateRibbonContext(UpdateRibbonContext());
    EXPECT_EQ(ribbon.GetSelectedTab(), factory.FindTab(ID_TAB_MAIN));
    EXPECT_TRUE(view->Layout().headers.empty());

    factory.UpdateRibbonContext(tableWindow);
    EXPECT_EQ(ribbon.GetSelectedTab(), factory.FindTab(ID_TAB_MAIN)) << "the user last chose a main tab";
    // While locked, a click on a shown contextual tab changes nothing.
    ribbon.SetLocked(true);
    Click(Center(factory.FindTab(ID_TAB_INSTRUMENT)));
    EXPECT_EQ(ribbon.GetSelectedTab(), factory.FindTab(ID_TAB_MAIN)) << "locked while printing";
}

TEST_F(RibbonOnScreenTest, WhileLockedNoCollapsedGroupOpensAndNoEditTakesInput)
{
    // The scoped dialogs count the menus shown while it lives.
    ScopedFakeDialogs dialogs;
    QuorvantaRibbonBar& ribbon = *factory.GetRibbonBar();
    // Narrow enough that the main tab's groups collapse into buttons.
    view->resize(120, view->height());
    // After the resize the layout has reduced at least one group to a single button.
    const auto collapsed = std::find_if(view->Layout().groups.begin(), view->Layout().groups.end(),
                                        [](const RibbonLayout::GroupItem& group) {
                                            return group.reduction == RibbonLayout::Reduction::Collapsed;
                                        });
    ASSERT_NE(collapsed, view->Layout().groups.end());
    // The point is taken once, before locking, so both clicks hit the same button.
    const QPoint onGroup = collapsed->collapsedButton.center();

    ribbon.SetLocked(true);
    Click(onGroup);
    EXPECT_EQ(dialogs.MenuTracker().TimesShown(), 0);
    ribbon.SetLocked(false);
    Click(onGroup);
    // Unlocked, the same click opens the group's menu once.
    EXPECT_EQ(dialogs.MenuTracker().TimesShown(), 1);

    // Edits and combo boxes are disabled while locked.
    RibbonGroupBase* names = factory.FindTab(ID_TAB_MAIN)->AddGroup(QStringLiteral("Nazwa"));
    // The edit and the combo box give the view child editor widgets, which locking disables.
    names->Add(RibbonControlEdit, 32815, QStringLiteral("Nazwa"));
    names->Add(RibbonControlComboBox, 32816, QStringLiteral("Czcionka"));
    // Wide again, so the new group is laid out with its editors.
    view->resize(1600, view->height());
    // The enabled state of each editor is saved, to check that unlocking restores each one rather
    // than enabling all.
    const QList<QWidget*> editors = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(editors.isEmpty());
    std::vector<bool> enabled;
    for (QWidget* editor : editors)
        enabled.push_back(editor->isEnabled());
    ribbon.SetLocked(true);
    for (QWidget* editor : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(editor->isEnabled());
    ribbon.SetLocked(false);
    const QList<QWidget*> after = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Unlocking neither adds nor removes editors, so each index still names the same widget.
    ASSERT_EQ(after.size(), editors.size());
    for (qsizetype index = 0; index < after.size(); ++index)
        EXPECT_EQ(after[index]->isEnabled(), enabled[std::size_t(index)]);
}
