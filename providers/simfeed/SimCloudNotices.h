#pragma once
// The simulated market's link to the cloud server: the server counts the changes of the user's
// alert definitions (an edit, a deletion, from this program or from anywhere else) and the
// market, standing in for the servers that push to the program, asks it for the count every
// period and calls the given notice when the count moves. The first count only sets where
// changes are counted from; a server that does not answer moves nothing.
//
// Threads: Start and Stop from any thread (not from within the notice); the asking and the
// notice run on a thread of the link's own, which Stop ends.

#include "platform/base/PlainThread.h"
#include "platform/base/SafeCriticalSection.h"
#include "platform/base/ThreadEvent.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class IHttpClient;

class SimCloudNotices : private PlainThread
{
public:
    // The address of the count below the cloud server's REST address.
    static const QString kNoticePath;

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
    // made for it.
    bool Start(Account account, std::function<void()> notice);
    void Stop();

    // The count in a server's answer; none when the answer holds none.
    static std::optional<QString> ReadCount(const QString& answer);

private:
    // With m_control held.
    void StopThread();
    void Run() override;
    std::optional<QString> AskCount();

    const std::shared_ptr<IHttpClient> m_client;
    const std::chrono::milliseconds m_period;
    // Start and Stop one at a time.
    SafeCriticalSection m_control{QStringLiteral("SimCloudNotices::Control")};
    // Set only while the thread does not run; the thread reads them.
    Account m_account;
    std::function<void()> m_notice;
    ThreadEvent m_wake;
};
