/*
 * Works out where every part of a ribbon sits at a given width, then answers hit tests and control
 * lookups from those rectangles. The constructor fills the members in a fixed order. First the
 * system button and the visible tabs go left to right, and the right-aligned controls go from the
 * right edge. Then the tabs under context headers are widened and the header rectangles are built
 * from the widened tabs. Unless the ribbon is minimized, FitGroups picks one reduction per visible
 * group of the selected tab by laying each out alone in throwaway layouts. LayOutGroup then places
 * the groups for real, and ScrollGroups shifts them when their total extent still exceeds the
 * width.
 */
#include "platform/toolkit/RibbonLayout.h"

#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonImageManager.h"
#include "platform/toolkit/RibbonTabBase.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace
{
constexpr int kMargin = 4;
constexpr int kArrowWidth = 10;
constexpr int kDefaultFieldWidth = 100;
constexpr int kRows = 3;

// Measures the caption as shown, so "&" markers and a "\t" shortcut part take no room.
int TextWidth(const QFontMetrics& metrics, const QString& caption)
{
    return metrics.horizontalAdvance(RibbonLayout::DisplayText(caption));
}

// Width of one row in a small column. A checkbox with a 40 px caption gets text 44 and width
// 13+6+44+4 = 67. An edit with no caption and width 0 gets 0+100+4 = 104.
int SmallWidth(const RibbonControl& control, const QFontMetrics& metrics)
{
    const int text = control.GetCaption().isEmpty() ? 0 : TextWidth(metrics, control.GetCaption()) + 4;
    switch (control.GetType())
    {
    case RibbonControlCheckBox:
        return 13 + 6 + text + 4;
    case RibbonControlLabel:
        return text + 6;
    case RibbonControlEdit:
    case RibbonControlComboBox:
        return text + (control.GetWidth() > 0 ? control.GetWidth() : kDefaultFieldWidth) + 4;
    default:
        return 4 + 16 + 4 + text + (control.HasPopupType() ? kArrowWidth : 0) + 2;
    }
}

// The widest caption line is at least 32, plus 10, plus half an arrow for popup types, and never
// less than 42. Lines of 30 and 20 px give 42; a popup with a 60 px line gives 60+10+5 = 75.
int LargeWidth(const RibbonControl& control, const QFontMetrics& metrics)
{
    int widest = 32;
    for (const QString& line : RibbonLayout::LargeCaptionLines(control.GetCaption(), metrics))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return std::max(42, widest + 10 + (control.HasPopupType() ? kArrowWidth / 2 : 0));
}
}

// Agrees with the constructor: the group row is added even when no tab is selected, because the
// height is set before that check. That gives 20+24+96 = 140, or 44 when minimized.
int RibbonLayout::HeightOf(const RibbonBarBase& ribbon)
{
    return kHeaderHeight + kTabHeight + (ribbon.IsRibbonMinimized() ? 0 : kGroupRowHeight);
}

