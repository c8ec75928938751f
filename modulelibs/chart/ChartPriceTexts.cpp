/*
 * Builds and paints the chart's price texts from the document's style values and the layout's last
 * shown bar. PaintHeader draws straight onto the painter between a save and a restore. ValueLabels
 * only works out each label's box, text and colours, and PaintValueLabels then fills and writes
 * them, so a caller can know where the labels sit before it draws anything under them. Every
 * colour is a packed integer from the document's parameters, decoded by Color.
 */
#include "modulelibs/chart/ChartPriceTexts.h"

#include "modulelibs/chart/ChartStyles.h"
#include "styles/engine/StyleChartWindow.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
QColor Color(int value)
{
    // Cast to unsigned so the shifts do not carry the sign bit. The low byte is red, the next one
    // green and the third blue, so 0x0000FF gives pure red.
    const auto ref = static_cast<quint32>(value);
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// 1 on a rise, -1 on a fall, 0 when the value stayed or there is no bar before.
int Direction(double value, double previous)
{
    return value > previous ? 1 : (value < previous ? -1 : 0);
}

QString Signed(double value, int decimals)
{
    // Only a positive value gets a "+"; QString::number already writes the "-" of a negative one,
    // and zero has no sign: 1.5 gives "+1.50", -0.25 gives "-0.25".
    return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value, 'f', decimals);
}
}

void ChartPriceTexts::PaintHeader(QPainter& painter, const ChartDocument& document, const ChartBars& bars,
                                  const ChartLayout& layout)
{
    // The header is inset by 4 px on each side. When nothing is left after the inset, nothing is
    // drawn and the painter is not saved.
    const QRect header = layout.HeaderRect().adjusted(4, 0, -4, 0);
    if (header.height() <= 0 || header.width() <= 0)
        return;
    painter.save();
    painter.setFont(ChartStyles::HeaderFont(document));
    const QColor plain = Color(document.Param(0, StyleChartWindow::ParamHeaderFontColor));
    painter.setPen(plain);
    QRect shown;
    // Receives the rectangle the ticker actually covers, so the prices can start just after it.
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, document.ticker, &shown);
    const ChartSeries* price = document.MainSeries();
    const int last = layout.LastBar();
    // With no main series or no shown bar, only the ticker is drawn.
    if (price && layout.ShownCount() > 0)
    {
        const double close = ChartLayout::SeriesValue(*price, bars, last);
        // The newest bar's change is the instrument's change of the session, from the reference
        // price the other windows measure it from; an older bar's is against the bar before it,
        // and the header names the bar.
        const bool session = last == bars.Count() - 1 && bars.Reference();
        // At bar 0 with no reference, before equals close, so the change is zero and the plain
        // colour is used.
        const double before = session ? *bars.Reference()
                                      : (last > 0 ? ChartLayout::SeriesValue(*price, bars, last - 1) : close);
        // A daily chart names the bar by its date only; shorter intervals add the time.
        const QString bar = session ? QString()
                                    : bars.At(last).time.ToQDateTime().toString(
                                          document.request.interval == DataRequestParams::kDay ? QStringLiteral("dd.MM.yy: ")
                                                                                               : QStringLiteral("dd.MM.yy HH:mm: "));
        const double change = close - before;
        // The percentage is left out when before is zero, where it cannot be divided. For close
        // 105 and before 100 the text reads "105.00  +5.00 (+5.00%)".
        const QString percent = before != 0.0 ? QStringLiteral(" (%1%)").arg(Signed(change / before * 100.0, 2)) : QString();
        const int direction = Direction(close, before);
        painter.setPen(direction > 0   ? Color(document.Param(0, StyleChartWindow::ParamHeaderFontColorRise))
                       : direction < 0 ? Color(document.Param(0, StyleChartWindow::ParamHeaderFontColorFall))
                                       : plain);
        // The new left edge is 12 px past the ticker's right edge. An empty ticker leaves shown
        // null, and the prices then start at the header's left.
        const QRect values = header.adjusted(shown.isNull() ? 0 : shown.right() + 12 - header.left(), 0, 0, 0);
        painter.drawText(values, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1%2  %3%4").arg(bar, QString::number(close, 'f', 2), Signed(change, 2), percent));
    }
    painter.restore();
}

