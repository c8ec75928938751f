/*
 * Checks an announcer that takes alert records from adding threads and hands them, in batches, to
 * a handler that mostly runs on another thread. The fixture's handler turns each record into
 * "id:values" and notes the thread it ran on, both under m_mutex. Hold blocks that handler, so a
 * test decides when batches drain. The tests cover order and Flush, texts handed over with
 * KeepUntilAnnounced, runs opened with BeginRun, back-pressure at the hand-over limit, Stop, and
 * short runs that the adder announces itself.
 */
#include "AlertsFixture.h"

#include "alerts/engine/GeneratedAlertTexts.h"
#include "alerts/engine/GeneratedAlertsAnnouncer.h"
#include "platform/modules/AlertExprArgValue.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
// An announcer over a handler that notes every record's id, its argument values and the
// thread it ran on, and that the test can hold.
class GeneratedAlertsAnnouncerTest : public AlertsFixture
{
protected:
    // Builds one alert with two buy-side expressions, each asking its argument to be above 10. The
    // values 3 and 4 delivered to those arguments are what every announced record carries, so each
    // entry reads "id:34".
    GeneratedAlertsAnnouncerTest()
    {
        // Values for the alert's two arguments, as the worker would have stored them.
        auto alert = NewAlert(QStringLiteral("a"));
        alert->BuySide().SetSideEnabled(true);
        AddExpr(alert->BuySide(), Arg(1), eCmpGreater, 10);
        AddExpr(alert->BuySide(), Arg(2), eCmpGreater, 10);
        module.AddAlert(alert);
        Deliver(Arg(1), 3, 1);
        Deliver(Arg(2), 4, 2);
        m_alert = alert;
    }

    // The handler first waits while m_held is set, which keeps the announcer stuck inside one
    // batch. batch.values is a single array for all records, and each record's valuesEnd is its
    // exclusive end, so value carries over between records. With ends 2 and 4, the first record
    // gets values[0..1] and the second values[2..3].
    std::unique_ptr<GeneratedAlertsAnnouncer> MakeAnnouncer(std::size_t limit = GeneratedAlertsAnnouncer::kLimit)
    {
        return std::make_unique<GeneratedAlertsAnnouncer>(
            [this](GeneratedAlertsAnnouncer::Batch& batch) {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_held; });
                std::size_t value = 0;
                for (const GeneratedAlertsAnnouncer::Record& record : batch.records)
                {
                    QString values;
                    for (; value < record.valuesEnd; ++value)
                        values += QString::number(batch.values[value]);
                    m_announced.push_back(QStringLiteral("%1:%2").arg(record.alertId).arg(values));
                    m_threads.push_back(std::this_thread::get_id());
                }
                m_changed.notify_all();
            },
            limit);
    }

    // Only the id is set here; the values the handler reads reach the batch through Add, which
    // receives the alert along with the record.
    void Add(GeneratedAlertsAnnouncer& announcer, std::uint32_t id)
    {
        GeneratedAlertsAnnouncer::Record record;
        record.alertId = id;
        announcer.Add(std::move(record), *m_alert);
    }

    // The flag changes under the lock so the handler's wait predicate sees it, and the notify
    // comes only after the lock is released.
    void Hold(bool held)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_held = held;
        }
        m_changed.notify_all();
    }

    // Returns a copy taken under the lock, because the handler appends from another thread.
    QStringList Announced()
    {
        const std::lock_guard lock(m_mutex);
        return m_announced;
    }

    // The range is inclusive: Expected(1, 3) gives "1:34", "2:34", "3:34", and a from above to
    // gives an empty list.
    static QStringList Expected(std::uint32_t from, std::uint32_t to)
    {
        QStringList expected;
        for (std::uint32_t id = from; id <= to; ++id)
            expected << QStringLiteral("%1:34").arg(id);
        return expected;
    }

    std::shared_ptr<BLAlert> m_alert;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    // Holds one entry per announced record, in handler order; m_threads runs parallel to it.
    QStringList m_announced;
    std::vector<std::thread::id> m_threads;
};
}

