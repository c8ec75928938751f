/*
 * Tests the alerts window: its two tabs, saving and restoring state (active tab and column widths)
 * through Settings and window files, the ribbon caption, the timers, how fired alerts reach the
 * history grid, how the window is made again after its panel is deleted, column width sharing, and
 * naming of new alerts. Most tests use the fixture's window; a few build a second AlertsInfoDlg to
 * restore into. The layout tests show the panel and window and pump events with
 * TestApplication::ProcessEventsUntil, because column widths settle only after Qt lays the grids
 * out. They then call OnTimer with the redraw id to run one tick by hand.
 */
#include "AlertsWindowFixture.h"

#include "platform/settings/Settings.h"
#include "ribbon/alertstab/TabCtrlEx.h"
#include "tests/support/TempHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTabBar>

namespace
{
using AlertsInfoDlgTest = AlertsWindowFixture;

// Reads the caption of the tab control's current tab. The control's indices run the other way from
// GetActiveTabNumber: index 1 ("Zdefiniowane") is active tab number 0.
QString CurrentTabText(const AlertsInfoDlg& window)
{
    return window.TabCtrl().tabText(window.TabCtrl().currentIndex());
}
}

TEST_F(AlertsInfoDlgTest, OpensOnTheDefinedAlertsWithBothTabs)
{
    EXPECT_EQ(window->TabCtrl().tabText(0), QStringLiteral("Wygenerowane"));
    EXPECT_EQ(window->TabCtrl().tabText(1), QStringLiteral("Zdefiniowane"));
    EXPECT_EQ(CurrentTabText(*window), QStringLiteral("Zdefiniowane"));
    EXPECT_EQ(window->GetActiveTabNumber(), 0);
    // Two defined columns and four history columns; later loops over column widths rely on these
    // counts.
    EXPECT_EQ(window->DefinedTable().GetHeaderItemCount(), 2);
    EXPECT_EQ(window->GeneratedTable().GetHeaderItemCount(), 4);
}

TEST_F(AlertsInfoDlgTest, RestoredActiveTabPicksTheTabByItsOwnScale)
{
    // A number that is neither tab's opens the defined alerts, and the window says so.
    const struct
    {
        const char* stored;
        QString tab;
        int number;
    } cases[] = {{"1", QStringLiteral("Wygenerowane"), 1}, {"0", QStringLiteral("Zdefiniowane"), 0},
                 {"2", QStringLiteral("Zdefiniowane"), 0}, {"1", QStringLiteral("Wygenerowane"), 1},
                 {"7", QStringLiteral("Zdefiniowane"), 0}, {"-1", QStringLiteral("Zdefiniowane"), 0},
                 {"abc", QStringLiteral("Zdefiniowane"), 0}};
    // All cases restore into the same window, so each must set the tab whatever the previous case
    // left, e.g. "1" after "2" still lands on the history tab.
    for (const auto& c : cases)
    {
        Settings state;
        state["ActiveTab"] = c.stored;
        window->UnSerializeState(state, false);
        EXPECT_EQ(CurrentTabText(*window), c.tab) << c.stored;
        EXPECT_EQ(window->GetActiveTabNumber(), c.number) << c.stored;
    }
}

TEST_F(AlertsInfoDlgTest, StateRoundTripsAndMissingWidthsKeepTheComputedOnes)
{
    ShowTab(1);
    window->GeneratedTable().SetHeaderItemWidth(2, 77);
    window->DefinedTable().SetHeaderItemWidth(1, 66);
    Settings state;
    window->SerializeState(state);
    // ActiveTab is saved as 1 after ShowTab(1), on the same scale as GetActiveTabNumber.
    EXPECT_EQ(state["ActiveTab"].ToInt(), 1);
    // Width keys are 1-based: column 2 is saved as WidthCol3 and column 1 as WidthCol2.
    EXPECT_EQ(state["GenAlertsColumns"]["WidthCol3"].ToInt(), 77);
    EXPECT_EQ(state["DefAlertsColumns"]["WidthCol2"].ToInt(), 66);

    // A fresh window with no parent, restored only from the saved state.
    AlertsInfoDlg restored(module, nullptr, {});
    restored.UnSerializeState(state, false);
    EXPECT_EQ(restored.GetActiveTabNumber(), 1);
    EXPECT_EQ(CurrentTabText(restored), QStringLiteral("Wygenerowane"));
    EXPECT_EQ(restored.GeneratedTable().GetColumnWidth(2), 77);
    EXPECT_EQ(restored.DefinedTable().GetColumnWidth(1), 66);

    Settings partial;
    partial["ActiveTab"] = std::int32_t(0);
    const int before = restored.GeneratedTable().GetColumnWidth(2);
    // Settings that hold only ActiveTab leave the restored width of 77 as it was.
    restored.UnSerializeState(partial, false);
    EXPECT_EQ(restored.GeneratedTable().GetColumnWidth(2), before);
}

