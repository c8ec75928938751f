/*
 * Paints the formations of a chart document, each in the panel of its series and clipped to that
 * panel. FormationShapes turns each formation into shapes, and this code draws them with pens,
 * fill, font and label colours taken from the formation's style. Any colour, width, line style or
 * font size set on the formation itself replaces the style's value. The active formation is also
 * drawn with a square handle on each anchor.
 */
#include "modulelibs/chart/FormationPainter.h"

#include "modulelibs/chart/ChartStyles.h"
#include "modulelibs/chart/FormationShapes.h"
#include "modulelibs/chart/FormationSymbolsContainer.h"

#include "platform/base/ColorRef.h"
#include "styles/engine/StyleFormation.h"

#include <QFontMetricsF>
#include <QPainter>

#include <optional>

namespace
{

QColor OwnColour(const ChartDocument& document, std::size_t index, int parameter, const QColor& styleColour)
{
    // A display parameter set on the formation replaces the style colour; when it is not set, the
    // style colour is used as is.
    const std::optional<int> colour = document.FormationDisplay(index, parameter);
    return colour ? ColorRef(static_cast<quint32>(*colour)).ToQColor(styleColour) : styleColour;
}

// The colour, width and line style set on the formation over its style's pen; the parameters
// follow the colour's.
void OwnPen(QPen& pen, const ChartDocument& document, std::size_t index, int colourParameter, bool active)
{
    pen.setColor(OwnColour(document, index, colourParameter, pen.color()));
    // The width and line style sit at the two parameters after the colour. The active formation's
    // own width is raised by one pixel here; a pen that keeps the style's width gets its active
    // look from the style pen instead.
    if (const std::optional<int> width = document.FormationDisplay(index, colourParameter + 1))
        pen.setWidthF(*width + (active ? 1.0 : 0.0));
    if (const std::optional<int> style = document.FormationDisplay(index, colourParameter + 2))
        pen.setStyle(ChartStyles::PenStyleOf(*style));
}

// The colours of a formation's name label: its style's, or those set on the formation.
struct LabelColours
{
    // Each colour is the formation's own when set, else its style's.
    QColor text;
    QColor background;
    QColor frame;
    QColor connector;
};

LabelColours LabelColoursOf(const ChartDocument& document, std::size_t index, int styleId)
{
    // Every label colour goes through the same lookup: the formation's own parameter, with the
    // style's colour as the fallback.
    const auto colour = [&](int parameter) {
        return OwnColour(document, index, parameter, ChartStyles::FormationColour(document, styleId, parameter));
    };
    return {colour(StyleFormation::ParamLabelTextColor), colour(StyleFormation::ParamLabelBkColor),
            colour(StyleFormation::ParamLabelFrameColor), colour(StyleFormation::ParamConnectorColor)};
}

void DrawLabel(QPainter& painter, const FormationShape& shape, const LabelColours& colours)
{
    // The box grows from the shape's top-left to fit the text plus 3 px on each side; for text 40
    // px wide and 14 px high it is 46 by 20.
    constexpr qreal kPadding = 3.0;
    const QFontMetricsF metrics(painter.fontMetrics());
    const QRectF box(shape.rect.topLeft(),
                     QSizeF(metrics.horizontalAdvance(shape.text) + 2 * kPadding, metrics.height() + 2 * kPadding));
    // Crisp lines: the box is small, and blurred edges would wash out its colours.
    painter.save();
    // The caller paints with antialiasing; save and restore keep this change from reaching the
    // shapes drawn after the label.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!shape.points.isEmpty())
    {
        painter.setPen(QPen(colours.connector, 1.0));
        // The connector runs from the formation's anchor, passed as the shape's first point, to
        // the box's bottom-left corner.
        painter.drawLine(shape.points.front(), box.bottomLeft());
    }
    painter.setPen(QPen(colours.frame, 1.0));
    painter.setBrush(colours.background);
    painter.drawRect(box);
    painter.setPen(colours.text);
    painter.drawText(box, Qt::AlignCenter, shape.text);
    painter.restore();
}

}

const ChartLayout::ViewArea* FormationPainter::ViewOf(const ChartDocument& document, const ChartLayout& layout,
                                                      const ChartFormation& formation)
{
    // A formation whose series is gone goes to the first panel, or to panel id 0 when the document
    // has no panels.
    const ChartSeries* series = document.Series(formation.seriesId);
    const int viewId = series ? series->viewId : (document.views.empty() ? 0 : document.views[0].id);
    const ChartLayout::ViewArea* view = layout.ViewById(viewId);
    // Anchors are placed on the panel's right value scale, so a panel without a valid one cannot
    // show the formation and it is skipped.
    return view && view->right.valid ? view : nullptr;
}

