/*
 * Ties the alert engine (m_module) to the application. The constructor hands the engine factories
 * and callbacks for its window, its definition dialog, cloud rows and destroyed arguments. Most
 * other methods pass calls on to the engine or to objects found through AppMediator. The
 * definition dialog is a single instance kept in m_definitionDlg: it is made on first opening,
 * moved into whichever panel is current, and deleted before the engine's threads stop. Every
 * mediator lookup tolerates a missing mediator, answering null, false, zero or nothing.
 */
#include "app/AlertModuleEx.h"

#include "alerts/engine/AlertTexts.h"
#include "alerts/ui/AlertDefinitionDlg.h"
#include "alerts/ui/AlertsInfoWindowLink.h"
#include "alerts/ui/DeferredSoundPlayer.h"
#include "app/CloudAlertsCommandsQ4Classic.h"
#include "cloud/engine/CloudAlertManager.h"
#include "cloud/engine/CloudManager.h"
#include "cloud/ui/CloudAlertNotificationPopup.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IApplicationObject.h"
#include "core/settings/AlertsGeneralSettingsGroup.h"
#include "platform/base/Log.h"
#include "platform/modules/Asset.h"
#include "platform/modules/ProviderBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "workspace/ui/PulpitFrame.h"

namespace
{
QString ProductName()
{
    // Passed as the source of every log entry written from this file.
    return QStringLiteral("Quorvanta 4");
}

constexpr std::uint32_t kAlertsTabId = 265;

void SetAlertsTabCaption(const QString& caption)
{
    AppMediator* mediator = AppMediator::Instance();
    // Any missing link in the chain turns the caption change into a no-op: no mediator, a main
    // frame that is not a PulpitFrame, no ribbons factory, or no tab with kAlertsTabId.
    auto* frame = mediator ? dynamic_cast<PulpitFrame*>(mediator->GetMainFrame()) : nullptr;
    const std::shared_ptr<RibbonsFactory> ribbons = frame ? frame->GetRibbonsFactory() : nullptr;
    QuorvantaTab* tab = ribbons ? ribbons->FindTab(kAlertsTabId) : nullptr;
    if (!tab)
        return;
    tab->SetCaption(caption);
    // The name box and the switches show the same alert as the caption: a change no command
    // made (a cloud answer) would show in them only at the ribbon's next periodic update.
    if (QuorvantaRibbonBar* ribbon = frame->GetRibbonBar(); ribbon && ribbon->GetSelectedTab() == tab)
        ribbon->UpdateControls();
}

// The alerts window lives in a panel: the active one, or the current one when none is active.
QWidget* AlertsWindowParent()
{
    AppMediator* mediator = AppMediator::Instance();
    if (!mediator)
        return nullptr;
    if (QWidget* view = mediator->GetActivePanelView())
        return view;
    // With neither panel view present the result is null, and window or dialog creation then fails
    // with a log entry.
    const IApplicationObject* application = mediator->GetApplicationObject();
    return application ? application->GetCurrentPanelView() : nullptr;
}
}

