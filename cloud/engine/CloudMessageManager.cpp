/*
 * Main-thread side of the cloud client: it builds requests with the request builder, queues them
 * on the HTTP worker and handles the answers the worker posts back. For each kAnswerReady it takes
 * the waiting answer, keeps its serial in m_answerSerial while ProcessAnswer runs, and Taken()
 * reports that serial consumed so the worker may start the next request. A restart sets
 * m_firstTokenPending, so the first token answer asks for the alert list, and the first list since
 * the restart asks for the events. A user answer asks for a token and, when the user id changes to
 * a non-empty one, has the worker register the alert receiver. Contact changes show a message
 * chosen by the answer's status, then read the user's cloud data again.
 */
#include "cloud/engine/CloudMessageManager.h"

#include "cloud/engine/CloudAlertData.h"
#include "cloud/engine/CloudAnswerReader.h"
#include "cloud/engine/CloudHttpControlResults.h"
#include "cloud/engine/CloudMessages.h"
#include "cloud/engine/CloudXml.h"
#include "cloud/engine/ICloudAlertManager.h"
#include "cloud/engine/ICloudMainWindow.h"
#include "cloud/engine/ICloudMediator.h"
#include "core/engine/XMLElement.h"
#include "platform/base/Log.h"

#include <exception>
#include <utility>

namespace
{
const QString kModule = QStringLiteral("CloudAlert");
constexpr int kStatusNoContent = 204;
constexpr int kStatusUnprocessable = 422;
constexpr int kFirstErrorStatus = 400;
}

const QString CloudMessageManager::kMailChannelText =
    QStringLiteral("Zdefiniowałeś mailowy kanał informowania o alertach w Chmurze. Aby dokończyć proces, postępuj "
                   "zgodnie z otrzymaną wiadomością e-mail.");
const QString CloudMessageManager::kSmsChannelText =
    QStringLiteral("Zdefiniowałeś esemesowy kanał informowania o alertach w Chmurze. Aby dokończyć proces, w Opcjach "
                   "programu, w polu poniżej wprowadzonego numeru telefonu, wpisz kod otrzymany esemesem.");
const QString CloudMessageManager::kPhoneNumberInvalidText = QStringLiteral("Błąd poprawności numeru telefonu.");
const QString CloudMessageManager::kTokenAcceptedText = QStringLiteral("Token zaakceptowany.");
const QString CloudMessageManager::kOpenChangesLimitText =
    QStringLiteral("Przekroczono limit niezakończonych zmian danych kontaktowych.");
const QString CloudMessageManager::kMonthlyChangesLimitText =
    QStringLiteral("Przekroczono limit zmian danych kontaktowych w miesiącu.");
const QString CloudMessageManager::kWrongConfirmationsLimitText =
    QStringLiteral("Przekroczono limit błędnych potwierdzeń danych kontaktowych.");

// The builder is shared with each worker through Links, so both sides build addresses from the
// same settings and clock.
CloudMessageManager::CloudMessageManager(std::shared_ptr<const CloudSettings> settings,
                                         std::shared_ptr<IHttpClient> client, CloudHttpThread::Timing timing,
                                         CloudRequestBuilder::Clock clock)
    : m_requests(std::make_shared<CloudRequestBuilder>(std::move(settings), std::move(clock)))
    , m_client(std::move(client))
    , m_timing(timing)
{
}

CloudMessageManager::~CloudMessageManager()
{
    // Each worker's Links hold a raw pointer to this manager, so the thread is stopped before the
    // manager goes.
    ReleaseHttpThread();
}

void CloudMessageManager::SetMediator(std::shared_ptr<ICloudMediator> mediator)
{
    m_mediator = std::move(mediator);
}

void CloudMessageManager::SetAlertManager(std::shared_ptr<ICloudAlertManager> alertManager)
{
    m_alertManager = std::move(alertManager);
}

void CloudMessageManager::SetMainWindow(std::shared_ptr<ICloudMainWindow> mainWindow)
{
    m_mainWindow = std::move(mainWindow);
}

