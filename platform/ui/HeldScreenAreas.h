#pragma once
// The screen rectangles that alert notification popups hold while they are open. The
// program's informational message popups keep out of them, so that no message ever covers an
// alert: those shown later stand clear of them, and those already open move away when an
// alert takes its place. Main thread only.

#include <QRect>

#include <functional>
#include <vector>

class HeldScreenAreas
{
public:
    // Holds the area for the holder, replacing what it held before.
    static void Hold(const void* holder, const QRect& area);
    static void Release(const void* holder);
    // Called after every Hold until the watcher goes.
    static void Watch(const void* watcher, std::function<void()> onHeld);
    static void Unwatch(const void* watcher);
    static std::vector<QRect> Areas();

    // The rectangle moved up, clear of every held area it meets, where it then still lies in
    // the work area; else moved left of them at its own height; else left as it is. A
    // rectangle that meets no held area stays where it is.
    static QRect KeepClear(const QRect& rect, const std::vector<QRect>& held, const QRect& workArea, int gap);
};
