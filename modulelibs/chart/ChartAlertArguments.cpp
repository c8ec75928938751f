/*
 * Tracks which chart series an alert module may use as expression arguments, keyed by request id
 * and series id, and how many users each argument has. A chart opens a request with NewRequest,
 * passing the previous id so arguments in use follow it, then feeds values through Publish and
 * closes with EndRequest. The alert side registers users with AddArgumentUsage and
 * RemoveArgumentUsage. New values go only to arguments in use and only when they differ from the
 * last value delivered. All maps are guarded by m_lock, and calls to the alert module are
 * collected under the lock and made after it is released.
 */
#include "modulelibs/chart/ChartAlertArguments.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/modules/AlertExprArgValue.h"
#include "platform/modules/IAlertModule.h"

#include <QRandomGenerator>

#include <utility>

namespace
{
constexpr const char* kFile = "ChartAlertArguments.cpp";
}

ChartAlertArguments::ChartAlertArguments(QString moduleName, std::function<IAlertModule*()> alerts)
    : m_moduleName(std::move(moduleName))
    , m_alerts(std::move(alerts))
    , m_lock(QStringLiteral("ChartAlertArguments::used"))
    // Each run counts from elsewhere, so that an alert saved on a request of an earlier run does not
    // meet a chart of this one under the same id.
    , m_lastRequestId(QRandomGenerator::global()->bounded(1u << 30))
{
}

std::uint32_t ChartAlertArguments::NewRequest(std::uint32_t previous)
{
    std::uint32_t requestId = 0;
    std::vector<AlertExprArgDesc> moved;
    {
        const SafeAutoLock lock(m_lock, "ChartAlertArguments::NewRequest", kFile);
        // Ids grow from the random start, so each request in a run gets a new id.
        requestId = ++m_lastRequestId;
        // The series stay until the chart publishes its new ones, so that the re-bound arguments
        // are accepted under the new request.
        SeriesValues series;
        // The previous request's series are kept as keys with no value. Describe and IsLive accept
        // them, but ChangedValues skips them until Publish fills in values.
        if (const auto old = m_requests.find(previous); old != m_requests.end())
        {
            for (const auto& [seriesId, value] : old->second)
                series.emplace(seriesId, std::nullopt);
            m_requests.erase(old);
        }
        m_requests.emplace(requestId, std::move(series));
        // Previous 0 means there was no earlier request. Otherwise arguments in use on the
        // previous request are gathered so the module can be told of the new id.
        if (previous != 0)
        {
            for (const auto& [argument, usage] : m_used)
            {
                if (argument.GetBaseArgumentSourceID() == previous)
                    moved.push_back(argument);
            }
        }
    }
    // The alert module is called only after the lock is released.
    if (IAlertModule* alerts = Alerts())
    {
        for (const AlertExprArgDesc& argument : moved)
            alerts->OnUpdateArgRequestId(argument, requestId);
    }
    return requestId;
}

void ChartAlertArguments::EndRequest(std::uint32_t requestId)
{
    std::vector<AlertExprArgDesc> destroyed;
    {
        const SafeAutoLock lock(m_lock, "ChartAlertArguments::EndRequest", kFile);
        m_requests.erase(requestId);
        // Every user of an ended request is dropped regardless of its count, and the module hears
        // each argument destroyed.
        for (auto used = m_used.begin(); used != m_used.end();)
        {
            if (used->first.GetBaseArgumentSourceID() != requestId)
            {
                ++used;
                continue;
            }
            destroyed.push_back(used->first);
            used = m_used.erase(used);
        }
    }
    if (IAlertModule* alerts = Alerts())
    {
        for (const AlertExprArgDesc& argument : destroyed)
            alerts->OnArgDestroyed(argument);
    }
}

AlertExprArgDesc ChartAlertArguments::Describe(std::uint32_t requestId, int seriesId, const QString& ticker,
                                               const QString& seriesName) const
{
    {
        const SafeAutoLock lock(m_lock, "ChartAlertArguments::Describe", kFile);
        const auto request = m_requests.find(requestId);
        // An unknown request or series gives a default descriptor.
        if (request == m_requests.end() || !request->second.contains(seriesId))
            return {};
    }
    return AlertExprArgDesc::SeriesBased(m_moduleName, requestId, static_cast<std::uint32_t>(seriesId), ticker,
                                         QStringLiteral("Wykres: %1").arg(seriesName),
                                         QStringLiteral("Ostatnia wartość serii wykresu"));
}

