// The alerts window comes back with a desktop, at a restart and from its window file: shown, on
// the tab it was saved on, with the column widths the user dragged, which then stay through
// resizes and new rows.

#include "alerts/engine/IAlertsInfoWindow.h"
#include "alerts/ui/AlertsInfoDlg.h"
#include "alerts/engine/AlertModule.h"
#include "app/CmdTargetGeneral.h"
#include "core/mediator/AppMediator.h"
#include "platform/base/OleDate.h"
#include "platform/settings/Settings.h"
#include "platform/toolkit/TableCtrl.h"
#include "ribbon/alertstab/TabCtrlEx.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/TurnoverAlert.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QDir>
#include <QHeaderView>
#include <QTabBar>

#include <array>

namespace
{
// Positions in the window's tab bar. The cases pair each one with the window's own tab number,
// which is checked separately through GetActiveTabNumber.
constexpr int kGeneratedTabIndex = 0;
constexpr int kDefinedTabIndex = 1;

// Widths of the generated columns, then of the defined ones.
using Widths = std::array<int, 6>;

// Builds a failure message of the six widths, each followed by a space. For example, 326, 80 and
// so on gives "326 80 ".
std::string Text(const Widths& widths)
{
    std::string text;
    for (const int width : widths)
        text += std::to_string(width) + " ";
    return text;
}

// Allows each column to differ by at most one pixel. Against an expected 326, an actual 325 or 327
// passes and 324 fails.
bool WithinAPixel(const Widths& actual, const Widths& expected)
{
    for (std::size_t column = 0; column < actual.size(); ++column)
        if (std::abs(actual[column] - expected[column]) > 1)
            return false;
    return true;
}

// Fills the six slots the same way ReadWindowFile does: the first four columns of the generated
// table, then the first two of the defined table. This lets window widths and file widths be
// compared column by column.
Widths WidthsOf(const AlertsInfoDlg& window)
{
    Widths widths{};
    for (int column = 0; column < 4; ++column)
        widths[std::size_t(column)] = window.GeneratedTable().GetColumnWidth(column);
    for (int column = 0; column < 2; ++column)
        widths[std::size_t(4 + column)] = window.DefinedTable().GetColumnWidth(column);
    return widths;
}

// Keeps activeTab at -1 and every width at zero when the file cannot be loaded. The check on the
// saved tab then fails instead of reading unset values.
struct SavedWindow
{
    int activeTab = -1;
    Widths widths{};
};

// The alerts window's file in a desktop's panel folder, as the desktop saved it.
QString WindowFile(const QString& desktop)
{
    // Drops the four-character ".q4s" from the desktop path to get its folder. For example,
    // ".../D10.q4s" becomes ".../D10/Ekran 1/AlertModule".
    const QDir folder(QDir(desktop.chopped(4)).filePath(QStringLiteral("Ekran 1/AlertModule")));
    const QStringList files = folder.entryList({QStringLiteral("*.q4AM")}, QDir::Files);
    // Only a single matching file counts. With none or several, the path is empty and
    // ReadWindowFile's load fails.
    return files.size() == 1 ? folder.filePath(files.front()) : QString();
}

SavedWindow ReadWindowFile(const QString& path)
{
    ::Settings state;
    SavedWindow saved;
    if (!state.LoadFromFile(path, QStringLiteral("InfoDialog")))
        return saved;
    // Width keys are numbered from one: WidthCol1 to WidthCol4 under GenAlertsColumns, and
    // WidthCol1 to WidthCol2 under DefAlertsColumns.
    saved.activeTab = state[QStringLiteral("ActiveTab")].ToInt();
    for (int column = 0; column < 4; ++column)
        saved.widths[std::size_t(column)] =
            state[QStringLiteral("GenAlertsColumns")][QStringLiteral("WidthCol%1").arg(column + 1)].ToInt();
    for (int column = 0; column < 2; ++column)
        saved.widths[std::size_t(4 + column)] =
            state[QStringLiteral("DefAlertsColumns")][QStringLiteral("WidthCol%1").arg(column + 1)].ToInt();
    return saved;
}

class AlertsWindowDesktopQ4ClassicTest : public ClassicAppFixture
{
protected:
    // The alerts window once it is shown in the active screen and laid out; null when it is not.
    AlertsInfoDlg* ShownWindow() const
    {
        AlertsInfoDlg* window = nullptr;
        // Polls for up to 30000 ms. Existing is not enough: the window must be visible and
        // parented to the active panel.
        TestApplication::ProcessEventsUntil(
            [&] {
                const std::shared_ptr<IAlertsInfoWindow> shown = Alerts().GetVisibleAlertsInfoDlg();
                window = shown ? dynamic_cast<AlertsInfoDlg*>(shown->GetWindow()) : nullptr;
                return window && window->isVisible() && window->parentWidget() == ActivePanel();
            },
            30000);
        // Runs events for another 300 ms (the predicate never holds) so layout settles before any
        // width is read.
        if (window)
            TestApplication::ProcessEventsUntil([] { return false; }, 300);
        // Gives null both on timeout and when the window was hidden during the settling pause.
        return window && window->isVisible() ? window : nullptr;
    }

