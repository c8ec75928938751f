/*
 * Checks how a panel view and the main frame treat module windows: which window a panel activates
 * when its screen is shown, which clicks activate and raise, how maximised and far-off windows are
 * fitted, how a dialog follows the current view, the edit-style caption, and print mode. Each test
 * builds the frame through the fixture, adds fake module windows to the active view, and drives
 * the frame with commands, tab selection or synthetic mouse events. It then reads back the active
 * module window, geometry, stacking or ribbon state.
 */
#include "tests/workspace/ui/FrameFixture.h"

#include "platform/modules/ModuleWndBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelDocTemplate.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/TabClientWnd.h"
#include "workspace/ui/WorkspaceCommandIds.h"

#include <QCoreApplication>
#include <QTest>

using namespace WorkspaceIds;

class PanelTest : public FrameFixture
{
protected:
    // Back to the first screen through its tab.
    void SelectScreen(int index) { frame->GetTabClient()->ActivateItem(frame->GetTabClient()->GetItemWindow(index)); }
};

TEST_F(PanelTest, APanelWithoutModuleWindowsResetsTheRibbonContext)
{
    MakeFrame();
    // Room for a second screen, so ID_NEW_SCREEN below can open one.
    frame->screensLimit = 2;
    AddModuleWindow(*ActiveView())->ForceActivate();
    ASSERT_TRUE(ContextTabShown());

    // The new screen holds no module windows, so nothing is active and the context tab goes away.
    frame->ExecuteCommand(ID_NEW_SCREEN);
    EXPECT_EQ(frame->GetActiveModuleWnd(), nullptr);
    EXPECT_FALSE(ContextTabShown());

    // Back on the first screen its top window is active again.
    SelectScreen(0);
    EXPECT_NE(frame->GetActiveModuleWnd(), nullptr);
    EXPECT_TRUE(ContextTabShown());
}

TEST_F(PanelTest, TheTopModuleWindowIsActivatedWithItsPanelUnlessItIsHiddenByItsModule)
{
    MakeFrame();
    frame->screensLimit = 4;
    PanelView& view = *ActiveView();
    FakeModuleWnd* lower = AddModuleWindow(view);
    FakeModuleWnd* top = AddModuleWindow(view);
    // The window added last is first in GetModuleWindows, the top of the stacking.
    ASSERT_EQ(view.GetModuleWindows().front(), top);

    const struct
    {
        bool mechanism;
        bool shownByModule;
        bool activated;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const auto& item : cases)
    {
        top->showHideMechanism = item.mechanism;
        top->shownByModule = item.shownByModule;
        // Leaving for a new screen and returning makes the panel activate its top window again. A
        // limit of 4 leaves room for the three screens the cases open.
        frame->ExecuteCommand(ID_NEW_SCREEN);
        SelectScreen(0);
        EXPECT_EQ(frame->GetActiveModuleWnd() == top, item.activated) << item.mechanism << item.shownByModule;
        // The lower window is never activated in its place, even when the top one is skipped.
        EXPECT_NE(frame->GetActiveModuleWnd(), lower);
    }
}

TEST_F(PanelTest, BeforeTheSessionIsLoadedAPanelActivatesNoWindow)
{
    MakeFrame(false);
    ASSERT_TRUE(frame->LoadFrame());
    frame->ShowFrame();
    frame->OnActivateApp(true);
    PanelFrame* first = frame->GetPanelTemplate().OpenNew(true);
    ASSERT_NE(first, nullptr);
    FakeModuleWnd* window = AddModuleWindow(*first->GetPanelView());
    window->setFocusPolicy(Qt::StrongFocus);
    frame->activateWindow();
    // A second screen, so selecting the first one below is a real change of view.
    frame->GetPanelTemplate().OpenNew(true);
    SelectScreen(0);
    QCoreApplication::processEvents();

    // The view still becomes the application's active one; only the window's activation is held
    // back.
    EXPECT_EQ(application.activeView, first->GetPanelView());
    EXPECT_FALSE(window->hasFocus());
    EXPECT_EQ(frame->GetActiveModuleWnd(), nullptr);

    // Once it is loaded, the same activation reaches the window.
    frame->SetSessionLoaded(true);
    // Switching away and back repeats the activation with the session loaded. The focus arrives
    // through the event loop, so the check waits for it.
    SelectScreen(1);
    SelectScreen(0);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([window] { return window->hasFocus(); }));
    EXPECT_EQ(frame->GetActiveModuleWnd(), window);
}

