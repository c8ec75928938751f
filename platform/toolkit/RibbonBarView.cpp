/*
 * Paints a RibbonBarBase, turns Qt's widget events into the model's mouse calls, and serves as the
 * model's IRibbonBarSite for hit tests, screen rectangles and popups. A cached RibbonLayout is the
 * hub: a resize or the model's changed signal clears m_layoutValid, EnsureLayout rebuilds it on
 * next use, and painting, hit tests, tooltips and editor placement all read it. Popup menus run
 * through the menu tracker's Exec, and the chosen control runs only after that call returns and
 * the active-menu pointer is cleared. While shown, a 250 ms timer reruns the model's update pass
 * and drops highlights a popup left behind.
 */
#include "platform/toolkit/RibbonBarView.h"

#include "platform/toolkit/CommandBars.h"
#include "platform/toolkit/PaintManager.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonControlEditors.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPaintedEdit.h"
#include "platform/toolkit/RibbonImageManager.h"
#include "platform/toolkit/RibbonPainter.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonPopupMenu.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/toolkit/ToolTipHtml.h"
#include "platform/ui/DialogServices.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

namespace
{
// The view of a ribbon that belongs to no command bars yet still needs icons.
const RibbonImageManager& NoImages()
{
    // Built on first use, shared by every view without command bars, and alive until the program
    // ends.
    static const RibbonImageManager images;
    return images;
}
}

RibbonBarView::RibbonBarView(RibbonBarBase& ribbon, QWidget* parent)
    : QWidget(parent)
    , Wnd(this)
    , m_ribbon(&ribbon)
{
    // Moves arrive without a button held, so the model can keep its hot control and tab current;
    // the fixed vertical policy makes the height follow sizeHint.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The destructor undoes this only while the site is still this view, so it never clears
    // another view's registration.
    m_ribbon->SetSite(this);
    connect(&ribbon, &RibbonBarBase::changed, this, &RibbonBarView::OnRibbonChanged);
    // By the time destroyed is emitted the QPointer reads null, so the relayout yields an empty
    // layout and PlaceEditors hides and deletes every editor.
    connect(&ribbon, &QObject::destroyed, this, &RibbonBarView::OnRibbonChanged);
    // qOverload picks the no-argument update among QWidget's overloads.
    connect(&PaintManager::Instance(), &PaintManager::changed, this, qOverload<>(&QWidget::update));
}

RibbonBarView::~RibbonBarView()
{
    // m_ribbon is null here when the ribbon died first.
    if (m_ribbon && m_ribbon->GetSite() == this)
        m_ribbon->SetSite(nullptr);
}

const RibbonLayout& RibbonBarView::Layout()
{
    // Not const, unlike EnsureLayout's callers, but it rebuilds in the same way when the layout is
    // stale.
    EnsureLayout();
    return m_layout;
}

QWidget* RibbonBarView::EditorOf(const RibbonControl* control) const
{
    // value() on a missing key gives an empty QPointer, and a deleted editor also reads null.
    return m_editors.value(control).data();
}

// The window's layout asks for the height before the ribbon has its final width: no layout is
// made for a width about to change.
QSize RibbonBarView::sizeHint() const
{
    // At least 600 wide, so a view not yet shown (width 0) still asks for 600. The height comes
    // from the ribbon's state, not from m_layout.
    return {std::max(width(), 600), m_ribbon ? RibbonLayout::HeightOf(*m_ribbon) : 0};
}

QSize RibbonBarView::minimumSizeHint() const
{
    return {200, m_ribbon ? RibbonLayout::HeightOf(*m_ribbon) : 0};
}

RibbonHit RibbonBarView::HitTest(const QPoint& point) const
{
    EnsureLayout();
    return m_layout.HitTest(point);
}

QPoint RibbonBarView::MapToGlobal(const QPoint& point) const
{
    return mapToGlobal(point);
}

