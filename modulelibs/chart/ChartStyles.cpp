/*
 * Decides which style supplies each part of a chart's look and reads values, fonts and pens from
 * it. An element or formation uses its own style from the container when its id names one, and
 * otherwise a style related to the window style. A view uses its own or previewed style, and
 * otherwise the document's window style. That window style is the previewed or kept one, or else a
 * fallback shared by the whole process: the theme style, a cached style, the container's first
 * chart window style, or a newly created one. Value and the font helpers read parameters from
 * whichever style is found. Document overrides of font sizes are given in points and written as
 * pixels at 96 dpi.
 */
#include "modulelibs/chart/ChartStyles.h"

#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StylePreviewPainter.h"
#include "styles/engine/StylesContainer.h"

#include <QFontInfo>

#include <algorithm>
#include <deque>

namespace
{
// Style fonts are kept in pixels of a 96 dpi screen, as the style editor writes them.
constexpr int kStyleDpi = 96;

bool IsWindowValue(int parameter)
{
    // Decides which parameter numbers a window style answers. It relies on the order of
    // StyleChartWindow's constants, so a parameter added outside these ranges is not read.
    return parameter == StyleChartWindow::ParamSignificantGridColor ||
           (parameter >= StyleChartWindow::ParamHorizontalGrid && parameter <= StyleChartWindow::ParamSeriesHighlightColor) ||
           (parameter >= StyleChartWindow::ParamFirstIndicatorColor && parameter <= StyleChartWindow::ParamSixthIndicatorColor);
}

bool IsElementValue(int parameter)
{
    return parameter >= StyleChartElement::ParamWidthType && parameter <= StyleChartElement::ParamFallCandleColor;
}

bool IsFormationValue(int parameter)
{
    return parameter >= StyleFormation::ParamTextColor && parameter <= StyleFormation::ParamFillColor;
}

// The window style's colour of the indicator's place among the chart's indicators; a seventh
// takes the first's colour again.
int IndicatorColourParameter(const ChartDocument& document, const ChartSeries& indicator)
{
    // The number of indicator colours is the span of the window style's indicator colour
    // parameters.
    constexpr int kColours = StyleChartWindow::ParamSixthIndicatorColor - StyleChartWindow::ParamFirstIndicatorColor + 1;
    int place = 0;
    // Counts the Average series that come before this one in the document's order. The third
    // average gets place 2 and its colour is First + 2. A series that is not found gets the count
    // of all averages.
    for (const ChartSeries& one : document.series)
    {
        if (one.id == indicator.id)
            break;
        place += one.kind == ChartSeries::Average ? 1 : 0;
    }
    return StyleChartWindow::ParamFirstIndicatorColor + place % kColours;
}

int RelationOf(ChartSeries::Kind kind)
{
    // Price, and any kind not listed, reads from the window's price series relation.
    switch (kind)
    {
    case ChartSeries::Volume:
        return StyleChartWindow::RelationVolume;
    case ChartSeries::Average:
        return StyleChartWindow::RelationLop;
    case ChartSeries::Price:
        break;
    }
    return StyleChartWindow::RelationPriceSeries;
}
}

namespace
{
int& ThemeStyleId()
{
    // Set by FollowThemeStyle and read again on every WindowStyle call, so a change takes effect
    // on the next lookup.
    static int id = 0;
    return id;
}
}

void ChartStyles::FollowThemeStyle(int styleId)
{
    ThemeStyleId() = styleId;
}

std::shared_ptr<StyleBase> ChartStyles::WindowStyle()
{
    // Cached across calls; it is the fallback when there is no theme style.
    static std::shared_ptr<StyleBase> style;
    const StylesContainer& container = StylesContainer::Instance();
    // A theme style the container holds always wins.
    if (std::shared_ptr<StyleBase> themes = container.FindStyle(ThemeStyleId(), StyleChartWindow::Type))
        return themes;
    // A style the container let go of (styles read again) is looked up anew.
    if (style && style->GetId() > 0 && container.FindStyle(style->GetId(), StyleChartWindow::Type) == style)
        return style;
    // Otherwise the container's first chart window style is used. When the container has none, a
    // style is created, but a cached one whose id is not positive is reused, so it is not created
    // again on each call.
    std::deque<std::shared_ptr<StyleBase>> kept;
    container.GetAllStylesOfKind(StyleChartWindow::Type, kept);
    if (!kept.empty())
        style = kept.front();
    else if (!style || style->GetId() > 0)
        style = StyleKinds::Create(StyleChartWindow::Type);
    return style;
}

