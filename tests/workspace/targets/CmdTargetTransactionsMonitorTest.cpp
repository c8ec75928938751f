/*
 * Exercises CmdTargetTransactionsMonitor on a live transactions-monitor window fed by a simulated
 * provider. Commands, command-UI updates and gallery notifications go to the target, and their
 * effects are read back from the window or from the consumer's style parameters. SetUp registers
 * the target for the monitor consumer with the mediator and opens one window. Other tests save and
 * reopen a window file, run a feed thread that steps the provider while the window pumps, and
 * drive the ribbon's style gallery through real widgets.
 */
#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "modulelibs/transmonitor/TransMonitorModuleConsumer.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Settings.h"
#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/NotifyCodes.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/toolkit/PopupGalleryDriver.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/targets/CmdTargetTransactionsMonitor.h"

#include <QDir>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace
{
// Casts the application-wide consumer to reach its windows and its style parameters.
auto* Monitor() { return static_cast<TransMonitorModuleConsumer*>(GetTransactionsMonitorConsumer()); }

class CmdTargetTransactionsMonitorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        m_view = std::make_unique<QWidget>();
        PluginBase::Init(&m_mediator);
        // Routes commands meant for the monitor consumer to this fixture's target.
        m_mediator.targets = {{Monitor(), &m_target}};
        ASSERT_TRUE(Monitor()->ShowNewTransactionsMonitorWindow(m_view.get(), 0));
        m_window = Monitor()->ActiveWindow();
    }
    void TearDown() override
    {
        m_view.reset();
        PluginBase::NullifyAppMediator();
    }

    CmdUI Update(std::uint32_t id, QObject* control = nullptr)
    {
        CmdUI cmdUI(id, control);
        EXPECT_TRUE(m_target.UpdateCommandUI(cmdUI)) << id;
        return cmdUI;
    }
    // Builds a one-item gallery whose selected item carries itemId, sends the notification with it
    // as the control, and returns the result the target wrote into the info.
    std::intptr_t Notify(std::uint32_t id, int code, std::int32_t itemId = 0)
    {
        GalleryControl gallery(id);
        gallery.AddItem(static_cast<std::uint32_t>(itemId), QStringLiteral("x"));
        gallery.SetSelectedItem(0);
        NotifyInfo info(id, code, &gallery);
        EXPECT_TRUE(m_target.SendNotify(info)) << id << " " << code;
        return info.result;
    }
    void Command(std::uint32_t id) { EXPECT_TRUE(m_target.ExecuteCommand(id)) << id; }

    TempHome m_home;
    ScopedFakeDialogs m_dialogs;
    SimFeedProvider m_provider;
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    // Built with the active-object function and a callback that gives the monitor's default style.
    CmdTargetTransactionsMonitor m_target{&TransactionsMonitorActiveObject, [] { return Monitor()->DefaultStyle(); }};
    // A QPointer, so it reads null once the window is deleted.
    QPointer<TransMonitorWindow> m_window;
};
}

TEST_F(CmdTargetTransactionsMonitorTest, ShowsTheBigTransactionsOfEveryInstrumentNewestFirst)
{
    ASSERT_NE(m_window, nullptr);
    EXPECT_EQ(m_window->FollowedAssets().size(), m_provider.GetAllAssets().size());
    m_provider.Step(300);
    m_window->Pump();
    ASSERT_GT(m_window->ShownCount(), 1);
    // Each shown trade must be worth at least MinValue, times must not increase from one row to
    // the next, and more than one ticker must appear.
    QSet<QString> tickers;
    for (int i = 0; i < m_window->ShownCount(); ++i)
    {
        const Transaction& transaction = m_window->Shown(i).trade.transaction;
        EXPECT_GE(transaction.price * transaction.volume, m_window->MinValue());
        tickers.insert(m_window->Shown(i).trade.ticker);
        if (i > 0)
        {
            EXPECT_GE(m_window->Shown(i - 1).trade.transaction.time.ToQDateTime(), transaction.time.ToQDateTime());
        }
    }
    EXPECT_GT(tickers.size(), 1);
}

TEST_F(CmdTargetTransactionsMonitorTest, LockAndScrollToggleThroughTheActiveObject)
{
    EXPECT_EQ(Update(33795).Checked(), 0);
    Command(33795);
    EXPECT_TRUE(m_window->AreColumnsLocked());
    EXPECT_EQ(Update(33795).Checked(), 1);
    // "Ukryj suwak" is checked exactly while the scroll bar is not shown.
    EXPECT_EQ(Update(33796).Checked(), 0);
    Command(33796);
    EXPECT_TRUE(m_window->IsScrollHidden());
    EXPECT_EQ(Update(33796).Checked(), 1);
    // The remaining commands are all enabled while a window is active.
    for (std::uint32_t id : {33797u, 33798u, 33894u, 33906u, 33907u, 33908u, 33909u, 33910u, 33911u})
        EXPECT_EQ(Update(id).Enabled(), true) << id;
}

