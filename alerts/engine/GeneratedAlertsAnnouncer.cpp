#include "alerts/engine/GeneratedAlertsAnnouncer.h"

#include "alerts/engine/BLAlert.h"
#include "alerts/engine/GeneratedAlertTexts.h"
#include "platform/base/SafeAutoLock.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace
{
constexpr const char* kFile = "GeneratedAlertsAnnouncer";
}

GeneratedAlertsAnnouncer::GeneratedAlertsAnnouncer(Handler announce, std::size_t limit)
    : PlainThread(QStringLiteral("GeneratedAlertsAnnouncer"))
    , m_announce(std::move(announce))
    , m_limit(limit)
{
    {
        const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::GeneratedAlertsAnnouncer", kFile);
        m_accepting = true;
    }
    if (Start())
        return;
    const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::GeneratedAlertsAnnouncer", kFile);
    m_accepting = false;
}

GeneratedAlertsAnnouncer::~GeneratedAlertsAnnouncer()
{
    Stop();
}

void GeneratedAlertsAnnouncer::BeginRun()
{
    m_inRun = true;
}

void GeneratedAlertsAnnouncer::Add(Record record, const BLAlert& alert)
{
    alert.TakeArgumentValues(m_run.values);
    record.valuesEnd = m_run.values.size();
    m_run.records.push_back(std::move(record));
    m_runCount.store(m_run.records.size(), std::memory_order_relaxed);
    if (!m_inRun || m_run.records.size() >= kWakeAt)
        HandOver();
}

void GeneratedAlertsAnnouncer::Post()
{
    m_inRun = false;
    HandOver();
}

void GeneratedAlertsAnnouncer::Release()
{
    bool wake = false;
    {
        const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::Release", kFile);
        // The idle thread touches nothing until it is woken, and nothing is added meanwhile:
        // a few records are announced here, in their turn, without a wake-up.
        if (m_threadIdle && m_waiting.records.size() <= kAnnouncedInPlace)
            std::swap(m_waiting, m_inPlace);
        else
            wake = TakeWake();
    }
    if (!m_inPlace.records.empty())
        Announce(m_inPlace);
    if (wake)
        m_queued.Set();
}

void GeneratedAlertsAnnouncer::HandOver()
{
    // Most runs generate nothing: they do not take the lock.
    const std::size_t count = m_run.records.size();
    if (count == 0)
        return;
    bool accepting = false;
    bool wake = false;
    bool full = false;
    std::uint64_t takes = 0;
    {
        const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::HandOver", kFile);
        m_added += count;
        m_runCount.store(0, std::memory_order_relaxed);
        accepting = m_accepting;
        if (accepting)
        {
            if (m_waiting.records.empty())
            {
                // The batches swap, so that the adder keeps one that has grown.
                std::swap(m_waiting, m_run);
            }
            else
            {
                const std::size_t valuesBefore = m_waiting.values.size();
                for (Record& record : m_run.records)
                {
                    record.valuesEnd += valuesBefore;
                    m_waiting.records.push_back(std::move(record));
                }
                m_waiting.values.insert(m_waiting.values.end(), m_run.values.begin(), m_run.values.end());
                m_run.records.clear();
                m_run.values.clear();
            }
            full = m_waiting.records.size() >= m_limit;
            wake = (full || m_waiting.records.size() >= kWakeAt) && TakeWake();
            m_adderWaits = m_adderWaits || full;
            takes = m_takes;
        }
    }
    if (!accepting)
    {
        Announce(m_run);
        return;
    }
    if (wake)
        m_queued.Set();
    while (full)
    {
        m_taken.Wait();
        const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::HandOver", kFile);
        full = m_takes == takes;
        m_adderWaits = m_adderWaits || full;
    }
}

void GeneratedAlertsAnnouncer::Announce(Batch& batch)
{
    m_announce(batch);
    const std::size_t count = batch.records.size();
    batch.records.clear();
    batch.values.clear();
    bool wakeFlush = false;
    {
        const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::Announce", kFile);
        m_announced += count;
        wakeFlush = std::exchange(m_flushWaits, false);
        // Kept in the order they came, with counts that never fall; let go here, so that
        // whoever waits for the announcements finds them gone.
        const auto announced = std::find_if(m_kept.begin(), m_kept.end(),
                                            [this](const Kept& kept) { return kept.until > m_announced; });
        m_kept.erase(m_kept.begin(), announced);
    }
    if (wakeFlush)
        m_flushed.Set();
}

void GeneratedAlertsAnnouncer::KeepUntilAnnounced(std::shared_ptr<const GeneratedAlertTexts> texts)
{
    const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::KeepUntilAnnounced", kFile);
    // Amid a run on the adder's thread, its records not yet handed over count too: they are
    // numbered next.
    const std::uint64_t until = m_added + m_runCount.load(std::memory_order_relaxed);
    if (m_announced < until)
        m_kept.push_back(Kept{until, std::move(texts)});
    // Otherwise nothing added points at them: they go when this call returns.
}

bool GeneratedAlertsAnnouncer::TakeWake()
{
    return !m_waiting.records.empty() && std::exchange(m_threadIdle, false);
}

void GeneratedAlertsAnnouncer::Flush()
{
    std::uint64_t target = 0;
    bool wake = false;
    {
        const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::Flush", kFile);
        target = m_added;
        wake = TakeWake();
    }
    if (wake)
        m_queued.Set();
    for (;;)
    {
        {
            const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::Flush", kFile);
            m_flushWaits = m_announced < target;
            if (!m_flushWaits)
                return;
        }
        // Another waiter may have taken the signal meant for both: the count is looked at again.
        m_flushed.WaitFor(std::chrono::milliseconds(10));
    }
}

void GeneratedAlertsAnnouncer::Stop()
{
    RequestStop();
    m_queued.Set();
    Join();
}

bool GeneratedAlertsAnnouncer::IsThreadIdle()
{
    const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::IsThreadIdle", kFile);
    return m_threadIdle;
}

void GeneratedAlertsAnnouncer::Run()
{
    for (;;)
    {
        bool wakeAdder = false;
        {
            const SafeAutoLock lock(m_lock, "GeneratedAlertsAnnouncer::Run", kFile);
            if (m_waiting.records.empty())
            {
                // Whatever is added from here on is announced by the thread that adds it.
                if (IsStopRequested())
                {
                    m_accepting = false;
                    return;
                }
                m_threadIdle = true;
            }
            else
            {
                std::swap(m_waiting, m_taking);
                m_threadIdle = false;
                ++m_takes;
                wakeAdder = std::exchange(m_adderWaits, false);
            }
        }
        if (m_taking.records.empty())
        {
            m_queued.Wait();
            continue;
        }
        if (wakeAdder)
            m_taken.Set();
        Announce(m_taking);
    }
}