namespace
{
// The chart window style the chart names for the context, previewed or kept; null for none the
// container holds.
std::shared_ptr<StyleBase> NamedWindowStyle(const ChartDocument& document, int context)
{
    // A preview for this same context takes the place of the kept id. The context must be a valid
    // index into styleIds.
    const int styleId = document.previewStyle && document.previewStyle->first == context ? document.previewStyle->second
                                                                                          : document.styleIds[context];
    return styleId > 0 ? StylesContainer::Instance().FindStyle(styleId, StyleChartWindow::Type) : nullptr;
}

// The panel style of the view, previewed on it while it is the selected view, or chosen for it;
// null for none the container holds.
std::shared_ptr<StyleBase> OwnViewStyle(const ChartDocument& document, const ChartView& view)
{
    // A view preview applies only to the selected view; other views keep their own style.
    const bool previewed = document.previewStyle && document.previewStyle->first == ChartDocument::kViewContext &&
                           view.id == document.selectedView;
    const int styleId = previewed ? document.previewStyle->second : view.styleId;
    return styleId > 0 ? StylesContainer::Instance().FindStyle(styleId, StyleChartWindow::Type) : nullptr;
}

QFont StyleFont(const std::shared_ptr<StyleBase>& style, int font)
{
    // With no style the font is a default QFont.
    return style ? StylePreviewPainter::Font(style->GetGdiObject(font)) : QFont();
}

std::optional<int> StyleValue(const std::shared_ptr<StyleBase>& style, int parameter)
{
    if (!style)
        return std::nullopt;
    // The two font sizes are not style parameters: they are answered in points from the header or
    // axis font.
    if (parameter == ChartDocument::kHeaderFontSize || parameter == ChartDocument::kAxisFontSize)
        return ChartStyles::FontPoints(StyleFont(style, parameter == ChartDocument::kHeaderFontSize
                                                            ? StyleChartWindow::ParamHeaderFont
                                                            : StyleChartWindow::ParamAxisFont));
    if (IsWindowValue(parameter))
        return style->GetValue(parameter);
    return std::nullopt;
}

// A view's two sizes are both the axis font's.
std::optional<int> ViewStyleValue(const std::shared_ptr<StyleBase>& style, int parameter)
{
    return StyleValue(style, ChartDocument::IsFontSize(parameter) ? ChartDocument::kAxisFontSize : parameter);
}
}

std::shared_ptr<StyleBase> ChartStyles::ViewStyle(const ChartDocument& document, const ChartView& view)
{
    // A view without a style of its own uses the document's window style for context 0.
    if (std::shared_ptr<StyleBase> own = OwnViewStyle(document, view))
        return own;
    return WindowStyle(document, 0);
}

bool ChartStyles::HasOwnViewStyle(const ChartDocument& document, const ChartView& view)
{
    return OwnViewStyle(document, view) != nullptr;
}

std::shared_ptr<StyleBase> ChartStyles::WindowStyle(const ChartDocument& document, int context)
{
    // The view context reads the selected view's style; with no selected view it falls back to the
    // window style.
    if (context == ChartDocument::kViewContext)
    {
        if (const ChartView* view = document.SelectedView())
            return ViewStyle(document, *view);
    }
    if (std::shared_ptr<StyleBase> own = NamedWindowStyle(document, 0))
        return own;
    return WindowStyle();
}

std::shared_ptr<StyleBase> ChartStyles::ElementStyle(const ChartDocument& document, const ChartSeries* series)
{
    // A null series, or one without a positive element style id, goes straight to the window's
    // related style.
    if (const int styleId = series ? document.ElementStyleId(*series) : 0; styleId > 0)
    {
        if (std::shared_ptr<StyleBase> own = StylesContainer::Instance().FindStyle(styleId, StyleChartElement::Type))
            return own;
    }
    const std::shared_ptr<StyleBase> window = WindowStyle(document);
    // A null series reads the price series relation.
    return window ? window->GetRelatedStyle(RelationOf(series ? series->kind : ChartSeries::Price)) : nullptr;
}

std::shared_ptr<StyleBase> ChartStyles::FormationStyle(const ChartDocument& document, int styleId)
{
    if (styleId > 0)
    {
        if (std::shared_ptr<StyleBase> kept = StylesContainer::Instance().FindStyle(styleId, StyleFormation::Type))
            return kept;
    }
    const std::shared_ptr<StyleBase> window = WindowStyle(document);
    return window ? window->GetRelatedStyle(StyleChartWindow::RelationFormation) : nullptr;
}

std::optional<int> ChartStyles::Value(const ChartDocument& document, int context, int parameter)
{
    switch (context)
    {
    // Context 2 reads the active element's style and context 3 the formation style related to the
    // window. Any other context answers nothing.
    case 0:
        return StyleValue(WindowStyle(document, 0), parameter);
    case 1:
        return ViewStyleValue(WindowStyle(document, 1), parameter);
    case 2:
        return SeriesValue(document, document.ActiveElement(), parameter);
    case 3:
        // Id 0 makes FormationStyle use the window's related formation style.
        if (const std::shared_ptr<StyleBase> style = FormationStyle(document, 0); style && IsFormationValue(parameter))
            return style->GetValue(parameter);
        break;
    default:
        break;
    }
    return std::nullopt;
}