TEST_F(AlertsInfoDlgTest, TabCaptionIsTheSelectedAlertPaddedOrAlerty)
{
    AddTwoSided(QStringLiteral("Ab"), Arg(1), 10, 5);
    AddTwoSided(QStringLiteral("Długa nazwa"), Arg(1), 10, 5);
    // With no row selected the caption is "Alerty", and the caption callback the fixture records
    // in tabCaptions gets the same text.
    EXPECT_EQ(window->GetRibbonCaptionString(), QStringLiteral("Alerty"));
    EXPECT_EQ(tabCaptions.last(), QStringLiteral("Alerty"));

    window->DefinedHandler().SetSelectedRow(0, false);
    // Asking for the caption string is what passes the new caption on to tabCaptions.
    window->GetRibbonCaptionString();
    // The two-letter name comes back padded with four spaces to six characters.
    EXPECT_EQ(tabCaptions.last(), QStringLiteral("Ab    "));
    window->DefinedHandler().SetSelectedRow(1, false);
    // The 11-character name comes back unpadded.
    EXPECT_EQ(window->GetAlertsTabCaption(), QStringLiteral("Długa nazwa"));
    EXPECT_TRUE(window->IsContextRibbonAvailable());

    ShowTab(1);
    // On the history tab the caption falls back to "Alerty" and no context ribbon is offered.
    EXPECT_EQ(window->GetAlertsTabCaption(), QStringLiteral("Alerty"));
    EXPECT_FALSE(window->IsContextRibbonAvailable());
}

TEST_F(AlertsInfoDlgTest, ShowStartsTheTimersHideStopsThemAndTheTickRedraws)
{
    window->Show();
    EXPECT_TRUE(window->Visible());
    EXPECT_TRUE(window->IsTimerActive(AlertsInfoDlg::kRedrawTimerId));
    EXPECT_TRUE(window->IsTimerActive(AlertsInfoDlg::kHighlightTimerId));
    // Showing the window marks both grids for redraw; one redraw tick clears both marks.
    EXPECT_TRUE(window->DefinedHandler().IsRedrawRequired());
    EXPECT_TRUE(window->GeneratedHandler().IsRedrawRequired());
    window->OnTimer(AlertsInfoDlg::kRedrawTimerId);
    EXPECT_FALSE(window->DefinedHandler().IsRedrawRequired());
    EXPECT_FALSE(window->GeneratedHandler().IsRedrawRequired());

    window->GeneratedHandler().RequestRedraw();
    // The highlight tick also clears a pending history redraw.
    window->OnTimer(AlertsInfoDlg::kHighlightTimerId);
    EXPECT_FALSE(window->GeneratedHandler().IsRedrawRequired());

    // Escape in a grid hides the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape is sent to the defined grid itself, not to the window.
    QCoreApplication::sendEvent(&window->DefinedTable(), &escape);
    EXPECT_FALSE(window->Visible());
    EXPECT_FALSE(window->IsTimerActive(AlertsInfoDlg::kRedrawTimerId));
    EXPECT_FALSE(window->IsTimerActive(AlertsInfoDlg::kHighlightTimerId));
}

