#include "cloud/engine/CloudRefusalLog.h"

namespace
{
const QString kModule = QStringLiteral("CloudAlert");

// Requests that the user made, one by one: each refusal of them answers the user's own step.
bool IsUsersChange(CloudRequestKind kind)
{
    switch (kind)
    {
    case eAddAlert:
    case eEditAlert:
    case eDeleteAlerts:
    case eChangeUserEmail:
    case eChangeTelNumber:
    case eSendTelNumberToken:
    case eChangeCloudAlertNotifications:
        return true;
    default:
        return false;
    }
}
}

bool CloudRefusalLog::Refused(CloudRequestKind kind, const QString& reason, const QString& told)
{
    Run& run = RunOf(kind);
    run.log.Fail(reason, QStringLiteral("CloudRefusalLog::Refused"), __LINE__);
    if (told.isEmpty() || (told == run.told && !IsUsersChange(kind)))
        return false;
    run.told = told;
    return true;
}

void CloudRefusalLog::Taken(CloudRequestKind kind)
{
    const auto run = m_runs.find(kind);
    if (run == m_runs.end())
        return;
    run->second.log.Succeed(QStringLiteral("Serwer Chmury znów przyjmuje żądania rodzaju %1.").arg(kind),
                            QStringLiteral("CloudRefusalLog::Taken"), __LINE__);
    m_runs.erase(run);
}

CloudRefusalLog::Run& CloudRefusalLog::RunOf(CloudRequestKind kind)
{
    const auto found = m_runs.find(kind);
    if (found != m_runs.end())
        return found->second;
    return m_runs.emplace(kind, Run{FailureRunLog(LogLevel::Warning, kModule), QString()}).first->second;
}
