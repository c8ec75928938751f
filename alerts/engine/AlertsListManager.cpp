/*
 * Keeps the alerts by id and by name and, for each argument descriptor, a link that holds the
 * alerts using it, each beside one AlertTestRecord, all read and written under m_lock. A value is
 * stored into the link's registry entry (StoreLinkedValue), the link may be warmed and planned
 * ahead (PrefetchLinks, PrefetchLinkedAlerts), and ExecuteLinkedAlerts then either books the time
 * as quiet or lets each record say whether its alert is skipped, only notes the time, or is
 * tested. Quiet times must reach the records (CatchUp), and times noted in records must reach the
 * alerts' rings (WriteNotedTimes), before an alert is read, edited, removed or has its record made
 * anew. Every change of an alert goes through Refresh, which remakes its records and drops the
 * link's plan and quiet band.
 */
#include "alerts/engine/AlertsListManager.h"

#include "alerts/engine/AlertLog.h"
#include "alerts/engine/AlertModule.h"
#include "alerts/engine/IAlertsMediator.h"
#include "alerts/engine/Prefetch.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/AlertSettingsNode.h"
#include "platform/settings/Settings.h"

#include <algorithm>
#include <bit>
#include <unordered_set>
#include <utility>

namespace
{
constexpr const char* kFile = "AlertsListManager";
// Sixty-five '=' characters, framing each alert's block in LogAlertsState.
const QString kSeparator(65, QLatin1Char('='));
}

AlertsListManager::AlertsListManager(AlertModule& module)
    : m_module(module)
{
}

AlertsListManager::~AlertsListManager()
{
    // Clear writes back every noted time before the alerts leave, so whoever still holds one finds
    // its ring complete.
    Clear();
}

// Adds the alert, or replaces the one stored under its id, and returns the id. An alert without an
// id takes the one after m_lastId: with m_lastId at 41 it gets 42.
std::uint32_t AlertsListManager::InsertAlert(const std::shared_ptr<BLAlert>& alert)
{
    std::shared_ptr<BLAlert> replaced;
    const SafeAutoLock lock(m_lock, "AlertsListManager::InsertAlert", kFile);
    if (alert->GetId() == BLAlert::kNoId)
    {
        alert->SetId(++m_lastId);
    }
    else
    {
        const auto found = m_alerts.find(alert->GetId());
        // Only a different object with the same id is replaced; the same object inserted again
        // keeps its place and only has its links refreshed below.
        if (found != m_alerts.end() && found->second != alert)
        {
            replaced = found->second;
            m_names.erase(replaced->Name());
            for (const AlertExprArgDesc& argument : replaced->UsedArguments())
                RemoveLink(argument, replaced->GetId());
            // The old alert's links to the arguments it names are gone by now, but links it kept
            // to other arguments may still owe times; they are written back before its firing
            // state is taken.
            WriteNotedTimes(*replaced);
            // Saving a copy taken before the alert fired must not arm it again.
            if (alert->HasSameDefinition(*replaced))
                alert->TakeFiringState(*replaced);
        }
    }
    const std::uint32_t id = alert->GetId();
    // Stored before the links are made: UpdateLink looks the id up in m_alerts and does nothing
    // for an id it cannot find.
    m_alerts[id] = alert;
    for (const AlertExprArgDesc& argument : alert->UsedArguments())
        UpdateLink(argument, id);
    m_names.insert(alert->Name());
    return id;
}

bool AlertsListManager::RemoveAlert(std::uint32_t alertId)
{
    // False when the id was unknown; the removed alert itself is dropped here.
    return TakeAlert(alertId) != nullptr;
}

std::shared_ptr<BLAlert> AlertsListManager::TakeAlert(std::uint32_t alertId)
{
    std::shared_ptr<BLAlert> removed;
    const SafeAutoLock lock(m_lock, "AlertsListManager::RemoveAlert", kFile);
    // Every link is scanned, not only those of the alert's named arguments, since it may still be
    // linked to an argument it no longer names. A link left without alerts is erased on the way.
    for (auto link = m_links.begin(); link != m_links.end();)
    {
        // Unlink writes the record's noted times into the alert before dropping it, so the alert
        // handed back has a complete ring.
        Unlink(link->first, link->second, alertId);
        link = link->second.alerts.empty() ? m_links.erase(link) : std::next(link);
    }
    const auto found = m_alerts.find(alertId);
    // An unknown id still had its links scanned above, but gets no log entry.
    if (found == m_alerts.end())
        return nullptr;
    removed = found->second;
    m_module.GetAlertLog().AddLog(AlertLog::eRemoved, removed->GetDescription(BLAlert::kNoSide));
    m_names.erase(removed->Name());
    m_alerts.erase(found);
    return removed;
}

