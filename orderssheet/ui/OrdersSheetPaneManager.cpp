/*
 * Builds the orders-sheet window's panes and keeps them laid out: two table containers on the
 * left, made partners of each other, and a vertical splitter on the right holding side 0's
 * summary, a chart pane and side 1's summary. Each pane command flips or sets a flag in the shared
 * settings through Toggle. It then calls some of RefreshColumns, ApplyVisibility, Relayout,
 * RefreshAll and the redraws, and emits LayoutChanged, plus HostWidthWanted when the window's
 * width should change. Relayout derives every geometry from the widget's size, the visibility
 * flags and the left split, and hands the right column's heights to the splitter through
 * ApplyRightColumn. User drags of that splitter come back through OnRightSplitterMoved, while
 * m_applyingRight marks sizes set by the code itself.
 */
#include "orderssheet/ui/OrdersSheetPaneManager.h"

#include "core/engine/InvalidArgException.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetDlgContainer.h"
#include "orderssheet/ui/OrdersSheetSummaryChartCtrl.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/base/ColorRef.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"

#include <QPainter>
#include <QSplitter>

#include <algorithm>

using namespace OrdersSheetPaneGeometry;

namespace
{
// Passed to ToQColor together with the style's value in both background fills below.
const QColor kNoStyleColour(0x64, 0x64, 0x64);
constexpr int kSplitterWidth = 2;
// The least a shown chart keeps for the summaries' sake.
constexpr int kSmallestChart = 48;
// The panes SerializePanes writes, each under a width key and a height key.
constexpr int kSavedPanes[] = {kComplexPane, kSecondTablePane, kSupplySummaryPane, kChartPane, kDemandSummaryPane};

// The chart pane: the chart at the left, the rest in the summary background.
class ChartPane : public QWidget
{
public:
    // Keeps a reference to the settings, which must outlive the pane; the style is read again at
    // each paint.
    ChartPane(const OrdersSheetSettings& settings, QWidget* parent)
        : QWidget(parent)
        , m_settings(settings)
    {
        setObjectName(QStringLiteral("10000003"));
    }
    // Set by the manager right after construction; until then resizeEvent places nothing.
    OrdersSheetSummaryChartCtrl* chart = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The chart sits at the left edge with at most its own fixed width; a narrower pane clips
        // it to the pane's width.
        if (chart)
            chart->setGeometry(0, 0, std::min(width(), OrdersSheetSummaryChartCtrl::kChartWidth), height());
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Reading the style at every paint means a style edit shows at the next repaint without
        // other notice.
        painter.fillRect(rect(), ColorRef(quint32(m_settings.GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor)))
                                     .ToQColor(kNoStyleColour));
    }

private:
    const OrdersSheetSettings& m_settings;
};
}