std::optional<int> ChartStyles::ViewValue(const ChartDocument& document, const ChartView& view, int parameter)
{
    return ViewStyleValue(ViewStyle(document, view), parameter);
}

std::optional<int> ChartStyles::SeriesValue(const ChartDocument& document, const ChartSeries* series, int parameter)
{
    const std::shared_ptr<StyleBase> style = ElementStyle(document, series);
    if (!style || !IsElementValue(parameter))
        return std::nullopt;
    // An Average drawn with the window's shared related style takes its line colour from the
    // indicator palette, so indicators differ from one another. An Average with a style of its own
    // keeps that style's line colour.
    if (parameter == StyleChartElement::ParamLineColor && series && series->kind == ChartSeries::Average)
    {
        const std::shared_ptr<StyleBase> window = WindowStyle(document);
        if (window && style == window->GetRelatedStyle(RelationOf(series->kind)))
            return window->GetValue(IndicatorColourParameter(document, *series));
    }
    return style->GetValue(parameter);
}

QPen ChartStyles::GridPen(const ChartDocument& document, const ChartView& view)
{
    const std::shared_ptr<StyleBase> style = ViewStyle(document, view);
    // Without a style the grid is a grey dotted 1 px line.
    return style ? StylePreviewPainter::Pen(style->GetGdiObject(StyleChartWindow::ParamGridPen))
                 : QPen(QColor(200, 200, 200), 1, Qt::DotLine);
}

bool ChartStyles::HorizontalGrid(const ChartDocument& document, const ChartView& view)
{
    const std::shared_ptr<StyleBase> style = ViewStyle(document, view);
    // Without a style the horizontal grid is on and the vertical grid is off.
    return !style || style->GetValue(StyleChartWindow::ParamHorizontalGrid) != 0;
}

bool ChartStyles::VerticalGrid(const ChartDocument& document, const ChartView& view)
{
    const std::shared_ptr<StyleBase> style = ViewStyle(document, view);
    return style && style->GetValue(StyleChartWindow::ParamVerticalGrid) != 0;
}

QFont ChartStyles::AxisFont(const ChartDocument& document)
{
    const QFont font = StyleFont(WindowStyle(document), StyleChartWindow::ParamAxisFont);
    // A document override, in points, replaces the style font's size while keeping its other
    // properties.
    const std::optional<int> size = document.Override(ChartDocument::kWindowContext, ChartDocument::kAxisFontSize);
    return size ? WithPoints(font, *size) : font;
}

QFont ChartStyles::HeaderFont(const ChartDocument& document)
{
    const QFont font = StyleFont(WindowStyle(document), StyleChartWindow::ParamHeaderFont);
    const std::optional<int> size = document.Override(ChartDocument::kWindowContext, ChartDocument::kHeaderFontSize);
    return size ? WithPoints(font, *size) : font;
}

QFont ChartStyles::ViewFont(const ChartDocument& document, const ChartView& view, int sizeParameter)
{
    const QFont font = StyleFont(ViewStyle(document, view), StyleChartWindow::ParamAxisFont);
    const std::optional<int> size = document.ViewOverride(view, sizeParameter);
    return size ? WithPoints(font, *size) : font;
}

int ChartStyles::FontPoints(const QFont& font)
{
    // Pixel sizes are turned into points at 96 dpi and rounded: 13 px gives (936 + 48) / 96 = 10
    // points. A font set in points is rounded, and is never below 1.
    if (font.pixelSize() > 0)
        return (font.pixelSize() * 72 + kStyleDpi / 2) / kStyleDpi;
    return std::max(1, qRound(font.pointSizeF()));
}

QFont ChartStyles::WithPoints(QFont font, int points)
{
    // Points become pixels with rounding: 10 points gives (960 + 36) / 72 = 13 px, so 13 px and 10
    // points convert into each other. The result is never below 1.
    font.setPixelSize(std::max(1, (points * kStyleDpi + 36) / 72));
    return font;
}

QPen ChartStyles::FormationPen(const ChartDocument& document, int styleId, bool extension, bool active)
{
    const std::shared_ptr<StyleBase> style = FormationStyle(document, styleId);
    QPen pen = style ? StylePreviewPainter::Pen(style->GetGdiObject(extension ? StyleFormation::ParamExtensionPen
                                                                             : StyleFormation::ParamBaseLinePen))
                     : QPen(QColor(0x00, 0x60, 0xC0), 1.5);
    // The active formation is drawn 1 px thicker than its style's pen.
    if (active)
        pen.setWidthF(pen.widthF() + 1.0);
    return pen;
}

