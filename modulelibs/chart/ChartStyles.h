#pragma once
// The styles a chart is drawn in: the theme's chart window style (the library's default style),
// or the one the chart names (chosen by the user or kept in its window file), the element styles
// that window style relates for price, volume and indicator series, and the formation styles.
// The painter reads them at every paint, so a change of a style shows at the next repaint and
// the window needs no copy of its own. Main thread only.

#include "modulelibs/chart/ChartDocument.h"

#include <QColor>
#include <QFont>
#include <QPen>

#include <map>
#include <memory>
#include <optional>

class StyleBase;

namespace ChartStyles
{
// The chart window style of the theme while the styles container holds it, else the container's
// first chart window style, else a default one kept here.
std::shared_ptr<StyleBase> WindowStyle();
// The theme's chart window style by id; 0 for none.
void FollowThemeStyle(int styleId);
// The style the chart's window (context 0) or its selected view (context 1) is drawn in: the one
// previewed on it, else the one it names while the container holds it, else (a view) the
// window's, else the theme's. A chart that names no style follows the theme.
std::shared_ptr<StyleBase> WindowStyle(const ChartDocument& document, int context = 0);
// The style a view is drawn in: the panel style previewed on it while it is the selected view or
// chosen for it while the container holds it, else the window's.
std::shared_ptr<StyleBase> ViewStyle(const ChartDocument& document, const ChartView& view);
// Whether the view is drawn in a panel style of its own (previewed or kept), not the window's.
bool HasOwnViewStyle(const ChartDocument& document, const ChartView& view);
// The element style a series is drawn in: the one previewed on it or chosen for it while the
// container holds it, else the one the chart's window style relates to its kind (null series:
// the price series').
std::shared_ptr<StyleBase> ElementStyle(const ChartDocument& document, const ChartSeries* series);
// The container's formation style of the id, else the chart's window style's related formation style.
std::shared_ptr<StyleBase> FormationStyle(const ChartDocument& document, int styleId);

// The value a style gives the display parameter of the context (0 window, 1 view: the chart's
// window or selected view's style; 2 element: the active element's style; 3 formations: the
// chart's formation style); none for a parameter the styles do not hold. The font sizes are the
// points of the style's fonts.
std::optional<int> Value(const ChartDocument& document, int context, int parameter);
// The value the view's style gives the display parameter.
std::optional<int> ViewValue(const ChartDocument& document, const ChartView& view, int parameter);
// The element style's value for a series; none for a parameter elements do not hold. An
// indicator with no element style of its own is told apart from the others by its line colour:
// the window style's colour of its place among the chart's indicators.
std::optional<int> SeriesValue(const ChartDocument& document, const ChartSeries* series, int parameter);

// The view's style's grid pen, and whether its horizontal / vertical grid is shown.
QPen GridPen(const ChartDocument& document, const ChartView& view);
bool HorizontalGrid(const ChartDocument& document, const ChartView& view);
bool VerticalGrid(const ChartDocument& document, const ChartView& view);
// The fonts of the chart's texts, each at the size the user set over its style's: the window's
// texts (records, messages, the inspector) in the window style's axis font at the window's axis
// size; the header in its header font at the window's header size; a view's scale labels and its
// last values' labels in its style's axis font at the view's two sizes.
QFont AxisFont(const ChartDocument& document);
QFont HeaderFont(const ChartDocument& document);
QFont ViewFont(const ChartDocument& document, const ChartView& view, int sizeParameter);
// A font's size in points, and the font at a size in points; style fonts count pixels of a 96 dpi
// screen, as the style editor writes them.
int FontPoints(const QFont& font);
QFont WithPoints(QFont font, int points);
// The formation style's base line (or extension) pen; wider while the formation is active.
QPen FormationPen(const ChartDocument& document, int styleId, bool extension, bool active);
// A colour of the formation style (text, label, connector or fill).
QColor FormationColour(const ChartDocument& document, int styleId, int parameter);
QFont FormationFont(const ChartDocument& document, int styleId);
// Display parameters of formations beyond the style's own values: its pens' colours, widths and
// line styles.
inline constexpr int kBaseLineColour = 11;
inline constexpr int kBaseLineWidth = 12;
inline constexpr int kBaseLineStyle = 13;
inline constexpr int kExtensionColour = 14;
inline constexpr int kExtensionWidth = 15;
inline constexpr int kExtensionStyle = 16;
// The pixel size of the formation's texts (its style font's, unless set on the formation).
inline constexpr int kFontSize = 10;
// Every display parameter a formation can set over its style.
inline constexpr int kFormationDisplayParameters[] = {3, 4, 5, 6, 7, 8, kFontSize, kBaseLineColour, kBaseLineWidth,
                                                      kBaseLineStyle, kExtensionColour, kExtensionWidth, kExtensionStyle};
// A copy of the formation style with the values of the display parameters in own put into it;
// null when there is no style.
std::shared_ptr<StyleBase> FormationStyleWith(const ChartDocument& document, int styleId, const std::map<int, int>& own);
// The formation style's value of a display parameter of formations; none for a parameter
// formation styles do not hold.
std::optional<int> FormationValue(const ChartDocument& document, int styleId, int parameter);
// Line styles 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; any other is solid.
Qt::PenStyle PenStyleOf(int lineStyle);
int LineStyleOf(Qt::PenStyle style);
}
