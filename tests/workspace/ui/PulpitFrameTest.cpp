/*
 * Exercises the main frame built by FrameFixture: a creation step that fails, the first start
 * without a session, the ordered shutdown and the frame's inertness afterwards, mediator messages
 * to the status bar, the last quote time text, screenshots, and key routing to command targets.
 * Each test builds the frame with MakeFrame, or builds a TestFrame directly. It then watches the
 * frame through the fixture's plugin events, the log folder's text, the popups shown and the
 * routed list that RecordingTarget fills. TakePluginEvents is called once before acting, so the
 * next call returns only the events the action caused.
 */
#include "tests/workspace/ui/FrameFixture.h"

#include "core/mediator/AppMessageIds.h"
#include "platform/toolkit/StatusBarPane.h"
#include "ribbon/RibbonCommandIds.h"
#include "ribbon/statusbar/QuorvantaStatusBar.h"
#include "tests/support/FakeProvider.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/GuardedCall.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/TabClientWnd.h"
#include "workspace/ui/WorkspaceCommandIds.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>

// Adds nothing to FrameFixture; it only gives these tests their own fixture name.
class PulpitFrameTest : public FrameFixture
{
};

// Each case makes creation fail in its own way. LoadFrame must then return false, and the log must
// hold both that case's reason and the OnCreate place.
TEST_F(PulpitFrameTest, ACreationStepThatFailsOrThrowsEndsTheCreationWithItsReasonLogged)
{
    // Rows with throwKind 0 fail through canCreate or withTabs instead of a throw. Rows with kinds
    // 1 to 4 each expect a different logged reason, and the last one expects GuardedCall's
    // unknown-exception text.
    const struct
    {
        int throwKind;
        bool canCreate;
        bool withTabs;
        QString logged;
    } cases[] = {
        {0, false, true, QStringLiteral("wydanie programu nie pozwala go utworzyć")},
        {0, true, false, QStringLiteral("nie utworzono wstążki")},
        {1, true, true, QStringLiteral("brak pamięci")},
        {2, true, true, QStringLiteral("zły stan okna")},
        {3, true, true, QStringLiteral("błąd biblioteki")},
        {4, true, true, QString::fromUtf8(GuardedCall::kUnknownException)},
    };
    // One mediator is made before the loop and is shared by every case's frame.
    MakeMediator();
    for (const auto& item : cases)
    {
        // A row without tab creators passes nullptr, and that row expects the reason about the
        // ribbon not being created.
        TestFrame failing(item.withTabs ? tabsCreators : nullptr, {});
        failing.canCreate = item.canCreate;
        failing.throwKind = item.throwKind;
        EXPECT_FALSE(failing.LoadFrame()) << item.logged.toStdString();
        const QString log = folder.LogText();
        EXPECT_TRUE(log.contains(item.logged)) << item.logged.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("PulpitFrame::OnCreate"))) << item.logged.toStdString();
    }
}

// With no saved session, the frame opens one screen captioned "Ekran" with the "+" new-window tab
// after it, makes that screen's view both active and current, and reports the session loaded and
// the main frame ready.
TEST_F(PulpitFrameTest, AFirstStartWithoutASessionShowsOneEmptyScreenAndIsReady)
{
    MakeFrame();
    ASSERT_EQ(frame->GetPanels().size(), 1u);
    TabClientWnd& tabs = *frame->GetTabClient();
    EXPECT_EQ(tabs.GetItemCaption(0), QStringLiteral("Ekran"));
    EXPECT_TRUE(tabs.IsNewWindowTab(1));
    EXPECT_EQ(tabs.GetItemCaption(1), QStringLiteral("+"));
    EXPECT_EQ(application.activeView, ActiveView());
    EXPECT_EQ(application.currentView, ActiveView());
    EXPECT_TRUE(frame->IsSessionLoaded());
    EXPECT_TRUE(mediator->IsMainFrameReady());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quorvanta 4"));

    // Loading again once loaded changes nothing.
    frame->LoadLastSession();
    EXPECT_EQ(frame->GetPanels().size(), 1u);
}

