#include "sessionstats/ui/SessionStatisticsWindow.h"

#include "platform/base/ColorRef.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PanelWindows.h"
#include "platform/modules/PlacedFromFileEvent.h"
#include "platform/modules/PluginBase.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "platform/toolkit/TableCtrl.h"
#include "ribbon/UpdateRibbonContext.h"
#include "platform/ui/Images.h"
#include "sessionstats/engine/SessionStatisticsModule.h"
#include "sessionstats/ui/IGridLineManager.h"
#include "sessionstats/ui/OverallWnd.h"
#include "sessionstats/ui/SessionStatisticsColumnWidths.h"
#include "sessionstats/ui/SessionStatisticsContextMenu.h"
#include "sessionstats/ui/SessionStatisticsPrint.h"
#include "sessionstats/ui/SessionStatisticsTabWnd.h"
#include "sessionstats/ui/StatisticsTextStyle.h"
#include "sessionstats/ui/StyleSessionStatistics.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace
{
constexpr int kWindowIcon = 506;
const char* const kActiveTabKey = "ActiveTab";

const QString kHighestSamples[SessionStatisticsTabWnd::kHighestColumns] = {
    QStringLiteral("GGGGGGGGG-PDA"), QStringLiteral("-555.55%"),     QStringLiteral("5 555.55"),
    QStringLiteral("555 555 555"),   QStringLiteral("555 555 555"), QStringLiteral("5555")};

}

SessionStatisticsWindow::SessionStatisticsWindow(SessionStatisticsModule& module, QWidget* parent)
    : ModuleWndBase(parent)
    , m_module(module)
    , m_contextMenu(std::make_unique<SessionStatisticsContextMenu>(PanelWindows::Names, PanelWindows::MoveTo))
{
    setWindowTitle(QStringLiteral("Statystyka sesji"));
    SetRibbonCaptionString(windowTitle());
    setWindowIcon(Images::Instance().Icon(kWindowIcon));
    setFocusPolicy(Qt::StrongFocus);
    m_data = m_module.GetDisplayData();

    m_tabWnd = new SessionStatisticsTabWnd(module, m_data, this);
    m_tabWnd->setObjectName(QStringLiteral("tabWnd"));
    m_bar = new OverallWnd(this);
    m_bar->setObjectName(QStringLiteral("overallWnd"));
    m_bar->SetModule(&module);
    m_bar->UpdateItems(m_data.overall);
    m_tabWnd->setVisible(m_module.IsTopPaneVisible());
    m_bar->setVisible(m_module.IsBottomPaneVisible());
    for (int item = 0; item < OverallWnd::kItemCount; ++item)
        m_bar->SetItemVisible(item, m_module.IsViewFlagSet(ISessionStatisticsModule::ChangesItemFlag + item));
    m_tabWnd->SetStatisticsWindow(this);
    RecalcLayout();
    m_tabWnd->SetContextMenu(m_contextMenu.get());
    m_bar->SetContextMenu(m_contextMenu.get());

    m_layoutTimer.setInterval(kLayoutPeriodMs);
    connect(&m_layoutTimer, &QTimer::timeout, this, [this] { OnTimer(kLayoutTimerId); });
}

SessionStatisticsWindow::~SessionStatisticsWindow()
{
    // The children reach the context menu and the data; they go first.
    delete m_tabWnd;
    delete m_bar;
}

IGenericModule* SessionStatisticsWindow::GetModule() const
{
    return &m_module;
}

void SessionStatisticsWindow::RedrawAfterLayoutMayChanged()
{
    // The edited style's preview is redrawn, not applied: a discard still finds the style before it.
    if (m_showsEditedStyle)
        m_module.ForceStyleChangedNotification();
    else
    {
        m_module.OnPreviewStyleChanged(m_module.StyleId(true));
        m_module.ApplyPreviewStyle();
    }
    m_layoutPending = true;
}

void SessionStatisticsWindow::Show()
{
    m_layoutTimer.start();
    m_module.OnWindowShown();
    m_tabWnd->StartRedrawTimer();
    RefreshViews();
    show();
    raise();
    ForceActivate();
    // While a session loads the frame sets the ribbon once it has finished.
    if (IAppMediator* mediator = PluginBase::GetAppMediator(); mediator && mediator->IsMainFrameClosing())
        mediator->UpdateRibbonContext(true, UpdateRibbonContext(&m_module));
}

void SessionStatisticsWindow::Hide()
{
    hide();
    m_layoutTimer.stop();
    m_module.OnWindowHidden();
    m_tabWnd->StopRedrawTimer();
}

void SessionStatisticsWindow::EnterEditStyleMode()
{
    m_fittedSizeBeforeEdit = m_fittedSize;
    m_module.EnterEditStyleMode();
    RedrawAfterLayoutMayChanged();
}