    // The user picks the tab and drags columns of both tables.
    static void DragColumns(AlertsInfoDlg& window, int tabIndex)
    {
        // Makes each tab current before resizing its table's header, waiting 200 ms after each
        // switch. The requested tab is left current, so that is the tab the desktop saves.
        window.TabCtrl().tabBar()->setCurrentIndex(kDefinedTabIndex);
        TestApplication::ProcessEventsUntil([] { return false; }, 200);
        // These widths are checked again later: defined column 0 at 233 lands in slot 4, and
        // generated column 0 at 326 in slot 0.
        window.DefinedTable().Header()->resizeSection(0, 233);
        window.TabCtrl().tabBar()->setCurrentIndex(kGeneratedTabIndex);
        TestApplication::ProcessEventsUntil([] { return false; }, 200);
        window.GeneratedTable().Header()->resizeSection(0, 326);
        window.GeneratedTable().Header()->resizeSection(2, 141);
        window.TabCtrl().tabBar()->setCurrentIndex(tabIndex);
        TestApplication::ProcessEventsUntil([] { return false; }, 200);
    }

    // The window keeps the widths through a resize, new history rows and a new defined alert.
    void ExpectWidthsStay(AlertsInfoDlg& window, const Widths& expected)
    {
        // Grows the window by 120 by 40 pixels. Columns fitted to the window would change here,
        // but the dragged widths must not.
        window.resize(window.width() + 120, window.height() + 40);
        TestApplication::ProcessEventsUntil([] { return false; }, 300);
        EXPECT_TRUE(WithinAPixel(WidthsOf(window), expected)) << Text(WidthsOf(window)) << "/ " << Text(expected);
        // Long names in a history row and in a defined alert would widen any columns that size to
        // their content.
        Alerts().GetAlertsHistory().AddRow(999, QStringLiteral("Bardzo długa nazwa alertu z historii sesji"),
                                          QStringLiteral("KGHM POLSKA MIEDŹ SA"), 2, OleDate(46000.5), 1, 1234567.89);
        AddTurnoverAlert(Alerts(), QStringLiteral("Alert o bardzo długiej nazwie wśród zdefiniowanych"), 1e15);
        // The 5000 ms wait is not asserted. The width check below runs even if no generated row
        // appeared.
        TestApplication::ProcessEventsUntil([&] { return window.GeneratedTable().GetItemCount() > 0; }, 5000);
        TestApplication::ProcessEventsUntil([] { return false; }, 300);
        EXPECT_TRUE(WithinAPixel(WidthsOf(window), expected)) << Text(WidthsOf(window)) << "/ " << Text(expected);
    }

    // Answers the file dialog that saving the desktop opens with the case's path.
    ScopedFakeDialogs dialogs;
};

// Describes one case: whether the window stays open before the desktop is reopened, the tab-bar
// position to save on, and the window's tab number expected back.
struct DesktopCase
{
    bool openBefore;
    int tabIndex;
    int activeTab;
};
}