// Close must run its steps in the listed order. After that, closing again, cleaning, messages,
// commands and activation must change nothing.
TEST_F(PulpitFrameTest, TheFrameClosesInTheProgramsOrderOnceAndThenIgnoresEverything)
{
    MakeFrame();
    FakeModuleWnd* window = AddModuleWindow(*ActiveView());
    window->ForceActivate();
    // Drains the events from creating and activating the window, so the next take holds only what
    // close produced.
    TakePluginEvents();

    frame->close();
    const QStringList events = TakePluginEvents();
    // Only the relative order is checked: other events may sit between these steps.
    const QStringList order = {
        QStringLiteral("Popups:CloseAllPopups"),
        QStringLiteral("Frame:BeforeCleanResources"),
        QStringLiteral("StyleEdit:Leave"),
        QStringLiteral("Testowy Dostawca:StopWork"),
        QStringLiteral("Frame:SaveLastSession"),
        QStringLiteral("Frame:SaveWindowPosition"),
        QStringLiteral("Testowy Dostawca:ShutDown"),
        QStringLiteral("Cloud:ReleaseHttpThread"),
    };
    // Starting at -1 makes an absent step fail, because indexOf gives -1 and -1 is not greater
    // than -1. The first step found at index 0 passes, since 0 > -1.
    qsizetype last = -1;
    for (const QString& step : order)
    {
        const qsizetype at = events.indexOf(step);
        EXPECT_GT(at, last) << step.toStdString() << " in " << events.join(QLatin1Char(' ')).toStdString();
        last = at;
    }
    EXPECT_TRUE(TestConsumers::Instance().chart.IsShutDown());
    EXPECT_TRUE(frame->AreResourcesCleaned());
    // After closing, the mediator no longer hands out the frame.
    EXPECT_EQ(mediator->GetMainFrame(), nullptr);

    // A second close saves nothing again; commands, messages and activations do nothing.
    frame->close();
    // A second explicit clean must add no events, just as the second close must not.
    frame->CleanResources(true);
    EXPECT_TRUE(TakePluginEvents().isEmpty());
    frame->SendMessage(WM_APP_PROGRESS, 50, 1);
    // A progress message sent after closing leaves the progress control hidden.
    EXPECT_FALSE(frame->GetStatusBar()->GetProgressCtrl()->isVisibleTo(frame->GetStatusBar()));
    // ExecuteCommand still answers true, but the unchanged panel count checked at the end shows no
    // new screen was made.
    EXPECT_EQ(frame->ExecuteCommand(WorkspaceIds::ID_NEW_SCREEN), true);
    frame->OnActivateApp(false);
    frame->OnActivateApp(true);
    // Activating a module window of the closed frame must not touch its panels either.
    window->ForceActivate();
    EXPECT_EQ(frame->GetPanels().size(), 1u);
}

// throwBeforeCleaning makes a closing step throw. The later steps must still run, the failure must
// be logged with the CleanResources place, and the frame must still count as cleaned.
TEST_F(PulpitFrameTest, AClosingStepThatThrowsIsLoggedAndTheNextStepsStillRun)
{
    MakeFrame();
    frame->throwBeforeCleaning = true;
    TakePluginEvents();
    frame->close();

    const QStringList events = TakePluginEvents();
    // Only presence is checked here; the order of these steps is covered by the shutdown test
    // above.
    for (const QString& step : {QStringLiteral("StyleEdit:Leave"), QStringLiteral("Frame:SaveLastSession"),
                                QStringLiteral("Testowy Dostawca:ShutDown"), QStringLiteral("Cloud:ReleaseHttpThread")})
        EXPECT_TRUE(events.contains(step)) << step.toStdString();
    const QString log = folder.LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("sprzątanie nie powiodło się")));
    EXPECT_TRUE(log.contains(QStringLiteral("PulpitFrame::CleanResources")));
    EXPECT_TRUE(frame->AreResourcesCleaned());
}

