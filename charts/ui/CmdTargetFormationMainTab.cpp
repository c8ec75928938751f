/*
 * Wires the main formation tab. Tool buttons toggle which formation kind the consumer arms, and
 * mode buttons set its drawing mode. Other controls cover the label switch, the default-style and
 * symbol galleries, and a confirmed remove-all. Most state lives in the ChartConsumer, which each
 * handler re-fetches through Consumer() and skips when null. Enabled() gates most controls on the
 * consumer's FormationCommandEnabled.
 */
#include "charts/ui/CmdTargetFormationMainTab.h"

#include "charts/ui/ChartRibbonLookup.h"
#include "charts/ui/FormationCommandIds.h"
#include "modulelibs/chart/ChartModule.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/StringTable.h"
#include "styles/engine/StyleFormation.h"

using namespace FormationCommandIds;

namespace
{

// The item chosen in the gallery that sent the notification; false when none is.
bool SelectedItemId(const NotifyInfo& info, int& itemId)
{
    // A non-gallery control gives -1. On false, itemId is left untouched, so callers keep their
    // own default.
    auto* gallery = qobject_cast<GalleryControl*>(info.control);
    const int selected = gallery ? gallery->GetSelectedItem() : -1;
    GalleryItem* item = selected >= 0 ? gallery->GetItem(selected) : nullptr;
    if (!item)
        return false;
    itemId = static_cast<int>(item->GetID());
    return true;
}

// Only the first gallery found is checked, unlike the common tab, which checks every gallery for
// its id.
void CheckFirstRegistered(std::uint32_t id, int itemId)
{
    const std::vector<GalleryControl*> galleries = ChartRibbonLookup::FindGalleries(id);
    if (!galleries.empty())
        galleries.front()->SetCheckedItem(static_cast<std::uint32_t>(itemId));
}

}

CmdTargetFormationMainTab::CmdTargetFormationMainTab()
    : CmdTargetFormationMainTab(GetChartConsumer())
{
}

CmdTargetFormationMainTab::CmdTargetFormationMainTab(ChartConsumer* consumer)
    : CmdTargetFormationBase(consumer)
{
    // One toggle button is registered per kToolKinds entry, each bound to its own formation kind.
    for (const ToolKind& tool : kToolKinds)
        ToolButton(tool.id, tool.kind);
    // Each button sets its own mode value and shows checked when the consumer's mode equals it.
    // The three values differ, so at most one is checked.
    ModeButton(ID_MODE_SNAP, 1);
    ModeButton(ID_MODE_AUTO, 2);
    ModeButton(ID_MODE_FREE, 0);
    OnCommand(ID_PASTE, [] {});
    OnUpdate(ID_PASTE, [this](CmdUI& cmdUI) { cmdUI.Enable(Enabled()); });
    OnCommand(ID_SHOW_LABELS, [this] {
        if (!Consumer())
            return;
        // Any nonzero setting counts as on and becomes 0; 0 becomes 1. Refresh redraws the chart
        // with the new setting.
        Consumer()->ShowLabelsOnFormations(Consumer()->ShowLabelsOnFormations() == 0 ? 1 : 0);
        Consumer()->Refresh();
    });
    OnUpdate(ID_SHOW_LABELS, [this](CmdUI& cmdUI) {
        cmdUI.Enable(Enabled());
        cmdUI.SetCheck(Consumer() && Consumer()->ShowLabelsOnFormations() != 0 ? 1 : 0);
    });
    DefaultStyleGallery();
    SymbolsGallery();
    RemoveAll();
}

bool CmdTargetFormationMainTab::Enabled() const
{
    return Consumer() && Consumer()->FormationCommandEnabled();
}

void CmdTargetFormationMainTab::ToolButton(std::uint32_t id, FormationType kind)
{
    OnCommand(id, [this, kind] {
        // Clicking the armed tool disarms it, and any other tool replaces it. With kind A armed,
        // clicking A gives kNoTool, and clicking B arms B.
        if (Consumer())
            Consumer()->FormationToTurnOn(Consumer()->FormationToTurnOn() == kind ? FormationParam::kNoTool : kind);
    });
    OnUpdate(id, [this, kind](CmdUI& cmdUI) {
        cmdUI.Enable(Enabled());
        cmdUI.SetCheck(Consumer() && Consumer()->FormationToTurnOn() == kind ? 1 : 0);
    });
}