TEST_F(AlertsWindowDesktopQ4ClassicTest, TheWindowComesBackOnItsTabAtTheDraggedWidths)
{
    // Covers both tabs, each with the window left open and with it closed before the desktop is
    // reopened.
    const DesktopCase cases[] = {
        {true, kGeneratedTabIndex, IAlertsInfoWindow::kGeneratedAlertsTab},
        {false, kGeneratedTabIndex, IAlertsInfoWindow::kGeneratedAlertsTab},
        {true, kDefinedTabIndex, IAlertsInfoWindow::kDefinedAlertsTab},
        {false, kDefinedTabIndex, IAlertsInfoWindow::kDefinedAlertsTab},
    };
    for (const DesktopCase& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "open before " << test.openBefore << ", tab " << test.activeTab);
        // Gives each case its own desktop file under the fixture's home folder, so each case reads
        // back only what it saved itself.
        const QString desktop = QDir(home.Path()).filePath(QStringLiteral("D%1%2.q4s").arg(test.openBefore).arg(test.tabIndex));
        ASSERT_TRUE(Start());
        // The last case's session may have brought the window back already.
        if (!Alerts().GetVisibleAlertsInfoDlg())
        {
            ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_ALERTS_MANAGER));
        }
        AlertsInfoDlg* window = ShownWindow();
        ASSERT_NE(window, nullptr);
        DragColumns(*window, test.tabIndex);
        dialogs.FileDialog().SetAnswer(desktop);
        ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP));
        const QString windowFile = WindowFile(desktop);
        const SavedWindow saved = ReadWindowFile(windowFile);
        // Stops the case if the saved tab is wrong, because the later restores compare against
        // these saved values.
        ASSERT_EQ(saved.activeTab, test.activeTab) << windowFile.toStdString();
        // Checks that the drags from DragColumns reached the file, not just that some widths were
        // written.
        EXPECT_EQ(saved.widths[0], 326);
        EXPECT_EQ(saved.widths[4], 233);

        // The other tab and other widths, the window left open or closed.
        window->TabCtrl().tabBar()->setCurrentIndex(1 - test.tabIndex);
        // Switches the tab and changes a width so the restore has something to undo.
        window->GeneratedTable().Header()->resizeSection(0, 90);
        if (!test.openBefore)
        {
            // Running the manager command again closes the window, as the other alerts window test
            // shows.
            ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_ALERTS_MANAGER));
        }
        // Whether the window was open or closed, opening the desktop must show it again on the
        // saved tab with the saved widths.
        ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_OPEN_DESKTOP));
        window = ShownWindow();
        ASSERT_NE(window, nullptr) << "after opening the desktop";
        EXPECT_EQ(window->GetActiveTabNumber(), test.activeTab);
        EXPECT_EQ(window->TabCtrl().currentIndex(), test.tabIndex);
        EXPECT_TRUE(WithinAPixel(WidthsOf(*window), saved.widths)) << Text(WidthsOf(*window)) << "/ " << Text(saved.widths);
        ExpectWidthsStay(*window, saved.widths);
        // Exits and starts again. The session must bring the window back without the manager
        // command being run.
        Exit();

        ASSERT_TRUE(Start());
        window = ShownWindow();
        ASSERT_NE(window, nullptr) << "after a restart";
        EXPECT_EQ(window->GetActiveTabNumber(), test.activeTab);
        EXPECT_TRUE(WithinAPixel(WidthsOf(*window), saved.widths)) << Text(WidthsOf(*window)) << "/ " << Text(saved.widths);
        ExpectWidthsStay(*window, saved.widths);

        // Hidden, on the other tab, at other widths: the window file gives it back as saved.
        window->TabCtrl().tabBar()->setCurrentIndex(1 - test.tabIndex);
        window->DefinedTable().Header()->resizeSection(0, 95);
        // Hides the window after changing its tab and widths. The window file alone must then
        // restore both.
        ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_ALERTS_MANAGER));
        ASSERT_TRUE(Alerts().OpenWindowFromFile(ActivePanel(), windowFile, false));
        window = ShownWindow();
        ASSERT_NE(window, nullptr) << "after opening the window file";
        EXPECT_EQ(window->GetActiveTabNumber(), test.activeTab);
        EXPECT_TRUE(WithinAPixel(WidthsOf(*window), saved.widths)) << Text(WidthsOf(*window)) << "/ " << Text(saved.widths);
        ExpectWidthsStay(*window, saved.widths);
        Exit();
    }
}

// A window file without the widths (an older one) leaves the columns fitted to the window, and
// they follow its size.
TEST_F(AlertsWindowDesktopQ4ClassicTest, AWindowFileWithoutWidthsKeepsTheComputedOnes)
{
    // Saves a desktop with dragged widths, then strips both column nodes from its window file to
    // stand in for a file without widths.
    const QString desktop = QDir(home.Path()).filePath(QStringLiteral("Bez szerokości.q4s"));
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_ALERTS_MANAGER));
    AlertsInfoDlg* window = ShownWindow();
    ASSERT_NE(window, nullptr);
    DragColumns(*window, kGeneratedTabIndex);
    dialogs.FileDialog().SetAnswer(desktop);
    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP));
    const QString windowFile = WindowFile(desktop);
    ::Settings state;
    ASSERT_TRUE(state.LoadFromFile(windowFile, QStringLiteral("InfoDialog")));
    // Each node must be found and removed, or the file would still carry widths.
    ASSERT_TRUE(state.DetachNamedNode(QStringLiteral("GenAlertsColumns")));
    ASSERT_TRUE(state.DetachNamedNode(QStringLiteral("DefAlertsColumns")));
    ASSERT_TRUE(state.SaveToFile(windowFile, QStringLiteral("InfoDialog")));

    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_OPEN_DESKTOP));
    window = ShownWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetActiveTabNumber(), IAlertsInfoWindow::kGeneratedAlertsTab);
    const TableCtrl& generated = window->GeneratedTable();
    // True only when the generated columns add up exactly to the viewport width, that is, when
    // they are fitted to the window.
    const auto fitted = [&generated] {
        int total = 0;
        for (int column = 0; column < generated.GetColumnCount(); ++column)
            total += generated.GetColumnWidth(column);
        return total == generated.viewport()->width();
    };
    EXPECT_TRUE(TestApplication::ProcessEventsUntil(fitted, 5000));
    // Proves the dragged 326 was not taken from anywhere else.
    EXPECT_NE(generated.GetColumnWidth(0), 326);
    // Widens the window by 150 pixels. The columns must refit to the new viewport.
    window->resize(window->width() + 150, window->height());
    EXPECT_TRUE(TestApplication::ProcessEventsUntil(fitted, 5000));
    Exit();
}