RibbonLayout::RibbonLayout(const RibbonBarBase& ribbon, const RibbonImageManager& images, const QFont& font,
                           int layoutWidth, int requestedGroupScroll)
    : width(layoutWidth)
{
    const QFontMetrics metrics(font);
    headerRow = QRect(0, 0, width, kHeaderHeight);
    tabRow = QRect(0, kHeaderHeight, width, kTabHeight);
    int x = kMargin;
    // The system button is at least 48 wide, or its caption plus 24, and is inset 1 px inside the
    // tab row; the tabs start 6 px after it.
    if (RibbonControl* system = ribbon.GetSystemButton())
    {
        const int buttonWidth = std::max(48, TextWidth(metrics, system->GetCaption()) + 24);
        systemButton = {system, QRect(x, tabRow.top() + 1, buttonWidth, kTabHeight - 2), {}, false};
        x += buttonWidth + 6;
    }
    for (int index = 0; index < ribbon.GetTabCount(); ++index)
    {
        RibbonTabBase* tab = ribbon.GetTab(index);
        // A hidden tab gets no item, so hit tests and the header spans never see it.
        if (!tab->IsVisible())
            continue;
        const int tabWidth = TextWidth(metrics, tab->GetCaption()) + 22;
        tabs.push_back({tab, QRect(x, tabRow.top(), tabWidth, kTabHeight)});
        x += tabWidth + 2;
    }
    int right = width - kMargin;
    const auto& rightAligned = ribbon.GetRightAlignedControls();
    // Walking from the last control puts it against the right margin; inserting at the front keeps
    // rightControls in the original order. A control with a small icon is drawn as a 24 px icon
    // only.
    for (auto it = rightAligned.rbegin(); it != rightAligned.rend(); ++it)
    {
        RibbonControl* control = it->get();
        if (!control->IsVisible())
            continue;
        const bool iconOnly = images.HasIcon(control->GetID(), RibbonImageManager::kSmall);
        const int controlWidth = iconOnly ? 24 : TextWidth(metrics, control->GetCaption()) + 12
                                                     + (control->HasPopupType() ? kArrowWidth : 0);
        right -= controlWidth;
        rightControls.insert(rightControls.begin(),
                             {control, QRect(right, tabRow.top() + 2, controlWidth, kTabHeight - 4), {}, false});
        right -= 2;
    }
    // right is now the left limit of the right-aligned controls, so widened tabs never run under
    // them.
    WidenTabsUnderHeaders(ribbon.GetContextHeaders(), QFontMetrics(HeaderFont(font)), right);
    // Built after the widening, so each header spans its tabs' final rectangles, across the full
    // header row.
    for (const RibbonContextHeader& header : ribbon.GetContextHeaders())
    {
        QRect first;
        QRect last;
        for (const TabItem& item : tabs)
        {
            if (item.tab == header.firstTab)
                first = item.rect;
            if (item.tab == header.lastTab)
                last = item.rect;
        }
        headers.push_back({header, QRect(QPoint(first.left(), 0), QPoint(last.right(), kHeaderHeight - 1))});
    }
    // The height and group row are set before the minimized and no-selected-tab returns, which
    // keeps the result equal to HeightOf.
    height = kHeaderHeight + kTabHeight;
    RibbonTabBase* selected = ribbon.GetSelectedTab();
    if (ribbon.IsRibbonMinimized())
        return;
    groupRow = QRect(0, height, width, kGroupRowHeight);
    height += kGroupRowHeight;
    if (selected == nullptr)
        return;
    std::vector<RibbonGroupBase*> shown;
    for (const auto& group : selected->GetGroups())
    {
        if (group->IsVisible())
            shown.push_back(group.get());
    }
    // The reductions are parallel to shown: reductions[index] belongs to shown[index].
    const std::vector<Reduction> reductions = FitGroups(shown, images, metrics);
    int groupX = kMargin;
    for (std::size_t index = 0; index < shown.size(); ++index)
        LayOutGroup(*shown[index], images, metrics, groupX, reductions[index]);
    // groupX now holds the groups' extent, kMargin plus each group's width and its 3 px gap, and
    // ScrollGroups compares that extent with the width.
    ScrollGroups(requestedGroupScroll, groupX);
}

void RibbonLayout::WidenTabsUnderHeaders(const std::vector<RibbonContextHeader>& contextHeaders,
                                         const QFontMetrics& headerMetrics, int right)
{
    // A header's caption is cut only when the ribbon lacks room: until then its tabs grow, by
    // equal shares, to the caption's width, and the tabs after them move right.
    int room = right - (tabs.empty() ? kMargin : tabs.back().rect.right() + 2);
    // room is shared by all headers in order, so an earlier header can use up the space a later
    // one needed.
    for (const RibbonContextHeader& header : contextHeaders)
    {
        const auto first = std::find_if(tabs.begin(), tabs.end(), [&](const TabItem& item) { return item.tab == header.firstTab; });
        const auto last = std::find_if(tabs.begin(), tabs.end(), [&](const TabItem& item) { return item.tab == header.lastTab; });
        // A header whose first or last tab was not laid out, or whose tabs are in reverse order,
        // is left alone.
        if (first == tabs.end() || last == tabs.end() || last < first)
            continue;
        const int span = last->rect.right() - first->rect.left() + 1;
        // Eliding measures the ink, which may reach a pixel or two past the advance.
        const int needed = headerMetrics.horizontalAdvance(DisplayText(header.caption)) + 2 * kHeaderPadding + 2;
        // Clamped by the room that is left. If 120 px are needed over a 100 px span with 15 px of
        // room, the tabs grow by 15 and the caption is elided.
        const int extra = std::min(needed - span, room);
        if (extra <= 0)
            continue;
        room -= extra;
        const int count = static_cast<int>(last - first) + 1;
        int shift = 0;
        for (auto item = first; item != tabs.end(); ++item)
        {
            item->rect.translate(shift, 0);
            if (item <= last)
            {
                // Remainder pixels go to the first tabs. With extra 7 over 3 tabs the shares are
                // 3, 2 and 2, and every tab after the header moves right by the full 7.
                const int share = extra / count + (static_cast<int>(item - first) < extra % count ? 1 : 0);
                item->rect.setWidth(item->rect.width() + share);
                shift += share;
            }
        }
    }
}