// The panes are created here and parented to this widget or its splitter, so Qt deletes them with
// it; the data sets and the settings are only referenced.
OrdersSheetPaneManager::OrdersSheetPaneManager(OrdersSheetSettings& settings, QWidget* owner, int priceLevelId, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_priceLevelId(priceLevelId)
{
    m_complex = new OSComplexPaneContainer(settings, priceLevelId, this);
    m_second = new OrderSheetTableContainer(settings, priceLevelId, this);
    // Partnered both ways so that horizontal scrolling in either table reaches the other.
    m_complex->SetPartner(m_second);
    m_second->SetPartner(m_complex);
    for (OrderSheetTableContainer* pane : {static_cast<OrderSheetTableContainer*>(m_complex), m_second})
    {
        // Column moves from either table go through MoveColumn, so both tables rebuild from the
        // same settings.
        connect(pane, &OrderSheetTableContainer::ColumnMovedByUser, this, [this](int from, int to) { MoveColumn(from, to); });
        // The width goes into the current mode's column settings first, then to both panes, so the
        // two tables keep matching column widths.
        connect(pane, &OrderSheetTableContainer::ColumnResizedByUser, this, [this](int pos, int width) {
            auto& table = m_settings.GetTableSettings();
            table.GetColumnForDisplayPos(table.GetMode(), pos).width = width;
            m_complex->ApplyColumnWidth(pos, width);
            m_second->ApplyColumnWidth(pos, width);
        });
    }

    m_right = new QSplitter(Qt::Vertical, this);
    m_right->setHandleWidth(kSplitterWidth);
    m_right->setChildrenCollapsible(true);
    // The summaries take the border as it is now; later border changes reach them through
    // RefreshPriceLevel.
    OrdersSheetPaneData paneData{owner, &settings, settings.borderValue, settings.borderKind};
    m_supplySummary = new OrderSheetDlgContainer(0, paneData, m_right);
    auto* chartPane = new ChartPane(settings, m_right);
    m_chart = new OrdersSheetSummaryChartCtrl(chartPane);
    m_chart->SetSettings(&settings);
    chartPane->chart = m_chart;
    m_chartPane = chartPane;
    m_demandSummary = new OrderSheetDlgContainer(1, paneData, m_right);
    OrderSheetDlgContainer::Pair(*m_supplySummary, *m_demandSummary);
    // A taller summary can squeeze the chart, so a change of its height lays the panes out again.
    for (OrderSheetDlgContainer* summary : {m_supplySummary, m_demandSummary})
        connect(summary, &OrderSheetDlgContainer::SummaryHeightChanged, this, &OrdersSheetPaneManager::Relayout);
    connect(m_right, &QSplitter::splitterMoved, this, &OrdersSheetPaneManager::OnRightSplitterMoved);

    // Both calls reach Relayout, which reads the summaries and the splitter, so they come last,
    // after every pane exists.
    RefreshColumns();
    ApplyVisibility();
}

OrdersSheetPaneManager::~OrdersSheetPaneManager() = default;

// Not owned; side 0 goes to the complex pane and side 1 to the second pane, and nothing reloads
// until RefreshAll.
void OrdersSheetPaneManager::SetDataSets(TableDataSetOrdersSheet* supply, TableDataSetOrdersSheet* demand)
{
    m_supply = supply;
    m_demand = demand;
    m_complex->SetDataSet(supply);
    m_second->SetDataSet(demand);
}

void OrdersSheetPaneManager::RefreshAll()
{
    // With either data set missing nothing is refreshed, not even the side that has one.
    if (!m_supply || !m_demand)
        return;
    m_complex->ReloadRows();
    m_second->ReloadRows();
    // Each side's figures are computed once and shared by its summary and the chart.
    const OSSummaryValues supply = m_supply->GetSummaryValues(m_priceLevelId);
    const OSSummaryValues demand = m_demand->GetSummaryValues(m_priceLevelId);
    if (m_settings.summaryVisible)
    {
        for (int side : {0, 1})
        {
            const OSSummaryValues& values = side == 0 ? supply : demand;
            Summary(side).UpdateSummary(SummaryInfoDlg::kTotalsGroupKind, values);
            Summary(side).UpdateSummary(SummaryInfoDlg::kPriceLevelGroupKind, values);
        }
    }
    // The chart sits in the right column, which hides with the summaries, so it is only fed when
    // both are shown.
    if (m_settings.chartVisible && m_settings.summaryVisible)
        m_chart->Update(supply, demand);
}

void OrdersSheetPaneManager::RedrawIfRequired()
{
    m_complex->Redraw(true);
    m_second->Redraw(true);
}

void OrdersSheetPaneManager::RefreshColumns()
{
    m_complex->Table().LockColumns(m_settings.columnsLocked);
    m_second->Table().LockColumns(m_settings.columnsLocked);
    m_complex->SetupColumns();
    m_second->SetupColumns();
    m_complex->ShowScrollbar(m_settings.vScrollVisible);
    m_second->ShowScrollbar(m_settings.vScrollVisible);
    // Sets the complex handler's active state to what it already is, so SetActive runs again for
    // the freshly set up columns.
    m_complex->GetHandler().SetActive(m_complex->GetHandler().IsActive());
    // The minimum width depends on the complex table's column widths, so it is recomputed before
    // the layout.
    setMinimumWidth(MinimumHostWidth());
    Relayout();
}

void OrdersSheetPaneManager::RefreshPriceLevel()
{
    for (int side : {0, 1})
        Summary(side).SetPriceLevel(m_settings.borderKind, m_settings.borderValue);
}

void OrdersSheetPaneManager::SetContextMenu(ITableContextMenuHandler* menu)
{
    m_complex->SetContextMenu(menu);
    m_second->SetContextMenu(menu);
}

int OrdersSheetPaneManager::MinimumHostWidth() const
{
    return MinimumWidth(m_settings.ordersPaneVisible, m_settings.summaryVisible,
                        m_complex->Table().GetMinOwnColumnsWidth());
}

int OrdersSheetPaneManager::MaximumHostWidth() const
{
    return MaximumWidth(m_settings.ordersPaneVisible);
}

int OrdersSheetPaneManager::HostWidth() const
{
    // An injected width source wins; without one the parent's width is used, and without a parent
    // this widget's own.
    if (m_hostWidth)
        return m_hostWidth();
    return parentWidget() ? parentWidget()->width() : width();
}

int OrdersSheetPaneManager::PreferredWidth() const
{
    // For example, with the summaries shown and the orders pane hidden this gives
    // kRightColumnWidth + 2; the result never drops below MinimumHostWidth.
    int width = m_settings.summaryVisible ? kRightColumnWidth + kSplitterWidth : 0;
    if (m_settings.ordersPaneVisible)
        width += TableWidth();
    return std::max(width, MinimumHostWidth());
}

int OrdersSheetPaneManager::PreferredHeight() const
{
    if (!m_settings.summaryVisible)
        return kDefaultHeight;
    const int need = SummaryPaneNeed();
    const int row = m_complex->ShownRowHeight();
    // The right column follows the left split, so the demand's pane is the smaller one: grow
    // until both hold their summary.
    constexpr int kStep = 8;
    constexpr int kTallest = 2000;
    int height = kDefaultHeight;
    // Grows in 8-pixel steps from 480; if no height below 2000 gives both summaries their need,
    // the loop ends and 2000 is returned.
    for (; height < kTallest; height += kStep)
    {
        const int chart = CreationSizes(PreferredWidth(), height, m_settings.chartVisible).at(kChartPane).height();
        // The left split is clamped to the height, as LeftSplit does, and -1 asks for no
        // remembered chart height.
        const RightColumn column = AfterLeftSplitMoved(std::min(height, CentredOrdersHeight(height, row)), chart, -1, height, false);
        if (std::min(column.supply, column.demand) >= need)
            break;
    }
    return height;
}

int OrdersSheetPaneManager::TableWidth() const
{
    // The table's visible columns, its vertical scrollbar when shown, and 4 more pixels.
    return m_complex->Table().GetOwnColumnsWidth()
           + (m_complex->Table().IsScrollbarShown() ? m_complex->Table().ScrollBarWidth() : 0) + 4;
}

int OrdersSheetPaneManager::LeftSplit() const
{
    // Side by side too, so that the right column keeps its place whatever the arrangement.
    return std::min(height(), CentredOrdersHeight(height(), m_complex->ShownRowHeight()));
}

void OrdersSheetPaneManager::resizeEvent(QResizeEvent*)
{
    Relayout();
}

void OrdersSheetPaneManager::paintEvent(QPaintEvent*)
{
    // The splitters and the gap between the columns.
    QPainter painter(this);
    painter.fillRect(rect(), ColorRef(quint32(m_settings.GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor)))
                                 .ToQColor(kNoStyleColour));
}

