/*
 * Hosts one side's SummaryInfoDlg in a child host widget and sizes that host so that all of the
 * summary, just over half of it, or none of it shows. Side 0 keeps the summary's bottom in view
 * and side 1 its top. UpdateSummary stores a group's figures and calls WriteNumbers. WriteNumbers
 * formats each kind of number over this pane and its paired partner together, at the narrowest
 * visible summary's number width. The summary's NumbersOutOfPlace signal triggers WriteNumbers
 * again, and Pair links the two sides' panes both ways.
 */
#include "orderssheet/ui/OrderSheetDlgContainer.h"

#include "core/engine/InvalidArgException.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OSSummaryNumbers.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "platform/base/ColorRef.h"
#include "platform/base/Number2String.h"

#include <QPainter>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace
{
// The column kinds whose precisions give the decimals for the group counts and for the values and
// averages.
constexpr int kCountKind = 3;
constexpr int kValueKind = 4;
}

OrderSheetDlgContainer::OrderSheetDlgContainer(int side, const OrdersSheetPaneData& paneData, QWidget* parent)
    : QWidget(parent)
    , m_side(side)
    , m_paneData(paneData)
{
    if (!m_paneData.settings)
        throw InvalidArgException(QStringLiteral("OrderSheetDlgContainer: brak danych panelu"));
    // The host clips the summary: Layout moves the summary inside it so that only the wanted part
    // shows.
    m_host = new QWidget(this);
    m_host->setObjectName(QStringLiteral("1043"));
    m_summary = new SummaryInfoDlg(m_side, m_paneData.owner, m_paneData.settings, m_host);
    m_summary->adjustSize();
    // Read after adjustSize so the height matches the summary's first contents; PartCount treats 0
    // as nothing to place.
    m_summaryHeight = m_summary->sizeHint().height();
    connect(m_summary, &SummaryInfoDlg::NumbersOutOfPlace, this, &OrderSheetDlgContainer::WriteNumbers);
}

OrderSheetDlgContainer::~OrderSheetDlgContainer()
{
    // The summary goes after this pane's own fields: neither it nor the partner may ask this pane
    // to write any more.
    disconnect(m_summary, nullptr, this, nullptr);
    if (m_partner)
        m_partner->m_partner = nullptr;
}

int OrderSheetDlgContainer::PartCount(int height, int summaryHeight)
{
    // A summary made while hidden has no height yet: nothing of it can be placed.
    if (summaryHeight <= 0 || height <= 0)
        return 0;
    // Counts whole halves of the summary: with summaryHeight 100, a height of 120 gives int(2.4) =
    // 2 (capped at 2), 60 gives 1 and 40 gives 0.
    return std::min(2, int(height / (0.5 * summaryHeight)));
}

int OrderSheetDlgContainer::HostHeight(int parts, int summaryHeight)
{
    if (parts >= 2)
        return summaryHeight;
    // One part shows 51% of the summary, so with summaryHeight 100 the host is 51 tall.
    return parts == 1 ? int(0.51 * summaryHeight) : 0;
}

void OrderSheetDlgContainer::resizeEvent(QResizeEvent*)
{
    // A wider or narrower summary asks for its numbers in another format as it is resized.
    Layout();
}

void OrderSheetDlgContainer::Layout()
{
    const int parts = PartCount(height(), m_summaryHeight);
    m_host->setVisible(parts > 0);
    const int hostHeight = HostHeight(parts, m_summaryHeight);
    // Side 0 docks the host at the pane's bottom: with height 300 and host 51, the host's top is
    // at 249.
    m_host->setGeometry(0, m_side == 0 ? height() - hostHeight : 0, width(), hostHeight);
    // A negative top pushes the summary up so its bottom shows: a 51 host and a 100 summary give
    // -49.
    const int summaryTop = m_side == 0 ? hostHeight - m_summaryHeight : 0;
    m_summary->setGeometry(0, summaryTop, width(), m_summaryHeight);
    // Only what the host shows of the summary: a group it would cut is left out whole.
    const QRect shown(0, -summaryTop, width(), hostHeight);
    const auto inView = [&](int group) { return shown.contains(m_summary->GroupRect(group)); };
    m_summary->SetGroupsInView(inView(SummaryInfoDlg::kGroupA), inView(SummaryInfoDlg::kGroupB));
    // The background is repainted only when the number of visible parts changes, not on every
    // resize.
    if (parts != m_lastPartCount)
    {
        m_lastPartCount = parts;
        update();
    }
}

void OrderSheetDlgContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const auto colour = ColorRef(quint32(m_paneData.settings->GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor)));
    painter.fillRect(rect(), colour.ToQColor(QColor(0x64, 0x64, 0x64)));
}

QString OrderSheetDlgContainer::FormatValue(double value, int columnKind) const
{
    const auto& precision =
        m_paneData.settings->GetTableSettings().GetColumnPrecision(OrdersSheetTableSettings::kOrdersMode, columnKind);
    const QString format = QStringLiteral("%s");
    // The summary's font and number width are used only while it is shown and has a width;
    // otherwise the number is written with the precisions alone.
    if (m_summary && m_summary->isVisible() && m_summary->width() > 0)
        return Number2String(format, m_summary->font(), m_summary->NumberWidth(), value, precision.Min(), precision.Value()).Text();
    return Number2String(format, value, precision.Min(), precision.Value()).Text();
}

