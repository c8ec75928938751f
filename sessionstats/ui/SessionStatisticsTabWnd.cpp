/*
 * Holds the five statistics tabs: a summary grid and four top-ten grids, each paired with its
 * handler and data object, under a tab bar that drives a stacked widget. Switching tabs goes
 * through SetActiveView, which asks the window to rearrange itself. ApplyColumnWidths stores the
 * natural widths, and SpreadColumns widens every column evenly when the widget is wider than those
 * widths. A repeating timer repaints only the active grid, and only when its handler has requested
 * a redraw while a highlight fades.
 */
#include "sessionstats/ui/SessionStatisticsTabWnd.h"

#include "platform/toolkit/FittedTabBar.h"
#include "platform/toolkit/TableCtrl.h"
#include "sessionstats/engine/SessionStatisticsModule.h"
#include "sessionstats/ui/SessionStatisticsColumnWidths.h"
#include "sessionstats/ui/SessionStatisticsWindow.h"
#include "sessionstats/ui/StatisticsTextStyle.h"

#include <QFontMetrics>
#include <QStackedWidget>

#include <algorithm>

namespace
{
// Every column uses this width until ApplyColumnWidths sets the measured widths.
constexpr double kInitialColumnWidth = 70.0;
// The summary grid's id is 4, the top-ten grids' 5 to 8.
constexpr int kSummaryGridId = 4;
constexpr int kFirstHighestGridId = 5;

const QString kHighestCaptions[SessionStatisticsTabWnd::kHighestColumns] = {
    QStringLiteral("Spółka"),     QStringLiteral("Zmiana"),  QStringLiteral("Kurs (zł)"),
    QStringLiteral("Obrót (zł)"), QStringLiteral("Wolumen"), QStringLiteral("Transakcje")};
const QString kSummarySamples[SessionStatisticsTabWnd::kSummaryColumns] = {
    QStringLiteral("GGGGGGGGG-PDA"), QStringLiteral("-555.55%"),     QStringLiteral("5 555.55"),
    QStringLiteral("GGGGGGGGG-PDA"), QStringLiteral("555 555 555"), QStringLiteral("-555.55%"),
    QStringLiteral("5 555.55")};
}

SessionStatisticsTabWnd::SessionStatisticsTabWnd(SessionStatisticsModule& module, const SessionStatisticsDisplayData& data,
                                                 QWidget* parent)
    : QWidget(parent)
    , m_module(module)
    , m_highestObjects{HighestGridObject(module), HighestGridObject(module), HighestGridObject(module),
                       HighestGridObject(module)}
    , m_summaryObject(module)
{
    // A narrow window shortens its tabs' captions with "…" rather than cut one mid-word under the arrows.
    m_tabs = new FittedTabBar(this);
    m_tabs->setExpanding(false);
    m_tabs->setDrawBase(false);
    m_stack = new QStackedWidget(this);

    // The handler is created before its grid because MakeGrid links the two.
    m_summaryHandler = std::make_unique<SummaryGridHandler>(module.Clock());
    m_summaryGrid = new TableCtrl(m_stack);
    m_summaryGrid->setObjectName(QStringLiteral("grid%1").arg(kSummaryGridId));
    MakeGrid(*m_summaryGrid, *m_summaryHandler, kSummaryColumns, false);
    m_summaryHandler->SetDataObject(&m_summaryObject);
    // The summary is built from all four top-ten data sets.
    m_summaryObject.Initialise(m_summaryGrid, data.highest);
    for (int kind = 0; kind < 4; ++kind)
    {
        m_highestHandlers[kind] = std::make_unique<HighestStatisticsGridHandler>(module.Clock());
        m_highestGrids[kind] = new TableCtrl(m_stack);
        m_highestGrids[kind]->setObjectName(QStringLiteral("grid%1").arg(kFirstHighestGridId + kind));
        MakeGrid(*m_highestGrids[kind], *m_highestHandlers[kind], kHighestColumns, true);
        m_highestHandlers[kind]->SetDataObject(&m_highestObjects[kind]);
        m_highestObjects[kind].Initialise(m_highestGrids[kind], kind, data.highest[kind]);
        connect(m_highestGrids[kind], &TableCtrl::HeaderItemClicked, this, [this, kind](int column) {
            // Clicking the column that is already the sort column passes -1; any other column
            // sorts by that column. The texts are then rebuilt and the grid is repainted.
            m_highestObjects[kind].SortBy(m_highestObjects[kind].SortColumn() == column ? -1 : column);
            m_highestObjects[kind].RefreshTexts();
            m_highestGrids[kind]->Redraw();
        });
    }

    const QString captions[kTabs] = {QStringLiteral("Podsumowanie"), QStringLiteral("Wzrosty"), QStringLiteral("Spadki"),
                                     QStringLiteral("Obroty"), QStringLiteral("Transakcje")};
    for (int tab = 0; tab < kTabs; ++tab)
    {
        m_tabs->addTab(captions[tab]);
        // Tab 0 holds the summary and tab n holds top-ten grid n - 1, so stack indices match tab
        // indices, which SetActiveView relies on.
        m_stack->addWidget(tab == kSummaryTab ? m_summaryGrid : m_highestGrids[tab - 1]);
    }
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { SetActiveView(index); });

    m_redrawTimer.setInterval(kRedrawPeriodMs);
    // The timer id passed here is ignored by OnTimer.
    connect(&m_redrawTimer, &QTimer::timeout, this, [this] { OnTimer(kRedrawTimerId); });
    SetActiveView(kSummaryTab);
}