void CloudMessageManager::PostRequest(const QString& path, CloudRequestKind kind, const QString& body)
{
    // Before the first RestartHttpThread, or after a failed start, requests are dropped with only
    // a warning.
    if (!m_thread)
    {
        Log::WriteWarning(QStringLiteral("Wątek Chmury nie działa; żądanie rodzaju %1 pominięte").arg(kind), kModule,
                          QStringLiteral("CloudMessageManager::PostRequest"), __LINE__);
        return;
    }
    // AddRequest is true only when no request runs, and then the worker must be woken. Otherwise
    // the worker picks the request up after the running one. When the queue is full
    // (kMaxQueuedRequests) the request is refused and nothing is posted.
    if (m_thread->AddRequest(kind, path, body, false))
        m_thread->PostThreadMessage(CloudMessages::kExecuteNextRequest);
}

void CloudMessageManager::PostRequestFirst(const QString& path, CloudRequestKind kind)
{
    if (!m_thread)
    {
        Log::WriteWarning(QStringLiteral("Wątek Chmury nie działa; żądanie rodzaju %1 pominięte").arg(kind), kModule,
                          QStringLiteral("CloudMessageManager::PostRequestFirst"), __LINE__);
        return;
    }
    // Queued at the front of the queue with an empty body, so it runs before every request already
    // waiting.
    if (m_thread->AddRequest(kind, path, QString(), true))
        m_thread->PostThreadMessage(CloudMessages::kExecuteNextRequest);
}

void CloudMessageManager::GetUser()
{
    PostRequest(m_requests->Address(eGetUser), eGetUser, QString());
}

void CloudMessageManager::GetUserCloudData()
{
    PostRequest(m_requests->Address(eGetUserCloudData), eGetUserCloudData, QString());
}

void CloudMessageManager::GetChangeEmailError()
{
    PostRequest(m_requests->Address(eGetChangeEmailError), eGetChangeEmailError, QString());
}

void CloudMessageManager::GetChangeTelNumberError()
{
    PostRequest(m_requests->Address(eGetChangeTelNumberError), eGetChangeTelNumberError, QString());
}

void CloudMessageManager::GetCloudToken(bool front)
{
    // front is used when the worker asks for a token (kTokenNeeded), so the token comes before the
    // requests that need it.
    if (front)
        PostRequestFirst(m_requests->Address(eGetCloudToken), eGetCloudToken);
    else
        PostRequest(m_requests->Address(eGetCloudToken), eGetCloudToken, QString());
}

void CloudMessageManager::GetAllAlerts()
{
    PostRequest(m_requests->Address(eGetAllAlerts), eGetAllAlerts, QString());
}

void CloudMessageManager::GetAlertEvents()
{
    PostRequest(m_requests->Address(eGetAlertEvents), eGetAlertEvents, QString());
}

void CloudMessageManager::AddAlert(const QString& alertXml)
{
    PostRequest(m_requests->Address(eAddAlert), eAddAlert, CloudRequestBuilder::AlertBody(alertXml));
}

void CloudMessageManager::EditAlert(const QString& alertXml, std::int32_t alertId)
{
    // The id is appended to the address path, e.g. id 17 gives Address(eEditAlert) followed by
    // "17".
    PostRequest(m_requests->Address(eEditAlert) + QString::number(alertId), eEditAlert,
                CloudRequestBuilder::AlertBody(alertXml));
}

void CloudMessageManager::DeleteAlerts(const std::vector<std::int32_t>& alertIds)
{
    // An empty list sends nothing. Ids {3, 7} give the body "3;7;", and the worker splits such a
    // list into one request per id.
    if (alertIds.empty())
        return;
    QString body;
    for (const std::int32_t id : alertIds)
        body += QString::number(id) + QLatin1Char(';');
    PostRequest(m_requests->Address(eDeleteAlerts), eDeleteAlerts, body);
}

void CloudMessageManager::ChangeUserEmail(const QString& address)
{
    // An unchanged address sends nothing. Otherwise the user is queued for reading ahead of the
    // change request.
    if (address == m_userData.email)
        return;
    GetUser();
    PostRequest(m_requests->Address(eChangeUserEmail), eChangeUserEmail,
                CloudRequestBuilder::UserValueBody(QStringLiteral("new_email"), address));
}