void AlertsListManager::Clear()
{
    // Destroyed after the lock is released: the alerts give their arguments back then.
    decltype(m_links) links;
    decltype(m_alerts) alerts;
    decltype(m_changeRequests) changeRequests;
    const SafeAutoLock lock(m_lock, "AlertsListManager::Clear", kFile);
    // Whoever still holds an alert finds its ring as its tests left it.
    for (auto& [descriptor, entry] : m_links)
        WriteNotedTimes(descriptor, entry);
    // Swapping empties the members under the lock, while the old contents wait in the locals
    // declared before it.
    links.swap(m_links);
    alerts.swap(m_alerts);
    changeRequests.swap(m_changeRequests);
    m_names.clear();
}

// This overload writes back the alert's noted times, as the caller may read its ring through the
// iterator; the const overload leaves them in the records.
AlertsListManager::CIterator AlertsListManager::Find(std::uint32_t alertId)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::Find", kFile);
    const auto found = m_alerts.find(alertId);
    if (found != m_alerts.end())
        WriteNotedTimes(*found->second);
    return CIterator(this, found);
}

AlertsListManager::CConstIterator AlertsListManager::Find(std::uint32_t alertId) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::Find", kFile);
    return CConstIterator(this, m_alerts.find(alertId));
}

bool AlertsListManager::Contains(std::uint32_t alertId) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::Find", kFile);
    return m_alerts.count(alertId) > 0;
}

std::size_t AlertsListManager::Count() const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::Count", kFile);
    return m_alerts.size();
}

std::uint32_t AlertsListManager::LastId() const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::LastId", kFile);
    return m_lastId;
}

std::vector<std::uint32_t> AlertsListManager::Ids() const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::Ids", kFile);
    // The ids are copied under the lock, so the caller can walk them without holding it.
    std::vector<std::uint32_t> ids;
    ids.reserve(m_alerts.size());
    for (const auto& [id, alert] : m_alerts)
        ids.push_back(id);
    return ids;
}

std::optional<std::uint32_t> AlertsListManager::FindIdByName(const QString& name) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::FindIdByName", kFile);
    // A linear scan over the alerts: m_names holds names only, not their ids. The first alert with
    // the name is returned.
    for (const auto& [id, alert] : m_alerts)
    {
        if (alert->Name() == name)
            return id;
    }
    return std::nullopt;
}

std::shared_ptr<BLAlert> AlertsListManager::CloneAlert(std::uint32_t alertId) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::CloneAlert", kFile);
    const auto found = m_alerts.find(alertId);
    // The copy keeps the id, so inserting the edited copy later replaces the original and, when
    // the definition is unchanged, takes over its firing state.
    return found == m_alerts.end() ? nullptr : std::make_shared<BLAlert>(*found->second);
}

QString AlertsListManager::GetAlertStringParam(std::uint32_t alertId, int selector) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::GetAlertStringParam", kFile);
    const auto found = m_alerts.find(alertId);
    if (found == m_alerts.end())
        return QString();
    if (selector == eAssociatedArgName)
        return found->second->GetAssociatedArg().GetArgumentName();
    if (selector == eName)
        return found->second->Name();
    // Selectors other than these two, like an unknown id, give an empty string.
    return QString();
}

bool AlertsListManager::SetAlertStringParam(std::uint32_t alertId, const QString& name)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::SetAlertStringParam", kFile);
    const auto found = m_alerts.find(alertId);
    // An empty name is refused.
    if (found == m_alerts.end() || name.isEmpty())
        return false;
    BLAlert& alert = *found->second;
    // Renaming an alert to its own name succeeds without touching m_names.
    if (alert.Name() == name)
        return true;
    // Two alerts of one name would share one entry of the name set.
    if (m_names.count(name) > 0)
        return false;
    // The old name goes before the new one comes, so m_names holds one name per alert.
    m_names.erase(alert.Name());
    alert.Properties().SetName(name);
    m_names.insert(name);
    return true;
}

bool AlertsListManager::GetAlertBoolParam(std::uint32_t alertId, int selector) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::GetAlertBoolParam", kFile);
    const auto found = m_alerts.find(alertId);
    if (found == m_alerts.end())
        return false;
    const BLAlert& alert = *found->second;
    switch (selector)
    {
    case eWindow:
        return alert.Properties().Window();
    case eSound:
        return alert.Properties().Sound();
    case eMail:
        return alert.Properties().Mail();
    case eActive:
        // Reported active only when it may also run, matching the toggle below, which leaves the
        // flag of an alert that may not run as it is.
        return alert.IsActive() && alert.IsExecuteAllowed();
    case eOnlyOnce:
        return alert.Properties().OnlyOnce();
    case eSynchronious:
        return alert.Properties().Synchronious();
    case eExecuteAllowed:
        return alert.IsExecuteAllowed();
    default:
        return false;
    }
}

