/*
 * Registers, in the constructor, a command handler and an update handler for each ribbon id of the
 * alerts tab. Commands that act on the selected alert go to the cloud alert manager when the
 * selected grid row is a cloud alert, and to the alert module otherwise. SelectedCloudAlert makes
 * that choice again on every call, reading the selection through the module's grid, so each
 * handler sees the selection as it is when it runs. IsConditionMet and IsDefinedPageOffered gate
 * the local commands on the defined-alerts tab being shown while the definition dialog is closed.
 * Three helpers build the toggles for shared, cloud-only and local-only properties, and
 * m_shownName is the only state kept between calls.
 */
#include "alerts/ui/CmdTargetAlerts.h"

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/AlertsListManager.h"
#include "alerts/ui/AlertDeletionQuestion.h"
#include "platform/base/Log.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonEditControl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/IMessageBoxService.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"

namespace
{
// The conditions IsConditionMet tests. SelectedEditableToo gives the same answer as
// SelectedEditable.
enum ConditionKind
{
    SelectedEditable = 0,
    Selected = 1,
    SelectedEditableToo = 2,
    PageOffered = 3,
    PageHasRows = 4,
    HistoryHasRows = 5,
};

// Logs a warning after NewAlert or EditSelectedAlert returned false; the caller passes its own
// method name and __LINE__.
void ReportNoDefinitionDlg(const char* where, int line)
{
    Log::WriteWarning(QStringLiteral("Nie otwarto definicji alertu: moduł alertów nie ma okna definicji alertu."),
                      QStringLiteral("Quorvanta 4"), QString::fromLatin1(where), line);
}

// Refreshes the context caption through the app mediator, and does nothing when there is no
// mediator.
void UpdateContextCaption()
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateContextCaption();
}
}

const QString CmdTargetAlerts::kRemoveAllQuestion = QStringLiteral("Nastąpi usunięcie wszystkich alertów.\nKontynuować?");

