/*
 * Keeps two process-wide maps keyed by owner pointer: each holder's held rectangle and each
 * watcher's callback. Hold replaces the holder's rectangle and then tells every watcher, while
 * Release and Unwatch only erase. KeepClear is a pure placement helper: it first pushes the
 * rectangle upward past each held area it meets, then tries leftward instead. It accepts a result
 * only when it meets no area and lies fully inside the work area.
 */
#include "platform/ui/HeldScreenAreas.h"

#include <map>
#include <optional>
#include <utility>

namespace
{
std::map<const void*, QRect>& Held()
{
    static std::map<const void*, QRect> held;
    return held;
}

std::map<const void*, std::function<void()>>& Watchers()
{
    static std::map<const void*, std::function<void()>> watchers;
    return watchers;
}

std::optional<QRect> FirstMet(const QRect& rect, const std::vector<QRect>& held)
{
    for (const QRect& area : held)
    {
        if (area.intersects(rect))
            return area;
    }
    return std::nullopt;
}

// Moves the rectangle past the areas it meets, one at a time; each area is passed at most once.
template <typename Move>
std::optional<QRect> MovedClear(QRect rect, const std::vector<QRect>& held, const QRect& workArea, Move move)
{
    // One pass more than there are areas, so the last pass can confirm that the final move left
    // the rectangle clear.
    for (std::size_t step = 0; step <= held.size(); ++step)
    {
        const std::optional<QRect> met = FirstMet(rect, held);
        if (!met)
            return workArea.contains(rect) ? std::optional<QRect>(rect) : std::nullopt;
        move(rect, *met);
    }
    return std::nullopt;
}
}

void HeldScreenAreas::Hold(const void* holder, const QRect& area)
{
    Held()[holder] = area;
    // A copy: a watcher may stop watching while it is told.
    const std::map<const void*, std::function<void()>> watchers = Watchers();
    for (const auto& [watcher, onHeld] : watchers)
        onHeld();
}

void HeldScreenAreas::Watch(const void* watcher, std::function<void()> onHeld)
{
    Watchers()[watcher] = std::move(onHeld);
}

void HeldScreenAreas::Unwatch(const void* watcher)
{
    Watchers().erase(watcher);
}

void HeldScreenAreas::Release(const void* holder)
{
    // Watchers are not told of a release.
    Held().erase(holder);
}

std::vector<QRect> HeldScreenAreas::Areas()
{
    std::vector<QRect> areas;
    // The map is ordered by key, so the areas come sorted by holder address, not by when they were
    // held.
    for (const auto& [holder, area] : Held())
        areas.push_back(area);
    return areas;
}

QRect HeldScreenAreas::KeepClear(const QRect& rect, const std::vector<QRect>& held, const QRect& workArea, int gap)
{
    if (!FirstMet(rect, held))
        return rect;
    if (const std::optional<QRect> above =
            MovedClear(rect, held, workArea, [gap](QRect& moved, const QRect& met) { moved.moveBottom(met.top() - 1 - gap); }))
        return *above;
    if (const std::optional<QRect> left =
            MovedClear(rect, held, workArea, [gap](QRect& moved, const QRect& met) { moved.moveRight(met.left() - 1 - gap); }))
        return *left;
    return rect;
}
