/*
 * Draws and drives the frame around one module window in a panel view. Sync sets the frame's
 * rectangle from the window's state: the view's minimised bar, the whole view, or the placement's
 * outer rectangle around the window. It then keeps the frame right under the window and shows or
 * hides it. Mouse events go through ButtonAt and EdgesAt. A pressed button acts only if the
 * release lands on the same button, and Press hands the action to the view. Other presses activate
 * the window and, when it can be dragged, record where each later move is measured from; moves set
 * the window's geometry, and the view's event filter calls Sync so the frame follows.
 */
#include "workspace/ui/ModuleWindowFrame.h"

#include "core/mediator/IStyleEditModeHandler.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/WorkAreaFit.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{
constexpr int kBorder = WorkAreaFit::kPanelFrameBorder;
constexpr int kCloseSize = 16;
// Corners grab both of their edges over this length, so they are easy to hit.
constexpr int kCornerGrip = 12;
}

ModuleWindowFrame::ModuleWindowFrame(ModuleWndBase& window, PanelView& view)
    : QWidget(&view)
    , m_window(&window)
    , m_view(view)
    , m_placement(Placement(view))
{
    setMouseTracking(true);
    // Taken before any state change; the view's ApplyWindowState replaces it whenever the window
    // leaves its normal state.
    m_normalRect = window.geometry();
    // It paints all of its rectangle, so the windows under it are cut out of its repaints.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Sync();
}

ModuleWindowPlacement ModuleWindowFrame::Placement(const QWidget& view)
{
    const QMargins margins = WorkAreaFit::PanelFrameMargins(view);
    // The first value is the top margin less the left one: margins of 26 top and 4 left give {22,
    // 4}.
    return ModuleWindowPlacement({margins.top() - margins.left(), margins.left()});
}

bool ModuleWindowFrame::IsActive() const
{
    PulpitFrame* frame = m_view.GetMainFrame();
    return frame && m_window && frame->GetActiveModuleWnd() == m_window;
}

bool ModuleWindowFrame::IsMinimized() const
{
    return m_window && (m_window->windowState() & Qt::WindowMinimized);
}

bool ModuleWindowFrame::IsMaximized() const
{
    return m_window && (m_window->windowState() & Qt::WindowMaximized);
}

bool ModuleWindowFrame::ShouldShow() const
{
    // A minimised window is hidden, yet its frame still shows as a bar along the view's bottom.
    if (!m_window || (m_window->isHidden() && !IsMinimized()))
        return false;
    const PulpitFrame* frame = m_view.GetMainFrame();
    const IStyleEditModeHandler* handler = frame ? frame->GetStyleEditModeHandler() : nullptr;
    return !(handler && handler->IsInEditMode());
}

void ModuleWindowFrame::Sync()
{
    // The window was destroyed or went to another view: the frame hides until the view sweeps it
    // away.
    if (!m_window || m_window->parentWidget() != &m_view)
    {
        hide();
        return;
    }
    QRect outer;
    if (IsMinimized())
        outer = m_view.MinimizedBarRect(*m_window);
    else if (IsMaximized())
        outer = m_view.rect();
    else
        outer = m_placement.OuterOf(m_window->geometry());
    if (geometry() != outer)
        setGeometry(outer);
    if (ShouldShow())
    {
        // Directly under the window, so the window covers the frame's inside and only the caption
        // and border show.
        stackUnder(m_window);
        show();
    }
    else
    {
        hide();
    }
    update();
}

QRect ModuleWindowFrame::ButtonRect(Button button) const
{
    // Buttons from the right: close, maximise, minimise; a window that cannot be closed on
    // command (a dialog) has only its close box, which it answers as its cancel.
    const int fromRight = button == Button::Close ? 0 : button == Button::Maximize ? 1 : 2;
    const int caption = m_placement.GetMargins().caption;
    // Centres the box in the caption: a 24-pixel caption gives (24 - 16) / 2 = 4 below the border.
    const int top = kBorder + (caption - kCloseSize) / 2;
    // Boxes sit 2 pixels apart and 2 from the border. At width 300 the close box starts at 282 -
    // kBorder, maximise at 264 - kBorder and minimise at 246 - kBorder.
    return {width() - kBorder - 2 - (fromRight + 1) * kCloseSize - fromRight * 2, top, kCloseSize, kCloseSize};
}

std::vector<ModuleWindowFrame::Button> ModuleWindowFrame::Buttons() const
{
    if (m_window && !m_window->CanBeCloseOnCommand())
        return {Button::Close};
    return {Button::Close, Button::Maximize, Button::Minimize};
}