// Each lambda captures this and looks up the module and the cloud manager again when it runs, so
// nothing is fixed at construction time.
CmdTargetAlerts::CmdTargetAlerts(Services services)
    : m_services(std::move(services))
{
    // Active and synchronous exist only for local alerts. With a cloud alert selected,
    // checkedForCloud shows active as checked and synchronous as unchecked, both disabled.
    AddLocalOnlyToggle(ID_ALERT_ACTIVE, AlertsListManager::eActive, true);
    // The once option passes bit 0, which AddSharedToggle reads as the cloud alert's own once flag
    // rather than as a notification bit.
    AddSharedToggle(ID_ALERT_ONLY_ONCE, ICloudAlertsCommands::OptionOnce, 0, AlertsListManager::eOnlyOnce);
    AddLocalOnlyToggle(ID_ALERT_SYNCHRONOUS, AlertsListManager::eSynchronious, false);
    AddSharedToggle(ID_ALERT_NOTIFY_WINDOW, ICloudAlertsCommands::OptionWindow, ICloudAlertsCommands::kWindow,
                    AlertsListManager::eWindow);
    AddSharedToggle(ID_ALERT_NOTIFY_SOUND, ICloudAlertsCommands::OptionSound, ICloudAlertsCommands::kSound,
                    AlertsListManager::eSound);
    AddSharedToggle(ID_ALERT_NOTIFY_MAIL, ICloudAlertsCommands::OptionMail, ICloudAlertsCommands::kMail,
                    AlertsListManager::eMail);
    // SMS and push exist only for cloud alerts, so their controls are hidden while a local alert
    // or nothing is selected.
    AddCloudOnlyToggle(ID_ALERT_NOTIFY_SMS, ICloudAlertsCommands::OptionSms, ICloudAlertsCommands::kSms);
    AddCloudOnlyToggle(ID_ALERT_NOTIFY_PUSH, ICloudAlertsCommands::OptionPush, ICloudAlertsCommands::kPush);

    // The name edit commits on its Execute notification, and its update handler keeps the text in
    // step with the selection.
    OnNotify(ID_ALERT_NAME, NotifyCodes::Execute, [this](NotifyInfo& info) { OnNameEdit(info.control); });
    OnUpdate(ID_ALERT_NAME, [this](CmdUI& cmdUI) { UpdateNameEdit(cmdUI); });

    // Nothing happens without a module. A module that cannot open its definition dialog gets a
    // warning logged.
    OnCommand(ID_ALERT_NEW, [this] {
        AlertModule* module = Module();
        if (module && !module->NewAlert())
            ReportNoDefinitionDlg("CmdTargetAlerts::OnNewAlert", __LINE__);
    });
    OnUpdate(ID_ALERT_NEW, [this](CmdUI& cmdUI) { cmdUI.Enable(IsConditionMet(PageOffered)); });

    OnCommand(ID_ALERT_DELETE, [this] {
        AlertModule* alerts = Module();
        // The row info is read before asking so the question can name the alert; an empty result
        // ends the command before any question.
        const std::optional<BLAlertsListGrid::RowInfo> row =
            alerts ? alerts->GetAlertsListGrid().GetRowInfo(SelectedRow()) : std::nullopt;
        // Asked only where a deletion follows, and nothing goes unless the user confirms.
        if (!row || !(SelectedCloudAlert() || IsConditionMet(Selected)) || !AlertDeletionQuestion::Confirm(row->name))
            return;
        // SelectedCloudAlert is evaluated again after the dialog, so the branch follows the
        // selection as it stands after confirmation.
        if (SelectedCloudAlert())
            Cloud()->DeleteSelectedAlert();
        else if (AlertModule* module = Module())
            module->DeleteSelectedAlert();
        // The tab's caption follows the alert that took the deleted one's place, or none.
        UpdateContextCaption();
    });
    OnUpdate(ID_ALERT_DELETE, [this](CmdUI& cmdUI) {
        // A selected cloud alert can be deleted whatever its editable flag; a local one needs the
        // defined tab and a selected row.
        cmdUI.Enable(SelectedCloudAlert() ? true : IsConditionMet(Selected));
    });

    OnCommand(ID_ALERT_EDIT, [this] {
        if (const auto cloudAlert = SelectedCloudAlert())
        {
            // A non-editable cloud alert makes Edit do nothing, and the command does not fall
            // through to the module.
            if (cloudAlert->editable)
                Cloud()->ShowDefinitionDlg();
        }
        else if (AlertModule* module = Module(); module && !module->EditSelectedAlert())
        {
            ReportNoDefinitionDlg("CmdTargetAlerts::OnEditAlert", __LINE__);
        }
    });
    OnUpdate(ID_ALERT_EDIT, [this](CmdUI& cmdUI) {
        if (const auto cloudAlert = SelectedCloudAlert())
        {
            // For a cloud alert, Edit is shown unchecked and is enabled only when the alert is
            // editable.
            cmdUI.SetCheck(0);
            cmdUI.Enable(cloudAlert->editable);
        }
        else
        {
            cmdUI.Enable(IsConditionMet(SelectedEditable));
        }
    });

    OnCommand(ID_ALERT_DELETE_ALL, [this] { OnDeleteAll(); });
    OnUpdate(ID_ALERT_DELETE_ALL, [this](CmdUI& cmdUI) {
        const ICloudAlertsCommands* cloud = Cloud();
        // Either source alone enables Delete all: cloud alerts held by the manager, or rows in the
        // shown defined list.
        cmdUI.Enable((cloud && cloud->GetCloudAlertsCount() > 0) || IsConditionMet(PageHasRows));
    });

    OnCommand(ID_ALERT_CLEAR_HISTORY, [this] {
        if (AlertModule* module = Module())
            module->ClearAlertsHistory();
    });
    // Depends on the generated-alerts tab rather than the defined one, and needs at least one
    // history row.
    OnUpdate(ID_ALERT_CLEAR_HISTORY, [this](CmdUI& cmdUI) { cmdUI.Enable(IsConditionMet(HistoryHasRows)); });

    OnUpdate(ID_ALERT_NOTIFY_LABEL, [this](CmdUI& cmdUI) { cmdUI.Enable(IsConditionMet(SelectedEditable)); });
}

RibbonControl* CmdTargetAlerts::FindControl(std::uint32_t id) const
{
    // Every control is looked up in the parameters group; without a findControl service there is
    // no control.
    return m_services.findControl ? m_services.findControl(ID_GROUP_PARAMETERS, id) : nullptr;
}

// False while the definition dialog is shown, even if the info window shows the defined tab, and
// false without a visible info window.
bool CmdTargetAlerts::IsDefinedPageOffered() const
{
    const AlertModule* module = Module();
    if (!module || (m_services.isDefinitionDlgShown && m_services.isDefinitionDlgShown()))
        return false;
    const std::shared_ptr<IAlertsInfoWindow> window = module->GetVisibleAlertsInfoDlg();
    return window && window->GetActiveTab() == IAlertsInfoWindow::kDefinedAlertsTab;
}

bool CmdTargetAlerts::CheckedForSelected(int localProperty) const
{
    // Without a selected alert (the last one was deleted) no setting is shown.
    AlertModule* module = Module();
    // The parameter is read only once the module, the page and a selected row have all passed, in
    // that order.
    return module && IsDefinedPageOffered() && SelectedRow() > -1 && module->GetSelectedAlertBoolParam(localProperty);
}

int CmdTargetAlerts::SelectedRow() const
{
    AlertModule* module = Module();
    // -1 means no selection, both from the grid and when there is no module; callers test > -1.
    return module ? module->GetAlertsListGrid().GetSelectedRow() : -1;
}

