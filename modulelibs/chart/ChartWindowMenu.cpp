// The chart window's context menu: its instrument, interval, chart type, drawing tools, zoom
// and style, then saving and closing the window.

#include "modulelibs/chart/ChartWindow.h"

#include "modulelibs/chart/ChartIntervals.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/FormationParam.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"

#include <QContextMenuEvent>

#include <utility>

void ChartWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // std::exchange reads and clears the flag in one step, so one suppression swallows exactly one
    // menu; no menu opens while a drag is still in progress.
    if (std::exchange(m_menuSuppressed, false) || m_drag != Drag::None)
        return;
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // The chart is made active before the menu is built, so the consumer has it as its active
    // chart while the actions run.
    m_consumer.SetActiveChart(this);
    ModuleWindowMenu menu(*this);
    // Items that need the application's mediator stay disabled when there is none.
    menu.AddAction(QStringLiteral("Zmień instrument..."), mediator != nullptr, [this] { ChooseOtherInstrument(); });
    AddIntervalItems(menu);
    AddTypeItems(menu);
    AddFormationItems(menu);
    menu.AddSeparator();
    menu.AddAction(QStringLiteral("Powiększ"), true, [this] { m_activeObjects.ZoomPercentChart(true); });
    menu.AddAction(QStringLiteral("Pomniejsz"), true, [this] { m_activeObjects.ZoomPercentChart(false); });
    // Enabled only while the chart is zoomed, since otherwise there is nothing to reset.
    menu.AddAction(QStringLiteral("Pokaż wszystko"), m_activeObjects.IsActiveChartZoom(),
                   [this] { m_activeObjects.AddOperationResetZoomDate(); });
    QMenu* style = menu.AddSubMenu(QStringLiteral("Styl"));
    // The preview is given the automatic style at index 0.
    menu.AddAction(QStringLiteral("Podgląd i edycja stylu okna wykresu..."), mediator != nullptr,
                   [this, mediator] { mediator->ShowChartWindowStylePreview(m_activeObjects.GetAutoStyle(0)); }, style);
    menu.AddWindowItems();
    menu.Exec(event->globalPos());
}

void ChartWindow::AddIntervalItems(ModuleWindowMenu& menu)
{
    QMenu* intervals = menu.AddSubMenu(QStringLiteral("Interwał"));
    // The current interval is shown checked and disabled, so choosing it again does nothing.
    const EInterval current = m_document.request.interval;
    for (const ChartIntervals::Choice& choice : ChartIntervals::kOffered)
    {
        const EInterval interval = choice.interval;
        // The interval is captured by value because the action outlives the loop; it is stored as
        // the chosen one before the requests get their new range and interval.
        QAction* action = menu.AddAction(ChartIntervals::Caption(choice), interval != current, [this, interval] {
            m_activeObjects.SetChosenInterval(interval);
            m_activeObjects.ChangeRangeAndIntervalForRightRequests();
        }, intervals);
        action->setCheckable(true);
        action->setChecked(interval == current);
    }
}

void ChartWindow::AddTypeItems(ModuleWindowMenu& menu)
{
    QMenu* types = menu.AddSubMenu(QStringLiteral("Typ wykresu"));
    // Bars and candles need the open, high and low of the main series, which a tick chart lacks.
    const bool aggregated = m_activeObjects.IsActiveSeriesMainAggregationSereis();
    // The four chart types by number, each with whether it needs aggregated bars.
    const struct
    {
        int type;
        QString caption;
        bool needsBars;
    } choices[] = {{0, QStringLiteral("Liniowy"), false},
                   {1, QStringLiteral("Kolumnowy"), false},
                   {2, QStringLiteral("Słupkowy"), true},
                   {3, QStringLiteral("Świecowy"), true}};
    const int current = m_activeObjects.GetChartType();
    for (const auto& choice : choices)
    {
        const int type = choice.type;
        // A type is enabled only if it is not the current one and, for bars and candles, only if
        // the main series is aggregated.
        QAction* action = menu.AddAction(choice.caption, type != current && (!choice.needsBars || aggregated),
                                         [this, type] { m_activeObjects.SetChartType(type); }, types);
        action->setCheckable(true);
        action->setChecked(type == current);
    }
}

void ChartWindow::AddFormationItems(ModuleWindowMenu& menu)
{
    QMenu* formations = menu.AddSubMenu(QStringLiteral("Formacje"));
    // The tools offered in the menu, in menu order, with their captions.
    const std::pair<FormationType, QString> tools[] = {
        {FormationParam::kSegment, QStringLiteral("Linia trendu")},
        {FormationParam::kHorizontal, QStringLiteral("Linia pozioma")},
        {FormationParam::kVertical, QStringLiteral("Linia pionowa")},
        {FormationParam::kParallelChannel, QStringLiteral("Kanał równoległy")},
        {FormationParam::kRectangle, QStringLiteral("Prostokąt")},
        {FormationParam::kFiboRetracement, QStringLiteral("Zniesienie Fibonacciego")},
        {FormationParam::kText, QStringLiteral("Tekst")}};
    // The tool armed at the time the menu opens decides which item is checked.
    const FormationType chosen = m_consumer.FormationToTurnOn();
    for (const auto& [tool, caption] : tools)
    {
        // Choosing the tool in use again puts it down, as its ribbon button does.
        QAction* action = menu.AddAction(caption, true, [this, tool = tool] {
            // The armed tool is read again when the item is clicked, so the toggle acts on the
            // state at that moment rather than when the menu opened. The tool is captured by copy
            // because a structured binding cannot be captured directly before C++20.
            m_consumer.FormationToTurnOn(m_consumer.FormationToTurnOn() == tool ? FormationParam::kNoTool : tool);
        }, formations);
        action->setCheckable(true);
        action->setChecked(tool == chosen);
    }
    formations->addSeparator();
    // Both removal items are enabled only when there is something to remove.
    menu.AddAction(QStringLiteral("Usuń zaznaczoną formację"), m_activeObjects.IsFormationActive(),
                   [this] { m_activeObjects.RemoveActiveFormation(); }, formations);
    menu.AddAction(QStringLiteral("Usuń wszystkie formacje"), m_activeObjects.HasFormations(),
                   [this] { m_activeObjects.RemoveAllFormations(); }, formations);
}