std::vector<RibbonLayout::Reduction> RibbonLayout::FitGroups(const std::vector<RibbonGroupBase*>& shown,
                                                             const RibbonImageManager& images,
                                                             const QFontMetrics& metrics) const
{
    // Each group's width at each step, measured by laying it out alone.
    const Reduction steps[] = {Reduction::None, Reduction::SmallButtons, Reduction::Collapsed};
    // Each width includes the group's trailing 3 px gap, because LayOutGroup advances x by the
    // width plus 3. A fresh probe with only groupRow copied keeps the trial groups out of this
    // layout.
    std::vector<std::array<int, 3>> widths(shown.size());
    for (std::size_t index = 0; index < shown.size(); ++index)
    {
        for (std::size_t step = 0; step < 3; ++step)
        {
            RibbonLayout probe;
            probe.groupRow = groupRow;
            int x = 0;
            probe.LayOutGroup(*shown[index], images, metrics, x, steps[step]);
            widths[index][step] = x;
        }
    }
    std::vector<Reduction> reductions(shown.size(), Reduction::None);
    std::vector<std::size_t> current(shown.size(), 0);
    // Recomputed from current on every call, so it always reflects the steps tried so far; it
    // includes the final group's trailing gap.
    const auto extent = [&] {
        int total = kMargin;
        for (std::size_t index = 0; index < shown.size(); ++index)
            total += widths[index][current[index]];
        return total;
    };
    // All groups are first made small, from the rightmost one leftwards until the groups fit; only
    // then does the same walk collapse them. Any group still too wide is left to ScrollGroups.
    for (std::size_t step = 1; step < 3; ++step)
    {
        for (std::size_t index = shown.size(); index-- > 0 && extent() > width;)
        {
            // A step that saves nothing is not taken.
            if (widths[index][step] < widths[index][current[index]])
            {
                current[index] = step;
                reductions[index] = steps[step];
            }
        }
    }
    // A wide group collapsed late can leave room that a group reduced before it fits into again.
    for (std::size_t index = 0; index < shown.size(); ++index)
    {
        const std::size_t reduced = current[index];
        for (std::size_t step = 0; step < reduced; ++step)
        {
            current[index] = step;
            if (extent() <= width)
            {
                reductions[index] = steps[step];
                break;
            }
            current[index] = reduced;
        }
    }
    return reductions;
}

const RibbonLayout::GroupItem* RibbonLayout::CollapsedGroupAt(const QPoint& point) const
{
    // Only collapsed groups are checked; other groups have an empty collapsedButton.
    for (const GroupItem& group : groups)
    {
        if (group.reduction == Reduction::Collapsed && group.collapsedButton.contains(point))
            return &group;
    }
    return nullptr;
}

void RibbonLayout::ScrollGroups(int requested, int extent)
{
    // A tab wider than the ribbon scrolls, so that every control stays reachable; the arrows
    // keep the end groups clear of themselves.
    if (extent <= width)
        return;
    // The two arrows add room to scroll past. With extent 900, width 800 and 14 px arrows,
    // maxScroll is 100+28 = 128.
    const int maxScroll = extent - width + 2 * kScrollArrowWidth;
    groupScroll = std::clamp(requested, 0, maxScroll);
    // At scroll 0 the groups move 14 px right, clear of the left arrow; at 128 they move 114 px
    // left.
    const int shift = kScrollArrowWidth - groupScroll;
    for (GroupItem& group : groups)
    {
        group.rect.translate(shift, 0);
        group.captionRect.translate(shift, 0);
        group.collapsedButton.translate(shift, 0);
        for (ControlItem& control : group.controls)
        {
            control.rect.translate(shift, 0);
            if (!control.arrowRect.isEmpty())
                control.arrowRect.translate(shift, 0);
        }
        for (int& separator : group.separators)
            separator += shift;
    }
    const QRect arrow(0, groupRow.top() + 1, kScrollArrowWidth, groupRow.height() - 2);
    // Each arrow exists only while the groups can still move that way, so both stay empty when the
    // groups fit.
    if (groupScroll > 0)
        scrollLeft = arrow;
    if (groupScroll < maxScroll)
        scrollRight = arrow.translated(width - kScrollArrowWidth, 0);
}

