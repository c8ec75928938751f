#pragma once
// The announcement of generated local alerts, off the alerts worker: the worker hands each
// alert it generates over as a compact record (id, side, value, precision, time, the values of
// its arguments and where the alert's texts lie), and the thread "GeneratedAlertsAnnouncer"
// takes what waits a batch at a time and gives it to the module's handler, which writes the
// log lines, adds the history rows, hands the alerts to the module libraries and sends the
// popups, mails and sounds, in the order the alerts were generated.
//
// The records wait under the lock "GeneratedAlertsAnnouncer::records" in one of two batches
// that the worker and the thread pass to and fro, so that neither allocates once both have
// grown. An idle thread is woken when the worker has tested what it took (Release), when
// kWakeAt records wait and when someone waits for the announcements (Flush): a wake-up costs the
// worker as much as announcing a few alerts and delays them, so it is not paid for every one nor
// for every run of tests, and no more than kAnnouncedInPlace alerts waiting while the thread is
// idle are announced by the worker itself. When the limit of records wait
// (kLimit unless given), the worker waits until the thread takes them: nothing is dropped,
// memory stays bounded, and the worker's own shedding thins the values that wait behind it
// meanwhile.
//
// A record points at its alert's texts (GeneratedAlertTexts) instead of copying them: the
// worker would touch counts that the announcing thread and the sources touch too. Texts that
// an alert lets go are handed to KeepUntilAnnounced and live until every record added before
// is announced.
//
// The records of a run of tests (from BeginRun to Post) gather in the adder's own batch and are
// handed over together, under one hold of the lock: taking the lock for every record would have
// the worker pass the lock's line to and fro with the thread that takes batches. A run hands its
// records over when kWakeAt gather, so what the adder keeps stays bounded. Outside a run, Add
// hands each record over at once. The worker runs its tests inside the list's lock, which
// whoever removes an alert or lets its texts go takes too: by then the run's records are handed
// over, so that Flush finds them and the texts outlive them.
//
// BeginRun, Add, Post and Release on one thread at a time, the one that generates alerts (the
// worker); Flush and KeepUntilAnnounced on any thread; Stop on the main thread. Once the thread
// has stopped, or when it could not start, the records are announced on the adding thread.

#include "platform/base/OleDate.h"
#include "platform/base/PlainThread.h"
#include "platform/base/SafeCriticalSection.h"
#include "platform/base/ThreadEvent.h"

#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BLAlert;
class GeneratedAlertTexts;

class GeneratedAlertsAnnouncer : public PlainThread
{
public:
    struct Record
    {
        std::uint32_t alertId = 0;
        // 0 sell, 1 buy.
        unsigned side = 0;
        // Of the associated argument; 0 with no decimals when the alert has none.
        double value = 0.0;
        int precision = 0;
        OleDate time;
        // The alert's name and arguments as it was generated; alive until the record is announced.
        const GeneratedAlertTexts* texts = nullptr;
        bool window = false;
        bool mail = false;
        bool sound = false;
        // The alert log's line; empty while the log is silent.
        QString logText;
        // The record's argument values end here in the batch's values and begin where the
        // previous record's end; one for each of the texts' snapshot arguments.
        std::size_t valuesEnd = 0;
    };
    struct Batch
    {
        std::vector<Record> records;
        std::vector<double> values;
    };
    // Announces a batch.
    using Handler = std::function<void(Batch& batch)>;

    static constexpr std::size_t kLimit = 65536;
    static constexpr std::size_t kWakeAt = 1024;
    static constexpr std::size_t kAnnouncedInPlace = 4;

    explicit GeneratedAlertsAnnouncer(Handler announce, std::size_t limit = kLimit);
    ~GeneratedAlertsAnnouncer() override;

    // Records added from here until Post are handed over together.
    void BeginRun();
    // The alert's record with the values of its arguments, announced after every record added
    // before it. Waits while the limit of records wait.
    void Add(Record record, const BLAlert& alert);
    // The adder ended a run of tests: its records are handed over.
    void Post();
    // The adder has tested what it took: what waits is announced without waiting for more, here
    // when it is no more than kAnnouncedInPlace records and the thread is idle.
    void Release();
    // Returns once every record added before the call has been announced.
    void Flush();
    // True while the thread waits to be woken: Release announces a few records in place only then.
    bool IsThreadIdle();
    // Announces what waits and ends the thread; the adder has stopped.
    void Stop();
    // Keeps texts that records added so far may point at until those records are announced.
    void KeepUntilAnnounced(std::shared_ptr<const GeneratedAlertTexts> texts);

protected:
    void Run() override;

private:
    // Hands the run's records over, or announces them here once the thread has stopped; waits
    // while the limit of records wait.
    void HandOver();
    // Caller holds the lock: true when the idle thread is to be woken for what waits.
    bool TakeWake();
    // Gives the batch to the handler and empties it; the waiters learn how far it went, and
    // the texts kept for it go.
    void Announce(Batch& batch);

    const Handler m_announce;
    const std::size_t m_limit;
    SafeCriticalSection m_lock{QStringLiteral("GeneratedAlertsAnnouncer::records")};
    // Under the lock: the records that wait, and the counts that tell the waiters how far the
    // thread has come.
    Batch m_waiting;
    std::uint64_t m_added = 0;
    std::uint64_t m_announced = 0;
    std::uint64_t m_takes = 0;
    bool m_accepting = false;
    bool m_threadIdle = false;
    bool m_adderWaits = false;
    bool m_flushWaits = false;
    // Texts let go, each with the count of records added when it was: it goes once as many
    // have been announced.
    struct Kept
    {
        std::uint64_t until = 0;
        std::shared_ptr<const GeneratedAlertTexts> texts;
    };
    std::vector<Kept> m_kept;
    ThreadEvent m_queued{ThreadEvent::ResetMode::Automatic};
    ThreadEvent m_taken{ThreadEvent::ResetMode::Automatic};
    ThreadEvent m_flushed{ThreadEvent::ResetMode::Automatic};
    // The thread's own: the batch it announces.
    Batch m_taking;
    // The adder's own: the few records it announces itself, and the records of its run.
    Batch m_inPlace;
    Batch m_run;
    bool m_inRun = false;
    // How many records m_run holds: KeepUntilAnnounced, on the adder's thread amid a run, keeps
    // texts for them too.
    std::atomic<std::size_t> m_runCount = 0;
};
