#pragma once
// Keeps a window that grows with its content (the alert definition dialogs) wholly in the main
// window's work area, frame and all, so that its "OK" and "Anuluj" stay within reach. In a panel
// the area is the panel's view and the frame the caption and border the panel draws around the
// window; a window of its own stays in the main window's central area (on its screen when it has
// no main window) with the window manager's frame around it. The window keeps its place while it fits; otherwise it moves
// up (or left) just enough. It never gets taller than the area: a window that needs more shows
// its content scrolled. Main thread only.

#include <QMargins>
#include <QRect>

class QWidget;

namespace WorkAreaFit
{
// The frame a panel draws around each of its module windows, at the panel view's font: a caption
// above the window and a border on every side.
QMargins PanelFrameMargins(const QWidget& view);
constexpr int kPanelFrameBorder = 4;

// The client rectangle, with the frame's margins around it, moved into the area and cut to its
// size; unchanged when it fits or there is no area.
QRect Fit(const QRect& client, const QMargins& frame, const QRect& area);

// Where the window may lie, in the coordinates of its geometry (its parent's for a child, the
// screen's for a window of its own), and the frame drawn around it. No area for a window that
// has neither parent nor screen.
struct Room
{
    QRect area;
    QMargins frame;
};
Room RoomOf(const QWidget& window);

// The tallest the window's client may be; a very large number when it has no area.
int TallestClient(const QWidget& window);
// The window takes the rectangle (in its geometry's coordinates), fitted into its work area.
void Place(QWidget& window, const QRect& wanted);
// The window is fitted into its work area where it stands.
void Keep(QWidget& window);
}