void AlertsListManager::ToggleAlertBoolParam(std::uint32_t alertId, int selector)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::ToggleAlertBoolParam", kFile);
    const auto found = m_alerts.find(alertId);
    if (found == m_alerts.end())
        return;
    BLAlert& alert = *found->second;
    AlertProps& properties = alert.Properties();
    switch (selector)
    {
    case eWindow:
        properties.SetWindow(!properties.Window());
        break;
    case eSound:
        properties.SetSound(!properties.Sound());
        break;
    case eMail:
        properties.SetMail(!properties.Mail());
        break;
    case eActive:
        // An alert that may not run keeps its flag, and the log gets no edit that did not happen.
        if (!alert.IsExecuteAllowed())
            return;
        alert.SetActive(!alert.IsActive());
        break;
    case eOnlyOnce:
        properties.SetOnlyOnce(!properties.OnlyOnce());
        break;
    case eSynchronious:
        properties.SetSynchronious(!properties.Synchronious());
        break;
    default:
        break;
    }
    // PlanTests reads whether the alert is active and allowed to run, OnlyOnce and Synchronious,
    // so every record of the alert is made anew after a toggle.
    Refresh(alert);
    m_module.GetAlertLog().AddLog(AlertLog::eEdited, alert.GetDescription(BLAlert::kNoSide));
}

bool AlertsListManager::AlertNameAvailable(const QString& name) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::AlertNameAvailable", kFile);
    return m_names.count(name) == 0;
}

QString AlertsListManager::GetNewAlertName(const QSet<QString>& alsoTaken) const
{
    // Tries "Alert (1)", "Alert (2)" and so on, and returns the first one that is free in
    // alsoTaken, locally and in the cloud: with 1 and 2 taken it gives "Alert (3)". Each local
    // check takes the lock on its own.
    for (int number = 1;; ++number)
    {
        const QString name = QStringLiteral("Alert (%1)").arg(number);
        if (!alsoTaken.contains(name) && AlertNameAvailable(name) && !m_module.Mediator().CloudAlertExists(name))
            return name;
    }
}

bool AlertsListManager::IsLocalAlertEditable(std::uint32_t alertId) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::IsLocalAlertEditable", kFile);
    const auto found = m_alerts.find(alertId);
    // Editable only when both sides name valid arguments; an unknown id is not.
    return found != m_alerts.end() && found->second->SellSide().HasValidArgumentNames()
           && found->second->BuySide().HasValidArgumentNames();
}

std::vector<BasicAlertInfo> AlertsListManager::GatherAssociatedAlertsInfo(const AlertExprArgDesc& descriptor) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::GatherAssociatedAlertsInfo", kFile);
    std::vector<BasicAlertInfo> alerts;
    // One entry per linked alert, in link order, and none for a descriptor without a link.
    const auto found = m_links.find(descriptor);
    if (found == m_links.end())
        return alerts;
    for (const LinkedAlert& linked : found->second.alerts)
        alerts.emplace_back(linked.alert->Name());
    return alerts;
}

void AlertsListManager::RemoveLink(const AlertExprArgDesc& descriptor)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::RemoveLink", kFile);
    const auto link = m_links.find(descriptor);
    if (link == m_links.end())
        return;
    // Every record's noted times, including the quiet times CatchUp hands them first, go back to
    // the alerts before the link is dropped.
    WriteNotedTimes(link->first, link->second);
    m_links.erase(link);
}

void AlertsListManager::RemoveLink(const AlertExprArgDesc& descriptor, std::uint32_t alertId)
{
    // No link holds kNoId, so the lock is not taken.
    if (alertId == BLAlert::kNoId)
        return;
    const SafeAutoLock lock(m_lock, "AlertsListManager::RemoveLink", kFile);
    const auto link = m_links.find(descriptor);
    if (link == m_links.end())
        return;
    Unlink(link->first, link->second, alertId);
    // An empty link is erased, so m_links holds only descriptors that still have alerts.
    if (link->second.alerts.empty())
        m_links.erase(link);
}