void OrdersSheetPaneManager::Relayout()
{
    const int w = width();
    const int h = height();
    const int rightWidth = m_settings.summaryVisible ? kRightColumnWidth : 0;
    // The left column takes what the right column and its splitter leave, clamped at 0, and is 0
    // wide while the orders pane is hidden.
    const int leftWidth = m_settings.ordersPaneVisible ? std::max(0, w - rightWidth - (rightWidth ? kSplitterWidth : 0)) : 0;
    // The header is only toggled when the decision changes, not at every resize.
    const bool sideBySide = OrdersSheetPanesArrangement::SideBySide(m_arrangement, leftWidth, TableWidth(), kSplitterWidth);
    if (sideBySide != m_sideBySide)
    {
        m_sideBySide = sideBySide;
        // Beside the first table the second one needs its own column header.
        m_second->Table().ShowHeader(sideBySide);
    }
    const int split = LeftSplit();
    if (m_sideBySide)
    {
        // For example, with a left width of 600 the first table gets (600 - 2) / 2 = 299 pixels,
        // the splitter 2, and the second table the remaining 299.
        const int first = std::max(0, leftWidth - kSplitterWidth) / 2;
        m_complex->setGeometry(0, 0, first, h);
        m_second->setGeometry(first + kSplitterWidth, 0, std::max(0, leftWidth - first - kSplitterWidth), h);
    }
    else
    {
        // Stacked: the complex pane ends at the split, and the second table starts 2 pixels lower
        // and takes the rest of the height.
        m_complex->setGeometry(0, 0, leftWidth, split);
        m_second->setGeometry(0, split + kSplitterWidth, leftWidth, std::max(0, h - split - kSplitterWidth));
    }
    // With the orders pane hidden, the right column starts at the left edge.
    m_right->setGeometry(m_settings.ordersPaneVisible ? w - rightWidth : 0, 0, rightWidth, h);
    // Until the user or a saved state sizes the chart, it keeps its share of the height.
    if (!m_chartSized)
        m_chartHeight = CreationSizes(w, h, true).at(kChartPane).height();
    // A hidden chart gets height 0, and the remembered height is only offered while the chart
    // shows.
    const int chart = m_settings.chartVisible ? std::max(0, m_chartHeight) : 0;
    RightColumn column = AfterLeftSplitMoved(split, chart, m_settings.chartVisible ? m_rememberedChart : -1, h, false);
    // The chart gives up height before a summary is cut (a theme's fonts may make the summaries
    // taller than the window was made for); the chart's own height comes back with the room.
    const int need = SummaryPaneNeed();
    if (m_settings.summaryVisible && column.chart > kSmallestChart && std::min(column.supply, column.demand) < need)
    {
        // For example, with split 240, h 480 and need 150, room is 2 * min(90, 88) = 176, clamped
        // to at least 48 and at most the chart's current height.
        const int room = 2 * std::min(split - need, h - split - 2 - need);
        // The outer condition keeps column.chart above 48, so the clamp's bounds stay ordered even
        // when room is negative.
        const int smaller = std::clamp(room, kSmallestChart, column.chart);
        if (smaller < column.chart)
        {
            column = AfterLeftSplitMoved(split, smaller, -1, h, false);
            // Only the applied layout shrinks: m_chartHeight and the remembered height stay, so
            // the chart grows back once the room returns.
            column.rememberedChart = -1;
        }
    }
    ApplyRightColumn(column);
}

