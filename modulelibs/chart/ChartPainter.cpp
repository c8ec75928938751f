/*
 * Draws one chart frame from a chart document (its parameters, views and series), its price bars
 * and a layout that gives each view's rectangle, scales and bar positions. Paint fills the window,
 * then draws the header, then each view with its axes and clipped series, then formations, the
 * records table and the pointer overlay, and finally a centred message. ValueTicks and TimeTicks
 * decide once where ticks and labels go and whether each label is shown; both the painting and
 * AxisLabels use their results, so what AxisLabels reports matches what is drawn. Series colours
 * and widths come from SeriesParam, which prefers the user's display setting, then the style, then
 * the default.
 */
#include "modulelibs/chart/ChartPainter.h"

#include "modulelibs/chart/ChartPriceTexts.h"
#include "modulelibs/chart/ChartStyles.h"
#include "modulelibs/chart/ChartTimeAxis.h"
#include "modulelibs/chart/FormationPainter.h"
#include "styles/engine/StyleChartWindow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The axes' marks at their labels, in pixels.
constexpr int kMarkerLength = 4;


// Unpacks a colour stored as an int, with red in the lowest byte, then green, then blue. For
// example 0x0000FF gives red 255 and 0x00FF00 gives green 255; the top byte is ignored.
QColor Color(int value)
{
    // The cast to unsigned keeps the shifts free of sign extension when the top bit is set.
    const auto ref = static_cast<quint32>(value);
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// Round steps for the grid: 1, 2 or 5 times a power of ten.
double GridStep(double span, int lines)
{
    // Splits the span into at most the requested count of lines; a count of zero or less is
    // treated as one.
    const double raw = span / std::max(lines, 1);
    // For example, span 100 over 8 lines gives raw 12.5 and power 10. The factor 1 gives 10, which
    // is below 12.5, so factor 2 gives the step 20.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (raw <= factor * power)
            return factor * power;
    // Reached only if rounding keeps raw above 10 times its power, so the next power of ten is
    // used.
    return 10.0 * power;
}

// A series' colour or value: the display parameter the user set on it, else its element
// style's, else the look's default.
int SeriesParam(const ChartDocument& document, const ChartSeries& series, int parameter)
{
    // The user's own display parameter on the series wins over everything else.
    if (const std::optional<int> value = document.SeriesDisplay(series, parameter))
        return *value;
    if (const std::optional<int> value = ChartStyles::SeriesValue(document, &series, parameter))
        return *value;
    // Used when neither the series nor its element style sets the parameter.
    return ChartDocument::DefaultParam(2, parameter);
}

// The width of a series' bodies (candles, bars' ticks, columns) and of its line. Width type 0
// counts the width in pixels: the line's pen, while bodies fill their usual share of a bar's slot.
// Width type 1 counts it in hundredths of the slot, for the bodies and the line alike.
constexpr double kBodyShare = 0.7;

// Any non-zero width type counts the width in hundredths of the slot.
bool WidthInSlots(const ChartDocument& document, const ChartSeries& series)
{
    return SeriesParam(document, series, 0) != 0;
}

double BodyWidth(const ChartDocument& document, const ChartSeries& series, double slot)
{
    // With a 10 pixel slot and width type 0, the body is 7 pixels wide whatever the width
    // parameter says.
    if (!WidthInSlots(document, series))
        return std::max(1.0, slot * kBodyShare);
    // With width type 1, a 10 pixel slot and width 50, the body is 5 pixels wide. The width is
    // clamped to 1..100 and the result is never under one pixel.
    return std::max(1.0, slot * std::clamp(SeriesParam(document, series, 1), 1, 100) / 100.0);
}

double LineWidth(const ChartDocument& document, const ChartSeries& series, double slot)
{
    // A width of zero or less still draws a 1 pixel line.
    const int width = std::max(1, SeriesParam(document, series, 1));
    // With width type 1, a 10 pixel slot and width 30, the line is 3 pixels wide; with width type
    // 0 it is simply 30 pixels.
    return WidthInSlots(document, series) ? std::max(1.0, slot * std::min(width, 100) / 100.0) : width;
}

Qt::PenStyle LineStyle(int type)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                          Qt::DashDotDotLine};
    // Line types 0 to 4 pick a dash pattern; any other value falls back to a solid line.
    return type >= 0 && type < 5 ? styles[type] : Qt::SolidLine;
}

