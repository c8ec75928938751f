/*
 * Shows a GalleryControl as a widget: paints its items and its scroll column, and turns mouse,
 * wheel and tooltip events into calls on the gallery. Relayout on show and resize hands the
 * gallery ItemsArea, the widget less the scroll column when it has one. ContentArea stretches that
 * area upward by the scroll position, so GalleryGeometry lays out and hit-tests items as if
 * unscrolled while only the scrolled-to part falls inside the widget. Hiding or destroying the
 * widget ends any preview under way.
 */
#include "platform/toolkit/GalleryWidget.h"

#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/GalleryPaintManager.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

GalleryWidget::GalleryWidget(GalleryControl& gallery, QWidget* parent)
    : QWidget(parent)
    , m_gallery(&gallery)
{
    setMouseTracking(true);
    // The item chosen when the popup was last open is no longer what the window shows once a
    // restore or another command changed it: a popup opening marks the checked item only.
    gallery.SetSelectedItem(-1);
}

GalleryWidget::~GalleryWidget()
{
    if (m_gallery)
        m_gallery->EndPreview();
}

QSize GalleryWidget::sizeHint() const
{
    if (!m_gallery)
        return {};
    // Width from FullWidth; height is the content height capped at the gallery's height when that
    // is set: content 300 with height 100 gives 100, with height 0 gives 300.
    const QSize content = GalleryGeometry::ContentSize(*m_gallery, FullWidth());
    const int height = m_gallery->GetHeight();
    return {content.width(), height > 0 && content.height() > height ? height : content.height()};
}

QRect GalleryWidget::ItemsArea() const
{
    // The scroll column takes kScrollColumnWidth off the right edge only when HasScrollColumn
    // holds.
    return HasScrollColumn() ? rect().adjusted(0, 0, -GalleryGeometry::kScrollColumnWidth, 0) : rect();
}

QRect GalleryWidget::ScrollColumn() const
{
    if (!HasScrollColumn())
        return {};
    return {width() - GalleryGeometry::kScrollColumnWidth, 0, GalleryGeometry::kScrollColumnWidth, height()};
}

bool GalleryWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !m_gallery)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = ItemAt(help->pos());
    const GalleryItem* item = m_gallery->GetItem(index);
    // An item's own tooltip over an item, the gallery's over no item.
    QString text = item ? item->GetToolTip() : m_gallery->GetTooltip();
    // A caption its item cuts short shows whole in the tooltip.
    if (item && text.isEmpty() && !item->IsLabel())
    {
        // The cell is taken from the same content area that ItemAt hit-tested, so it is the
        // hovered item's cell as painted.
        const QRect rect = GalleryGeometry::ItemRects(*m_gallery, ContentArea())[static_cast<std::size_t>(index)];
        if (GalleryItem::WidthToShow(fontMetrics(), item->GetCaption(), item->GetImageId() != 0, rect.height()) > rect.width())
            text = item->GetCaption();
    }
    // No text: a tooltip still shown for a previous item is hidden.
    if (text.isEmpty())
    {
        QToolTip::hideText();
        event->ignore();
    }
    else
        QToolTip::showText(help->globalPos(), text, this);
    // True either way, so QWidget::event does not handle the tooltip event again.
    return true;
}

void GalleryWidget::paintEvent(QPaintEvent*)
{
    if (!m_gallery)
        return;
    const GalleryPaintManager& paintManager = GalleryPaintManager::Current();
    QPainter painter(this);
    paintManager.FillControl(painter, *m_gallery, rect(), true);
    const std::vector<QRect> rects = GalleryGeometry::ItemRects(*m_gallery, ContentArea());
    painter.save();
    // Clipped to the items area, so rows scrolled partly out, or reaching under the scroll column,
    // are cut at its edge.
    painter.setClipRect(ItemsArea());
    for (std::size_t index = 0; index < rects.size(); ++index)
    {
        // Empty cells and cells wholly outside the view are skipped.
        if (rects[index].isEmpty() || !rects[index].intersects(ItemsArea()))
            continue;
        const GalleryItem& item = *m_gallery->GetItem(static_cast<int>(index));
        GalleryItemState state;
        state.enabled = m_gallery->GetEnabled() && item.IsEnabled();
        // Hot follows the selected index, set by hover or choice, unless the gallery hides its
        // selection.
        state.hot = !m_gallery->IsSelectionHidden() && m_gallery->GetSelectedItem() == static_cast<int>(index);
        state.checked = m_gallery->IsItemChecked(item);
        // Each item paints inside save and restore, so pen or font changes in an override do not
        // reach the next item.
        painter.save();
        item.Draw(painter, *m_gallery, rects[index], state);
        painter.restore();
    }
    painter.restore();
    if (HasScrollColumn())
        paintManager.DrawPopupScrollBar(painter, *m_gallery, ScrollColumn(), m_hotCode, m_pressedCode);
}

void GalleryWidget::resizeEvent(QResizeEvent* event)
{
    Relayout();
    QWidget::resizeEvent(event);
}

