/*
 * Draws the summary chart from OSSummaryChartData: two series as bars and two as lines, each point
 * centred in one of equal-width categories. Shares are scaled about a horizontal middle line.
 * Update recomputes the data from supply and demand values, passing the previous data in, and
 * repaints. SetSettings supplies style colours and number precision. Without settings, fallback
 * colours are drawn and no tooltip appears. Mouse tracking is on, so every move runs HitTest and
 * then TooltipFor, even with no button pressed.
 */
#include "orderssheet/ui/OrdersSheetSummaryChartCtrl.h"

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "platform/base/ColorRef.h"
#include "platform/base/Number2String.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace
{
// Fraction of a category's width that a bar fills.
constexpr double kBarWidth = 0.7;
// Pixels either way within which a line point counts as hit, a 9 by 9 square.
constexpr int kHitRadius = 4;
const QColor kDarkViolet(148, 0, 211);

// Looks are indexed by series number, so their order must follow the OSSummaryChartData series
// indices.
struct SeriesLook
{
    int parameter;
    QColor fallback;
    bool bars;
};

const SeriesLook kSeriesLooks[OSSummaryChartData::kSeriesCount] = {
    {StyleOrdersSheet::ParamChartSellTotalValColor, Qt::red, true},
    {StyleOrdersSheet::ParamChartBuyTotalValColor, Qt::blue, true},
    {StyleOrdersSheet::ParamChartSellRealValColor, Qt::red, false},
    {StyleOrdersSheet::ParamChartBuyRealValColor, Qt::blue, false},
};

// The width is split evenly among the points. For example, 400 pixels over 8 points gives 50 each.
double CategoryWidth(const QSize& size)
{
    return double(size.width()) / OSSummaryChartData::kPointCount;
}
}

OrdersSheetSummaryChartCtrl::OrdersSheetSummaryChartCtrl(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    setObjectName(QStringLiteral("10000004"));
}

void OrdersSheetSummaryChartCtrl::SetSettings(const OrdersSheetSettings* settings)
{
    m_settings = settings;
    update();
}

void OrdersSheetSummaryChartCtrl::Update(const OSSummaryValues& supply, const OSSummaryValues& demand)
{
    m_data = OSSummaryChartData::Compute(supply, demand, m_data);
    update();
}

// A style value read as a colour. The fallback applies when there are no settings, and it is also
// handed to ToQColor.
QColor OrdersSheetSummaryChartCtrl::StyleColour(int parameter, const QColor& fallback) const
{
    if (!m_settings)
        return fallback;
    return ColorRef(quint32(m_settings->GetStyle()->GetValue(parameter))).ToQColor(fallback);
}

// Share 0 lies on the middle line, 1 on the top edge and -1 on the bottom edge. With height 200,
// share 0.5 gives y 50 and -0.5 gives y 150. With a category width of 50, point 2 sits at x 125.
QPointF OrdersSheetSummaryChartCtrl::PointPosition(const QSize& size, int point, double share)
{
    const double half = size.height() / 2.0;
    return QPointF(CategoryWidth(size) * (point + 0.5), half - share * half);
}

void OrdersSheetSummaryChartCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, StyleColour(StyleOrdersSheet::ParamChartSummChartBkgColor, Qt::white));
    // For example, a 50-pixel category gives bars 35 pixels wide.
    const double barWidth = CategoryWidth(size()) * kBarWidth;
    for (int series = 0; series < OSSummaryChartData::kSeriesCount; ++series)
    {
        const SeriesLook& look = kSeriesLooks[series];
        const QColor colour = StyleColour(look.parameter, look.fallback);
        const auto& shares = m_data.Get(series).shares;
        if (look.bars)
        {
            for (int point = 0; point < OSSummaryChartData::kPointCount; ++point)
            {
                const QPointF zero = PointPosition(size(), point, 0);
                const QPointF top = PointPosition(size(), point, shares[std::size_t(point)]);
                // The rectangle spans from the middle line to the share, whichever is higher, so
                // negative shares draw downward.
                painter.fillRect(QRectF(QPointF(zero.x() - barWidth / 2, std::min(zero.y(), top.y())),
                                        QSizeF(barWidth, std::fabs(zero.y() - top.y()))),
                                 colour);
            }
            continue;
        }
        painter.setPen(QPen(colour, 2));
        // Antialiasing is on for lines only. It is turned off again so later bars, the middle line
        // and the frame stay crisp.
        painter.setRenderHint(QPainter::Antialiasing, true);
        QPolygonF line;
        for (int point = 0; point < OSSummaryChartData::kPointCount; ++point)
            line << PointPosition(size(), point, shares[std::size_t(point)]);
        painter.drawPolyline(line);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // The middle line is drawn after the series, so it shows over the bars.
    painter.setPen(StyleColour(StyleOrdersSheet::ParamChartSummChartGridColor, kDarkViolet));
    painter.drawLine(QPointF(area.left(), area.height() / 2.0), QPointF(area.right(), area.height() / 2.0));
    painter.setPen(StyleColour(StyleOrdersSheet::ParamChartSummWindowFrameColor, kDarkViolet));
    // The rectangle is shrunk by one so the frame's right and bottom edges fall inside the widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

std::optional<std::pair<int, int>> OrdersSheetSummaryChartCtrl::HitTest(const QPoint& position) const
{
    // Line points first: they lie on top of the bars.
    for (int series : {OSSummaryChartData::SupplyLine, OSSummaryChartData::DemandLine})
    {
        for (int point = 0; point < OSSummaryChartData::kPointCount; ++point)
        {
            const QPointF at = PointPosition(size(), point, m_data.Get(series).shares[std::size_t(point)]);
            if (std::fabs(at.x() - position.x()) <= kHitRadius && std::fabs(at.y() - position.y()) <= kHitRadius)
                return std::make_pair(series, point);
        }
    }
    // Otherwise the category under the mouse is used. Above the middle line means SupplyBars,
    // below it DemandBars, and it is a hit only if the mouse is no farther from the middle line
    // than the bar's end. With zeroY 100 and the bar top at 60, y 70 hits (30 ≤ 40) but y 50
    // misses.
    const int point = int(position.x() / CategoryWidth(size()));
    if (point < 0 || point >= OSSummaryChartData::kPointCount)
        return std::nullopt;
    const double zeroY = PointPosition(size(), point, 0).y();
    const int series = position.y() < zeroY ? OSSummaryChartData::SupplyBars : OSSummaryChartData::DemandBars;
    const QPointF top = PointPosition(size(), point, m_data.Get(series).shares[std::size_t(point)]);
    if (std::fabs(position.y() - zeroY) > std::fabs(top.y() - zeroY))
        return std::nullopt;
    return std::make_pair(series, point);
}

QString OrdersSheetSummaryChartCtrl::TooltipFor(int series, int point) const
{
    // An empty text hides the tooltip, as with no settings or indices out of range.
    if (!m_settings || series < 0 || series >= OSSummaryChartData::kSeriesCount || point < 0 ||
        point >= OSSummaryChartData::kPointCount)
        return {};
    const double raw = m_data.Get(series).raw[std::size_t(point)];
    // The count point prints without decimals. The other points use the precision of column 1 in
    // orders mode.
    if (point == OSSummaryChartData::CountPoint)
        return OSSummaryChartData::TooltipText(series, point, Number2String::Format(raw, 0));
    const auto& precision = m_settings->GetTableSettings().GetColumnPrecision(OrdersSheetTableSettings::kOrdersMode, 1);
    return OSSummaryChartData::TooltipText(series, point,
                                           Number2String(QStringLiteral("%s"), raw, precision.Min(), precision.Value()).Text());
}

void OrdersSheetSummaryChartCtrl::mouseMoveEvent(QMouseEvent* event)
{
    const std::optional<std::pair<int, int>> hit = HitTest(event->position().toPoint());
    const QString text = hit ? TooltipFor(hit->first, hit->second) : QString();
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), text, this);
}
