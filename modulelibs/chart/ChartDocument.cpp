/*
 * Implements the chart document's lookups, its layered resolution of display parameters and its
 * file formats. Param and ViewParam look for a value in this order: the preview layer, then values
 * kept on the view, series or formation, then the applied window layer, then ChartStyles, and
 * finally DefaultParam. An ActiveObjectsContainer::kStyleValue found in a layer ends that layer's
 * search, so the style's value shows. Save writes the document to a Settings tree. Load reads it
 * back into a scratch document, checks it, moves chart-wide view and element styles and values
 * onto the views and the main series, and only then moves the result into this one. SaveQ5 writes
 * a reduced description of panes, series and drawings.
 */
#include "modulelibs/chart/ChartDocument.h"

#include "modulelibs/chart/ChartIntervals.h"
#include "modulelibs/chart/ChartStyles.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace
{

// The version Save stamps on the node it writes.
constexpr unsigned kFileVersion = 1;

bool ValidRequest(const DataRequestParams& request)
{
    return request.IsValid();
}

}

ChartDocument ChartDocument::Standard(const QString& provider, const QString& ticker, const QString& market,
                                      const DataRequestParams& request, const ShowedRange& range, int chartType)
{
    ChartDocument document;
    document.provider = provider;
    document.ticker = ticker;
    document.market = market;
    document.request = request;
    document.range = range;
    // Ids come from nextId in order, because a braced list is evaluated left to right. On a fresh
    // document (nextId 1) the views get ids 1 and 2, and the price, average and volume series get
    // 3, 4 and 5. nextId ends at 6.
    document.views = {ChartView{document.nextId++}, ChartView{document.nextId++}};
    const int priceView = document.views[0].id;
    const int volumeView = document.views[1].id;
    // If ChartIntervals does not allow the requested type for this interval, the price series
    // falls back to type 0, the same rule Load applies to saved series.
    const int priceType = ChartIntervals::AllowsChartType(request.interval, chartType) ? chartType : 0;
    document.series.push_back({document.nextId++, ChartSeries::Price, priceType, priceView});
    document.series.push_back({document.nextId++, ChartSeries::Average, 0, priceView});
    // Volume columns stand on a base level the user can move.
    document.series.push_back({document.nextId++, ChartSeries::Volume, ChartDocument::kVolumeColumns, volumeView});
    document.selectedView = priceView;
    return document;
}

ChartView* ChartDocument::View(int id)
{
    for (ChartView& view : views)
        if (view.id == id)
            return &view;
    return nullptr;
}

const ChartView* ChartDocument::View(int id) const
{
    // The const lookups reuse the non-const search and hand the result back as const; nothing is
    // modified through the cast.
    return const_cast<ChartDocument*>(this)->View(id);
}

ChartSeries* ChartDocument::Series(int id)
{
    for (ChartSeries& one : series)
        if (one.id == id)
            return &one;
    return nullptr;
}

const ChartSeries* ChartDocument::Series(int id) const
{
    return const_cast<ChartDocument*>(this)->Series(id);
}

// Returns the first Price series, hidden or not. Load rejects a file that has none.
const ChartSeries* ChartDocument::MainSeries() const
{
    for (const ChartSeries& one : series)
        if (one.kind == ChartSeries::Price)
            return &one;
    return nullptr;
}

const ChartSeries* ChartDocument::ActiveElement() const
{
    const ChartSeries* selected = Series(selectedSeries);
    // A hidden selected series, or a selectedSeries of 0 that matches no series, gives way to the
    // main series. The element commands therefore keep a target whenever a price series exists.
    return selected && !selected->hidden ? selected : MainSeries();
}

std::vector<const ChartSeries*> ChartDocument::SeriesOfView(int viewId) const
{
    std::vector<const ChartSeries*> result;
    for (const ChartSeries& one : series)
        if (one.viewId == viewId && !one.hidden)
            result.push_back(&one);
    return result;
}

int ChartDocument::ViewIndex(int viewId) const
{
    for (std::size_t i = 0; i < views.size(); ++i)
        if (views[i].id == viewId)
            return static_cast<int>(i);
    return -1;
}

