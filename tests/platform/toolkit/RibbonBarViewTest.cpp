/*
 * Drives RibbonBarView on the offscreen platform against a ribbon model the fixture builds: the
 * layout of tabs, contextual headers and groups and the hit tests on it, clicks that select tabs
 * and reach the RecordingCommandTarget, groups that shrink, collapse and then scroll as the view
 * narrows, and popups, the update timer and child edit widgets. Each test starts on the main tab
 * at 900 pixels and reads view->Layout() again after every resize or click, relying on clicks
 * being handled synchronously. Popups go through ScopedFakeDialogs, whose menu tracker records
 * what was shown and returns a choice set beforehand.
 */
#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/NotifyCodes.h"
#include "tests/support/toolkit/RecordingCommandTarget.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
// Distinct ids let target.commands and target.notifications show exactly which control ran.
constexpr std::uint32_t ID_CHART = 300;
constexpr std::uint32_t ID_DETAILS = 301;
constexpr std::uint32_t ID_OFFERS = 302;
constexpr std::uint32_t ID_SORT = 303;
constexpr std::uint32_t ID_SORT_UP = 304;
constexpr std::uint32_t ID_NAME = 305;
constexpr std::uint32_t ID_TOOLS = 306;

// A ribbon on screen (offscreen platform) with a main tab of large and small buttons, a
// split button with a popup and an edit, a second tab and a contextual tab.
class RibbonBarViewTest : public ::testing::Test
{
protected:
    // The target is attached to the CommandBars first, so commands and notifications from every
    // control added below are recorded in it.
    void SetUp() override
    {
        TestApplication::Ensure();
        commandBars.SetCommandTarget(&target);
        ribbon = commandBars.AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
        ribbon->AddSystemButton(33)->SetCaption(QStringLiteral("Plik"));
        main = ribbon->InsertTab(0, QStringLiteral("&Główna"), 1);
        tools = ribbon->InsertTab(1, QStringLiteral("Narzędzia"), 2);
        context = ribbon->InsertTab(2, QStringLiteral("Tabela"), 3);
        // The context colour and caption make this tab contextual, and the layout gives it the
        // single header that stands over it.
        context->SetContextColor(RibbonContextColorGreen);
        context->SetContextCaption(QStringLiteral("Notowania"));
        RibbonGroupBase* windows = main->AddGroup(QStringLiteral("Nowe okno"), 10);
        chart = windows->Add(RibbonControlButton, ID_CHART, QStringLiteral("Wykres"));
        chart->SetStyle(RibbonControlStyle::Large);
        details = windows->Add(RibbonControlButton, ID_DETAILS, QStringLiteral("Szczegóły"));
        windows->Add(RibbonControlButton, ID_OFFERS, QStringLiteral("Oferty"));
        sort = windows->Add(RibbonControlSplitButtonPopup, ID_SORT, QStringLiteral("Sortuj"));
        // The begin-group flag puts a separator before the split button, the one separator the
        // layout test counts in the first group.
        sort->SetBeginGroup(true);
        auto popup = std::make_unique<RibbonPopupBar>();
        popup->Add(RibbonControlButton, ID_SORT_UP, QStringLiteral("Rosnąco"));
        // The popup's one command is the choice the arrow-click test makes.
        sort->SetCommandBar(std::move(popup));
        name = qobject_cast<RibbonEditControl*>(
            main->AddGroup(QStringLiteral("Zawartość"), 11)->Add(RibbonControlEdit, ID_NAME, QStringLiteral("Nazwa")));
        tools->AddGroup(QStringLiteral("Program"), 12)->Add(RibbonControlButton, ID_TOOLS, QStringLiteral("Opcje"));
        ribbon->SetCurrentTab(main);
        // The view is made once the model is complete and the main tab current; 900 pixels leaves
        // neither group reduced.
        view = std::make_unique<RibbonBarView>(*ribbon);
        view->resize(900, view->sizeHint().height());
        view->show();
    }

    // Looks the control up in the current layout; a missing item records a failure.
    const RibbonLayout::ControlItem& Item(const RibbonControl* control)
    {
        const RibbonLayout::ControlItem* item = view->Layout().FindControl(control);
        EXPECT_NE(item, nullptr);
        return *item;
    }

    // Gives the centre of the tab's rectangle, or a default point after recording a failure when
    // the tab is not laid out.
    QPoint TabCenter(const RibbonTabBase* tab)
    {
        for (const RibbonLayout::TabItem& item : view->Layout().tabs)
        {
            if (item.tab == tab)
                return item.rect.center();
        }
        ADD_FAILURE() << "tab not shown";
        return {};
    }