void ChartAlertArguments::Publish(std::uint32_t requestId, const SeriesValues& values)
{
    std::vector<AlertExprArgDesc> destroyed;
    std::vector<Delivery> deliveries;
    {
        const SafeAutoLock lock(m_lock, "ChartAlertArguments::Publish", kFile);
        const auto request = m_requests.find(requestId);
        if (request == m_requests.end())
            return;
        // The published set replaces the request's series outright. Arguments in use whose series
        // is absent from it are dropped and reported destroyed.
        request->second = values;
        for (auto used = m_used.begin(); used != m_used.end();)
        {
            const AlertExprArgDesc& argument = used->first;
            if (argument.GetBaseArgumentSourceID() != requestId
                || values.contains(static_cast<int>(argument.GetExtendedArgumentSourceID())))
            {
                ++used;
                continue;
            }
            destroyed.push_back(argument);
            used = m_used.erase(used);
        }
        // Computed under the lock because ChangedValues writes each argument's last delivered
        // value.
        deliveries = ChangedValues(requestId);
    }
    if (IAlertModule* alerts = Alerts())
    {
        for (const AlertExprArgDesc& argument : destroyed)
            alerts->OnArgDestroyed(argument);
    }
    Deliver(deliveries);
}

std::vector<ChartAlertArguments::Delivery> ChartAlertArguments::ChangedValues(std::uint32_t requestId)
{
    std::vector<Delivery> deliveries;
    const auto request = m_requests.find(requestId);
    if (request == m_requests.end())
        return deliveries;
    for (auto& [argument, usage] : m_used)
    {
        if (argument.GetBaseArgumentSourceID() != requestId)
            continue;
        const auto series = request->second.find(static_cast<int>(argument.GetExtendedArgumentSourceID()));
        if (series == request->second.end() || !series->second || usage.lastValue == series->second->value)
            continue;
        usage.lastValue = series->second->value;
        deliveries.push_back({argument, *series->second});
    }
    return deliveries;
}

void ChartAlertArguments::Deliver(const std::vector<Delivery>& deliveries) const
{
    IAlertModule* alerts = Alerts();
    if (!alerts)
        return;
    for (const Delivery& delivery : deliveries)
    {
        const OleDate& time = delivery.value.time;
        // A value without a valid time is stamped with the current time.
        alerts->OnUpdateArgValue(delivery.argument, AlertExprArgValue(delivery.value.value, delivery.value.decimals,
                                                                      time.IsValid() ? time : OleDate::Now()));
    }
}

void ChartAlertArguments::PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values)
{
    IAlertModule* alerts = Alerts();
    if (alerts && values)
        alerts->OnUpdateArgListValues(std::move(values));
}

void ChartAlertArguments::NotifyArgumentDestroyed(const AlertExprArgDesc& argument)
{
    if (IAlertModule* alerts = Alerts())
        alerts->OnArgDestroyed(argument);
}

bool ChartAlertArguments::IsLive(const AlertExprArgDesc& argument) const
{
    // Called with m_lock held. A series counts as live as soon as its request lists it, even
    // before it has a value.
    const auto request = m_requests.find(argument.GetBaseArgumentSourceID());
    return request != m_requests.end()
           && request->second.contains(static_cast<int>(argument.GetExtendedArgumentSourceID()));
}

bool ChartAlertArguments::IsArgumentValid(const AlertExprArgDesc& argument)
{
    // Refuses invalid or non series-based arguments and those of another module before taking the
    // lock.
    if (!argument.IsValid() || !argument.IsSeriesBased() || argument.GetSourceModuleName() != m_moduleName)
        return false;
    const SafeAutoLock lock(m_lock, "ChartAlertArguments::IsArgumentValid", kFile);
    return IsLive(argument);
}

bool ChartAlertArguments::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    if (!IsArgumentValid(argument))
        return false;
    std::vector<Delivery> deliveries;
    {
        const SafeAutoLock lock(m_lock, "ChartAlertArguments::AddArgumentUsage", kFile);
        // The request may have ended since the check.
        if (!IsLive(argument))
            return false;
        // The first use creates the entry with a default usage and no value delivered yet.
        ++m_used[argument].count;
        // A new user hears the series' value at once, not at the next transaction.
        deliveries = ChangedValues(argument.GetBaseArgumentSourceID());
    }
    // Deliveries go out after the lock is released.
    Deliver(deliveries);
    return true;
}

void ChartAlertArguments::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    const SafeAutoLock lock(m_lock, "ChartAlertArguments::RemoveArgumentUsage", kFile);
    const auto used = m_used.find(argument);
    // An unknown argument is ignored, and the entry goes when its count falls to zero.
    if (used != m_used.end() && --used->second.count <= 0)
        m_used.erase(used);
}

int ChartAlertArguments::UsageCount(const AlertExprArgDesc& argument) const
{
    const SafeAutoLock lock(m_lock, "ChartAlertArguments::UsageCount", kFile);
    const auto used = m_used.find(argument);
    // Unused arguments give 0.
    return used == m_used.end() ? 0 : used->second.count;
}