// Called with the lock held. The record and its alert are erased at the same index, keeping
// records[i] beside alerts[i].
void AlertsListManager::Unlink(const AlertExprArgDesc& descriptor, Links& links, std::uint32_t alertId)
{
    std::vector<LinkedAlert>& alerts = links.alerts;
    const auto found = std::find_if(alerts.begin(), alerts.end(), [alertId](const LinkedAlert& linked) {
        return linked.alert->GetId() == alertId;
    });
    if (found == alerts.end())
        return;
    // Quiet times booked for the link belong in the record before the record's own noted times are
    // written back.
    links.CatchUp();
    links.records[static_cast<std::size_t>(found - alerts.begin())].WriteNotedTimes(*found->alert, descriptor);
    // The plan and the quiet band were made with the record that is about to go.
    links.Changed();
    links.records.erase(links.records.begin() + (found - alerts.begin()));
    alerts.erase(found);
}

void AlertsListManager::UpdateLink(const AlertExprArgDesc& descriptor, std::uint32_t alertId)
{
    if (alertId == BLAlert::kNoId)
        return;
    const SafeAutoLock lock(m_lock, "AlertsListManager::UpdateLink", kFile);
    const auto alert = m_alerts.find(alertId);
    if (alert == m_alerts.end())
        return;
    // operator[] makes an empty link on the descriptor's first use; its entry is then looked up
    // below.
    Links& links = m_links[descriptor];
    std::vector<LinkedAlert>& alerts = links.alerts;
    // The entry made since, when the one noted has left the registry; the records were made
    // against the one noted.
    if (!links.entry || !links.entry->IsRegistered())
    {
        links.entry = m_module.Arguments().Find(descriptor);
        // Every record of the link is remade against the new entry, not only this alert's.
        for (std::size_t i = 0; i < alerts.size(); ++i)
            Refresh(descriptor, links, i);
    }
    const auto linked = std::find_if(alerts.begin(), alerts.end(), [alertId](const LinkedAlert& linkedAlert) {
        return linkedAlert.alert->GetId() == alertId;
    });
    // Taken before push_back: for a new alert it equals the old size, so with three alerts linked
    // the index is 3, the slot push_back fills.
    const auto index = static_cast<std::size_t>(linked - alerts.begin());
    if (linked == alerts.end())
    {
        alerts.push_back(LinkedAlert{alert->second, {}});
        links.records.emplace_back();
    }
    // Also an alert linked already: inserted anew in place of itself, it may have changed.
    Refresh(descriptor, links, index);
}

// The order matters: CatchUp puts the quiet times into the records, Changed drops the plan and
// band, and the old record writes its noted times back before it is replaced, because the new
// record reads the ring from the alert.
void AlertsListManager::Refresh(const AlertExprArgDesc& descriptor, Links& links, std::size_t index)
{
    LinkedAlert& linked = links.alerts[index];
    links.CatchUp();
    links.Changed();
    links.records[index].WriteNotedTimes(*linked.alert, descriptor);
    links.records[index] = AlertTestRecord(*linked.alert, descriptor, links.entry.get());
    // The memory that Prefetch later warms when this record sends its alert to test.
    linked.tested = linked.alert->GetTestedMemory();
}

void AlertsListManager::Refresh(BLAlert& alert)
{
    // Each record made anew below sets the alert's decided flag again when it decides for it, so
    // afterwards the flag reflects only current records.
    AlertTestRecord::ForgetRecords(alert);
    for (const AlertExprArgDesc& argument : alert.UsedArguments())
    {
        // Only links of the arguments the alert names are visited; a descriptor without a link has
        // no record to remake.
        const auto link = m_links.find(argument);
        if (link == m_links.end())
            continue;
        std::vector<LinkedAlert>& alerts = link->second.alerts;
        const auto found = std::find_if(alerts.begin(), alerts.end(), [&alert](const LinkedAlert& linked) {
            return linked.alert.get() == &alert;
        });
        if (found != alerts.end())
            Refresh(link->first, link->second, static_cast<std::size_t>(found - alerts.begin()));
    }
}

std::size_t AlertsListManager::LinkCount(const AlertExprArgDesc& descriptor) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::LinkCount", kFile);
    const auto found = m_links.find(descriptor);
    return found == m_links.end() ? 0 : found->second.alerts.size();
}

// Called with the lock held; null for a descriptor without a link.
AlertsListManager::Links* AlertsListManager::FindLinks(const AlertExprArgDesc& descriptor)
{
    const auto found = m_links.find(descriptor);
    return found == m_links.end() ? nullptr : &found->second;
}

