#pragma once
// Paints a chart for one frame: the header, backgrounds, grids and axes with their marks, every
// shown series in its chart type with its last value's label, the drawn objects, the records
// panel and what the user is doing with the mouse. Only the shown bars are drawn, and when bars
// are narrower than two pixels each pixel column draws one line for all its bars, so a frame
// costs what the window's width costs, not the history's.

#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartOverlay.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QFontMetricsF;
class QPainter;

class ChartPainter
{
public:
    struct AxisLabel
    {
        QRectF rect;
        QString text;
    };

    ChartPainter(const ChartDocument& document, const ChartBars& bars, const ChartLayout& layout);

    void Paint(QPainter& painter, const QRect& client, const ChartOverlay& overlay) const;
    // The font of the window's (context 0) or views' (context 1) texts: the chart's style, or the
    // size the user set; the axes' labels are the views'.
    QFont AxisFont(int context = 1) const;
    // Where each value and time label of the frame is drawn in the client, in that font's metrics.
    std::vector<AxisLabel> AxisLabels(const QRect& client, const QFontMetricsF& metrics) const;

private:
    // A label and the y of its value or the x of its bar, where its grid line runs.
    struct Tick
    {
        double position;
        AxisLabel label;
    };

    void PaintView(QPainter& painter, const ChartLayout::ViewArea& view, const QRect& client) const;
    std::vector<Tick> ValueTicks(const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale, bool right,
                                 const QRect& client, const QFontMetricsF& metrics) const;
    std::vector<Tick> TimeTicks(const ChartLayout::ViewArea& view, const QRect& client,
                                const QFontMetricsF& metrics) const;
    void PaintValueAxis(QPainter& painter, const ChartLayout::ViewArea& view, const std::vector<Tick>& ticks,
                        bool right) const;
    void PaintTimeAxis(QPainter& painter, const ChartLayout::ViewArea& view, const std::vector<Tick>& ticks) const;
    // The grid's significant lines, in the window style's colour, where a new period begins: a
    // month on a daily chart, a session on a shorter one.
    void PaintSignificantLines(QPainter& painter, const ChartLayout::ViewArea& view) const;
    void PaintSeries(QPainter& painter, const ChartLayout::ViewArea& view, const ChartSeries& series) const;
    void PaintOhlc(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                   const ChartSeries& series) const;
    void PaintLine(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                   const ChartSeries& series) const;
    void PaintColumns(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                      const ChartSeries& series) const;
    // The selected series keeps the look of its style; small marks in the window style's series
    // highlight colour along it show that it is selected.
    void PaintSelectionMarks(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                             const ChartSeries& series) const;
    void PaintRecords(QPainter& painter) const;
    void PaintOverlay(QPainter& painter, const ChartOverlay& overlay) const;

    const ChartDocument& m_document;
    const ChartBars& m_bars;
    const ChartLayout& m_layout;
};