SessionStatisticsTabWnd::~SessionStatisticsTabWnd()
{
    // The grids go before their handlers and data objects.
    delete m_stack;
}

void SessionStatisticsTabWnd::MakeGrid(TableCtrl& grid, ITableHandler& handler, int columns, bool highest)
{
    grid.setFrameShape(QFrame::NoFrame);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.ShowScrollbar(false);
    // Summary columns get no captions, and their header is hidden.
    for (int column = 0; column < columns; ++column)
        grid.InsertHeaderItem(column, highest ? kHighestCaptions[column] : QString(), kInitialColumnWidth);
    if (!highest)
        grid.ShowHeader(false);
    // The columns stay in the order they were inserted, because they are locked and cannot be
    // dragged.
    grid.LockColumns(true);
    grid.EnableMouseMovingColumns(false);
    grid.SetTableHandler(&handler);
    // The grid and its handler are linked in both directions.
    handler.SetTable(&grid);
}

void SessionStatisticsTabWnd::SetContextMenu(ITableContextMenuHandler* menu)
{
    m_summaryGrid->SetContextMenuHandler(menu);
    for (TableCtrl* grid : m_highestGrids)
        grid->SetContextMenuHandler(menu);
}

int SessionStatisticsTabWnd::GetActiveView() const
{
    return m_tabs->currentIndex();
}

QString SessionStatisticsTabWnd::GetTabCaption(int index) const
{
    return m_tabs->tabText(index);
}

void SessionStatisticsTabWnd::SetActiveView(int index)
{
    // Indices outside 0 to 4 are ignored.
    if (index < 0 || index >= kTabs)
        return;
    if (m_tabs->currentIndex() != index)
    {
        // The tab bar's signal comes back here.
        m_tabs->setCurrentIndex(index);
        return;
    }
    // This step is reached only when the tab bar already shows the index, so the stack and the tab
    // bar stay in step.
    m_stack->setCurrentIndex(index);
    if (!m_window)
        return;
    // The space a short grid leaves goes to the bar when it shows, else the window shrinks.
    if (m_module.IsBottomPaneVisible())
        m_window->ArrangePanes();
    else
        m_window->FitToContent(-1);
}

TableCtrl& SessionStatisticsTabWnd::Grid(int kind) const
{
    // Any kind outside 0 to 3 yields the summary grid.
    return kind >= 0 && kind < 4 ? *m_highestGrids[kind] : *m_summaryGrid;
}

TableCtrl& SessionStatisticsTabWnd::ActiveGrid() const
{
    // When no tab is current (-1), the summary grid is treated as the active grid.
    const int index = std::max(0, GetActiveView());
    return index == kSummaryTab ? *m_summaryGrid : *m_highestGrids[index - 1];
}

void SessionStatisticsTabWnd::UpdateContentHeight()
{
    // The summary's header is hidden, so only the top-ten grids add header height. Because the
    // tallest grid sets the height, switching tabs does not change it.
    int height = m_summaryGrid->GetAllItemsHeight();
    for (TableCtrl* grid : m_highestGrids)
        height = std::max(height, grid->GetAllItemsHeight() + grid->GetHeaderHeight());
    m_contentHeight = height;
}

int SessionStatisticsTabWnd::GetContentHeight() const
{
    // The content height plus the tab bar's height.
    return m_contentHeight + m_tabs->sizeHint().height();
}

int SessionStatisticsTabWnd::GetActiveGridSpareHeight() const
{
    const TableCtrl& grid = ActiveGrid();
    // With a content height of 300 and an active grid of 200 rows plus a 20-pixel header, the
    // spare height is 80.
    return m_contentHeight - grid.GetAllItemsHeight() - grid.GetHeaderHeight();
}

QRect SessionStatisticsTabWnd::GetChildRect() const
{
    if (GetActiveView() < 0)
        return QRect();
    const int top = m_tabs->sizeHint().height();
    // With no current tab, the rect is empty; otherwise the height never drops below 0.
    return QRect(0, top, width(), std::max(0, height() - top));
}

