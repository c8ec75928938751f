#include "platform/modules/WorkAreaFit.h"

#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

QMargins WorkAreaFit::PanelFrameMargins(const QWidget& view)
{
    const int caption = view.fontMetrics().height() + 8;
    return {kPanelFrameBorder, kPanelFrameBorder + caption, kPanelFrameBorder, kPanelFrameBorder};
}

QRect WorkAreaFit::Fit(const QRect& client, const QMargins& frame, const QRect& area)
{
    if (area.isEmpty())
        return client;
    const QRect outer = client.marginsAdded(frame);
    const QSize size = outer.size().boundedTo(area.size());
    // Moved back just enough over the far edge first, so that a window larger than the area
    // starts at its near edge, where its caption is.
    const int left = std::max(area.left(), std::min(outer.left(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - size.height()));
    return QRect(QPoint(left, top), size).marginsRemoved(frame);
}

WorkAreaFit::Room WorkAreaFit::RoomOf(const QWidget& window)
{
    const QWidget* parent = window.parentWidget();
    if (!window.isWindow())
        return parent ? Room{parent->rect(), PanelFrameMargins(*parent)} : Room{};
    // A window of its own: the main window's central area, which holds the panels.
    QRect area;
    if (parent)
    {
        const QWidget* main = parent->window();
        const auto* mainWindow = qobject_cast<const QMainWindow*>(main);
        const QWidget* central = mainWindow && mainWindow->centralWidget() ? mainWindow->centralWidget() : main;
        area = QRect(central->mapToGlobal(QPoint(0, 0)), central->size());
    }
    else if (const QScreen* screen = window.screen())
        area = screen->availableGeometry();
    // The window manager's frame is known only once the window was shown.
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    return {area, window.isVisible() ? margins : QMargins()};
}

int WorkAreaFit::TallestClient(const QWidget& window)
{
    const Room room = RoomOf(window);
    if (room.area.isEmpty())
        return std::numeric_limits<int>::max() / 2;
    return std::max(1, room.area.height() - room.frame.top() - room.frame.bottom());
}

void WorkAreaFit::Place(QWidget& window, const QRect& wanted)
{
    const Room room = RoomOf(window);
    const QRect fitted = Fit(wanted, room.frame, room.area);
    if (fitted != window.geometry())
        window.setGeometry(fitted);
}

void WorkAreaFit::Keep(QWidget& window)
{
    Place(window, window.geometry());
}