TEST_F(GeneratedAlertsAnnouncerTest, RecordsAreAnnouncedInOrderOnTheAnnouncersThreadAndFlushWaitsForThem)
{
    const auto announcer = MakeAnnouncer();
    // Holding first makes the first batch wait inside the handler, so the 500 records pile up
    // behind it.
    Hold(true);
    for (std::uint32_t id = 1; id <= 500; ++id)
        Add(*announcer, id);
    // Flush returns only after the held batch and everything behind it went out.
    std::thread flush([&announcer] { announcer->Flush(); });
    // The pause gives Flush time to return early if it would; nothing is appended while held, so
    // the list must still be empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Announced().isEmpty());
    Hold(false);
    flush.join();
    EXPECT_EQ(Announced(), Expected(1, 500));
    // The lock is held to the end of the test so that m_threads is read without racing the
    // handler.
    const std::lock_guard lock(m_mutex);
    EXPECT_TRUE(std::none_of(m_threads.begin(), m_threads.end(),
                             [](std::thread::id thread) { return thread == std::this_thread::get_id(); }));
}

TEST_F(GeneratedAlertsAnnouncerTest, TextsLetGoStayUntilEveryRecordAddedBeforeIsAnnounced)
{
    const auto announcer = MakeAnnouncer();
    // The announcer becomes the only owner of a fresh texts object; the returned weak_ptr expires
    // once the announcer lets go of it.
    const auto letGo = [&announcer, this] {
        auto texts = std::make_shared<const GeneratedAlertTexts>(*m_alert);
        const std::weak_ptr<const GeneratedAlertTexts> kept = texts;
        announcer->KeepUntilAnnounced(std::move(texts));
        return kept;
    };
    // Nothing waits: no record can point at them.
    EXPECT_TRUE(letGo().expired());
    // A record waits, unannounced until someone asks for it.
    Add(*announcer, 1);
    // Record 1 is added before these texts, so they must outlive it; record 2 comes after and
    // plays no part.
    const std::weak_ptr<const GeneratedAlertTexts> kept = letGo();
    Add(*announcer, 2);
    EXPECT_FALSE(kept.expired());
    announcer->Flush();
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(Announced(), Expected(1, 2));
}

TEST_F(GeneratedAlertsAnnouncerTest, ARunsRecordsGoOutInOrderAndTextsLetGoAmidTheRunOutliveThem)
{
    const auto announcer = MakeAnnouncer();
    announcer->BeginRun();
    Add(*announcer, 1);
    // Nothing is handed over yet, but the record points at the texts.
    auto texts = std::make_shared<const GeneratedAlertTexts>(*m_alert);
    const std::weak_ptr<const GeneratedAlertTexts> kept = texts;
    announcer->KeepUntilAnnounced(std::move(texts));
    EXPECT_FALSE(kept.expired());
    // More than a hand-over's worth: part goes, and may be announced, before the run ends.
    const auto last = static_cast<std::uint32_t>(2 * GeneratedAlertsAnnouncer::kWakeAt + 3);
    for (std::uint32_t id = 2; id <= last; ++id)
        Add(*announcer, id);
    announcer->Post();
    announcer->Release();
    announcer->Flush();
    // Record 1 came before the texts, so they expire only once it is announced, here by Flush at
    // the latest.
    EXPECT_TRUE(kept.expired());
    EXPECT_EQ(Announced(), Expected(1, last));
}

TEST_F(GeneratedAlertsAnnouncerTest, AFullHandOverHoldsTheAdderUntilTheAnnouncerTakesItNothingIsDropped)
{
    const auto announcer = MakeAnnouncer(4);
    Hold(true);
    // Atomic because the adder thread writes it while the test thread reads it.
    std::atomic<std::uint32_t> added = 0;
    std::thread adder([&] {
        for (std::uint32_t id = 1; id <= 20; ++id)
        {
            Add(*announcer, id);
            added = id;
        }
    });
    // One batch is held in the handler and the limit waits behind it.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Four records in the held batch plus four waiting behind them make eight, so the adder must
    // be stopped by then.
    EXPECT_LE(added.load(), 8u);
    Hold(false);
    adder.join();
    // The join only proves that every Add returned; Flush makes sure the last records are
    // announced before the check.
    announcer->Flush();
    EXPECT_EQ(Announced(), Expected(1, 20));
}