TEST_F(PanelTest, DeactivationForgetsTheActiveViewOnlyWhenItWasThisView)
{
    MakeFrame();
    PanelView* view = ActiveView();
    QWidget other;
    // Another widget is the active view, so deactivating this one must leave that setting alone.
    application.activeView = &other;
    view->OnActivateView(false);
    EXPECT_EQ(application.activeView, &other);

    application.activeView = view;
    view->OnActivateView(false);
    EXPECT_EQ(application.activeView, nullptr);
}

TEST_F(PanelTest, AClickOnAModuleWindowActivatesItExceptOnItsOwnCaptionButtons)
{
    MakeFrame();
    PanelView& view = *ActiveView();
    FakeModuleWnd* first = AddModuleWindow(view);
    FakeModuleWnd* second = AddModuleWindow(view);
    second->move(300, 10);
    // The caption button spans x 180 to 199 and y 0 to 19, so the click at 190,10 lands on it and
    // the one at 50,50 does not.
    first->captionButton = QRect(180, 0, 20, 20);
    second->ForceActivate();

    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(190, 10));
    EXPECT_EQ(frame->GetActiveModuleWnd(), second);
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(frame->GetActiveModuleWnd(), first);
}

TEST_F(PanelTest, MaximisedChildrenFillTheViewInsideTheirFramesAndStayMaximised)
{
    MakeFrame();
    PanelView& view = *ActiveView();
    FakeModuleWnd* window = AddModuleWindow(view);
    window->setWindowState(Qt::WindowMaximized);
    FakeModuleWnd* normal = AddModuleWindow(view);
    const QRect placed = normal->geometry();
    // Growing the view by 40x30 leaves the maximised window too small until FitMaximizedChildren
    // fits it to the client area of the whole view. The normal window must not move.
    view.resize(view.size() + QSize(40, 30));
    view.FitMaximizedChildren();
    EXPECT_EQ(window->geometry(), ModuleWindowFrame::Placement(view).ClientOf(view.rect()));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(normal->geometry(), placed);
}

TEST_F(PanelTest, AModuleWindowBeyondTheFramesReachIsPulledBack)
{
    MakeFrame();
    PanelView& view = *ActiveView();
    PanelFrame& panel = *ActivePanel();
    FakeModuleWnd* far = AddModuleWindow(view);
    far->move(3000, 20);
    FakeModuleWnd* near = AddModuleWindow(view);
    const QPoint placed = near->pos();

    // With an empty size nothing is pulled back. With an 800x600 reach, the far window's left edge
    // ends at 800 - 60 = 740 from the frame's outer corner.
    panel.OnGetMinMaxInfo(QSize());
    panel.FitModuleWindows(view);
    EXPECT_EQ(far->pos(), QPoint(3000, 20));

    panel.OnGetMinMaxInfo(QSize(800, 600));
    panel.FitModuleWindows(view);
    const QPoint fromFrame = far->mapToGlobal(QPoint(0, 0)) - frame->frameGeometry().topLeft();
    EXPECT_EQ(fromFrame.x(), 800 - 60);
    EXPECT_EQ(near->pos(), placed);
}

TEST_F(PanelTest, TheWindowsThatFollowTheCurrentViewMoveIntoItUnlessTheyAreThereAlready)
{
    MakeFrame();
    frame->screensLimit = 2;
    QWidget definition;
    // The definition dialog follows the current view: opening a new screen reparents it into that
    // screen's view.
    cloud->definitionDialog = &definition;
    frame->ExecuteCommand(ID_NEW_SCREEN);
    PanelView* second = ActiveView();
    EXPECT_EQ(definition.parentWidget(), second);

    definition.move(40, 30);
    // Adopting again while the dialog is already in this view leaves its position alone.
    second->AdoptSharedWindows();
    EXPECT_EQ(definition.pos(), QPoint(40, 30));
    SelectScreen(0);
    EXPECT_EQ(definition.parentWidget(), ActiveView());
    // Unparented before the test ends, since a Qt parent deletes its children and this dialog
    // lives on the stack.
    definition.setParent(nullptr);
}