// Every kind is false without a module, and an unknown kind is false too. Example: with the
// defined tab shown, the dialog closed and a non-editable alert in row 2, Selected is true and
// SelectedEditable is false.
bool CmdTargetAlerts::IsConditionMet(int kind) const
{
    AlertModule* module = Module();
    if (!module)
        return false;
    switch (kind)
    {
    case SelectedEditable:
    case SelectedEditableToo:
        return IsDefinedPageOffered() && SelectedRow() > -1 && module->IsSelectedAlertEditable();
    case Selected:
        return IsDefinedPageOffered() && SelectedRow() > -1;
    case PageOffered:
        return IsDefinedPageOffered();
    case PageHasRows:
        return IsDefinedPageOffered() && module->GetAlertsListGrid().GetRowCount() > 0;
    // Unlike the other kinds, this one does not check whether the definition dialog is shown.
    case HistoryHasRows:
    {
        const std::shared_ptr<IAlertsInfoWindow> window = module->GetVisibleAlertsInfoDlg();
        return window && window->GetActiveTab() == IAlertsInfoWindow::kGeneratedAlertsTab
               && module->GetAlertsHistory().GetRowCount() > 0;
    }
    default:
        return false;
    }
}

std::optional<ICloudAlertsCommands::CloudAlertState> CmdTargetAlerts::SelectedCloudAlert() const
{
    AlertModule* module = Module();
    const ICloudAlertsCommands* cloud = Cloud();
    if (!module || !cloud)
        return std::nullopt;
    // A local alert may carry the id of a cloud alert: the row's kind decides.
    const std::optional<BLAlertsListGrid::RowInfo> row = module->GetAlertsListGrid().GetRowInfo(SelectedRow());
    if (!row || row->kind != IAlertListRow::kCloudRow)
        return std::nullopt;
    // The manager's answer for the row's id decides; when it gives none, every handler takes its
    // local branch for that row.
    return cloud->CheckIfAlertExist(row->alertId);
}

// cloudChecked reads the option's current state so the command can send its inverse. Example: with
// the window bit set, checked is true, so a click sends SetSelectedAlertOption(OptionWindow,
// false).
void CmdTargetAlerts::AddSharedToggle(std::uint32_t id, int cloudOption, std::uint8_t cloudBit, int localProperty)
{
    // The "once" option has no bit: it is the alert's own flag.
    const auto cloudChecked = [cloudBit](const ICloudAlertsCommands::CloudAlertState& alert) {
        return cloudBit == 0 ? alert.once : (alert.notifications & cloudBit) != 0;
    };
    OnCommand(id, [this, cloudOption, cloudChecked, localProperty] {
        if (const auto cloudAlert = SelectedCloudAlert())
        {
            if (cloudAlert->editable)
                Cloud()->SetSelectedAlertOption(cloudOption, !cloudChecked(*cloudAlert));
        }
        else if (AlertModule* module = Module())
        {
            module->ToggleSelectedAlertBoolParam(localProperty);
        }
    });
    OnUpdate(id, [this, cloudChecked, localProperty](CmdUI& cmdUI) {
        if (const auto cloudAlert = SelectedCloudAlert())
        {
            cmdUI.SetCheck(cloudChecked(*cloudAlert) ? 1 : 0);
            cmdUI.Enable(cloudAlert->editable);
            return;
        }
        // For a local alert, enabling and checking are worked out separately, so a non-editable
        // alert shows its real setting in a disabled box.
        const bool enabled = IsConditionMet(SelectedEditable);
        cmdUI.Enable(enabled);
        cmdUI.SetCheck(CheckedForSelected(localProperty) ? 1 : 0);
    });
}

void CmdTargetAlerts::AddCloudOnlyToggle(std::uint32_t id, int cloudOption, std::uint8_t cloudBit)
{
    // The new value is whether the bit is off now: (notifications & bit) == 0 is true for a
    // channel that is off, so the click turns it on.
    OnCommand(id, [this, cloudOption, cloudBit] {
        const auto cloudAlert = SelectedCloudAlert();
        if (cloudAlert && cloudAlert->editable)
            Cloud()->SetSelectedAlertOption(cloudOption, (cloudAlert->notifications & cloudBit) == 0);
    });
    OnUpdate(id, [this, cloudBit](CmdUI& cmdUI) {
        // Visibility is set on every update because the selection can move between cloud and local
        // rows from one update to the next.
        RibbonControl* control = FindControl(cmdUI.Id());
        const auto cloudAlert = SelectedCloudAlert();
        if (!cloudAlert)
        {
            if (control)
                control->SetVisible(false);
            return;
        }
        if (control)
            control->SetVisible(true);
        cmdUI.SetCheck((cloudAlert->notifications & cloudBit) != 0 ? 1 : 0);
        cmdUI.Enable(cloudAlert->editable);
    });
}

