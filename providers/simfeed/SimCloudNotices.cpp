/*
 * Runs the cloud server link on a thread of its own. Start stops any running thread, stores the
 * account and notice, starts the thread, and only then lets HandOver queue events. HandOver fills
 * a bounded queue under m_eventsLock and wakes the thread. Each round of Run sends every queued
 * event, then, when the period is due, asks for the alert-change count and calls the notice when
 * it differs from the last count read. StopThread closes and empties the queue before stopping and
 * joining the thread.
 */
#include "providers/simfeed/SimCloudNotices.h"

#include "platform/base/HttpError.h"
#include "platform/base/IHttpClient.h"
#include "platform/base/Log.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/NDateTime.h"

#include <QDateTime>
#include <QXmlStreamReader>

#include <algorithm>
#include <utility>

namespace
{
const char* const kFile = "SimCloudNotices.cpp";
constexpr int kStatusOk = 200;
const QString kCountElement = QStringLiteral("alertnotice");
const QString kModule = QStringLiteral("Kelvora OnLine");

// UTC seconds of the pushed event's moment, taken as the program takes them: the day count's
// calendar parts to the whole second; 0 for a moment no calendar time stands for.
qint64 SourceTime(double dayCount)
{
    const QDateTime parts = NDateTime::FromDayCount(dayCount).ToQDateTime();
    if (!parts.isValid())
        return 0;
    const QTime clock = parts.time();
    // Milliseconds are cut off, not rounded: a moment of 09:00:00.999 gives the same seconds as
    // 09:00:00.
    return QDateTime(parts.date(), QTime(clock.hour(), clock.minute(), clock.second()), Qt::UTC).toSecsSinceEpoch();
}
}

const QString SimCloudNotices::kNoticePath = QStringLiteral("alertnotice.xml");
const QString SimCloudNotices::kEventPath = QStringLiteral("alertevent.xml");

SimCloudNotices::SimCloudNotices(std::shared_ptr<IHttpClient> client, std::chrono::milliseconds period)
    : PlainThread(QStringLiteral("SimCloudNotices"))
    , m_client(std::move(client))
    , m_period(period)
    , m_refusalLog(LogLevel::Warning, kModule)
{
}

SimCloudNotices::~SimCloudNotices()
{
    Stop();
}

bool SimCloudNotices::Start(Account account, std::function<void()> notice)
{
    const SafeAutoLock lock(m_control, "SimCloudNotices::Start", kFile);
    // The old thread is joined before the account and notice change, since it reads them without a
    // lock.
    StopThread();
    m_account = std::move(account);
    m_notice = std::move(notice);
    // Clears a wake left set from before, so the new thread does not begin with an extra round.
    m_wake.Reset();
    if (!PlainThread::Start())
        return false;
    // Events are taken only once the thread runs; when starting fails, HandOver keeps dropping
    // them.
    const SafeAutoLock events(m_eventsLock, "SimCloudNotices::Start", kFile);
    m_takesEvents = true;
    return true;
}

void SimCloudNotices::Stop()
{
    const SafeAutoLock lock(m_control, "SimCloudNotices::Stop", kFile);
    StopThread();
}

void SimCloudNotices::StopThread()
{
    {
        // Closing and clearing the queue first keeps events meant for the old account from being
        // sent under a new one.
        const SafeAutoLock events(m_eventsLock, "SimCloudNotices::StopThread", kFile);
        m_takesEvents = false;
        m_waitingEvents.clear();
        m_droppedWaiting = 0;
    }
    // Setting the wake cuts short a wait in Run, so Join does not wait out the period.
    RequestStop();
    m_wake.Set();
    Join();
}

void SimCloudNotices::HandOver(const AlertEventGenerate& event)
{
    {
        const SafeAutoLock events(m_eventsLock, "SimCloudNotices::HandOver", kFile);
        if (!m_takesEvents)
            return;
        // With 100 waiting, the oldest goes and the drop is counted for the thread's next warning.
        if (m_waitingEvents.size() >= kMaxWaitingEvents)
        {
            m_waitingEvents.pop_front();
            ++m_droppedWaiting;
        }
        m_waitingEvents.push_back(event);
    }
    m_wake.Set();
}

// Any side letter other than 'B' is sent as 'S'.
QString SimCloudNotices::EventRequest(const AlertEventGenerate& event)
{
    // The price goes as the double the program makes of it, in full, so that it reads back the same.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><request><alertevent><id_alert>%1</id_alert>"
                          "<side>%2</side><instrument_price>%3</instrument_price><source_time>%4</source_time>"
                          "</alertevent></request>")
        .arg(event.alertId)
        .arg(static_cast<int>(event.sideLetter == 'B' ? 'B' : 'S'))
        .arg(QString::number(static_cast<double>(event.price), 'g', 17))
        .arg(SourceTime(event.time));
}

