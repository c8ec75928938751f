// Every window kind a desktop holds comes back when the desktop is opened: over the same windows
// still open (opening closes every panel first, the windows with them) and after they were closed.

#include "app/CmdTargetGeneral.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/ui/MessageBoxFlags.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QDir>

namespace
{
// Opens one window of each kind a desktop can hold (a quote table, a chart, and one per general
// window command) and saves them as a desktop file in the test home. It then checks that opening
// that desktop brings back the same sorted list of module names, both while those windows are
// still open and after all windows were closed. OpenWindows reads the active panel's open windows,
// and OpenWindowsBecome polls it while processing events, so the checks wait for windows to come
// and go. The fixture's fake dialogs answer the save dialog with the file path and the close-all
// question with yes.
class DesktopWindowKindsQ4ClassicTest : public ClassicAppFixture
{
protected:
    // The modules of the screen's open windows, sorted.
    QStringList OpenWindows() const
    {
        // Windows that have no module or are not open in the panel are skipped. With no active
        // panel the list stays empty.
        QStringList modules;
        if (const PanelView* view = ActivePanel())
            for (const ModuleWndBase* window : view->GetModuleWindows())
                if (PanelView::IsOpen(*window) && window->GetModule())
                    modules << window->GetModule()->GetModuleName();
        // Sorting makes the comparison independent of the order the panel lists its windows in, so
        // a reopened desktop may stack them differently.
        modules.sort();
        return modules;
    }

    // True once the open windows equal the expected sorted list. False if that has not happened
    // before the wait passed to ProcessEventsUntil runs out.
    bool OpenWindowsBecome(const QStringList& expected) const
    {
        return TestApplication::ProcessEventsUntil([&] { return OpenWindows() == expected; }, 30000);
    }

    // Lives as long as the test, so the save dialog and the close-all question get the answers set
    // below.
    ScopedFakeDialogs dialogs;
};
}

TEST_F(DesktopWindowKindsQ4ClassicTest, EveryKindComesBackOverItsOpenWindowsAndAfterTheyClosed)
{
    // The window kinds opened through general commands. The table and the chart are opened through
    // their consumers below, because they need the active panel or an asset.
    const std::uint32_t commands[] = {
        CmdTargetGeneral::ID_NEW_DETAILS,          CmdTargetGeneral::ID_NEW_OFFERS,
        CmdTargetGeneral::ID_NEW_TRANSLIST,        CmdTargetGeneral::ID_NEW_TRANSACTIONS_MONITOR,
        CmdTargetGeneral::ID_MULTI_DATA,           CmdTargetGeneral::ID_FILES_GENERATOR,
        CmdTargetGeneral::ID_ORDERS_SHEET,         CmdTargetGeneral::ID_SESSION_STATISTICS,
        CmdTargetGeneral::ID_ALERTS_MANAGER,
    };
    ASSERT_TRUE(Start());
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    // The first asset of the default provider gives the chart something to show, so the provider
    // must list at least one asset.
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    std::vector<std::function<bool()>> openers{
        [&] { return consumers.GetTableConsumer()->ShowNewTable(ActivePanel()); },
        [&] { return consumers.GetChartConsumer()->OpenNewChart(ActivePanel(), asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}); },
    };
    // Each command becomes an opener so that every kind goes through one loop. The id is captured
    // by value because the loop variable ends with each iteration.
    for (const std::uint32_t id : commands)
        openers.push_back([this, id] { return ExecuteCommand(id); });
    for (const std::function<bool()>& open : openers)
    {
        // Each opener must add one window. The count taken before lets the wait see the new one,
        // and a failure prints what is open.
        const qsizetype before = OpenWindows().size();
        ASSERT_TRUE(open());
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return OpenWindows().size() > before; }, 30000))
            << OpenWindows().join(QLatin1Char(',')).toStdString();
    }
    const QStringList saved = OpenWindows();
    // One window per opener, so no kind replaced another: two consumers plus nine commands make
    // eleven.
    ASSERT_EQ(saved.size(), qsizetype(openers.size())) << saved.join(QLatin1Char(',')).toStdString();
    const QString desktop = QDir(home.Path()).filePath(QStringLiteral("Wszystkie.q4s"));
    // No other answer is set later, so the same path serves the save and both opens below.
    dialogs.FileDialog().SetAnswer(desktop);
    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_SAVE_DESKTOP));

    // Opening over the still-open windows must give exactly the saved list, with no window left
    // twice.
    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_OPEN_DESKTOP));
    EXPECT_TRUE(OpenWindowsBecome(saved)) << "over the open windows: " << OpenWindows().join(QLatin1Char(',')).toStdString();

    // The close-all command asks for confirmation, and the queued yes lets it close.
    dialogs.MessageBox().QueueAnswer(IDYES);
    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_CLOSE_ALL_WINDOWS));
    // An empty list shows that every window closed before the desktop is opened again.
    ASSERT_TRUE(OpenWindowsBecome({})) << OpenWindows().join(QLatin1Char(',')).toStdString();
    ASSERT_TRUE(ExecuteCommand(CmdTargetGeneral::ID_OPEN_DESKTOP));
    EXPECT_TRUE(OpenWindowsBecome(saved)) << "after they closed: " << OpenWindows().join(QLatin1Char(',')).toStdString();
    Exit();
}