QRect ModuleWindowFrame::CloseButtonRect() const
{
    return ButtonRect(Button::Close);
}

QRect ModuleWindowFrame::MaximizeButtonRect() const
{
    return ButtonRect(Button::Maximize);
}

QRect ModuleWindowFrame::MinimizeButtonRect() const
{
    return ButtonRect(Button::Minimize);
}

ModuleWindowFrame::Button ModuleWindowFrame::ButtonAt(const QPoint& point) const
{
    if (!m_window)
        return Button::None;
    for (Button button : Buttons())
        if (ButtonRect(button).contains(point))
            return button;
    return Button::None;
}

int ModuleWindowFrame::EdgesAt(const QPoint& point) const
{
    if (!CanDrag())
        return 0;
    const QRect inner = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
    int edges = 0;
    // A point on the top or bottom border row within kCornerGrip of the left side counts as Left
    // too, so it resizes the corner. The Right test mirrors this.
    if (point.x() < inner.left() || (point.x() < kCornerGrip && (point.y() < kBorder || point.y() > inner.bottom())))
        edges |= Left;
    if (point.x() > inner.right() ||
        (point.x() > width() - kCornerGrip && (point.y() < kBorder || point.y() > inner.bottom())))
        edges |= Right;
    // On a side edge, a point within kCornerGrip of the top also takes Top, making it a corner
    // grip.
    if (point.y() < inner.top() || (point.y() < kCornerGrip && (edges & (Left | Right))))
        edges |= Top;
    if (point.y() > inner.bottom() || (point.y() > height() - kCornerGrip && (edges & (Left | Right))))
        edges |= Bottom;
    return edges;
}

void ModuleWindowFrame::UpdateCursor(int edges)
{
    // Left+Top and Right+Bottom lie on one diagonal, and Right+Top and Left+Bottom on the other.
    if ((edges & (Left | Top)) == (Left | Top) || (edges & (Right | Bottom)) == (Right | Bottom))
        setCursor(Qt::SizeFDiagCursor);
    else if ((edges & (Right | Top)) == (Right | Top) || (edges & (Left | Bottom)) == (Left | Bottom))
        setCursor(Qt::SizeBDiagCursor);
    else if (edges & (Left | Right))
        setCursor(Qt::SizeHorCursor);
    else if (edges & (Top | Bottom))
        setCursor(Qt::SizeVerCursor);
    else
        unsetCursor();
}

void ModuleWindowFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_window)
    {
        painter.fillRect(rect(), palette().window());
        return;
    }
    const bool active = IsActive();
    const QColor edge = active ? palette().color(QPalette::Highlight) : palette().color(QPalette::Mid);
    const QColor text = active ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::WindowText);
    painter.fillRect(rect(), edge);
    painter.setPen(edge.darker(130));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // Buttons() lists from the right, so back() is the leftmost box, where the title's room ends.
    const int right = ButtonRect(Buttons().back()).left();
    const QRect caption(kBorder + 4, kBorder, right - kBorder - 8, m_placement.GetMargins().caption);
    QFont font = painter.font();
    font.setBold(active);
    painter.setFont(font);
    painter.setPen(text);
    const QString title = painter.fontMetrics().elidedText(m_window->windowTitle(), Qt::ElideRight, caption.width());
    painter.drawText(caption, Qt::AlignVCenter | Qt::AlignLeft, title);

    painter.setRenderHint(QPainter::Antialiasing);
    for (Button button : Buttons())
        PaintButton(painter, button, edge, text);
}

void ModuleWindowFrame::PaintButton(QPainter& painter, Button button, const QColor& edge, const QColor& text) const
{
    const QRect box = ButtonRect(button);
    // The hovered box is lightened, or darkened while it is held down.
    if (m_hot == button)
        painter.fillRect(box, m_pressed == button ? edge.darker(150) : edge.lighter(130));
    painter.setPen(QPen(text, 1.6));
    painter.setBrush(Qt::NoBrush);
    const QRectF glyph = QRectF(box).adjusted(4.5, 4.5, -4.5, -4.5);
    // Restore shows two overlapping windows: on a maximised window's maximise button and on a
    // minimised window's minimise button.
    const bool restore = (button == Button::Maximize && IsMaximized()) || (button == Button::Minimize && IsMinimized());
    if (button == Button::Close)
    {
        painter.drawLine(glyph.topLeft(), glyph.bottomRight());
        painter.drawLine(glyph.topRight(), glyph.bottomLeft());
    }
    else if (restore)
    {
        painter.drawRect(glyph.adjusted(2, 0, 0, -2));
        painter.drawRect(glyph.adjusted(0, 2, -2, 0));
    }
    else if (button == Button::Maximize)
    {
        painter.drawRect(glyph);
    }
    else
    {
        painter.drawLine(glyph.bottomLeft(), glyph.bottomRight());
    }
}