// The last fallback of every lookup. A few parameters take a fixed color, some depending on the
// context. The two font sizes (kAxisFontSize, kHeaderFontSize) take 8 points, and every other
// parameter takes 0.
int ChartDocument::DefaultParam(int context, int parameter)
{
    switch (parameter)
    {
    case 2:
        return context == 2 ? ColorRef::FromRgb(0x1F, 0x4E, 0x9A).Value() : 0;
    case 3:
        return ColorRef::FromRgb(0x1B, 0x8A, 0x3C).Value();
    case 4:
        return ColorRef::FromRgb(0xC6, 0x28, 0x28).Value();
    case 6:
        return context == 2 ? ColorRef::FromRgb(0x60, 0x60, 0x60).Value() : ColorRef::FromRgb(0xFF, 0xFF, 0xFF).Value();
    case 7:
        return ColorRef::FromRgb(0xE0, 0x8A, 0x00).Value();
    case 11:
        return context == 3 ? ColorRef::FromRgb(0x80, 0x80, 0x80).Value() : ColorRef::FromRgb(0x30, 0x30, 0x30).Value();
    case 14:
        return ColorRef::FromRgb(0xA0, 0xA0, 0xA0).Value();
    case 16:
        return ColorRef::FromRgb(0x90, 0x90, 0x90).Value();
    case 32:
    case 33:
        return 8;
    default:
        return 0;
    }
}

QString ChartDocument::RecordColumnName(int id)
{
    static const char* const names[] = {"Czas", "Kurs", "Wolumen", "Zmiana"};
    // Ids outside 0..3 give an empty string.
    return id >= 0 && id < 4 ? QString::fromUtf8(names[id]) : QString();
}

int ChartDocument::Param(int context, int parameter) const
{
    // The element context is answered only from the active element's own or previewed value, then
    // the style and the default. appliedParams is not consulted for it, because Load moves
    // chart-wide element values onto the main series.
    if (context == kElementContext)
    {
        if (const ChartSeries* element = ActiveElement())
        {
            if (const std::optional<int> value = SeriesDisplay(*element, parameter))
                return *value;
        }
    }
    else if (context == kViewContext)
    {
        // With a selected view, the full view chain answers, including its style and default, so
        // the generic style lookup below is not reached for it.
        if (const ChartView* view = SelectedView())
            return ViewParam(*view, parameter);
        // With no selected view, the window's previewed or applied value stands in.
        if (const std::optional<int> value = Override(kWindowContext, parameter))
            return *value;
    }
    else if (const std::optional<int> value = Override(context, parameter))
        return *value;
    if (const std::optional<int> value = ChartStyles::Value(*this, context, parameter))
        return *value;
    return DefaultParam(context, parameter);
}

int ChartDocument::ViewParam(const ChartView& view, int parameter) const
{
    if (const std::optional<int> value = ViewOverride(view, parameter))
        return *value;
    if (const std::optional<int> value = ChartStyles::ViewValue(*this, view, parameter))
        return *value;
    return DefaultParam(kViewContext, parameter);
}

bool ChartDocument::IsOwnParam(int context, int parameter) const
{
    switch (context)
    {
    case kWindowContext:
        return Override(kWindowContext, parameter).has_value();
    case kViewContext:
    {
        const ChartView* view = SelectedView();
        if (!view)
            return false;
        // A preview on the selected view counts as its own unless it previews the style's value.
        // Unlike ViewOverride, a window value the view merely follows does not count here.
        const auto previewed = previewParams.find({kViewContext, parameter});
        if (previewed != previewParams.end())
            return previewed->second != ActiveObjectsContainer::kStyleValue;
        return view->display.contains(parameter);
    }
    case kElementContext:
    {
        const ChartSeries* element = ActiveElement();
        return element && SeriesDisplay(*element, parameter).has_value();
    }
    case kFormationContext:
        return activeFormation >= 0 && FormationDisplay(static_cast<std::size_t>(activeFormation), parameter).has_value();
    default:
        return false;
    }
}

// Returns the first value found for the key, searching the preview layer before the applied one.
std::optional<int> ChartDocument::Override(int context, int parameter) const
{
    const auto key = std::make_pair(context, parameter);
    // A kStyleValue in the preview layer stops the search before the applied layer is checked.
    // With preview {0,5} set to kStyleValue and applied {0,5} set to 3, the result is none, so
    // previewing the style hides the applied value.
    for (const auto* layer : {&previewParams, &appliedParams})
    {
        const auto found = layer->find(key);
        if (found == layer->end())
            continue;
        if (found->second == ActiveObjectsContainer::kStyleValue)
            break;
        return found->second;
    }
    return std::nullopt;
}