TEST_F(AlertsInfoDlgTest, FiredAlertsFillTheHistoryNewestFirstOnTheRedrawTick)
{
    const AlertExprArgDesc argument = Arg(1, QStringLiteral("KGH"));
    AddTwoSided(QStringLiteral("kupno"), argument, 10, 5);
    AddTwoSided(QStringLiteral("sprzedaż"), argument, 100, 8);
    ASSERT_EQ(window->DefinedTable().GetItemCount(), 2);

    Deliver(argument, 11, 45000.5);
    // The worker's rows wait for the main thread's tick.
    EXPECT_EQ(window->GeneratedTable().GetItemCount(), 0);
    // One redraw tick moves the delivered row into the history grid.
    window->OnTimer(AlertsInfoDlg::kRedrawTimerId);
    ASSERT_EQ(window->GeneratedTable().GetItemCount(), 1);
    Fire(argument, 4, 45000.6);
    // Fire adds rows without waiting for a tick: the value 4 adds two rows, for three in all.
    ASSERT_EQ(window->GeneratedTable().GetItemCount(), 3);
    // Newest rows come first, so row 2 is the oldest: the first delivery, from "kupno".
    EXPECT_EQ(window->GeneratedHandler().GetCellText(2, 0), QStringLiteral("kupno"));
}

TEST_F(AlertsInfoDlgTest, WindowFilesRoundTripThroughTheModule)
{
    TempHome home;
    ShowTab(1);
    window->GeneratedTable().SetHeaderItemWidth(0, 140);
    const QString path = QDir(home.Path()).filePath(QStringLiteral("okno.q4AM"));
    ASSERT_TRUE(module.SaveWindowToFile(window, path));
    // The panel is not an alerts window, so saving it fails.
    EXPECT_FALSE(module.SaveWindowToFile(panel.get(), path));
    const QString nextPath = QDir(home.Path()).filePath(QStringLiteral("okno.q5AM"));
    ASSERT_TRUE(module.SaveWindowToQ5Format(window, nextPath));
    QFile next(nextPath);
    ASSERT_TRUE(next.open(QIODevice::ReadOnly));
    const QString nextText = QString::fromUtf8(next.readAll());
    // The q5 file is text that names the history column group and holds the width 140.
    EXPECT_TRUE(nextText.contains(QStringLiteral("GenAlertsColumns"))) << nextText.toStdString();
    EXPECT_TRUE(nextText.contains(QStringLiteral("140")));

    ShowTab(0);
    window->GeneratedTable().SetHeaderItemWidth(0, 60);
    // The tab and width are changed, and the window hidden, after saving, so the checks below can
    // only pass if opening the file restores them.
    window->Hide();
    ASSERT_TRUE(module.OpenWindowFromFile(panel.get(), path, true));
    EXPECT_EQ(link->GetActiveTab(), 1);
    EXPECT_EQ(window->GeneratedTable().GetColumnWidth(0), 140);
    EXPECT_TRUE(link->IsVisible());
    // A file that does not exist opens nothing and returns false.
    EXPECT_FALSE(module.OpenWindowFromFile(panel.get(), path + QStringLiteral(".brak"), true));
}

TEST_F(AlertsInfoDlgTest, AWindowThePanelDeletedIsMadeAgainInTheCurrentPanel)
{
    AddTwoSided(QStringLiteral("a"), Arg(1), 10, 5);
    // Deleting the panel deletes the window with it, and the link reports no window and not
    // visible.
    panel.reset();
    EXPECT_EQ(link->GetWindow(), nullptr);
    EXPECT_FALSE(link->IsVisible());
    // The models dropped the deleted grids.
    AddTwoSided(QStringLiteral("b"), Arg(1), 10, 5);

    QWidget second;
    // host is the panel in which the fixture makes new windows; pointing it at second decides
    // where ShowAlertsWindow puts the window.
    host = &second;
    EXPECT_TRUE(module.ShowAlertsWindow(true, nullptr));
    ASSERT_NE(link->Dialog(), nullptr);
    EXPECT_EQ(link->Dialog()->parentWidget(), &second);
    // The new window lists both alerts, including "b", which was added while no window existed.
    EXPECT_EQ(link->Dialog()->DefinedTable().GetItemCount(), 2);
}

