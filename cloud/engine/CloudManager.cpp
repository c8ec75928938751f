/*
 * Holds one process-wide cloud manager that owns the message manager (and through it the HTTP
 * worker), the server settings and the general settings group. The mediator, the alert manager and
 * the main window are passed on to the message manager; the alert manager is also kept here for
 * alert lookups and the definition dialog. Window messages go first to an optional handler and
 * then to the message manager. Teardown releases the settings group first and the message manager
 * last.
 */
#include "cloud/engine/CloudManager.h"

#include "cloud/engine/CloudAlertManager.h"
#include "cloud/engine/CloudAlertsGeneralSettingsGroup.h"
#include "cloud/engine/CloudMessageManager.h"
#include "cloud/engine/CloudMessages.h"
#include "cloud/engine/CloudSettings.h"
#include "platform/base/CurlHttpClient.h"
#include "cloud/engine/ICloudAlertManager.h"
#include "platform/base/Log.h"
#include "platform/base/UserProfile.h"

#include <QSettings>

#include <utility>

CloudManager& CloudManager::Instance()
{
    return *SharedInstance();
}

std::shared_ptr<CloudManager> CloudManager::SharedInstance()
{
    // Built once, on the first call, from the REST server configured in the user profile and a
    // curl client; being a function-local static, it lives until the program exits, and Instance()
    // only dereferences it.
    static const std::shared_ptr<CloudManager> instance = std::make_shared<CloudManager>(
        std::make_shared<CloudSettings>(
            CloudSettings::ConfiguredServerRest(*UserProfile::ForReading())),
        std::make_shared<CurlHttpClient>());
    return instance;
}

// The settings group dereferences m_messageManager, so the message manager must already be built
// when the group is. The message manager gets its own copy of the settings pointer before
// m_settings takes the moved one.
CloudManager::CloudManager(std::shared_ptr<CloudSettings> settings, std::shared_ptr<IHttpClient> client)
    : m_messageManager(std::make_shared<CloudMessageManager>(settings, std::move(client)))
    , m_settings(std::move(settings))
    , m_settingsGroup(std::make_shared<CloudAlertsGeneralSettingsGroup>(*m_messageManager))
{
}

CloudManager::~CloudManager()
{
    // The group refers to the message manager, whose worker calls the alert manager.
    m_settingsGroup.reset();
    // These resets only end this object's share; the worker's Links hold their own shared pointers
    // to the alert manager and the main window. The message manager goes last because its
    // destructor stops the HTTP thread.
    m_alertManager.reset();
    m_settings.reset();
    m_messageManager.reset();
}

void CloudManager::SetMediator(std::shared_ptr<ICloudMediator> mediator)
{
    m_messageManager->SetMediator(std::move(mediator));
}

void CloudManager::SetAlertManager(std::shared_ptr<ICloudAlertManager> alertManager)
{
    // Copied before the move, because CloudAlertExists, GetCloudAlertManager and
    // GetAlertDefinitionDlg read this copy.
    m_alertManager = alertManager;
    m_messageManager->SetAlertManager(std::move(alertManager));
}

void CloudManager::SetMainWindow(std::shared_ptr<ICloudMainWindow> mainWindow)
{
    m_messageManager->SetMainWindow(std::move(mainWindow));
}

std::shared_ptr<CloudAlertsGeneralSettingsBase> CloudManager::GetGeneralSettingsBase() const
{
    return m_settingsGroup;
}

IGenericModule* CloudManager::GetCloudAlertManager()
{
    // Null when no alert manager was set or when it does not implement IGenericModule.
    return dynamic_cast<IGenericModule*>(m_alertManager.get());
}

void CloudManager::ReleaseHttpThread()
{
    // With no worker running, nothing is stopped and nothing is logged.
    if (!m_messageManager->GetHttpThread())
        return;
    m_messageManager->ReleaseHttpThread();
    Log::WriteInfo(QStringLiteral("Chmura: wątek HTTP zatrzymany."), QStringLiteral("Quorvanta 4"),
                   QStringLiteral("CloudManager::ReleaseHttpThread"), __LINE__);
}

QWidget* CloudManager::GetAlertDefinitionDlg()
{
    const auto* alerts = dynamic_cast<const CloudAlertManager*>(m_alertManager.get());
    return alerts ? alerts->GetDefinitionDlg() : nullptr;
}

void CloudManager::SetWindowMessageHandler(std::function<bool(unsigned message)> handler)
{
    m_windowMessageHandler = std::move(handler);
}

bool CloudManager::PreTranslateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // A handler that returns true consumes the message, and the message manager never sees it.
    if (m_windowMessageHandler && m_windowMessageHandler(message))
        return true;
    // False means the message is not a cloud message, so the caller goes on handling it.
    if (!m_messageManager->PreTranslateMessage(message, wParam, lParam))
        return false;
    // After a restart, GetHttpThread is empty when the new thread failed to start, so only a
    // successful start is logged.
    if (message == CloudMessages::kRestartHttpThread && m_messageManager->GetHttpThread())
        Log::WriteInfo(QStringLiteral("Chmura: wątek HTTP uruchomiony (%1).").arg(m_settings->GetServerRest()),
                       QStringLiteral("Quorvanta 4"), QStringLiteral("CloudManager::PreTranslateMessage"), __LINE__);
    return true;
}

void CloudManager::SetServerNewIp(std::string address)
{
    m_settings->SetServerNewIp(std::move(address));
    m_messageManager->SetServerChanged(true);
}

bool CloudManager::CloudAlertExists(const QString& name) const
{
    // False when no alert manager has been set.
    return m_alertManager && m_alertManager->CheckIfAlertExist(name);
}

std::shared_ptr<GeneralSettingsGroupManagerBase> CloudManager::GetGeneralSettingsGroup()
{
    return m_settingsGroup;
}
