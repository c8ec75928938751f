/*
 * The chart window keeps the chart's document, its bars and a live feed, fills the bars from the
 * running provider's history and the feed's transactions, and turns mouse, wheel and key input
 * into scrolling, zooming, selection and the drawing of formations. Each paint and each hit test
 * gets a ChartLayout by value from Layout(), built from the document, the bars and the widget's
 * rect. A left press sets m_drag from the armed tool or from what lies under the cursor. Moves
 * then act on that drag, and the release finishes it and sets m_drag back to None. The alert
 * request id follows the window through reloads and is ended when the window moves to another
 * instrument or is destroyed.
 */
#include "modulelibs/chart/ChartWindow.h"

#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartPainter.h"
#include "modulelibs/chart/ChartPrint.h"
#include "modulelibs/chart/FormationPainter.h"
#include "modulelibs/chart/FormationShapes.h"
#include "modulelibs/chart/ChartQuickAdd.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Pixel tolerance for hits on series, formations and handles. It is also the shortest drag that
// draws a formation or zooms, and half the distance within which a placed point snaps to a bar's
// price.
constexpr int kHitDistance = 5;

}

// m_bars and m_activeObjects are built from m_document after it has been moved in, so m_document
// must stay declared before them. The feed gets two callbacks: one appends transactions, the other
// takes a reference price.
ChartWindow::ChartWindow(ChartModuleConsumer& consumer, ChartDocument document, QWidget* parent)
    : ModuleWndBase(parent)
    , m_consumer(consumer)
    , m_document(std::move(document))
    , m_bars(m_document.request)
    , m_activeObjects(m_document, *this)
    , m_feed(
          this, [this](std::vector<Transaction> transactions) { AppendTransactions(transactions); },
          [this](double reference) {
              // The bars take the feed's reference price and the chart repaints at once.
              m_bars.SetReference(reference);
              update();
          })
    , m_argumentDragStarter(DDBaseDataObjectMime::RunDrag)
{
    // A closed window is gone: its module forgets it and a saved desktop no longer holds it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt does not erase the background first, so the painter must fill every pixel of the rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button still arrive, so m_overlay.cursor follows the mouse for the crosshair
    // and the inspector.
    setMouseTracking(true);
    // Focus by click or tab lets the keys in keyPressEvent reach the chart.
    setFocusPolicy(Qt::StrongFocus);
    UpdateCaption();
    m_consumer.OnChartCreated(this);
}

ChartWindow::~ChartWindow()
{
    // The feed is stopped first because its callbacks capture this.
    m_feed.Stop();
    // An id of 0 means no alert request is open; ShowAsset sets it back to 0 when it ends one.
    if (m_requestId != 0)
        m_consumer.AlertArguments().EndRequest(m_requestId);
    m_consumer.OnChartDestroyed(this);
}

IGenericModule* ChartWindow::GetModule() const
{
    return &m_consumer;
}

CmdTarget* ChartWindow::GetCmdTarger() const
{
    // Null when there is no mediator.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetConsumerById(&m_consumer) : nullptr;
}

void ChartWindow::PrintPage(QPainter& painter, const QRectF& pageRect, int page) const
{
    // The whole chart goes onto the first page; later pages are left blank.
    if (page == 0)
        ChartPrint::PaintPage(painter, GetTitle(), m_document, m_bars, size(), pageRect);
}

void ChartWindow::UpdateCaption()
{
    // One caption built from the ticker serves both the window title and the ribbon.
    const QString caption = QStringLiteral("Wykres %1").arg(m_document.ticker);
    setWindowTitle(caption);
    SetRibbonCaptionString(caption);
}

