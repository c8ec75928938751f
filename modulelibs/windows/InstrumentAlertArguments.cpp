/*
 * Offers quote fields of instruments as alert arguments and feeds them. Each argument in use is
 * counted per instrument ticker and field. The first usage of an instrument registers this object
 * as a quotes receiver with the instrument's provider, and the last usage removes it. OnQuote
 * turns a quote of a followed instrument into values of its fields in use and sends the alert
 * module only the values that changed. m_followed is read and changed only under m_lock, while
 * registering, unregistering and sending to the alert module happen after the lock is released.
 */
#include "modulelibs/windows/InstrumentAlertArguments.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/modules/AlertExprArgValue.h"
#include "platform/modules/CurrentState.h"
#include "platform/modules/IAlertModule.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"

#include <utility>
#include <vector>

namespace
{
constexpr const char* kFile = "InstrumentAlertArguments.cpp";

// The moment of a state as the feed gives it. A state of an instrument that has not traded yet
// carries no time of its own: the feed's last time stands for it, so that such a value is not
// stamped with the machine's clock while the feed runs on another.
OleDate TimeOf(const Asset& asset, const CurrentState& state)
{
    if (state.GetTime().IsValid())
        return OleDate::FromQDateTime(state.GetTime().ToQDateTime());
    NDateTime last;
    if (const ProviderBase* provider = asset.GetProvider(); provider && provider->GetLastTime(last) && last.IsValid())
        return OleDate::FromQDateTime(last.ToQDateTime());
    return OleDate::Now();
}
}

AlertExprArgDesc InstrumentAlertArguments::Catalogue::Describe(const QString& moduleName, const Asset& asset,
                                                              int argumentId) const
{
    // A catalogue without a find function, an unknown field id, or an asset without a short name
    // all give an invalid descriptor.
    const std::optional<Field> field = find ? find(argumentId) : std::nullopt;
    const QString ticker = asset.GetShortName();
    if (!field || ticker.isEmpty())
        return {};
    // The name says which instrument fired, in the popup, the lists and the mail alike.
    return AlertExprArgDesc(moduleName, static_cast<std::uint32_t>(argumentId),
                            QStringLiteral("%1 %2").arg(ticker, field->caption), description, ticker);
}

InstrumentAlertArguments::Services InstrumentAlertArguments::Services::OfApplication()
{
    // Both functions look the mediator up at every call rather than once, and give null while
    // there is none.
    return {[] {
                IAppMediator* mediator = PluginBase::GetAppMediator();
                return mediator ? mediator->GetDefaultProvider() : nullptr;
            },
            [] {
                IAppMediator* mediator = PluginBase::GetAppMediator();
                return mediator ? mediator->GetAlertsInterface() : nullptr;
            }};
}

InstrumentAlertArguments::InstrumentAlertArguments(QString moduleName, Catalogue catalogue, Services services)
    : m_moduleName(std::move(moduleName))
    , m_catalogue(std::move(catalogue))
    , m_services(std::move(services))
    , m_lock(QStringLiteral("InstrumentAlertArguments::followed"))
{
}

// The providers may be gone by now: the library stops following in its shut-down.
InstrumentAlertArguments::~InstrumentAlertArguments() = default;

void InstrumentAlertArguments::PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values)
{
    IAlertModule* alerts = m_services.alerts ? m_services.alerts() : nullptr;
    // Values are dropped when there is no alert module or the list is null.
    if (alerts && values)
        alerts->OnUpdateArgListValues(std::move(values));
}

void InstrumentAlertArguments::NotifyArgumentDestroyed(const AlertExprArgDesc& argument)
{
    if (IAlertModule* alerts = m_services.alerts ? m_services.alerts() : nullptr)
        alerts->OnArgDestroyed(argument);
}

bool InstrumentAlertArguments::IsArgumentValid(const AlertExprArgDesc& argument)
{
    // An argument belongs here when it comes from a module of this name, is not series-based,
    // names a field the catalogue knows, and carries an instrument ticker.
    return argument.IsValid() && argument.GetSourceModuleName() == m_moduleName && !argument.IsSeriesBased()
           && m_catalogue.find && m_catalogue.find(static_cast<int>(argument.GetBaseArgumentSourceID()))
           && !argument.GetInstrument().isEmpty();
}

std::optional<Asset> InstrumentAlertArguments::Resolve(const QString& ticker) const
{
    ProviderBase* provider = m_services.provider ? m_services.provider() : nullptr;
    if (!provider)
        return std::nullopt;
    // Searches the default provider's assets one by one by short name. The first match wins, so of
    // two assets sharing a short name the one listed first is used.
    for (const Asset& asset : provider->GetAllAssets())
    {
        if (asset.GetShortName() == ticker)
            return asset;
    }
    return std::nullopt;
}

