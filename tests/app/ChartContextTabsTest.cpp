// A chart's contextual tabs follow its selection whatever changed it: after every command that
// removes, hides, brings back, renames or selects anew a series or a drawn object, the ribbon
// offers the tabs, with their captions, that a fresh click on the chart finds in the same state.
// Each command runs as the user runs it: a ribbon command through the main window's command
// targets, the hidden series' gallery through its popup, a key, the chart's menu.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/MessageBoxFlags.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/DailyChart.h"
#include "tests/support/toolkit/PopupGalleryDriver.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QMenu>
#include <QPointer>
#include <QTest>

#include <functional>

namespace
{
class ChartContextTabsTest;

using Tabs = QStringList;

enum class Selection
{
    Average,
    TrendLine
};

struct Command
{
    const char* name;
    Selection selection;
    std::function<void(ChartContextTabsTest&)> run;
    // The chart's tabs offered afterwards.
    Tabs offered;
};

const QString kMain = QStringLiteral("Wykres");
const QString kAxis = QStringLiteral("Oś wartości");
const QString kTools = QStringLiteral("Formacje");
const QString kAverage = QStringLiteral("Średnia KLV (20)");
const QString kLine = QStringLiteral("Linia");

class ChartContextTabsTest : public ClassicAppFixture
{
public:
    void Execute(std::uint32_t id) { EXPECT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id; }

    // Chooses the hidden series in the popup of "Przywróć", as the user does.
    void Revert(const QString& series)
    {
        RibbonControl* revert = Frame().GetRibbonBar()->FindControl(33032);
        ASSERT_NE(revert, nullptr);
        ASSERT_NE(revert->GetCommandBar(), nullptr);
        auto* gallery = qobject_cast<DynamicGallery*>(revert->GetCommandBar()->FindControl(33032));
        ASSERT_NE(gallery, nullptr);
        Frame().GetRibbonBar()->OnPopupOpening(*revert->GetCommandBar());
        std::uint32_t id = 0;
        for (int index = 0; index < gallery->GetItemCount(); ++index)
            if (gallery->GetItem(index)->GetCaption() == series)
                id = gallery->GetItem(index)->GetID();
        ASSERT_NE(id, 0u) << series.toStdString();
        auto* view = dynamic_cast<RibbonBarView*>(Frame().menuWidget());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(PopupGalleryDriver::HoverThenEnd(*view, *revert, id, PopupGalleryDriver::Ending::Choose));
    }

    // Picks "submenu/item" of the chart's own menu.
    void ChooseInMenu(const QString& submenu, const QString& item)
    {
        bool chosen = false;
        ModuleWindowMenu::SetTracker([&](QMenu& menu, const QPoint&) -> QAction* {
            for (QAction* action : menu.actions())
                if (action->menu() && action->text() == submenu)
                    for (QAction* inner : action->menu()->actions())
                        if (inner->text() == item && inner->isEnabled())
                        {
                            chosen = true;
                            return inner;
                        }
            return nullptr;
        });
        const QPoint inside = chart->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, chart->mapToGlobal(inside));
        QCoreApplication::sendEvent(chart, &event);
        ModuleWindowMenu::SetTracker({});
        EXPECT_TRUE(chosen) << item.toStdString();
    }

