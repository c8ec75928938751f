/*
 * Builds a ribbon gallery of check boxes, one for each view flag of the statistics module, and
 * keeps the boxes and flags in step. Fill clears the gallery and adds one item per flag, ticked
 * from the module, in a single column. OnItemExecute turns an item's id back into its flag and
 * toggles the flag to match the box. The module is fetched through the callback on every call.
 * Nothing changes when there is no module or the gallery or item is not a check-box one.
 */
#include "sessionstats/ui/SessionStatisticsViewFlagsGallery.h"

#include "platform/modules/ISessionStatisticsModule.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"
#include "ribbon/galleries/CheckBoxGalleryControlItem.h"

#include <array>

SessionStatisticsViewFlagsGallery::SessionStatisticsViewFlagsGallery(std::function<ISessionStatisticsModule*()> module)
    : m_module(std::move(module))
{
}

QString SessionStatisticsViewFlagsGallery::Caption(int flag)
{
    static const std::array<QString, ISessionStatisticsModule::kViewFlagCount> captions = {
        QStringLiteral("Panel aktywności"), QStringLiteral("Pasek podsumowania"),
        QStringLiteral("Podsumowanie: zmiany"), QStringLiteral("Podsumowanie: obroty"),
        QStringLiteral("Podsumowanie: transakcje")};
    // Flags outside the array give an empty caption; flag 5 gives an empty one.
    return flag >= 0 && flag < ISessionStatisticsModule::kViewFlagCount ? captions[std::size_t(flag)] : QString();
}

void SessionStatisticsViewFlagsGallery::Fill(DynamicGallery& gallery)
{
    auto* checkBoxes = dynamic_cast<CheckBoxGalleryControl*>(&gallery);
    const ISessionStatisticsModule* module = m_module ? m_module() : nullptr;
    if (!checkBoxes || !module)
        return;
    checkBoxes->RemoveAll();
    const QSize size(kItemWidth, kItemHeight);
    // An item's id is its flag plus one.
    for (int flag = 0; flag < ISessionStatisticsModule::kViewFlagCount; ++flag)
    {
        GalleryItem* item = checkBoxes->AddItem(std::make_unique<CheckBoxGalleryControlItem>(
            std::uint32_t(flag + 1), Caption(flag), module->IsViewFlagSet(flag)));
        item->SetSize(size);
    }
    checkBoxes->SetItemSize(size);
    checkBoxes->SetWidth(kItemWidth);
    // One item per row: five items give 25 × 5 = 125 pixels.
    checkBoxes->SetHeight(kItemHeight * checkBoxes->GetItemCount());
}

void SessionStatisticsViewFlagsGallery::OnItemExecute(DynamicGallery&, GalleryItem& item)
{
    auto* checkBox = dynamic_cast<CheckBoxGalleryControlItem*>(&item);
    ISessionStatisticsModule* module = m_module ? m_module() : nullptr;
    if (!checkBox || !module)
        return;
    // Reverses the id given in Fill: id 3 is flag 2.
    const int flag = static_cast<int>(item.GetID()) - 1;
    // The box was flipped already; the flag follows it only when they differ.
    if (module->IsViewFlagSet(flag) != checkBox->IsChecked())
        module->ToggleViewFlag(flag);
    // Set from the module afterwards, so the box shows the flag's actual state.
    checkBox->SetChecked(module->IsViewFlagSet(flag));
}