const ChartLayout::Scale& ScaleOf(const ChartLayout::ViewArea& view, const ChartSeries& series)
{
    // Series flagged for the right axis are scaled by the view's right scale, all others by its
    // left one.
    return series.rightAxis ? view.right : view.left;
}

}

ChartPainter::ChartPainter(const ChartDocument& document, const ChartBars& bars, const ChartLayout& layout)
    : m_document(document)
    , m_bars(bars)
    , m_layout(layout)
{
}

ChartPainter::ViewLook ChartPainter::LookOf(const ChartLayout::ViewArea& area) const
{
    // The area's view id is dereferenced without a check, so it must name a view that the document
    // has.
    const ChartView& view = *m_document.View(area.viewId);
    return {view, ChartStyles::ViewFont(m_document, view, ChartDocument::kAxisFontSize),
            ChartStyles::ViewFont(m_document, view, ChartDocument::kHeaderFontSize)};
}

void ChartPainter::Paint(QPainter& painter, const QRect& client, const ChartOverlay& overlay) const
{
    // The document's parameter 6 fills the whole client rectangle before anything else is drawn,
    // so every later layer lies over it.
    painter.fillRect(client, Color(m_document.Param(0, 6)));
    ChartPriceTexts::PaintHeader(painter, m_document, m_bars, m_layout);
    for (const ChartLayout::ViewArea& view : m_layout.Views())
        PaintView(painter, view, client);
    painter.setFont(ChartStyles::AxisFont(m_document));
    // Formations are drawn after all the views, so they lie over the series, in the axis font set
    // just before.
    FormationPainter::Paint(painter, m_document, m_bars, m_layout, overlay.formationLabels);
    if (!m_layout.RecordsRect().isNull())
        PaintRecords(painter);
    PaintOverlay(painter, overlay);
    // The message is drawn last, over everything. A caller's message is shown even when bars
    // exist; with no bars and no message a fixed text is shown.
    if (m_bars.Count() == 0 || !overlay.message.isEmpty())
    {
        painter.setPen(Color(m_document.Param(0, 11)));
        painter.drawText(client, Qt::AlignCenter,
                         overlay.message.isEmpty() ? QStringLiteral("Brak danych") : overlay.message);
    }
}

std::vector<ChartPainter::AxisLabel> ChartPainter::AxisLabels(const QRect& client) const
{
    std::vector<AxisLabel> labels;
    // The right scale's labels come before the left one's within each view.
    for (const ChartLayout::ViewArea& view : m_layout.Views())
    {
        const ViewLook look = LookOf(view);
        for (const auto* scale : {&view.right, &view.left})
            if (scale->valid)
                for (const Tick& tick : ValueTicks(view, *scale, scale == &view.right, client, look))
                    if (!tick.label.text.isEmpty())
                        labels.push_back(tick.label);
        if (!view.timeAxis.isNull())
            for (const Tick& tick : TimeTicks(view, client, QFontMetricsF(look.labels)))
                labels.push_back({tick.label.rect, tick.label.text, look.labels});
    }
    return labels;
}

void ChartPainter::PaintView(QPainter& painter, const ChartLayout::ViewArea& area, const QRect& client) const
{
    const ViewLook look = LookOf(area);
    // A selected view is framed with a 2 pixel pen instead of 1.
    const bool selected = area.viewId == m_document.selectedView;
    painter.setFont(look.labels);
    // A panel in a style of its own has its scales and time axis on its style's background, so
    // its labels read in that style's colours.
    if (ChartStyles::HasOwnViewStyle(m_document, look.view))
    {
        if (const std::optional<int> background = ChartStyles::ViewValue(m_document, look.view, StyleChartWindow::ParamBkColor))
        {
            // The filled band spans the view and its time axis vertically, and horizontally runs
            // from the window's left edge to the end of the right value axis, clipped to the
            // window.
            QRect whole = area.rect.united(area.timeAxis.isNull() ? area.rect : area.timeAxis);
            whole.setLeft(client.left());
            whole.setRight(std::min(client.right(), area.rect.right() + ChartLayout::kValueAxisWidth));
            painter.fillRect(whole, Color(*background));
        }
    }
    // The view's own rectangle is filled over the style band, so only the axes keep the style's
    // background.
    painter.fillRect(area.rect, Color(m_document.ViewParam(look.view, 6)));
    painter.setPen(QPen(Color(m_document.ViewParam(look.view, 16)), selected ? 2 : 1));
    painter.drawRect(area.rect.adjusted(0, 0, -1, -1));
    // Axes are drawn before the series, so the grid lines lie under the series.
    if (area.right.valid)
        PaintValueAxis(painter, area, look.view, ValueTicks(area, area.right, true, client, look), true);
    if (area.left.valid)
        PaintValueAxis(painter, area, look.view, ValueTicks(area, area.left, false, client, look), false);
    if (!area.timeAxis.isNull())
        PaintTimeAxis(painter, area, look.view, TimeTicks(area, client, QFontMetricsF(look.labels)));
    painter.save();
    // Series are clipped to the view, so values outside the scale never draw over the axes or the
    // neighbouring views.
    painter.setClipRect(area.rect);
    for (const ChartSeries* series : m_document.SeriesOfView(area.viewId))
        PaintSeries(painter, area, *series);
    // Restoring drops the clip before the last-value labels, which sit on the value axis outside
    // the view's rectangle.
    painter.restore();
    painter.save();
    painter.setFont(look.values);
    // The last-value labels are drawn after the series, so they lie over them.
    ChartPriceTexts::PaintValueLabels(
        painter, ChartPriceTexts::ValueLabels(m_document, m_bars, m_layout, area, QFontMetricsF(look.values)));
    painter.restore();
}

