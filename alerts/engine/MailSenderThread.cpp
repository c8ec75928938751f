/*
 * Queues alert mails for a sending thread that is started on demand, and drains them there. Send
 * starts the thread under m_startMutex if it is not running, queues the mail and sets the
 * manual-reset event. Run pops mails until the queue is empty and reports each result to the
 * failure log. StopSending clears the queue, raises the stop and abort flags, wakes the thread and
 * joins it. The shared mutex keeps a Send from starting the thread while StopSending is joining
 * it.
 */
#include "alerts/engine/MailSenderThread.h"

#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"

MailSenderThread::MailSenderThread()
    : PlainThread(QStringLiteral("MailSenderThread"))
    , m_failureLog(LogLevel::Error, QString::fromLatin1(AppPaths::kProductName))
{
    // StopSending raises this flag before it joins, so the sender can end a transfer under way
    // instead of holding up Join.
    m_sender.SetAbortFlag(&m_abort);
}

MailSenderThread::~MailSenderThread()
{
    StopSending();
}

void MailSenderThread::SetupSender(const QString& host, const QString& user, const QString& password, int port,
                                   bool ssl, bool startTls)
{
    m_sender.SetupSender(host, user, password, port, ssl, startTls);
    m_newSetup.store(true);
}

void MailSenderThread::Send(const QString& recipient, const QString& subject, const QString& body)
{
    const std::lock_guard lock(m_startMutex);
    if (!IsRunning())
    {
        // StopSending leaves m_abort true and the event set, so both are cleared before a restart;
        // otherwise the new thread's first transfer would start with abort already raised.
        m_abort.store(false);
        m_event.Reset();
        if (!Start())
        {
            Log::WriteError(QStringLiteral("Mail alertu nie został wysłany: nie udało się uruchomić wątku wysyłania."),
                            QString::fromLatin1(AppPaths::kProductName), QStringLiteral("MailSenderThread::Send"),
                            __LINE__);
            return;
        }
    }
    m_queue.PushBack(std::make_shared<MailData>(MailData{recipient, subject, body}));
    m_event.Set();
}

void MailSenderThread::StopSending()
{
    const std::lock_guard lock(m_startMutex);
    if (!IsRunning())
        return;
    // Queued mails are dropped before the stop is requested, so the thread sends none of them.
    m_queue.Clear();
    RequestStop();
    m_abort.store(true);
    // Wakes a thread blocked in Wait so that it sees the stop request.
    m_event.Set();
    Join();
}

void MailSenderThread::Run()
{
    while (!IsStopRequested())
    {
        m_event.Wait();
        while (!IsStopRequested())
        {
            const std::optional<std::shared_ptr<MailData>> mail = m_queue.PopFront();
            if (!mail)
                break;
            const MailData& data = **mail;
            // Failures with another server or account are news, whatever came before.
            if (m_newSetup.exchange(false))
                m_failureLog.Forget();
            if (m_sender.SendEmail(data.recipient, data.subject, data.body))
                m_failureLog.Succeed(QStringLiteral("Maile alertów znów są wysyłane."), QStringLiteral("MailSenderThread::Execute"),
                                     __LINE__);
            else
                m_failureLog.Fail(m_sender.GetLastError(), QStringLiteral("MailSenderThread::Execute"), __LINE__);
        }
        if (IsStopRequested())
            break;
        // The event is manual-reset, so it stays set through a whole pass and is cleared only
        // here, after the queue was found empty.
        m_event.Reset();
        // A mail that came after the queue was found empty, before the reset.
        if (!m_queue.Empty())
            m_event.Set();
    }
}