std::optional<bool> AlertsListManager::StoreLinkedValue(const Links* links, int precision, double value)
{
    // Nothing is stored when there is no link, the link has no entry, or the entry left the
    // registry.
    if (!links || !links->entry || !links->entry->IsRegistered())
        return std::nullopt;
    // A registered entry is the registry's entry for the descriptor. One that leaves the
    // registry meanwhile either has no user left and refuses the value, or was dropped with
    // the whole registry and takes it as the registry would have just before.
    return links->entry->SetValueInUse(precision, value);
}

std::optional<bool> AlertsListManager::StoreLinkedValue(const AlertExprArgDesc& descriptor, int precision,
                                                        double value)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::StoreLinkedValue", kFile);
    return StoreLinkedValue(FindLinks(descriptor), precision, value);
}

void AlertsListManager::ExecuteLinkedAlerts(const AlertExprArgDesc& descriptor, const OleDate& time)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::ExecuteLinkedAlerts", kFile);
    // A descriptor without a link runs nothing.
    if (Links* links = FindLinks(descriptor))
        ExecuteLinkedAlerts(*links, descriptor, time);
}

void AlertsListManager::ExecuteLinkedAlerts(Links& links, const AlertExprArgDesc& descriptor, const OleDate& time)
{
    const Argument* entry = links.entry.get();
    // Without an entry, a default-constructed Reading is passed on to the records.
    const Argument::Reading reading = entry ? entry->Read() : Argument::Reading();
    // A quiet value touches no record and no alert: only its time is booked in the link.
    if (links.IsQuietFor(reading, time))
    {
        // The alerts that fired owe the times from the first one on, so that whoever reads
        // an alert's ring finds them.
        if (links.quietTimesCount == 0 && links.quiet.notes)
        {
            for (std::size_t i = 0; i < links.alerts.size(); ++i)
                links.records[i].OweQuietTimes(*links.alerts[i].alert);
        }
        // The count keeps growing while the slot wraps: with two slots, the third quiet time, at
        // count 2, overwrites the first. CatchUp later hands the whole count over, so each record
        // turns its ring once for every time.
        links.quietTimes[links.quietTimesCount++ % links.quietTimes.size()] = time.Value();
        // The band requires a time later than latest, so a later value at this time or an earlier
        // one is not quiet.
        links.quiet.latest = time.Value();
        // Any plan was made for this very value, and it is spent.
        links.planned = false;
        return;
    }
    // The records must hold the quiet times booked so far before they are asked about this value,
    // or they would compare against rings missing those times.
    links.CatchUp();
    // Skipped when PrefetchLinkedAlerts has just warmed this link.
    PrefetchUnlessAsked(links, reading, time);
    // Each record changes at most itself below: the effects planned for the others hold.
    const bool planned = links.IsPlannedFor(reading, time);
    links.Changed();
    for (std::size_t i = 0; i < links.alerts.size(); ++i)
    {
        AlertTestRecord& record = links.records[i];
        // The planned effects are used only when they were made for this exact value and time.
        switch (planned ? links.plannedEffects[i] : record.EffectOf(reading, time))
        {
        case AlertTestRecord::Effect::eNone:
            break;
        case AlertTestRecord::Effect::eNoteTime:
            record.NoteTime(links.alerts[i].alert, descriptor, time);
            break;
        case AlertTestRecord::Effect::eTest:
        {
            BLAlert& alert = *links.alerts[i].alert;
            // The record's own noted times go back first, then those of links the alert kept to
            // other arguments, so the test reads a complete ring.
            record.WriteNotedTimes(alert, descriptor);
            WriteNotedTimes(alert);
            alert.MarkArgumentUpdated(descriptor, entry);
            if (alert.CheckArgumentTime(descriptor, time, entry))
                alert.Execute();
            // A test may change the alert, so no plan made before it holds for later values.
            links.planned = false;
            // Renew rereads only the state when the form was read, and otherwise remakes the whole
            // record.
            record.Renew(alert, descriptor, entry);
            links.alerts[i].tested = alert.GetTestedMemory();
            // Tested through a link it kept to an argument it no longer compares: the record
            // of the argument it does compare copied what the test may have changed.
            if (record.TestsAlways() && !record.ComparesItsArgumentAlone() && alert.IsDecidedByRecord())
                Refresh(alert);
            break;
        }
        }
    }
    // The band is rebuilt from the records as this value left them.
    links.LearnQuiet();
}

void AlertsListManager::Links::CatchUp()
{
    if (quietTimesCount == 0)
        return;
    // Every record takes the booked times, and the count is reset so they are applied once.
    for (AlertTestRecord& record : records)
        record.NoteQuietTimes(quietTimes, quietTimesCount);
    quietTimesCount = 0;
}