std::optional<int> ChartDocument::ViewOverride(const ChartView& view, int parameter) const
{
    // The automatic item previewed on the selected view hides its own value: it shows what a view
    // without one shows.
    const auto previewed = view.id == selectedView ? previewParams.find({kViewContext, parameter}) : previewParams.end();
    // A preview entry on the selected view replaces the view's own value even when it holds
    // kStyleValue. In that case the search continues with the window's values below instead of the
    // view's display map.
    if (previewed != previewParams.end())
    {
        if (previewed->second != ActiveObjectsContainer::kStyleValue)
            return previewed->second;
    }
    else if (const auto own = view.display.find(parameter); own != view.display.end())
        return own->second;
    // The window's font steps size every view without a size of its own; the labels of the last
    // values follow the scale labels' size until the view steps its own.
    if (IsFontSize(parameter))
        return Override(kWindowContext, kAxisFontSize);
    // A view drawn in a style of its own ignores the window's other applied values; its style's
    // value stands instead.
    if (!ChartStyles::HasOwnViewStyle(*this, view))
        return Override(kWindowContext, parameter);
    return std::nullopt;
}

const ChartView* ChartDocument::SelectedView() const
{
    return View(selectedView);
}

std::optional<int> ChartDocument::SeriesDisplay(const ChartSeries& one, int parameter) const
{
    // This compares pointers, so only the series object ActiveElement returns picks up the element
    // preview. A copy of that series never does.
    if (ActiveElement() == &one)
    {
        const auto found = previewParams.find({kElementContext, parameter});
        if (found != previewParams.end())
            return found->second == ActiveObjectsContainer::kStyleValue ? std::nullopt : std::optional<int>(found->second);
    }
    const auto found = one.display.find(parameter);
    return found == one.display.end() ? std::nullopt : std::optional<int>(found->second);
}

std::optional<int> ChartDocument::FormationDisplay(std::size_t index, int parameter) const
{
    if (index >= formations.size())
        return std::nullopt;
    // Only the active formation sees the formation-context preview; other formations read their
    // stored values.
    if (static_cast<int>(index) == activeFormation)
    {
        const auto found = previewParams.find({kFormationContext, parameter});
        if (found != previewParams.end())
            return found->second == ActiveObjectsContainer::kStyleValue ? std::nullopt : std::optional<int>(found->second);
    }
    const std::map<int, int>& display = formations[index].display;
    const auto found = display.find(parameter);
    return found == display.end() ? std::nullopt : std::optional<int>(found->second);
}

int ChartDocument::FormationStyleId(std::size_t index) const
{
    if (index >= formations.size())
        return 0;
    // A previewed formation style applies only to the active formation. An index past the end
    // gives 0.
    if (previewStyle && previewStyle->first == kFormationContext && static_cast<int>(index) == activeFormation)
        return previewStyle->second;
    return formations[index].styleId;
}

int ChartDocument::ElementStyleId(const ChartSeries& one) const
{
    // A previewed element style replaces the series' own style only while that exact series object
    // is the active element.
    if (previewStyle && previewStyle->first == kElementContext && ActiveElement() == &one)
        return previewStyle->second;
    return one.styleId;
}

