#pragma once
// Where module windows go inside their panel's view. A window is drawn with a frame around it
// (a caption above and a border on every side): the frame's outer rectangle is what must fit
// and what must not cover another window. A new window takes its natural size (never more than
// the view) at the first free spot, reading rows top to bottom and left to right; when no spot
// is free it is cascaded from the top-left by one caption height per window, always whole in
// the view. A window moved by the user may leave the view only so far that its caption stays
// within reach; a window read back from a file lies wholly in the view, at no less than the
// smallest size a drag leaves it, or with its top-left corner in the view when even that is larger than the
// view. Pure geometry, so it is tested without a display.

#include <QRect>
#include <QSize>

#include <vector>

class ModuleWindowPlacement
{
public:
    struct Margins
    {
        int caption = 22;
        int border = 4;
    };
    // How much of a caption stays in the view, horizontally, when a window is dragged aside.
    static constexpr int kReachableCaption = 80;

    explicit ModuleWindowPlacement(Margins margins) : m_margins(margins) {}

    const Margins& GetMargins() const { return m_margins; }
    QRect OuterOf(const QRect& client) const;
    QRect ClientOf(const QRect& outer) const;
    // The outer size of a window whose client may not be smaller than minimumClient.
    QSize MinimumOuter(const QSize& minimumClient) const;

    // The client rectangle of a new window of the natural client size (never under its own
    // smallest size, which the caller sees to) in the area (the view's rectangle), given the
    // outer rectangles of the windows already there.
    QRect PlaceNew(const QSize& natural, const QRect& area, const std::vector<QRect>& taken) const;
    // An outer rectangle the user dragged to, moved back so that its caption stays reachable.
    QRect ClampMoved(const QRect& outer, const QRect& area) const;
    // The outer rectangle of a window read back from a file, wholly in the area: moved in, and
    // shrunk only along a side longer than the area's, never below the window's minimum outer
    // size; a side the minimum makes longer than the area's starts at the area's edge.
    static QRect FitRestored(const QRect& outer, const QRect& area, const QSize& minimum = QSize(0, 0));
    // The caption bar of the index-th minimised window: side by side along the area's bottom,
    // a new row above when a row is full.
    QRect MinimizedBar(int index, const QRect& area) const;
    static constexpr int kMinimizedBarWidth = 200;

private:
    QSize OuterSizeIn(const QSize& natural, const QRect& area) const;

    Margins m_margins;
};
