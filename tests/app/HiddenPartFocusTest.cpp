// A command that hides a part of the active window (a pane, a grid, a bar) while the focus is in
// that part leaves that window the active one, with the focus on a part of it that stays shown,
// and so does the command that shows the part again. Qt handed the focus of a hidden part to the
// next widget of the main window's focus chain, in the window opened after it, which then became
// the active window and took the ribbon; the next click on the ribbon ran that window's command.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/TableCommandIds.h"
#include "platform/modules/TableConsumer.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "sessionstats/ui/CmdTargetSessionStatistics.h"
#include "tests/app/OrdersSheetAppFixture.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace
{
class HiddenPartFocusTest;

struct HidingCommand
{
    const char* name;
    std::uint32_t command;
    // Opens the window the command acts on; null when it could not.
    std::function<ModuleWndBase*(HiddenPartFocusTest&)> open;
    // The part of the window that the command hides.
    std::function<QWidget*(ModuleWndBase&)> part;
};

void PrintTo(const HidingCommand& command, std::ostream* out)
{
    *out << command.name;
}

class HiddenPartFocusTest : public OrdersSheetAppFixture
{
public:
    // A window the module opened in the panel, once it is there.
    ModuleWndBase* Opened(const std::function<bool()>& open)
    {
        PanelView* view = ActivePanel();
        const std::vector<ModuleWndBase*> before = view->GetModuleWindows();
        if (!open())
            return nullptr;
        ModuleWndBase* opened = nullptr;
        TestApplication::ProcessEventsUntil([&] {
            for (ModuleWndBase* window : view->GetModuleWindows())
                if (std::find(before.begin(), before.end(), window) == before.end())
                    opened = window;
            return opened != nullptr;
        });
        return opened;
    }

    ModuleWndBase* OpenTable()
    {
        return Opened([this] { return Mediator().GetConsumerManager()->GetTableConsumer()->ShowNewTable(ActivePanel()); });
    }

    ModuleWndBase* OpenStatistics()
    {
        return Opened([this] {
            Mediator().GetSessionStatisticsInterface()->ToggleWindow();
            return true;
        });
    }

    ModuleWndBase* OpenSheet()
    {
        return Opened([this] { return sheets->ShowOrdersSheetForAsset(asset, panel); });
    }

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartWithSheetModule());
        // The keyboard focus is the main window's while it is the active one, as on a desktop.
        QApplication::setActiveWindow(&Frame());
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([this] {
            return QApplication::activeWindow() == &Frame() &&
                   QGuiApplication::applicationState() == Qt::ApplicationActive;
        }));
    }

    // Runs the command as the ribbon does and lets what it posted happen. Every window that took
    // the focus meanwhile, other than the one worked in, is kept.
    QStringList Run(std::uint32_t command, const ModuleWndBase& window)
    {
        QStringList strays;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
                const ModuleWndBase* focused = ModuleWndBase::Of(now);
                if (now && focused != &window)
                    strays << (focused ? focused->windowTitle() : QString::fromLatin1(now->metaObject()->className()));
                if (const ModuleWndBase* active = Frame().GetActiveModuleWnd(); active != &window)
                    strays << QStringLiteral("active: ") + (active ? active->windowTitle() : QString());
            });
        EXPECT_TRUE(Frame().OnCmdMsg(command, CmdTarget::kCommandCode, nullptr));
        TestApplication::ProcessEventsUntil([] { return false; }, 100);
        QObject::disconnect(watch);
        return strays;
    }

    // The window is still the one worked in: active, on top, focused in a part on view, its tabs
    // on the ribbon.
    void ExpectStillWorkedIn(ModuleWndBase& window)
    {
        EXPECT_EQ(Frame().GetActiveModuleWnd(), &window);
        const std::vector<ModuleWndBase*> stacking = ActivePanel()->GetModuleWindows();
        ASSERT_FALSE(stacking.empty());
        EXPECT_EQ(stacking.front(), &window) << "on top";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(ModuleWndBase::Of(focus), &window) << focus->metaObject()->className();
        EXPECT_TRUE(focus->isVisible()) << focus->metaObject()->className();
        bool tabShown = false;
        for (const QuorvantaTab* tab : Frame().GetRibbonsFactory()->GetModuleTabs(window.GetModule()))
            tabShown = tabShown || (tab->IsVisible() && tab->IsContextTab());
        EXPECT_TRUE(tabShown) << "the window's tabs on the ribbon";
    }

    // Opens the window, then a quote table after it, which follows it in the main window's focus
    // chain, and clicks into the part of the window: the window is the active one, the focus in
    // the part. A hidden part is shown first by the command that toggles it.
    void OpenFocusedIn(const HidingCommand& command, ModuleWndBase*& window, QWidget*& part)
    {
        window = command.open(*this);
        ASSERT_NE(window, nullptr);
        ASSERT_NE(OpenTable(), nullptr);
        window->ForceActivate();
        part = command.part(*window);
        ASSERT_NE(part, nullptr);
        if (part->isHidden())
            Run(command.command, *window);
        ASSERT_TRUE(part->isVisible());
        QWidget* taker = FocusTaker(*part);
        ASSERT_NE(taker, nullptr);
        QTest::mouseClick(taker, Qt::LeftButton, {}, taker->rect().center());
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == window; }));
        ASSERT_TRUE(QApplication::focusWidget() == part || part->isAncestorOf(QApplication::focusWidget()));
    }

    // A widget of the part that a click gives the focus to.
    static QWidget* FocusTaker(QWidget& part)
    {
        QList<QWidget*> widgets{&part};
        widgets += part.findChildren<QWidget*>();
        for (QWidget* widget : widgets)
            if (widget->isVisible() && (widget->focusPolicy() & Qt::ClickFocus) && !widget->focusProxy())
                return widget;
        return nullptr;
    }
};