void AlertsListManager::Links::LearnQuiet()
{
    quiet = AlertTestRecord::QuietBand();
    // all_of stops at the first record that cannot tell: quietKnown is then false and the band
    // only partly narrowed.
    quietKnown = std::all_of(records.begin(), records.end(),
                             [this](const AlertTestRecord& record) { return record.NarrowQuietBand(quiet); });
}

void AlertsListManager::Links::Changed()
{
    // Called before any record of the link changes: the plan and the band were made from the
    // records as they were.
    planned = false;
    quietKnown = false;
}

bool AlertsListManager::Links::IsPlannedFor(const Argument::Reading& reading, const OleDate& time) const
{
    // The same bits: a value that is not a number is planned for too.
    return planned && reading.registered && std::bit_cast<std::uint64_t>(reading.value) == std::bit_cast<std::uint64_t>(plannedValue)
           && std::bit_cast<std::uint64_t>(time.Value()) == std::bit_cast<std::uint64_t>(plannedTime.Value())
           && time.GetStatus() == plannedTime.GetStatus();
}

void AlertsListManager::WriteNotedTimes(const AlertExprArgDesc& descriptor, Links& links)
{
    // The quiet times go into the records first, then each record's noted times into its alert.
    links.CatchUp();
    for (std::size_t i = 0; i < links.records.size(); ++i)
        links.records[i].WriteNotedTimes(*links.alerts[i].alert, descriptor);
}

void AlertsListManager::WriteNotedTimes(const BLAlert& alert)
{
    // Only the record of an alert's one argument notes times, and that record is written back
    // before the alert is tested through it: this is for a test through a link the alert kept
    // to an argument it no longer uses.
    if (!alert.OwesNotedTimes())
        return;
    // Every link is scanned, since the alert may appear in several.
    for (auto& [descriptor, links] : m_links)
    {
        for (std::size_t i = 0; i < links.alerts.size(); ++i)
        {
            if (links.alerts[i].alert.get() != &alert)
                continue;
            // CatchUp hands the booked times to every record of the link, not only to this
            // alert's.
            links.CatchUp();
            links.records[i].WriteNotedTimes(*links.alerts[i].alert, descriptor);
        }
    }
}

// Here the records decide nothing: every alert linked to any of the values is marked and
// time-checked. Alerts run only after all marks, so an alert linked to several of the values sees
// them all updated, and added lets it run once.
void AlertsListManager::ExecuteLinkedAlerts(const std::vector<const AlertExprArgDesc*>& descriptors,
                                            const OleDate& time)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::ExecuteLinkedAlerts", kFile);
    std::vector<BLAlert*> toRun;
    std::vector<BLAlert*> touched;
    std::unordered_set<BLAlert*> added;
    for (const AlertExprArgDesc* descriptor : descriptors)
    {
        const auto found = m_links.find(*descriptor);
        if (found == m_links.end())
            continue;
        const Argument* entry = found->second.entry.get();
        found->second.CatchUp();
        PrefetchUnlessAsked(found->second, entry ? entry->Read() : Argument::Reading(), time);
        // Every record's noted times go back, since each linked alert is marked and may be tested
        // below.
        WriteNotedTimes(found->first, found->second);
        for (LinkedAlert& linked : found->second.alerts)
        {
            BLAlert* alert = linked.alert.get();
            WriteNotedTimes(*alert);
            alert->MarkArgumentUpdated(*descriptor, entry);
            if (alert->CheckArgumentTime(*descriptor, time, entry) && added.insert(alert).second)
                toRun.push_back(alert);
            // An alert linked through several of the values is listed once for each, and refreshed
            // as often below.
            touched.push_back(alert);
        }
    }
    for (BLAlert* alert : toRun)
        alert->Execute();
    // Also the records of links not among the values.
    for (BLAlert* alert : touched)
    {
        // A record on some other link that decides for the alert holds state this update may have
        // changed.
        if (alert->IsDecidedByRecord())
            Refresh(*alert);
    }
    // Every alert linked to the values may have changed, not only those that ran.
    for (const AlertExprArgDesc* descriptor : descriptors)
    {
        const auto found = m_links.find(*descriptor);
        if (found == m_links.end())
            continue;
        for (std::size_t i = 0; i < found->second.alerts.size(); ++i)
            Refresh(found->first, found->second, i);
    }
}

// Warms the link's records, unless the value is quiet, and its entry.
void AlertsListManager::PrefetchLinks(const Links* links, const AlertExprArgValue& upcoming)
{
    if (!links)
        return;
    // A value in the band reads no record.
    if (!links->IsQuietFor(Argument::Reading{true, true, upcoming.Value()}, upcoming.Timestamp()))
        PrefetchBytes(links->records.data(), links->records.size() * sizeof(AlertTestRecord));
    // The value is stored there first.
    PrefetchBytes(links->entry.get(), links->entry ? sizeof(Argument) : 0);
}

