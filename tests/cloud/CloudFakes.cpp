/*
 * Test doubles for the cloud code, each guarding its recorded data with its own mutex so the
 * worker thread and the test thread can both touch it. FakeHttpClient records every request, can
 * hold sends until Release or until the worker's cancel check fires, and then answers through the
 * handler it holds, or with 200 and an empty body when none is set. FakeMainWindow queues posted
 * messages, and Pump takes them in batches and hands each to
 * CloudMessageManager::PreTranslateMessage, as the main thread's message loop would.
 * FakeCloudMediator passes a receiver on to an optional provider, and only for one provider name
 * while providerRuns holds. LoggedHome opens the log in a temporary home for the test's lifetime
 * and reads the log files back.
 */
#include "CloudFakes.h"

#include "cloud/engine/CloudMessageManager.h"
#include "platform/base/Log.h"
#include "platform/modules/ProviderBase.h"

#include <QFile>

#include <thread>
#include <utility>

FakeHttpClient::FakeHttpClient(Handler handler) : m_handler(std::move(handler))
{
}

HttpResponse FakeHttpClient::Send(const HttpRequest& request, const CancelCheck& cancelled)
{
    // The handler is copied under the lock and called after the lock is released, so a handler
    // that calls Sent or SentCount does not deadlock on this non-recursive mutex.
    Handler handler;
    {
        std::unique_lock lock(m_mutex);
        // The request is recorded before any hold, so a held send already counts in SentCount;
        // tests wait for a count of 1 while the first send is held.
        m_sent.push_back(request);
        // Polling every 5 ms re-reads the cancel check even when no Release comes; once cancelled,
        // the wait ends and the handler still answers.
        while (m_held && !(cancelled && cancelled()))
            m_released.wait_for(lock, std::chrono::milliseconds(5));
        handler = m_handler;
    }
    return handler ? handler(request) : HttpResponse{200, QString()};
}

void FakeHttpClient::SetHandler(Handler handler)
{
    std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

void FakeHttpClient::Hold()
{
    std::lock_guard lock(m_mutex);
    m_held = true;
}

void FakeHttpClient::Release()
{
    {
        std::lock_guard lock(m_mutex);
        m_held = false;
    }
    // Notifying after the lock is released lets the woken senders take the mutex at once.
    m_released.notify_all();
}

std::vector<HttpRequest> FakeHttpClient::Sent() const
{
    std::lock_guard lock(m_mutex);
    return m_sent;
}

std::size_t FakeHttpClient::SentCount() const
{
    std::lock_guard lock(m_mutex);
    return m_sent.size();
}

QStringList FakeHttpClient::SentLines(const QString& base) const
{
    QStringList lines;
    for (const HttpRequest& request : Sent())
    {
        QString path = request.url;
        if (path.startsWith(base))
            path = path.mid(base.size());
        // The time values change from run to run.
        path = path.section(QLatin1Char('?'), 0, 0);
        // For example, a URL of base + "user.xml?temp=1700000000" sent with GET becomes "GET
        // user.xml"; a URL outside base keeps its full address.
        lines << request.verb + QLatin1Char(' ') + path;
    }
    return lines;
}

bool FakeMainWindow::PostMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    // With no window, the message is neither queued nor added to the history, and the false return
    // tells the caller that nobody will take it.
    if (!exists)
        return false;
    std::lock_guard lock(m_mutex);
    m_waiting.push_back({message, wParam, lParam});
    m_history.push_back(message);
    return true;
}

std::vector<FakeMainWindow::Posted> FakeMainWindow::TakeAll()
{
    std::lock_guard lock(m_mutex);
    // Swapping in an empty list hands each message to exactly one TakeAll, while m_history keeps
    // them all.
    return std::exchange(m_waiting, {});
}

std::vector<unsigned> FakeMainWindow::History() const
{
    std::lock_guard lock(m_mutex);
    return m_history;
}

UserSettings FakeCloudMediator::GetUserSettings()
{
    std::lock_guard lock(m_mutex);
    return login;
}

bool FakeCloudMediator::SetAlertReceiver(const QString& providerName, AlertReceiver* receiver)
{
    // Any other provider name, or a provider that is not running, is refused before anything is
    // recorded or counted.
    if (providerName != QStringLiteral("Kelvora OnLine") || !providerRuns)
        return false;
    ProviderBase::CloudAlertConditions alerts;
    // A null receiver leaves alerts empty, so the provider is handed no condition source; a real
    // receiver always gets one, which yields no conditions unless the test set some.
    if (receiver)
        alerts = conditions ? conditions : [] { return std::vector<CloudAlertCondition>(); };
    // When the provider refuses, the receiver stored here stays as it was.
    if (provider && !provider->SetAlertReceiver(receiver, alerts))
        return false;
    std::lock_guard lock(m_mutex);
    m_receiver = receiver;
    // Only registrations are counted, not the clearing with a null receiver.
    if (receiver)
        ++receiverRegistrations;
    return true;
}

