#pragma once
// The frame a panel draws around one of its module windows: a caption with the window's text
// and minimise, maximise (or restore) and close buttons above it, and a border on every side.
// Dragging the caption moves the window, dragging the border or a corner resizes it, a click
// anywhere activates it, a double click on the caption maximises it or brings it back. The
// frame is a sibling of the window in the panel's view, kept right under it in the stacking
// order and following its geometry; it fills the whole view around a maximised window and is
// only a caption bar along the view's bottom for a minimised (hidden) one. It keeps the
// window's normal rectangle while the window is maximised or minimised. Hidden with a closed
// window and while a style is edited. Main thread only.

#include "workspace/engine/ModuleWindowPlacement.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class ModuleWndBase;
class PanelView;
class QPainter;

class ModuleWindowFrame : public QWidget
{
    Q_OBJECT

public:
    ModuleWindowFrame(ModuleWndBase& window, PanelView& view);

    ModuleWndBase* GetWindow() const { return m_window.data(); }
    // The frame's margins at the current font.
    static ModuleWindowPlacement Placement(const QWidget& view);

    // Follows the window: its rectangle, visibility, place in the stacking order and caption.
    void Sync();
    QRect CloseButtonRect() const;
    // The maximise (or restore) button, and the minimise (or restore, when minimised) one.
    QRect MaximizeButtonRect() const;
    QRect MinimizeButtonRect() const;

    // The window's rectangle when it is neither maximised nor minimised.
    QRect NormalRect() const { return m_normalRect; }
    void SetNormalRect(const QRect& rect) { m_normalRect = rect; }
    // Which minimised window it was, so that the bars keep their order along the bottom.
    int MinimizedOrder() const { return m_minimizedOrder; }
    void SetMinimizedOrder(int order) { m_minimizedOrder = order; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    enum class Button
    {
        None,
        Minimize,
        Maximize,
        Close
    };
    Button ButtonAt(const QPoint& point) const;
    // The window's caption buttons, from the right.
    std::vector<Button> Buttons() const;
    QRect ButtonRect(Button button) const;
    void Press(Button button);
    void PaintButton(QPainter& painter, Button button, const QColor& edge, const QColor& text) const;
    bool IsMinimized() const;
    bool IsMaximized() const;
    // Minimised and maximised windows keep their place and size.
    bool CanDrag() const { return !IsMinimized() && !IsMaximized(); }

    // Which edges a drag from the point moves; none (0) on the caption, which moves them all.
    enum Edge
    {
        Left = 1,
        Top = 2,
        Right = 4,
        Bottom = 8
    };
    int EdgesAt(const QPoint& point) const;
    void UpdateCursor(int edges);
    bool IsActive() const;
    bool ShouldShow() const;
    QRect Dragged(const QPoint& globalPoint) const;

    QPointer<ModuleWndBase> m_window;
    PanelView& m_view;
    ModuleWindowPlacement m_placement;
    bool m_dragging = false;
    int m_dragEdges = 0;
    QPoint m_dragStart;
    QRect m_startOuter;
    Button m_pressed = Button::None;
    Button m_hot = Button::None;
    QRect m_normalRect;
    int m_minimizedOrder = 0;
};
