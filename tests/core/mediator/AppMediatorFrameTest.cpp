/*
 * Tests how AppMediator works with the main frame: ribbon contexts, the session flag, the status
 * bar, instrument commands, window activation, panel views, named windows, style previews,
 * printing, colours and the icon. MediatorFixture supplies a fake frame, a poster that records
 * messages and a log of plugin events. Main-thread calls are expected to reach the frame directly
 * and show up as events. Calls made from a std::thread are expected to show up as posted messages
 * instead. Tests that need a working frame start with MakeReady.
 */
#include "core/mediator/AppMessageIds.h"
#include "core/print/PrintDialog.h"
#include "platform/modules/IPrintSource.h"
#include "platform/ui/RegisteredMessages.h"
#include "ribbon/UpdateRibbonContext.h"
#include "tests/core/mediator/MediatorFixture.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ui/FakeModuleWnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QPainter>

#include <thread>

class AppMediatorFrameTest : public MediatorFixture
{
protected:
    // Initialises the mediator, marks the fake frame's session as loaded and then attaches the
    // frame, in that order.
    AppMediator& MakeReady()
    {
        MakeInitialised();
        frame->sessionLoaded = true;
        mediator->SetMainFrame(frame.get());
        return *mediator;
    }

    // Runs the call on another thread and joins it, so everything it does happens off the main
    // thread. The poster is read only after the join, when all posts are recorded.
    template <typename Call>
    std::vector<RecordingPoster::Posted> PostsOffTheMainThread(Call call)
    {
        std::thread(call).join();
        return poster->Posts();
    }
};

// Before SetMainFrameReady, neither a main-thread call nor an off-thread call applies the context
// or posts anything. Once the frame is ready, a main-thread call with true applies the context at
// once and posts nothing.
TEST_F(AppMediatorFrameTest, ARibbonContextIsAppliedAtOnceOnlyOnTheMainThreadAndOnlyOnceTheFrameIsReady)
{
    MakeInitialised();
    const ::UpdateRibbonContext context(nullptr);
    mediator->UpdateRibbonContext(true, context);
    std::thread([this, &context] { mediator->UpdateRibbonContext(true, context); }).join();
    EXPECT_TRUE(poster->Posts().empty());
    EXPECT_EQ(frame->contextsApplied, 0);
    EXPECT_FALSE(mediator->IsMainFrameReady());

    mediator->SetMainFrameReady(true);
    EXPECT_TRUE(mediator->IsMainFrameReady());
    mediator->UpdateRibbonContext(true, context);
    EXPECT_EQ(frame->contextsApplied, 1);
    EXPECT_TRUE(poster->Posts().empty());

    // Otherwise the frame is asked to follow its active window; the context is not applied.
    mediator->UpdateRibbonContext(false, context);
    // Even with true, an off-thread request is not applied directly. Together with the false call
    // above it yields two posts, each of the registered ribbon message with zero parameters.
    std::thread([this, &context] { mediator->UpdateRibbonContext(true, context); }).join();
    EXPECT_EQ(frame->contextsApplied, 1);
    const std::vector<RecordingPoster::Posted> posts = poster->Posts();
    ASSERT_EQ(posts.size(), 2u);
    for (const RecordingPoster::Posted& post : posts)
    {
        EXPECT_EQ(post.message, RegisteredMessages::Register(kUpdateRibbonMessageName));
        EXPECT_EQ(post.wParam, 0u);
        EXPECT_EQ(post.lParam, 0);
    }
}

// Module windows ask for the frame's session flag by the name IsMainFrameClosing; the frame comes
// to the top before a drag leaves a module window.
TEST_F(AppMediatorFrameTest, TheSessionFlagAndTheFrameBroughtToTheTop)
{
    // BringMainFrameToTop is first called with no frame attached; the test requires only that it
    // returns. Once a frame is attached, the flag follows SetMainFrameReady both ways.
    MakeInitialised();
    EXPECT_FALSE(mediator->IsMainFrameClosing());
    mediator->BringMainFrameToTop();
    mediator->SetMainFrame(frame.get());
    EXPECT_FALSE(mediator->IsMainFrameClosing());
    mediator->SetMainFrameReady(true);
    EXPECT_TRUE(mediator->IsMainFrameClosing());
    mediator->SetMainFrameReady(false);
    EXPECT_FALSE(mediator->IsMainFrameClosing());

    // Another window takes activation first, so the final check shows the frame was really raised.
    // processEvents lets the activation changes arrive before and after the call.
    QWidget other;
    frame->window.show();
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    mediator->BringMainFrameToTop();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->window.isActiveWindow());
}

