/*
 * Computes one frame's geometry from the document and the bars. The constructor carves the client
 * rectangle into the records panel, the header, the value axes and the stacked view panels. It
 * then picks the window of shown bars and builds each view's left and right scales. The mapping
 * methods convert between bar indexes, day-count times, values and pixels through m_plotColumns
 * and m_barWidth. With timeAxisType 2, x follows time through SessionTime instead of bar slots.
 * The object keeps references to the document and the bars, so both must outlive it.
 */
#include "modulelibs/chart/ChartLayout.h"

#include "modulelibs/chart/ChartStyles.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <limits>

ChartLayout::ChartLayout(const ChartDocument& document, const ChartBars& bars, const QRect& client)
    : m_document(document)
    , m_bars(bars)
{
    QRect plot = client;
    // The records panel is taken only when the window is wider than twice its width, that is more
    // than 460 pixels.
    if (document.recordsShown && client.width() > 2 * kRecordsWidth)
    {
        m_records = QRect(client.right() - kRecordsWidth + 1, client.top(), kRecordsWidth, client.height());
        plot.setRight(m_records.left() - 1);
    }
    m_header = QRect(plot.left(), plot.top(), plot.width(),
                     std::min(plot.height(), QFontMetrics(ChartStyles::HeaderFont(document)).height() + 4));
    plot.setTop(m_header.bottom() + 1);
    // The right value axis is always reserved; the left one only when a visible series uses it.
    plot.setRight(plot.right() - kValueAxisWidth);
    bool anyLeft = false;
    for (const ChartSeries& series : document.series)
        anyLeft = anyLeft || (!series.hidden && !series.rightAxis);
    if (anyLeft)
        plot.setLeft(plot.left() + kValueAxisWidth);
    m_plot = plot;
    // The right margin is room inside the panels after the newest bar: the value scale stays at
    // the window's edge.
    m_plotColumns = plot;
    m_plotColumns.setRight(plot.right() - plot.width() * document.margins.right / 100);

    const int total = bars.Count();
    // A barCount of zero or less shows all bars.
    const int shown = document.range.barCount > 0 ? std::min(document.range.barCount, total) : total;
    // rightOffset moves the window back from the newest bar and is clamped so the first shown bar
    // never goes below zero. With 100 bars, barCount 40 and rightOffset 80, the offset becomes 60,
    // m_last 39 and m_first 0.
    m_last = total - 1 - std::clamp(document.range.rightOffset, 0, std::max(0, total - shown));
    m_first = m_last - shown + 1;
    // Half a slot of air after the newest bar, so that it never runs under the plot's frame.
    m_barWidth = shown > 0 ? static_cast<double>(m_plotColumns.width()) / (shown + 0.5) : 1.0;
    if (shown > 0)
    {
        m_timeFrom = SessionTime(bars.At(m_first).time.ToDayCount());
        const double lastTime = SessionTime(bars.At(m_last).time.ToDayCount());
        // With a single bar the step is 1/1440 of a day. m_timeTo lies one step past the last bar,
        // so that bar does not sit on the right edge.
        const double step = shown > 1 ? (lastTime - m_timeFrom) / (shown - 1) : 1.0 / 1440.0;
        m_timeTo = lastTime + std::max(step, 1e-9);
    }

    // The first view is three times as tall as each other one.
    int weights = 0;
    for (std::size_t i = 0; i < document.views.size(); ++i)
        weights += i == 0 ? 3 : 1;
    int top = plot.top();
    for (std::size_t i = 0; i < document.views.size(); ++i)
    {
        const ChartView& view = document.views[i];
        // The last view takes whatever rows remain, so rounding in the integer division leaves no
        // gap. Three views over 500 rows give weights 5, then 300, 100 and the remaining 100 rows.
        const int height = i + 1 == document.views.size() ? plot.bottom() + 1 - top
                                                           : plot.height() * (i == 0 ? 3 : 1) / std::max(weights, 1);
        ViewArea area;
        area.viewId = view.id;
        area.rect = QRect(plot.left(), top, plot.width(), height);
        // The time axis takes a line of the panel's labels: at a size the user stepped up they
        // would otherwise run under the panel below and be cut.
        const int axisHeight = std::max<int>(
            kTimeAxisHeight,
            std::ceil(QFontMetricsF(ChartStyles::ViewFont(document, view, ChartDocument::kAxisFontSize)).height()));
        // A panel keeps its time axis only when it is taller than three axis heights; a squeezed
        // panel gives all its rows to the plot.
        if (view.timeAxisShown && height > 3 * axisHeight)
        {
            area.timeAxis = QRect(plot.left(), area.rect.bottom() - axisHeight + 1, plot.width(), axisHeight);
            area.rect.setBottom(area.timeAxis.top() - 1);
        }
        area.right = MakeScale(view, true);
        area.left = MakeScale(view, false);
        m_views.push_back(area);
        top += height;
    }
}