std::vector<ChartPainter::Tick> ChartPainter::ValueTicks(const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                                                         bool right, const QRect& client, const ViewLook& look) const
{
    std::vector<Tick> ticks;
    const QFontMetricsF metrics(look.labels);
    // About one line per 40 pixels of height, and at least 2. For example, a 200 pixel view asks
    // for 5 lines.
    const double step = GridStep(scale.maximum - scale.minimum, std::max(2, view.rect.height() / 40));
    // Right labels start 4 pixels past the view's right edge; left labels start 2 pixels into the
    // axis strip to the left of the view.
    const double x = right ? view.rect.right() + 4 : view.rect.left() - ChartLayout::kValueAxisWidth + 2;
    // Fractional steps get just enough decimals to tell ticks apart. A step of 0.2 gives 1 decimal
    // and 0.05 gives 2, with at most 6.
    const int decimals = step >= 1.0 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(step))));
    const double labelHeight = std::ceil(metrics.height());
    // A view lower than a label has no room for one: it would run over the view below or be cut.
    if (view.rect.height() < labelHeight)
        return ticks;
    // The last values' labels stand over the scale's own.
    const std::vector<ChartPriceTexts::ValueLabel> values =
        right ? ChartPriceTexts::ValueLabels(m_document, m_bars, m_layout, view, QFontMetricsF(look.values))
              : std::vector<ChartPriceTexts::ValueLabel>{};
    // Values rise while y falls, so each label is compared with the top of the last one kept.
    // Infinity lets the first label through.
    double lastTop = std::numeric_limits<double>::infinity();
    // Ticks start at the first multiple of the step at or above the scale's minimum.
    for (double value = std::ceil(scale.minimum / step) * step; value <= scale.maximum; value += step)
    {
        // The minimum maps to the view's bottom and the maximum to bottom minus height.
        const double y = view.rect.bottom() - (value - scale.minimum) / (scale.maximum - scale.minimum) * view.rect.height();
        const QString text = QString::number(value, 'f', decimals) + (scale.percent ? QStringLiteral("%") : QString());
        // A label at the view's edge (its maximum, its minimum) moves inside rather than being cut.
        const double top = std::clamp(y - labelHeight / 2.0, static_cast<double>(view.rect.top()),
                                      std::max<double>(view.rect.top(), view.rect.bottom() + 1 - labelHeight));
        // A label wider than the scale (a large font) moves in from the window's edge.
        const double width = std::ceil(metrics.horizontalAdvance(text)) + 1;
        // The label never starts left of the window, even when pushing it in from the right edge
        // would put it there.
        const double left = std::max<double>(client.left(), std::min(x, client.right() + 1 - width));
        // Labels written over each other would read as another figure: one that would reach the
        // label below it is left out.
        if (top + labelHeight > lastTop)
            continue;
        const QRectF box(left, top, width, labelHeight);
        // Its grid line stays.
        const bool covered =
            std::any_of(values.begin(), values.end(), [&box](const auto& value) { return value.box.intersects(box); });
        ticks.push_back({y, {box, covered ? QString() : text, look.labels}});
        // Only labels that are kept move the limit, so a skipped label does not block the next
        // one.
        lastTop = top;
    }
    return ticks;
}