TEST_F(AppMediatorFrameTest, TheStatusBarIsReachedDirectlyOnTheMainThreadAndByAPostFromOthers)
{
    // On the main thread, the repaint, the request for pane 5 and the caption update each become a
    // frame event. The request for pane 0 produces none.
    MakeReady();
    mediator->RequestFrameRepaint();
    mediator->ShowStatusBarPane(5, 1);
    mediator->ShowStatusBarPane(0, 1);
    mediator->UpdateContextCaption();
    EXPECT_EQ(TakePluginEvents(), (QStringList{QStringLiteral("Frame:RepaintStatusBar"),
                                               QStringLiteral("Frame:ShowStatusBarPane(5,1)"),
                                               QStringLiteral("Frame:UpdateContextCaption")}));

    const std::vector<RecordingPoster::Posted> posts = PostsOffTheMainThread([this] {
        mediator->RequestFrameRepaint();
        mediator->ShowStatusBarPane(5, 0);
        mediator->ShowStatusBarPane(0, 1);
        mediator->UpdateContextCaption();
    });
    // Off the main thread only two posts result: the repaint becomes the registered refresh
    // message, and pane 5 becomes WM_APP_STATUS_BAR_PANE with the pane as wParam and the second
    // argument, 0, as lParam. Pane 0 and the caption update neither post nor reach the frame.
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].message, RegisteredMessages::Register(kRefreshNotifyButtonsMessageName));
    EXPECT_EQ(posts[1].message, WM_APP_STATUS_BAR_PANE);
    EXPECT_EQ(posts[1].wParam, 5u);
    EXPECT_EQ(posts[1].lParam, 0);
    EXPECT_TRUE(TakePluginEvents().isEmpty());
}

TEST_F(AppMediatorFrameTest, InstrumentCommandsAreAnsweredForTheirIdsEvenWhenNothingOpens)
{
    bool chooserShown = false;
    // The many-asset chooser is replaced by one that only records being called and reports
    // success.
    chooseManyAssets = [&chooserShown](QWidget*, std::set<Asset>&, std::set<AssetsGroupId>&) {
        chooserShown = true;
        return true;
    };
    MakeReady();
    // Of ids 101 to 106, only 105 is refused.
    EXPECT_FALSE(mediator->RunAssetCommand(105));
    for (const std::uint32_t id : {101u, 102u, 103u, 104u, 106u})
        EXPECT_TRUE(mediator->RunAssetCommand(id)) << id;
    // No active instrument, no orders sheet; no table open, no choice of its instruments.
    EXPECT_FALSE(TakePluginEvents().join(QLatin1Char(' ')).contains(QStringLiteral("ShowOrdersSheetForAsset")));
    EXPECT_FALSE(chooserShown);

    // With an instrument active, command 104 opens the orders sheet for it; the event carries the
    // instrument's short name.
    FakeProvider provider(QStringLiteral("Dostawca"));
    mediator->SetActiveAsset(std::make_shared<Asset>(&provider, QStringLiteral("PLPKO0000016"), QStringLiteral("PKO"),
                                                     QStringLiteral("PKO BP"), QStringLiteral("GPW")));
    EXPECT_TRUE(mediator->RunAssetCommand(104));
    EXPECT_TRUE(TakePluginEvents().contains(QStringLiteral("OrdersSheet:ShowOrdersSheetForAsset(PKO)")));
}