void SessionStatisticsTabWnd::MeasureSummaryColumns(std::array<double, kSummaryColumns>& widths, int padding,
                                                    int leftKind, int rightKind) const
{
    const std::array<int, kSummaryColumns>& minimum = SessionStatisticsColumnWidths::SummaryMinWidths();
    const QFontMetrics left(StatisticsTextStyle::Font(m_summaryObject.GetTextStyle(leftKind).get()));
    const QFontMetrics right(StatisticsTextStyle::Font(m_summaryObject.GetTextStyle(rightKind).get()));
    for (int column = 0; column < kSummaryColumns; ++column)
    {
        // The first three columns use the left kind's font and the others use the right kind's.
        // Each width is the larger of the sample text's width and the column minimum, plus
        // padding, and it never lowers a width already in the array.
        const QFontMetrics& metrics = column < 3 ? left : right;
        const double width = std::max(metrics.horizontalAdvance(kSummarySamples[column]), minimum[column]) + padding;
        widths[column] = std::max(widths[column], width);
    }
}

void SessionStatisticsTabWnd::ApplyColumnWidths(const std::array<double, kHighestColumns>& highest,
                                                const std::array<double, kSummaryColumns>& summary)
{
    // The natural widths are stored so that each spread starts from them rather than from widths
    // that were already spread.
    m_naturalHighest = highest;
    m_naturalSummary = summary;
    for (TableCtrl* grid : m_highestGrids)
        for (int column = 0; column < kHighestColumns; ++column)
            grid->UpdateColumnWidths(column, highest[column]);
    for (int column = 0; column < kSummaryColumns; ++column)
        m_summaryGrid->UpdateColumnWidths(column, summary[column]);
    // The first top-ten grid stands for all four, since they share the same widths.
    m_naturalWidth = std::max(m_highestGrids[0]->GetTotalColumnsWidth(), m_summaryGrid->GetTotalColumnsWidth());
    // -1 forces SpreadColumns to run even when the width has not changed.
    m_spreadWidth = -1;
    SpreadColumns();
    // Row heights are recomputed after the widths, and the content height after the row heights.
    for (TableCtrl* grid : m_highestGrids)
        grid->UpdateAllHeights();
    m_summaryGrid->UpdateAllHeights();
    UpdateContentHeight();
}

void SessionStatisticsTabWnd::SpreadColumns()
{
    // Nothing happens before the widths are known, or when this width has already been spread.
    if (m_naturalWidth <= 0 || m_spreadWidth == width())
        return;
    m_spreadWidth = width();
    // Every column of a grid takes an equal share, so no column runs away from its header.
    const double extra = std::max(0, width() - m_naturalWidth);
    for (TableCtrl* grid : m_highestGrids)
        for (int column = 0; column < kHighestColumns; ++column)
            grid->UpdateColumnWidths(column, m_naturalHighest[column] + extra / kHighestColumns);
    for (int column = 0; column < kSummaryColumns; ++column)
        m_summaryGrid->UpdateColumnWidths(column, m_naturalSummary[column] + extra / kSummaryColumns);
    RefreshGrids();
}

void SessionStatisticsTabWnd::RefreshGrids()
{
    for (HighestGridObject& object : m_highestObjects)
        object.RefreshTexts();
    m_summaryObject.Update();
    InvalidateGrids();
}

void SessionStatisticsTabWnd::InvalidateGrids()
{
    m_summaryGrid->Redraw();
    for (TableCtrl* grid : m_highestGrids)
        grid->Redraw();
}

void SessionStatisticsTabWnd::MarkStylesStale()
{
    for (HighestGridObject& object : m_highestObjects)
        object.SetStale();
    m_summaryObject.SetStale();
}

void SessionStatisticsTabWnd::StartRedrawTimer()
{
    m_redrawTimer.start();
}

void SessionStatisticsTabWnd::StopRedrawTimer()
{
    m_redrawTimer.stop();
}

void SessionStatisticsTabWnd::OnTimer(int)
{
    // Hidden grids keep their redraw request until they become active.
    TableCtrl& grid = ActiveGrid();
    if (ITableHandler* handler = grid.GetTableHandler(); handler && handler->IsRedrawRequired())
        grid.Redraw();
}

void SessionStatisticsTabWnd::resizeEvent(QResizeEvent*)
{
    // The children are placed first, so that the spread uses the new width.
    PlaceChildren();
    SpreadColumns();
}

void SessionStatisticsTabWnd::PlaceChildren()
{
    m_tabs->setGeometry(0, 0, width(), m_tabs->sizeHint().height());
    m_stack->setGeometry(GetChildRect());
}