bool InstrumentAlertArguments::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    if (!IsArgumentValid(argument))
        return false;
    const QString ticker = argument.GetInstrument();
    const int field = static_cast<int>(argument.GetBaseArgumentSourceID());
    const std::optional<Asset> asset = Resolve(ticker);
    if (!asset || !asset->GetProvider())
        return false;
    bool first = false;
    {
        const SafeAutoLock lock(m_lock, "InstrumentAlertArguments::AddArgumentUsage", kFile);
        // operator[] creates the entry for a new ticker. An entry with no fields yet marks the
        // first usage, which is the only one that registers with the provider. Example: two alerts
        // on the same ticker and field make a count of 2 but register once.
        Followed& followed = m_followed[ticker];
        first = followed.fields.empty();
        followed.asset = *asset;
        ++followed.fields[field];
    }
    // The provider is called outside the lock. When it refuses, the count just added is taken
    // back, and the field and the ticker's entry are dropped once nothing else uses them.
    if (!first || asset->GetProvider()->AddQuotesReceiver(this, *asset))
        return true;
    // The provider refused the instrument: the usage is not counted.
    const SafeAutoLock lock(m_lock, "InstrumentAlertArguments::AddArgumentUsage", kFile);
    const auto found = m_followed.find(ticker);
    if (found != m_followed.end() && --found->second.fields[field] <= 0)
    {
        found->second.fields.erase(field);
        if (found->second.fields.empty())
            m_followed.erase(found);
    }
    return false;
}

void InstrumentAlertArguments::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    if (!IsArgumentValid(argument))
        return;
    const int field = static_cast<int>(argument.GetBaseArgumentSourceID());
    std::optional<Asset> unfollowed;
    {
        const SafeAutoLock lock(m_lock, "InstrumentAlertArguments::RemoveArgumentUsage", kFile);
        const auto found = m_followed.find(argument.GetInstrument());
        if (found == m_followed.end())
            return;
        Followed& followed = found->second;
        const auto count = followed.fields.find(field);
        if (count == followed.fields.end())
            return;
        // Only the last usage of a field removes the field and its last sent value, so a later
        // usage sends its value afresh. Only the last field of an instrument unregisters it.
        if (--count->second > 0)
            return;
        followed.fields.erase(count);
        followed.lastValues.erase(field);
        if (followed.fields.empty())
        {
            unfollowed = followed.asset;
            m_followed.erase(found);
        }
    }
    // The asset is copied inside the lock and unregistered after the lock is released.
    if (unfollowed && unfollowed->GetProvider())
        unfollowed->GetProvider()->RemoveQuotesReceiver(this, *unfollowed);
}

int InstrumentAlertArguments::UsageCount(const AlertExprArgDesc& argument) const
{
    const SafeAutoLock lock(m_lock, "InstrumentAlertArguments::UsageCount", kFile);
    const auto found = m_followed.find(argument.GetInstrument());
    if (found == m_followed.end())
        return 0;
    const auto count = found->second.fields.find(static_cast<int>(argument.GetBaseArgumentSourceID()));
    return count == found->second.fields.end() ? 0 : count->second;
}

void InstrumentAlertArguments::OnQuote(const Asset& asset, const CurrentState& state)
{
    std::vector<std::pair<AlertExprArgDesc, AlertExprArgValue>> values;
    {
        const SafeAutoLock lock(m_lock, "InstrumentAlertArguments::OnQuote", kFile);
        const auto found = m_followed.find(asset.GetShortName());
        if (found == m_followed.end())
            return;
        Followed& followed = found->second;
        // TimeOf may ask the provider for its last time, and one time is stamped on every field of
        // this quote.
        const OleDate time = TimeOf(followed.asset, state);
        for (const auto& [fieldId, count] : followed.fields)
        {
            const std::optional<Field> field = m_catalogue.find(fieldId);
            const ValueCS* value = field ? state.Find(field->series) : nullptr;
            // Fields the quote does not carry, or carries without a value, are skipped and keep
            // their last value.
            if (!value || !value->HasValue())
                continue;
            const double number = value->GetDouble();
            const auto last = followed.lastValues.find(fieldId);
            // A value equal to the last one sent for the field is not sent again. Example: 12.5
            // then 12.5 is sent once, while 12.5 then 12.6 is sent twice.
            if (last != followed.lastValues.end() && last->second == number)
                continue;
            followed.lastValues[fieldId] = number;
            values.emplace_back(Describe(asset, fieldId), AlertExprArgValue(number, field->decimals, time));
        }
    }
    // The last values were already recorded under the lock, so when there is no alert module here,
    // a value is sent at a later quote only if it changes.
    IAlertModule* alerts = m_services.alerts ? m_services.alerts() : nullptr;
    if (!alerts)
        return;
    for (const auto& [argument, value] : values)
        alerts->OnUpdateArgValue(argument, value);
}

void InstrumentAlertArguments::StopFollowing()
{
    std::vector<Asset> followed;
    {
        // The map is emptied under the lock and the providers are called afterwards, so a quote
        // arriving in between finds no followed instrument.
        const SafeAutoLock lock(m_lock, "InstrumentAlertArguments::StopFollowing", kFile);
        for (const auto& [ticker, entry] : m_followed)
            followed.push_back(entry.asset);
        m_followed.clear();
    }
    for (const Asset& asset : followed)
    {
        if (asset.GetProvider())
            asset.GetProvider()->RemoveQuotesReceiver(this, asset);
    }
}