// For WM_APP_PROGRESS, the first argument is the value and the second shows the pane (1) or hides
// it (0). Hiding also resets the value to 0.
TEST_F(PulpitFrameTest, TheMediatorsPostedMessagesAreActedOnAsTheirArgumentsSay)
{
    MakeFrame();
    QuorvantaStatusBar& bar = *frame->GetStatusBar();
    QProgressBar& progress = *bar.GetProgressCtrl();
    StatusBarPane& progressPane = *bar.FindPane(QuorvantaStatusBar::ID_INDICATOR_PROGRESS);

    // For example, (40, 1) shows the pane at 40, and then (40, 0) hides it and sets the value to
    // 0, not 40.
    frame->SendMessage(WM_APP_PROGRESS, 40, 1);
    EXPECT_TRUE(progressPane.isVisibleTo(&bar));
    EXPECT_EQ(progress.value(), 40);
    frame->SendMessage(WM_APP_PROGRESS, 40, 0);
    EXPECT_FALSE(progressPane.isVisibleTo(&bar));
    EXPECT_EQ(progress.value(), 0);

    // A pane shown and hidden by its key; key 0 is no pane.
    frame->SendMessage(WM_APP_STATUS_BAR_PANE, QuorvantaStatusBar::ID_INDICATOR_PROGRESS, 1);
    EXPECT_TRUE(progressPane.isVisibleTo(&bar));
    // No pane has id 0, so this hide request leaves the progress pane shown.
    frame->SendMessage(WM_APP_STATUS_BAR_PANE, 0, 0);
    EXPECT_TRUE(progressPane.isVisibleTo(&bar));

    // A quote time with no provider is no message.
    frame->SendMessage(WM_APP_LAST_QUOTE_TIME, 0, 0);
    // With no provider given, the info pane stays hidden.
    EXPECT_FALSE(bar.FindPane(QuorvantaStatusBar::ID_INDICATOR_INFO)->isVisibleTo(&bar));
}

namespace
{
// A fake provider whose last time, the flag saying it has one, and its session text are all set
// directly by the tests.
class TimedProvider : public FakeProvider
{
public:
    TimedProvider()
        : FakeProvider(QStringLiteral("Zegar"))
    {
    }
    // Returns hasTime whatever last holds, so a test can report "has a time" together with an
    // invalid, default-built time.
    bool GetLastTime(NDateTime& time) const override
    {
        time = last;
        return hasTime;
    }
    QString GetSessionStateText() const override { return session; }

    NDateTime last;
    bool hasTime = false;
    QString session;
};
}

// Three calls write nothing: hasTime false, then hasTime true with a default time. A valid time is
// then written as hh:mm:ss.
TEST_F(PulpitFrameTest, TheLastQuoteTimeIsWrittenOnlyWhenTheProviderHasAValidOne)
{
    MakeFrame();
    StatusBarPane& info = *frame->GetStatusBar()->FindPane(QuorvantaStatusBar::ID_INDICATOR_INFO);
    TimedProvider provider;
    frame->ShowLastQuoteTime(&provider);
    provider.hasTime = true;
    frame->ShowLastQuoteTime(&provider);
    EXPECT_TRUE(info.GetText().isEmpty());

    provider.last = NDateTime(QDateTime(QDate(2024, 5, 6), QTime(12, 30, 15)));
    frame->ShowLastQuoteTime(&provider);
    EXPECT_EQ(info.GetText(), QStringLiteral("12:30:15"));
    // A later invalid time does not clear the pane: it keeps the last valid text.
    provider.last = NDateTime();
    frame->ShowLastQuoteTime(&provider);
    EXPECT_EQ(info.GetText(), QStringLiteral("12:30:15"));
}