QColor ChartStyles::FormationColour(const ChartDocument& document, int styleId, int parameter)
{
    const std::shared_ptr<StyleBase> style = FormationStyle(document, styleId);
    const QColor fallback(0x00, 0x60, 0xC0);
    // The fallback colour is used when no style is found or the parameter is not a formation
    // value.
    return style && IsFormationValue(parameter)
               ? ColorRef(static_cast<quint32>(style->GetValue(parameter))).ToQColor(fallback)
               : fallback;
}

QFont ChartStyles::FormationFont(const ChartDocument& document, int styleId)
{
    const std::shared_ptr<StyleBase> style = FormationStyle(document, styleId);
    return style ? StylePreviewPainter::Font(style->GetGdiObject(StyleFormation::ParamFont)) : QFont();
}

std::optional<int> ChartStyles::FormationValue(const ChartDocument& document, int styleId, int parameter)
{
    const std::shared_ptr<StyleBase> style = FormationStyle(document, styleId);
    if (!style)
        return std::nullopt;
    // The line parameters are read from the pen. Counted from the first parameter of the base or
    // extension group, offset 0 is the colour, 1 the width rounded to at least 1, and any other
    // offset the line style.
    if (parameter >= kBaseLineColour && parameter <= kExtensionStyle)
    {
        const QPen pen = FormationPen(document, styleId, parameter >= kExtensionColour, false);
        switch (parameter - (parameter >= kExtensionColour ? kExtensionColour : kBaseLineColour))
        {
        case 0:
        {
            const std::optional<ColorRef> colour = ColorRef::FromQColor(pen.color());
            // A pen colour that ColorRef cannot express answers nothing.
            return colour ? std::optional<int>(static_cast<int>(colour->Value())) : std::nullopt;
        }
        case 1:
            return std::max(1, qRound(pen.widthF()));
        default:
            return LineStyleOf(pen.style());
        }
    }
    if (parameter == kFontSize)
    {
        const QFont font = FormationFont(document, styleId);
        // A font set in points answers the pixel size Qt resolves for it.
        return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    }
    if (IsFormationValue(parameter))
        return style->GetValue(parameter);
    return std::nullopt;
}

std::shared_ptr<StyleBase> ChartStyles::FormationStyleWith(const ChartDocument& document, int styleId, const std::map<int, int>& own)
{
    const std::shared_ptr<StyleBase> style = FormationStyle(document, styleId);
    // The changes go into the copy; without a resolved style or a copy the result is null.
    std::shared_ptr<StyleBase> copy = style ? style->Copy() : nullptr;
    if (!copy)
        return nullptr;
    for (const auto& [parameter, value] : own)
    {
        if (IsFormationValue(parameter))
            copy->SetValue(parameter, value);
        else if (parameter == kFontSize)
        {
            const GdiObject kept = copy->GetGdiObject(StyleFormation::ParamFont);
            // Starts from the kept font, or otherwise from the resolved QFont, so only the height
            // changes.
            LogFont font = kept.Font() ? *kept.Font() : LogFont::FromQFont(FormationFont(document, styleId));
            font.lfHeight = -value;
            copy->SetGdiObject(StyleFormation::ParamFont, font);
        }
        else if (parameter >= kBaseLineColour && parameter <= kExtensionStyle)
        {
            const bool extension = parameter >= kExtensionColour;
            const int penParameter = extension ? StyleFormation::ParamExtensionPen : StyleFormation::ParamBaseLinePen;
            const GdiObject kept = copy->GetGdiObject(penParameter);
            // Starts from the kept pen, or from a default LogPen when the style has none; one
            // field is overwritten per entry.
            LogPen pen = kept.Pen() ? *kept.Pen() : LogPen();
            switch (parameter - (extension ? kExtensionColour : kBaseLineColour))
            {
            case 0:
                pen.lopnColor = ColorRef(static_cast<quint32>(value));
                break;
            case 1:
                pen.lopnWidth.x = value;
                break;
            default:
                pen.lopnStyle = static_cast<quint32>(value);
                break;
            }
            copy->SetGdiObject(penParameter, pen);
        }
    }
    return copy;
}

Qt::PenStyle ChartStyles::PenStyleOf(int lineStyle)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    // Line styles 0 to 4 map in order; any other value draws a solid line.
    return lineStyle >= 0 && lineStyle < 5 ? styles[lineStyle] : Qt::SolidLine;
}

int ChartStyles::LineStyleOf(Qt::PenStyle style)
{
    // Inverse of PenStyleOf. A Qt style it does not list, such as Qt::NoPen, gives 0.
    for (int lineStyle = 0; lineStyle < 5; ++lineStyle)
        if (PenStyleOf(lineStyle) == style)
            return lineStyle;
    return 0;
}