    ChartModuleConsumer* charts = nullptr;
    QPointer<ChartWindow> chart;
    ScopedFakeDialogs dialogs;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().resize(1400, 900);
        Frame().show();
        charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
    }
    void TearDown() override
    {
        charts->SetNumberAsker({});
        Exit();
    }

    // A new daily chart of KLV, the active window.
    void OpenChart()
    {
        if (chart)
            chart->close();
        chart = DailyChart::Open(*charts, *Mediator().GetDefaultProvider(), ActivePanel());
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == chart; }));
    }

    // Selects with the mouse: a click on the 20-bar average, or a trend line drawn with "Linia".
    void Select(Selection selection)
    {
        const ChartLayout layout(chart->Document(), chart->Bars(), chart->rect());
        ASSERT_GT(layout.ShownCount(), 20);
        const ChartLayout::ViewArea& prices = layout.Views().front();
        if (selection == Selection::Average)
        {
            const ChartSeries& average = chart->Document().series[1];
            ASSERT_EQ(average.kind, ChartSeries::Average);
            // A closed session's bar, which live quotes leave as it is.
            const int bar = layout.LastBar() - 3;
            const double value = ChartLayout::SeriesValue(average, chart->Bars(), bar);
            const ChartLayout::Scale& scale = average.rightAxis ? prices.right : prices.left;
            const QPoint point(qRound(layout.BarX(bar)), qRound(layout.ValueY(prices, scale, value)));
            QTest::mouseClick(chart, Qt::LeftButton, {}, point);
            return;
        }
        Execute(33522);
        const QPoint from = prices.rect.center() - QPoint(80, 20);
        const QPoint to = prices.rect.center() + QPoint(80, 20);
        QTest::mousePress(chart, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(chart, from + (to - from) * step / 4);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
    }

    // The chart's tabs on the ribbon now, with their captions, in their order.
    Tabs Offered() const
    {
        Tabs offered;
        for (const QuorvantaTab* tab : Frame().GetRibbonsFactory()->GetModuleTabs(chart->GetModule()))
            if (tab->IsVisible())
                offered << tab->GetCaption();
        return offered;
    }

    // The tabs a click in the chart finds, the selection left as it is: the click's own
    // question to the ribbon.
    Tabs AfterFreshClick()
    {
        charts->SetActiveChart(chart);
        charts->SelectionChanged();
        return Offered();
    }
};

std::vector<Command> Commands()
{
    using T = ChartContextTabsTest;
    return {
        {"series Usuń", Selection::Average, [](T& t) { t.Execute(33027); }, {kMain, kAxis, kTools}},
        {"series Na osi", Selection::Average, [](T& t) { t.Execute(32867); }, {kMain, kAxis, kAverage, kTools}},
        {"Parametry wskaźnika", Selection::Average,
         [](T& t) {
             t.charts->SetNumberAsker([](QWidget*, const QString&, const QString&, int, int, int, int& result) {
                 result = 30;
                 return true;
             });
             t.Execute(33579);
         },
         {kMain, kAxis, QStringLiteral("Średnia KLV (30)"), kTools}},
        {"Nowy panel", Selection::Average, [](T& t) { t.Execute(32847); }, {kMain, kAxis, kTools}},
        {"Usuń panel", Selection::Average, [](T& t) { t.Execute(32852); }, {kMain, kAxis, kTools}},
        {"Delete, then Przywróć", Selection::Average,
         [](T& t) {
             QTest::keyClick(t.chart, Qt::Key_Delete);
             t.Revert(kAverage);
         },
         {kMain, kAxis, kTools}},
        {"formation Usuń", Selection::TrendLine, [](T& t) { t.Execute(33515); }, {kMain, kAxis, kTools}},
        {"formation Powiel", Selection::TrendLine, [](T& t) { t.Execute(33514); }, {kMain, kAxis, kTools, kLine}},
        {"Usuń wszystkie", Selection::TrendLine,
         [](T& t) {
             t.dialogs.MessageBox().QueueAnswer(IDYES);
             t.Execute(33660);
         },
         {kMain, kAxis, kTools}},
        {"menu Usuń zaznaczoną formację", Selection::TrendLine,
         [](T& t) { t.ChooseInMenu(QStringLiteral("Formacje"), QStringLiteral("Usuń zaznaczoną formację")); },
         {kMain, kAxis, kTools}},
        {"menu Usuń wszystkie formacje", Selection::TrendLine,
         [](T& t) { t.ChooseInMenu(QStringLiteral("Formacje"), QStringLiteral("Usuń wszystkie formacje")); },
         {kMain, kAxis, kTools}},
    };
}
}

TEST_F(ChartContextTabsTest, EveryCommandLeavesTheTabsAFreshClickFinds)
{
    for (const Command& command : Commands())
    {
        SCOPED_TRACE(command.name);
        ASSERT_NO_FATAL_FAILURE(OpenChart());
        ASSERT_NO_FATAL_FAILURE(Select(command.selection));
        const Tabs selected = command.selection == Selection::Average ? Tabs{kMain, kAxis, kAverage, kTools}
                                                                      : Tabs{kMain, kAxis, kTools, kLine};
        ASSERT_EQ(Offered(), selected);
        ASSERT_NO_FATAL_FAILURE(command.run(*this));
        const Tabs offered = Offered();
        EXPECT_EQ(offered, command.offered);
        EXPECT_EQ(offered, AfterFreshClick());
    }
}
