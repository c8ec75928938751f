#pragma once
// The texts that tell the chart's shown prices: the header above the panels (the instrument,
// the price of the last shown bar and its change against the bar before, in the rise or fall
// colour of the window style) and the label of the prices' and the volume's last shown value on
// their value scale, coloured on a rise or a fall while the style colours labels. Main thread
// only.

#include "modulelibs/chart/ChartLayout.h"

#include <QColor>
#include <QRectF>
#include <QString>

#include <vector>

class QFontMetricsF;
class QPainter;

namespace ChartPriceTexts
{
struct ValueLabel
{
    QRectF box;
    QString text;
    QColor colour;
    QColor background;
};

void PaintHeader(QPainter& painter, const ChartDocument& document, const ChartBars& bars, const ChartLayout& layout);
// The labels at the right value scale of the view, in the font of the metrics; the scale's own
// labels under them are left out.
std::vector<ValueLabel> ValueLabels(const ChartDocument& document, const ChartBars& bars, const ChartLayout& layout,
                                    const ChartLayout::ViewArea& view, const QFontMetricsF& metrics);
void PaintValueLabels(QPainter& painter, const std::vector<ValueLabel>& labels);
}