bool ChartWindow::LoadData()
{
    // The feed is stopped before the request changes, so no tick of the old request lands in the
    // new bars.
    m_feed.Stop();
    // The alerts on the chart's series follow it to the data asked for now (another interval or a reload).
    m_requestId = m_consumer.AlertArguments().NewRequest(m_requestId);
    m_bars.SetRequest(m_document.request);
    // Another instrument's, or the same one's again from its quotes.
    m_bars.SetReference(std::nullopt);
    m_overlay.message.clear();
    m_asset = Asset();
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ProviderBase* provider = mediator ? mediator->GetRunningProvider(m_document.provider) : nullptr;
    if (provider)
    {
        // An empty market in the document matches any market, and the last matching asset wins.
        for (const Asset& asset : provider->GetAllAssets())
        {
            if (asset.GetShortName() == m_document.ticker
                && (m_document.market.isEmpty() || asset.GetMarket() == m_document.market))
                m_asset = asset;
        }
    }
    // With no instrument, the message is shown over the chart and the series are still published.
    // False tells the caller nothing was loaded.
    if (m_asset.IsEmpty())
    {
        m_overlay.message = QStringLiteral("Brak instrumentu %1 u dostawcy \"%2\"").arg(m_document.ticker, m_document.provider);
        PublishSeries();
        update();
        return false;
    }
    std::vector<PriceBar> history;
    // History is asked for only when a count is set. A failed request is not reported, and live
    // quotes may still start.
    if (m_document.request.historyCount > 0
        && provider->GetHistoryBars(m_asset, m_document.request.BarSeconds(), m_document.request.historyCount, history))
        m_bars.SetHistory(std::move(history));
    // A chart of past sessions only takes no live quotes.
    const bool live = !m_document.request.IsLive() || m_feed.Start(m_asset);
    PublishSeries();
    update();
    return live;
}

void ChartWindow::AppendTransactions(const std::vector<Transaction>& transactions)
{
    // The bar count before the ticks measures how many bars they added.
    const int before = m_bars.Count();
    for (const Transaction& transaction : transactions)
        m_bars.AppendTick(transaction.time.ToDayCount(), transaction.price, transaction.volume);
    // A chart scrolled into the past keeps showing the same bars.
    if (m_document.range.rightOffset > 0)
        m_document.range.rightOffset += m_bars.Count() - before;
    PublishSeries();
    update();
}

void ChartWindow::ScrollBars(int bars)
{
    // The bars in view: the range's bar count capped at the bars there are, or all bars when the
    // count is 0.
    const int shown = m_document.range.barCount > 0 ? std::min(m_document.range.barCount, m_bars.Count()) : m_bars.Count();
    // Positive counts move into the past. The offset stays between 0 and the bars left of the
    // view. Example: with 500 bars and 100 shown, 390 + 20 is clamped to 400.
    m_document.range.rightOffset = std::clamp(m_document.range.rightOffset + bars, 0, std::max(0, m_bars.Count() - shown));
    update();
}

void ChartWindow::Redraw()
{
    // A series may have come or gone.
    PublishSeries();
    update();
}

void ChartWindow::ShowEditedStyle(const std::shared_ptr<StyleBase>& style)
{
    // Nothing is redrawn when the preview is not taken.
    if (m_activeObjects.PreviewEditedStyle(style))
        Redraw();
}

void ChartWindow::DiscardEditedStyle()
{
    m_activeObjects.OnCancelStyle();
    Redraw();
}

void ChartWindow::LeaveEditStyleMode()
{
    m_activeObjects.OnApplyStyle();
    Redraw();
}

bool ChartWindow::ShowAsset(const Asset& asset)
{
    // Without a provider there is no provider name to store in the document.
    if (asset.IsEmpty() || !asset.GetProvider())
        return false;
    // An operand names the instrument it was dragged from: on another instrument the series
    // are other values, so the alerts on them stop instead of following the window.
    const bool otherInstrument = asset.GetProvider()->GetName() != m_document.provider
                                 || asset.GetShortName() != m_document.ticker || asset.GetMarket() != m_document.market;
    if (otherInstrument && m_requestId != 0)
        m_consumer.AlertArguments().EndRequest(std::exchange(m_requestId, 0));
    m_document.provider = asset.GetProvider()->GetName();
    m_document.ticker = asset.GetShortName();
    m_document.market = asset.GetMarket();
    // The drawn objects lie on the old instrument's prices and leave the new one's scale: none
    // stays selected, so its tab goes with it.
    m_document.activeFormation = -1;
    UpdateCaption();
    m_consumer.SelectionChanged();
    // The result is LoadData's: false when the instrument is missing or its live quotes do not
    // start.
    return LoadData();
}