QRect RibbonBarView::ScreenRect(const RibbonControl& control) const
{
    EnsureLayout();
    const RibbonLayout::ControlItem* item = m_layout.FindControl(&control);
    // A control that is not laid out (another tab, a collapsed group, a minimised ribbon) gives an
    // empty QRect.
    return item ? QRect(mapToGlobal(item->rect.topLeft()), item->rect.size()) : QRect();
}

void RibbonBarView::TrackPopup(RibbonControl& control)
{
    TrackPopupAt(control, ScreenRect(control));
}

void RibbonBarView::TrackPopupAt(RibbonControl& control, const QRect& anchor)
{
    // True means the control showed a window of its own and needs no menu.
    if (control.ShowPopupWindow(anchor))
        return;
    RibbonPopupBar* popup = control.GetCommandBar();
    if (popup == nullptr || !m_ribbon)
        return;
    // The galleries refill and the controls update before the menu is built from the popup, so the
    // menu shows the current state.
    m_ribbon->OnPopupOpening(*popup);
    const RibbonPopupMenu menu(*popup, Images(), this);
    // Kept so ClosePopups can close the menu while Exec is still running.
    m_activeMenu = menu.Get();
    QAction* chosen = DialogServices::MenuTracker()->Exec(*menu.Get(), anchor.bottomLeft());
    m_activeMenu.clear();
    // The pointer left the view for the menu without a leave event, so the old highlight may still
    // be set.
    ClearStaleHighlight();
    RibbonControl* chosenControl = menu.ControlOf(chosen);
    // Only an enabled control runs, and only after the menu's loop has ended.
    if (chosenControl && chosenControl->GetEnabled())
        chosenControl->OnExecute();
}

void RibbonBarView::TrackGroupPopup(const RibbonLayout::GroupItem& group)
{
    if (!m_ribbon)
        return;
    RibbonGroupBase* shown = group.group;
    // Screen rectangle of the collapsed group's button, used both for the menu and for any popup
    // window chosen from it.
    const QRect anchor(mapToGlobal(group.collapsedButton.topLeft()), group.collapsedButton.size());
    // The group's controls show as one popup, their popups as its submenus.
    m_ribbon->OnControlsShowing(shown->GetControls());
    const RibbonPopupMenu menu(shown->GetControls(), Images(), this);
    m_activeMenu = menu.Get();
    QAction* chosen = DialogServices::MenuTracker()->Exec(*menu.Get(), anchor.bottomLeft());
    m_activeMenu.clear();
    ClearStaleHighlight();
    RibbonControl* chosenControl = menu.ControlOf(chosen);
    if (!chosenControl || !chosenControl->GetEnabled())
        return;
    // A control whose popup is a window of its own opens it under the group's button.
    if (chosenControl->HasPopupType() && chosenControl->ShowPopupWindow(anchor))
        return;
    chosenControl->OnExecute();
}

void RibbonBarView::ClosePopups()
{
    // Null when no menu is open or when the menu is already deleted.
    if (m_activeMenu)
        m_activeMenu->close();
}

