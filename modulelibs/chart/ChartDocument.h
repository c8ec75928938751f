#pragma once
// Everything a chart window shows and keeps in its file: the instrument and data request, the
// panels (views) with their value scales, the series in them, the time axis, the shown range,
// the display parameters with their preview layer, the style ids and the drawn objects. It has
// no widget, so the container of active objects and the window files are tested without one.

#include "modulelibs/chart/ChartFormation.h"
#include "platform/modules/ChartMargins.h"
#include "platform/modules/DataRequestParams.h"
#include "platform/modules/FormationParam.h"
#include "platform/modules/ShowedRange.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

class Q5Settings;
class Settings;

struct ChartSeries
{
    enum Kind
    {
        Price = 0,
        Volume = 1,
        Average = 2,
    };

    int id = 0;
    Kind kind = Price;
    int chartType = 3;
    int viewId = 0;
    bool hidden = false;
    bool rightAxis = true;
    double baseLevel = 0.0;
    int averagePeriod = 20;
    // The element style chosen for it; 0 for the one its chart's window style relates to its kind.
    int styleId = 0;
    // Display parameters set on it over its element style, by parameter.
    std::map<int, int> display = {};
};

struct ChartView
{
    int id = 0;
    bool timeAxisShown = true;
    bool fixedScale = false;
    double fixedMin = 0.0;
    double fixedMax = 0.0;
    bool percent = false;
    bool percentFromFirstShown = false;
    // The panel style chosen for it; 0 for none: it is drawn in its chart's window style.
    int styleId = 0;
    // Display parameters set on it (background, labels, pointer, font sizes), by parameter.
    std::map<int, int> display = {};
};

class ChartDocument
{
public:
    static constexpr int kContexts = 4;
    // The display context of the chart window as a whole.
    static constexpr int kWindowContext = 0;
    // The display context of the active panel (view), each of which keeps its own values.
    static constexpr int kViewContext = 1;
    // The display context of series (elements), each of which keeps its own element style.
    static constexpr int kElementContext = 2;
    // The display context of drawn objects (formations).
    static constexpr int kFormationContext = 3;
    static constexpr int kRoot = 0;
    // The column type drawn against the series' base level.
    static constexpr int kVolumeColumns = 4;

    // A price chart of candles with its 20-bar average, and the volume below.
    static ChartDocument Standard(const QString& provider, const QString& ticker, const QString& market,
                                  const DataRequestParams& request, const ShowedRange& range, int chartType);

    QString provider;
    QString ticker;
    QString market;
    DataRequestParams request;
    ShowedRange range;
    bool zoomed = false;
    int timeAxisType = 0;
    ChartMargins margins;
    double dayBegin = 9.0 / 24.0;
    double dayEnd = 17.0 / 24.0;
    bool connectBreaks = true;
    bool operationsOnData = false;
    bool recordsShown = false;
    std::vector<std::pair<int, bool>> recordColumns{{0, true}, {1, true}, {2, true}, {3, true}};

    std::vector<ChartView> views;
    std::vector<ChartSeries> series;
    std::vector<ChartFormation> formations;
    int selectedView = 0;
    // 0 for none.
    int selectedSeries = 0;
    // -1 for none.
    int activeFormation = -1;
    int nextId = 1;

    // Display parameters by (context, parameter); the preview layer lies over the applied one.
    // Views, series and formations keep their applied values themselves: the applied layer holds
    // the window's, the preview layer what is previewed on the window or the active view, series
    // or formation.
    std::map<std::pair<int, int>, int> appliedParams;
    std::map<std::pair<int, int>, int> previewParams;
    // The styles chosen by context; each view and each series keeps its style itself, so the view
    // and element contexts' stay 0.
    int styleIds[kContexts] = {0, 0, 0, 0};
    std::optional<std::pair<int, int>> previewStyle;

    ChartView* View(int id);
    const ChartView* View(int id) const;
    ChartSeries* Series(int id);
    const ChartSeries* Series(int id) const;
    const ChartSeries* MainSeries() const;
    // The element the element style commands work on: the selected series, else the main one.
    const ChartSeries* ActiveElement() const;
    // The visible series of a view, in drawing order.
    std::vector<const ChartSeries*> SeriesOfView(int viewId) const;
    int ViewIndex(int viewId) const;

    // The value a display parameter shows: preview, applied, the chart library's style, then the
    // default of the look. The view context gives the selected view's value, the element context
    // the active element's.
    int Param(int context, int parameter) const;
    // The value a view shows: previewed on it while it is the selected view, set on it, the
    // window's set where the view shows it, its style's, then the default of the look.
    int ViewParam(const ChartView& view, int parameter) const;
    // Whether the value the context shows is set on the window, the selected view, the active
    // element or the active formation itself, previewed or kept; a view following the window's
    // value has none of its own.
    bool IsOwnParam(int context, int parameter) const;
    // The preview or applied value of a display parameter; none when the style's value stands.
    std::optional<int> Override(int context, int parameter) const;
    // The value set that a view shows: previewed on it or set on it, else the window's font size on
    // any view and the window's other values on a view drawn in the window's style; none when its
    // style's value stands.
    std::optional<int> ViewOverride(const ChartView& view, int parameter) const;
    // The view the view context's commands work on; null for none.
    const ChartView* SelectedView() const;
    // The value set on a series over its element style: previewed while it is the active element,
    // else kept with it; none when its style's value stands.
    std::optional<int> SeriesDisplay(const ChartSeries& one, int parameter) const;
    // The value set on a formation over its style: previewed while it is the active formation,
    // else stored with it; none when its style's value stands.
    std::optional<int> FormationDisplay(std::size_t index, int parameter) const;
    // The two font sizes of the window and view contexts, in points: the axis font's (the window's
    // texts, a view's scale labels) and the header's (the window's header, a view's labels of its
    // series' last values, which follow the axis font's size until a view has its own).
    static constexpr int kAxisFontSize = 32;
    static constexpr int kHeaderFontSize = 33;
    static bool IsFontSize(int parameter) { return parameter == kAxisFontSize || parameter == kHeaderFontSize; }
    // The formation style a formation is drawn with: the one previewed on it while it is the
    // active formation, else its own.
    int FormationStyleId(std::size_t index) const;
    // The element style a series is drawn with: the one previewed on it while it is the active
    // element, else its own; 0 for none.
    int ElementStyleId(const ChartSeries& one) const;

    void Save(Settings& node) const;
    // False, and this document untouched, when the node holds no readable chart.
    bool Load(const Settings& node);
    void SaveQ5(Q5Settings& node) const;

    static int DefaultParam(int context, int parameter);
    // "Czas", "Kurs", "Wolumen", "Zmiana".
    static QString RecordColumnName(int id);
};