double ChartLayout::SeriesValue(const ChartSeries& series, const ChartBars& bars, int index)
{
    switch (series.kind)
    {
    case ChartSeries::Volume:
        return bars.At(index).volume;
    case ChartSeries::Average:
    {
        // The average uses only the bars that exist up to index: at index 2 with period 5 it
        // averages three closes.
        const int from = std::max(0, index - series.averagePeriod + 1);
        double sum = 0.0;
        for (int i = from; i <= index; ++i)
            sum += bars.At(i).close;
        return sum / (index - from + 1);
    }
    case ChartSeries::Price:
        break;
    }
    return bars.At(index).close;
}

ChartLayout::Scale ChartLayout::MakeScale(const ChartView& view, bool rightAxis) const
{
    Scale scale;
    scale.percent = view.percent;
    if (view.percent && m_bars.Count() > 0)
        scale.reference = m_bars.At(view.percentFromFirstShown ? std::max(m_first, 0) : 0).close;
    // A fixed scale applies only to the right axis and takes no margins.
    if (view.fixedScale && rightAxis)
    {
        scale.valid = true;
        scale.minimum = view.fixedMin;
        scale.maximum = view.fixedMax;
        return scale;
    }
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const ChartSeries* series : m_document.SeriesOfView(view.id))
    {
        if (series->rightAxis != rightAxis || m_first < 0)
            continue;
        if (series->kind == ChartSeries::Volume)
            low = std::min(low, 0.0);
        if (series->kind == ChartSeries::Average)
        {
            // One running sum over the shown bars instead of a sum per bar.
            const int period = series->averagePeriod;
            double sum = 0.0;
            const int start = std::max(0, m_first - period + 1);
            for (int i = start; i <= m_last; ++i)
            {
                sum += m_bars.At(i).close;
                // Once the sum holds period closes, the oldest one drops out. The divisor is the
                // number of closes held: with period 3 and start 0, the values at i = 0, 1 and 2
                // divide by 1, 2 and 3.
                if (i - period >= start)
                    sum -= m_bars.At(i - period).close;
                if (i >= m_first)
                {
                    const double value = Shown(scale, sum / std::min(period, i - start + 1));
                    low = std::min(low, value);
                    high = std::max(high, value);
                }
            }
            continue;
        }
        for (int i = m_first; i <= m_last; ++i)
        {
            const PriceBar& bar = m_bars.At(i);
            if (series->kind == ChartSeries::Volume)
            {
                high = std::max(high, bar.volume);
                continue;
            }
            low = std::min(low, Shown(scale, bar.low));
            high = std::max(high, Shown(scale, bar.high));
        }
    }
    // With no series on this axis, or no shown bars, the scale stays invalid.
    if (!std::isfinite(low) || !std::isfinite(high))
        return scale;
    // A flat range is widened by 1% of its level, at least 0.01: a constant 50.0 becomes 49.5 to
    // 50.5.
    if (high - low < 1e-9)
    {
        const double pad = std::max(std::abs(high) * 0.01, 0.01);
        low -= pad;
        high += pad;
    }
    const double span = high - low;
    scale.valid = true;
    // Margins are percentages of the span: a span of 10 with a top margin of 5 adds 0.5 above the
    // high.
    scale.minimum = low - span * m_document.margins.bottom / 100.0;
    scale.maximum = high + span * m_document.margins.top / 100.0;
    return scale;
}

double ChartLayout::Shown(const Scale& scale, double value)
{
    // A zero reference falls back to raw values, so nothing divides by zero.
    if (!scale.percent || scale.reference == 0.0)
        return value;
    // A price of 105 against a reference of 100 shows as 5.
    return (value / scale.reference - 1.0) * 100.0;
}

const ChartLayout::ViewArea* ChartLayout::ViewAt(const QPoint& point) const
{
    for (const ViewArea& view : m_views)
    {
        // A hit counts from the window's left edge through the right value axis, and it includes
        // the panel's time axis.
        QRect whole = view.rect.united(view.timeAxis.isNull() ? view.rect : view.timeAxis);
        whole.setLeft(0);
        whole.setRight(m_plot.right() + kValueAxisWidth);
        if (whole.contains(point))
            return &view;
    }
    return nullptr;
}

const ChartLayout::ViewArea* ChartLayout::ViewById(int viewId) const
{
    for (const ViewArea& view : m_views)
        if (view.viewId == viewId)
            return &view;
    return nullptr;
}

double ChartLayout::SessionTime(double dayCount) const
{
    // Gaps between sessions are removed only on time axis type 2 with connectBreaks set.
    if (!m_document.connectBreaks || m_document.timeAxisType != 2)
        return dayCount;
    // Hours between sessions are cut out: each day counts only from its begin to its end.
    const double day = std::floor(dayCount);
    // With dayBegin 0.375 and dayEnd 0.75, day count 10.5 maps to 10 × 0.375 + 0.125 = 3.875;
    // times outside the session clamp to its ends.
    const double within = std::clamp(dayCount - day, m_document.dayBegin, m_document.dayEnd) - m_document.dayBegin;
    return day * (m_document.dayEnd - m_document.dayBegin) + within;
}