std::vector<ChartPriceTexts::ValueLabel> ChartPriceTexts::ValueLabels(const ChartDocument& document, const ChartBars& bars,
                                                                      const ChartLayout& layout,
                                                                      const ChartLayout::ViewArea& view,
                                                                      const QFontMetricsF& metrics)
{
    std::vector<ValueLabel> labels;
    const int last = layout.LastBar();
    const ChartLayout::Scale& scale = view.right;
    const double height = std::ceil(metrics.height()) + 2;
    // The scale's validity and the view's height are checked first. A view at least one label high
    // keeps the clamp below well formed, because bottom + 1 - height is then never above top.
    if (!scale.valid || layout.ShownCount() <= 0 || view.rect.height() < height)
        return labels;
    const ChartView& shown = *document.View(view.viewId);
    // With coloured labels switched off, the direction stays 0 and every label takes the plain
    // font colour on the view's background colour.
    const bool colour = document.ViewParam(shown, StyleChartWindow::ParamColourLabels) != 0;
    for (const ChartSeries* series : document.SeriesOfView(view.viewId))
    {
        // An indicator runs close to its prices: its label would cover theirs.
        if (!series->rightAxis || series->kind == ChartSeries::Average)
            continue;
        const double value = ChartLayout::SeriesValue(*series, bars, last);
        const double before = last > 0 ? ChartLayout::SeriesValue(*series, bars, last - 1) : value;
        const double y = layout.ValueY(view, scale, value);
        // A NaN value, or one whose y falls outside the view, gets no label.
        if (!std::isfinite(y) || y < view.rect.top() || y > view.rect.bottom())
            continue;
        const int direction = colour ? Direction(value, before) : 0;
        ValueLabel label;
        label.background = Color(document.ViewParam(shown, direction > 0   ? StyleChartWindow::ParamLabelBkColorRise
                                                   : direction < 0 ? StyleChartWindow::ParamLabelBkColorFall
                                                                   : StyleChartWindow::ParamBkColor));
        label.colour = Color(document.ViewParam(shown, direction > 0   ? StyleChartWindow::ParamLabelFontColorRise
                                               : direction < 0 ? StyleChartWindow::ParamLabelFontColorFall
                                                               : StyleChartWindow::ParamLabelFontColor));
        // The label is centred on y and kept inside the view. With top 0, bottom 99 and height 16,
        // y = 3 gives a top of 0, and y = 98 gives 84.
        const double top = std::clamp(std::round(y - height / 2.0), double(view.rect.top()),
                                      double(view.rect.bottom() + 1) - height);
        // Volume on an absolute scale is written without decimals; everything else has two.
        const int decimals = series->kind == ChartSeries::Volume && !scale.percent ? 0 : 2;
        label.text = QString::number(ChartLayout::Shown(scale, value), 'f', decimals) +
                     (scale.percent ? QStringLiteral("%") : QString());
        // A label wider than the scale (a large font) reaches into the view rather than out of
        // the window.
        const double width = std::max<double>(ChartLayout::kValueAxisWidth - 3, std::ceil(metrics.horizontalAdvance(label.text)) + 4);
        // A label of the usual width, kValueAxisWidth - 3, starts 2 px right of the view. One 10
        // px wider than kValueAxisWidth starts 10 px inside the view.
        const double left = std::min<double>(view.rect.right() + 2, view.rect.right() + ChartLayout::kValueAxisWidth - width);
        label.box = QRectF(left, top, width, height);
        labels.push_back(label);
    }
    return labels;
}

void ChartPriceTexts::PaintValueLabels(QPainter& painter, const std::vector<ValueLabel>& labels)
{
    // Labels are drawn in order, so a later one covers an earlier one where they overlap. The text
    // is written in the painter's current font, which should be the font whose metrics measured
    // the boxes.
    for (const ValueLabel& label : labels)
    {
        painter.fillRect(label.box, label.background);
        painter.setPen(label.colour);
        painter.drawText(label.box.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, label.text);
    }
}