void GalleryWidget::showEvent(QShowEvent* event)
{
    Relayout();
    QWidget::showEvent(event);
}

void GalleryWidget::hideEvent(QHideEvent* event)
{
    // Button states are reset so the widget shown again does not start with a stale hot or pressed
    // button.
    m_hotCode = 0;
    m_pressedCode = 0;
    if (m_gallery)
        m_gallery->EndPreview();
    QWidget::hideEvent(event);
}

void GalleryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_gallery)
        return;
    const QPoint point = event->position().toPoint();
    // Over the scroll column ItemAt gives -1, so moving onto it ends a preview through HoverItem.
    m_hotCode = ScrollCodeAt(point);
    m_gallery->HoverItem(ItemAt(point));
    update();
}

void GalleryWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_gallery)
        return;
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton)
    {
        // Right clicks reach the gallery only inside the items area; the scroll column ignores
        // them.
        if (ItemsArea().contains(point))
            m_gallery->OnRButtonDown(point);
        return;
    }
    const int code = ScrollCodeAt(point);
    // Only a left press on an enabled scroll button is recorded; a press on an item records
    // nothing, and the choice is made on release.
    if (event->button() != Qt::LeftButton || code == GalleryControl::ScrollNone
        || !m_gallery->IsScrollButtonEnabled(code))
        return;
    m_pressedCode = code;
    // Up and down scroll one row on the press; expand waits for the release.
    if (code == GalleryControl::ScrollUp || code == GalleryControl::ScrollDown)
        ScrollRows(code == GalleryControl::ScrollUp ? -1 : 1);
    update();
}

void GalleryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_gallery)
        return;
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::RightButton)
    {
        if (ItemsArea().contains(point))
            m_gallery->OnRButtonUp(point);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const int pressed = m_pressedCode;
    m_pressedCode = 0;
    update();
    // Expand runs only when the release lands on the same button; a press that began on up or down
    // neither scrolls again nor chooses. With no button pressed, the release chooses the item
    // under it, and ChooseItem ignores -1.
    if (pressed == GalleryControl::ScrollExpand && ScrollCodeAt(point) == pressed)
        m_gallery->OnExpandButton();
    else if (pressed == GalleryControl::ScrollNone)
        m_gallery->ChooseItem(ItemAt(point));
}

void GalleryWidget::wheelEvent(QWheelEvent* event)
{
    if (!m_gallery || !HasScrollColumn())
        return;
    // One notch of 120 is one row: 240 scrolls two rows up; a delta under 120 gives 0 steps and is
    // ignored.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        ScrollRows(-steps);
}

void GalleryWidget::leaveEvent(QEvent*)
{
    m_hotCode = 0;
    // Dropping the hover ends any preview through HoverItem(-1).
    if (m_gallery)
        m_gallery->HoverItem(-1);
    update();
}

int GalleryWidget::FullWidth() const
{
    // The gallery's width when set, else one item's width.
    return m_gallery->GetWidth() > 0 ? m_gallery->GetWidth() : m_gallery->GetItemSize().width();
}

bool GalleryWidget::HasScrollColumn() const
{
    // No column when it is turned off or the gallery has no fixed height; otherwise only when the
    // content is taller, e.g. content 300 in height 100.
    if (!m_gallery || !m_gallery->GetShowScrollBar() || m_gallery->GetHeight() <= 0)
        return false;
    return GalleryGeometry::ContentSize(*m_gallery, FullWidth()).height() > m_gallery->GetHeight();
}

QRect GalleryWidget::ContentArea() const
{
    const QRect items = ItemsArea();
    const int scroll = m_gallery ? m_gallery->GetScrollPos() : 0;
    // Items area 100 high scrolled by 40 gives a rect from -40, 140 high, so content at y 40 lands
    // at widget y 0.
    return {items.left(), items.top() - scroll, items.width(), items.height() + scroll};
}

int GalleryWidget::ItemAt(const QPoint& point) const
{
    if (!m_gallery || !ItemsArea().contains(point))
        return -1;
    return GalleryGeometry::ItemAt(*m_gallery, ContentArea(), point);
}

int GalleryWidget::ScrollCodeAt(const QPoint& point) const
{
    const QRect column = ScrollColumn();
    if (!column.contains(point))
        return GalleryControl::ScrollNone;
    const GalleryGeometry::ScrollColumn buttons = GalleryGeometry::ScrollColumnButtons(column);
    if (buttons.up.contains(point))
        return GalleryControl::ScrollUp;
    return buttons.down.contains(point) ? GalleryControl::ScrollDown : GalleryControl::ScrollExpand;
}

void GalleryWidget::ScrollRows(int rows)
{
    // One row is the item height, and SetScrollPos clamps: three rows up from 50 with items 22
    // high gives 0.
    m_gallery->SetScrollPos(m_gallery->GetScrollPos() + rows * m_gallery->GetItemSize().height());
    update();
}

void GalleryWidget::Relayout()
{
    // Passing the new items area lets SetRect re-clamp the scroll position to it.
    if (m_gallery)
        m_gallery->SetRect(ItemsArea());
}