    void Click(const QPoint& point)
    {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        {
            QMouseEvent event(type, point, view->mapToGlobal(point), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view.get(), &event);
        }
    }

    // Members are destroyed in reverse order: the view goes first, then the CommandBars owning the
    // ribbon, and the target, declared first, outlives the CommandBars that route to it.
    RecordingCommandTarget target;
    CommandBars commandBars;
    RibbonBarBase* ribbon = nullptr;
    RibbonTabBase* main = nullptr;
    RibbonTabBase* tools = nullptr;
    RibbonTabBase* context = nullptr;
    RibbonControl* chart = nullptr;
    RibbonControl* details = nullptr;
    RibbonControl* sort = nullptr;
    RibbonEditControl* name = nullptr;
    std::unique_ptr<RibbonBarView> view;
};
}

TEST_F(RibbonBarViewTest, LaysOutTabsHeadersAndGroupsAndAnswersHitTests)
{
    const RibbonLayout& layout = view->Layout();
    // Three tabs with one header, over the contextual third tab; two groups, because only the main
    // tab's groups are laid out.
    ASSERT_EQ(layout.tabs.size(), 3u);
    ASSERT_EQ(layout.headers.size(), 1u);
    EXPECT_EQ(layout.headers[0].rect.left(), layout.tabs[2].rect.left()) << "the header stands over its tab";
    ASSERT_EQ(layout.groups.size(), 2u);
    // A large button stands more than twice as high as a small one, so the small ones stack beside
    // it.
    EXPECT_GT(Item(chart).rect.height(), Item(details).rect.height() * 2) << "large above small";
    EXPECT_EQ(layout.groups[0].separators.size(), 1u) << "the begin-group flag starts a column after a line";

    struct Case
    {
        QPoint point;
        int code;
    };
    // Each point lies in one region: the system button, empty tab row 200 pixels from the right
    // edge, a tab, empty group space, and a point 5 pixels below the layout.
    const Case cases[] = {{layout.systemButton.rect.center(), RibbonHitSystemMenu},
                          {QPoint(layout.width - 200, layout.tabRow.center().y()), RibbonHitCaption},
                          {layout.tabs[0].rect.center(), RibbonHitClient},
                          {QPoint(layout.width - 20, layout.groupRow.center().y()), RibbonHitClient},
                          {QPoint(5, layout.Height() + 5), RibbonHitNowhere}};
    for (const Case& test : cases)
        EXPECT_EQ(view->HitTest(test.point).code, test.code) << test.point.x() << "," << test.point.y();
    // Besides the code, HitTest names the control under the point and, on a header, the first tab
    // that header covers.
    EXPECT_EQ(view->HitTest(Item(chart).rect.center()).control, chart);
    EXPECT_EQ(view->HitTest(layout.headers[0].rect.center()).headerFirstTab, context);
}

TEST_F(RibbonBarViewTest, MouseClicksSelectTabsAndReachTheCommandRouting)
{
    // A click on the large button runs its command once through the command bars' target.
    Click(Item(chart).rect.center());
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ID_CHART});

    Click(TabCenter(tools));
    EXPECT_EQ(ribbon->GetSelectedTab(), tools);
    // Selecting the tools tab lays the groups out again: only its one group remains.
    ASSERT_EQ(view->Layout().groups.size(), 1u) << "the groups of the selected tab show";
    EXPECT_EQ(view->Layout().groups[0].group, tools->GetGroups()[0].get());
}

TEST_F(RibbonBarViewTest, GroupsThatDoNotFitShrinkThenCollapseAndACollapsedGroupOpensItsControls)
{
    // Collects each laid-out group's reduction, left to right, from the current layout.
    const auto reductions = [&] {
        std::vector<RibbonLayout::Reduction> all;
        for (const RibbonLayout::GroupItem& group : view->Layout().groups)
            all.push_back(group.reduction);
        return all;
    };
    using R = RibbonLayout::Reduction;
    EXPECT_EQ(reductions(), (std::vector<R>{R::None, R::None}));
    // Narrower: the rightmost group goes first, and nothing scrolls while collapsing helps.
    view->resize(200, view->height());
    EXPECT_EQ(reductions().back(), R::Collapsed);
    EXPECT_TRUE(view->Layout().scrollRight.isEmpty());
    // At 160 both groups collapse and still fit, the last ending within the width, so no arrow is
    // needed.
    view->resize(160, view->height());
    EXPECT_EQ(reductions(), (std::vector<R>{R::Collapsed, R::Collapsed}));
    EXPECT_TRUE(view->Layout().scrollRight.isEmpty());
    EXPECT_LE(view->Layout().groups.back().rect.right(), view->width());

    // The menu tracker records the items the collapsed group's popup shows and answers ID_CHART,
    // which then reaches the target like a click.
    ScopedFakeDialogs dialogs;
    dialogs.MenuTracker().Choose(ID_CHART);
    Click(view->Layout().groups.front().collapsedButton.center());
    EXPECT_EQ(dialogs.MenuTracker().TimesShown(), 1);
    EXPECT_EQ(dialogs.MenuTracker().Items().count(ID_OFFERS), 1u) << "the group's controls are in its popup";
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ID_CHART});
}

