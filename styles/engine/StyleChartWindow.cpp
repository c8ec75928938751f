/*
 * Defines the chart window style: a table of its pens, fonts, flags and colours with their stored
 * keys and defaults, and its four relations (price series, volume and LOP chart-element styles,
 * and a formation style). The constructor sets the line colours its own volume and LOP copies
 * start with. PaintPreview draws a header band, a grid plot with a right-hand axis column, volume
 * bars and a price line coloured from the related styles, and a price label in the axis column at
 * the last close's height. Both tables are function-local statics built on first call.
 */
#include "styles/engine/StyleChartWindow.h"

#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StylePreviewPainter.h"

#include <QFontMetrics>
#include <QPainter>

#include <iterator>

namespace
{
using StyleDefaults::Rgb;

// A colour row carries its colour in the value slot and has no default object, unlike the pen and
// font rows, which give value 0 and a default object.
StyleParameterDef Colour(int id, const char* key, qint32 value)
{
    return {id, QString::fromLatin1(key), StyleParameterKind::Colour, value};
}

const StyleParameterTable& ChartWindowParameters()
{
    // Each row gives the parameter id, the key it is stored under, its kind, its value and, for
    // pens and fonts, a default object. The flag rows start at 1, so both grids and the coloured
    // labels start on.
    static const StyleParameterTable parameters = {
        {StyleChartWindow::ParamGridPen, QStringLiteral("GridPen"), StyleParameterKind::Pen, 0,
         StyleDefaults::Pen(LogPen::kStyleDot, 1, Rgb(200, 200, 200))},
        Colour(StyleChartWindow::ParamSignificantGridColor, "SignificantGridColor", Rgb(128, 128, 128)),
        {StyleChartWindow::ParamHeaderFont, QStringLiteral("HeaderFont"), StyleParameterKind::Font, 0,
         StyleDefaults::Font(-13, LogFont::kWeightBold)},
        {StyleChartWindow::ParamAxisFont, QStringLiteral("AxisFont"), StyleParameterKind::Font, 0,
         StyleDefaults::Font(-11)},
        {StyleChartWindow::ParamHorizontalGrid, QStringLiteral("HGridVisible"), StyleParameterKind::Flag, 1},
        {StyleChartWindow::ParamVerticalGrid, QStringLiteral("VGridVisible"), StyleParameterKind::Flag, 1},
        Colour(StyleChartWindow::ParamBkColor, "BkColor", Rgb(255, 255, 255)),
        {StyleChartWindow::ParamColourLabels, QStringLiteral("ColourLabels"), StyleParameterKind::Flag, 1},
        Colour(StyleChartWindow::ParamHeaderFontColor, "HeaderFontColor", Rgb(0, 0, 0)),
        Colour(StyleChartWindow::ParamHeaderFontColorRise, "HeaderFontColorRise", Rgb(0, 128, 0)),
        Colour(StyleChartWindow::ParamHeaderFontColorFall, "HeaderFontColorFall", Rgb(200, 0, 0)),
        Colour(StyleChartWindow::ParamLabelFontColor, "LabelFontColor", Rgb(0, 0, 0)),
        Colour(StyleChartWindow::ParamLabelFontColorRise, "LabelFontColorRise", Rgb(255, 255, 255)),
        Colour(StyleChartWindow::ParamLabelFontColorFall, "LabelFontColorFall", Rgb(255, 255, 255)),
        Colour(StyleChartWindow::ParamLabelBkColorRise, "LabelBkColorRise", Rgb(0, 128, 0)),
        Colour(StyleChartWindow::ParamLabelBkColorFall, "LabelBkColorFall", Rgb(200, 0, 0)),
        Colour(StyleChartWindow::ParamIndicatorColor, "IndicatorColor", Rgb(0, 0, 255)),
        Colour(StyleChartWindow::ParamMarkersColor, "MarkersColor", Rgb(255, 128, 0)),
        Colour(StyleChartWindow::ParamBuyAlertColor, "BuyAlertColor", Rgb(0, 160, 0)),
        Colour(StyleChartWindow::ParamSellAlertColor, "SellAlertColor", Rgb(220, 0, 0)),
        Colour(StyleChartWindow::ParamSeriesHighlightColor, "SeriesHighlightColor", Rgb(255, 200, 0)),
        // The standard chart's average is the first indicator: orange, apart from the prices' line.
        Colour(26, "Indicator1Color", Rgb(200, 100, 0)),
        Colour(27, "Indicator2Color", Rgb(0, 150, 150)),
        Colour(28, "Indicator3Color", Rgb(200, 0, 200)),
        Colour(29, "Indicator4Color", Rgb(0, 150, 0)),
        Colour(30, "Indicator5Color", Rgb(220, 0, 0)),
        Colour(31, "Indicator6Color", Rgb(90, 90, 255)),
    };
    return parameters;
}

// Each row gives the relation id, the key the reference is stored under and the kind of style the
// relation must point to. Three relations take chart-element styles and one takes a formation
// style.
const StyleRelationTable& ChartWindowRelations()
{
    static const StyleRelationTable relations = {
        {StyleChartWindow::RelationPriceSeries, QStringLiteral("PriceSeriesStyle"), StyleChartElement::Type},
        {StyleChartWindow::RelationVolume, QStringLiteral("VolumeStyle"), StyleChartElement::Type},
        {StyleChartWindow::RelationLop, QStringLiteral("LopStyle"), StyleChartElement::Type},
        {StyleChartWindow::RelationFormation, QStringLiteral("FormationStyle"), StyleFormation::Type},
    };
    return relations;
}
}

