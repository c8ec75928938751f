/*
 * Fills a dynamic style gallery and answers its right click. Fill empties the gallery, then adds
 * the special first style, the group caption and group styles, and every style of the kind that
 * the styles container holds, each style only once. It then sizes the items and checks the special
 * checked id. A right click on a style offers one edit entry; choosing it closes the ribbon's
 * popups and passes the style and title to the edit request.
 */
#include "styles/ui/StylePreviewGalleryHelper.h"

#include "platform/toolkit/RibbonBarBase.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/GalleryItem.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/StylePreviewGalleryItem.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>

#include <algorithm>

#include <deque>

namespace
{
const SpecialStylesInfo* AskSpecialStyles(DynamicGallery& gallery)
{
    RibbonBarBase* ribbon = gallery.GetRibbon();
    CmdTarget* target = ribbon ? ribbon->GetCommandTarget() : nullptr;
    // Without a ribbon or a command target there are no special styles, so only the container's
    // styles show and none is checked.
    if (target == nullptr)
        return nullptr;
    // The target keeps the answer alive; the notification carries its address only.
    NotifyInfo info(gallery.GetID(), NotifyCodes::SpecialStylesRequest, &gallery);
    if (!target->SendNotify(info))
        return nullptr;
    // When the target handles the notification, result is read as the address of a
    // SpecialStylesInfo.
    return reinterpret_cast<const SpecialStylesInfo*>(info.result);
}

// Items are known by their style's id: the window's current style is often a kept one too.
bool Shows(const DynamicGallery& gallery, const std::shared_ptr<StyleBase>& style)
{
    const int id = StyleBase::SafeGetId(style);
    for (int index = 0; index < gallery.GetItemCount(); ++index)
    {
        const auto* shown = dynamic_cast<const StylePreviewGalleryItem*>(gallery.GetItem(index));
        // A style with no positive id is matched by pointer only. With id 5, any item of id 5
        // counts, even one that holds another object.
        if (shown && (shown->GetStyle() == style || (id > 0 && shown->GetID() == static_cast<std::uint32_t>(id))))
            return true;
    }
    return false;
}

// Each style once.
void AddStyle(DynamicGallery& gallery, const std::shared_ptr<StyleBase>& style)
{
    if (style && !Shows(gallery, style))
        gallery.AddItem(std::make_unique<StylePreviewGalleryItem>(style));
}
}

StylePreviewGalleryHelper::StylePreviewGalleryHelper(StyleType kind, QString kindText, EditRequest editRequest)
    : m_kind(kind)
    , m_kindText(std::move(kindText))
    , m_editRequest(std::move(editRequest))
{
}

void StylePreviewGalleryHelper::Fill(DynamicGallery& gallery)
{
    gallery.RemoveAll();
    const SpecialStylesInfo* special = AskSpecialStyles(gallery);
    if (special)
    {
        AddStyle(gallery, special->firstStyle);
        // This is tested once the first style is in. A group that only repeats shown styles, for
        // example the first style again, therefore gets no caption of its own.
        const bool anyNew = std::any_of(special->styles.begin(), special->styles.end(), [&gallery](const auto& style) {
            return style && !Shows(gallery, style);
        });
        if (anyNew)
        {
            gallery.AddItem(0, special->groupCaption)->SetLabel(true);
            for (const std::shared_ptr<StyleBase>& style : special->styles)
                AddStyle(gallery, style);
        }
    }
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStylesOfKind(m_kind, styles);
    for (const std::shared_ptr<StyleBase>& style : styles)
        AddStyle(gallery, style);
    FitCaptions(gallery);
    if (special)
        gallery.SetCheckedItem(static_cast<std::uint32_t>(special->checkedStyleId));
}