// Collapsing a wide group can free more room than the groups right of it need: they show whole
// again instead of leaving the room empty.
TEST_F(RibbonBarViewTest, GroupsCollapsedBeforeAWideOneShowWholeAgainWhenItsCollapseMakesRoom)
{
    // A tab with a one-button group, a group of 30 long-captioned buttons and another one-button
    // group, made current so the view lays it out.
    RibbonTabBase* wide = ribbon->InsertTab(3, QStringLiteral("Szeroka"), 4);
    wide->AddGroup(QStringLiteral("Pierwsza"), 20)->Add(RibbonControlButton, 400, QStringLiteral("Pierwszy"));
    RibbonGroupBase* many = wide->AddGroup(QStringLiteral("Szeroka grupa"), 21);
    for (std::uint32_t id = 410; id < 440; ++id)
        many->Add(RibbonControlButton, id, QStringLiteral("Przycisk o długim podpisie %1").arg(id));
    wide->AddGroup(QStringLiteral("Ostatnia"), 22)->Add(RibbonControlButton, 450, QStringLiteral("Ostatni"));
    ribbon->SetCurrentTab(wide);
    const auto widths = [&] {
        std::vector<int> all;
        for (const RibbonLayout::GroupItem& group : view->Layout().groups)
            all.push_back(group.rect.width());
        return all;
    };
    // At 20000 pixels every group is whole; at 80 the wide group's width is its collapsed one, and
    // the left edge of the first group is taken from that layout.
    view->resize(20000, view->height());
    const std::vector<int> whole = widths();
    ASSERT_EQ(whole.size(), 3u);
    view->resize(80, view->height());
    const std::vector<int> collapsed = widths();
    const int left = view->Layout().groups.front().rect.left();
    // Room for the wide group collapsed and the others whole, not for the wide one in any other form.
    view->resize(left + whole[0] + collapsed[1] + whole[2] + 20, view->height());
    using R = RibbonLayout::Reduction;
    // With 20 pixels spare beyond the sum, the two small groups fit whole only if the wide one
    // alone stays collapsed, and no arrow shows.
    std::vector<R> reductions;
    for (const RibbonLayout::GroupItem& group : view->Layout().groups)
        reductions.push_back(group.reduction);
    EXPECT_EQ(reductions, (std::vector<R>{R::None, R::Collapsed, R::None}));
    EXPECT_TRUE(view->Layout().scrollRight.isEmpty());
}

TEST_F(RibbonBarViewTest, GroupsWiderThanTheRibbonEvenCollapsedScrollSoThatEveryGroupCanBeReached)
{
    // At 80 pixels the groups overflow even collapsed: an arrow shows on the right only, and the
    // last group ends past the view.
    view->resize(80, view->height());
    const auto lastGroupRight = [&] { return view->Layout().groups.back().rect.right(); };
    ASSERT_FALSE(view->Layout().scrollRight.isEmpty());
    EXPECT_TRUE(view->Layout().scrollLeft.isEmpty()) << "nothing lies to the left yet";
    EXPECT_GT(lastGroupRight(), view->width());

    // The right arrow moves the groups, so groupScroll grows and a left arrow appears, while the
    // control under the arrow runs nothing.
    Click(view->Layout().scrollRight.center());
    EXPECT_GT(view->Layout().groupScroll, 0);
    EXPECT_FALSE(view->Layout().scrollLeft.isEmpty());
    EXPECT_TRUE(target.commands.empty()) << "an arrow runs no command of the control beneath it";

    // Twenty wheel steps of -120 ask for more than remains; the scroll stops at the end, where the
    // right arrow vanishes and the last group ends at least kScrollArrowWidth short of the edge.
    for (int i = 0; i < 20; ++i)
    {
        QWheelEvent wheel(view->Layout().groupRow.center(), view->mapToGlobal(view->Layout().groupRow.center()),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.get(), &wheel);
    }
    EXPECT_TRUE(view->Layout().scrollRight.isEmpty()) << "scrolled to the end, and no further";
    EXPECT_LE(lastGroupRight(), view->width() - RibbonLayout::kScrollArrowWidth);
    // CollapsedGroupAt finds a collapsed group at the centre of the last group's button.
    EXPECT_TRUE(view->Layout().CollapsedGroupAt(view->Layout().groups.back().collapsedButton.center()))
        << "the last group is reachable";

    // Switching away and back resets groupScroll to 0.
    ribbon->SetCurrentTab(tools);
    ribbon->SetCurrentTab(main);
    EXPECT_EQ(view->Layout().groupScroll, 0) << "a tab shown again starts unscrolled";
}