void ChartDocument::Save(Settings& node) const
{
    // Load reads these same key names back, so a key renamed here only is lost when the file is
    // read.
    node.Version(kFileVersion);
    node["Provider"] = provider;
    node["Ticker"] = ticker;
    node["Market"] = market;
    node["Interval"] = request.interval;
    node["Multiplicity"] = request.multiplicity;
    node["HistoryCount"] = request.historyCount;
    node["DataKinds"] = static_cast<int>(request.GetKindData());
    node["RangeRightOffset"] = range.rightOffset;
    node["RangeBarCount"] = range.barCount;
    node["Zoomed"] = zoomed;
    node["TimeAxisType"] = timeAxisType;
    node["MarginTop"] = margins.top;
    node["MarginBottom"] = margins.bottom;
    node["MarginRight"] = margins.right;
    node["DayBegin"] = dayBegin;
    node["DayEnd"] = dayEnd;
    node["ConnectBreaks"] = connectBreaks;
    node["OperationsOnData"] = operationsOnData;
    node["RecordsShown"] = recordsShown;
    node["SelectedView"] = selectedView;
    node["NextId"] = nextId;
    // Each record column's visibility is keyed by its id written as text, the form Load looks it
    // up by.
    Settings& columns = node["RecordColumns"];
    for (const auto& [id, visible] : recordColumns)
        columns[QString::number(id)] = visible;
    Settings& viewsNode = node["Views"];
    for (const ChartView& view : views)
    {
        Settings& one = viewsNode.AddUnnamed();
        one["Id"] = view.id;
        one["TimeAxis"] = view.timeAxisShown;
        one["Fixed"] = view.fixedScale;
        one["Min"] = view.fixedMin;
        one["Max"] = view.fixedMax;
        one["Percent"] = view.percent;
        one["PercentFromFirst"] = view.percentFromFirstShown;
        one["StyleId"] = view.styleId;
        // Display values are written as an unnamed list of Parameter/Value pairs, one entry per
        // map item.
        for (const auto& [parameter, value] : view.display)
        {
            Settings& param = one["Params"].AddUnnamed();
            param["Parameter"] = parameter;
            param["Value"] = value;
        }
    }
    Settings& seriesNode = node["Series"];
    for (const ChartSeries& one : series)
    {
        Settings& entry = seriesNode.AddUnnamed();
        entry["Id"] = one.id;
        entry["Kind"] = static_cast<int>(one.kind);
        entry["ChartType"] = one.chartType;
        entry["View"] = one.viewId;
        entry["Hidden"] = one.hidden;
        entry["RightAxis"] = one.rightAxis;
        entry["BaseLevel"] = one.baseLevel;
        entry["Period"] = one.averagePeriod;
        entry["StyleId"] = one.styleId;
        for (const auto& [parameter, value] : one.display)
        {
            Settings& param = entry["Params"].AddUnnamed();
            param["Parameter"] = parameter;
            param["Value"] = value;
        }
    }
    Settings& formationsNode = node["Formations"];
    for (const ChartFormation& formation : formations)
        formation.Save(formationsNode.AddUnnamed());
    Settings& style = node["Style"];
    // Style ids of all four contexts are written. The view and element ids stay 0 in a document
    // Load produced, since those styles live on each view and series.
    for (int context = 0; context < kContexts; ++context)
        style[QStringLiteral("StyleId%1").arg(context)] = styleIds[context];
    // Only the applied layer is saved. previewParams and previewStyle are never written, so a
    // preview in progress is not kept.
    for (const auto& [key, value] : appliedParams)
    {
        Settings& entry = style["Params"].AddUnnamed();
        entry["Context"] = key.first;
        entry["Parameter"] = key.second;
        entry["Value"] = value;
    }
}

