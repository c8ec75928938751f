/*
 * Tests the ribbon side of the files generator and of the two transaction tabs, along with the
 * range rule behind the history popup. HistoryRange::Correct is checked on its own against a fixed
 * clock. The fixture installs a simulated feed through PluginBase, registers creators for three
 * tab sets, builds the ribbon and makes a parent widget. TearDown drops that widget before it
 * clears the mediator. Open shows the generator window on the feed's first two assets with output
 * in a temporary home. The history tests then drive the popup's dialog through its buttons and
 * read the generator's fetch state after each click.
 */
#include "modulelibs/filesgen/FilesGenModule.h"
#include "modulelibs/filesgen/FilesGenModuleConsumer.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/translist/TransListModule.h"
#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/TransListCons.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/filesgen/FilesGenHistoryRangeManager.h"
#include "ribbon/filesgen/HistoryRange.h"
#include "ribbon/filesgen/RibbonFilesGeneratorTabs.h"
#include "ribbon/filesgen/RibbonHistoryRangeDlg.h"
#include "ribbon/controls/CommonBitmapButton.h"
#include "ribbon/popups/DatePickerPopupWindowManager.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"
#include "ribbon/translist/RibbonTransListsTabsQ4Classic.h"
#include "ribbon/translist/RibbonTransactionsMonitorTabsQ4Classic.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/TempHome.h"
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// static_cast assumes the application's files generator consumer is a FilesGenModuleConsumer; the
// tests need its window and history calls.
FilesGenModuleConsumer* Generator() { return static_cast<FilesGenModuleConsumer*>(GetAppFilesGeneratorConsumer()); }

// A fixed clock, passed explicitly to Correct and to the dialogs, keeps every expected value
// independent of when the tests run.
const QDateTime kNow(QDate(2024, 5, 6), QTime(12, 0));

// Worked cases: a range of one day or more that ends by now is left alone. From now-1d+60s to now
// has its start moved back to now-1d. Start now-1d with end now-3d keeps the end and puts the
// start one day before it, at now-4d. An end at now+2d is clamped to now. From now-1h to now+1d
// first clamps the end to now and then, being shorter than a day, gets its start moved to now-1d.
TEST(HistoryRangeTest, ARangeIsCorrectedEndFirstAndOnlyWhenItBreaksTheRules)
{
    const struct
    {
        const char* name;
        QDateTime from;
        QDateTime to;
        QDateTime expectedFrom;
        QDateTime expectedTo;
        bool corrected;
    } cases[] = {
        {"exactly one day", kNow.addDays(-2), kNow.addDays(-1), kNow.addDays(-2), kNow.addDays(-1), false},
        {"a week up to now", kNow.addDays(-7), kNow, kNow.addDays(-7), kNow, false},
        {"shorter than a day", kNow.addDays(-1).addSecs(60), kNow, kNow.addDays(-1), kNow, true},
        {"start after end", kNow.addDays(-1), kNow.addDays(-3), kNow.addDays(-4), kNow.addDays(-3), true},
        {"end in the future", kNow.addDays(-3), kNow.addDays(2), kNow.addDays(-3), kNow, true},
        {"end in the future, then too short", kNow.addSecs(-3600), kNow.addDays(1), kNow.addDays(-1), kNow, true},
    };
    for (const auto& c : cases)
    {
        // corrected is true when either bound was changed, even when only the end was clamped.
        const HistoryRange::Checked checked = HistoryRange::Correct(c.from, c.to, kNow);
        EXPECT_EQ(checked.from, c.expectedFrom) << c.name;
        EXPECT_EQ(checked.to, c.expectedTo) << c.name;
        EXPECT_EQ(checked.corrected, c.corrected) << c.name;
    }
}

class FilesGeneratorRibbonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        // The feed mediator is installed before the ribbon is built; TearDown nulls it again so
        // the next test starts without one.
        PluginBase::Init(&m_mediator);
        // The files generator and monitor creators use only global consumers; only the transaction
        // lists creator also needs the fixture's tables.
        creators->Set("files generator", [](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<RibbonFilesGeneratorTabs>(factory, ribbonBar, GetAppFilesGeneratorConsumer());
        });
        creators->Set("transaction lists", [this](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<RibbonTransListsTabsQ4Classic>(factory, ribbonBar, GetTransListConsumer(), &tables);
        });
        creators->Set("transactions monitor", [](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<RibbonTransactionsMonitorTabsQ4Classic>(factory, ribbonBar,
                                                                            GetTransactionsMonitorConsumer());
        });
        ASSERT_TRUE(factory.CreateRibbon());
        // The parent widget that Open passes to ShowFilesGeneratorDlg.
        m_view = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The view is released while the mediator is still installed, and only then is the
        // mediator nulled.
        m_view.reset();
        PluginBase::NullifyAppMediator();
    }
    // The window on two instruments, writing into the temporary home.
    FilesGenWindow* Open()
    {
        // at throws when the feed has fewer than two assets, ending the test instead of indexing
        // past the list.
        EXPECT_TRUE(Generator()->ShowFilesGeneratorDlg(m_view.get(), &m_provider.GetAllAssets().at(0), 0));
        // The window is fetched back from the consumer after the show call rather than returned by
        // it.
        FilesGenWindow* window = Generator()->Window();
        window->AddAsset(m_provider.GetAllAssets().at(1));
        window->Generator().SetOutputFolder(m_home.Path());
        return window;
    }
    // Prepares the tab on every call and returns null when the tab is missing or Prepare fails, so
    // callers can ASSERT on the result.
    RibbonGroupBase* PreparedGroup(std::uint32_t tabId, std::uint32_t groupId)
    {
        QuorvantaTab* tab = factory.FindTab(tabId);
        EXPECT_NE(tab, nullptr) << tabId;
        if (!tab || !tab->Prepare())
            return nullptr;
        return tab->FindGroup(groupId);
    }
    // isHidden reads only the widget's own flag, so a button counts as shown even when its dialog
    // is not on screen.
    static bool Shown(const QWidget* widget) { return !widget->isHidden(); }

    // Declared first, so the temporary home outlives every member that may write into it.
    TempHome m_home;
    SimFeedProvider m_provider;
    // Built from a pointer to m_provider, which is declared just above and so is constructed
    // first.
    SimFeedMediator m_mediator{&m_provider};
    std::unique_ptr<QWidget> m_view;
    TableModuleConsumer tables;
    FakeRibbonsFactoryOwner owner;
    std::shared_ptr<FakeRibbonTabsCreatorsFactory> creators = std::make_shared<FakeRibbonTabsCreatorsFactory>();
    RibbonsFactory factory{owner, creators};
};
}

TEST_F(FilesGeneratorRibbonTest, TheTabsHoldTheirGroupsInOrder)
{
    const struct
    {
        std::uint32_t tab;
        IGenericModule* module;
        QString context;
        // Pairs of a group id and the ids of its controls in display order; a group's id may equal
        // its first control's id, as in the last group of each transaction tab.
        std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> groups;
    } cases[] = {
        {292, GetAppFilesGeneratorConsumer(), QStringLiteral("Pliki tekstowe"),
         {{293, {296}}, {294, {298, 301, 300}}, {295, {302, 311}}}},
        {146, GetTransListConsumer(), QStringLiteral("Transakcje"),
         {{148, {32908, 32928, 32955, 33690, 33680}}, {147, {33073}}, {33074, {33074, 33886}}}},
        {151, GetTransactionsMonitorConsumer(), QStringLiteral("Monitor"),
         {{153, {33894, 33795, 33796}}, {158, {33906, 33907, 33910}}, {33838, {33838, 33909}}}},
    };
    for (const auto& c : cases)
    {
        QuorvantaTab* tab = factory.FindTab(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        EXPECT_EQ(tab->GetContextColor(), RibbonContextColorGreen);
        EXPECT_EQ(tab->GetContextCaption(), c.context);
        EXPECT_EQ(factory.GetModuleTabs(c.module).size(), 1u) << c.tab;
        for (const auto& [groupId, controls] : c.groups)
        {
            RibbonGroupBase* group = PreparedGroup(c.tab, groupId);
            ASSERT_NE(group, nullptr) << groupId;
            // The counts must match before the loop, so the index into controls never runs past
            // the expected list.
            ASSERT_EQ(group->GetCount(), static_cast<int>(controls.size())) << groupId;
            for (int index = 0; index < group->GetCount(); ++index)
                EXPECT_EQ(group->GetControls()[static_cast<std::size_t>(index)]->GetID(), controls[static_cast<std::size_t>(index)]) << groupId;
        }
    }
    EXPECT_EQ(PreparedGroup(292, 294)->FindControl(298)->GetCaption(), QStringLiteral("Dodaj"));
    // Control 302 in the generator's group 295 is a plain button popup whose popup manager is the
    // history range manager.
    auto* history = qobject_cast<RibbonControlPopupEx*>(PreparedGroup(292, 295)->FindControl(302));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetType(), RibbonControlButtonPopup);
    EXPECT_NE(dynamic_cast<FilesGenHistoryRangeManager*>(history->GetPopupWindowManager()), nullptr);
}

