/*
 * Holds a gallery's items, its checked id, its selected index and its scroll position, and turns
 * hover and choice into notifications. HoverItem starts or moves a preview and sends
 * GalleryPreviewChange; EndPreview ends it as cancelled, ApplyPreview and OnExecute as applied,
 * and each of these checks and clears m_previewing, so a preview gets one ending notification.
 * Every change of the selected index passes through Select. SetRect and SetScrollPos keep the
 * scroll position inside what the items rectangle leaves hidden.
 */
#include "platform/toolkit/GalleryControl.h"

#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/IRibbonBarSite.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/ui/NotifyCodes.h"

#include <algorithm>

GalleryControl::GalleryControl(std::uint32_t id)
    : RibbonControl(RibbonControlGallery, id)
{
}

GalleryControl::~GalleryControl() = default;

GalleryItem* GalleryControl::AddItem(std::unique_ptr<GalleryItem> item)
{
    // A null item adds nothing and returns null; otherwise the gallery owns the item and the
    // pointer stays valid until RemoveAll.
    if (!item)
        return nullptr;
    m_items.push_back(std::move(item));
    Changed();
    return m_items.back().get();
}

GalleryItem* GalleryControl::AddItem(std::uint32_t id, const QString& caption, std::uint32_t imageId)
{
    return AddItem(std::make_unique<GalleryItem>(id, caption, imageId));
}

void GalleryControl::RemoveAll()
{
    m_items.clear();
    // The selection is cleared so it cannot point past the emptied list.
    Select(-1);
    m_scrollPos = 0;
    Changed();
}

GalleryItem* GalleryControl::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

void GalleryControl::SetItemSize(const QSize& size)
{
    // Both sides stay at least 1: (0, 22) becomes (1, 22).
    m_itemSize = size.expandedTo(QSize(1, 1));
    Changed();
}

void GalleryControl::SetCheckedItem(std::uint32_t id)
{
    // The first id, even 0, differs from the empty optional, so it is stored and Changed runs.
    if (m_checkedItem == id)
        return;
    m_checkedItem = id;
    Changed();
}

bool GalleryControl::IsItemChecked(const GalleryItem& item) const
{
    return !item.IsLabel() && m_checkedItem == item.GetID();
}

void GalleryControl::SetSelectedItem(int index)
{
    // An out-of-range index clears the selection instead of being stored.
    Select(GetItem(index) ? index : -1);
}

void GalleryControl::SetShowLabels(bool show)
{
    if (m_showLabels == show)
        return;
    m_showLabels = show;
    Changed();
}

void GalleryControl::SetShowScrollBar(bool show)
{
    if (m_showScrollBar == show)
        return;
    m_showScrollBar = show;
    Changed();
}

void GalleryControl::SetRect(const QRect& rect)
{
    m_rect = rect;
    // Re-clamps the current position to the new rectangle's height.
    SetScrollPos(m_scrollPos);
}

int GalleryControl::GetItemsHeight() const
{
    return GalleryGeometry::ContentSize(*this, m_rect.width()).height();
}

void GalleryControl::SetScrollPos(int pos)
{
    // Items 300 high in a rect 100 high leave 200 hidden: 250 becomes 200, -5 becomes 0; items
    // shorter than the rect leave 0.
    const int hidden = std::max(0, GetItemsHeight() - m_rect.height());
    m_scrollPos = std::clamp(pos, 0, hidden);
}

bool GalleryControl::IsScrollButtonEnabled(int code) const
{
    switch (code)
    {
    case ScrollUp:
        return m_scrollPos > 0;
    case ScrollDown:
        // Enabled while items lie below the view: items 300, view 100, position 200 gives 100 >
        // 200, false.
        return GetItemsHeight() - m_rect.height() > m_scrollPos;
    case ScrollExpand:
        return GetCommandBar() != nullptr;
    default:
        return false;
    }
}

void GalleryControl::OnExpandButton()
{
    if (!GetEnabled() || !IsScrollButtonEnabled(ScrollExpand) || GetCommandBar() == nullptr)
        return;
    // The popup opens through the ribbon's site; without a ribbon or a site nothing happens.
    if (IRibbonBarSite* site = GetRibbon() ? GetRibbon()->GetSite() : nullptr)
        site->TrackPopup(*this);
}

void GalleryControl::HoverItem(int index)
{
    const GalleryItem* item = GetItem(index);
    // Labels, disabled items and out-of-range indexes all count as no item (-1).
    const int hovered = item && !item->IsLabel() && item->IsEnabled() ? index : -1;
    // The item chosen last stays selected after its popup closed: pointing at it again when
    // the popup opens once more previews it like any other item.
    if (hovered == m_selected && (hovered < 0 || m_previewing))
        return;
    // Selected first, so handlers of the change notification see the new index.
    Select(hovered);
    if (hovered >= 0)
    {
        m_previewing = true;
        Notify(NotifyCodes::GalleryPreviewChange);
    }
    else
        EndPreview();
}

void GalleryControl::EndPreview()
{
    if (!m_previewing)
        return;
    // The handlers read "no item hovered" as "put the source value back".
    m_previewing = false;
    Select(-1);
    Notify(NotifyCodes::GalleryPreviewCancel);
}

void GalleryControl::ApplyPreview()
{
    if (!m_previewing)
        return;
    m_previewing = false;
    // Notifies before clearing the selection, so apply handlers still see the hovered item
    // selected.
    Notify(NotifyCodes::GalleryPreviewApply);
    Select(-1);
}

void GalleryControl::ChooseItem(int index)
{
    const GalleryItem* item = GetItem(index);
    if (item == nullptr || item->IsLabel() || !item->IsEnabled() || !GetEnabled())
        return;
    // Selected before running, so the run sees the chosen index; OnExecute applies any preview
    // under way.
    Select(index);
    OnExecute();
}

void GalleryControl::OnCalcDynamicSize()
{
}

bool GalleryControl::OnRButtonDown(const QPoint&)
{
    return false;
}

bool GalleryControl::OnRButtonUp(const QPoint&)
{
    return false;
}

void GalleryControl::OnExecute()
{
    if (m_previewing)
    {
        m_previewing = false;
        Notify(NotifyCodes::GalleryPreviewApply);
    }
    RibbonControl::OnExecute();
}

void GalleryControl::OnSelectedItemChanged()
{
}

void GalleryControl::Select(int index)
{
    // The same index returns early, so OnSelectedItemChanged runs only on a real change.
    if (m_selected == index)
        return;
    m_selected = index;
    OnSelectedItemChanged();
}