bool ChartDocument::Load(const Settings& node)
{
    // A node without Ticker or Views is rejected before anything is read.
    if (!node.IsValid() || !node.Exists(QStringLiteral("Ticker")) || !node.Exists(QStringLiteral("Views")))
        return false;
    // All reading goes into a scratch document, so every early return leaves this one unchanged.
    // Only the move at the end replaces it.
    ChartDocument loaded;
    loaded.provider = node["Provider"].ToString();
    loaded.ticker = node["Ticker"].ToString();
    loaded.market = node["Market"].ToString();
    loaded.request = DataRequestParams(node["Interval"].ToInt(), node["Multiplicity"].ToInt(), node["HistoryCount"].ToInt());
    // A negative stored kind mask is read as no kinds.
    loaded.request.AddKindData(static_cast<unsigned>(std::max(0, node["DataKinds"].ToInt())));
    // An empty ticker, or a request that IsValid rejects, fails the whole load.
    if (loaded.ticker.isEmpty() || !ValidRequest(loaded.request))
        return false;
    // Negative offsets or bar counts are raised to 0.
    loaded.range = ShowedRange(std::max(0, node["RangeRightOffset"].ToInt()), std::max(0, node["RangeBarCount"].ToInt()));
    loaded.zoomed = node["Zoomed"].ToBool();
    loaded.timeAxisType = std::clamp(node["TimeAxisType"].ToInt(), 0, 2);
    // Each margin is clamped into 0..45; for example, a stored -3 becomes 0 and 60 becomes 45.
    loaded.margins = {std::clamp(node["MarginTop"].ToInt(), 0, 45), std::clamp(node["MarginBottom"].ToInt(), 0, 45),
                      std::clamp(node["MarginRight"].ToInt(), 0, 45)};
    loaded.dayBegin = node["DayBegin"].ToDouble();
    loaded.dayEnd = node["DayEnd"].ToDouble();
    // The day window must satisfy 0 <= begin < end <= 1, as fractions of a day. A pair such as 0.5
    // and 0.4, or a NaN, fails every comparison test and falls back to the defaults of 9/24 and
    // 17/24.
    if (!(loaded.dayBegin >= 0.0 && loaded.dayBegin < loaded.dayEnd && loaded.dayEnd <= 1.0))
    {
        loaded.dayBegin = ChartDocument().dayBegin;
        loaded.dayEnd = ChartDocument().dayEnd;
    }
    loaded.connectBreaks = node["ConnectBreaks"].ToBool();
    loaded.operationsOnData = node["OperationsOnData"].ToBool();
    loaded.recordsShown = node["RecordsShown"].ToBool();
    // Only the four known column ids are read. A column absent from the file keeps its default
    // visibility.
    for (auto& [id, visible] : loaded.recordColumns)
    {
        const Settings& column = node["RecordColumns"][QString::number(id)];
        if (column.IsValid())
            visible = column.ToBool();
    }

    ConstSettingsIterator views = node["Views"].IteratorUnnamed(1);
    while (views.Iterate())
    {
        const Settings& one = views.Node();
        ChartView view;
        view.id = one["Id"].ToInt();
        view.timeAxisShown = one["TimeAxis"].ToBool();
        view.fixedScale = one["Fixed"].ToBool();
        view.fixedMin = one["Min"].ToDouble();
        view.fixedMax = one["Max"].ToDouble();
        view.percent = one["Percent"].ToBool();
        view.percentFromFirstShown = one["PercentFromFirst"].ToBool();
        view.styleId = std::max(0, one["StyleId"].ToInt());
        ConstSettingsIterator params = one["Params"].IteratorUnnamed(1);
        while (params.Iterate())
            view.display[params.Node()["Parameter"].ToInt()] = params.Node()["Value"].ToInt();
        // A fixed scale needs finite bounds with min below max. Otherwise the view is loaded with
        // automatic scaling.
        if (view.fixedScale && !(std::isfinite(view.fixedMin) && std::isfinite(view.fixedMax) && view.fixedMin < view.fixedMax))
            view.fixedScale = false;
        // A view id that is zero, negative or already taken rejects the file, since series, the
        // selected view and nextId refer to views by id.
        if (view.id <= 0 || loaded.View(view.id))
            return false;
        loaded.views.push_back(view);
    }
    if (loaded.views.empty())
        return false;

    ConstSettingsIterator series = node["Series"].IteratorUnnamed(1);
    while (series.Iterate())
    {
        const Settings& entry = series.Node();
        ChartSeries one;
        one.id = entry["Id"].ToInt();
        // Out-of-range kinds and chart types are clamped; for example, a Kind of 5 reads as
        // Average (2) and a ChartType of 9 reads as 7.
        one.kind = static_cast<ChartSeries::Kind>(std::clamp(entry["Kind"].ToInt(), 0, 2));
        one.chartType = std::clamp(entry["ChartType"].ToInt(), 0, 7);
        // A tick chart saved in candles or bars (earlier versions let it) draws its prices as a line.
        if (!ChartIntervals::AllowsChartType(loaded.request.interval, one.chartType))
            one.chartType = 0;
        one.viewId = entry["View"].ToInt();
        one.hidden = entry["Hidden"].ToBool();
        one.rightAxis = entry["RightAxis"].ToBool();
        one.baseLevel = entry["BaseLevel"].ToDouble();
        // The average period is kept within 1..1000.
        one.averagePeriod = std::clamp(entry["Period"].ToInt(), 1, 1000);
        one.styleId = std::max(0, entry["StyleId"].ToInt());
        ConstSettingsIterator params = entry["Params"].IteratorUnnamed(1);
        while (params.Iterate())
            one.display[params.Node()["Parameter"].ToInt()] = params.Node()["Value"].ToInt();
        // Ids must be positive and unique among the series. A visible series must sit in a loaded
        // view, while a hidden one may name a view that is gone.
        if (one.id <= 0 || loaded.Series(one.id) || (!one.hidden && !loaded.View(one.viewId)))
            return false;
        loaded.series.push_back(one);
    }
    // A chart without a Price series is rejected. ActiveElement and the legacy style handling
    // below rely on there being one.
    if (!loaded.MainSeries())
        return false;

    ConstSettingsIterator formations = node["Formations"].IteratorUnnamed(1);
    while (formations.Iterate())
    {
        // A formation of a kind this chart does not draw is left out; the rest of the chart stays.
        if (std::optional<ChartFormation> formation = ChartFormation::Load(formations.Node()))
            loaded.formations.push_back(std::move(*formation));
    }

    const Settings& style = node["Style"];
    for (int context = 0; context < kContexts; ++context)
        loaded.styleIds[context] = style[QStringLiteral("StyleId%1").arg(context)].ToInt();
    // Files that kept one panel style for the chart painted every panel in it.
    for (ChartView& view : loaded.views)
        if (view.styleId == 0)
            view.styleId = std::max(0, loaded.styleIds[kViewContext]);
    // Cleared so the view context's id stays 0 and the chart-wide style is not handed to views a
    // second time after the next save and load.
    loaded.styleIds[kViewContext] = 0;
    // Files that kept one element style for the chart give it to the main series.
    const auto main = std::find_if(loaded.series.begin(), loaded.series.end(),
                                   [](const ChartSeries& one) { return one.kind == ChartSeries::Price; });
    // main points at a series here, since the MainSeries check passed. A series that already has
    // its own style keeps it.
    if (main != loaded.series.end() && main->styleId == 0)
        main->styleId = std::max(0, loaded.styleIds[kElementContext]);
    loaded.styleIds[kElementContext] = 0;
    ConstSettingsIterator params = style["Params"].IteratorUnnamed(1);
    while (params.Iterate())
    {
        const Settings& entry = params.Node();
        // emplace leaves a value already set on the main series or a view in place, so per-series
        // and per-view values win over chart-wide legacy ones. Window and formation entries go to
        // the applied layer.
        const int context = entry["Context"].ToInt();
        // Files that kept the elements' values for the chart give them to the main series, and
        // the panels' values, which painted every panel, to every panel.
        if (context == kElementContext && main != loaded.series.end())
            main->display.emplace(entry["Parameter"].ToInt(), entry["Value"].ToInt());
        else if (context == kViewContext)
        {
            for (ChartView& view : loaded.views)
                view.display.emplace(entry["Parameter"].ToInt(), entry["Value"].ToInt());
        }
        else if (context != kElementContext)
            loaded.appliedParams[{context, entry["Parameter"].ToInt()}] = entry["Value"].ToInt();
    }

    // The saved selection is kept only if it names a loaded view; otherwise the first view is
    // selected.
    loaded.selectedView = loaded.View(node["SelectedView"].ToInt()) ? node["SelectedView"].ToInt() : loaded.views[0].id;
    int maxId = 0;
    for (const ChartView& view : loaded.views)
        maxId = std::max(maxId, view.id);
    for (const ChartSeries& one : loaded.series)
        maxId = std::max(maxId, one.id);
    // nextId stays above every loaded view and series id even if the saved value lags. For
    // example, a saved NextId of 4 with a series of id 7 gives 8.
    loaded.nextId = std::max(node["NextId"].ToInt(), maxId + 1);
    *this = std::move(loaded);
    return true;
}

