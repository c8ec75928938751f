/*
 * Keeps the server's cloud alerts as shared records, with a plain copy of each alert as reported,
 * the events bound for the history, and a queue of pushed events. OnReceivedCloudAlerts replaces
 * the alerts and the reported copies and rebuilds the grid rows. OnReceivedCloudAlertEvents fills
 * m_events and RefreshHistory turns them into history rows, while AddNewCloudAlertEvent queues
 * pushed records for ReorderNewCloudAlertsEvents to announce. Edits on the selection find their
 * record through GetSelectedAlert, change it under m_lock, rebuild the rows and queue the request.
 * Row rebuilding happens under the lock, and the redraw through ShowCloudRowsChanged happens after
 * it is released.
 */
#include "cloud/engine/CloudAlertManager.h"

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/AlertTexts.h"
#include "cloud/engine/CloudAlertData.h"
#include "cloud/engine/CloudAlertEventData.h"
#include "cloud/engine/CloudAlertEventListRow.h"
#include "cloud/engine/CloudAlertsListRow.h"
#include "cloud/engine/CloudMessageManager.h"
#include "cloud/engine/ICloudAlertDefinitionDlgHost.h"
#include "core/engine/XMLElement.h"
#include "platform/base/Log.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/ProviderBase.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr const char* kFile = "CloudAlertManager";
const QString kModule = QStringLiteral("CloudAlertModule");
}

const QString CloudAlertManager::kRemoveAllQuestion = QStringLiteral("Nastąpi usunięcie wszystkich alertów.\nKontynuować?");
// RenameSelectedAlert fills %1 with the refused name.
const QString CloudAlertManager::kNameTakenText =
    QStringLiteral("Istnieje już alert o nazwie \"%1\". Wprowadź inną nazwę alertu.");

CloudAlertManager::CloudAlertManager(Links links)
    : m_links(std::move(links))
{
}

CloudAlertManager::~CloudAlertManager() = default;

void CloudAlertManager::SetDefinitionDlgHost(std::shared_ptr<ICloudAlertDefinitionDlgHost> host)
{
    m_dialogHost = std::move(host);
}

void CloudAlertManager::OnReceivedCloudAlerts(std::vector<std::shared_ptr<CloudAlertData>> alerts)
{
    {
        const SafeAutoLock lock(m_lock, "CloudAlertManager::OnReceivedCloudAlerts", kFile);
        ProviderBase* provider = m_links.defaultProvider ? m_links.defaultProvider() : nullptr;
        // Without a provider the previous alerts, reported copies and rows stay as they were, and
        // no redraw follows.
        if (!provider)
        {
            Log::WriteWarning(QStringLiteral("Brak domyślnego dostawcy danych; lista alertów w Chmurze pominięta"),
                              kModule, QStringLiteral("CloudAlertManager::OnReceivedCloudAlerts"), __LINE__);
            return;
        }
        // The instrument list is fetched once and shared by every alert's resolution below.
        const std::vector<Asset> instruments = provider->GetAllAssets();
        m_alerts = std::move(alerts);
        m_reported.clear();
        m_reported.reserve(m_alerts.size());
        for (const std::shared_ptr<CloudAlertData>& alert : m_alerts)
        {
            CloudAlertData::ResolveInstrument(*alert, instruments, *provider);
            // The copy is taken after resolution, so a rollback in OnChangeNotTaken also restores
            // the resolved instrument.
            m_reported.push_back(*alert);
        }
        RefreshCloudAlertRows();
    }
    ShowCloudRowsChanged();
}

void CloudAlertManager::OnReceivedCloudAlertEvents(const std::vector<std::shared_ptr<XMLElement>>& events)
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::OnReceivedCloudAlertEvents", kFile);
    AlertModule* module = m_links.alertModule ? m_links.alertModule() : nullptr;
    if (!module)
        return;
    // The history's cloud part is emptied before parsing. A null element, or one that ReadFromXml
    // refuses, is skipped, and RefreshHistory then drops any event whose alert is not in m_alerts.
    module->GetAlertsHistory().ClearCloudAlertsEvents();
    m_events.clear();
    for (const std::shared_ptr<XMLElement>& element : events)
    {
        auto event = std::make_shared<CloudAlertEventData>();
        if (element && event->ReadFromXml(*element))
            m_events.push_back(std::move(event));
    }
    RefreshHistory();
}