void CloudMessageManager::ChangeTelNumber(const QString& number)
{
    if (number == m_userData.phoneNo)
        return;
    GetUser();
    PostRequest(m_requests->Address(eChangeTelNumber), eChangeTelNumber,
                CloudRequestBuilder::UserValueBody(QStringLiteral("new_phoneno"), number));
}

void CloudMessageManager::SendTelNumberToken(const QString& code)
{
    PostRequest(m_requests->Address(eSendTelNumberToken), eSendTelNumberToken,
                CloudRequestBuilder::UserValueBody(QStringLiteral("new_phoneno_token"), code));
}

void CloudMessageManager::ChangeCloudAlertNotifications(std::int32_t bits, bool once)
{
    // The choice is stored locally at once; the GetUser queued after the change reads back what
    // the server then holds.
    m_userData.defaultNotifications = bits;
    m_userData.newAlertDefaultOnce = once;
    PostRequest(m_requests->Address(eChangeCloudAlertNotifications), eChangeCloudAlertNotifications,
                CloudRequestBuilder::NotificationsBody(bits, once));
    GetUser();
}

void CloudMessageManager::ProcessAnswer(const QString& answer, CloudRequestKind kind, int status)
{
    // The contact-change kinds are taken to lie from eChangeUserEmail to eSendTelNumberToken in
    // CloudRequestKind. Those go on with an empty answer, because their status alone decides the
    // outcome (204 means accepted).
    const bool contactChange = kind >= eChangeUserEmail && kind <= eSendTelNumberToken;
    if (answer.isEmpty() && !contactChange)
    {
        // Nothing to read; taken at once so that the worker need not wait its grace time.
        Taken();
        return;
    }
    // An empty contact-change answer leaves root null; the readers below then keep the stored
    // data.
    const std::shared_ptr<XMLElement> root = answer.isEmpty() ? nullptr : CloudAnswerReader::Parse(answer, false);
    try
    {
        switch (kind)
        {
        case eGetUser:
        {
            // The id before the read. Registration follows only when the new id is non-empty and
            // different: "" to "u1" registers, "u1" to "u1" does not.
            const QString noted = m_userData.id;
            ReadUserAnswer(root.get());
            if (!m_userData.id.isEmpty() && m_userData.id != noted && m_thread)
                m_thread->PostThreadMessage(CloudMessages::kRegisterAlertReceiver);
            // The worker is released before the token request is queued.
            Taken();
            GetCloudToken(false);
            break;
        }
        case eGetCloudToken:
            // A missing token, or an answer that is not XML, leaves the worker's token as it was.
            if (const std::optional<QString> token = root ? CloudAnswerReader::ReadToken(*root) : std::nullopt;
                token && m_thread)
                m_thread->SetToken(*token);
            Taken();
            // exchange reads and clears the flag together, so only the first token after a restart
            // asks for the alert list.
            if (std::exchange(m_firstTokenPending, false))
                GetAllAlerts();
            break;
        case eGetUserCloudData:
            ReadUserAnswer(root.get());
            Taken();
            break;
        case eGetAllAlerts:
            ReceiveAlerts(root.get(), status);
            Taken();
            // Only the first alert list since the restart asks for the events; RestartHttpThread
            // resets the flag.
            if (!m_eventsRequested.exchange(true))
                GetAlertEvents();
            break;
        case eGetAlertEvents:
            ReceiveEvents(root.get(), status);
            Taken();
            break;
        case eAddAlert:
        case eEditAlert:
        case eDeleteAlerts:
            Taken();
            // The worker itself watches for the provider's modification notice; here only the
            // ribbon context is refreshed.
            if (m_mediator)
                m_mediator->UpdateRibbonContextWithoutModule();
            break;
        default:
            // Any remaining kinds, the contact changes among them, are released first and then
            // handled by status.
            Taken();
            HandleContactChange(root.get(), kind, status);
            break;
        }
    }
    catch (const std::exception& error)
    {
        // A failure while reading an answer is logged here and goes no further; the data already
        // read stays as it is.
        Log::WriteErrorEx(error, kModule, QStringLiteral("CloudMessageManager::ProcessAnswer"), __LINE__);
    }
    // Whatever happened above, the worker must not wait for this answer any longer.
    Taken();
}