bool ChartWindow::ChooseOtherInstrument()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    Asset asset = m_asset;
    // The dialog edits a copy of the current asset. A cancel, an empty choice or a failed
    // ShowAsset gives false.
    return mediator && mediator->ChooseAssetAndChartParams(asset) && !asset.IsEmpty() && ShowAsset(asset);
}

bool ChartWindow::FollowInstrument(const Asset& asset)
{
    // The instrument already shown is not loaded again.
    return asset == m_asset || ShowAsset(asset);
}

void ChartWindow::ReloadData()
{
    // The load's result is dropped; a missing instrument shows as the overlay message.
    LoadData();
}

void ChartWindow::SelectionChanged()
{
    // Only the chart the ribbon works on shows its selection there.
    if (m_consumer.GetActiveObjects() != &m_activeObjects)
        return;
    // The consumer is told first which chart is active, then that the selection changed.
    m_consumer.SetActiveChart(this);
    m_consumer.SelectionChanged();
}

// Gives the right scale's range of the view. It returns false, leaving minimum and maximum
// untouched, when the view does not exist or its right scale is not valid.
bool ChartWindow::CurrentScale(int viewId, double& minimum, double& maximum) const
{
    const ChartLayout layout = Layout();
    const ChartLayout::ViewArea* view = layout.ViewById(viewId);
    if (!view || !view->right.valid)
        return false;
    minimum = view->right.minimum;
    maximum = view->right.maximum;
    return true;
}

bool ChartWindow::AskNumber(const QString& title, const QString& label, int value, int minimum, int maximum,
                            int& result)
{
    return m_consumer.AskNumber(this, title, label, value, minimum, maximum, result);
}

ChartLayout ChartWindow::Layout() const
{
    return ChartLayout(m_document, m_bars, rect());
}

void ChartWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ChartLayout layout = Layout();
    // The overlay flags are read from the consumer at each paint, so a toggle shows at the next
    // repaint. The crosshair also needs the inspector to be on.
    m_overlay.crossHair = m_consumer.IsInspectorTurnOn() && m_consumer.InspectorCrossVisible();
    m_overlay.inspector = m_consumer.IsInspectorTurnOn();
    m_overlay.formationLabels = m_consumer.ShowLabelsOnFormations() != 0;
    ChartPainter(m_document, m_bars, layout).Paint(painter, rect(), m_overlay);
}

void ChartWindow::SelectAt(const QPoint& point)
{
    // A click outside every view changes nothing. Otherwise the view is selected, and a formation
    // near the point wins over any series.
    const ChartLayout layout = Layout();
    const ChartLayout::ViewArea* view = layout.ViewAt(point);
    if (!view)
        return;
    m_document.selectedView = view->viewId;
    m_document.selectedSeries = 0;
    m_document.activeFormation = -1;
    m_document.activeFormation = FormationAt(point);
    if (m_document.activeFormation >= 0)
        return;
    // With no bars, or outside the plot rect (on an axis), only the view is selected.
    if (layout.ShownCount() <= 0 || !view->rect.contains(point))
        return;
    const int bar = layout.BarAt(point.x());
    const std::vector<const ChartSeries*> series = m_document.SeriesOfView(view->viewId);
    // Series are tried from last to first, and the first hit is selected.
    for (auto one = series.rbegin(); one != series.rend(); ++one)
    {
        // Each series is tested on the scale of its own axis; a series on an invalid scale cannot
        // be hit.
        const ChartLayout::Scale& scale = (*one)->rightAxis ? view->right : view->left;
        if (!scale.valid)
            continue;
        // The band a series covers at the bar: by default just its value. Price series of chart
        // types 2 and 3 span the bar's high to low, and types 1, 4 and 5 run from the value down
        // to the view's bottom.
        double top = layout.ValueY(*view, scale, ChartLayout::SeriesValue(**one, m_bars, bar));
        double bottom = top;
        if ((*one)->kind == ChartSeries::Price && ((*one)->chartType == 2 || (*one)->chartType == 3))
        {
            top = layout.ValueY(*view, scale, m_bars.At(bar).high);
            bottom = layout.ValueY(*view, scale, m_bars.At(bar).low);
        }
        else if ((*one)->chartType == 1 || (*one)->chartType == 4 || (*one)->chartType == 5)
            bottom = view->rect.bottom();
        // The point hits when it lies from kHitDistance above the band's top to kHitDistance below
        // its bottom.
        if (point.y() >= top - kHitDistance && point.y() <= bottom + kHitDistance)
        {
            m_document.selectedSeries = (*one)->id;
            return;
        }
    }
}