std::vector<ChartPainter::Tick> ChartPainter::TimeTicks(const ChartLayout::ViewArea& view, const QRect& client,
                                                        const QFontMetricsF& metrics) const
{
    std::vector<Tick> ticks;
    // With no bars shown there is no range to label.
    if (m_layout.ShownCount() <= 0)
        return ticks;
    const ChartTimeAxis::Labels axis =
        ChartTimeAxis::Make(m_bars, m_layout.FirstBar(), m_layout.LastBar(), m_layout.BarWidth(),
                            m_document.request.interval == DataRequestParams::kDay);
    // Labels stay whole: the first and last move in from the axis' ends, none leaves the window.
    const double from = std::max<double>(view.timeAxis.left(), client.left());
    // The +1 turns the inclusive right pixel into an exclusive bound, so from..to is the usable
    // width.
    const double to = std::min<double>(view.timeAxis.right(), client.right()) + 1;
    const double height = std::max<double>(view.timeAxis.height(), std::ceil(metrics.height()));
    // When the axis is lower than the font, the label moves up so that it still ends inside the
    // window.
    const double top = std::min<double>(view.timeAxis.top(), client.bottom() + 1 - height);
    double lastRight = -std::numeric_limits<double>::infinity();
    for (const ChartTimeAxis::Label& label : axis.labels)
    {
        const double x = m_layout.BarX(label.bar);
        // Each label is at least the axis' own label width, and at least its text plus 4 pixels.
        const double width = std::max<double>(axis.width, std::ceil(metrics.horizontalAdvance(label.text)) + 4);
        // A label wider than the whole usable span could not be placed, so labelling stops at the
        // first such label.
        if (width > to - from)
            break;
        // The label is centred on its bar, then shifted inside from..to.
        const double left = std::clamp(x - width / 2.0, from, to - width);
        // A label that would overlap the one before it is skipped, and the next one is tried.
        if (left < lastRight)
            continue;
        ticks.push_back({x, {QRectF(left, top, width, height), label.text, QFont()}});
        lastRight = left + width;
    }
    return ticks;
}

void ChartPainter::PaintValueAxis(QPainter& painter, const ChartLayout::ViewArea& area, const ChartView& view,
                                  const std::vector<Tick>& ticks, bool right) const
{
    const QColor labels = Color(m_document.ViewParam(view, 11));
    const QColor markers = Color(m_document.ViewParam(view, StyleChartWindow::ParamMarkersColor));
    // Only the right scale draws horizontal grid lines, so a view with both scales gets a single
    // set.
    const bool grid = right && ChartStyles::HorizontalGrid(m_document, view);
    const QPen gridPen = ChartStyles::GridPen(m_document, view);
    const double edge = right ? area.rect.right() + 1 : area.rect.left() - 1;
    // Markers run 3 pixels outward from the view's frame: to the right for the right scale, to the
    // left for the left scale.
    const double outward = right ? kMarkerLength - 1 : 1 - kMarkerLength;
    for (const Tick& tick : ticks)
    {
        if (grid)
        {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(area.rect.left(), tick.position), QPointF(area.rect.right(), tick.position));
        }
        painter.setPen(markers);
        painter.drawLine(QPointF(edge, tick.position), QPointF(edge + outward, tick.position));
        // Blanked labels, those covered by a last-value label, keep their grid line and marker.
        if (tick.label.text.isEmpty())
            continue;
        painter.setPen(labels);
        painter.drawText(tick.label.rect, Qt::AlignLeft | Qt::AlignVCenter, tick.label.text);
    }
}

void ChartPainter::PaintTimeAxis(QPainter& painter, const ChartLayout::ViewArea& area, const ChartView& view,
                                 const std::vector<Tick>& ticks) const
{
    const QColor labels = Color(m_document.ViewParam(view, 11));
    const QColor markers = Color(m_document.ViewParam(view, StyleChartWindow::ParamMarkersColor));
    const bool grid = ChartStyles::VerticalGrid(m_document, view);
    const QPen gridPen = ChartStyles::GridPen(m_document, view);
    for (const Tick& tick : ticks)
    {
        if (grid)
        {
            painter.setPen(gridPen);
            painter.drawLine(QPointF(tick.position, area.rect.top()), QPointF(tick.position, area.rect.bottom()));
        }
        painter.setPen(markers);
        painter.drawLine(QPointF(tick.position, area.timeAxis.top()),
                         QPointF(tick.position, area.timeAxis.top() + kMarkerLength - 1));
        painter.setPen(labels);
        painter.drawText(tick.label.rect, Qt::AlignCenter, tick.label.text);
    }
    // The session and month lines are drawn only together with the vertical grid.
    if (grid)
        PaintSignificantLines(painter, area, view);
}