void CloudAlertManager::AddNewCloudAlertEvent(const AlertEventGenerate& event)
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::AddNewCloudAlertEvent", kFile);
    // At the limit the front, which is the oldest record, goes before the new one is appended, so
    // this path never grows the queue past kMaxPendingEvents. With 1000 waiting, the 1001st
    // arrival removes the first.
    if (m_pendingEvents.size() >= kMaxPendingEvents)
    {
        Log::WriteWarning(QStringLiteral("Zdarzenie %1 alertu w Chmurze %2 czekało zbyt długo na swój alert; pominięte")
                              .arg(m_pendingEvents.front().eventId)
                              .arg(m_pendingEvents.front().alertId),
                          kModule, QStringLiteral("CloudAlertManager::AddNewCloudAlertEvent"), __LINE__);
        m_pendingEvents.erase(m_pendingEvents.begin());
    }
    m_pendingEvents.push_back(event);
}

void CloudAlertManager::ReorderNewCloudAlertsEvents()
{
    AlertModule* module = m_links.alertModule ? m_links.alertModule() : nullptr;
    // Without the alert module nothing is taken out, and the queue waits for a later call.
    if (!module)
        return;
    // The records are taken out under the lock and announced outside it, so that the provider's
    // thread adds its records meanwhile instead of waiting for every announcement.
    std::vector<AlertEventGenerate> pending;
    {
        const SafeAutoLock lock(m_lock, "CloudAlertManager::ReorderNewCloudAlertsEvents", kFile);
        pending.swap(m_pendingEvents);
    }
    if (pending.empty())
        return;
    std::vector<AlertEventGenerate> kept;
    std::vector<std::shared_ptr<CloudAlertEventData>> announced;
    for (const AlertEventGenerate& record : pending)
    {
        auto event = std::make_shared<CloudAlertEventData>(CloudAlertEventData::FromGeneratedEvent(record));
        event->isNew = true;
        // An event whose alert is not known yet is kept for the next call instead of being lost.
        if (NotifyCloudAlertEvent(*module, *event))
            announced.push_back(std::move(event));
        else
            kept.push_back(record);
    }
    const SafeAutoLock lock(m_lock, "CloudAlertManager::ReorderNewCloudAlertsEvents", kFile);
    // The kept records are older than those added meanwhile; beyond the limit the oldest go.
    m_pendingEvents.insert(m_pendingEvents.begin(), kept.begin(), kept.end());
    // For example, 990 kept records plus 20 added meanwhile make 1010, so the 10 at the front are
    // dropped.
    if (m_pendingEvents.size() > kMaxPendingEvents)
    {
        const std::size_t dropped = m_pendingEvents.size() - kMaxPendingEvents;
        Log::WriteWarning(QStringLiteral("%1 zdarzeń alertów w Chmurze czekało zbyt długo na swój alert; pominięte").arg(dropped),
                          kModule, QStringLiteral("CloudAlertManager::ReorderNewCloudAlertsEvents"), __LINE__);
        m_pendingEvents.erase(m_pendingEvents.begin(), m_pendingEvents.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    m_events.insert(m_events.begin(), announced.begin(), announced.end());
    // RefreshHistory runs under this lock and calls CheckIfAlertExist, which takes the same lock
    // again; this relies on the lock being re-entrant.
    RefreshHistory();
}

void CloudAlertManager::ClearAll()
{
    {
        // The provider's thread adds pending events at any time.
        const SafeAutoLock lock(m_lock, "CloudAlertManager::ClearAll", kFile);
        m_alerts.clear();
        m_reported.clear();
        m_events.clear();
        m_pendingEvents.clear();
        // The grid is rebuilt from the now empty list, which clears its cloud rows.
        RefreshCloudAlertRows();
        if (AlertModule* module = m_links.alertModule ? m_links.alertModule() : nullptr)
            module->GetAlertsHistory().ClearCloudAlertsEvents();
    }
    ShowCloudRowsChanged();
}

void CloudAlertManager::OnChangeNotTaken(std::int32_t alertId)
{
    QString reportedName;
    {
        const SafeAutoLock lock(m_lock, "CloudAlertManager::OnChangeNotTaken", kFile);
        const auto shown =
            std::find_if(m_alerts.begin(), m_alerts.end(), [alertId](const auto& alert) { return alert->id == alertId; });
        const auto reported = std::find_if(m_reported.begin(), m_reported.end(),
                                           [alertId](const CloudAlertData& alert) { return alert.id == alertId; });
        // When either list lacks the id, nothing changes and the dialog is not told.
        if (shown == m_alerts.end() || reported == m_reported.end())
            return;
        // A new record, as a new list would bring: records handed out keep what they hold.
        *shown = std::make_shared<CloudAlertData>(*reported);
        reportedName = reported->name;
        RefreshCloudAlertRows();
    }
    ShowCloudRowsChanged();
    // The host receives the reported name through the same call a successful rename uses, so the
    // dialog returns to the server's name.
    if (m_dialogHost)
        m_dialogHost->OnAlertRenamed(alertId, reportedName);
}

bool CloudAlertManager::CheckIfAlertExist(const QString& name) const
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::CheckIfAlertExist", kFile);
    // QString equality is exact and case-sensitive, so names differing only in case count as
    // different alerts.
    return std::any_of(m_alerts.begin(), m_alerts.end(), [&name](const auto& alert) { return alert->name == name; });
}

std::shared_ptr<CloudAlertData> CloudAlertManager::CheckIfAlertExist(std::int32_t alertId) const
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::CheckIfAlertExist", kFile);
    const auto found =
        std::find_if(m_alerts.begin(), m_alerts.end(), [alertId](const auto& alert) { return alert->id == alertId; });
    return found == m_alerts.end() ? nullptr : *found;
}