// The session text is shown alone when there is no time. With a time it follows the time after " ·
// ", and once it is cleared only the time remains.
TEST_F(PulpitFrameTest, AClosedSessionIsSaidBesideTheLastQuoteTimeOrAlone)
{
    MakeFrame();
    StatusBarPane& info = *frame->GetStatusBar()->FindPane(QuorvantaStatusBar::ID_INDICATOR_INFO);
    TimedProvider provider;
    provider.session = QStringLiteral("Sesja zamknięta");
    frame->ShowLastQuoteTime(&provider);
    EXPECT_EQ(info.GetText(), QStringLiteral("Sesja zamknięta"));
    provider.hasTime = true;
    provider.last = NDateTime(QDateTime(QDate(2024, 5, 6), QTime(16, 59, 58)));
    frame->ShowLastQuoteTime(&provider);
    EXPECT_EQ(info.GetText(), QStringLiteral("16:59:58 · Sesja zamknięta"));
    provider.session.clear();
    frame->ShowLastQuoteTime(&provider);
    EXPECT_EQ(info.GetText(), QStringLiteral("16:59:58"));
}

// Two shots in a row must get different PNG files, both in the Screenshots folder under the user's
// documents folder, and their names must not contain ':'.
TEST_F(PulpitFrameTest, ScreenshotsAreWrittenAsPngIntoTheDocumentsScreenshotsFolderWithoutReplacingEachOther)
{
    MakeFrame();
    // The popup count is taken first, so exactly two new popups, one per shot, can be expected.
    const std::size_t told = popups->shown.size();
    const QString first = frame->OnScreenshot();
    const QString second = frame->OnScreenshot();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).dir().dirName(), QStringLiteral("Screenshots"));
    EXPECT_TRUE(first.startsWith(mediator->GetUserDocumentsFolder()));
    EXPECT_TRUE(QFileInfo(first).fileName().endsWith(QStringLiteral(".png")));
    EXPECT_FALSE(QFileInfo(first).fileName().contains(QLatin1Char(':')));
    const QImage image(first);
    // The image has the frame's size, so the whole frame was captured.
    EXPECT_EQ(image.size(), frame->size());
    EXPECT_FALSE(QImage(second).isNull());
    // Each one is told with the file it went into.
    ASSERT_EQ(popups->shown.size(), told + 2);
    EXPECT_EQ(popups->shown.back().caption, QStringLiteral("Zrzut ekranu"));
    // The last popup names the second file, the one just written.
    EXPECT_EQ(popups->shown.back().text, QStringLiteral("Zapisano zrzut ekranu w pliku \"%1\".").arg(second));
}

namespace
{
// Records each key it receives, to show that the frame's Escape handling still lets the key reach
// the focused child.
class KeyRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    void keyPressEvent(QKeyEvent* event) override { keys.push_back(event->key()); }
    std::vector<int> keys;
};
}

TEST_F(PulpitFrameTest, EscapeAnywherePostsTheEscapeCommandAndStillReachesTheFocusedWindow)
{
    // This target handles only ID_ESCAPE, and running it adds "general:<id>" to routed.
    makers.general = [this](PulpitFrame&) {
        return std::make_shared<RecordingTarget>(QStringLiteral("general"), std::set<std::uint32_t>{WorkspaceIds::ID_ESCAPE},
                                                 routed);
    };
    MakeFrame();
    // The recorder is a child of the active view, so it sits inside the frame and is deleted with
    // that view.
    auto* recorder = new KeyRecorder(ActiveView());
    recorder->setFocusPolicy(Qt::StrongFocus);
    recorder->show();
    frame->activateWindow();
    recorder->setFocus();
    // Focus arrives through the event loop, so events are processed until the recorder has it
    // before the key is sent.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([recorder] { return recorder->hasFocus(); }));

    QTest::keyClick(recorder, Qt::Key_Escape);
    // The command is posted rather than run at once, so events are processed until routed gets an
    // entry.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([this] { return !routed.isEmpty(); }));
    EXPECT_EQ(routed, QStringList{QStringLiteral("general:%1").arg(WorkspaceIds::ID_ESCAPE)});
    // Exactly one Escape reached the recorder, so the frame did not swallow it.
    EXPECT_EQ(recorder->keys, std::vector<int>{Qt::Key_Escape});
}