TEST_F(RibbonBarViewTest, ASplitButtonsArrowOpensItsPopupWhoseChoiceRuns)
{
    ScopedFakeDialogs dialogs;
    // The update handler checks ID_SORT_UP and the tracker chooses it; the shown item is checked
    // only if update handlers ran before the popup showed.
    target.SetUpdate(ID_SORT_UP, [](CmdUI& ui) { ui.SetCheck(1); });
    dialogs.MenuTracker().Choose(ID_SORT_UP);

    // The click hits the arrow part of the split button, which opens its popup; only the popup's
    // choice reaches the target.
    Click(Item(sort).arrowRect.center());

    EXPECT_EQ(dialogs.MenuTracker().TimesShown(), 1);
    EXPECT_TRUE(dialogs.MenuTracker().Items().at(ID_SORT_UP).checked) << "updated as the popup opened";
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{ID_SORT_UP});
}

TEST_F(RibbonBarViewTest, TheUpdateTimerAsksTheHandlersWhileTheRibbonShows)
{
    // The timer exists while the view shows; FireTimer runs one update pass at once, so the
    // handler's current answer sets the control's enabled state.
    ASSERT_TRUE(view->HasTimer(RibbonBarView::kUpdateTimerId));
    bool enabled = true;
    target.SetUpdate(ID_DETAILS, [&enabled](CmdUI& ui) { ui.Enable(enabled); });

    enabled = false;
    ASSERT_TRUE(view->FireTimer(RibbonBarView::kUpdateTimerId));
    EXPECT_FALSE(details->GetEnabled());
    enabled = true;
    view->FireTimer(RibbonBarView::kUpdateTimerId);
    EXPECT_TRUE(details->GetEnabled());

    // Hiding the view removes the timer.
    view->hide();
    EXPECT_FALSE(view->HasTimer(RibbonBarView::kUpdateTimerId)) << "no updates while hidden";
}

TEST_F(RibbonBarViewTest, AnEditIsAChildWidgetThatCommitsToItsControl)
{
    // The edit control gets a real QLineEdit child placed within its laid-out rectangle.
    auto* edit = qobject_cast<QLineEdit*>(view->EditorOf(name));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(Item(name).rect.contains(edit->geometry().center()));

    edit->setText(QStringLiteral("Portfel"));
    // Return commits: the control takes the text and the target gets Execute for ID_NAME.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(name->GetEditText(), QStringLiteral("Portfel"));
    ASSERT_FALSE(target.notifications.empty());
    EXPECT_EQ(target.notifications.back().id, ID_NAME);
    EXPECT_EQ(target.notifications.back().code, NotifyCodes::Execute);

    // Text set on the control is written back into the widget.
    name->SetEditText(QStringLiteral("Akcje"));
    EXPECT_EQ(edit->text(), QStringLiteral("Akcje")) << "the control's text comes back to the widget";
    // The guarded pointer turns null if the old editor is deleted, so the test can ask whether it
    // still exists.
    const QPointer<QLineEdit> left(edit);
    // On the tools tab the edit is off screen: the view gives no editor for it, and the old
    // widget, if still alive, is hidden.
    Click(TabCenter(tools));
    EXPECT_EQ(view->EditorOf(name), nullptr) << "no editor for a control not on screen";
    // A menu's loop may keep the old widget alive a while; it must not stay on screen meanwhile.
    ASSERT_FALSE(left.isNull());
    EXPECT_FALSE(left->isVisible());
}

