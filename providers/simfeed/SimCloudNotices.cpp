#include "providers/simfeed/SimCloudNotices.h"

#include "platform/base/HttpError.h"
#include "platform/base/IHttpClient.h"
#include "platform/base/SafeAutoLock.h"

#include <QXmlStreamReader>

#include <utility>

namespace
{
const char* const kFile = "SimCloudNotices.cpp";
constexpr int kStatusOk = 200;
const QString kCountElement = QStringLiteral("alertnotice");
}

const QString SimCloudNotices::kNoticePath = QStringLiteral("alertnotice.xml");

SimCloudNotices::SimCloudNotices(std::shared_ptr<IHttpClient> client, std::chrono::milliseconds period)
    : PlainThread(QStringLiteral("SimCloudNotices"))
    , m_client(std::move(client))
    , m_period(period)
{
}

SimCloudNotices::~SimCloudNotices()
{
    Stop();
}

bool SimCloudNotices::Start(Account account, std::function<void()> notice)
{
    const SafeAutoLock lock(m_control, "SimCloudNotices::Start", kFile);
    StopThread();
    m_account = std::move(account);
    m_notice = std::move(notice);
    m_wake.Reset();
    return PlainThread::Start();
}

void SimCloudNotices::Stop()
{
    const SafeAutoLock lock(m_control, "SimCloudNotices::Stop", kFile);
    StopThread();
}

void SimCloudNotices::StopThread()
{
    RequestStop();
    m_wake.Set();
    Join();
}

std::optional<QString> SimCloudNotices::ReadCount(const QString& answer)
{
    QXmlStreamReader xml(answer);
    // Reading ends at the end and at the first fault alike.
    while (!xml.atEnd())
    {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != kCountElement)
            continue;
        const QString count = xml.readElementText().trimmed();
        if (xml.hasError() || count.isEmpty())
            return std::nullopt;
        return count;
    }
    return std::nullopt;
}

void SimCloudNotices::Run()
{
    std::optional<QString> counted;
    while (!IsStopRequested())
    {
        const std::optional<QString> count = AskCount();
        if (count && counted && *count != *counted && !IsStopRequested())
            m_notice();
        if (count)
            counted = count;
        m_wake.WaitFor(m_period);
    }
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
        return response.status == kStatusOk ? ReadCount(response.text) : std::nullopt;
    }
    catch (const HttpError&)
    {
        // A server out of reach makes no change; the next round asks again.
        return std::nullopt;
    }
}