TEST_F(AppMediatorFrameTest, TheWindowTheFrameActivatesMakesItsInstrumentTheActiveOne)
{
    // The mediator takes a window's instrument only when the activation is for the window the
    // frame reports as active, the window is being activated, and it has an instrument.
    MakeReady();
    FakeProvider provider(QStringLiteral("Dostawca"));
    FakeModuleWnd sheet;
    sheet.instrument = Asset(&provider, QStringLiteral("PLKGHM000017"), QStringLiteral("KGH"), QStringLiteral("KGHM"),
                             QStringLiteral("GPW"));
    FakeModuleWnd chart;
    chart.instrument = Asset(&provider, QStringLiteral("PLPKO0000016"), QStringLiteral("PKO"), QStringLiteral("PKO BP"),
                             QStringLiteral("GPW"));
    FakeModuleWnd alerts;

    frame->activeModuleWnd = &sheet;
    mediator->OnModuleWndActivate(&sheet, true, false);
    ASSERT_NE(mediator->GetActiveAsset(), nullptr);
    EXPECT_EQ(mediator->GetActiveAsset()->GetShortName(), QStringLiteral("KGH"));

    // A window the frame did not take, one being deactivated and one of no instrument change nothing.
    mediator->OnModuleWndActivate(&chart, true, false);
    frame->activeModuleWnd = &chart;
    mediator->OnModuleWndActivate(&chart, false, false);
    frame->activeModuleWnd = &alerts;
    mediator->OnModuleWndActivate(&alerts, true, false);
    EXPECT_EQ(mediator->GetActiveAsset()->GetShortName(), QStringLiteral("KGH"));

    // Once the frame reports the chart as active, its activation switches the active instrument.
    frame->activeModuleWnd = &chart;
    mediator->OnModuleWndActivate(&chart, true, false);
    EXPECT_EQ(mediator->GetActiveAsset()->GetShortName(), QStringLiteral("PKO"));
    // F4 opens the orders sheet on it.
    TakePluginEvents();
    EXPECT_TRUE(mediator->RunAssetCommand(104));
    EXPECT_TRUE(TakePluginEvents().contains(QStringLiteral("OrdersSheet:ShowOrdersSheetForAsset(PKO)")));
}

TEST_F(AppMediatorFrameTest, PanelViewsAndNamedWindowsComeFromTheApplicationAndTheFrame)
{
    // With no current view set in the application, null counts as the current panel view. Once a
    // view is set, only that widget matches.
    MakeReady();
    EXPECT_TRUE(mediator->IsCurrentPanelView(nullptr));
    QWidget view;
    application.currentView = &view;
    EXPECT_FALSE(mediator->IsCurrentPanelView(nullptr));
    EXPECT_TRUE(mediator->IsCurrentPanelView(&view));
    EXPECT_EQ(mediator->GetCurrentPanelView(), &view);

    // A name equal to the frame's panel name returns the frame's window; any other name gives
    // null.
    frame->panelName = QStringLiteral("Akcje");
    EXPECT_EQ(mediator->FindPanelViewByName(QStringLiteral("Akcje")), &frame->window);
    EXPECT_EQ(mediator->FindPanelViewByName(QStringLiteral("Inny")), nullptr);

    // One screen allowed: no named windows, whatever the frame knows.
    QObject series;
    FakeModuleWnd active;
    frame->activeModuleWnd = &active;
    frame->namedObjects = {{&series, QStringLiteral("Seria")}};
    // The vector starts with an entry to show that CollectPanelWindows clears it, even when it
    // then adds nothing.
    std::vector<QString> names{QStringLiteral("stara")};
    mediator->CollectPanelWindows(names);
    EXPECT_TRUE(names.empty());
    // With two screens allowed, the names of the frame's named objects are listed.
    frame->screensLimit = 2;
    mediator->CollectPanelWindows(names);
    EXPECT_EQ(names, std::vector<QString>{QStringLiteral("Seria")});

    // Activation by name is case-sensitive. The lower-case name activates nothing, while the exact
    // name hands the object to the frame's active module window.
    mediator->ActivateNamedWindowObject(QStringLiteral("seria"));
    EXPECT_EQ(active.activatedObject, nullptr);
    mediator->ActivateNamedWindowObject(QStringLiteral("Seria"));
    EXPECT_EQ(active.activatedObject, &series);
}