void CmdTargetFormationMainTab::ModeButton(std::uint32_t id, int mode)
{
    OnCommand(id, [this, mode] {
        if (Consumer())
            Consumer()->DrawingMode(mode);
    });
    OnUpdate(id, [this, mode](CmdUI& cmdUI) {
        cmdUI.Enable(Enabled());
        cmdUI.SetCheck(Consumer() && Consumer()->DrawingMode() == mode ? 1 : 0);
    });
}

void CmdTargetFormationMainTab::DefaultStyleGallery()
{
    OnNotify(ID_DEFAULT_STYLE_GALLERY, NotifyCodes::Execute, [this](NotifyInfo& info) {
        int itemId = 0;
        // Without a consumer or a selected item, the default style is left unchanged.
        if (Consumer() && SelectedItemId(info, itemId))
            Consumer()->DefaultFormationStyle(itemId);
    });
    OnNotify(ID_DEFAULT_STYLE_GALLERY, NotifyCodes::SpecialStylesRequest, [this](NotifyInfo& info) {
        m_specialStyles = std::make_shared<SpecialStylesInfo>();
        // Unlike the active-formation gallery, the first style is a fresh StyleFormation instance
        // and the checked id comes from the consumer, 0 without one. Background is set only when
        // an active object exists.
        m_specialStyles->firstStyle = StyleFormation::CreateInstance();
        m_specialStyles->checkedStyleId = Consumer() ? Consumer()->DefaultFormationStyle() : 0;
        if (const ActiveObjectsContainer* active = Active())
            m_specialStyles->background = active->GetActiveViewBackgroundColor();
        m_specialStyles->flag = 0;
        info.result = reinterpret_cast<std::intptr_t>(m_specialStyles.get());
    });
    OnUpdate(ID_DEFAULT_STYLE_GALLERY, [this](CmdUI& cmdUI) {
        cmdUI.Enable(Enabled());
        // The checked item follows the consumer's default style on every update.
        if (Consumer())
            CheckFirstRegistered(ID_DEFAULT_STYLE_GALLERY, Consumer()->DefaultFormationStyle());
    });
}

void CmdTargetFormationMainTab::SymbolsGallery()
{
    OnNotify(ID_SYMBOLS_GALLERY, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo& info) {
        int itemId = 0;
        if (!Consumer() || !SelectedItemId(info, itemId))
            return;
        // The symbol id is stored before the tool is armed, so the tool starts with the new
        // symbol.
        Consumer()->CurrentSymbolId(itemId);
        // The symbol tool stays armed when it already was: a new symbol is no toggle.
        Consumer()->FormationToTurnOn(FormationParam::kSymbol);
    });
    OnUpdate(ID_SYMBOLS_GALLERY, [this](CmdUI& cmdUI) {
        if (Consumer())
            CheckFirstRegistered(ID_SYMBOLS_GALLERY, Consumer()->CurrentSymbolId());
        // Enabled regardless of Enabled(), so symbols can be picked even when other formation
        // commands are off.
        cmdUI.Enable(true);
    });
}

void CmdTargetFormationMainTab::RemoveAll()
{
    OnCommand(ID_REMOVE_ALL, [this] {
        if (!Consumer())
            return;
        Consumer()->FormationToTurnOn(FormationParam::kNoTool);
        // The tool is disarmed and the controls refreshed before the modal question, so no armed
        // tool shows while it is open. The tool stays disarmed even if the user answers No.
        ChartRibbonLookup::UpdateControls();
        const QString question = StringTable::Instance().Get(IDS_REMOVE_ALL_QUESTION);
        // Any answer other than Yes, including closing the box, cancels the removal.
        if (DialogServices::ShowMessageBox(QString(), question, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        // Active() is fetched again after the modal dialog rather than before it.
        if (ActiveObjectsContainer* active = Active())
            active->RemoveAllFormations();
    });
    OnUpdate(ID_REMOVE_ALL, [this](CmdUI& cmdUI) {
        const ActiveObjectsContainer* active = Active();
        // Enabled only when an active object exists and holds at least one formation.
        cmdUI.Enable(active && active->HasFormations());
    });
}