int CloudAlertManager::GetCloudAlertsCount() const
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::GetCloudAlertsCount", kFile);
    return static_cast<int>(m_alerts.size());
}

std::vector<CloudAlertData> CloudAlertManager::GetCloudAlerts() const
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::GetCloudAlerts", kFile);
    std::vector<CloudAlertData> alerts;
    alerts.reserve(m_alerts.size());
    // Copies are taken under the lock, so callers on any thread read values that no later change
    // can alter.
    for (const std::shared_ptr<CloudAlertData>& alert : m_alerts)
        alerts.push_back(*alert);
    return alerts;
}

std::size_t CloudAlertManager::GetPendingEventsCount() const
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::GetPendingEventsCount", kFile);
    return m_pendingEvents.size();
}

std::shared_ptr<CloudAlertData> CloudAlertManager::GetSelectedAlert() const
{
    AlertModule* module = m_links.alertModule ? m_links.alertModule() : nullptr;
    if (!module)
        return nullptr;
    // This method takes no lock itself; CheckIfAlertExist takes it for the lookup.
    const BLAlertsListGrid& grid = module->GetAlertsListGrid();
    // A local alert may carry the id of a cloud alert: the row's kind decides.
    const std::optional<BLAlertsListGrid::RowInfo> row = grid.GetRowInfo(grid.GetSelectedRow());
    if (!row || row->kind != IAlertListRow::kCloudRow)
        return nullptr;
    return CheckIfAlertExist(static_cast<std::int32_t>(row->alertId));
}

bool CloudAlertManager::GetSelectedAlertName(QString& name) const
{
    const std::shared_ptr<CloudAlertData> alert = GetSelectedAlert();
    if (!alert)
        return false;
    name = alert->name;
    return true;
}

bool CloudAlertManager::RenameSelectedAlert(const QString& name, bool showMessage)
{
    const std::shared_ptr<CloudAlertData> alert = GetSelectedAlert();
    if (!alert)
        return false;
    bool taken = false;
    {
        const SafeAutoLock lock(m_lock, "CloudAlertManager::RenameSelectedAlert", kFile);
        // The selected alert itself is excluded, so renaming it to its current name is not
        // refused. The check and SetName share one lock, so no list can arrive between them.
        taken = std::any_of(m_alerts.begin(), m_alerts.end(),
                            [&](const auto& other) { return other->id != alert->id && other->name == name; });
        if (!taken)
            alert->SetName(name);
    }
    // The message box waits for the user; the provider's thread must not wait with it.
    if (taken)
    {
        if (showMessage && m_links.showError)
            m_links.showError(kNameTakenText.arg(name));
        return false;
    }
    if (!QueueEdit(*alert))
        return false;
    {
        // The row shows the new name at once, not only when the server's list comes back.
        const SafeAutoLock lock(m_lock, "CloudAlertManager::RenameSelectedAlert", kFile);
        RefreshCloudAlertRows();
    }
    if (m_dialogHost)
        m_dialogHost->OnAlertRenamed(alert->id, name);
    m_links.requests()->GetAllAlerts();
    return true;
}

bool CloudAlertManager::SetSelectedAlertOption(int option, bool on)
{
    const std::shared_ptr<CloudAlertData> alert = GetSelectedAlert();
    if (!alert)
        return false;
    {
        const SafeAutoLock lock(m_lock, "CloudAlertManager::SetSelectedAlertOption", kFile);
        // The option is set under the lock, and the request is queued after the lock is released.
        alert->SetOption(option, on);
    }
    return QueueEdit(*alert);
}

bool CloudAlertManager::DeleteSelectedAlert()
{
    const std::shared_ptr<CloudAlertData> alert = GetSelectedAlert();
    CloudMessageManager* requests = m_links.requests ? m_links.requests() : nullptr;
    if (!alert || !requests)
        return false;
    const SafeAutoLock lock(m_lock, "CloudAlertManager::DeleteSelectedAlert", kFile);
    // The record stays in m_alerts; the rebuilt rows carry the pending flag until the server's
    // next list replaces the records.
    alert->deletePending = true;
    RefreshCloudAlertRows();
    requests->DeleteAlerts({alert->id});
    return true;
}