bool CloudMessageManager::PreTranslateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    switch (message)
    {
    case CloudMessages::kAnswerReady:
        // A message whose answer was thrown away finds the next answer or none; the answer
        // itself says which request it belongs to.
        if (m_thread)
            if (std::optional<CloudHttpThread::Answer> answer = m_thread->GetAnswer())
            {
                // The serial is kept only while the answer is processed; back at 0, a later Taken
                // call has no answer to release.
                m_answerSerial = answer->serial;
                ProcessAnswer(answer->text, answer->kind, answer->status);
                m_answerSerial = 0;
            }
        return true;
    case CloudMessages::kReloadAlerts:
        GetAllAlerts();
        return true;
    case CloudMessages::kAlertEventsWaiting:
        if (m_alertManager)
            m_alertManager->ReorderNewCloudAlertsEvents();
        return true;
    case CloudMessages::kTokenNeeded:
        // Front of the queue: the worker holds its other requests until the token comes.
        GetCloudToken(true);
        return true;
    case CloudMessages::kRestartHttpThread:
        // The worker is rebuilt with the main window currently held here.
        RestartHttpThread(m_mainWindow);
        return true;
    case CloudMessages::kClearCloudAlerts:
        if (m_alertManager)
            m_alertManager->ClearAll();
        return true;
    case CloudMessages::kChangeNotTaken:
        if (m_alertManager)
            m_alertManager->OnChangeNotTaken(static_cast<std::int32_t>(wParam));
        return true;
    case CloudMessages::kServerAnswersAgain:
        // Once: not when the answer was the list itself, when a list is on its way already, or
        // when the sign-in reads it with its first token.
        if (static_cast<CloudRequestKind>(wParam) != eGetAllAlerts && !m_firstTokenPending && m_thread
            && !m_thread->HasRequest(eGetAllAlerts))
            GetAllAlerts();
        return true;
    default:
        return false;
    }
}

void CloudMessageManager::SetUserLogData()
{
    // Without a mediator, the login and password come from a default UserSettings. The worker
    // keeps its own copy of the data.
    const UserSettings login = m_mediator ? m_mediator->GetUserSettings() : UserSettings();
    m_userData.login = login.login;
    m_userData.password = login.password;
    if (m_thread)
        m_thread->SetUserLogData(m_userData);
}

void CloudMessageManager::RestartHttpThread(std::shared_ptr<ICloudMainWindow> mainWindow)
{
    // The old worker is stopped first. Clearing the id makes the first user answer count as a new
    // user, so the alert receiver is registered again.
    ReleaseHttpThread();
    m_userData.id.clear();
    m_userData.email.clear();
    m_userData.cloudLogin.clear();
    m_userData.newEmail.clear();
    m_userData.phoneNo.clear();
    m_userData.newPhoneNo.clear();
    // A new account asks for its events with its first alert list.
    m_eventsRequested = false;
    m_mainWindow = std::move(mainWindow);

    CloudHttpThread::Links links;
    links.manager = this;
    links.mainWindow = m_mainWindow;
    links.client = m_client;
    links.mediator = m_mediator;
    links.alertManager = m_alertManager;
    links.requests = m_requests;
    auto thread = std::make_shared<CloudHttpThread>(std::move(links), m_timing);
    // Started suspended so that the worker has the account data before it runs. On failure
    // m_thread stays empty, because the old thread was released above.
    if (!thread->Start(MessageThread::StartMode::Suspended))
    {
        Log::WriteError(QStringLiteral("Nie można uruchomić wątku Chmury"), kModule,
                        QStringLiteral("CloudMessageManager::RestartHttpThread"), __LINE__);
        return;
    }
    m_thread = std::move(thread);
    SetUserLogData();
    m_thread->Resume();
    // Answers are handled on this thread through messages, so the first token answer sees this
    // flag set.
    m_firstTokenPending = true;
}

void CloudMessageManager::ReleaseHttpThread()
{
    if (!m_thread)
        return;
    // StopThread gives up any wait or exchange under way; reset then drops this manager's
    // reference.
    m_thread->StopThread();
    m_thread.reset();
}

void CloudMessageManager::Taken()
{
    // A serial of 0 means no answer is being processed, e.g. when a request method is called
    // outside ProcessAnswer.
    if (m_thread && m_answerSerial != 0)
        m_thread->SetAnswerConsumed(m_answerSerial);
}