bool RibbonBarView::event(QEvent* event)
{
    // Tooltips come from the layout's hit test; when there is nothing to show, any tooltip still
    // up is hidden.
    if (event->type() == QEvent::ToolTip)
    {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (!ShowToolTip(help->pos(), help->globalPos()))
        {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void RibbonBarView::paintEvent(QPaintEvent*)
{
    if (!m_ribbon)
        return;
    EnsureLayout();
    QPainter painter(this);
    const PaintManager& look = PaintManager::Instance();
    // A painter is built for each paint, from the look current at that moment.
    RibbonPainter(painter, *m_ribbon, Images(), look.GetRibbonPalette(), look.GetRibbonPaintManager()).Paint(m_layout);
}

void RibbonBarView::resizeEvent(QResizeEvent* event)
{
    // PlaceEditors rebuilds the layout at the new width at once, so the child editors move with
    // the resize.
    m_layoutValid = false;
    PlaceEditors();
    QWidget::resizeEvent(event);
}

void RibbonBarView::showEvent(QShowEvent* event)
{
    // Besides starting the timer, the update pass runs at once, so the first paint does not show
    // state up to 250 ms old.
    SetTimer(kUpdateTimerId, kUpdatePeriodMs);
    if (m_ribbon)
        m_ribbon->UpdateControls();
    QWidget::showEvent(event);
}

void RibbonBarView::hideEvent(QHideEvent* event)
{
    KillTimer(kUpdateTimerId);
    QWidget::hideEvent(event);
}

void RibbonBarView::mousePressEvent(QMouseEvent* event)
{
    // Only the left button acts on press; the right button acts on release.
    if (!m_ribbon || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    EnsureLayout();
    // A locked ribbon sends every press to the model: no scrolling and no group popups. Otherwise
    // a scroll arrow scrolls by half the width (800 px wide: 400 px).
    if (m_ribbon->IsInputLocked())
        m_ribbon->OnLButtonDown(point);
    else if (m_layout.scrollLeft.contains(point))
        ScrollGroups(-width() / 2);
    else if (m_layout.scrollRight.contains(point))
        ScrollGroups(width() / 2);
    else if (const RibbonLayout::GroupItem* collapsed = m_layout.CollapsedGroupAt(point))
        TrackGroupPopup(*collapsed);
    else
        m_ribbon->OnLButtonDown(point);
}

void RibbonBarView::wheelEvent(QWheelEvent* event)
{
    EnsureLayout();
    // 120 is one wheel notch; a touchpad's smaller delta rounds to 0 and is ignored so the parent
    // gets it. For example, a delta of 240 gives 2 notches and ScrollGroups(-120).
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0 || !m_layout.groupRow.contains(event->position().toPoint()))
    {
        event->ignore();
        return;
    }
    ScrollGroups(-notches * 60);
}

void RibbonBarView::ScrollGroups(int pixels)
{
    // Starts from the scroll the last layout settled on; the next layout may adjust the sum, and
    // EnsureLayout keeps what it settled on.
    m_groupScroll = m_layout.groupScroll + pixels;
    OnRibbonChanged();
}

void RibbonBarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_ribbon)
        return;
    // Buttons other than left and right are dropped.
    if (event->button() == Qt::LeftButton)
        m_ribbon->OnLButtonUp(event->position().toPoint());
    else if (event->button() == Qt::RightButton)
        m_ribbon->OnRButtonUp(event->position().toPoint());
}

void RibbonBarView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_ribbon && event->button() == Qt::LeftButton)
        m_ribbon->OnLButtonDblClk(event->position().toPoint());
}

void RibbonBarView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_ribbon)
        m_ribbon->OnMouseMove(event->position().toPoint());
}

void RibbonBarView::leaveEvent(QEvent*)
{
    // (-1, -1) lies outside the view, so the model sees the pointer over nothing.
    if (m_ribbon)
        m_ribbon->OnMouseMove(QPoint(-1, -1));
}

void RibbonBarView::OnTimer(std::uint32_t id)
{
    // Other timer ids are not this view's.
    if (id != kUpdateTimerId || !m_ribbon)
        return;
    m_ribbon->UpdateControls();
    // This also covers popups that closed since the last tick.
    ClearStaleHighlight();
}