void StylePreviewGalleryHelper::FitCaptions(DynamicGallery& gallery)
{
    // Every style's whole name shows: the items grow to the widest one, never shrink.
    const QFontMetrics metrics(QApplication::font());
    int widest = 0;
    for (int index = 0; index < gallery.GetItemCount(); ++index)
        widest = std::max(widest, metrics.horizontalAdvance(gallery.GetItem(index)->GetCaption()));
    // With padding 14, preview 96 and margin 3, a widest caption of 120 pixels gives max(134, 102)
    // = 134. Any caption under 88 pixels leaves the 102 that the preview needs.
    const int width = std::max(widest + kCaptionPadding, kPreviewWidth + StylePreviewGalleryItem::kMargin * 2);
    // The height is the preview, one caption line and three margins: with a 16-pixel font, 56 + 16
    // + 9 = 81.
    const int height = kPreviewHeight + metrics.height() + StylePreviewGalleryItem::kMargin * 3;
    const QSize size = gallery.GetItemSize();
    if (width > size.width() || height > size.height())
        gallery.SetItemSize(size.expandedTo(QSize(width, height)));
    // A group's caption keeps a caption's height.
    for (int index = 0; index < gallery.GetItemCount(); ++index)
    {
        if (GalleryItem* item = gallery.GetItem(index); item->IsLabel())
            item->SetSize(QSize(width, metrics.height() + 6));
    }
    // A popup shows a few previews side by side in a few rows, and scrolls through the rest.
    int styles = 0;
    for (int index = 0; index < gallery.GetItemCount(); ++index)
        styles += gallery.GetItem(index)->IsLabel() ? 0 : 1;
    // Five styles give 3 columns and (5 + 2) / 3 = 2 rows, and one style gives 1 column and 1 row.
    // No styles give 1 column and 0 rows, which leaves the height as it is.
    const int columns = std::clamp(styles, 1, kPopupColumns);
    const QSize item = gallery.GetItemSize();
    const int scroll = gallery.GetShowScrollBar() ? GalleryGeometry::kScrollColumnWidth : 0;
    // A width or height of 0 is left alone, so only a fixed-size gallery grows here, and it never
    // shrinks.
    if (gallery.GetWidth() > 0)
        gallery.SetWidth(std::max(gallery.GetWidth(), columns * item.width() + scroll));
    if (gallery.GetHeight() > 0)
        gallery.SetHeight(std::max(gallery.GetHeight(), std::min(kPopupRows, (styles + columns - 1) / columns) * item.height()));
}

void StylePreviewGalleryHelper::OnItemExecute(DynamicGallery&, GalleryItem&)
{
}

bool StylePreviewGalleryHelper::OnRButtonUp(DynamicGallery& gallery, const QPoint&)
{
    // The item under the pointer is the hovered one.
    const auto* item = dynamic_cast<const StylePreviewGalleryItem*>(gallery.GetItem(gallery.GetSelectedItem()));
    // Without kind text or an edit request, or when the click is off an item that holds a style,
    // the click is not taken.
    if (m_kindText.isEmpty() || !m_editRequest || item == nullptr || item->GetStyle() == nullptr)
        return false;
    // The style is held by its own pointer, so it stays alive for the edit request whatever
    // closing the popups does to the item.
    const std::shared_ptr<StyleBase> style = item->GetStyle();
    const Menu menu({MenuItem::Command(ID_EDIT_STYLE, GetEditTitle())});
    // A dismissed menu still counts as handled.
    if (Menu::TrackPopupMenu(*menu.Get(), QCursor::pos()) != ID_EDIT_STYLE)
        return true;
    // The edit mode changes the ribbon's tabs: the gallery's popup goes first.
    if (RibbonBarBase* ribbon = gallery.GetRibbon())
        ribbon->ClosePopups();
    m_editRequest(style, GetEditTitle());
    return true;
}

QString StylePreviewGalleryHelper::GetEditTitle() const
{
    return m_kindText.isEmpty() ? QString() : QStringLiteral("Podgląd i edycja stylu %1").arg(m_kindText);
}