void RibbonLayout::LayOutGroup(RibbonGroupBase& group, const RibbonImageManager& images, const QFontMetrics& metrics,
                               int& x, Reduction reduction)
{
    GroupItem item;
    item.group = &group;
    item.reduction = reduction;
    const int top = groupRow.top() + 3;
    // Sized like a large popup button plus a 3 px inset on each side. A caption narrower than 32
    // px gives max(48, 47)+6 = 54.
    if (reduction == Reduction::Collapsed)
    {
        int widest = 32;
        for (const QString& line : LargeCaptionLines(group.GetCaption(), metrics))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const int groupWidth = std::max(48, widest + 10 + kArrowWidth / 2) + 6;
        item.rect = QRect(x, groupRow.top() + 1, groupWidth, kGroupRowHeight - 3);
        item.collapsedButton = QRect(x + 3, top, groupWidth - 6, kGroupRowHeight - 9);
        groups.push_back(std::move(item));
        x += groupWidth + 3;
        return;
    }
    // Three small rows, 66 px tall; large buttons and galleries take the whole height of their
    // column.
    const int contentHeight = kRows * kSmallRowHeight;
    int columnX = x + 6;
    int columnWidth = 0;
    int row = 0;
    // Only a column holding something moves columnX on, by its width plus 3; the row count always
    // restarts.
    const auto finishColumn = [&] {
        if (columnWidth > 0)
            columnX += columnWidth + 3;
        columnWidth = 0;
        row = 0;
    };
    for (const auto& owned : group.GetControls())
    {
        RibbonControl* control = owned.get();
        if (!control->IsVisible())
            continue;
        // A separator appears only when something comes before it in this group, and the next
        // column starts 4 px past the line.
        if (control->GetBeginGroup() && (columnWidth > 0 || !item.controls.empty()))
        {
            finishColumn();
            item.separators.push_back(columnX);
            columnX += 4;
        }
        // A gallery always has a column of its own; without a set width it is three items wide.
        if (control->GetType() == RibbonControlGallery)
        {
            finishColumn();
            const auto* gallery = static_cast<GalleryControl*>(control);
            const int galleryWidth =
                control->GetWidth() > 0 ? control->GetWidth() : gallery->GetItemSize().width() * 3;
            item.controls.push_back({control, QRect(columnX, top, galleryWidth, contentHeight), {}, true});
            columnWidth = galleryWidth;
            finishColumn();
        }
        else if (IsLarge(*control, images) && reduction == Reduction::None)
        {
            finishColumn();
            const QRect rect(columnX, top, LargeWidth(*control, metrics), contentHeight);
            QRect arrow;
            // The part of a large split button below its top 38 px opens the popup.
            if (control->GetType() == RibbonControlSplitButtonPopup)
                arrow = QRect(rect.left(), rect.top() + 38, rect.width(), rect.height() - 38);
            item.controls.push_back({control, rect, arrow, true});
            columnWidth = rect.width();
            finishColumn();
        }
        else
        {
            // A fourth small control starts a new column.
            if (row == kRows)
                finishColumn();
            const QRect rect(columnX, top + row * kSmallRowHeight, SmallWidth(*control, metrics), kSmallRowHeight);
            QRect arrow;
            // 12 px at the row's right end; it is moved again once the column's width is known.
            if (control->GetType() == RibbonControlSplitButtonPopup)
                arrow = QRect(rect.right() - kArrowWidth - 1, rect.top(), kArrowWidth + 2, rect.height());
            item.controls.push_back({control, rect, arrow, false});
            columnWidth = std::max(columnWidth, rect.width());
            ++row;
        }
    }
    finishColumn();
    // Small controls of one column share the column's width, so their highlights line up.
    for (ControlItem& control : item.controls)
    {
        if (control.large)
            continue;
        // Small controls share a column when their left edges are equal.
        int column = 0;
        for (const ControlItem& other : item.controls)
        {
            if (!other.large && other.rect.left() == control.rect.left())
                column = std::max(column, other.rect.width());
        }
        control.rect.setWidth(column);
        if (!control.arrowRect.isEmpty())
            control.arrowRect.moveRight(control.rect.right());
    }
    const int captionWidth = TextWidth(metrics, group.GetCaption()) + 16;
    // columnX already holds the last column's 3 px gap; a group is never narrower than its caption
    // plus 16.
    const int groupWidth = std::max(columnX - x + 3, captionWidth);
    item.rect = QRect(x, groupRow.top() + 1, groupWidth, kGroupRowHeight - 3);
    // The caption strip is the bottom 18 px of the group.
    item.captionRect = QRect(x, item.rect.bottom() - kGroupCaptionHeight + 1, groupWidth, kGroupCaptionHeight);
    groups.push_back(std::move(item));
    x += groupWidth + 3;
}

