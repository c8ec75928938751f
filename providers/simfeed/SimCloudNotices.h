#pragma once
// The simulated market's link to the cloud server: the server counts the changes of the user's
// alert definitions (an edit, a deletion, from this program or from anywhere else) and the
// market, standing in for the servers that push to the program, asks it for the count every
// period and calls the given notice when the count moves. The first count only sets where
// changes are counted from; a server that does not answer moves nothing.
//
// The link also hands the server each cloud alert event the market pushes to the program, so
// that the server's list of events (which the program reloads after every change of an alert)
// holds it: "POST <REST address>alertevent.xml" with the account's login and the event as the
// server lists it, less the server's own id and type:
//   <request><alertevent><id_alert>1</id_alert><side>66</side>
//   <instrument_price>48.150001525878906</instrument_price><source_time>1796979600</source_time>
//   </alertevent></request>
// side is the character code of 'B' or 'S', source_time UTC seconds, both as the program makes
// them from the pushed event. Any 2xx answer takes the event. The events go one at a time and
// in order, ahead of the next question for the count. An event the server does not take is
// dropped (the program has it already); the first of a run of such is logged, and the next
// event taken ends the run with a line of its own; events beyond
// kMaxWaitingEvents waiting for a slow server drop the oldest.
//
// Threads: Start and Stop from any thread (not from within the notice); HandOver from any
// thread, without waiting for the network; the asking, the handing over and the notice run on
// a thread of the link's own, which Stop ends.

#include "platform/base/FailureRunLog.h"
#include "platform/base/PlainThread.h"
#include "platform/base/SafeCriticalSection.h"
#include "platform/base/ThreadEvent.h"
#include "platform/modules/AlertEventGenerate.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class IHttpClient;

class SimCloudNotices : private PlainThread
{
public:
    // The addresses of the count and of the events below the cloud server's REST address.
    static const QString kNoticePath;
    static const QString kEventPath;
    static constexpr std::size_t kMaxWaitingEvents = 100;

    struct Account
    {
        // The REST address, ending in "/".
        QString address;
        QString login;
        QString password;
    };

    SimCloudNotices(std::shared_ptr<IHttpClient> client, std::chrono::milliseconds period);
    ~SimCloudNotices() override;

    // Follows that account in place of the one followed so far; false when no thread can be
    // made for it. Events not yet handed to the previous account are dropped.
    bool Start(Account account, std::function<void()> notice);
    void Stop();
    // Queues the event for the followed account and wakes the link; nothing while it is stopped.
    void HandOver(const AlertEventGenerate& event);

    // The count in a server's answer; none when the answer holds none.
    static std::optional<QString> ReadCount(const QString& answer);
    // The body that hands the event over.
    static QString EventRequest(const AlertEventGenerate& event);

private:
    // With m_control held.
    void StopThread();
    void Run() override;
    std::optional<QString> AskCount();
    void HandOverWaitingEvents();
    void Send(const AlertEventGenerate& event);

    const std::shared_ptr<IHttpClient> m_client;
    const std::chrono::milliseconds m_period;
    // Start and Stop one at a time.
    SafeCriticalSection m_control{QStringLiteral("SimCloudNotices::Control")};
    // Set only while the thread does not run; the thread reads them.
    Account m_account;
    std::function<void()> m_notice;
    // Automatic, so that each hand-over wakes one round and no more.
    ThreadEvent m_wake{ThreadEvent::ResetMode::Automatic};

    // Guards the waiting events; never held over the network.
    SafeCriticalSection m_eventsLock{QStringLiteral("SimCloudNotices::Events")};
    std::deque<AlertEventGenerate> m_waitingEvents;
    bool m_takesEvents = false;
    std::size_t m_droppedWaiting = 0;

    // The link's thread only.
    FailureRunLog m_refusalLog;
};