TEST_F(AppMediatorFrameTest, StylePreviewsStartTheStyleEditorWithTheTitleOfTheirKind)
{
    MakeReady();
    // A null style starts no editor.
    mediator->ShowTableStylePreview(nullptr);
    EXPECT_TRUE(TakePluginEvents().isEmpty());

    // The no-op deleter keeps the fixture's global from being deleted. Each preview kind then
    // begins the style editor with its own title.
    const auto style = std::shared_ptr<StyleBase>(reinterpret_cast<StyleBase*>(&g_alertsFace), [](StyleBase*) {});
    mediator->ShowTableStylePreview(style);
    mediator->ShowFormationStylePreview(style);
    mediator->ShowChartWindowStylePreview(style);
    EXPECT_EQ(TakePluginEvents(), (QStringList{QStringLiteral("StyleEdit:Begin(Podgląd i edycja stylu tabeli)"),
                                               QStringLiteral("StyleEdit:Begin(Podgląd i edycja stylu formacji)"),
                                               QStringLiteral("StyleEdit:Begin(Podgląd i edycja stylu okna wykresu)")}));
    // The id equals what registering this message name returns.
    EXPECT_EQ(mediator->GetStyleEditModeMessageId(),
              RegisteredMessages::Register(QStringLiteral("StyleEditModeHandler_BeforeEnteringEditMode_Message")));

    // Only the edited window, and only in edit mode, is laid out again.
    QWidget edited;
    QWidget other;
    styleEdit->editedWindow = &edited;
    // With no edited target, even the edited window is not laid out again.
    mediator->UpdateStyleEditedWindowLayout(&edited);
    CmdTarget target;
    styleEdit->editedTarget = &target;
    // With a target set, another window is still ignored. Only the edited window counts, giving
    // one layout update in all.
    mediator->UpdateStyleEditedWindowLayout(&other);
    mediator->UpdateStyleEditedWindowLayout(&edited);
    EXPECT_EQ(styleEdit->layoutUpdates, 1);
}

namespace
{
// A two-page print source. Each page is drawn as a label with its 1-based number, and the title
// and page count ignore the page rectangle.
class PageSource : public IPrintSource
{
public:
    QString GetTitle() const override { return QStringLiteral("Tabela"); }
    int GetPageCount(const QRectF&) const override { return 2; }
    void PrintPage(QPainter& painter, const QRectF& page, int index) const override
    {
        painter.drawText(page, QStringLiteral("Strona %1").arg(index + 1));
    }
};
}

TEST_F(AppMediatorFrameTest, TheOnePrintDialogHoldsTheFrameInPrintModeAndActivatesTheWindowWhenItCloses)
{
    MakeReady();
    QWidget view;
    view.resize(800, 600);
    application.currentView = &view;
    FakeModuleWnd window(nullptr, nullptr, &view);
    window.setObjectName(QStringLiteral("tabela"));
    const auto source = std::make_shared<PageSource>();

    // The dialog is a child of the current view and covers its whole rectangle. A second call
    // while it is open adds no dialog and no second EnterPrintMode.
    mediator->ShowPrintDialog(&window, source);
    mediator->ShowPrintDialog(&window, source);
    const QList<PrintDialog*> dialogs = view.findChildren<PrintDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs.front()->geometry(), view.rect());
    EXPECT_EQ(TakePluginEvents(), QStringList{QStringLiteral("Frame:EnterPrintMode(640x480)")});

    // Closing leaves print mode first and then reactivates the module window. After that, a new
    // dialog enters print mode again.
    dialogs.front()->close();
    EXPECT_EQ(TakePluginEvents(), (QStringList{QStringLiteral("Frame:LeavePrintMode"),
                                               QStringLiteral("Frame:OnModuleWndActivate(1,tabela,0)")}));
    mediator->ShowPrintDialog(&window, source);
    EXPECT_TRUE(TakePluginEvents().contains(QStringLiteral("Frame:EnterPrintMode(640x480)")));
}

TEST_F(AppMediatorFrameTest, ColoursComeFromTheFramesLookAndTheIconFromTheApplication)
{
    MakeReady();
    // The colour for an index is expected to come back as ColorRef of the same number.
    EXPECT_EQ(mediator->GetXtremeColor(52), ColorRef(52));
    QWidget dialog;
    mediator->SetAppIcon(&dialog);
    // Equal cache keys show the dialog got the application's own icon data, not merely a similar
    // icon.
    EXPECT_EQ(dialog.windowIcon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
}