// A desktop closes every panel, the alerts window's with them, and opens the window's file in a
// new panel before any panel is active or current: the window comes back in that panel, as saved.
TEST_F(AlertsInfoDlgTest, AWindowFileBringsTheWindowBackInThePanelGivenAfterItsPanelWent)
{
    TempHome home;
    ShowTab(1);
    // The width is set through the header, as a user's drag would set it.
    window->GeneratedTable().Header()->resizeSection(0, 240);
    const QString path = QDir(home.Path()).filePath(QStringLiteral("Alerty.q4AM"));
    ASSERT_TRUE(module.SaveWindowToFile(window, path));
    panel.reset();
    // With no host, the only panel that can take the window is the one passed to
    // OpenWindowFromFile.
    host = nullptr;
    {
        // The panel lives only in this block; the window made in it goes when the block ends.
        QWidget restoredPanel;
        ASSERT_TRUE(module.OpenWindowFromFile(&restoredPanel, path, true));
        AlertsInfoDlg* restored = link->Dialog();
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->parentWidget(), &restoredPanel);
        EXPECT_TRUE(link->IsVisible());
        EXPECT_EQ(link->GetActiveTab(), 1);
        EXPECT_EQ(restored->GeneratedTable().GetColumnWidth(0), 240);
        EXPECT_EQ(module.GetVisibleAlertsInfoDlg()->GetWindow(), restored);
    }

    // No panel at all: the window cannot be made, and the file is not reported open.
    const LogCapture log;
    // A null panel makes OpenWindowFromFile fail and logs the Polish message checked below.
    EXPECT_FALSE(module.OpenWindowFromFile(nullptr, path, true));
    EXPECT_EQ(module.GetVisibleAlertsInfoDlg(), nullptr);
    EXPECT_TRUE(log.Text().contains(QStringLiteral("Nie otwarto okna alertów z pliku"))) << log.Text().toStdString();
}

// Widths a window file gives are the user's: showing, resizing and new rows keep them.
TEST_F(AlertsInfoDlgTest, WidthsFromAFileStayThroughResizesAndNewRows)
{
    const int generated[] = {326, 170, 184, 164};
    const int defined[] = {210, 190};
    Settings state;
    for (int column = 0; column < 4; ++column)
        state["GenAlertsColumns"][QStringLiteral("WidthCol%1").arg(column + 1)] = std::int32_t(generated[column]);
    for (int column = 0; column < 2; ++column)
        state["DefAlertsColumns"][QStringLiteral("WidthCol%1").arg(column + 1)] = std::int32_t(defined[column]);
    panel->resize(1300, 400);
    panel->show();
    window->resize(1000, 300);
    window->UnSerializeState(state, true);
    window->Show();
    // A long argument and a long alert name give texts wide enough to make a fitting layout want
    // different widths.
    const AlertExprArgDesc argument = Arg(1, QStringLiteral("Liczba transakcji instrumentów rosnących"));
    AddTwoSided(QStringLiteral("Transakcje rosnących spółek na sesji"), argument, 10, 5);
    Fire(argument, 15748, 45000.5);
    // For each tab in turn: show it, widen the window by 100, let layout run, tick, then check
    // every width in both grids.
    for (const int tab : {1, 0})
    {
        ShowTab(tab);
        window->resize(window->width() + 100, 300);
        // A predicate that never holds makes ProcessEventsUntil just run events until its 200
        // limit runs out.
        TestApplication::ProcessEventsUntil([] { return false; }, 200);
        window->OnTimer(AlertsInfoDlg::kRedrawTimerId);
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(window->GeneratedTable().GetColumnWidth(column), generated[column]) << tab << " " << column;
        for (int column = 0; column < 2; ++column)
            EXPECT_EQ(window->DefinedTable().GetColumnWidth(column), defined[column]) << tab << " " << column;
    }
}

