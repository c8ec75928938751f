/*
 * Shows the three overall items in a widget and lets a left-button drag carry an alert argument
 * for the bar segment under the press point. m_items owns the items, and m_itemPointers lists the
 * visible ones in order for the painter; it is rebuilt whenever visibility changes. The style is
 * fetched lazily from the module and cached until it is marked stale. Painting stores the segment
 * rectangles that the hit tests and the drag read.
 */
#include "sessionstats/ui/OverallWnd.h"

#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "sessionstats/engine/SessionStatisticsArguments.h"
#include "sessionstats/ui/SessionStatisticsContextMenu.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/ObjectWithStyle.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

OverallWnd::OverallWnd(QWidget* parent)
    : QWidget(parent)
    , m_dragStarter(DDBaseDataObjectMime::RunDrag)
{
    m_items.push_back(std::make_unique<AssetsAmountOverallWindowItem>());
    m_items.push_back(std::make_unique<TurnOverOverallWindowItem>());
    m_items.push_back(std::make_unique<TransactionsCountOverallWindowItem>());
    for (const auto& item : m_items)
        m_itemPointers.push_back(item.get());
    m_itemVisible.assign(m_items.size(), true);
}

void OverallWnd::SetItemVisible(int index, bool visible)
{
    // Out-of-range indices and unchanged visibility return at once, with no rebuild and no
    // repaint.
    if (index < 0 || index >= static_cast<int>(m_items.size()) || m_itemVisible[std::size_t(index)] == visible)
        return;
    m_itemVisible[std::size_t(index)] = visible;
    m_itemPointers.clear();
    for (std::size_t item = 0; item < m_items.size(); ++item)
    {
        if (m_itemVisible[item])
            m_itemPointers.push_back(m_items[item].get());
    }
    // Until the next paint a hidden item would still answer for the room it had.
    for (int segment = 0; segment < 3; ++segment)
        m_items[std::size_t(index)]->SetSegmentRect(segment, QRect());
    update();
}

bool OverallWnd::IsItemVisible(int index) const
{
    return index >= 0 && index < static_cast<int>(m_items.size()) && m_itemVisible[std::size_t(index)];
}

OverallWnd::~OverallWnd() = default;

const IOverallWindowStyle* OverallWnd::GetOverallStyle() const
{
    if (!m_module)
        return nullptr;
    // Refetched when stale or empty. A style that is not a StyleSessionStatistics leaves the cache
    // null, and then nothing is drawn.
    if (m_styleStale || !m_style)
    {
        m_style = std::dynamic_pointer_cast<const StyleSessionStatistics>(m_module->Style());
        m_styleStale = false;
    }
    return m_style ? &m_style->OverallStyle() : nullptr;
}

void OverallWnd::UpdateItems(const OverallStatisticsWrapper& overall)
{
    // Hidden items are updated too, so they show current figures when shown again.
    for (const auto& item : m_items)
        item->Update(overall);
    update();
}

bool OverallWnd::ArgumentAt(const QPoint& point, DDBaseDataObject& object) const
{
    for (int index = 0; index < static_cast<int>(m_items.size()); ++index)
    {
        if (!m_itemVisible[std::size_t(index)])
            continue;
        const int segment = m_items[index]->HitTest(point);
        if (segment < 0)
            continue;
        // The argument id is 10 * index + segment + 1: for example, item 1 and segment 2 give 13.
        object.SetupAlertArg(SessionStatisticsArguments::SourceModuleName(), std::uint32_t(10 * index + segment + 1),
                             SessionStatisticsArguments::GetArgumentName(index, segment),
                             SessionStatisticsArguments::kArgumentDescription);
        return true;
    }
    return false;
}

void OverallWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_painter.Draw(GetOverallStyle(), painter, rect(), m_itemPointers);
}

void OverallWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_downPoint = event->position().toPoint();
    m_buttonDown = true;
    // Each press arms one drag, and starting a drag disarms it until the next press.
    m_dragArmed = true;
}

void OverallWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragArmed)
        return;
    // A move without the left button held marks the button up, and no drag starts until the next
    // press.
    if (!(event->buttons() & Qt::LeftButton) || !m_buttonDown)
    {
        m_buttonDown = false;
        return;
    }
    // This is half the system drag distance: with a distance of 10, a move of more than 5 pixels
    // on either axis starts the drag.
    const int threshold = (2 * QApplication::startDragDistance()) / 4;
    const QPoint moved = event->position().toPoint() - m_downPoint;
    if (std::abs(moved.x()) > threshold || std::abs(moved.y()) > threshold)
    {
        m_dragArmed = false;
        StartArgumentDrag();
    }
}

void OverallWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_buttonDown = false;
    QWidget::mouseReleaseEvent(event);
}

void OverallWnd::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_contextMenu)
        m_contextMenu->ShowMenu(event->globalPos());
}

void OverallWnd::StartArgumentDrag()
{
    DDBaseDataObject object;
    // The argument comes from the press point rather than the current one, so the drag carries the
    // segment that was pressed.
    if (!ArgumentAt(m_downPoint, object) || !m_dragStarter)
        return;
    // The drop targets are other windows of the main frame: it comes to the top first.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->BringMainFrameToTop();
    m_dragStarter(*this, object);
}
