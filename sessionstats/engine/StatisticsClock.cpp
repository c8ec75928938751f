/*
 * Supplies the process clock, or a replacement held in an atomic pointer so that callers on any
 * thread see the latest one. Ticks come from steady time truncated to 32 bits, and moments come
 * from the system clock in UTC.
 */
#include "sessionstats/engine/StatisticsClock.h"

#include <atomic>
#include <chrono>

namespace
{
std::atomic<const StatisticsClock*> g_replacement{nullptr};
}

const StatisticsClock& StatisticsClock::System()
{
    static const StatisticsClock clock;
    const StatisticsClock* replacement = g_replacement.load();
    return replacement ? *replacement : clock;
}

void StatisticsClock::ReplaceSystem(const StatisticsClock* clock)
{
    g_replacement.store(clock);
}

NDateTime StatisticsClock::ToLocal(const QDateTime& moment)
{
    return NDateTime(moment.toLocalTime());
}

std::uint32_t StatisticsClock::TickCount() const
{
    const auto elapsed = std::chrono::steady_clock::now().time_since_epoch();
    // The cast keeps only the low 32 bits of the millisecond count, which is why the value wraps.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

QDateTime StatisticsClock::Now() const
{
    return QDateTime::currentDateTimeUtc();
}