void ChartPainter::PaintSignificantLines(QPainter& painter, const ChartLayout::ViewArea& area, const ChartView& view) const
{
    const bool daily = m_document.request.interval == DataRequestParams::kDay;
    // A daily chart's months, a shorter one's sessions (days).
    const auto period = [&](int bar) {
        // The whole day of the bar's time identifies its session.
        const double day = std::floor(m_bars.At(bar).time.ToDayCount());
        if (!daily)
            return static_cast<qint64>(day);
        const QDate date = m_bars.At(bar).time.ToQDateTime().date();
        // Daily charts key on the month. For example, month 3 of year Y gives Y*12+3, which
        // differs from every other month of every year.
        return static_cast<qint64>(date.year()) * 12 + date.month();
    };
    // A boundary needs two shown bars. The lambda above is only called after this check.
    if (m_layout.ShownCount() < 2)
        return;
    painter.setPen(QPen(Color(m_document.ViewParam(view, StyleChartWindow::ParamSignificantGridColor)), 1));
    qint64 before = period(m_layout.FirstBar());
    for (int i = m_layout.FirstBar() + 1; i <= m_layout.LastBar(); ++i)
    {
        const qint64 now = period(i);
        if (now == before)
            continue;
        before = now;
        // The line falls midway between the last bar of one period and the first bar of the next,
        // rounded to a whole pixel.
        const double x = std::round((m_layout.BarX(i - 1) + m_layout.BarX(i)) / 2.0);
        painter.drawLine(QPointF(x, area.rect.top()), QPointF(x, area.rect.bottom()));
    }
}

void ChartPainter::PaintSeries(QPainter& painter, const ChartLayout::ViewArea& view, const ChartSeries& series) const
{
    const ChartLayout::Scale& scale = ScaleOf(view, series);
    // A series on a scale the layout did not make valid, or a chart with no shown bars, draws
    // nothing, not even selection marks.
    if (!scale.valid || m_layout.ShownCount() <= 0)
        return;
    switch (series.chartType)
    {
    // Types 2 and 3 draw open-high-low-close shapes; 1, 4 and 5 draw columns; every other type
    // draws a line.
    case 2:
    case 3:
        PaintOhlc(painter, view, scale, series);
        break;
    case 1:
    case 4:
    case 5:
        PaintColumns(painter, view, scale, series);
        break;
    default:
        PaintLine(painter, view, scale, series);
        break;
    }
    // The selected series gets its marks after its own drawing, so the marks lie on top.
    if (series.id == m_document.selectedSeries)
        PaintSelectionMarks(painter, view, scale, series);
}

void ChartPainter::PaintSelectionMarks(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                                       const ChartSeries& series) const
{
    constexpr double kSpacing = 48.0;
    constexpr double kSide = 6.0;
    const QColor highlight = Color(m_document.ViewParam(*m_document.View(view.viewId), StyleChartWindow::ParamSeriesHighlightColor));
    // Marks are spaced about 48 pixels apart. For example, 5 pixel bars give a mark every 10 bars.
    // The 0.01 floor keeps a zero bar width from dividing by zero.
    const int step = std::max(1, static_cast<int>(std::ceil(kSpacing / std::max(m_layout.BarWidth(), 0.01))));
    const QRectF area(view.rect);
    // Starting half a step in keeps the first mark away from the view's left edge.
    for (int i = m_layout.FirstBar() + step / 2; i <= m_layout.LastBar(); i += step)
    {
        const QPointF centre(m_layout.BarX(i), m_layout.ValueY(view, scale, ChartLayout::SeriesValue(series, m_bars, i)));
        // Marks whose value falls outside the view are skipped, since this runs after the series'
        // clip was set.
        if (area.contains(centre))
            painter.fillRect(QRectF(centre.x() - kSide / 2, centre.y() - kSide / 2, kSide, kSide), highlight);
    }
}