// A window brought back on the history never lays out the defined alerts' page: what it saves
// for that page is what the page shows once looked at, not widths fitted to a page never sized.
TEST_F(AlertsInfoDlgTest, APageNeverShownIsSavedAtTheWidthsItShows)
{
    AddTwoSided(QStringLiteral("Transakcje rosnących spółek na sesji"), Arg(1, QStringLiteral("KGH")), 10, 5);
    ShowTab(1);
    panel->resize(1300, 400);
    window->resize(900, 300);
    panel->show();
    TestApplication::ProcessEventsUntil([] { return false; }, 200);
    window->OnTimer(AlertsInfoDlg::kRedrawTimerId);
    Settings state;
    // The state is saved while the defined page has never been shown.
    window->SerializeState(state);

    ShowTab(0);
    TableCtrl& defined = window->DefinedTable();
    EXPECT_TRUE(TestApplication::ProcessEventsUntil(
        [&defined] { return defined.GetColumnWidth(0) + defined.GetColumnWidth(1) == defined.viewport()->width(); }));
    for (int column = 0; column < 2; ++column)
        EXPECT_NEAR(state["DefAlertsColumns"][QStringLiteral("WidthCol%1").arg(column + 1)].ToInt(),
                    defined.GetColumnWidth(column), 1)
            << column;
}

// A width a window file gives that cannot be meant is none: that column fits the window as a
// column without a stored width does, beside the columns whose widths the file gives; the names
// show, and the next save writes what the window shows.
TEST_F(AlertsInfoDlgTest, AStoredWidthThatCannotBeMeantLeavesTheColumnItsComputedWidth)
{
    const struct
    {
        const char* stored;
        bool meant;
    } cases[] = {{"0", false}, {"-500", false}, {"100000", false}, {"abc", false}, {nullptr, false}, {"210", true}};
    AddTwoSided(QStringLiteral("Transakcje rosnących spółek"), Arg(1, QStringLiteral("KGH")), 10, 5);
    panel->resize(1300, 400);
    panel->show();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        Settings state;
        state["ActiveTab"] = std::int32_t(0);
        // Both grids get the same WidthCol1 case and a fixed WidthCol2 of 150.
        for (const char* columns : {"GenAlertsColumns", "DefAlertsColumns"})
        {
            if (c.stored)
                state[columns]["WidthCol1"] = c.stored;
            state[columns]["WidthCol2"] = std::int32_t(150);
        }
        // Parented to the panel, unlike the window restored at 316.
        AlertsInfoDlg restored(module, nullptr, {}, panel.get());
        restored.resize(900, 300);
        restored.UnSerializeState(state, true);
        restored.Show();
        TableCtrl& defined = restored.DefinedTable();
        // Widths are checked only once the defined grid's viewport has a real width.
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return defined.viewport()->width() > 0; }));
        TestApplication::ProcessEventsUntil([] { return false; }, 100);
        restored.OnTimer(AlertsInfoDlg::kRedrawTimerId);

        EXPECT_EQ(defined.GetColumnWidth(1), 150);
        // A rejected width leaves column 0 the rest of the viewport: a viewport 880 wide would
        // give 880 − 150 = 730.
        EXPECT_EQ(defined.GetColumnWidth(0), c.meant ? 210 : defined.viewport()->width() - 150);
        // Whatever the case, column 0 is never narrower than its text needs.
        EXPECT_GE(defined.GetColumnWidth(0), restored.DefinedHandler().CalcColumnWidth(0));
        EXPECT_EQ(restored.GeneratedTable().GetColumnWidth(1), 150);
        if (c.meant)
            EXPECT_EQ(restored.GeneratedTable().GetColumnWidth(0), 210);
        else
            EXPECT_GE(restored.GeneratedTable().GetColumnWidth(0), restored.GeneratedHandler().CalcColumnWidth(0));

        Settings saved;
        restored.SerializeState(saved);
        // Saving writes the widths on screen, so a rejected value is not written back.
        EXPECT_EQ(saved["DefAlertsColumns"]["WidthCol1"].ToInt(), defined.GetColumnWidth(0));
        EXPECT_EQ(saved["GenAlertsColumns"]["WidthCol1"].ToInt(), restored.GeneratedTable().GetColumnWidth(0));
    }
}