void FormationPainter::Paint(QPainter& painter, const ChartDocument& document, const ChartBars& bars,
                             const ChartLayout& layout, bool showLabels)
{
    for (std::size_t i = 0; i < document.formations.size(); ++i)
    {
        const ChartFormation& formation = document.formations[i];
        // Formations with no drawable panel are skipped, and the loop index stays the document
        // index, which the parameter lookups and the active check need.
        const ChartLayout::ViewArea* view = ViewOf(document, layout, formation);
        if (!view)
            continue;
        const FormationShapes shapes(layout, *view, bars);
        // The active formation is compared by index.
        const bool active = static_cast<int>(i) == document.activeFormation;
        // Read at every paint, so an edited style shows at the next repaint.
        const int styleId = document.FormationStyleId(i);
        // The base pen draws a formation's own lines and the extension pen draws its dashed parts;
        // both start from the style and then take the formation's overrides.
        QPen basePen = ChartStyles::FormationPen(document, styleId, false, active);
        QPen extensionPen = ChartStyles::FormationPen(document, styleId, true, active);
        // Cosmetic pens are drawn as lines, not stroked as outlines: far cheaper per frame.
        basePen.setCosmetic(true);
        extensionPen.setCosmetic(true);
        OwnPen(basePen, document, i, ChartStyles::kBaseLineColour, active);
        OwnPen(extensionPen, document, i, ChartStyles::kExtensionColour, active);
        QColor fill = OwnColour(document, i, StyleFormation::ParamFillColor,
                                ChartStyles::FormationColour(document, styleId, StyleFormation::ParamFillColor));
        // The fill is drawn at alpha 0x40 out of 255, about a quarter opaque, so bars stay visible
        // under filled shapes.
        fill.setAlpha(0x40);
        const QColor text = OwnColour(document, i, StyleFormation::ParamTextColor,
                                      ChartStyles::FormationColour(document, styleId, StyleFormation::ParamTextColor));
        const LabelColours label = LabelColoursOf(document, i, styleId);
        painter.save();
        // The clip keeps lines that run past their panel out of the neighbouring panels and axes.
        painter.setClipRect(view->rect);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font = ChartStyles::FormationFont(document, styleId);
        // A font size set on the formation is taken in pixels.
        if (const std::optional<int> size = document.FormationDisplay(i, ChartStyles::kFontSize))
            font.setPixelSize(*size);
        painter.setFont(font);
        for (const FormationShape& shape : shapes.Shapes(formation, showLabels))
        {
            // Each shape picks its pen and brush anew, so the text pen set for a text shape does
            // not carry over to the next one.
            painter.setPen(shape.dashed ? extensionPen : basePen);
            painter.setBrush(shape.filled ? QBrush(fill) : Qt::NoBrush);
            switch (shape.kind)
            {
            case FormationShape::Polyline:
                painter.drawPolyline(shape.points);
                break;
            case FormationShape::Polygon:
                painter.drawPolygon(shape.points);
                break;
            case FormationShape::Ellipse:
                painter.drawEllipse(shape.rect);
                break;
            case FormationShape::Text:
                painter.setPen(text);
                // The rectangle's top-left is where the text starts at the top, so the baseline is
                // moved down by the font's ascent.
                painter.drawText(shape.rect.topLeft() + QPointF(0, painter.fontMetrics().ascent()), shape.text);
                break;
            case FormationShape::Label:
                DrawLabel(painter, shape, label);
                break;
            case FormationShape::Symbol:
                painter.drawImage(shape.rect, GetFormationSymbolsContainerInstance().Image(shape.symbolId));
                break;
            }
        }
        if (active)
        {
            // The handles are 6 px white squares centred on each anchor, outlined in the base line
            // colour at 1 px.
            painter.setPen(QPen(basePen.color(), 1.0));
            painter.setBrush(Qt::white);
            for (const FormationPoint& point : formation.points)
            {
                const QPointF xy = shapes.PointXY(point);
                painter.drawRect(QRectF(xy.x() - 3, xy.y() - 3, 6, 6));
            }
        }
        // Restoring here undoes the clip, font and antialiasing before the next formation, which
        // may be in another panel.
        painter.restore();
    }
}