void ChartPainter::PaintOhlc(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                             const ChartSeries& series) const
{
    const QColor upFrame = Color(SeriesParam(m_document, series, 3));
    const QColor downFrame = Color(SeriesParam(m_document, series, 4));
    const QColor up = Color(SeriesParam(m_document, series, 6));
    const QColor down = Color(SeriesParam(m_document, series, 7));
    const double width = m_layout.BarWidth();
    // Below 2 pixels per bar, bodies and ticks cannot be seen, so only merged high-low lines are
    // drawn, all in the rising frame colour.
    if (width < 2.0)
    {
        // One high-low line per pixel column.
        painter.setPen(QPen(upFrame, 1));
        // The minimum int means that no column has been started yet.
        int column = std::numeric_limits<int>::min();
        double low = 0.0;
        double high = 0.0;
        std::vector<QLineF> lines;
        lines.reserve(static_cast<std::size_t>(view.rect.width()) + 1);
        // The loop runs one bar past the last so that the final column is flushed. The maximum int
        // as x never equals a real column.
        for (int i = m_layout.FirstBar(); i <= m_layout.LastBar() + 1; ++i)
        {
            const int x = i <= m_layout.LastBar() ? static_cast<int>(m_layout.BarX(i)) : std::numeric_limits<int>::max();
            // For example, bars at x 10.2 and 10.7 share column 10 and merge into one line from
            // the lower low to the higher high; a bar at 11.1 then starts column 11.
            if (x != column)
            {
                if (column != std::numeric_limits<int>::min())
                    lines.emplace_back(column, m_layout.ValueY(view, scale, low), column, m_layout.ValueY(view, scale, high));
                if (i > m_layout.LastBar())
                    break;
                column = x;
                low = m_bars.At(i).low;
                high = m_bars.At(i).high;
                continue;
            }
            low = std::min(low, m_bars.At(i).low);
            high = std::max(high, m_bars.At(i).high);
        }
        // All columns go out in a single call rather than one call per bar.
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        return;
    }
    const double body = BodyWidth(m_document, series, width);
    for (int i = m_layout.FirstBar(); i <= m_layout.LastBar(); ++i)
    {
        const PriceBar& bar = m_bars.At(i);
        const double x = m_layout.BarX(i);
        const double open = m_layout.ValueY(view, scale, bar.open);
        const double close = m_layout.ValueY(view, scale, bar.close);
        // A bar whose close equals its open counts as rising.
        const bool rising = bar.close >= bar.open;
        const QColor color = rising ? up : down;
        const QColor frame = rising ? upFrame : downFrame;
        // Type 3 draws its wick and outline in the frame colour; type 2 draws its whole bar in the
        // fill colour.
        painter.setPen(QPen(series.chartType == 3 ? frame : color, 1));
        painter.drawLine(QPointF(x, m_layout.ValueY(view, scale, bar.high)), QPointF(x, m_layout.ValueY(view, scale, bar.low)));
        if (series.chartType == 2)
        {
            // Type 2 marks the open to the left of the bar's line and the close to its right, each
            // half a body wide.
            painter.drawLine(QPointF(x - body / 2, open), QPointF(x, open));
            painter.drawLine(QPointF(x, close), QPointF(x + body / 2, close));
            continue;
        }
        // The body is at least 1 pixel tall, so a bar that closes at its open still shows.
        const QRectF rect(x - body / 2, std::min(open, close), body, std::max(1.0, std::abs(close - open)));
        painter.fillRect(rect, color);
        painter.drawRect(rect);
    }
}

void ChartPainter::PaintLine(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                             const ChartSeries& series) const
{
    const QColor colour = Color(SeriesParam(m_document, series, 2));
    const double width = LineWidth(m_document, series, m_layout.BarWidth());
    painter.setPen(QPen(colour, width, LineStyle(SeriesParam(m_document, series, 5))));
    QPolygonF points;
    const int first = m_layout.FirstBar();
    const int last = m_layout.LastBar();
    // A running sum keeps the average's cost to one step per bar.
    const int period = series.kind == ChartSeries::Average ? series.averagePeriod : 1;
    // Starting period-1 bars before the first shown bar fills the average's window by the first
    // point. For example, period 3 and first bar 10 give start 8.
    const int start = std::max(0, first - period + 1);
    double sum = 0.0;
    int column = std::numeric_limits<int>::min();
    for (int i = start; i <= last; ++i)
    {
        const double close = m_bars.At(i).close;
        sum += close;
        // Once the window is full, the bar that leaves it is subtracted. In the example, bar 11
        // removes bar 8's close.
        if (i - period >= start)
            sum -= m_bars.At(i - period).close;
        if (i < first)
            continue;
        // Near the start of the data the average divides by the bars summed so far. For example,
        // at bar 0 it divides by 1, not by the period.
        const double value = series.kind == ChartSeries::Average ? sum / std::min(period, i - start + 1)
                                                                 : ChartLayout::SeriesValue(series, m_bars, i);
        const double x = m_layout.BarX(i);
        // Narrow bars: the last value of each pixel column stands for it.
        if (m_layout.BarWidth() < 1.0 && static_cast<int>(x) == column && !points.isEmpty())
        {
            points.back() = QPointF(x, m_layout.ValueY(view, scale, value));
            continue;
        }
        column = static_cast<int>(x);
        points << QPointF(x, m_layout.ValueY(view, scale, value));
    }
    painter.drawPolyline(points);
}