// The own volume and LOP copies start with line colours of their own: grey for volume, and for LOP
// the same orange as Indicator1Color's default. The price series copy keeps its kind's default.
StyleChartWindow::StyleChartWindow()
    : ParameterTableStyle(ChartWindowParameters(), ChartWindowRelations())
{
    GetOwnStyle(RelationVolume)->SetValue(StyleChartElement::ParamLineColor, Rgb(120, 120, 120));
    GetOwnStyle(RelationLop)->SetValue(StyleChartElement::ParamLineColor, Rgb(200, 100, 0));
}

void StyleChartWindow::PaintPreview(QPainter& painter) const
{
    const QSize size = PreviewSourceSize();
    painter.fillRect(QRect(QPoint(0, 0), size), StylePreviewPainter::Colour(GetValue(ParamBkColor), Qt::white));

    painter.setFont(StylePreviewPainter::Font(GetGdiObject(ParamHeaderFont)));
    // The header band is one line of the header font plus 4 px. The instrument name sits on the
    // left and the price with its change on the right, both 4 px in from the edges.
    const int headerHeight = QFontMetrics(painter.font()).height() + 4;
    painter.setPen(StylePreviewPainter::Colour(GetValue(ParamHeaderFontColor)));
    painter.drawText(QRect(4, 0, size.width() - 8, headerHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("KGHM"));
    painter.setPen(StylePreviewPainter::Colour(GetValue(ParamHeaderFontColorRise)));
    painter.drawText(QRect(4, 0, size.width() - 8, headerHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("125,40 +1,25%"));

    painter.setFont(StylePreviewPainter::Font(GetGdiObject(ParamAxisFont)));
    // The axis column is as wide as a five-character price in the axis font plus 6 px. The plot
    // runs from 2 px in up to that column, and from the header down to 3 px above the bottom.
    const int axisWidth = QFontMetrics(painter.font()).horizontalAdvance(QStringLiteral("000,0")) + 6;
    const QRect plot(QPoint(2, headerHeight), QPoint(size.width() - axisWidth, size.height() - 3));
    painter.setPen(StylePreviewPainter::Pen(GetGdiObject(ParamGridPen)));
    for (int line = 1; line < 4; ++line)
    {
        const int y = plot.top() + plot.height() * line / 4;
        const int x = plot.left() + plot.width() * line / 4;
        if (GetValue(ParamHorizontalGrid) != 0)
            painter.drawLine(plot.left(), y, plot.right(), y);
        if (GetValue(ParamVerticalGrid) != 0)
            painter.drawLine(x, plot.top(), x, plot.bottom());
    }
    // The middle line is drawn after the grid lines and regardless of the horizontal grid flag, so
    // it lies over them.
    painter.setPen(StylePreviewPainter::Colour(GetValue(ParamSignificantGridColor)));
    painter.drawLine(plot.left(), plot.top() + plot.height() / 2, plot.right(), plot.top() + plot.height() / 2);

    // Closing prices in hundredths of the plot's height, from the bottom.
    const int closes[] = {35, 42, 38, 50, 47, 58, 55, 66, 62, 72};
    const int count = int(std::size(closes));
    // Spreads the closes evenly across the plot: i = 0 falls at plot.left() and i = 9 at
    // plot.left() + plot.width(). A close of 72 stands 72% of the plot's height above its bottom.
    const auto pointAt = [&](int i) {
        return QPoint(plot.left() + plot.width() * i / (count - 1), plot.bottom() - plot.height() * closes[i] / 100);
    };
    for (int i = 0; i < count; ++i)
    {
        // Sample volume heights run from 8% to 19% of the plot: i = 1 gives 8 + 7 % 12 = 15%, and
        // i = 2 gives 8 + 14 % 12 = 10%. Each bar is 4 px wide and centred on its close. The bars
        // are drawn before the price line so the line lies over them, and none are drawn without a
        // volume style.
        const int barHeight = plot.height() * (8 + (i * 7) % 12) / 100;
        if (const std::shared_ptr<StyleBase> volume = GetRelatedStyle(RelationVolume))
            painter.fillRect(QRect(pointAt(i).x() - 2, plot.bottom() - barHeight, 4, barHeight),
                             StylePreviewPainter::Colour(volume->GetValue(StyleChartElement::ParamLineColor)));
    }
    // The price line uses a solid 1 px pen in the related series' line colour.
    if (const std::shared_ptr<StyleBase> price = GetRelatedStyle(RelationPriceSeries))
    {
        const LogPen pen = StyleDefaults::Pen(LogPen::kStyleSolid, 1, price->GetValue(StyleChartElement::ParamLineColor));
        painter.setPen(StylePreviewPainter::Pen(pen));
        for (int i = 1; i < count; ++i)
            painter.drawLine(pointAt(i - 1), pointAt(i));
    }

    // The label sits in the axis column, 15 px high and centred on the last close's y. The sample
    // price rose, so only the rise colours are shown.
    const QRect label(QPoint(plot.right() + 1, pointAt(count - 1).y() - 7), QPoint(size.width() - 1,
                                                                                     pointAt(count - 1).y() + 7));
    // With coloured labels on, the label takes the rise background and rise font colours. With
    // them off, it takes the window background and the plain label font colour.
    const bool coloured = GetValue(ParamColourLabels) != 0;
    painter.fillRect(label, coloured ? StylePreviewPainter::Colour(GetValue(ParamLabelBkColorRise))
                                     : StylePreviewPainter::Colour(GetValue(ParamBkColor), Qt::white));
    painter.setPen(StylePreviewPainter::Colour(GetValue(coloured ? ParamLabelFontColorRise : ParamLabelFontColor)));
    painter.drawText(label, Qt::AlignCenter, QStringLiteral("125,4"));
}