double ChartLayout::BarX(int index) const
{
    // On a time axis a bar sits at its time. Otherwise it sits at the centre of its slot counted
    // from m_first, so bars before m_first get negative offsets.
    if (m_document.timeAxisType == 2 && index >= 0 && index < m_bars.Count())
        return TimeX(m_bars.At(index).time.ToDayCount());
    return m_plotColumns.left() + (index - m_first + 0.5) * m_barWidth;
}

int ChartLayout::BarAt(double x) const
{
    if (m_last < m_first)
        return -1;
    int index = m_first + static_cast<int>(std::floor((x - m_plotColumns.left()) / m_barWidth));
    // On a time axis the slot guess is replaced by the first shown bar whose session time is not
    // before the time at x.
    if (m_document.timeAxisType == 2)
    {
        const double time = TimeAt(x);
        const auto& all = m_bars.All();
        const auto found = std::lower_bound(all.begin() + m_first, all.begin() + m_last + 1, time,
                                            [this](const PriceBar& bar, double t) { return SessionTime(bar.time.ToDayCount()) < t; });
        index = static_cast<int>(found - all.begin());
    }
    return std::clamp(index, m_first, m_last);
}

double ChartLayout::TimeAt(double x) const
{
    // Linear across the columns from m_timeFrom to m_timeTo; std::max keeps a zero width from
    // dividing.
    if (m_document.timeAxisType == 2)
        return m_timeFrom + (x - m_plotColumns.left()) / std::max(1, m_plotColumns.width()) * (m_timeTo - m_timeFrom);
    if (m_last < m_first)
        return 0.0;
    // Slot centres lie at .5, so x becomes a fractional bar position and the time is interpolated
    // between the neighbouring bars. The clamps keep the result between the first and last shown
    // bar times.
    const double position = m_first + (x - m_plotColumns.left()) / m_barWidth - 0.5;
    const int below = std::clamp(static_cast<int>(std::floor(position)), m_first, m_last);
    const int above = std::min(below + 1, m_last);
    const double a = m_bars.At(below).time.ToDayCount();
    const double b = m_bars.At(above).time.ToDayCount();
    return a + (b - a) * std::clamp(position - below, 0.0, 1.0);
}

double ChartLayout::TimeX(double dayCount) const
{
    if (m_document.timeAxisType == 2)
        return m_plotColumns.left()
               + (SessionTime(dayCount) - m_timeFrom) / (m_timeTo - m_timeFrom) * m_plotColumns.width();
    if (m_last < m_first)
        return m_plotColumns.left();
    const auto& all = m_bars.All();
    // Times between bars fall between their columns; times past the ends run on at the bar spacing.
    const auto found = std::lower_bound(all.begin(), all.end(), dayCount,
                                        [](const PriceBar& bar, double t) { return bar.time.ToDayCount() < t; });
    int index = static_cast<int>(found - all.begin());
    double fraction = 0.0;
    // Past the newest bar the x runs on by the last bar-to-bar gap: one gap later is one slot
    // further.
    if (index >= static_cast<int>(all.size()))
    {
        const double last = all.back().time.ToDayCount();
        const double step = all.size() > 1 ? last - all[all.size() - 2].time.ToDayCount() : 1.0;
        return BarX(static_cast<int>(all.size()) - 1) + (dayCount - last) / std::max(step, 1e-12) * m_barWidth;
    }
    // A time at or before the first bar maps to that bar's x.
    if (index > 0)
    {
        const double a = all[static_cast<std::size_t>(index - 1)].time.ToDayCount();
        const double b = all[static_cast<std::size_t>(index)].time.ToDayCount();
        // Equal neighbouring times count as the later bar: a fraction of 1 from the previous bar
        // lands on its slot.
        fraction = b > a ? (dayCount - a) / (b - a) : 1.0;
        --index;
    }
    return BarX(index) + fraction * m_barWidth;
}

double ChartLayout::ValueY(const ViewArea& view, const Scale& scale, double value) const
{
    const double shown = Shown(scale, value);
    return view.rect.bottom() - (shown - scale.minimum) / (scale.maximum - scale.minimum) * view.rect.height();
}

double ChartLayout::ValueAt(const ViewArea& view, const Scale& scale, double y) const
{
    // This inverts ValueY, then Shown for percent scales: 5 on a scale with reference 100 gives
    // back 105.
    const double shown = scale.minimum + (view.rect.bottom() - y) / std::max(1, view.rect.height()) * (scale.maximum - scale.minimum);
    if (!scale.percent || scale.reference == 0.0)
        return shown;
    return (shown / 100.0 + 1.0) * scale.reference;
}