TEST_F(FilesGeneratorRibbonTest, APickedSessionDateIsReportedAndFoundInTheRibbon)
{
    // Asked before the tab is prepared, SelectionIn gives nothing rather than failing.
    EXPECT_FALSE(DatePickerPopupWindowManager::SelectionIn(factory.GetRibbonBar(), 148, 32908).has_value());
    auto* sessionDate = qobject_cast<RibbonControlPopupEx*>(PreparedGroup(146, 148)->FindControl(32908));
    ASSERT_NE(sessionDate, nullptr);
    EXPECT_EQ(sessionDate->GetType(), RibbonControlSplitButtonPopup) << "the button itself sets today";
    auto* picker = dynamic_cast<DatePickerPopupWindowManager*>(sessionDate->GetPopupWindowManager());
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(DatePickerPopupWindowManager::SelectionIn(factory.GetRibbonBar(), 148, 32908).has_value())
        << "nothing picked yet";

    // Pick closes the popup, sends the target a notification carrying control id 32908 and code
    // 0xFFCD, and stores the day where SelectionIn finds it.
    ASSERT_TRUE(sessionDate->ShowPopupWindow(QRect(10, 10, 40, 40)));
    const QDate day(2024, 4, 30);
    picker->Pick(day);
    EXPECT_FALSE(picker->IsPopupShown());
    ASSERT_FALSE(owner.Target().notifications.empty());
    EXPECT_EQ(owner.Target().notifications.back().id, 32908u);
    EXPECT_EQ(owner.Target().notifications.back().code, 0xFFCD);
    EXPECT_EQ(DatePickerPopupWindowManager::SelectionIn(factory.GetRibbonBar(), 148, 32908), day);
    // The selection is keyed by group and control together: the same control id under group 153
    // has none.
    EXPECT_FALSE(DatePickerPopupWindowManager::SelectionIn(factory.GetRibbonBar(), 153, 32908).has_value())
        << "another group";
}

TEST_F(FilesGeneratorRibbonTest, TheHistoryPopupFetchesShowsStopAndIsKept)
{
    FilesGenWindow* window = Open();
    auto* history = qobject_cast<RibbonControlPopupEx*>(PreparedGroup(292, 295)->FindControl(302));
    auto* manager = dynamic_cast<FilesGenHistoryRangeManager*>(history->GetPopupWindowManager());
    // With nothing being fetched, the shown dialog has Get visible and Stop hidden.
    ASSERT_TRUE(history->ShowPopupWindow(QRect(10, 10, 40, 40)));
    RibbonHistoryRangeDlg* dialog = manager->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Shown(dialog->GetButton()));
    EXPECT_FALSE(Shown(dialog->StopButton()));

    // "Zamknij" neither starts nor stops.
    dialog->CloseButton()->click();
    EXPECT_FALSE(manager->IsPopupShown());
    EXPECT_FALSE(Generator()->IfStopGettingHistoryPossible());

    ASSERT_TRUE(history->ShowPopupWindow(QRect(10, 10, 40, 40)));
    EXPECT_EQ(manager->GetDialog(), dialog) << "the kept dialog is shown again";
    // Editing the start field writes straight into the generator's history start, without any
    // button being pressed.
    dialog->StartDate()->setDateTime(dialog->EndDate()->dateTime().addDays(-3));
    EXPECT_EQ(window->Generator().HistoryFrom(), dialog->StartDate()->dateTime());
    // Get closes the popup and starts the fetch, which is what makes stopping possible.
    dialog->GetButton()->click();
    EXPECT_FALSE(manager->IsPopupShown());
    ASSERT_TRUE(Generator()->IfStopGettingHistoryPossible());
    // Events are processed before each visibility check that follows a click, so the swap of Get
    // and Stop has been applied by then.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shown(dialog->GetButton())) << "\" Przerwij\" takes the place of \" Pobierz\"";
    EXPECT_TRUE(Shown(dialog->StopButton()));

    // Stop ends the fetch at once; the buttons swap back only after the next event processing.
    dialog->StopButton()->click();
    EXPECT_FALSE(Generator()->IfStopGettingHistoryPossible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown(dialog->GetButton()));
    EXPECT_FALSE(Shown(dialog->StopButton()));
}

