#include "providers/simfeed/SimCloudNotices.h"

#include "platform/base/HttpError.h"
#include "platform/base/IHttpClient.h"

#include <QXmlStreamReader>

#include <utility>

namespace
{
constexpr int kStatusOk = 200;
const QString kCountElement = QStringLiteral("alertnotice");
}

const QString SimCloudNotices::kNoticePath = QStringLiteral("alertnotice.xml");

SimCloudNotices::SimCloudNotices(std::shared_ptr<IHttpClient> client, std::chrono::milliseconds period)
    : m_client(std::move(client))
    , m_period(period)
{
}

SimCloudNotices::~SimCloudNotices()
{
    Stop();
}

void SimCloudNotices::Start(Account account, std::function<void()> notice)
{
    const std::lock_guard control(m_control);
    StopThread();
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = false;
    }
    m_thread = std::thread([this, account = std::move(account), notice = std::move(notice)] { Run(account, notice); });
}

void SimCloudNotices::Stop()
{
    const std::lock_guard control(m_control);
    StopThread();
}

void SimCloudNotices::StopThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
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

void SimCloudNotices::Run(const Account& account, const std::function<void()>& notice)
{
    std::optional<QString> counted;
    while (!IsStopping())
    {
        const std::optional<QString> count = AskCount(account);
        if (count && counted && *count != *counted && !IsStopping())
            notice();
        if (count)
            counted = count;
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, m_period, [this] { return m_stopping; });
    }
}

std::optional<QString> SimCloudNotices::AskCount(const Account& account)
{
    if (!m_client)
        return std::nullopt;
    HttpRequest request;
    request.verb = QStringLiteral("GET");
    request.url = account.address + kNoticePath;
    request.user = account.login;
    request.password = account.password;
    try
    {
        const HttpResponse response = m_client->Send(request, [this] { return IsStopping(); });
        return response.status == kStatusOk ? ReadCount(response.text) : std::nullopt;
    }
    catch (const HttpError&)
    {
        // A server out of reach makes no change; the next round asks again.
        return std::nullopt;
    }
}

bool SimCloudNotices::IsStopping()
{
    const std::lock_guard lock(m_mutex);
    return m_stopping;
}
