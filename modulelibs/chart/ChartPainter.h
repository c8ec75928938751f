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
        // The font it is written in: its view's.
        QFont font;
    };

    ChartPainter(const ChartDocument& document, const ChartBars& bars, const ChartLayout& layout);

    void Paint(QPainter& painter, const QRect& client, const ChartOverlay& overlay) const;
    // Where each value and time label of the frame is drawn in the client, in its view's font.
    std::vector<AxisLabel> AxisLabels(const QRect& client) const;

private:
    // A label and the y of its value or the x of its bar, where its grid line runs.
    struct Tick
    {
        double position;
        AxisLabel label;
    };

    // What a view is drawn with: its document entry and its two fonts.
    struct ViewLook
    {
        const ChartView& view;
        QFont labels;
        QFont values;
    };

    ViewLook LookOf(const ChartLayout::ViewArea& area) const;
    void PaintView(QPainter& painter, const ChartLayout::ViewArea& view, const QRect& client) const;
    // The scale's labels; on the right scale those under the last values' labels are left out.
    std::vector<Tick> ValueTicks(const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale, bool right,
                                 const QRect& client, const ViewLook& look) const;
    std::vector<Tick> TimeTicks(const ChartLayout::ViewArea& view, const QRect& client,
                                const QFontMetricsF& metrics) const;
    void PaintValueAxis(QPainter& painter, const ChartLayout::ViewArea& area, const ChartView& view,
                        const std::vector<Tick>& ticks, bool right) const;
    void PaintTimeAxis(QPainter& painter, const ChartLayout::ViewArea& area, const ChartView& view,
                       const std::vector<Tick>& ticks) const;
    // The grid's significant lines, in the view style's colour, where a new period begins: a
    // month on a daily chart, a session on a shorter one.
    void PaintSignificantLines(QPainter& painter, const ChartLayout::ViewArea& area, const ChartView& view) const;
    void PaintSeries(QPainter& painter, const ChartLayout::ViewArea& view, const ChartSeries& series) const;
    void PaintOhlc(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                   const ChartSeries& series) const;
    void PaintLine(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                   const ChartSeries& series) const;
    void PaintColumns(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                      const ChartSeries& series) const;
    // The selected series keeps the look of its style; small marks in its view's series highlight
    // colour along it show that it is selected.
    void PaintSelectionMarks(QPainter& painter, const ChartLayout::ViewArea& view, const ChartLayout::Scale& scale,
                             const ChartSeries& series) const;
    void PaintRecords(QPainter& painter) const;
    void PaintOverlay(QPainter& painter, const ChartOverlay& overlay) const;

    const ChartDocument& m_document;
    const ChartBars& m_bars;
    const ChartLayout& m_layout;
};