void CloudMessageManager::ReadUserAnswer(const XMLElement* root)
{
    // A null root leaves the data unread, but the worker still gets the current copy.
    if (root)
        CloudAnswerReader::ReadUser(*root, m_userData);
    if (m_thread)
        m_thread->SetUserLogData(m_userData);
}

void CloudMessageManager::ReceiveAlerts(const XMLElement* root, int status)
{
    // No root or a status of 400 or more leaves the list unread; e.g. status 500 with an XML body
    // still gives nullopt.
    auto alertList = root && status < kFirstErrorStatus ? CloudAnswerReader::ReadAlerts(*root) : std::nullopt;
    if (CanDeliver(alertList.has_value(), status, QStringLiteral("CloudMessageManager::ReceiveAlerts")))
        m_alertManager->OnReceivedCloudAlerts(std::move(*alertList));
}

void CloudMessageManager::ReceiveEvents(const XMLElement* root, int status)
{
    const auto events = root && status < kFirstErrorStatus ? CloudAnswerReader::EventElements(*root) : std::nullopt;
    if (CanDeliver(events.has_value(), status, QStringLiteral("CloudMessageManager::ReceiveEvents")))
        m_alertManager->OnReceivedCloudAlertEvents(*events);
}

bool CloudMessageManager::CanDeliver(bool answerHoldsList, int status, const QString& where) const
{
    // An error, an answer that is no XML or one without the list keeps what the user sees.
    if (!answerHoldsList)
        Log::WriteWarning(QStringLiteral("Odpowiedź Chmury bez oczekiwanej listy (status %1); dane bez zmian").arg(status),
                          kModule, where, __LINE__);
    else if (!m_alertManager)
        Log::WriteWarning(QStringLiteral("Brak menedżera alertów Chmury; odpowiedź pominięta"), kModule, where, __LINE__);
    // Delivered only when the list was read and an alert manager is set; otherwise the alerts
    // shown stay as they were.
    return answerHoldsList && m_alertManager;
}

void CloudMessageManager::HandleContactChange(const XMLElement* root, CloudRequestKind kind, int status)
{
    switch (kind)
    {
    case eChangeUserEmail:
        // 204 shows the mail instructions; any other status asks for the change's error code. The
        // user's cloud data is read again in both cases.
        if (status == kStatusNoContent)
            ShowInfo(kMailChannelText);
        else
            GetChangeEmailError();
        GetUserCloudData();
        break;
    case eChangeTelNumber:
        if (status == kStatusNoContent)
            ShowInfo(kSmsChannelText);
        else if (status == kStatusUnprocessable)
            ShowInfo(kPhoneNumberInvalidText);
        else
            GetChangeTelNumberError();
        GetUserCloudData();
        break;
    case eGetChangeEmailError:
    case eGetChangeTelNumberError:
    {
        // The code of this answer is the fresh one; the stored code may be older.
        const std::optional<QString> fresh = root ? CloudAnswerReader::ReadLimitCode(*root) : std::nullopt;
        // The answer's own code comes first, otherwise the stored newEmailLimitCode, also for
        // phone errors. 0 and 1 give the same text, and other values show nothing.
        switch (CloudXml::ToNumber(fresh.value_or(m_userData.newEmailLimitCode)))
        {
        case 0:
        case 1:
            ShowInfo(kOpenChangesLimitText);
            break;
        case 2:
            ShowInfo(kMonthlyChangesLimitText);
            break;
        case 3:
            ShowInfo(kWrongConfirmationsLimitText);
            break;
        default:
            break;
        }
        GetUserCloudData();
        break;
    }
    case eSendTelNumberToken:
        // Any status other than 204 shows the wrong-confirmations limit text.
        ShowInfo(status == kStatusNoContent ? kTokenAcceptedText : kWrongConfirmationsLimitText);
        GetUserCloudData();
        break;
    default:
        break;
    }
}

void CloudMessageManager::ShowInfo(const QString& text) const
{
    // The text is shown through the mediator, whose pointer may be null here.
    CloudHttpControlResults::ShowInfo(m_mediator.get(), text);
}