TEST_F(CmdTargetTransactionsMonitorTest, FontsChangeEvenRowsThenOddAndRestoreUndoes)
{
    // Parameter 12 of groups 0 and 1 is the font these commands change; both rise after 33906, and
    // 33910 brings group 0 back.
    const int odd = Monitor()->GetDSParam(0, 12);
    const int even = Monitor()->GetDSParam(1, 12);
    Command(33906);
    EXPECT_GT(Monitor()->GetDSParam(0, 12), odd);
    EXPECT_GT(Monitor()->GetDSParam(1, 12), even);
    Command(33910);
    EXPECT_EQ(Monitor()->GetDSParam(0, 12), odd);
}

TEST_F(CmdTargetTransactionsMonitorTest, BackgroundGalleriesColourTheRiseAndFallBackgroundsToo)
{
    constexpr std::int32_t kRed = 0x000000FF;
    // Previewing red on 33905 sets parameters 3, 5 and 7 of group 0 together, and the checked-item
    // query then reports red.
    Notify(33905, NotifyCodes::GalleryPreviewChange, kRed);
    for (int param : {3, 5, 7})
        EXPECT_EQ(Monitor()->GetDSParam(0, param), kRed) << param;
    EXPECT_EQ(Notify(33905, NotifyCodes::CheckedItemQuery), kRed);
    Notify(33905, NotifyCodes::GalleryPreviewApply);

    // After "more colours" the dialog's colour goes to all three as well.
    m_dialogs.ColorDialog().SetAnswer(QColor(0x12, 0x34, 0x56));
    // The more-colours item takes the dialog's colour for group 1. QColor(0x12, 0x34, 0x56) is
    // stored with red in the low byte, giving 0x00563412.
    Notify(33904, NotifyCodes::GalleryPreviewChange, DisplayParamsCmdTarget::kMoreColoursItem);
    Notify(33904, NotifyCodes::GalleryPreviewApply);
    for (int param : {3, 5, 7})
        EXPECT_EQ(Monitor()->GetDSParam(1, param), 0x00563412) << param;
    // The odd rows kept theirs.
    EXPECT_EQ(Monitor()->GetDSParam(0, 3), kRed);
}

TEST_F(CmdTargetTransactionsMonitorTest, WindowFileRoundTripKeepsLockScrollAndChosenInstruments)
{
    // Chooses assets 1 and 2, turns on the lock and the hidden scroll bar, then round-trips the
    // window through a file.
    const std::set<Asset> chosen{m_provider.GetAllAssets().at(1), m_provider.GetAllAssets().at(2)};
    m_window->SetChosenAssets(chosen);
    Command(33795);
    Command(33796);
    const QString path = QDir(m_home.Path()).filePath(QStringLiteral("monitor.q4tm"));
    ASSERT_TRUE(Monitor()->SaveWindowToFile(m_window, path, 0, false));
    ASSERT_TRUE(Monitor()->OpenWindowFromFile(m_view.get(), path, false));
    TransMonitorWindow* opened = Monitor()->ActiveWindow();
    // Opening the file makes a new window rather than reusing the saved one.
    ASSERT_NE(opened, m_window.data());
    EXPECT_TRUE(opened->AreColumnsLocked());
    EXPECT_TRUE(opened->IsScrollHidden());
    EXPECT_EQ(opened->ChosenAssets(), chosen);
    // The reopened window follows only its two chosen instruments.
    EXPECT_EQ(opened->FollowedAssets().size(), 2u);
}

TEST_F(CmdTargetTransactionsMonitorTest, WithoutAWindowNothingRuns)
{
    // Deleting the window leaves the QPointer null; every command must still return handled and
    // change nothing.
    delete m_window.data();
    Command(33795);
    Command(33906);
    Command(32797);
    EXPECT_EQ(Update(33795).Checked(), 0);
    // No lock value was recorded in the consumer.
    EXPECT_TRUE(Monitor()->GetValue(TMActiveObject::ContextLock).IsEmpty());
}