void ChartPainter::PaintColumns(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                                const ChartSeries& series) const
{
    const bool withBase = series.chartType == 4 || series.chartType == 5;
    // Types 4 and 5 rise from the series' own base level. Volume rises from zero, and any other
    // series from the scale's minimum.
    const double baseValue = withBase ? series.baseLevel : (series.kind == ChartSeries::Volume ? 0.0 : scale.minimum);
    // A base outside the scale is clamped to the view's edge, so columns never reach beyond the
    // view.
    const double base = std::clamp(m_layout.ValueY(view, scale, baseValue), double(view.rect.top()), double(view.rect.bottom()));
    const QColor color = Color(SeriesParam(m_document, series, 2));
    const double width = BodyWidth(m_document, series, m_layout.BarWidth());
    std::vector<QLineF> thin;
    for (int i = m_layout.FirstBar(); i <= m_layout.LastBar(); ++i)
    {
        const double x = m_layout.BarX(i);
        const double y = m_layout.ValueY(view, scale, ChartLayout::SeriesValue(series, m_bars, i));
        // Columns of 1.5 pixels or less are gathered as lines and drawn together below with a 1
        // pixel pen; wider ones are filled one by one.
        if (width <= 1.5)
            thin.emplace_back(x, base, x, y);
        else
            painter.fillRect(QRectF(x - width / 2, std::min(y, base), width, std::abs(base - y)), color);
    }
    painter.setPen(QPen(color, 1));
    painter.drawLines(thin.data(), static_cast<int>(thin.size()));
}