TEST(AlertsInfoDlgColumns, ColumnsGetWhatTheyNeedAndShareTheRest)
{
    const struct
    {
        std::vector<int> needed;
        int available;
        std::vector<int> expected;
    } cases[] = {
        {{100, 50, 60, 40}, 450, {150, 100, 110, 90}},
        {{100, 50, 60, 40}, 253, {101, 51, 61, 40}},
        {{100, 50, 60, 40}, 250, {100, 50, 60, 40}},
        // Too narrow: every column keeps what it needs and the grid scrolls.
        {{100, 50, 60, 40}, 120, {100, 50, 60, 40}},
        {{}, 300, {}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(AlertsInfoDlg::SharedWidths(test.needed, test.available), test.expected) << test.available;
}

TEST_F(AlertsInfoDlgTest, HistoryColumnsFitTheirTextsAndFillTheWidthUntilTheUserSizesOne)
{
    const AlertExprArgDesc argument = Arg(1, QStringLiteral("Liczba transakcji instrumentów rosnących"));
    AddTwoSided(QStringLiteral("Transakcje rosnących spółek na sesji"), argument, 10, 5);
    ShowTab(1);
    panel->resize(1300, 400);
    panel->show();
    window->resize(1200, 300);
    window->show();
    Fire(argument, 15748, 45000.5);
    TableCtrl& table = window->GeneratedTable();
    // Sums the current widths of all history columns.
    const auto total = [&table] {
        int sum = 0;
        for (int column = 0; column < table.GetColumnCount(); ++column)
            sum += table.GetColumnWidth(column);
        return sum;
    };
    // Waits until the columns fill the viewport exactly.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return total() == table.viewport()->width(); }))
        << total() << " " << table.viewport()->width();
    for (int column = 0; column < table.GetColumnCount(); ++column)
        EXPECT_GE(table.GetColumnWidth(column), window->GeneratedHandler().CalcColumnWidth(column)) << column;

    window->resize(900, 300);
    // After the window shrinks, the columns fill the narrower viewport again.
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return total() == table.viewport()->width(); }))
        << total() << " " << table.viewport()->width();

    // The user's width stays through later resizes.
    table.Header()->resizeSection(1, 333);
    window->resize(1100, 300);
    TestApplication::ProcessEventsUntil([] { return false; }, 200);
    EXPECT_EQ(table.GetColumnWidth(1), 333);
}

TEST_F(AlertsInfoDlgTest, ANewAlertIsNotGivenANameTheHistoryStillShowsForAnother)
{
    const AlertExprArgDesc argument = Arg(1, QStringLiteral("KGH"));
    const QString first = module.GetNewAlertName();
    // The first free name is "Alert (1)".
    EXPECT_EQ(first, QStringLiteral("Alert (1)"));
    const std::uint32_t id = AddTwoSided(first, argument, 10, 5);
    Fire(argument, 11, 45000.5);
    ASSERT_EQ(module.GetAlertsHistory().GetRowCount(), 1u);
    // The alert is renamed, but its history row keeps the old name.
    ASSERT_TRUE(module.Alerts().SetAlertStringParam(id, QStringLiteral("Miedź")));
    // The history row still reads "Alert (1)"; another alert under that name would read as this one.
    EXPECT_EQ(module.GetNewAlertName(), QStringLiteral("Alert (2)"));
    module.ClearAlertsHistory();
    // Clearing the history frees "Alert (1)" again.
    EXPECT_EQ(module.GetNewAlertName(), QStringLiteral("Alert (1)"));
}

// At the smallest size a drag leaves it, the window shows both tabs wholly, their captions
// shortened with "…": before, the tab bar scrolled and showed the selected caption cut at its
// left edge ("definiowane").
TEST_F(AlertsInfoDlgTest, AtItsSmallestSizeBothTabsAreWhollyInView)
{
    panel->resize(400, 300);
    panel->show();
    // SmallestClientSize is the smallest size the window can be dragged to.
    window->resize(window->SmallestClientSize());
    window->show();
    for (const int tab : {0, 1})
    {
        ShowTab(tab);
        TestApplication::ProcessEventsUntil([] { return false; }, 50);
        const QTabBar& bar = *window->TabCtrl().tabBar();
        for (int index = 0; index < bar.count(); ++index)
            EXPECT_TRUE(bar.rect().contains(bar.tabRect(index))) << "tab " << tab << ", " << index;
    }
}