void ChartWindow::mousePressEvent(QMouseEvent* event)
{
    // Any press makes this chart the one the consumer works on.
    m_consumer.SetActiveChart(this);
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton && m_consumer.FormationToTurnOn() != FormationParam::kNoTool)
    {
        // The right button that puts the tool down opens no menu.
        m_menuSuppressed = true;
        return StopDrawing();
    }
    if (event->button() != Qt::LeftButton)
        return ModuleWndBase::mousePressEvent(event);
    // Every left-button drag measures from this point.
    m_pressPoint = point;
    // Precedence: an armed tool, then zoom mode, then the ruler, then a handle of the active
    // formation, then an operand to drag out, and last plain selection.
    if (m_consumer.FormationToTurnOn() != FormationParam::kNoTool)
    {
        if (StartFormation(point))
            m_drag = Drag::Draw;
    }
    else if (m_consumer.IsZommModeTurnOn())
    {
        m_drag = Drag::Zoom;
        m_overlay.zoomArea = QRect(point, point);
    }
    else if (m_consumer.IsRulerOn())
    {
        m_drag = Drag::Ruler;
        m_overlay.ruler = QRect(point, point);
    }
    else if ((m_dragPoint = ActiveHandleAt(point)) >= 0)
        m_drag = Drag::MovePoint;
    else if (ArgumentAt(point).IsValid())
        m_drag = Drag::Argument;
    else
    {
        // Selection decides the drag. On a formation, its points are copied so moves shift them
        // from where they were at the press. Anywhere else the drag pans from the offset at the
        // press.
        SelectAt(point);
        m_drag = m_document.activeFormation >= 0 ? Drag::MoveFormation : Drag::Pan;
        if (m_drag == Drag::MoveFormation)
            m_pressPoints = m_document.formations[static_cast<std::size_t>(m_document.activeFormation)].points;
        m_pressOffset = m_document.range.rightOffset;
        m_consumer.SelectionChanged();
    }
    update();
}

void ChartWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The cursor is recorded on every move, with or without a drag.
    m_overlay.cursor = point;
    switch (m_drag)
    {
    case Drag::Pan:
    {
        // The bar width is kept at least 0.01 so the division cannot be by zero.
        const double barWidth = Layout().BarWidth();
        // Example: a 30-pixel drag to the right at 6-pixel bars pans 5 bars into the past.
        const int bars = static_cast<int>((point.x() - m_pressPoint.x()) / std::max(barWidth, 0.01));
        // The press offset comes back first, so the pan follows the total drag and does not add up
        // move by move.
        m_document.range.rightOffset = m_pressOffset;
        ScrollBars(bars);
        break;
    }
    case Drag::Draw:
    case Drag::MovePoint:
    case Drag::MoveFormation:
        DragFormation(point);
        break;
    case Drag::Zoom:
        m_overlay.zoomArea = QRect(m_pressPoint, point);
        break;
    case Drag::Ruler:
        m_overlay.ruler = QRect(m_pressPoint, point);
        break;
    case Drag::Argument:
        // The operand drag starts only once the mouse has moved Qt's start-drag distance.
        if ((point - m_pressPoint).manhattanLength() >= QApplication::startDragDistance())
            StartArgumentDrag();
        break;
    case Drag::None:
        break;
    }
    update();
}