AlertModuleEx::AlertModuleEx()
    : m_settingsGroup(std::make_shared<AlertsGeneralSettingsGroup>(static_cast<IAlertsGeneralSettingsOwner*>(this)))
    , m_module(*this)
{
    // The next generation's files know the module by the name its own window files carry.
    SetQ5ModuleName(QStringLiteral("AlertModule"));
    SetQ5FileExtension(QStringLiteral(".q5AM"));
    // The engine calls this factory to make its window. The window gets the caption setter and the
    // parent finder, so it can retitle the ribbon tab and find its panel. A window whose Create
    // fails is dropped, logged and reported as null.
    m_module.SetAlertsWindowFactory([this](AlertModule& module, QWidget* parent) -> std::shared_ptr<IAlertsInfoWindow> {
        auto window = std::make_shared<AlertsInfoWindowLink>(module, this, SetAlertsTabCaption, AlertsWindowParent);
        if (window->Create(parent))
            return window;
        Log::WriteError(QStringLiteral("Nie utworzono okna alertów: nie ma panelu, w którym by się znalazło."),
                        ProductName(), QStringLiteral("AlertModuleEx::CreateAlertsWindow"), __LINE__);
        return nullptr;
    });
    // Engine requests to open the definition dialog go to OpenAlertDefinitionDlg, which keeps one
    // dialog.
    m_module.SetAlertDefinitionDlgOpener([this](const std::shared_ptr<BLAlert>& alert) {
        return OpenAlertDefinitionDlg(alert);
    });
    // The defined-alerts grid handles cloud rows as the ribbon does: through the cloud alert manager.
    AlertModule::CloudRowOperations cloudRows;
    // A cloud row is editable only when the cloud commands know the id and report it editable; an
    // unknown id gives false.
    cloudRows.isEditable = [](std::uint32_t alertId) {
        const std::optional<ICloudAlertsCommands::CloudAlertState> alert =
            CloudAlertsCommandsQ4Classic().CheckIfAlertExist(alertId);
        return alert && alert->editable;
    };
    // Without a cloud alert manager this reports false and opens nothing; otherwise the cloud
    // definition dialog opens and true is returned.
    cloudRows.editSelected = [] {
        if (!CloudAlertsCommandsQ4Classic::Manager())
            return false;
        CloudAlertsCommandsQ4Classic().ShowDefinitionDlg();
        return true;
    };
    // Each call uses a fresh commands object, and deletion reports no result back to the grid.
    cloudRows.deleteSelected = [] { CloudAlertsCommandsQ4Classic().DeleteSelectedAlert(); };
    m_module.SetCloudRowOperations(std::move(cloudRows));
    // The dialog update is queued onto the thread of m_mainThreadRelay rather than run in the
    // caller. The argument is copied into the lambda so it outlives this call. m_definitionDlg is
    // checked when the queued call runs, so a dialog closed in the meantime is skipped.
    m_module.SetArgumentDestroyedHandler([this](const AlertExprArgDesc& argument) {
        QMetaObject::invokeMethod(
            &m_mainThreadRelay,
            [this, argument] {
                if (m_definitionDlg)
                    m_definitionDlg->PostDeactivateArgUsageMsg(argument);
            },
            Qt::QueuedConnection);
    });
    // Logged only when the engine started a worker thread.
    if (m_module.HasWorker())
        Log::WriteInfo(QStringLiteral("Moduł alertów: wątek roboczy uruchomiony."), ProductName(),
                       QStringLiteral("AlertModuleEx::AlertModuleEx"), __LINE__);
}

AlertModuleEx::~AlertModuleEx()
{
    // The dialog's copy gives its arguments back through the engine, which must still be there.
    delete m_definitionDlg.data();
    // HasWorker is read before StopThreads, so the stop is logged only when a worker was running.
    const bool hadWorker = m_module.HasWorker();
    m_module.StopThreads();
    // Any alert notification popups still open are closed with the module.
    CloudAlertNotificationPopup::CloseAll();
    if (hadWorker)
        Log::WriteInfo(QStringLiteral("Moduł alertów: wątek roboczy zatrzymany."), ProductName(),
                       QStringLiteral("AlertModuleEx::~AlertModuleEx"), __LINE__);
}

QWidget* AlertModuleEx::GetShownAlertDefinitionDlg()
{
    // Null when no dialog exists or it is hidden.
    return m_definitionDlg && m_definitionDlg->IsShown() ? m_definitionDlg.data() : nullptr;
}

bool AlertModuleEx::OpenAlertDefinitionDlg(const std::shared_ptr<BLAlert>& alert)
{
    // A dialog already shown is only raised and activated. The given alert is then not loaded into
    // it.
    if (m_definitionDlg && m_definitionDlg->IsShown())
    {
        m_definitionDlg->raise();
        m_definitionDlg->ForceActivate();
        return true;
    }
    QWidget* parent = AlertsWindowParent();
    if (!parent)
    {
        Log::WriteError(QStringLiteral("Nie otwarto definicji alertu: nie ma panelu, w którym by się znalazła."),
                        ProductName(), QStringLiteral("AlertModuleEx::OpenAlertDefinitionDlg"), __LINE__);
        return false;
    }
    // The dialog is made once and kept. Later openings only move it into the current panel when it
    // lives in another, so it keeps its state between openings.
    if (!m_definitionDlg)
        m_definitionDlg = new AlertDefinitionDlg(m_module, parent);
    else if (m_definitionDlg->parentWidget() != parent)
        m_definitionDlg->setParent(parent);
    // The alert is set before Show, so the dialog appears already showing it.
    m_definitionDlg->SetAlert(alert);
    // It opens where it was last; its panel places it the first time, at a free spot.
    m_definitionDlg->Show();
    return true;
}

// The trailing int and bool are ignored; the engine saves in its own single way.
bool AlertModuleEx::SaveWindowToFile(QWidget* window, const QString& path, int, bool)
{
    return m_module.SaveWindowToFile(window, path);
}

bool AlertModuleEx::SaveWindowToQ5Format(QWidget* window, const QString& path, int, int)
{
    // The two trailing ints are ignored here as well.
    return m_module.SaveWindowToQ5Format(window, path);
}

bool AlertModuleEx::OpenWindowFromFile(QWidget* parent, const QString& path, bool fromPanel)
{
    return m_module.OpenWindowFromFile(parent, path, fromPanel);
}

void AlertModuleEx::SerialisePanelState(Settings& node)
{
    m_module.SerialisePanelState(node);
}