TEST_F(FilesGeneratorRibbonTest, ACorrectedRangeIsShownAndNotFetched)
{
    FilesGenWindow* window = Open();
    QDateTime now = kNow;
    window->Generator().SetHistoryFrom(kNow.addDays(-5));
    window->Generator().SetHistoryTo(kNow);
    // The clock lambda captures now by reference, so later changes to now are what the dialog sees
    // when its button is clicked.
    RibbonHistoryRangeDlg dialog(Generator(), nullptr, nullptr, [&now] { return now; });
    EXPECT_EQ(dialog.StartDate()->dateTime(), kNow.addDays(-5));
    EXPECT_EQ(dialog.EndDate()->dateTime(), kNow);
    // The fields keep each other at least a day apart: the start may reach at most end-1d, which
    // is kNow-1d, and the end may go no lower than start+1d, which is kNow-5d+1d, that is kNow-4d.
    EXPECT_EQ(dialog.StartDate()->maximumDateTime(), kNow.addDays(-1));
    EXPECT_EQ(dialog.EndDate()->minimumDateTime(), kNow.addDays(-4));

    // The clock went back: the end now lies in the future.
    now = kNow.addSecs(-3600);
    // The end kNow is now an hour ahead of the clock, so Correct clamps it to now. The start, five
    // days back, stays, since the range is still over a day long. A corrected range is shown and
    // written to the generator but not fetched.
    dialog.GetButton()->click();
    EXPECT_FALSE(Generator()->IfStopGettingHistoryPossible()) << "nothing fetched";
    EXPECT_EQ(dialog.EndDate()->dateTime(), now);
    EXPECT_EQ(window->Generator().HistoryTo(), now);

    // The shown range now passes the rules unchanged, so the same button fetches; the fetch is
    // stopped again before teardown.
    dialog.GetButton()->click();
    EXPECT_TRUE(Generator()->IfStopGettingHistoryPossible()) << "fetched when asked again";
    Generator()->StopGettingHistory();
}

