#pragma once
// The simulated market's link to the cloud server: the server counts the changes of the user's
// alert definitions (an edit, a deletion, from this program or from anywhere else) and the
// market, standing in for the servers that push to the program, asks it for the count every
// period and calls the given notice when the count moves. The first count only sets where
// changes are counted from; a server that does not answer moves nothing.
//
// Threads: Start and Stop from any thread (not from within the notice); the asking and the
// notice run on a thread of the link's own, which Stop ends.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class IHttpClient;

class SimCloudNotices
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
    ~SimCloudNotices();
    SimCloudNotices(const SimCloudNotices&) = delete;
    SimCloudNotices& operator=(const SimCloudNotices&) = delete;

    // Follows that account in place of the one followed so far.
    void Start(Account account, std::function<void()> notice);
    void Stop();

    // The count in a server's answer; none when the answer holds none.
    static std::optional<QString> ReadCount(const QString& answer);

private:
    // With m_control held.
    void StopThread();
    void Run(const Account& account, const std::function<void()>& notice);
    std::optional<QString> AskCount(const Account& account);
    bool IsStopping();

    const std::shared_ptr<IHttpClient> m_client;
    const std::chrono::milliseconds m_period;
    // Start and Stop one at a time.
    std::mutex m_control;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    std::thread m_thread;
};