void ModuleWindowFrame::mousePressEvent(QMouseEvent* event)
{
    if (!m_window || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // A press on a button only arms it; Press runs on a release over the same button.
    if (const Button button = ButtonAt(point); button != Button::None)
    {
        m_pressed = button;
        m_hot = button;
        update();
        return;
    }
    // A minimised bar answers only its buttons: it is neither activated nor dragged from here.
    if (IsMinimized())
        return;
    if (!IsActive())
        m_window->ForceActivate();
    if (!CanDrag())
        return;
    m_dragging = true;
    m_dragEdges = EdgesAt(point);
    m_dragStart = event->globalPosition().toPoint();
    // Each move is measured from this start point and rectangle, so rounding and clamping do not
    // build up over a drag.
    m_startOuter = geometry();
}

void ModuleWindowFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_window || event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // Only the caption of a window that can close on command toggles; dialogs ignore double
    // clicks.
    if (ButtonAt(point) != Button::None || EdgesAt(point) != 0 || !m_window->CanBeCloseOnCommand())
        return;
    m_dragging = false;
    if (IsMinimized())
        m_view.RestoreWindow(*m_window);
    else
        m_view.ToggleMaximized(*m_window);
}

QRect ModuleWindowFrame::Dragged(const QPoint& globalPoint) const
{
    const QPoint delta = globalPoint - m_dragStart;
    // A caption drag moves the whole rectangle, and the placement keeps it within the view.
    if (m_dragEdges == 0)
        return m_placement.ClampMoved(m_startOuter.translated(delta), m_view.rect());
    // The window's own smallest size, the one a restore keeps to too: a narrower rectangle
    // would grow back past the edge that is not dragged.
    const QSize minimum =
        m_placement.MinimumOuter(m_window ? m_window->SmallestClientSize() : ModuleWndBase::kSmallestClient);
    QRect outer = m_startOuter;
    const QRect area = m_view.rect();
    // The minimum wins over the view's edge for a window already larger than the view.
    if (m_dragEdges & Left)
        outer.setLeft(std::min(std::max(outer.left() + delta.x(), area.left()), outer.right() + 1 - minimum.width()));
    if (m_dragEdges & Right)
        outer.setRight(std::max(std::min(outer.right() + delta.x(), area.right()), outer.left() + minimum.width() - 1));
    if (m_dragEdges & Top)
        outer.setTop(std::min(std::max(outer.top() + delta.y(), area.top()), outer.bottom() + 1 - minimum.height()));
    if (m_dragEdges & Bottom)
        outer.setBottom(std::max(std::min(outer.bottom() + delta.y(), area.bottom()), outer.top() + minimum.height() - 1));
    return outer;
}

void ModuleWindowFrame::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragging && m_window)
    {
        // A window the user moved is no longer refitted to its file's place when the view resizes.
        m_view.ForgetRestoredPlace(*m_window);
        // The frame itself is not moved here; it follows when the view handles the window's Move
        // and Resize.
        m_window->setGeometry(m_placement.ClientOf(Dragged(event->globalPosition().toPoint())));
        return;
    }
    const Button hot = ButtonAt(point);
    if (hot != m_hot)
    {
        m_hot = hot;
        update();
    }
    // No resize cursor shows over a button.
    UpdateCursor(hot != Button::None ? 0 : EdgesAt(point));
}

void ModuleWindowFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // Any drag ends here, even when the release follows no button press.
    m_dragging = false;
    const Button pressed = m_pressed;
    if (pressed == Button::None)
        return;
    m_pressed = Button::None;
    update();
    if (m_window && ButtonAt(event->position().toPoint()) == pressed)
        Press(pressed);
}

void ModuleWindowFrame::Press(Button button)
{
    switch (button)
    {
    case Button::Close:
        m_view.CloseWindow(*m_window);
        break;
    case Button::Maximize:
        if (IsMinimized())
            m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        else
            m_view.ToggleMaximized(*m_window);
        break;
    case Button::Minimize:
        if (IsMinimized())
            m_view.RestoreWindow(*m_window);
        else
            m_view.MinimizeWindow(*m_window);
        break;
    case Button::None:
        break;
    }
}

void ModuleWindowFrame::leaveEvent(QEvent*)
{
    m_hot = Button::None;
    // While dragging, the pointer can leave the frame, and the resize cursor stays until the drag
    // ends.
    if (!m_dragging)
        unsetCursor();
    update();
}