void RibbonBarView::ClearStaleHighlight()
{
    // A popup takes the mouse without the view seeing it leave; once no popup is open and the
    // cursor is elsewhere, nothing stays highlighted.
    if (!m_ribbon || QApplication::activePopupWidget() || rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    // The model is called only when something is highlighted, so an idle ribbon does not redo this
    // every 250 ms.
    if (m_ribbon->GetHotControl() || m_ribbon->GetHotTab())
        m_ribbon->OnMouseMove(QPoint(-1, -1));
}

const RibbonImageManager& RibbonBarView::Images() const
{
    const CommandBars* commandBars = m_ribbon ? m_ribbon->GetCommandBars() : nullptr;
    return commandBars ? commandBars->GetImageManager() : NoImages();
}

void RibbonBarView::OnRibbonChanged()
{
    // updateGeometry runs only on a height change, so the parent's layout asks for sizeHint again
    // only when needed.
    const int oldHeight = m_layout.Height();
    m_layoutValid = false;
    EnsureLayout();
    if (m_layout.Height() != oldHeight)
        updateGeometry();
    PlaceEditors();
    update();
}

void RibbonBarView::EnsureLayout() const
{
    if (m_layoutValid)
        return;
    const RibbonTabBase* selected = m_ribbon ? m_ribbon->GetSelectedTab() : nullptr;
    // A different selected tab starts unscrolled.
    if (selected != m_scrolledTab)
    {
        m_scrolledTab = selected;
        m_groupScroll = 0;
    }
    // A width of at least 1 lets a view that is not shown yet still get a layout. The mutable
    // members let const callers such as HitTest rebuild it.
    m_layout = m_ribbon ? RibbonLayout(*m_ribbon, Images(), font(), std::max(width(), 1), m_groupScroll)
                        : RibbonLayout();
    m_groupScroll = m_layout.groupScroll;
    m_layoutValid = true;
}

void RibbonBarView::PlaceEditors()
{
    EnsureLayout();
    // Editors taken out of m_editors are reused; what is left there afterwards belongs to controls
    // no longer laid out.
    QHash<const RibbonControl*, QPointer<QWidget>> shown;
    for (const RibbonLayout::GroupItem& group : m_layout.groups)
    {
        for (const RibbonLayout::ControlItem& item : group.controls)
        {
            QWidget* editor = m_editors.take(item.control).data();
            if (editor == nullptr)
                editor = RibbonControlEditors::Create(*item.control, this);
            if (editor == nullptr)
                continue;
            RibbonControlEditors::Sync(*editor, *item.control);
            // Done after Sync, so the lock overrides whatever enabled state Sync set.
            if (m_ribbon && m_ribbon->IsInputLocked())
                editor->setEnabled(false);
            // With rect (10, 5, 200×22), width 0 and an editor hint of 24: field 100, height
            // min(20, 24) = 20, so the editor sits at (108, 5), 100×20, right-aligned with a 1 px
            // gap.
            const int field = item.control->GetWidth() > 0 ? item.control->GetWidth() : 100;
            const int height = std::min(item.rect.height() - 2, editor->sizeHint().height());
            // A painted edit draws its caption itself, so it covers the whole control.
            if (qobject_cast<RibbonPaintedEdit*>(editor))
                editor->setGeometry(item.rect);
            else
                editor->setGeometry(item.rect.right() - field - 1, item.rect.center().y() - height / 2, field, height);
            editor->show();
            shown.insert(item.control, editor);
        }
    }
    for (const QPointer<QWidget>& stale : std::as_const(m_editors))
    {
        // Hidden at once: a menu's event loop running now would keep it on screen until it ends.
        if (stale)
        {
            stale->hide();
            // deleteLater rather than delete: the editor may still be handling an event.
            stale->deleteLater();
        }
    }
    m_editors = shown;
}

bool RibbonBarView::ShowToolTip(const QPoint& point, const QPoint& globalPos)
{
    // HitTest rebuilds a stale layout first, so the header loop below reads a current layout.
    const RibbonHit hit = HitTest(point);
    QString html;
    if (hit.control)
    {
        // The tooltip text wins over the caption, and both go through DisplayText.
        const QString caption = RibbonLayout::DisplayText(hit.control->GetTooltip().isEmpty()
                                                              ? hit.control->GetCaption()
                                                              : hit.control->GetTooltip());
        html = ToolTipHtml::Make(caption, hit.control->GetDescription());
    }
    else if (hit.tab && !hit.tab->GetTooltip().isEmpty())
        html = hit.tab->GetTooltip().toHtmlEscaped();
    else
    {
        // A context's caption shortened to its tabs' width is read whole in its tooltip.
        for (const RibbonLayout::HeaderItem& item : m_layout.headers)
            if (item.rect.contains(point))
                html = RibbonLayout::DisplayText(item.header.caption).toHtmlEscaped();
    }
    // False makes event() hide any tooltip still showing.
    if (html.isEmpty())
        return false;
    QToolTip::showText(globalPos, html, this);
    return true;
}