void ChartPainter::PaintRecords(QPainter& painter) const
{
    const QRect rect = m_layout.RecordsRect();
    // The records table gets the document's parameter 6 colour made slightly darker.
    painter.fillRect(rect, Color(m_document.Param(0, 6)).darker(104));
    painter.setPen(Color(m_document.Param(0, 11)));
    std::vector<std::pair<int, QString>> columns;
    for (const auto& [id, visible] : m_document.recordColumns)
        if (visible)
            columns.emplace_back(id, ChartDocument::RecordColumnName(id));
    // With no visible columns there is nothing to lay out, and no division by zero below.
    if (columns.empty())
        return;
    // Columns share the width equally; any remainder is left empty. For example, 400 pixels over 3
    // columns gives 133 each.
    const int width = rect.width() / static_cast<int>(columns.size());
    const int rowHeight = painter.fontMetrics().height() + 2;
    for (std::size_t c = 0; c < columns.size(); ++c)
        painter.drawText(QRect(rect.left() + static_cast<int>(c) * width, rect.top(), width, rowHeight), Qt::AlignCenter,
                         columns[c].second);
    int y = rect.top() + rowHeight;
    // Rows run from the newest bar backwards and stop before a row would cross the table's bottom
    // edge.
    for (int i = m_bars.Count() - 1; i >= 0 && y + rowHeight <= rect.bottom(); --i, y += rowHeight)
    {
        const PriceBar& bar = m_bars.At(i);
        for (std::size_t c = 0; c < columns.size(); ++c)
        {
            QString text;
            switch (columns[c].first)
            {
            case 0:
                text = bar.time.ToQDateTime().toString(m_document.request.interval == DataRequestParams::kDay
                                                           ? QStringLiteral("dd.MM.yy")
                                                           : QStringLiteral("HH:mm:ss"));
                break;
            case 1:
                text = QString::number(bar.close, 'f', 2);
                break;
            case 2:
                text = QString::number(bar.volume, 'f', 0);
                break;
            default:
                // Any other column id shows the change from the previous bar's close. The oldest
                // bar has none and stays empty.
                text = i > 0 ? QString::number(bar.close - m_bars.At(i - 1).close, 'f', 2) : QString();
                break;
            }
            // Cells are right-aligned with 4 pixels kept free before the next column.
            painter.drawText(QRect(rect.left() + static_cast<int>(c) * width, y, width - 4, rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }
}

void ChartPainter::PaintOverlay(QPainter& painter, const ChartOverlay& overlay) const
{
    const QColor pointer = Color(m_document.Param(0, 16));
    if (overlay.cursor && overlay.crossHair)
    {
        // The cross runs over the views, in each one's pointer colour.
        for (const ChartLayout::ViewArea& view : m_layout.Views())
        {
            painter.setPen(QPen(Color(m_document.ViewParam(*m_document.View(view.viewId), 16)), 1, Qt::DashLine));
            // The vertical line crosses every view whose horizontal span contains the pointer; the
            // horizontal line is drawn only in the view under the pointer.
            if (overlay.cursor->x() >= view.rect.left() && overlay.cursor->x() <= view.rect.right())
                painter.drawLine(overlay.cursor->x(), view.rect.top(), overlay.cursor->x(), view.rect.bottom());
            if (view.rect.contains(*overlay.cursor))
                painter.drawLine(view.rect.left(), overlay.cursor->y(), view.rect.right(), overlay.cursor->y());
        }
    }
    if (overlay.cursor && overlay.inspector && m_layout.ShownCount() > 0)
    {
        // The inspector shows the bar under the pointer's x, in a fixed box at the first view's
        // top-left corner, sized for four text lines.
        const PriceBar& bar = m_bars.At(m_layout.BarAt(overlay.cursor->x()));
        const QString text = QStringLiteral("%1\nO %2  H %3\nL %4  C %5\nV %6")
                                 .arg(bar.time.ToQDateTime().toString(QStringLiteral("dd.MM.yy HH:mm:ss")))
                                 .arg(bar.open, 0, 'f', 2)
                                 .arg(bar.high, 0, 'f', 2)
                                 .arg(bar.low, 0, 'f', 2)
                                 .arg(bar.close, 0, 'f', 2)
                                 .arg(bar.volume, 0, 'f', 0);
        const QRect box(m_layout.Views().front().rect.topLeft() + QPoint(6, 6), QSize(170, 4 * painter.fontMetrics().height() + 8));
        painter.fillRect(box, QColor(255, 255, 225));
        painter.setPen(pointer);
        painter.drawRect(box);
        painter.drawText(box.adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop, text);
    }
    for (const auto* area : {&overlay.ruler, &overlay.zoomArea})
    {
        if (!*area)
            continue;
        painter.setPen(QPen(pointer, 1, Qt::DashLine));
        painter.setBrush(QColor(128, 128, 255, 40));
        painter.drawRect((*area)->normalized());
        // The brush is reset so that later drawing is not filled.
        painter.setBrush(Qt::NoBrush);
    }
    if (overlay.ruler && m_layout.ShownCount() > 0)
    {
        const QRect r = overlay.ruler->normalized();
        // The view and its right scale are taken from the ruler's start point, which may not be
        // its top-left after normalizing.
        const ChartLayout::ViewArea* view = m_layout.ViewAt(overlay.ruler->topLeft());
        if (view && view->right.valid)
        {
            const double from = m_layout.ValueAt(*view, view->right, overlay.ruler->top());
            const double to = m_layout.ValueAt(*view, view->right, overlay.ruler->bottom());
            const int bars = std::abs(m_layout.BarAt(overlay.ruler->right()) - m_layout.BarAt(overlay.ruler->left()));
            // For example, a ruler from 100 to 110 reads 10.00 (10.00%) followed by its count of
            // bars; a start at zero shows 0 percent rather than dividing by it.
            const QString text = QStringLiteral("%1 (%2%)  %3 św.")
                                     .arg(to - from, 0, 'f', 2)
                                     .arg(from != 0.0 ? (to / from - 1.0) * 100.0 : 0.0, 0, 'f', 2)
                                     .arg(bars);
            painter.setPen(pointer.darker(200));
            // The text sits just right of the ruler rectangle's bottom-right corner, in a darker
            // shade of the pointer colour.
            painter.drawText(r.bottomRight() + QPoint(4, -4), text);
        }
    }
}