void SessionStatisticsWindow::LeaveEditStyleMode()
{
    m_module.LeaveEditStyleMode();
    m_showsEditedStyle = false;
    RedrawAfterLayoutMayChanged();
}

void SessionStatisticsWindow::ShowEditedStyle(const std::shared_ptr<StyleBase>& style)
{
    if (!style || !style->IsKindOf(StyleSessionStatistics::Type) || style == m_module.Style())
        return;
    m_module.OnPreviewStyleChanged(style->GetId());
    m_showsEditedStyle = true;
    m_layoutPending = true;
}

void SessionStatisticsWindow::DiscardEditedStyle()
{
    // The edit mode gave the window back its size from before; it is the window's own again.
    m_fittedSize = m_fittedSizeBeforeEdit;
    if (!m_showsEditedStyle)
        return;
    m_showsEditedStyle = false;
    m_module.CancelPreviewStyle();
    m_layoutPending = true;
}

void SessionStatisticsWindow::SerializeState(Settings& node) const
{
    const QRect area = geometry();
    node["Position"] = Rect{area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
    node[kActiveTabKey] = std::int32_t(m_tabWnd->GetActiveView());
}

bool SessionStatisticsWindow::UnSerializeState(const Settings& node, bool)
{
    if (!node.IsValid())
        return false;
    if (node.Exists(QStringLiteral("Position")))
    {
        // The size too, as a desktop gives it back: a size the user gave is the one the window keeps.
        // A window of no height is one fitted to its frame alone, both panes hidden.
        const Rect position = node["Position"].ToRect();
        if (position.right > position.left && position.bottom >= position.top)
        {
            setGeometry(position.left, position.top, position.right - position.left, position.bottom - position.top);
            PlacedFromFileEvent::Send(*this);
        }
    }
    m_tabWnd->SetActiveView(node[kActiveTabKey].ToInt());
    // A window read from a file or a desktop is one the user had open.
    Show();
    return true;
}

void SessionStatisticsWindow::SaveToQ5Format(Q5Settings& node) const
{
    node[kActiveTabKey] = std::int32_t(m_tabWnd->GetActiveView());
}

void SessionStatisticsWindow::ShowTopPane(bool show)
{
    ShowPane(*m_tabWnd, show);
}

void SessionStatisticsWindow::ShowBottomPane(bool show)
{
    ShowPane(*m_bar, show);
}

void SessionStatisticsWindow::ShowPane(QWidget& pane, bool show)
{
    // A pane shown or hidden changes what the window holds: a size given for the panes before
    // gives way, and the window fits what it now shows.
    if (pane.isHidden() == show)
        m_fittedSize = QSize();
    pane.setVisible(show);
}

void SessionStatisticsWindow::ShowBarItem(int item, bool show)
{
    m_bar->SetItemVisible(item, show);
}

void SessionStatisticsWindow::RecalcLayout()
{
    const std::shared_ptr<const StyleSessionStatistics> style =
        std::dynamic_pointer_cast<const StyleSessionStatistics>(m_module.Style());
    int clientWidth = -1;
    if (style)
    {
        const int padding = style->GetGridLineWidth() + 8;
        const std::array<int, 6>& minimum = SessionStatisticsColumnWidths::HighestMinWidths();
        std::array<double, SessionStatisticsTabWnd::kHighestColumns> highest{};
        for (int kind = 0; kind < 4; ++kind)
        {
            const QFontMetrics metrics(StatisticsTextStyle::Font(style->GetRelatedStyle(kind).get()));
            for (int column = 0; column < SessionStatisticsTabWnd::kHighestColumns; ++column)
            {
                const double width =
                    std::max(metrics.horizontalAdvance(kHighestSamples[column]), minimum[column]) + padding;
                highest[column] = std::max(highest[column], width);
            }
        }
        std::array<double, SessionStatisticsTabWnd::kSummaryColumns> summary{};
        m_tabWnd->MarkStylesStale();
        m_tabWnd->MeasureSummaryColumns(summary, padding, 0, 2);
        m_tabWnd->MeasureSummaryColumns(summary, padding, 1, 3);
        // Both grids get the same total width.
        double highestTotal = std::accumulate(highest.begin(), highest.end(), 0.0);
        double summaryTotal = std::accumulate(summary.begin(), summary.end(), 0.0);
        if (summaryTotal > highestTotal)
        {
            for (double& width : highest)
                width += (summaryTotal - highestTotal) / 6.0;
            highestTotal = summaryTotal;
        }
        else
        {
            for (double& width : summary)
                width += (highestTotal - summaryTotal) / 7.0;
        }
        m_tabWnd->ApplyColumnWidths(highest, summary);
        // Each grid rounds its columns to whole pixels; the window takes the wider result.
        clientWidth = std::max(static_cast<int>(highestTotal), m_tabWnd->GetNaturalWidth());
    }
    m_bar->MarkStyleStale();
    if (const IOverallWindowStyle* overall = m_bar->GetOverallStyle())
        m_bar->Painter().SetRowHeights(overall->GetBarHeight());
    m_bar->update();
    FitToContent(clientWidth);
    // The area below the panes, which a maximised window has, takes the new style's background.
    update();
}

void SessionStatisticsWindow::FitToContent(int width)
{
    // A maximised window keeps the panel's size, a minimised one the size it comes back with:
    // any resize would make Qt take them for normal windows again. A size the user gave stays.
    if ((windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) || IsSizedByUser())
    {
        ArrangePanes();
        return;
    }
    const int newWidth = width == -1 ? this->width() : width;
    int height = 0;
    int spare = 0;
    if (m_module.IsTopPaneVisible())
    {
        spare = m_tabWnd->GetActiveGridSpareHeight();
        height += m_tabWnd->GetContentHeight() - spare;
    }
    if (m_module.IsBottomPaneVisible())
        height += m_bar->Painter().itemHeight + spare;
    // Its own fit may be lower than a drag leaves it: the bar alone, or the frame alone when both
    // panes are hidden.
    m_fittedSize = QSize(std::max(newWidth, SmallestClientSize().width()), height);
    resize(m_fittedSize);
    ArrangePanes();
}

bool SessionStatisticsWindow::IsSizedByUser() const
{
    return m_fittedSize.isValid() && size() != m_fittedSize;
}

void SessionStatisticsWindow::ArrangePanes()
{
    const bool barShown = m_module.IsBottomPaneVisible();
    const int barHeight = m_bar->Painter().itemHeight;
    int top = 0;
    int spare = 0;
    bool gridsCut = false;
    if (m_module.IsTopPaneVisible())
    {
        spare = m_tabWnd->GetActiveGridSpareHeight();
        const int needed = m_tabWnd->GetContentHeight() - spare;
        // A window the user made shorter than its content keeps the bar in view: the grids give way.
        top = barShown ? std::min(needed, std::max(0, height() - barHeight)) : needed;
        gridsCut = top < needed;
        m_tabWnd->setGeometry(0, 0, width(), top);
    }
    if (barShown)
        m_bar->setGeometry(0, top, width(), gridsCut ? height() - top : barHeight + spare);
}

int SessionStatisticsWindow::GetPageCount(const QRectF& pageRect) const
{
    m_printed = SessionStatisticsPrint::Make(*this);
    return m_printed->PageCount(pageRect);
}

void SessionStatisticsWindow::PrintPage(QPainter& painter, const QRectF& pageRect, int page) const
{
    if (!m_printed)
        m_printed = SessionStatisticsPrint::Make(*this);
    m_printed->PaintPage(painter, pageRect, page);
}

void SessionStatisticsWindow::RefreshViews()
{
    m_data = m_module.GetDisplayData();
    m_tabWnd->RefreshGrids();
    m_bar->UpdateItems(m_data.overall);
}

void SessionStatisticsWindow::OnStyleChanged()
{
    m_tabWnd->MarkStylesStale();
    m_bar->MarkStyleStale();
    m_layoutPending = true;
}

void SessionStatisticsWindow::OnTimer(int id)
{
    if (id == kLayoutTimerId && m_layoutPending)
    {
        RecalcLayout();
        m_layoutPending = false;
    }
}

void SessionStatisticsWindow::resizeEvent(QResizeEvent* event)
{
    ArrangePanes();
    ModuleWndBase::resizeEvent(event);
}

void SessionStatisticsWindow::paintEvent(QPaintEvent*)
{
    int bottom = 0;
    for (const QWidget* pane : {static_cast<QWidget*>(m_tabWnd), static_cast<QWidget*>(m_bar)})
        if (!pane->isHidden())
            bottom = std::max(bottom, pane->geometry().bottom() + 1);
    const IOverallWindowStyle* style = m_bar->GetOverallStyle();
    if (!style || bottom >= height())
        return;
    QPainter painter(this);
    painter.fillRect(QRect(0, bottom, width(), height() - bottom), ColorRef(style->GetBkColor()).ToQColor(Qt::white));
}

void SessionStatisticsWindow::focusInEvent(QFocusEvent* event)
{
    // With the grids hidden the window keeps the focus itself: a hidden grid would take the keys.
    if (!m_tabWnd->isHidden())
        m_tabWnd->ActiveGrid().setFocus();
    ModuleWndBase::focusInEvent(event);
}