bool CloudAlertManager::RemoveAllAlerts()
{
    // Without a question callback it returns false without asking.
    if (!m_links.askYesNo || !m_links.askYesNo(kRemoveAllQuestion))
        return false;
    const SafeAutoLock lock(m_lock, "CloudAlertManager::RemoveAllAlerts", kFile);
    std::vector<std::int32_t> ids;
    // With no alerts, the deletion is still queued with an empty id list and the method returns
    // true.
    for (const std::shared_ptr<CloudAlertData>& alert : m_alerts)
    {
        alert->deletePending = true;
        ids.push_back(alert->id);
    }
    RefreshCloudAlertRows();
    if (CloudMessageManager* requests = m_links.requests ? m_links.requests() : nullptr)
        requests->DeleteAlerts(ids);
    return true;
}

void CloudAlertManager::ShowDefinitionDlg(bool show, const std::shared_ptr<const CloudAlertData>& alert)
{
    if (!m_dialogHost)
    {
        // Without a host the request is only logged, and no dialog appears.
        Log::WriteWarning(QStringLiteral("Okno definicji alertu w Chmurze jest niedostępne"), kModule,
                          QStringLiteral("CloudAlertManager::ShowDefinitionDlg"), __LINE__);
        return;
    }
    m_dialogHost->ShowDefinitionDlg(show, alert);
}

QWidget* CloudAlertManager::GetDefinitionDlg() const
{
    return m_dialogHost ? m_dialogHost->GetDefinitionDlg() : nullptr;
}

void CloudAlertManager::RefreshCloudRows()
{
    const SafeAutoLock lock(m_lock, "CloudAlertManager::RefreshCloudRows", kFile);
    RefreshCloudAlertRows();
}

void CloudAlertManager::RefreshCloudAlertRows()
{
    AlertModule* module = m_links.alertModule ? m_links.alertModule() : nullptr;
    if (!module)
        return;
    // The grid's whole cloud part is rebuilt from m_alerts, one row per record, so deletePending
    // marks and new names show up.
    std::vector<std::shared_ptr<IAlertListRow>> rows;
    rows.reserve(m_alerts.size());
    for (const std::shared_ptr<CloudAlertData>& alert : m_alerts)
        rows.push_back(std::make_shared<CloudAlertsListRow>(*alert));
    module->GetAlertsListGrid().RefreshCloudAlerts(rows);
}

void CloudAlertManager::ShowCloudRowsChanged() const
{
    // Outside the lock: the ribbon asks every command's state, and some ask the provider, whose
    // thread may wait for the lock meanwhile.
    if (AlertModule* module = m_links.alertModule ? m_links.alertModule() : nullptr)
        module->RedrawDefinedAlerts();
}

void CloudAlertManager::RefreshHistory()
{
    AlertModule* module = m_links.alertModule ? m_links.alertModule() : nullptr;
    std::vector<std::shared_ptr<IGeneratedAlertListRow>> rows;
    for (const std::shared_ptr<CloudAlertEventData>& event : m_events)
    {
        const std::shared_ptr<CloudAlertData> alert = CheckIfAlertExist(event->alertId);
        if (!alert)
            continue;
        // The name, instrument and precision come from the alert; the price, time and side come
        // from the event.
        rows.push_back(std::make_shared<CloudAlertEventListRow>(event->alertId, event->price, alert->name,
                                                                alert->instrument, event->time, alert->precision,
                                                                event->side));
    }
    // m_events is emptied even when no module or no row exists, so an event dropped above does not
    // come back at the next refresh.
    m_events.clear();
    if (module && !rows.empty())
        module->GetAlertsHistory().RefreshCloudAlertsEvents(rows);
}

bool CloudAlertManager::NotifyCloudAlertEvent(AlertModule& module, const CloudAlertEventData& event)
{
    const std::shared_ptr<CloudAlertData> alert = CheckIfAlertExist(event.alertId);
    if (!alert)
        return false;
    // Each notification channel is a bit of the alert's notification mask.
    const bool window = (alert->notifications & CloudAlertData::kWindowBit) != 0;
    const bool sound = (alert->notifications & CloudAlertData::kSoundBit) != 0;
    // The alert module counts 1 as buy; the event's buy side is 0.
    const unsigned side = event.side == CloudAlertData::kSideBuy ? 1U : 0U;
    module.NotifyCloudAlertEvent(alert->name, alert->instrument,
                                 AlertTexts::FormatAlertArgumentValue(event.price, alert->precision), side, window,
                                 sound);
    return true;
}

bool CloudAlertManager::QueueEdit(const CloudAlertData& alert)
{
    CloudMessageManager* requests = m_links.requests ? m_links.requests() : nullptr;
    if (!requests)
        return false;
    // The alert's id is passed beside the request XML built from the record as it now stands.
    requests->EditAlert(CloudAlertData::WriteRequestXml(alert, true), alert.id);
    return true;
}