// For example, summaries 140 and 120 pixels high need 140 + 4 = 144 pixels each.
int OrdersSheetPaneManager::SummaryPaneNeed() const
{
    // The splitters' handles take their pixels from the panes.
    return std::max(Summary(0).GetSummary()->FullHeight(), Summary(1).GetSummary()->FullHeight()) + 2 * kSplitterWidth;
}

// A negative remembered height leaves the one already kept.
void OrdersSheetPaneManager::ApplyRightColumn(const RightColumn& column)
{
    if (column.rememberedChart >= 0)
        m_rememberedChart = column.rememberedChart;
    // Set around setSizes so OnRightSplitterMoved ignores any move signal raised while the code
    // itself sizes the panes.
    m_applyingRight = true;
    m_right->setSizes({column.supply, column.chart, column.demand});
    m_applyingRight = false;
}

void OrdersSheetPaneManager::OnRightSplitterMoved(int, int index)
{
    // Drags while the chart is hidden, and sizes the code sets, change nothing.
    if (m_applyingRight || !m_settings.chartVisible)
        return;
    const QList<int> sizes = m_right->sizes();
    const int split = LeftSplit();
    // Handle 1 is the chart's top edge, measured against the supply pane; the other handle is its
    // bottom edge, measured against the demand pane and the height below the split.
    const RightColumn column = index == 1 ? AfterChartTopMoved(split, sizes[0], height(), false)
                                          : AfterChartBottomMoved(height() - split, sizes[2], height(), false);
    m_chartHeight = column.chart;
    // From now on the chart keeps the dragged height instead of its share of the window.
    m_chartSized = true;
    m_rememberedChart = -1;
    ApplyRightColumn(column);
}

void OrdersSheetPaneManager::ApplyVisibility()
{
    m_complex->setVisible(m_settings.ordersPaneVisible);
    m_second->setVisible(m_settings.ordersPaneVisible);
    m_right->setVisible(m_settings.summaryVisible);
    m_chartPane->setVisible(m_settings.chartVisible);
    // The handles' locks depend on the chart's visibility, so they follow the visibility just set.
    ApplySplitterLocks();
    // The window holds the width limits; the panes fill whatever width it has (a maximised one).
    setMinimumWidth(MinimumHostWidth());
    Relayout();
}

void OrdersSheetPaneManager::ApplySplitterLocks()
{
    // Starts at 1 because QSplitter never shows its first handle.
    for (int index = 1; index < m_right->count(); ++index)
        if (QSplitterHandle* handle = m_right->handle(index))
            handle->setEnabled(IsSplitterMovable(kChartPane, m_settings.chartVisible));
}

QSize OrdersSheetPaneManager::PaneSize(int paneId) const
{
    switch (paneId)
    {
    case kComplexPane: return m_complex->size();
    case kSecondTablePane: return m_second->size();
    case kSupplySummaryPane: return m_supplySummary->size();
    // A hidden chart reports height 0, which RestorePanes ignores, so a saved hidden chart keeps
    // the computed share.
    case kChartPane: return m_chartPane->isHidden() ? QSize(m_chartPane->width(), 0) : m_chartPane->size();
    case kDemandSummaryPane: return m_demandSummary->size();
    default: return {};
    }
}