TEST_F(CmdTargetTransactionsMonitorTest, TheFeedsThreadDeliversWhileTheMonitorRepaintsAndChangesItsInstruments)
{
    std::atomic<bool> stop{false};
    // The feed thread steps the provider until told to stop, while the main thread pumps the
    // window.
    std::thread feed([&] {
        while (!stop.load())
            m_provider.Step(1);
    });
    const auto pumpUntil = [&](int count) {
        // Each wait is bounded by ten seconds, so a stalled feed ends the loop instead of hanging;
        // the counts are then checked only loosely.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_window->ShownCount() < count && std::chrono::steady_clock::now() < deadline)
        {
            m_window->Pump();
            std::this_thread::yield();
        }
    };
    pumpUntil(10);
    // Follows other instruments while the feed runs: the old ones are let go first.
    m_window->SetChosenAssets({m_provider.GetAllAssets().at(0)});
    pumpUntil(20);
    // Stops and joins the thread before the final Pump, so the last checks run with no concurrent
    // stepping.
    stop.store(true);
    feed.join();
    m_window->Pump();
    EXPECT_GE(m_window->ShownCount(), 1);
    EXPECT_EQ(m_window->FollowedAssets().size(), 1u);
}

TEST_F(CmdTargetTransactionsMonitorTest, AStyleLeftWithoutAChoiceGoesBackAndTheGalleryChecksTheShownStyle)
{
    using PopupGalleryDriver::Ending;
    StylesContainer& styles = StylesContainer::Instance();
    const std::shared_ptr<StyleBase> other = StyleKinds::Create(StyleTransactionsMonitor::Type);
    constexpr std::int32_t kOtherBackground = 0x00123456;
    // Gives the other style a background that the shown style lacks, which the assertion inside
    // the loop uses to tell which style the window shows.
    other->GetRelatedStyle(1)->SetValue(StyleTextField::ParamBkColor, kOtherBackground);
    const int otherId = styles.AddStyle(other);
    const int shownId = m_window->StyleParams().FollowedStyleId();
    const std::int32_t shownBackground = m_window->StyleParams().GetParam(0, StyleTextField::ParamBkColor);
    ASSERT_NE(shownBackground, kOtherBackground);

    // Choose comes last, so every earlier ending starts from the shown style.
    for (const Ending ending : {Ending::Escape, Ending::ClickOutside, Ending::PointerLeaves, Ending::Choose})
    {
        SCOPED_TRACE(PopupGalleryDriver::Name(ending));
        // The monitor's "Styl" button and its gallery of styles, routed to the monitor's target.
        CommandBars commandBars;
        // Each pass builds fresh command bars, a ribbon tab with the Styl popup button, and a
        // gallery listing the shown and the other style, all routed to m_target.
        commandBars.SetCommandTarget(&m_target);
        RibbonBarBase* ribbon = commandBars.AddRibbonBar(std::make_unique<RibbonBarBase>(), QStringLiteral("Wstążka"));
        RibbonTabBase* tab = ribbon->InsertTab(0, QStringLiteral("Monitor"), 1);
        ribbon->SetCurrentTab(tab);
        RibbonControl* button =
            tab->AddGroup(QStringLiteral("Styl"), 2)->Add(RibbonControlButtonPopup, TransMonitorCmd::ID_STYLE_GALLERY);
        RibbonPopupBar* popup = button->SetCommandBar(std::make_unique<RibbonPopupBar>());
        auto* gallery = static_cast<GalleryControl*>(
            popup->Add(std::make_unique<GalleryControl>(), TransMonitorCmd::ID_STYLE_GALLERY));
        gallery->AddItem(static_cast<std::uint32_t>(shownId), QStringLiteral("Pokazany"));
        gallery->AddItem(static_cast<std::uint32_t>(otherId), QStringLiteral("Inny"));
        RibbonBarView view(*ribbon);
        view.resize(600, view.sizeHint().height());
        view.show();

        // Hovers over the other style to preview it, then ends the popup the given way; only
        // Choose keeps the preview.
        ASSERT_TRUE(PopupGalleryDriver::HoverThenEnd(view, *button, static_cast<std::uint32_t>(otherId), ending));
        const bool chosen = ending == Ending::Choose;
        EXPECT_EQ(m_window->StyleParams().GetParam(0, StyleTextField::ParamBkColor),
                  chosen ? kOtherBackground : shownBackground);
        // Updating the gallery's command UI makes it check the style that is now shown.
        Update(TransMonitorCmd::ID_STYLE_GALLERY, gallery);
        EXPECT_EQ(gallery->GetCheckedItem(), static_cast<std::uint32_t>(chosen ? otherId : shownId));
    }
    // Removes the added style from the shared container.
    styles.RemoveStyle(otherId);
}
