/*
 * Lists the series of the active formation's panel as check boxes and ties the formation to the
 * series the user picks. Fill rebuilds the gallery from the active objects container and passes
 * the collected labels to Resize. OnItemExecute closes the ribbon's popups, attaches the chosen
 * series, then re-reads the same list so that only the attached series' box stays ticked before
 * the ribbon is notified.
 */
#include "charts/ui/AttachFormationToSerieHelper.h"

#include "charts/ui/SerieCbGalleryItem.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "ribbon/galleries/CheckBoxGalleryControl.h"

void AttachFormationToSerieHelper::Fill(DynamicGallery& gallery)
{
    // The gallery handed to this helper is taken to be a check-box gallery; the cast is not
    // checked.
    auto& checkBoxes = static_cast<CheckBoxGalleryControl&>(gallery);
    checkBoxes.RemoveAll();
    std::vector<Entry> entries;
    if (ActiveObjectsContainer* active = Active())
    {
        // Item ids start at 1 and follow the order of the container's list.
        std::uint32_t id = 1;
        for (const auto& [series, attached] : active->GetListSeriesIdForActiveFormation())
        {
            checkBoxes.AddItem(std::make_unique<SerieCbGalleryItem>(id++, series, attached));
            entries.push_back({series.GetDSProp().GetLabel(), series.GetAdditionalInfo(), attached});
        }
    }
    // Resize is called even without an active container, then with an empty list.
    Resize(checkBoxes, entries);
}

void AttachFormationToSerieHelper::OnItemExecute(DynamicGallery& gallery, GalleryItem& item)
{
    // A formation is bound to one series: the choice ends the popup.
    RibbonBarBase* ribbon = gallery.GetRibbon();
    if (ribbon)
        ribbon->ClosePopups();
    auto* seriesItem = dynamic_cast<SerieCbGalleryItem*>(&item);
    ActiveObjectsContainer* active = Active();
    if (!seriesItem || !active)
        return;
    active->AttachSerieToActiveFormation(seriesItem->GetSeries());
    // The box the click cleared or the one it left ticked beside the new one follow the chart.
    int attached = 0;
    // The last series flagged as attached wins; when none is flagged, attached stays 0.
    for (const auto& [series, flag] : active->GetListSeriesIdForActiveFormation())
        attached = flag ? series.GetRequestID() : attached;
    for (int index = 0; index < gallery.GetItemCount(); ++index)
    {
        if (auto* box = dynamic_cast<SerieCbGalleryItem*>(gallery.GetItem(index)))
            box->SetChecked(box->GetSeries().GetRequestID() == attached);
    }
    if (ribbon)
        ribbon->NotifyChanged();
}