void AlertsListManager::PrefetchLinkedAlerts(Links* links, const AlertExprArgValue& upcoming) const
{
    // A value in the band reads no record and no alert.
    if (!links || links->IsQuietFor(Argument::Reading{true, true, upcoming.Value()}, upcoming.Timestamp()))
        return;
    // The plan is made from records that already hold the booked quiet times.
    links->CatchUp();
    // A fresh stamp tells PrefetchUnlessAsked that this link was just prefetched and planned.
    links->prefetchedAt = ++m_prefetches;
    Prefetch(*links, Argument::Reading{true, true, upcoming.Value()}, upcoming.Timestamp(), true);
}

void AlertsListManager::PrefetchUnlessAsked(const Links& links, const Argument::Reading& value,
                                            const OleDate& time) const
{
    // With m_prefetches at 7, a stamp of 7 or 6 skips the prefetch and a stamp of 5 does not; a
    // stamp of 0 means never asked.
    if (links.prefetchedAt == 0 || m_prefetches - links.prefetchedAt > 1)
        Prefetch(links, value, time, false);
}

void AlertsListManager::Prefetch(const Links& links, const Argument::Reading& value, const OleDate& time, bool plan)
{
    if (plan)
    {
        // One effect for each record, at the same index.
        links.plannedEffects.resize(links.records.size());
        links.plannedValue = value.value;
        links.plannedTime = time;
        links.planned = true;
    }
    for (std::size_t i = 0; i < links.alerts.size(); ++i)
    {
        const AlertTestRecord& record = links.records[i];
        const AlertTestRecord::Effect effect = record.EffectOf(value, time);
        if (plan)
            links.plannedEffects[i] = effect;
        switch (effect)
        {
        case AlertTestRecord::Effect::eNone:
            break;
        case AlertTestRecord::Effect::eNoteTime:
            break;
        case AlertTestRecord::Effect::eTest:
            // Only alerts sent to test are touched, at the memory noted when their record was last
            // made.
            links.alerts[i].alert->Prefetch(links.alerts[i].tested);
            break;
        }
    }
}

void AlertsListManager::DeactivateArgUsage(const AlertExprArgDesc& descriptor)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::DeactivateArgUsage", kFile);
    const auto found = m_links.find(descriptor);
    if (found == m_links.end())
        return;
    // A copy: giving the argument back may remove its link entry meanwhile.
    const std::vector<LinkedAlert> alerts = found->second.alerts;
    for (const LinkedAlert& linked : alerts)
    {
        // Giving the argument up may change the alert's links, which is why a copy of the list is
        // walked.
        linked.alert->DeactivateArgUsage(descriptor);
        // The alert changed, so each of its records is made anew.
        Refresh(*linked.alert);
    }
    // The alerts that stay linked to the argument no longer name it among their arguments.
    const auto left = m_links.find(descriptor);
    if (left == m_links.end())
        return;
    for (std::size_t i = 0; i < left->second.alerts.size(); ++i)
        Refresh(left->first, left->second, i);
}

std::vector<std::shared_ptr<BLAlert>> AlertsListManager::CopyAlertsOfRequest(std::uint32_t baseSourceId)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::CopyAlertsOfRequest", kFile);
    std::vector<std::shared_ptr<BLAlert>> originals;
    std::set<std::uint32_t> ids;
    for (const auto& [descriptor, links] : m_links)
    {
        // Only series-based descriptors of the given base source count.
        if (!descriptor.IsSeriesBased() || descriptor.GetBaseArgumentSourceID() != baseSourceId)
            continue;
        // An alert linked through several arguments of the request is re-bound once.
        for (const LinkedAlert& linked : links.alerts)
        {
            if (ids.insert(linked.alert->GetId()).second)
                originals.push_back(linked.alert);
        }
    }
    // Sorted by id, so the copies come out in a stable order whatever the order of the links.
    std::sort(originals.begin(), originals.end(),
              [](const std::shared_ptr<BLAlert>& a, const std::shared_ptr<BLAlert>& b) { return a->GetId() < b->GetId(); });
    // Copied after the walk: a copy takes uses of its arguments, which may change the links.
    std::vector<std::shared_ptr<BLAlert>> copies;
    copies.reserve(originals.size());
    for (const std::shared_ptr<BLAlert>& original : originals)
        copies.push_back(std::make_shared<BLAlert>(*original));
    return copies;
}