// A desktop-session commit request saves only the session and the window position. The frame is
// not closing afterwards and the default provider keeps running.
TEST_F(PulpitFrameTest, AnEndingDesktopSessionSavesTheSessionAndTheProgramGoesOn)
{
    MakeFrame();
    TakePluginEvents();
    frame->OnCommitDataRequest();
    EXPECT_EQ(TakePluginEvents(), (QStringList{QStringLiteral("Frame:SaveLastSession"),
                                               QStringLiteral("Frame:SaveWindowPosition")}));
    EXPECT_FALSE(frame->IsClosing());
    EXPECT_TRUE(mediator->GetDefaultProvider()->IsRunning());
}

TEST_F(PulpitFrameTest, FunctionKeysRunTheirCommandsOnlyWhileSomeTargetWouldRunThem)
{
    // F2 opens a chart; nobody here opens a table, so F3 is as disabled as its button.
    makers.general = [this](PulpitFrame&) {
        return std::make_shared<RecordingTarget>(QStringLiteral("general"), std::set<std::uint32_t>{RibbonCommandIds::ID_NEW_CHART}, routed);
    };
    MakeFrame();
    frame->activateWindow();
    // Keys reach the frame's shortcuts only once it is the active window.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([this] { return frame->isActiveWindow(); }));
    // Clears anything routed while the frame was being built, so only the two key presses count.
    routed.clear();
    QTest::keyClick(frame.get(), Qt::Key_F3);
    QTest::keyClick(frame.get(), Qt::Key_F2);
    const QString chart = QStringLiteral("general:%1").arg(RibbonCommandIds::ID_NEW_CHART);
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([this, chart] { return routed.contains(chart); }));
    // The filter keeps only command entries of the form "general:<digits>", so exactly the chart
    // command must have run and F3 ran nothing.
    EXPECT_EQ(routed.filter(QRegularExpression(QStringLiteral("^general:\\d+$"))), QStringList{chart});
}

// While print mode is on, no key runs a command. Once it ends, the same keys give exactly the two
// commands this target handles, in key order.
TEST_F(PulpitFrameTest, PrintModeSilencesTheFrameKeysUntilItEnds)
{
    makers.general = [this](PulpitFrame&) {
        return std::make_shared<RecordingTarget>(
            QStringLiteral("general"),
            std::set<std::uint32_t>{RibbonCommandIds::ID_NEW_CHART, RibbonCommandIds::ID_SAVE_WINDOW}, routed);
    };
    MakeFrame();
    frame->activateWindow();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([this] { return frame->isActiveWindow(); }));
    // Each round clears routed and then presses F2, Ctrl+S and Ctrl+F4.
    const auto pressAll = [this] {
        routed.clear();
        QTest::keyClick(frame.get(), Qt::Key_F2);
        QTest::keyClick(frame.get(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(frame.get(), Qt::Key_F4, Qt::ControlModifier);
    };
    const QStringList bothCommands{QStringLiteral("general:%1").arg(RibbonCommandIds::ID_NEW_CHART),
                                   QStringLiteral("general:%1").arg(RibbonCommandIds::ID_SAVE_WINDOW)};
    const auto commandsRun = [this] { return routed.filter(QRegularExpression(QStringLiteral("^general:\\d+$"))); };

    frame->EnterPrintMode(QSize(640, 480));
    pressAll();
    // The bounded wait must time out, which means no command ran while print mode was on.
    EXPECT_FALSE(TestApplication::ProcessEventsUntil([&] { return !commandsRun().isEmpty(); }, 200));

    frame->LeavePrintMode();
    pressAll();
    // After LeavePrintMode the same keys run both commands again.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return commandsRun().size() == 2; }));
    EXPECT_EQ(commandsRun(), bothCommands);
}
