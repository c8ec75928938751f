// "Drukuj..." on the active window: the print dialog opens over the panel with the frame in
// print mode, the locked ribbon runs no command while it is open, and closing it gives the
// ribbon and the panel back.

#include "app/CmdTargetGeneral.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/PrintDialogBase.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonCommandIds.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QTest>

namespace
{
// Id looked up with FindTab; the screenshotButton lambda makes this tab current so that the layout
// holds the screenshot control's rectangle.
constexpr std::uint32_t kToolsTab = 34102;

class PrintModeTest : public ClassicAppFixture
{
protected:
    // Needs Start() to have run. The frame is taken as a PulpitFrame through dynamic_cast.
    PulpitFrame& Frame() const { return *dynamic_cast<PulpitFrame*>(App().GetPulpitFrame()); }

    // Runs the frame's update handlers for the id through a CmdUI. A handler that gives no answer
    // leaves the optional empty, which counts as disabled.
    bool Enabled(std::uint32_t id) const
    {
        CmdUI state(id);
        state.DoUpdate(Frame(), true);
        return state.Enabled().value_or(false);
    }

    // Looks only at direct children of the current panel view and returns the first visible
    // PrintDialogBase. A dialog that is closed or hidden counts as no dialog.
    PrintDialogBase* OpenDialog() const
    {
        QWidget* view = Mediator().GetCurrentPanelView();
        if (!view)
            return nullptr;
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            if (auto* dialog = dynamic_cast<PrintDialogBase*>(child); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // Counts the .png files in the Screenshots folder under the user's documents. A folder that
    // does not exist gives an empty list, so the count is 0.
    int Screenshots() const
    {
        return static_cast<int>(QDir(QDir(Mediator().GetUserDocumentsFolder()).filePath(QStringLiteral("Screenshots")))
                                    .entryList({QStringLiteral("*.png")}, QDir::Files)
                                    .size());
    }

    // Its MenuTracker counts how many context menus were shown, which the right-click check reads.
    ScopedFakeDialogs dialogs;
};
}

TEST_F(PrintModeTest, WhileTheWindowPrintsTheLockedRibbonRunsNoCommandAndAfterwardsItDoes)
{
    ASSERT_TRUE(Start());
    PulpitFrame& frame = Frame();
    frame.resize(1400, 900);
    frame.show();
    QuorvantaRibbonBar& ribbon = *frame.GetRibbonBar();
    auto* ribbonView = dynamic_cast<RibbonBarView*>(frame.menuWidget());
    ASSERT_NE(ribbonView, nullptr);
    // Where the tools tab shows the screenshot button, the tab brought up.
    const auto screenshotButton = [&] {
        ribbon.SetCurrentTab(ribbon.FindTab(kToolsTab));
        RibbonControl* screenshot = ribbon.FindControl(RibbonCommandIds::ID_SCREENSHOT);
        const RibbonLayout::ControlItem* item = screenshot ? ribbonView->Layout().FindControl(screenshot) : nullptr;
        return item ? item->rect.center() : QPoint(-1, -1);
    };

    // Nothing to print until a window that prints is active.
    EXPECT_FALSE(Enabled(RibbonCommandIds::ID_PRINT));
    ASSERT_TRUE(frame.OnCmdMsg(CmdTargetGeneral::ID_SESSION_STATISTICS, CmdTarget::kCommandCode, nullptr));
    QPointer<QWidget> statistics = Mediator().GetSessionStatisticsInterface()->GetWindow();
    ASSERT_NE(statistics, nullptr);
    // Activation is forced, and the next line waits until the frame reports this window as active,
    // because the print command follows the active module window.
    qobject_cast<ModuleWndBase*>(statistics.data())->ForceActivate();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame.GetActiveModuleWnd() == statistics; }));
    EXPECT_TRUE(Enabled(RibbonCommandIds::ID_PRINT));
    const QPoint onScreenshot = screenshotButton();
    // The click point must lie inside the ribbon view, or the later clicks would miss the button
    // whatever the lock does.
    ASSERT_TRUE(ribbonView->rect().contains(onScreenshot));

    ASSERT_TRUE(frame.OnCmdMsg(RibbonCommandIds::ID_PRINT, CmdTarget::kCommandCode, nullptr));
    QPointer<PrintDialogBase> dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog's title is the printed window's caption.
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Statystyka sesji"));
    auto* preview = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // Waits until the preview has laid out at least one page before the print-mode state is
    // checked.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return preview->pageCount() >= 1; }));
    EXPECT_TRUE(frame.IsPrintMode());
    EXPECT_TRUE(ribbon.IsLocked());
    EXPECT_FALSE(statistics->isEnabled());

    // A click on a command, on another tab or the ribbon's context menu does nothing.
    QTest::mouseClick(ribbonView, Qt::LeftButton, {}, onScreenshot);
    // Still 0: the locked ribbon ignored the click on the screenshot button.
    EXPECT_EQ(Screenshots(), 0);
    RibbonTabBase* tools = ribbon.GetSelectedTab();
    // Clicks the header of the first tab the layout shows other than tools, exactly once.
    for (int index = 0; index < ribbon.GetTabCount(); ++index)
    {
        RibbonTabBase* tab = ribbon.GetTab(index);
        const auto item = std::find_if(ribbonView->Layout().tabs.begin(), ribbonView->Layout().tabs.end(),
                                       [&](const auto& shown) { return shown.tab == tab; });
        if (tab != tools && item != ribbonView->Layout().tabs.end())
        {
            QTest::mouseClick(ribbonView, Qt::LeftButton, {}, item->rect.center());
            break;
        }
    }
    EXPECT_EQ(ribbon.GetSelectedTab(), tools);
    QTest::mouseClick(ribbonView, Qt::RightButton, {}, onScreenshot);
    // A right click on the locked ribbon shows no context menu.
    EXPECT_EQ(dialogs.MenuTracker().TimesShown(), 0);
    // Nor does a function key: F2 would open the chart wizard over the page.
    const auto moduleWindows = [&] {
        return Mediator().GetCurrentPanelView()->findChildren<ModuleWndBase*>().size();
    };
    // The number of module windows in the panel before the keys, to detect a window opened by F2
    // or F3.
    const auto windowsBefore = moduleWindows();
    frame.activateWindow();
    // The frame has to be the active window for the key clicks to reach it.
    TestApplication::ProcessEventsUntil([&] { return frame.isActiveWindow(); });
    QTest::keyClick(&frame, Qt::Key_F2);
    QTest::keyClick(&frame, Qt::Key_F3);
    // Waits 300 ms for a new module window or a modal widget and expects neither to appear.
    EXPECT_FALSE(TestApplication::ProcessEventsUntil([&] { return moduleWindows() != windowsBefore || QApplication::activeModalWidget(); }, 300));
    // A second "Drukuj..." brings up the same dialog.
    frame.OnCmdMsg(RibbonCommandIds::ID_PRINT, CmdTarget::kCommandCode, nullptr);
    // The QPointer still points at the first dialog, so no second dialog was created.
    EXPECT_EQ(OpenDialog(), dialog);

    dialog->close();
    EXPECT_FALSE(frame.IsPrintMode());
    EXPECT_FALSE(ribbon.IsLocked());
    EXPECT_TRUE(statistics->isEnabled());
    // Focus returns to the statistics window once print mode ends.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame.GetActiveModuleWnd() == statistics; }));

    // The button is at the same point after unlocking, so the old click point is still valid.
    EXPECT_EQ(screenshotButton(), onScreenshot);
    QTest::mouseClick(ribbonView, Qt::LeftButton, {}, onScreenshot);
    // With the lock gone, the same click writes exactly one screenshot file.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Screenshots() == 1; }));
    Exit();
}