void OrdersSheetPaneManager::SetPanesArrangement(OrdersSheetPanesArrangement::Arrangement arrangement)
{
    // Choosing the current arrangement again lays nothing out and emits nothing.
    if (arrangement == m_arrangement)
        return;
    m_arrangement = arrangement;
    Relayout();
    emit LayoutChanged();
}

void OrdersSheetPaneManager::SerializePanes(Settings& node) const
{
    Settings& panes = node[kPanesNode];
    for (int pane : kSavedPanes)
    {
        const QSize size = PaneSize(pane);
        panes[PaneSizeKey(true, pane)] = std::int32_t(size.width());
        panes[PaneSizeKey(false, pane)] = std::int32_t(size.height());
    }
    // The arrangement is stored as an integer and read back through FromStored.
    panes[OrdersSheetPanesArrangement::kKey] = std::int32_t(m_arrangement);
}

void OrdersSheetPaneManager::SavePanesToQ5Format(Q5Settings& node) const
{
    Q5Settings& panes = node["PanesPositions"];
    // Only the two tables' sizes, under the literal "PanesPositions" node.
    for (int pane : {kComplexPane, kSecondTablePane})
    {
        const QSize size = PaneSize(pane);
        panes[PaneSizeKey(true, pane).toStdString()] = std::int32_t(size.width());
        panes[PaneSizeKey(false, pane).toStdString()] = std::int32_t(size.height());
    }
}

void OrdersSheetPaneManager::RestorePanes(const Settings& node)
{
    if (!node.Exists(kPanesNode))
        return;
    const Settings& panes = node[kPanesNode];
    // Of all the sizes SerializePanes writes, only the arrangement and the chart's height are read
    // back.
    if (panes.Exists(OrdersSheetPanesArrangement::kKey))
        m_arrangement = OrdersSheetPanesArrangement::FromStored(panes[OrdersSheetPanesArrangement::kKey].ToInt());
    if (panes.Exists(PaneSizeKey(false, kChartPane)))
    {
        const int chart = panes[PaneSizeKey(false, kChartPane)].ToInt();
        // A zero or negative height, as a hidden chart saves, keeps the chart's computed share.
        if (chart > 0)
        {
            m_chartHeight = chart;
            m_chartSized = true;
        }
    }
    m_rememberedChart = -1;
    Relayout();
}

bool OrdersSheetPaneManager::Toggle(bool& flag, const bool* value)
{
    // A null value flips the flag; for example, flag true with null becomes false, and true is
    // returned.
    const bool wanted = value ? *value : !flag;
    const bool changed = wanted != flag;
    flag = wanted;
    return changed;
}

void OrdersSheetPaneManager::SetSheetMode(const int* mode)
{
    auto& table = m_settings.GetTableSettings();
    const int old = table.GetMode();
    // A null mode toggles; a mode other than the orders or offers mode is ignored.
    const int wanted = mode ? *mode : ToggledMode(old);
    if (wanted != OrdersSheetTableSettings::kOrdersMode && wanted != OrdersSheetTableSettings::kOffersMode)
        return;
    if (wanted == old)
        return;
    // The current width is remembered under the old mode, and only when a parent window exists.
    if (parentWidget())
        m_modeWidths[old] = HostWidth();
    table.SetMode(wanted);
    // Cursors are cleared before the columns change under them.
    m_complex->ClearCursor();
    m_second->ClearCursor();
    RefreshColumns();
    RefreshAll();
    const auto remembered = m_modeWidths.find(wanted);
    // Returns to the new mode's remembered width, or to the preferred width on the first visit.
    emit HostWidthWanted(remembered != m_modeWidths.end() ? remembered->second : PreferredWidth());
    emit LayoutChanged();
}

void OrdersSheetPaneManager::ShowChart(const bool* show)
{
    if (!Toggle(m_settings.chartVisible, show))
        return;
    // Visibility comes first because RefreshAll skips the chart while it is hidden.
    ApplyVisibility();
    RefreshAll();
    emit LayoutChanged();
}

void OrdersSheetPaneManager::LockColumns(const bool* lock)
{
    if (!Toggle(m_settings.columnsLocked, lock))
        return;
    RefreshColumns();
    emit LayoutChanged();
}