RibbonHit RibbonLayout::HitTest(const QPoint& point) const
{
    RibbonHit hit;
    // A point outside the layout gets the hit as default-constructed. Inside it, the checks run in
    // this order: system button, right controls, tabs, headers, scroll arrows, then group
    // controls.
    if (point.x() < 0 || point.y() < 0 || point.x() >= width || point.y() >= height)
        return hit;
    hit.code = RibbonHitClient;
    if (systemButton.control && systemButton.rect.contains(point))
    {
        hit.code = RibbonHitSystemMenu;
        hit.control = systemButton.control;
        return hit;
    }
    const auto hitControl = [&](const ControlItem& item) {
        hit.control = item.control;
        hit.onPopupArrow = item.arrowRect.contains(point);
        if (auto* gallery = qobject_cast<GalleryControl*>(item.control))
            hit.galleryItem = GalleryGeometry::ItemAt(*gallery, item.rect, point);
    };
    for (const ControlItem& item : rightControls)
    {
        if (item.rect.contains(point))
        {
            hitControl(item);
            return hit;
        }
    }
    for (const TabItem& item : tabs)
    {
        if (item.rect.contains(point))
        {
            hit.tab = item.tab;
            return hit;
        }
    }
    for (const HeaderItem& item : headers)
    {
        if (item.rect.contains(point))
        {
            hit.headerFirstTab = item.header.firstTab;
            return hit;
        }
    }
    // A scroll arrow answers with the client code and no control, so a control scrolled under an
    // arrow cannot be hit there.
    if (scrollLeft.contains(point) || scrollRight.contains(point))
        return hit;
    for (const GroupItem& group : groups)
    {
        for (const ControlItem& item : group.controls)
        {
            if (item.rect.contains(point))
            {
                hitControl(item);
                return hit;
            }
        }
    }
    // Free parts of the header and tab rows act as the window caption.
    if (headerRow.contains(point) || tabRow.contains(point))
        hit.code = RibbonHitCaption;
    return hit;
}

// The search order is the system button, the right-aligned controls, then the group controls; a
// collapsed group's controls are never found.
const RibbonLayout::ControlItem* RibbonLayout::FindControl(const RibbonControl* control) const
{
    if (control == nullptr)
        return nullptr;
    if (systemButton.control == control)
        return &systemButton;
    for (const ControlItem& item : rightControls)
    {
        if (item.control == control)
            return &item;
    }
    for (const GroupItem& group : groups)
    {
        for (const ControlItem& item : group.controls)
        {
            if (item.control == control)
                return &item;
        }
    }
    return nullptr;
}

QFont RibbonLayout::HeaderFont(const QFont& font)
{
    QFont header = font;
    header.setBold(true);
    header.setPointSizeF(font.pointSizeF() * 0.9);
    return header;
}

QString RibbonLayout::DisplayText(const QString& caption)
{
    // Keeps only the text before the first "\t". An "&" is dropped and the next character kept, so
    // "Save &As" shows "Save As" and "&&" shows "&"; a final lone "&" stays.
    QString text = caption.section(QLatin1Char('\t'), 0, 0);
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

QStringList RibbonLayout::LargeCaptionLines(const QString& caption, const QFontMetrics& metrics)
{
    const QString text = DisplayText(caption);
    // Text with no space, or at most 48 px wide, stays on one line.
    if (!text.contains(QLatin1Char(' ')) || metrics.horizontalAdvance(text) <= 48)
        return {text};
    qsizetype best = -1;
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1))
    {
        // Ties keep the earlier space. In "Paste Special Options" (21 chars, middle 10) the spaces
        // at 5 and 13 lie 5 and 3 from the middle, giving "Paste Special" and "Options".
        if (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2))
            best = i;
    }
    return {text.left(best), text.mid(best + 1)};
}

bool RibbonLayout::IsLarge(const RibbonControl& control, const RibbonImageManager& images)
{
    const int type = control.GetType();
    // Only buttons and popup types can be large. Style Small forbids it and Large forces it;
    // otherwise a large icon decides.
    const bool canBeLarge = type == RibbonControlButton || control.HasPopupType();
    if (!canBeLarge || control.GetStyle() == RibbonControlStyle::Small)
        return false;
    return control.GetStyle() == RibbonControlStyle::Large || images.HasIcon(control.GetID(), RibbonImageManager::kLarge);
}