class HidingCommandTest : public HiddenPartFocusTest, public ::testing::WithParamInterface<HidingCommand>
{
};

QWidget* StatisticsGrids(ModuleWndBase& window)
{
    return window.findChild<QWidget*>(QStringLiteral("tabWnd"));
}

// The commands whose part can hold the focus and comes before another window in the focus chain.
const HidingCommand kStatisticsGrids{"statistics grids (Aktywność)", CmdTargetSessionStatistics::ID_STATISTICS_TOP_PANE,
                                     &HiddenPartFocusTest::OpenStatistics, StatisticsGrids};
const HidingCommand kCommands[] = {
    kStatisticsGrids,
    {"sheet orders pane", OrdersSheetCommandIds::ID_ORDERS_PANE, &HiddenPartFocusTest::OpenSheet,
     [](ModuleWndBase& window) -> QWidget* { return &dynamic_cast<OrderSheetMainDlg&>(window).Panes().ComplexPane(); }},
    {"quote table search bar", TableCommandIds::ID_SEARCH, &HiddenPartFocusTest::OpenTable,
     [](ModuleWndBase& window) -> QWidget* { return window.findChild<QLineEdit*>(); }},
};
}

TEST_P(HidingCommandTest, HidingAndShowingAPartWithTheFocusKeepsItsWindowActive)
{
    const HidingCommand& command = GetParam();
    ModuleWndBase* window = nullptr;
    QWidget* part = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFocusedIn(command, window, part));

    EXPECT_EQ(Run(command.command, *window), QStringList()) << "hidden";
    ASSERT_TRUE(part->isHidden());
    ExpectStillWorkedIn(*window);

    EXPECT_EQ(Run(command.command, *window), QStringList()) << "shown";
    ASSERT_FALSE(part->isHidden());
    ExpectStillWorkedIn(*window);
}

INSTANTIATE_TEST_SUITE_P(Commands, HidingCommandTest, ::testing::ValuesIn(kCommands));

// The statistics bar takes no focus of its own: hidden and shown with the focus in a grid, it
// leaves the focus there.
TEST_F(HiddenPartFocusTest, HidingTheStatisticsBarLeavesTheFocusInTheGrid)
{
    ModuleWndBase* window = nullptr;
    QWidget* grids = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFocusedIn(kStatisticsGrids, window, grids));
    QWidget* focus = QApplication::focusWidget();
    QWidget* bar = window->findChild<QWidget*>(QStringLiteral("overallWnd"));
    ASSERT_NE(bar, nullptr);
    for (const bool hidden : {true, false})
    {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        EXPECT_EQ(Run(CmdTargetSessionStatistics::ID_STATISTICS_BOTTOM_PANE, *window), QStringList());
        ASSERT_EQ(bar->isHidden(), hidden);
        ExpectStillWorkedIn(*window);
        EXPECT_EQ(QApplication::focusWidget(), focus);
    }
}