// The popup is drawn with the program's image buttons and separator line, each under its id;
// " Pobierz" and " Przerwij" take one place, left of "Zamknij".
TEST_F(FilesGeneratorRibbonTest, TheHistoryPopupsControlsAreImageButtonsUnderALine)
{
    Open();
    // The clock does not matter here; the test reads only ids, captions and layout.
    RibbonHistoryRangeDlg dialog(Generator(), nullptr, nullptr, [] { return kNow; });
    const struct
    {
        int id;
        std::uint32_t image;
        const char* text;
    } buttons[] = {{RibbonHistoryRangeDlg::IDC_GET, RibbonHistoryRangeDlg::kGetImage, " Pobierz"},
                   {RibbonHistoryRangeDlg::IDC_STOP, RibbonHistoryRangeDlg::kStopImage, " Przerwij"},
                   {RibbonHistoryRangeDlg::IDC_CLOSE, RibbonHistoryRangeDlg::kCloseImage, "Zamknij"}};
    for (const auto& b : buttons)
    {
        SCOPED_TRACE(b.id);
        // Find looks a child up by its control id and type; each button must carry its own image
        // id and caption, with the caption drawn in a non-empty rectangle.
        auto* button = PopupControlId::Find<CommonBitmapButton>(&dialog, b.id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ImageId(), b.image);
        EXPECT_EQ(button->text(), QString::fromUtf8(b.text));
        EXPECT_FALSE(button->TextRect().isEmpty()) << "the caption is drawn beside the image";
    }
    EXPECT_EQ(PopupControlId::Find<CommonBitmapButton>(&dialog, RibbonHistoryRangeDlg::IDC_GET), dialog.GetButton());
    EXPECT_EQ(PopupControlId::Find<CommonBitmapButton>(&dialog, RibbonHistoryRangeDlg::IDC_STOP), dialog.StopButton());
    EXPECT_EQ(PopupControlId::Find<CommonBitmapButton>(&dialog, RibbonHistoryRangeDlg::IDC_CLOSE), dialog.CloseButton());
    // Exactly three buttons, so no further button can sit in the popup unnoticed.
    EXPECT_EQ(dialog.findChildren<QAbstractButton*>().size(), 3) << "no other buttons";
    auto* line = PopupControlId::Find<Separator>(&dialog, RibbonHistoryRangeDlg::IDC_SEPARATOR);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(dialog.findChildren<Separator*>().size(), 1);
    EXPECT_EQ(PopupControlId::Find<QLabel>(&dialog, RibbonHistoryRangeDlg::IDC_FROM_LABEL)->text(), QStringLiteral("Od:"));
    EXPECT_EQ(PopupControlId::Find<QLabel>(&dialog, RibbonHistoryRangeDlg::IDC_TO_LABEL)->text(), QStringLiteral("Do:"));
    EXPECT_EQ(PopupControlId::Find<QDateTimeEdit>(&dialog, RibbonHistoryRangeDlg::IDC_START_DATE), dialog.StartDate());
    EXPECT_EQ(PopupControlId::Find<QDateTimeEdit>(&dialog, RibbonHistoryRangeDlg::IDC_END_DATE), dialog.EndDate());

    // Get and Stop are normally not both visible; showing both lets their geometries be compared
    // after layout.
    dialog.StopButton()->show();
    dialog.GetButton()->show();
    dialog.adjustSize();
    dialog.show();
    EXPECT_EQ(dialog.GetButton()->geometry(), dialog.StopButton()->geometry());
    EXPECT_LT(dialog.GetButton()->geometry().right(), dialog.CloseButton()->geometry().left());
    // From top to bottom the order is the end field, then the line, then the buttons.
    EXPECT_GT(dialog.CloseButton()->geometry().top(), line->geometry().top()) << "the buttons stand under the line";
    EXPECT_GT(line->geometry().top(), dialog.EndDate()->geometry().bottom());
}

// The market trades on another day than the machine's (or at another hour): the range the popup
// proposes and allows ends at the market's present, not the machine's.
TEST_F(FilesGeneratorRibbonTest, TheProposedHistoryRangeEndsAtTheMarketsPresent)
{
    // One step of the simulated feed gives it a last time to report as the market's present.
    m_provider.Step(1);
    NDateTime last;
    ASSERT_TRUE(m_provider.GetLastTime(last));
    const QDateTime market = last.ToQDateTime();
    FilesGenWindow* window = Open();
    // Open sets the default range from that last time: the end is that moment and the start is
    // midnight 30 days before its date.
    EXPECT_EQ(window->Generator().HistoryTo(), market);
    EXPECT_EQ(window->Generator().HistoryFrom(), QDateTime(market.date().addDays(-30), QTime(0, 0)));

    auto* history = qobject_cast<RibbonControlPopupEx*>(PreparedGroup(292, 295)->FindControl(302));
    auto* manager = dynamic_cast<FilesGenHistoryRangeManager*>(history->GetPopupWindowManager());
    ASSERT_TRUE(history->ShowPopupWindow(QRect(10, 10, 40, 40)));
    RibbonHistoryRangeDlg* dialog = manager->GetDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EndDate()->dateTime(), market);
    // The end field's upper limit is the market time too, so the user cannot pick a later end.
    EXPECT_EQ(dialog->EndDate()->maximumDateTime(), market);
    EXPECT_EQ(dialog->StartDate()->dateTime().date(), market.date().addDays(-30));
    dialog->CloseButton()->click();
}