void CmdTargetAlerts::AddLocalOnlyToggle(std::uint32_t id, int localProperty, bool checkedForCloud)
{
    OnCommand(id, [this, localProperty] {
        // Ignored for a cloud alert, whose box the update handler disables.
        if (SelectedCloudAlert())
            return;
        if (AlertModule* module = Module())
            module->ToggleSelectedAlertBoolParam(localProperty);
    });
    OnUpdate(id, [this, localProperty, checkedForCloud](CmdUI& cmdUI) {
        if (SelectedCloudAlert())
        {
            cmdUI.SetCheck(checkedForCloud ? 1 : 0);
            cmdUI.Enable(false);
            return;
        }
        bool enabled = IsConditionMet(SelectedEditable);
        // An alert that may not run cannot be switched on.
        if (enabled && localProperty == AlertsListManager::eActive)
            enabled = Module()->GetSelectedAlertBoolParam(AlertsListManager::eExecuteAllowed);
        // For eActive, enabled already includes the execute-allowed flag.
        cmdUI.Enable(enabled);
        cmdUI.SetCheck(CheckedForSelected(localProperty) ? 1 : 0);
    });
}

// With a cloud manager, the answer comes from its RemoveAllAlerts; otherwise a message box asks.
// Without either, confirmed stays false and nothing is removed.
void CmdTargetAlerts::OnDeleteAll()
{
    ICloudAlertsCommands* cloud = Cloud();
    bool confirmed = false;
    if (cloud)
    {
        confirmed = cloud->RemoveAllAlerts();
    }
    else if (const std::shared_ptr<IMessageBoxService> box = DialogServices::MessageBox())
    {
        // Only IDYES counts as confirmation.
        confirmed = box->Show(QStringLiteral("Quorvanta 4"), kRemoveAllQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES;
    }
    AlertModule* module = Module();
    // Local alerts are removed only while the defined list is shown and has rows.
    if (confirmed && module && IsConditionMet(PageHasRows))
        module->RemoveAllAlerts();
}

void CmdTargetAlerts::OnNameEdit(QObject* control)
{
    // The control sent with the notification is used when it is an edit control; otherwise the
    // edit is found by id, and without one nothing happens.
    auto* edit = qobject_cast<RibbonEditControl*>(control);
    if (!edit)
        edit = qobject_cast<RibbonEditControl*>(FindControl(ID_ALERT_NAME));
    if (!edit)
        return;
    if (const auto cloudAlert = SelectedCloudAlert())
    {
        if (!cloudAlert->editable)
            return;
        ICloudAlertsCommands* cloud = Cloud();
        if (cloud->RenameSelectedAlert(edit->GetEditText()))
        {
            if (const std::shared_ptr<IAlertsInfoWindow> window = Module()->GetVisibleAlertsInfoDlg())
                window->RedrawDefinedAlerts();
        }
        else
        {
            // A refused rename puts the manager's current name back into the edit.
            edit->SetEditText(cloud->GetSelectedAlertName());
        }
        return;
    }
    AlertModule* module = Module();
    if (!module)
        return;
    // A local alert takes the edit's text as it is, and the caption is refreshed to show the new
    // name.
    module->SetSelectedAlertStringParam(edit->GetEditText());
    UpdateContextCaption();
}

void CmdTargetAlerts::UpdateNameEdit(CmdUI& cmdUI)
{
    // The cloud branch writes the name into the edit on every update, whether or not it changed.
    if (const auto cloudAlert = SelectedCloudAlert())
    {
        cmdUI.Enable(cloudAlert->editable);
        m_shownName = Cloud()->GetSelectedAlertName();
        WriteNameEdit(m_shownName);
        return;
    }
    if (!IsDefinedPageOffered())
    {
        cmdUI.Enable(false);
        return;
    }
    if (SelectedRow() > -1)
    {
        cmdUI.Enable(true);
        const QString name = Module()->GetSelectedAlertStringParam();
        // For a local alert the edit is written only when the name differs from the one last
        // written, so repeated updates do not rewrite the same text.
        if (name != m_shownName)
        {
            m_shownName = name;
            WriteNameEdit(m_shownName);
        }
        return;
    }
    // With no row selected, the edit is disabled and cleared once; the empty m_shownName stops it
    // being cleared again.
    cmdUI.Enable(false);
    if (!m_shownName.isEmpty())
    {
        m_shownName.clear();
        WriteNameEdit(m_shownName);
    }
}

void CmdTargetAlerts::WriteNameEdit(const QString& name) const
{
    // Does nothing when the edit control is not found.
    if (auto* edit = qobject_cast<RibbonEditControl*>(FindControl(ID_ALERT_NAME)))
        edit->SetEditText(name);
}
