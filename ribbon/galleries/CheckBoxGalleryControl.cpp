/*
 * Runs a dynamic gallery whose items act as check boxes. The constructor loads the unchecked and
 * checked images once, taking each from the icon theme or, when the theme has no name for the id,
 * drawing a box. OnExecute toggles the selected item, tells the helper, and closes the popup only
 * when the helper asks for that. GetCheckedItems walks the items by index and returns the checked
 * ones in that order.
 */
#include "ribbon/galleries/CheckBoxGalleryControl.h"

#include "platform/ui/Images.h"
#include "ribbon/galleries/CheckBoxGalleryControlItem.h"
#include "ribbon/galleries/IDynamicGalleryHelper.h"

#include <QPainter>

namespace
{
// A box, ticked or not, for an image the icon theme does not have: the check state must show.
QPixmap DrawBox(bool checked)
{
    const int size = CheckBoxGalleryControl::kImageSize;
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.setBrush(Qt::white);
    // The 1.5 offsets put the one-pixel border on pixel centres, and the box is inset by 1.5 on
    // every side.
    painter.drawRect(QRectF(1.5, 1.5, size - 3, size - 3));
    if (checked)
    {
        painter.setPen(QPen(QColor(0x10, 0x10, 0x10), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        // The tick's points are absolute and are not scaled with kImageSize.
        const QPointF tick[] = {{4.0, 8.5}, {7.0, 11.5}, {12.0, 4.5}};
        painter.drawPolyline(tick, 3);
    }
    return pixmap;
}

QPixmap LoadImage(std::uint32_t id, bool checked)
{
    // An id with no theme name still shows its check state through the drawn box.
    if (Images::Instance().IconName(id).isEmpty())
        return DrawBox(checked);
    const int size = CheckBoxGalleryControl::kImageSize;
    return Images::Instance().Icon(id).pixmap(size, size);
}
}

CheckBoxGalleryControl::CheckBoxGalleryControl(std::shared_ptr<IDynamicGalleryHelper> helper,
                                               std::uint32_t uncheckedImageId, std::uint32_t checkedImageId,
                                               std::uint32_t id)
    : DynamicGallery(std::move(helper), id)
    , m_uncheckedImage(LoadImage(uncheckedImageId, false))
    , m_checkedImage(LoadImage(checkedImageId, true))
{
}

std::vector<CheckBoxGalleryControlItem*> CheckBoxGalleryControl::GetCheckedItems() const
{
    std::vector<CheckBoxGalleryControlItem*> checked;
    for (int index = 0; index < GetItemCount(); ++index)
    {
        // Items of another type are never counted as checked.
        auto* item = dynamic_cast<CheckBoxGalleryControlItem*>(GetItem(index));
        if (item && item->IsChecked())
            checked.push_back(item);
    }
    return checked;
}

void CheckBoxGalleryControl::OnExecute()
{
    // With no selected item, or one of another type, nothing toggles and the helper is not called.
    auto* item = dynamic_cast<CheckBoxGalleryControlItem*>(GetItem(GetSelectedItem()));
    if (item == nullptr)
        return;
    // The item is toggled before the helper is told, so the helper sees the new state.
    item->Toggle();
    IDynamicGalleryHelper* helper = GetHelper();
    if (helper)
        helper->OnItemExecute(*this, *item);
    // Only the plain control's execution closes the popup.
    if (helper && helper->IsClosingOnClick())
        RibbonControl::OnExecute();
}