TEST_F(GeneratedAlertsAnnouncerTest, StoppingAnnouncesWhatWaitsAndLaterRecordsGoOutOnTheCallersThread)
{
    const auto announcer = MakeAnnouncer();
    Hold(true);
    for (std::uint32_t id = 1; id <= 10; ++id)
        Add(*announcer, id);
    // Stop runs on its own thread because it waits for the held batch, which only Hold(false) lets
    // go.
    std::thread stop([&announcer] { announcer->Stop(); });
    Hold(false);
    stop.join();
    EXPECT_EQ(Announced(), Expected(1, 10));

    Add(*announcer, 11);
    // Checked without a Flush: after Stop, Add announces record 11 before it returns.
    EXPECT_EQ(Announced(), Expected(1, 11));
    const std::lock_guard lock(m_mutex);
    EXPECT_EQ(m_threads.back(), std::this_thread::get_id());
}

TEST_F(GeneratedAlertsAnnouncerTest, ARemovedAlertLeavesNoHistoryRowThoughSomeOfItsAlertsWereStillToBeAnnounced)
{
    const std::uint32_t id = AddTwoSided(QStringLiteral("zmienny"), Arg(3), 10, 5);
    std::atomic<bool> stop = false;
    std::thread source([this, &stop] {
        IAlertModule& alerts = module;
        // Values alternate between 11 and 4, crossing both of the alert's levels (10 and 5) on
        // every step, so it keeps firing. Each time is 1/86400000 of a day, one millisecond, after
        // the one before.
        for (int i = 0; !stop.load(); ++i)
            alerts.OnUpdateArgValue(Arg(3), AlertExprArgValue(i % 2 == 0 ? 11 : 4, 2,
                                                              OleDate(44000.0 + static_cast<double>(i) / 86400000.0)));
    });
    const bool fired = generator.WaitFor(QStringLiteral("zmienny"), 1000);
    // The alert is removed while the source still drives it, so records for it may still be
    // queued.
    EXPECT_TRUE(module.RemoveAlert(QStringLiteral("zmienny")));
    stop = true;
    source.join();
    // Checked only after the join, so a failed wait never leaves the source thread running.
    ASSERT_TRUE(fired);
    module.WaitForAnnouncements();
    const BLAlertsHistory& history = module.GetAlertsHistory();
    for (std::size_t row = 0; row < history.GetRowCount(); ++row)
        ASSERT_NE(history.GetRow(row)->GetAlertId(), id) << row;
}

TEST_F(GeneratedAlertsAnnouncerTest, AFewRecordsOfARunAreAnnouncedByTheAdderMoreWakeTheAnnouncer)
{
    const auto announcer = MakeAnnouncer();
    const struct
    {
        std::uint32_t records;
        bool inPlace;
    } cases[] = {{1, true}, {GeneratedAlertsAnnouncer::kAnnouncedInPlace, true},
                 {GeneratedAlertsAnnouncer::kAnnouncedInPlace + 1, false}};
    std::uint32_t id = 0;
    for (const auto& c : cases)
    {
        // The announcer has gone idle after the run before, however loaded the machine.
        for (int wait = 0; wait < 10000 && !announcer->IsThreadIdle(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Reached after at most 10000 one-millisecond waits, so every case starts with the
        // announcer's thread idle.
        ASSERT_TRUE(announcer->IsThreadIdle()) << c.records;
        const std::uint32_t first = id + 1;
        announcer->BeginRun();
        for (std::uint32_t i = 0; i < c.records; ++i)
            Add(*announcer, ++id);
        announcer->Post();
        announcer->Release();
        announcer->Flush();
        EXPECT_EQ(Announced(), Expected(1, id)) << c.records;
        const std::lock_guard lock(m_mutex);
        EXPECT_EQ(m_threads.back() == std::this_thread::get_id(), c.inPlace) << c.records;
        // Ids start at 1 and m_threads holds one entry per record, so first - 1 indexes this run's
        // first record. Both ends of the run must be on the expected thread.
        EXPECT_EQ(m_threads[first - 1] == std::this_thread::get_id(), c.inPlace) << c.records;
    }
}