QStringList OrderSheetDlgContainer::FullGroupTexts(int groupKind) const
{
    const GroupFigures& figures = groupKind == SummaryInfoDlg::kTotalsGroupKind ? m_totals : m_priceLevel;
    if (!figures.set)
        return {};
    const OrdersSheetTableSettings& table = m_paneData.settings->GetTableSettings();
    const auto whole = [&](double value, int columnKind) {
        const auto& precision = table.GetColumnPrecision(OrdersSheetTableSettings::kOrdersMode, columnKind);
        // Without a width, the larger of the column's two precisions is used as the decimals, so
        // nothing is shortened.
        return OSSummaryNumbers::Format({value}, std::max(precision.Min(), precision.Value())).front();
    };
    return {Heading(groupKind, figures), whole(figures.count, kCountKind), whole(figures.value, kValueKind),
            whole(figures.average, kValueKind)};
}

void OrderSheetDlgContainer::Pair(OrderSheetDlgContainer& supply, OrderSheetDlgContainer& demand)
{
    supply.m_partner = &demand;
    demand.m_partner = &supply;
}

QString OrderSheetDlgContainer::Heading(int groupKind, const GroupFigures& figures) const
{
    const QString sideWord = m_side == 0 ? QStringLiteral("Podaż") : QStringLiteral("Popyt");
    if (groupKind == SummaryInfoDlg::kTotalsGroupKind)
        return sideWord;
    if (m_paneData.priceLevelKind == OrdersSheetPaneData::kPriceLevelUpToLimit)
        return QStringLiteral("%1 do %2").arg(sideWord, FormatValue(figures.limit, 1));
    // The fraction is written as a percent with two decimals: 0.05 gives 5.00 after the side word.
    return QString::asprintf("%s %0.2f%s", sideWord.toUtf8().constData(), m_paneData.priceLevelFraction * 100, "%");
}

void OrderSheetDlgContainer::WriteNumbers()
{
    std::vector<OrderSheetDlgContainer*> panes{this};
    if (m_partner)
        panes.push_back(m_partner);
    struct Group
    {
        OrderSheetDlgContainer* pane;
        int kind;
        const GroupFigures* figures;
    };
    // Group index i matches counts[i] and values[2i] and values[2i+1]. If this pane has both
    // groups and the partner only totals, that gives 3 groups, 3 counts and 6 values.
    std::vector<Group> groups;
    std::vector<double> counts;
    std::vector<double> values;
    // A summary out of sight has no width to write for: it asks again when it shows.
    std::optional<int> width;
    for (OrderSheetDlgContainer* pane : panes)
    {
        for (const int kind : {SummaryInfoDlg::kTotalsGroupKind, SummaryInfoDlg::kPriceLevelGroupKind})
        {
            const GroupFigures& figures = kind == SummaryInfoDlg::kTotalsGroupKind ? pane->m_totals : pane->m_priceLevel;
            if (!figures.set)
                continue;
            groups.push_back({pane, kind, &figures});
            counts.push_back(figures.count);
            values.push_back(figures.value);
            values.push_back(figures.average);
        }
        // Only visible summaries limit the width. The smallest one wins, so every shared number
        // fits in the narrowest summary; if none is visible, the formats ignore width.
        if (pane->m_summary->isVisible())
            width = std::min(width.value_or(INT_MAX), pane->m_summary->NumberWidth());
    }
    const OrdersSheetTableSettings& table = m_paneData.settings->GetTableSettings();
    const auto decimals = [&](int columnKind) {
        const auto& precision = table.GetColumnPrecision(OrdersSheetTableSettings::kOrdersMode, columnKind);
        return std::max(precision.Min(), precision.Value());
    };
    // This pane's font measures both panes' numbers, so the partner's summary is assumed to draw
    // in a font like it.
    const QFontMetrics metrics(m_summary->font());
    const auto format = [&](const std::vector<double>& numbers, int columnKind) {
        return width ? OSSummaryNumbers::Format(numbers, decimals(columnKind), metrics, *width)
                     : OSSummaryNumbers::Format(numbers, decimals(columnKind));
    };
    const std::vector<QString> countTexts = format(counts, kCountKind);
    const std::vector<QString> valueTexts = format(values, kValueKind);
    for (std::size_t index = 0; index < groups.size(); ++index)
    {
        const Group& group = groups[index];
        group.pane->m_summary->SetGroupTexts(group.kind, group.pane->Heading(group.kind, *group.figures), countTexts[index],
                                             valueTexts[2 * index], valueTexts[2 * index + 1]);
    }
    // Each summary learns whether it was visible when its numbers were written.
    for (OrderSheetDlgContainer* pane : panes)
        pane->m_summary->NumbersWritten(pane->m_summary->isVisible());
}

void OrderSheetDlgContainer::SetPriceLevel(int kind, double fraction)
{
    m_paneData.priceLevelKind = kind;
    m_paneData.priceLevelFraction = fraction;
}

void OrderSheetDlgContainer::UpdateSummary(int groupKind, const OSSummaryValues& summary)
{
    const bool totals = groupKind == SummaryInfoDlg::kTotalsGroupKind;
    const double count = totals ? summary.orderCount : summary.count;
    const double value = totals ? summary.totalValue : summary.value;
    GroupFigures& figures = totals ? m_totals : m_priceLevel;
    // The average is 0 when the count is 0, rather than a division by zero: value 1000 over count
    // 4 gives 250.
    figures = {true, count, value, count != 0 ? value / count : 0, summary.limit};
    m_summary->SetShowPriceLevel(true);
    WriteNumbers();
    // The groups show with their first figures: the summary is as tall as they make it.
    if (const int summaryHeight = m_summary->sizeHint().height(); summaryHeight != m_summaryHeight)
    {
        m_summaryHeight = summaryHeight;
        Layout();
        // Layout has already placed the summary at its new height before listeners may give the
        // pane another height.
        emit SummaryHeightChanged();
    }
}