void OrdersSheetPaneManager::ShowSummaryWnd(const bool* show)
{
    // Nothing would be left of the window.
    if (show && !*show && !m_settings.ordersPaneVisible)
        return;
    if (!show && m_settings.summaryVisible && !m_settings.ordersPaneVisible)
        return;
    if (!Toggle(m_settings.summaryVisible, show))
        return;
    ApplyVisibility();
    RefreshAll();
    if (parentWidget())
        emit HostWidthWanted(HostWidth() + (m_settings.summaryVisible ? 1 : -1) * (kRightColumnWidth + kSplitterWidth));
    emit LayoutChanged();
}

void OrdersSheetPaneManager::ShowRowCurrValue(const bool* show)
{
    if (!Toggle(m_settings.rowCurrValueVisible, show))
        return;
    // Only the complex pane has the current-value row; Relayout follows because LeftSplit depends
    // on its shown row height.
    m_complex->SetupColumns();
    Relayout();
    m_complex->Redraw(false);
    emit LayoutChanged();
}

void OrdersSheetPaneManager::ShowOrdersPane(const bool* show)
{
    // Hiding the orders pane is refused while the summaries are hidden.
    if (show && !*show && !m_settings.summaryVisible)
        return;
    if (!show && m_settings.ordersPaneVisible && !m_settings.summaryVisible)
        return;
    // Read before the toggle so that hiding remembers the width the pane had while shown.
    const int hostWidth = HostWidth();
    if (!Toggle(m_settings.ordersPaneVisible, show))
        return;
    // Hiding asks for kNarrowWidth; showing returns to the remembered width once and then forgets
    // it.
    int wanted = kNarrowWidth;
    if (!m_settings.ordersPaneVisible)
    {
        m_ordersPaneWidth = hostWidth;
    }
    else
    {
        // A sheet whose pane was hidden when it was read from its file has no width to go back to:
        // it takes the width at which the orders show whole.
        wanted = m_ordersPaneWidth > 0 ? m_ordersPaneWidth : PreferredWidth();
        m_ordersPaneWidth = -1;
    }
    ApplyVisibility();
    if (parentWidget())
        emit HostWidthWanted(wanted);
    emit LayoutChanged();
}

void OrdersSheetPaneManager::ShowVScroll(const bool* show)
{
    if (!Toggle(m_settings.vScrollVisible, show))
        return;
    RefreshColumns();
    emit LayoutChanged();
}

void OrdersSheetPaneManager::ShowCursor(const bool* show)
{
    if (!Toggle(m_settings.cursorVisible, show))
        return;
    m_complex->Redraw(false);
    m_second->Redraw(false);
    emit LayoutChanged();
}

void OrdersSheetPaneManager::SetRealBorder(int kind, double value)
{
    // An invalid border throws before any setting changes.
    if (!IsValidBorder(value))
        throw InvalidArgException(QStringLiteral("OrdersSheetPaneManager::SetRealBorder: %1").arg(value));
    m_settings.borderKind = kind;
    m_settings.borderValue = value;
    RefreshPriceLevel();
    emit LayoutChanged();
}

void OrdersSheetPaneManager::MoveColumn(int from, int to)
{
    // When the settings refuse the move, nothing is refreshed or emitted.
    if (!m_settings.GetTableSettings().MoveColumn(from, to))
        return;
    RefreshColumns();
    m_complex->Redraw(false);
    m_second->Redraw(false);
    emit LayoutChanged();
}

void OrdersSheetPaneManager::SetColumnVisible(int displayPos, const bool* visible)
{
    auto& table = m_settings.GetTableSettings();
    const int mode = table.GetMode();
    // Positions outside the current mode's display count are ignored.
    if (displayPos < 0 || displayPos >= OrdersSheetTableSettings::GetDisplayCount(mode))
        return;
    auto& column = table.GetColumnForDisplayPos(mode, displayPos);
    const bool wanted = visible ? *visible : !column.visible;
    if (wanted == column.visible)
        return;
    if (!wanted)
    {
        int shown = 0;
        // Counts the shown columns across every display position of the mode.
        for (int pos = 0; pos < OrdersSheetTableSettings::GetDisplayCount(mode); ++pos)
            shown += table.GetColumnForDisplayPos(mode, pos).visible ? 1 : 0;
        // The last shown column stays.
        if (shown <= 1)
            return;
    }
    column.visible = wanted;
    RefreshColumns();
    m_complex->Redraw(false);
    m_second->Redraw(false);
    emit LayoutChanged();
}
