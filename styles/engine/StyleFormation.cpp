/*
 * Defines the formation style: a parameter table for its two pens, its font and six colours, and
 * no relations. The preview shows a rising base line with a dashed extension, a shaded triangle
 * under it, a framed price label joined to the line's end, and a caption. Every position is a
 * fraction of the preview area, so the picture scales with it.
 */
#include "styles/engine/StyleFormation.h"

#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StylePreviewPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace
{
using StyleDefaults::Rgb;

// Unlike the chart window table, these colour rows give their colour directly in the value slot.
const StyleParameterTable& FormationParameters()
{
    static const StyleParameterTable parameters = {
        {StyleFormation::ParamBaseLinePen, QStringLiteral("BaseLinePen"), StyleParameterKind::Pen, 0,
         StyleDefaults::Pen(LogPen::kStyleSolid, 1, Rgb(0, 0, 255))},
        {StyleFormation::ParamExtensionPen, QStringLiteral("ExtensionPen"), StyleParameterKind::Pen, 0,
         StyleDefaults::Pen(LogPen::kStyleDash, 1, Rgb(0, 0, 255))},
        {StyleFormation::ParamFont, QStringLiteral("Font"), StyleParameterKind::Font, 0, StyleDefaults::Font(-11)},
        {StyleFormation::ParamTextColor, QStringLiteral("TextColor"), StyleParameterKind::Colour, Rgb(0, 0, 0)},
        {StyleFormation::ParamLabelBkColor, QStringLiteral("LabelBkColor"), StyleParameterKind::Colour,
         Rgb(255, 255, 225)},
        {StyleFormation::ParamLabelTextColor, QStringLiteral("LabelTextColor"), StyleParameterKind::Colour,
         Rgb(0, 0, 0)},
        {StyleFormation::ParamLabelFrameColor, QStringLiteral("LabelFrameColor"), StyleParameterKind::Colour,
         Rgb(128, 128, 128)},
        {StyleFormation::ParamConnectorColor, QStringLiteral("ConnectorColor"), StyleParameterKind::Colour,
         Rgb(128, 128, 128)},
        {StyleFormation::ParamFillColor, QStringLiteral("FillColor"), StyleParameterKind::Colour, Rgb(200, 220, 255)},
    };
    return parameters;
}

// An empty relation table: a formation relates to no other style.
const StyleRelationTable kNoRelations;
}

StyleFormation::StyleFormation()
    : ParameterTableStyle(FormationParameters(), kNoRelations)
{
}

std::shared_ptr<StyleFormation> StyleFormation::CreateInstance()
{
    return std::make_shared<StyleFormation>();
}

void StyleFormation::PaintPreview(QPainter& painter) const
{
    const QSize size = PreviewSourceSize();
    // For a 100 x 50 area this gives start (10, 40), end (50, 20) and extension end (90, 0).
    const QPoint start(size.width() / 10, size.height() * 8 / 10);
    const QPoint end(size.width() / 2, size.height() * 4 / 10);
    const QPoint extended(size.width() * 9 / 10, 0);
    // The formation's texts stand on the chart, which this style does not colour: the picture
    // takes the style's own surface for its texts, so that a style for dark charts reads too.
    painter.fillRect(QRect(QPoint(0, 0), size), StylePreviewPainter::Colour(GetValue(ParamLabelBkColor), Qt::white));
    painter.setBrush(StylePreviewPainter::Colour(GetValue(ParamFillColor), Qt::white));
    painter.setPen(Qt::NoPen);
    // A right triangle under the base line, running from start up to end and down to start's
    // height below end. It is filled first and with no pen, so the lines lie over it.
    painter.drawPolygon(QPolygon({start, end, QPoint(end.x(), start.y())}));
    // The extension is drawn before the base line, so the base line's pen shows where the two meet
    // at end.
    painter.setPen(StylePreviewPainter::Pen(GetGdiObject(ParamExtensionPen)));
    painter.drawLine(end, extended);
    painter.setPen(StylePreviewPainter::Pen(GetGdiObject(ParamBaseLinePen)));
    painter.drawLine(start, end);

    painter.setFont(StylePreviewPainter::Font(GetGdiObject(ParamFont)));
    const QString labelText = QStringLiteral("125,40");
    // The label box is the text's bounds grown by 3 px on each side and 2 px at top and bottom.
    // Its top-left is then placed at 60% of the width and height.
    QRect label = QFontMetrics(painter.font()).boundingRect(labelText).adjusted(-3, -2, 3, 2);
    label.moveTopLeft(QPoint(size.width() * 6 / 10, size.height() * 6 / 10));
    painter.setPen(StylePreviewPainter::Colour(GetValue(ParamConnectorColor)));
    // The connector runs from the base line's end to the label's top-left corner and is drawn
    // before the label fill.
    painter.drawLine(end, label.topLeft());
    painter.fillRect(label, StylePreviewPainter::Colour(GetValue(ParamLabelBkColor), Qt::white));
    painter.setPen(StylePreviewPainter::Colour(GetValue(ParamLabelFrameColor)));
    // The brush still holds the triangle's fill colour; clearing it keeps drawRect to the frame
    // only.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(label);
    painter.setPen(StylePreviewPainter::Colour(GetValue(ParamLabelTextColor)));
    painter.drawText(label, Qt::AlignCenter, labelText);
    painter.setPen(StylePreviewPainter::Colour(GetValue(ParamTextColor)));
    // The caption's baseline is 2 px above the bottom, under the base line's start.
    painter.drawText(QPoint(start.x(), size.height() - 2), QStringLiteral("Trend"));
}
