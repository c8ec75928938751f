#pragma once
// The chart library as a source of alert arguments: a series of a chart window is a series-based
// argument of the chart's data request (base id: the request id, extended id: the series id).
// Each time a chart asks its provider for data again (another interval, a reload) it takes a new
// request id, and the arguments that alerts use under the old one are re-bound to it through the
// alert module, so their alerts keep following the window's series. A chart that shows another
// instrument ends its request instead: its arguments are destroyed. The windows hand
// over their series' newest values on the main thread; the alert module adds and removes usage on
// its own threads, so everything lives under the named lock, and the alert module is called only
// outside it.

#include "platform/base/OleDate.h"
#include "platform/base/SafeCriticalSection.h"
#include "platform/modules/AlertExprArgDesc.h"
#include "platform/modules/IAlertArgumentSource.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class IAlertModule;

class ChartAlertArguments : public IAlertArgumentSource
{
public:
    // The newest value of a series, with the decimals it is shown in and the feed's time of it.
    struct SeriesValue
    {
        double value;
        int decimals;
        OleDate time;
    };
    // Series id -> its newest value; a series of no bars yet has none.
    using SeriesValues = std::map<int, std::optional<SeriesValue>>;

    // alerts may give null (no alert module): then nothing is delivered.
    ChartAlertArguments(QString moduleName, std::function<IAlertModule*()> alerts);

    // A chart asks for its data: a new request id, never given before. The arguments in use
    // under previous (0 for none) move to it.
    std::uint32_t NewRequest(std::uint32_t previous);
    // The chart is gone: its arguments in use are destroyed.
    void EndRequest(std::uint32_t requestId);
    // The argument of a series of the request; invalid for a request that is not live.
    AlertExprArgDesc Describe(std::uint32_t requestId, int seriesId, const QString& ticker,
                              const QString& seriesName) const;
    // The chart's series now: their changed values reach the alerts that use them, and the
    // arguments of series no longer there are destroyed.
    void Publish(std::uint32_t requestId, const SeriesValues& values);

    void PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values) override;
    void NotifyArgumentDestroyed(const AlertExprArgDesc& argument) override;
    bool IsArgumentValid(const AlertExprArgDesc& argument) override;
    bool AddArgumentUsage(const AlertExprArgDesc& argument) override;
    void RemoveArgumentUsage(const AlertExprArgDesc& argument) override;

    int UsageCount(const AlertExprArgDesc& argument) const;

private:
    struct Usage
    {
        int count = 0;
        // The value handed on last, so that an unchanged one is not sent again.
        std::optional<double> lastValue;
    };
    struct Delivery
    {
        AlertExprArgDesc argument;
        SeriesValue value;
    };

    bool IsLive(const AlertExprArgDesc& argument) const;
    // The values of the used arguments of a request that differ from the last handed on.
    std::vector<Delivery> ChangedValues(std::uint32_t requestId);
    void Deliver(const std::vector<Delivery>& deliveries) const;
    IAlertModule* Alerts() const { return m_alerts ? m_alerts() : nullptr; }

    const QString m_moduleName;
    const std::function<IAlertModule*()> m_alerts;
    mutable SafeCriticalSection m_lock;
    // Live request id -> the chart's series and their newest values.
    std::map<std::uint32_t, SeriesValues> m_requests;
    // The arguments alerts use, as the alert module gave them.
    std::map<AlertExprArgDesc, Usage> m_used;
    std::uint32_t m_lastRequestId;
};