void ChartWindow::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // A ruler needs no finishing; like the zoom area, it is cleared below.
    if (m_drag == Drag::Draw)
        FinishFormation(point);
    else if (m_drag == Drag::MovePoint || m_drag == Drag::MoveFormation)
        m_consumer.SelectionChanged();
    else if (m_drag == Drag::Zoom)
        FinishZoom(point);
    // After every release the drag ends and both rubber bands are cleared, so the next press
    // starts fresh.
    m_drag = Drag::None;
    m_overlay.zoomArea.reset();
    m_overlay.ruler.reset();
    update();
}

int ChartWindow::FormationAt(const QPoint& point) const
{
    // Finds the nearest formation within kHitDistance; -1 for none. Because the test is <=, a tie
    // goes to the later formation.
    const ChartLayout layout = Layout();
    int nearest = -1;
    double best = kHitDistance;
    for (std::size_t i = 0; i < m_document.formations.size(); ++i)
    {
        const ChartFormation& formation = m_document.formations[i];
        // Only formations whose view contains the point are measured.
        const ChartLayout::ViewArea* view = FormationPainter::ViewOf(m_document, layout, formation);
        if (!view || !view->rect.contains(point))
            continue;
        const double distance = FormationShapes(layout, *view, m_bars).Distance(formation, point);
        if (distance <= best)
        {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int ChartWindow::ActiveHandleAt(const QPoint& point) const
{
    // Gives the index of the first point of the active formation that lies within kHitDistance of
    // the cursor; -1 when no formation is active, or it has no view, or no point is near.
    const int index = m_document.activeFormation;
    if (index < 0 || index >= static_cast<int>(m_document.formations.size()))
        return -1;
    const ChartLayout layout = Layout();
    const ChartFormation& formation = m_document.formations[static_cast<std::size_t>(index)];
    const ChartLayout::ViewArea* view = FormationPainter::ViewOf(m_document, layout, formation);
    if (!view)
        return -1;
    const FormationShapes shapes(layout, *view, m_bars);
    for (std::size_t i = 0; i < formation.points.size(); ++i)
        if (QLineF(shapes.PointXY(formation.points[i]), point).length() <= kHitDistance)
            return static_cast<int>(i);
    return -1;
}

FormationPoint ChartWindow::PlacedPoint(const QPoint& point) const
{
    const ChartLayout layout = Layout();
    const ChartLayout::ViewArea* view = layout.ViewAt(point);
    // Outside a view with a valid right scale, the point falls back to the first view's scale,
    // read at the cursor's y.
    if (!view || !view->right.valid)
        view = layout.ViewById(m_document.views.empty() ? 0 : m_document.views[0].id);
    // No usable view gives a default point.
    if (!view || !view->right.valid)
        return {};
    FormationPoint placed{layout.TimeAt(point.x()), layout.ValueAt(*view, view->right, point.y())};
    // Mode 0 keeps the cursor's time and value. Every other mode snaps the time to the bar under
    // the cursor.
    const int mode = m_consumer.DrawingMode();
    if (mode == 0 || layout.ShownCount() <= 0)
        return placed;
    const PriceBar& bar = m_bars.At(layout.BarAt(point.x()));
    placed.time = bar.time.ToDayCount();
    if (mode == 2)
    {
        // Mode 2 also takes the bar's close as the value.
        placed.value = bar.close;
        return placed;
    }
    // Other modes snap to a price whose pixel lies within 2 * kHitDistance of the cursor. Open,
    // high, low and close are tried in turn, so the last one that matches wins; with no match the
    // cursor's value stays.
    for (const double price : {bar.open, bar.high, bar.low, bar.close})
        if (std::abs(layout.ValueY(*view, view->right, price) - point.y()) <= 2 * kHitDistance)
            placed.value = price;
    return placed;
}

bool ChartWindow::StartFormation(const QPoint& point)
{
    const FormationType type = m_consumer.FormationToTurnOn();
    const ChartLayout layout = Layout();
    const ChartLayout::ViewArea* view = layout.ViewAt(point);
    // Tools work only inside a plotted view with a valid right scale and bars shown.
    if (!view || !view->right.valid || !view->rect.contains(point) || layout.ShownCount() <= 0)
        return false;
    if (type == FormationParam::kEraser)
    {
        // The eraser removes the formation under the point and never starts a drag.
        m_document.activeFormation = FormationAt(point);
        m_activeObjects.RemoveActiveFormation();
        m_consumer.SelectionChanged();
        return false;
    }
    if (!ChartFormation::IsDrawnKind(type))
        return false;
    const FormationPoint placed = PlacedPoint(point);
    // Both points start at the press; drawing then moves the second one.
    ChartFormation formation = ChartFormation::Make(type, {placed, placed});
    formation.styleId = m_consumer.DefaultFormationStyle();
    formation.Set(FormationParam::SymbolId, m_consumer.CurrentSymbolId());
    // The formation is tied to the view's first series on the right axis.
    for (const ChartSeries* series : m_document.SeriesOfView(view->viewId))
    {
        if (series->rightAxis)
        {
            formation.seriesId = series->id;
            break;
        }
    }
    m_document.formations.push_back(std::move(formation));
    m_document.activeFormation = static_cast<int>(m_document.formations.size()) - 1;
    // True makes the press start a Draw drag for a tool of two or more points.
    if (ChartFormation::PointCount(type) > 1)
        return true;
    // A one-point tool is placed by the click itself.
    m_consumer.FormationToTurnOn(FormationParam::kNoTool);
    m_consumer.SelectionChanged();
    return false;
}

void ChartWindow::DragFormation(const QPoint& point)
{
    const int index = m_document.activeFormation;
    if (index < 0 || index >= static_cast<int>(m_document.formations.size()))
        return;
    ChartFormation& formation = m_document.formations[static_cast<std::size_t>(index)];
    const FormationPoint placed = PlacedPoint(point);
    // Draw rebuilds the points through Make from the first point and the cursor.
    if (m_drag == Drag::Draw)
        formation.points = ChartFormation::Make(formation.type, {formation.points[0], placed}).points;
    else if (m_drag == Drag::MovePoint && m_dragPoint < static_cast<int>(formation.points.size()))
        formation.points[static_cast<std::size_t>(m_dragPoint)] = placed;
    else if (m_drag == Drag::MoveFormation && m_pressPoints.size() == formation.points.size())
    {
        // Every point shifts by the same time and value as the cursor since the press. Example:
        // from day 100 at 50 to day 103 at 52, each point gains 3 days and 2.
        const FormationPoint from = PlacedPoint(m_pressPoint);
        for (std::size_t i = 0; i < formation.points.size(); ++i)
            formation.points[i] = {m_pressPoints[i].time + placed.time - from.time,
                                   m_pressPoints[i].value + placed.value - from.value};
    }
}

void ChartWindow::StopDrawing()
{
    // A formation still being drawn is dropped; the tool is disarmed.
    if (m_drag == Drag::Draw && m_document.activeFormation >= 0
        && m_document.activeFormation < static_cast<int>(m_document.formations.size()))
    {
        m_document.formations.erase(m_document.formations.begin() + m_document.activeFormation);
        m_document.activeFormation = -1;
    }
    m_drag = Drag::None;
    m_consumer.FormationToTurnOn(FormationParam::kNoTool);
    m_consumer.SelectionChanged();
    update();
}

void ChartWindow::FinishFormation(const QPoint& to)
{
    const int index = m_document.activeFormation;
    if (index < 0 || index >= static_cast<int>(m_document.formations.size()))
        return;
    ChartFormation& formation = m_document.formations[static_cast<std::size_t>(index)];
    // Example: a release 3 pixels from the press (under 5) counts as a click.
    if ((to - m_pressPoint).manhattanLength() < kHitDistance)
    {
        // A click without a drag draws nothing; the tool stays armed for the next try.
        m_document.formations.erase(m_document.formations.begin() + index);
        m_document.activeFormation = -1;
        return;
    }
    // The release position is placed as a move would place it before the tool is turned off.
    DragFormation(to);
    // Example: a 60-pixel span at 6-pixel bars gives a cycle of 10 bars; the cycle is never less
    // than 1.
    if (formation.type == FormationParam::kCycleLines)
        formation.Set(FormationParam::CycleLength,
                      std::max(1.0, std::round(std::abs(to.x() - m_pressPoint.x()) / std::max(Layout().BarWidth(), 0.01))));
    // The tool draws one formation; the next click selects again.
    m_consumer.FormationToTurnOn(FormationParam::kNoTool);
    m_consumer.SelectionChanged();
}

void ChartWindow::FinishZoom(const QPoint& to)
{
    const ChartLayout layout = Layout();
    // A zoom needs bars and a span of at least kHitDistance in x.
    if (layout.ShownCount() <= 0 || std::abs(to.x() - m_pressPoint.x()) < kHitDistance)
        return;
    const int first = layout.BarAt(std::min(to.x(), m_pressPoint.x()));
    const int last = layout.BarAt(std::max(to.x(), m_pressPoint.x()));
    // The view shows the selected bars, at least 2.
    m_document.range.barCount = std::max(last - first + 1, 2);
    // The offset puts the last selected bar at the right edge. Example: with 500 bars and 449 as
    // the last, the offset is 50. The repaint comes from the release.
    m_document.range.rightOffset = m_bars.Count() - 1 - last;
    m_document.zoomed = true;
}

void ChartWindow::wheelEvent(QWheelEvent* event)
{
    // Each wheel event zooms one step, whatever the size of its delta. Horizontal wheel events are
    // accepted and do nothing.
    if (event->angleDelta().y() != 0)
        m_activeObjects.ZoomPercentChart(event->angleDelta().y() > 0);
    event->accept();
}

void ChartWindow::keyPressEvent(QKeyEvent* event)
{
    // Ctrl scrolls 10 bars at a time.
    const int step = event->modifiers() & Qt::ControlModifier ? 10 : 1;
    switch (event->key())
    {
    case Qt::Key_Left:
        ScrollBars(step);
        break;
    case Qt::Key_Right:
        ScrollBars(-step);
        break;
    case Qt::Key_Home:
        // Home and End move by the whole bar count, and ScrollBars clamps that to the oldest or
        // newest bars.
        ScrollBars(m_bars.Count());
        break;
    case Qt::Key_End:
        ScrollBars(-m_bars.Count());
        break;
    case Qt::Key_Plus:
    case Qt::Key_Up:
        m_activeObjects.ZoomPercentChart(true);
        break;
    case Qt::Key_Minus:
    case Qt::Key_Down:
        m_activeObjects.ZoomPercentChart(false);
        break;
    case Qt::Key_Escape:
        // With no tool armed, Escape goes on to the base window.
        if (m_consumer.FormationToTurnOn() == FormationParam::kNoTool)
        {
            ModuleWndBase::keyPressEvent(event);
            return;
        }
        StopDrawing();
        break;
    case Qt::Key_Delete:
        // A selected formation is removed in preference to a selected series.
        if (m_activeObjects.IsFormationActive())
            m_activeObjects.RemoveActiveFormation();
        else if (m_activeObjects.IsSelectedSeries())
            m_activeObjects.RemoveSelectedSeries();
        break;
    default:
        // A key quick add takes opens its box; any other key goes on to the base window
        // unaccepted.
        if (ChartQuickAdd::OpenOnTyping(*this, *event))
            break;
        ModuleWndBase::keyPressEvent(event);
        return;
    }
    // Only keys the chart handled are accepted.
    event->accept();
}

void ChartWindow::leaveEvent(QEvent* event)
{
    // Clearing the cursor hides the crosshair and the inspector once the mouse has left.
    m_overlay.cursor.reset();
    update();
    ModuleWndBase::leaveEvent(event);
}

void ChartWindow::focusInEvent(QFocusEvent* event)
{
    // Focus by keyboard also makes this chart the active one, as a press does.
    m_consumer.SetActiveChart(this);
    ModuleWndBase::focusInEvent(event);
}