TEST_F(PanelTest, TheCloudDefinitionDialogStaysAboveAWindowAPressRaisesToStartADrag)
{
    MakeFrame();
    PanelView& view = *ActiveView();
    FakeModuleWnd* table = AddModuleWindow(view);
    QWidget definition;
    cloud->definitionDialog = &definition;
    view.AdoptSharedWindows();
    definition.setGeometry(60, 40, 300, 200);
    definition.show();
    definition.raise();

    // The press that starts a drag activates and raises the table under the dialog.
    QTest::mousePress(table, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(frame->GetActiveModuleWnd(), table);
    const QObjectList& children = view.children();
    // A later index among the view's children means higher in the stacking, so the dialog stays
    // above the raised table.
    EXPECT_GT(children.indexOf(&definition), children.indexOf(table));
    QTest::mouseRelease(table, Qt::LeftButton, {}, QPoint(30, 30));

    // Hidden, it is left where it is.
    definition.hide();
    table->ForceActivate();
    EXPECT_EQ(view.GetModuleWindows().front(), table);
    definition.setParent(nullptr);
}

TEST_F(PanelTest, WhileAStyleIsEditedTheScreensShowTheEditModesTitle)
{
    MakeFrame();
    // While a style target is being edited, the tab caption shows the edit mode's title instead of
    // the panel name.
    RecordingTarget edited(QStringLiteral("style"), {}, routed);
    styleEdit->editedTarget = &edited;
    frame->UpdateFrameTitles();
    EXPECT_EQ(frame->GetTabClient()->GetItemCaption(0), QStringLiteral("Edycja stylu"));
    // The panel keeps its name meanwhile.
    EXPECT_NE(frame->FindPanelViewByName(QStringLiteral("Ekran")), nullptr);

    styleEdit->editedTarget = nullptr;
    frame->UpdateFrameTitles();
    EXPECT_EQ(frame->GetTabClient()->GetItemCaption(0), QStringLiteral("Ekran"));
}

TEST_F(PanelTest, PrintModeFreezesTheRibbonTheTabsAndThePanelAndKeepsTheFrameLargeEnough)
{
    MakeFrame();
    FakeModuleWnd* window = AddModuleWindow(*ActiveView());
    frame->resize(500, 400);
    // The frame's size less the view's is the room taken around the view. Added to the print size,
    // it gives the minimum frame size, 640x480 plus that room.
    const QSize around = frame->size() - ActiveView()->size();

    // Print mode locks the ribbon, disables the workspace and the module windows, and keeps the
    // frame at least at that minimum; leaving the mode undoes the lock and the disabling.
    frame->EnterPrintMode(QSize(640, 480));
    EXPECT_TRUE(frame->IsPrintMode());
    EXPECT_TRUE(frame->GetRibbonsFactory()->GetRibbonBar()->IsLocked());
    EXPECT_FALSE(frame->GetTabClient()->GetWorkspace().isEnabled());
    EXPECT_FALSE(window->isEnabled());
    EXPECT_EQ(frame->GetPrintMinimumSize(), QSize(640, 480) + around);
    EXPECT_GE(frame->width(), frame->GetPrintMinimumSize().width());
    EXPECT_GE(frame->height(), frame->GetPrintMinimumSize().height());

    frame->LeavePrintMode();
    EXPECT_FALSE(frame->IsPrintMode());
    EXPECT_FALSE(frame->GetRibbonsFactory()->GetRibbonBar()->IsLocked());
    EXPECT_TRUE(frame->GetTabClient()->GetWorkspace().isEnabled());
    EXPECT_TRUE(window->isEnabled());
}