// The edit is a plain text field: Ctrl+A and typing replace its text and the program leaves
// what the user types alone, until it puts another text in the control (another item was
// chosen), which then shows at once, cursor or not.
TEST_F(RibbonBarViewTest, AFocusedEditKeepsTheTypedTextUntilTheControlGetsAnother)
{
    // The window is shown and activated so the edit can take the focus, which the test waits for.
    name->SetEditText(QStringLiteral("Akcje"));
    auto* edit = qobject_cast<QLineEdit*>(view->EditorOf(name));
    ASSERT_NE(edit, nullptr);
    view->window()->show();
    QApplication::setActiveWindow(view->window());
    edit->setFocus();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return edit->hasFocus(); }));
    // Ctrl+A selects everything, so the typed "Obligacje" replaces "Akcje".
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("Obligacje"));
    EXPECT_EQ(edit->text(), QStringLiteral("Obligacje"));

    // An update pass and the same "Akcje" set again leave the typed text alone; only a different
    // text, "Waluty", replaces it, and the focus stays.
    view->FireTimer(RibbonBarView::kUpdateTimerId);
    name->SetEditText(QStringLiteral("Akcje"));
    EXPECT_EQ(edit->text(), QStringLiteral("Obligacje"));

    name->SetEditText(QStringLiteral("Waluty"));
    EXPECT_EQ(edit->text(), QStringLiteral("Waluty"));
    EXPECT_TRUE(edit->hasFocus());
}

// A name longer than its box shows its beginning, whether the program put it there or the
// user typed it and left the box.
TEST_F(RibbonBarViewTest, ANameLongerThanItsBoxShowsItsBeginning)
{
    auto* edit = qobject_cast<QLineEdit*>(view->EditorOf(name));
    ASSERT_NE(edit, nullptr);
    // The assertion proves the name is wider than the box in its font, so where the view starts
    // showing it matters.
    const QString longName = QStringLiteral("Czarny - arkusz zleceń z bardzo długą nazwą");
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(longName), edit->width());
    // Text set by the program leaves the cursor at 0, the start.
    name->SetEditText(longName);
    EXPECT_EQ(edit->cursorPosition(), 0);

    view->window()->show();
    QApplication::setActiveWindow(view->window());
    edit->setFocus();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return edit->hasFocus(); }));
    // The cursor moved to the end returns to 0 once the focus leaves.
    edit->end(false);
    edit->clearFocus();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return !edit->hasFocus(); }));
    EXPECT_EQ(edit->cursorPosition(), 0);
}

// The popup took the mouse away: once it closed, with the cursor elsewhere, the button that
// opened it is no longer highlighted.
TEST_F(RibbonBarViewTest, APopupsButtonIsNotHighlightedAfterThePopupCloses)
{
    ScopedFakeDialogs dialogs;
    // The real cursor goes 200 pixels below the view so that nothing in the ribbon lies under it
    // once the popup closes; the simulated move makes the split button hot.
    QCursor::setPos(view->mapToGlobal(QPoint(0, view->height() + 200)));
    ribbon->OnMouseMove(Item(sort).arrowRect.center());
    ASSERT_EQ(ribbon->GetHotControl(), sort);

    Click(Item(sort).arrowRect.center());

    EXPECT_EQ(dialogs.MenuTracker().TimesShown(), 1);
    // The popup showed once, and afterwards no control is hot.
    EXPECT_EQ(ribbon->GetHotControl(), nullptr);
}

TEST_F(RibbonBarViewTest, AMinimisedRibbonIsOnlyItsTabRow)
{
    const int expanded = view->sizeHint().height();
    ribbon->SetRibbonMinimized(true);
    // Minimised, the height is just the header and tab rows, and no group is laid out.
    EXPECT_EQ(view->sizeHint().height(), RibbonLayout::kHeaderHeight + RibbonLayout::kTabHeight);
    EXPECT_LT(view->sizeHint().height(), expanded);
    EXPECT_TRUE(view->Layout().groups.empty());
}

TEST(RibbonBarViewLifetimeTest, AViewThatOutlivesItsRibbonShowsNothing)
{
    TestApplication::Ensure();
    // The CommandBars are held by a unique pointer so they, and the ribbon they own, can be
    // destroyed while the view lives.
    auto commandBars = std::make_unique<CommandBars>();
    RibbonBarBase* ribbon = commandBars->AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
    RibbonTabBase* tab = ribbon->InsertTab(0, QStringLiteral("Główna"), 1);
    tab->AddGroup(QStringLiteral("Pola"), 2)->Add(RibbonControlEdit, 3, QStringLiteral("Nazwa"));
    ribbon->SetCurrentTab(tab);
    RibbonBarView view(*ribbon);
    view.resize(600, 140);
    view.show();
    ASSERT_NE(view.EditorOf(ribbon->FindControl(3)), nullptr);

    // After the ribbon is gone the view lays out nothing: zero height and no hit; painting through
    // grab and firing the timer are checked only by returning.
    commandBars.reset();

    EXPECT_EQ(view.Layout().Height(), 0);
    EXPECT_EQ(view.HitTest(QPoint(10, 10)).code, RibbonHitNowhere);
    view.grab();
    view.FireTimer(RibbonBarView::kUpdateTimerId);
}