void FakeCloudMediator::ShowInfo(const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_shown << text;
}

QStringList FakeCloudMediator::Shown() const
{
    std::lock_guard lock(m_mutex);
    return m_shown;
}

QStringList FakeCloudMediator::ShownTexts() const
{
    QStringList texts;
    for (const QString& text : Shown())
        texts << (text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text);
    return texts;
}

AlertReceiver* FakeCloudMediator::Receiver() const
{
    std::lock_guard lock(m_mutex);
    return m_receiver;
}

void FakeCloudAlertManager::OnReceivedCloudAlerts(std::vector<std::shared_ptr<CloudAlertData>> alerts)
{
    // The lists of this class are kept without the mutex, unlike m_pushed.
    alertLists.push_back(std::move(alerts));
}

void FakeCloudAlertManager::OnReceivedCloudAlertEvents(const std::vector<std::shared_ptr<XMLElement>>& events)
{
    QStringList texts;
    std::vector<CloudAlertEventData> read;
    for (const std::shared_ptr<XMLElement>& event : events)
    {
        texts << event->GetText();
        CloudAlertEventData data;
        // An element that ReadFromXml rejects still adds its text, so an entry of eventLists can
        // be longer than the matching entry of readEventLists.
        if (data.ReadFromXml(*event))
            read.push_back(data);
    }
    eventLists.push_back(texts);
    readEventLists.push_back(read);
}

void FakeCloudAlertManager::AddNewCloudAlertEvent(const AlertEventGenerate& event)
{
    {
        std::lock_guard lock(m_mutex);
        m_pushed.push_back(event);
    }
    ++pushedEvents;
}

std::vector<AlertEventGenerate> FakeCloudAlertManager::PushedEvents() const
{
    std::lock_guard lock(m_mutex);
    return m_pushed;
}

bool FakeCloudAlertManager::CheckIfAlertExist(const QString& name) const
{
    return names.contains(name);
}

bool Pump(CloudMessageManager& manager, FakeMainWindow& window, const std::function<bool()>& done,
          std::chrono::milliseconds timeout)
{
    // Each round hands every waiting message to the manager before done is tested, so a condition
    // that depends on those messages is seen in the same round.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        for (const FakeMainWindow::Posted& posted : window.TakeAll())
            manager.PreTranslateMessage(posted.message, posted.wParam, posted.lParam);
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void PumpFor(CloudMessageManager& manager, FakeMainWindow& window, std::chrono::milliseconds time)
{
    // Since done never holds, this always runs until the timeout, and the false return is dropped.
    Pump(manager, window, [] { return false; }, time);
}

bool PumpUntilSettled(CloudMessageManager& manager, FakeMainWindow& window, const std::function<bool()>& condition)
{
    const auto settled = [&manager, &condition] {
        // A released worker leaves GetHttpThread null, so settled stays false and the pump gives
        // up after the default timeout.
        return condition() && manager.GetHttpThread() && manager.GetHttpThread()->IsIdle();
    };
    return Pump(manager, window, [&] {
        if (!settled())
            return false;
        // The 20 ms pause gives a reply that is still under way time to be posted; it is handled
        // before settled is tested a second time.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (const FakeMainWindow::Posted& posted : window.TakeAll())
            manager.PreTranslateMessage(posted.message, posted.wParam, posted.lParam);
        return settled();
    });
}

LoggedHome::LoggedHome()
{
    // Log.txt sits in the temporary home; Errors reads LogError.txt from the same directory.
    Log::Init(m_home.Path() + QStringLiteral("/Log.txt"));
}

LoggedHome::~LoggedHome()
{
    Log::Close();
}

QString LoggedHome::Errors() const
{
    QFile file(m_home.Path() + QStringLiteral("/LogError.txt"));
    // A missing or unreadable file gives an empty string, so a count over it is 0.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString LoggedHome::All() const
{
    QFile file(m_home.Path() + QStringLiteral("/Log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString UserAnswer(const QString& id, const QString& email, const QString& phone, const QString& limitCode)
{
    // The login and the notification settings are fixed; an empty id still leaves an empty id
    // element, which the tests use for a user the server does not know yet.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><response><user><id>%1</id><login>jan.cloud</login>"
                          "<email>%2</email><phoneno>%3</phoneno><new_email_limit_code>%4</new_email_limit_code>"
                          "<default_notifications>118</default_notifications><settings><NewAlertDefaultOnce>1"
                          "</NewAlertDefaultOnce></settings></user></response>")
        .arg(id, email, phone, limitCode);
}

QString TokenAnswer(const QString& token)
{
    return QStringLiteral("<?xml version=\"1.0\"?><response><token>%1</token></response>").arg(token);
}