void AlertModuleEx::PostUnserialisePanelState(const Settings& node, QWidget*)
{
    m_module.PostUnserialisePanelState(node);
    // After the engine restores its state, the cloud alert manager, if there is one, is asked to
    // refresh the cloud rows.
    RestoreCloudRows();
}

void AlertModuleEx::ClearAll()
{
    m_module.ClearAll();
    // Clearing is followed by the same cloud row refresh as restoring a panel state.
    RestoreCloudRows();
}

void AlertModuleEx::RestoreCloudRows()
{
    if (CloudAlertManager* cloud = CloudAlertsCommandsQ4Classic::Manager())
        cloud->RefreshCloudRows();
}

std::shared_ptr<GeneralSettingsGroupManagerBase> AlertModuleEx::GetGeneralSettingsGroup()
{
    return m_settingsGroup;
}

void AlertModuleEx::RemoveAlert(const QString& alertId)
{
    // The id must parse as unsigned: "12" works, while "-1" or "abc" fail. A bad id and an id with
    // no incomplete alert end in the same warning.
    bool isNumber = false;
    const std::uint32_t id = alertId.toUInt(&isNumber);
    if (!isNumber || !m_module.RemoveIncompleteAlert(id))
        Log::WriteWarning(QStringLiteral("Moduł alertów: nie ma alertu o identyfikatorze \"%1\".").arg(alertId),
                          ProductName(), QStringLiteral("AlertModuleEx::RemoveAlert"), __LINE__);
}

bool AlertModuleEx::RemoveIncompleteAlerts()
{
    // The list answers false when it removed any.
    return !m_module.Alerts().RemoveIncompleteAlerts();
}

IAlertArgumentSource* AlertModuleEx::GetAlertArgumentSource(const QString& moduleName)
{
    AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetAlertArgumentSourceByName(moduleName) : nullptr;
}

int AlertModuleEx::GetProductKind()
{
    AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetProductKind() : 0;
}

std::optional<QStringList> AlertModuleEx::GetListedInstruments()
{
    AppMediator* mediator = AppMediator::Instance();
    ProviderBase* provider = mediator ? mediator->GetDefaultProvider() : nullptr;
    if (!provider)
        return std::nullopt;
    // Short names of all the default provider's assets, in its order. nullopt means no provider;
    // an empty list means a provider with no assets.
    QStringList instruments;
    for (const Asset& asset : provider->GetAllAssets())
        instruments.append(asset.GetShortName());
    return instruments;
}

bool AlertModuleEx::CloudAlertExists(const QString& name)
{
    AppMediator* mediator = AppMediator::Instance();
    // Only a cloud module that is a CloudManager can answer; any other module, or none, gives
    // false.
    const auto* cloud = mediator ? dynamic_cast<const CloudManager*>(mediator->GetCloudModule()) : nullptr;
    return cloud && cloud->CloudAlertExists(name);
}

AlertPropsDefaults AlertModuleEx::GetNewAlertDefaults()
{
    const AlertsGeneralSettingsValues values = m_settingsGroup->GetValues();
    // New alerts take the once-only, synchronous and notification choices from the general
    // settings' current values.
    AlertPropsDefaults defaults;
    defaults.OnlyOnce = values.generateOnce;
    defaults.Synchronious = values.generateSynchroniously;
    defaults.Sound = values.informSound;
    defaults.Mail = values.informMail;
    defaults.Window = values.informWindow;
    return defaults;
}

bool AlertModuleEx::PostToMainFrame(unsigned message)
{
    AppMediator* mediator = AppMediator::Instance();
    // False when there is no mediator or the post fails; both extra message arguments are 0.
    return mediator && mediator->PostMessageToPulpitFrame(message, 0, 0);
}

void AlertModuleEx::BroadcastGeneratedAlert(const std::shared_ptr<GeneratedAlertInfo>& alert)
{
    AppMediator* mediator = AppMediator::Instance();
    if (ConsumerManager* consumers = mediator ? mediator->GetConsumerManager() : nullptr)
        consumers->BroadcastGeneratedAlert(alert);
}

void AlertModuleEx::ShowAlertNotification(const QString& name, const QString& argumentName, const QString& valueText,
                                          unsigned side, bool cloudEvent)
{
    // Side 1 is passed as 1, and any other value as 0.
    CloudAlertNotificationPopup::ShowNotification(name, argumentName, valueText, side == 1 ? 1 : 0, cloudEvent);
}

AlertsGeneralSettingsValues AlertModuleEx::GetNotificationSettings()
{
    return m_settingsGroup->GetValues();
}

std::shared_ptr<ISoundPlayer> AlertModuleEx::CreateSoundPlayer()
{
    // Each call makes a new player.
    return std::make_shared<DeferredSoundPlayer>();
}