void ChartDocument::SaveQ5(Q5Settings& node) const
{
    // Writes a reduced export: the instrument, interval and shown bar count, then for each view
    // its percent flag and the kind and chart type of its visible series, then the formations'
    // types and points. Styles, display values and hidden series are not written.
    node["Symbol"] = ticker;
    node["Market"] = market;
    node["Provider"] = provider;
    node["Interval"] = request.interval;
    node["Multiplicity"] = request.multiplicity;
    node["BarsShown"] = range.barCount;
    Q5Settings& panes = node["Panes"];
    for (const ChartView& view : views)
    {
        Q5Settings& pane = panes.AddUnnamed();
        pane["Percent"] = view.percent;
        for (const ChartSeries* one : SeriesOfView(view.id))
        {
            Q5Settings& entry = pane["Series"].AddUnnamed();
            entry["Kind"] = static_cast<int>(one->kind);
            entry["ChartType"] = one->chartType;
        }
    }
    Q5Settings& drawings = node["Drawings"];
    for (const ChartFormation& formation : formations)
    {
        Q5Settings& entry = drawings.AddUnnamed();
        entry["Type"] = formation.type;
        Q5Settings& points = entry["Points"];
        for (const FormationPoint& point : formation.points)
        {
            Q5Settings& one = points.AddUnnamed();
            one["Time"] = point.time;
            one["Value"] = point.value;
        }
    }
}
