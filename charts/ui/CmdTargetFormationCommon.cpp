/*
 * Wires the ribbon controls that edit the chart's active formation: its name, flag toggles,
 * remove, duplicate and the style gallery. Each handler fetches the ActiveObjectsContainer through
 * Active() when it runs and does nothing, or disables its control, when there is none. The style
 * gallery follows a request, preview, cancel or apply sequence. A request builds a
 * SpecialStylesInfo kept in m_specialStyles. A preview change restyles the chart and rebuilds it.
 * Cancel restores the style and rebuilds, and apply commits it.
 */
#include "charts/ui/CmdTargetFormationCommon.h"

#include "charts/ui/ChartCheckedStyle.h"
#include "charts/ui/ChartRibbonLookup.h"
#include "charts/ui/FormationCommandIds.h"
#include "charts/ui/FormationParamValues.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartModule.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/UpdateRibbonContext.h"

using namespace FormationCommandIds;

// Delegates to the consumer constructor with the chart consumer from GetChartConsumer().
CmdTargetFormationCommon::CmdTargetFormationCommon()
    : CmdTargetFormationCommon(GetChartConsumer())
{
}

CmdTargetFormationCommon::CmdTargetFormationCommon(ChartConsumer* consumer)
    : CmdTargetFormationBase(consumer)
{
    NameEdit();
    FlagControl(ID_SHOW_LABEL, FormationParam::ShowLabel);
    FlagControl(ID_EXTEND_TO_END, FormationParam::ExtendToEnd);
    // Both extend-to-end ids drive the same ExtendToEnd parameter, so either control toggles one
    // flag.
    FlagControl(ID_EXTEND_TO_END_SECOND, FormationParam::ExtendToEnd);
    FlagControl(ID_EXTEND_TO_BEGIN, FormationParam::ExtendToBegin);
    OnCommand(ID_REMOVE, [this] {
        ActiveObjectsContainer* active = Active();
        if (!active)
            return;
        active->RemoveActiveFormation();
        // The ribbon context is refreshed only after a removal actually ran, and skipped when no
        // mediator instance exists.
        if (AppMediator* mediator = AppMediator::Instance())
            mediator->UpdateRibbonContext(true, UpdateRibbonContext(nullptr));
    });
    ActiveOnly(ID_REMOVE);
    OnCommand(ID_DUPLICATE, [this] {
        if (ActiveObjectsContainer* active = Active())
            active->DuplicateActiveFormation();
    });
    ActiveOnly(ID_DUPLICATE);
    OnCommand(ID_COPY, [] {});
    AlwaysEnabled(ID_COPY);
    AlwaysEnabled(ID_STYLE_POPUP);
    StyleGallery();
    // These four ids get no handler here, only enablement that depends on an active formation.
    for (const std::uint32_t id : {ID_ATTACH, ID_MORE_OPTIONS, ID_BASE_LINE_COLOR, ID_EXTENSION_COLOR})
        ActiveOnly(id);
}

void CmdTargetFormationCommon::NameEdit()
{
    OnNotify(ID_NAME, NotifyCodes::Execute, [this](NotifyInfo& info) {
        // The notifying control may not be a RibbonEditControl, so the edit is then looked up by
        // group and id. The name is written only when a formation is active.
        auto* edit = qobject_cast<RibbonEditControl*>(info.control);
        if (!edit)
            edit = FormationParamValues::FindRibbonEditExControl(GROUP_FORMATION, ID_NAME);
        ActiveObjectsContainer* active = Active();
        if (edit && active && active->IsFormationActive())
            active->UpdateActiveFormationParameter(FormationParam::Name, edit->GetEditText());
    });
    OnUpdate(ID_NAME, [this](CmdUI& cmdUI) {
        const auto onTab = ChartRibbonLookup::FindOnSelectedFormationTab(GROUP_FORMATION, ID_NAME);
        // On a formation tab that lacks the group, the handler returns without touching cmdUI,
        // leaving the control's state as it was.
        if (onTab.formationTab && !onTab.hasGroup)
            return;
        auto* edit = qobject_cast<RibbonEditControl*>(onTab.control);
        const ActiveObjectsContainer* active = Active();
        if (!edit || !active || !active->IsFormationActive())
        {
            cmdUI.Enable(false);
            return;
        }
        // The text is not overwritten while the edit has focus, so typing in progress is not
        // replaced by the stored name.
        if (!edit->HasFocus())
            edit->SetEditText(active->GetActiveFormationParameter(FormationParam::Name).toString());
        cmdUI.Enable(true);
    });
}

void CmdTargetFormationCommon::StyleGallery()
{
    // The same value goes to every style call below, so all of them address one style set.
    constexpr int kFormations = 3;
    OnNotify(ID_STYLE_GALLERY, NotifyCodes::SpecialStylesRequest, [this](NotifyInfo& info) {
        const ActiveObjectsContainer* active = Active();
        if (!active)
            return;
        // The raw pointer in info.result stays valid because the member shared_ptr owns the info.
        // The next request replaces it and frees the old one.
        m_specialStyles = std::make_shared<SpecialStylesInfo>();
        m_specialStyles->firstStyle = active->GetAutoStyle(kFormations);
        m_specialStyles->checkedStyleId = ChartCheckedStyle::Id(*active, kFormations);
        m_specialStyles->background = active->GetActiveViewBackgroundColor();
        m_specialStyles->flag = 1;
        info.result = reinterpret_cast<std::intptr_t>(m_specialStyles.get());
    });
    OnNotify(ID_STYLE_GALLERY, NotifyCodes::GalleryPreviewChange, [this](NotifyInfo& info) {
        auto* gallery = qobject_cast<GalleryControl*>(info.control);
        const int selected = gallery ? gallery->GetSelectedItem() : -1;
        // A non-gallery control yields -1 and a null item. Testing item first means gallery is
        // non-null whenever IsSelectionHidden is called.
        GalleryItem* item = selected >= 0 ? gallery->GetItem(selected) : nullptr;
        ActiveObjectsContainer* active = Active();
        if (!item || gallery->IsSelectionHidden() || !active)
            return;
        active->OnChangeStyle(kFormations, static_cast<int>(item->GetID()));
        // The chart is rebuilt after each style change so the preview shows at once.
        active->ReCreateActiveChart();
    });
    OnNotify(ID_STYLE_GALLERY, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) {
        if (ActiveObjectsContainer* active = Active())
        {
            active->OnCancelStyle();
            active->ReCreateActiveChart();
        }
    });
    OnNotify(ID_STYLE_GALLERY, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) {
        if (ActiveObjectsContainer* active = Active())
            active->OnApplyStyle();
    });
    OnUpdate(ID_STYLE_GALLERY, [this](CmdUI& cmdUI) {
        const ActiveObjectsContainer* active = Active();
        const std::vector<GalleryControl*> galleries = ChartRibbonLookup::FindGalleries(ID_STYLE_GALLERY);
        // With no gallery registered or no active object, the handler returns without enabling.
        if (galleries.empty() || !active)
            return;
        // Every gallery registered under the id gets the checked style, not just the first one.
        for (GalleryControl* gallery : galleries)
            gallery->SetCheckedItem(static_cast<std::uint32_t>(ChartCheckedStyle::Id(*active, kFormations)));
        cmdUI.Enable(true);
    });
}