void AlertsListManager::CollectAlertsForChangeRequest(std::uint32_t baseSourceId, std::uint32_t newSourceId)
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::CollectAlertsForChangeRequest", kFile);
    // A request for the same base source is redirected rather than added: 7 to 9 and then 7 to 12
    // leave one request, 7 to 12.
    for (ChangeRequest& request : m_changeRequests)
    {
        // Through the id in between, the alerts would take and give back a use nobody serves.
        if (request.baseSourceId == baseSourceId)
        {
            request.newSourceId = newSourceId;
            return;
        }
    }
    m_changeRequests.push_back(ChangeRequest{baseSourceId, newSourceId});
}

std::vector<AlertsListManager::ChangeRequest> AlertsListManager::TakeChangeRequests()
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::TakeChangeRequests", kFile);
    // The list is handed over and left empty, so each request is taken once.
    return std::exchange(m_changeRequests, {});
}

bool AlertsListManager::RemoveIncompleteAlerts()
{
    decltype(m_alerts) alerts;
    {
        const SafeAutoLock lock(m_lock, "AlertsListManager::RemoveIncompleteAlerts", kFile);
        // The copy keeps the alerts alive and lets the loop walk them while the lock is not held.
        alerts = m_alerts;
    }
    bool complete = true;
    for (const auto& [id, alert] : alerts)
    {
        AlertExprArgDesc missing;
        {
            // Checked under the lock (the worker may release the alert's arguments meanwhile)
            // and removed after it: the windows take their own locks before this one.
            const SafeAutoLock lock(m_lock, "AlertsListManager::RemoveIncompleteAlerts", kFile);
            missing = alert->SellSide().ArgumentWithoutSource();
            if (!missing.IsValid())
                missing = alert->BuySide().ArgumentWithoutSource();
        }
        if (missing.IsValid())
        {
            // Called with the lock released.
            m_module.RemoveIncompleteAlertAndLog(id, missing);
            complete = false;
        }
    }
    // True only when no alert was removed.
    return complete;
}

void AlertsListManager::LogAlertsState(QString& out) const
{
    const SafeAutoLock lock(m_lock, "AlertsListManager::LogAlertsState", kFile);
    // One block per alert: id, name and OnlyOnce, then each side's state, between separators.
    for (const auto& [id, alert] : m_alerts)
    {
        out += QStringLiteral("\n\n") + kSeparator + QStringLiteral("\nTAlertId\tAlertName\tOnlyOnce\n");
        out += QStringLiteral("%1\t%2\t%3\n")
                   .arg(QString::number(id), alert->Name(), QString::number(int(alert->Properties().OnlyOnce())));
        out += QStringLiteral("SellSide:\n");
        alert->SellSide().LogState(out);
        out += QStringLiteral("\nBuySide:\n");
        alert->BuySide().LogState(out);
        out += kSeparator + QStringLiteral("\n");
    }
}

bool AlertsListManager::Serialise(Settings& node) const
{
    // False only for an invalid node; otherwise each alert adds one unnamed child.
    if (!node.IsValid())
        return false;
    const SafeAutoLock lock(m_lock, "AlertsListManager::Serialise", kFile);
    for (const auto& [id, alert] : m_alerts)
        alert->Serialize(node.AddUnnamed());
    return true;
}

bool AlertsListManager::Unserialise(const Settings& node)
{
    if (!node.IsValid())
    {
        // An invalid node is logged and nothing is read.
        AlertSettingsNode::WriteError("AlertsListManager::Unserialise", __LINE__,
                                      QStringLiteral("Moduł alertów: niepoprawna gałąź stanu zdefiniowanych alertów"));
        return false;
    }
    // Fetched and sorted before the lock is taken, then handed to each alert's Unserialize; null
    // when the mediator gives no list.
    std::optional<QStringList> instruments = m_module.Mediator().GetListedInstruments();
    if (instruments)
        std::sort(instruments->begin(), instruments->end());
    const QStringList* listed = instruments ? &*instruments : nullptr;
    const SafeAutoLock lock(m_lock, "AlertsListManager::Unserialise", kFile);
    ConstSettingsIterator children = node.IteratorUnnamed(1);
    while (children.Iterate())
    {
        auto alert = std::make_shared<BLAlert>(m_module);
        alert->Unserialize(children.Node(), QString(), listed);
        // An alert stored without an id comes in as new; the counter must never wrap to it.
        const std::uint32_t id = InsertAlert(alert);
        if (id != BLAlert::kNoId && id > m_lastId)
            m_lastId = id + 1;
    }
    return true;
}