std::optional<QString> SimCloudNotices::ReadCount(const QString& answer)
{
    QXmlStreamReader xml(answer);
    // Reading ends at the end and at the first fault alike.
    while (!xml.atEnd())
    {
        // Only the first alertnotice element is read; later ones are ignored.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != kCountElement)
            continue;
        const QString count = xml.readElementText().trimmed();
        // Blank text or a fault inside the element gives none, which Run treats like no answer.
        if (xml.hasError() || count.isEmpty())
            return std::nullopt;
        return count;
    }
    return std::nullopt;
}

void SimCloudNotices::Run()
{
    using Clock = std::chrono::steady_clock;
    // Empty until the first count is read, so that count sets the baseline without a notice.
    std::optional<QString> counted;
    Clock::time_point nextQuestion = Clock::now();
    while (!IsStopRequested())
    {
        // Events first: a notice that follows them finds them on the server.
        HandOverWaitingEvents();
        if (Clock::now() >= nextQuestion && !IsStopRequested())
        {
            const std::optional<QString> count = AskCount();
            // Counts are compared as text, so any difference, up or down, fires one notice; none
            // fires once a stop is requested.
            if (count && counted && *count != *counted && !IsStopRequested())
                m_notice();
            // A failed question keeps the last count, so a change made while the server was
            // unreachable is noticed when it answers again.
            if (count)
                counted = count;
            nextQuestion = Clock::now() + m_period;
        }
        // Rounding up keeps a remainder of 0.3 ms from becoming a wait of 0 and a busy turn; a
        // deadline already past waits 0 through the max below.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextQuestion - Clock::now());
        // A hand-over ends the wait early; that round sends the events and asks for the count only
        // if it is due.
        m_wake.WaitFor(std::max(wait, std::chrono::milliseconds(0)));
    }
}

void SimCloudNotices::HandOverWaitingEvents()
{
    while (!IsStopRequested())
    {
        AlertEventGenerate event;
        std::size_t dropped = 0;
        {
            // The lock is held just to pop one event and take the drop count, so HandOver never
            // waits on the network.
            const SafeAutoLock events(m_eventsLock, "SimCloudNotices::HandOverWaitingEvents", kFile);
            if (m_waitingEvents.empty())
                return;
            event = m_waitingEvents.front();
            m_waitingEvents.pop_front();
            // Swapping zeroes the count, so each run of drops is warned about once, ahead of the
            // next send.
            std::swap(dropped, m_droppedWaiting);
        }
        if (dropped > 0)
            Log::WriteWarning(QStringLiteral("Serwer Chmury nie nadążał z przyjmowaniem zdarzeń alertów: %1 najstarszych pominięto.")
                                  .arg(dropped),
                              kModule, QStringLiteral("SimCloudNotices::HandOverWaitingEvents"), __LINE__);
        Send(event);
    }
}

void SimCloudNotices::Send(const AlertEventGenerate& event)
{
    if (!m_client)
        return;
    HttpRequest request;
    request.verb = QStringLiteral("POST");
    request.url = m_account.address + kEventPath;
    request.user = m_account.login;
    request.password = m_account.password;
    request.headers.emplace_back("Content-Type", "text/xml; charset=utf-8");
    request.body = EventRequest(event);
    QString fault;
    try
    {
        const HttpResponse response = m_client->Send(request, [this] { return IsStopRequested(); });
        // Any 2xx takes the event here, while AskCount accepts only 200.
        if (response.status / 100 == 2)
        {
            m_refusalLog.Succeed(QStringLiteral("Serwer Chmury znów przyjmuje zdarzenia alertów."),
                                 QStringLiteral("SimCloudNotices::Send"), __LINE__);
            return;
        }
        fault = QStringLiteral("odpowiedź %1").arg(response.status);
    }
    catch (const HttpError& error)
    {
        fault = QString::fromStdString(error.what());
    }
    // A server out of reach would log every event of a busy session: only the first of a run.
    if (!IsStopRequested())
        m_refusalLog.Fail(QStringLiteral("Serwer Chmury nie przyjął zdarzenia %1 alertu %2 (%3); zdarzenie pominięto, "
                                         "kolejne odmowy do najbliższego przyjęcia nie będą zapisywane.")
                              .arg(event.eventId)
                              .arg(event.alertId)
                              .arg(fault),
                          QStringLiteral("SimCloudNotices::Send"), __LINE__);
}

std::optional<QString> SimCloudNotices::AskCount()
{
    if (!m_client)
        return std::nullopt;
    HttpRequest request;
    request.verb = QStringLiteral("GET");
    request.url = m_account.address + kNoticePath;
    request.user = m_account.login;
    request.password = m_account.password;
    try
    {
        const HttpResponse response = m_client->Send(request, [this] { return IsStopRequested(); });
        // Any other status, such as 204 or 500, gives none, as an unreachable server does.
        return response.status == kStatusOk ? ReadCount(response.text) : std::nullopt;
    }
    catch (const HttpError&)
    {
        // A server out of reach makes no change; the next round asks again.
        return std::nullopt;
    }
}
