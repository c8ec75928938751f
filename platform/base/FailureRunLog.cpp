/*
 * Counts the consecutive failures of one task and logs only when a run begins or ends. Fail logs
 * at the configured level when the count leaves zero; Succeed logs at info with the count and then
 * resets it.
 */
#include "platform/base/FailureRunLog.h"

#include "platform/base/Log.h"

#include <utility>

FailureRunLog::FailureRunLog(LogLevel level, QString module)
    : m_level(level)
    , m_module(std::move(module))
{
}

bool FailureRunLog::Fail(const QString& text, const QString& where, int line)
{
    // The post-increment means the first failure sees 0 and is logged, while each later one only
    // raises the count.
    if (m_failures++ > 0)
        return false;
    Log::AddLog(m_level, text, m_module, where, line);
    return true;
}

bool FailureRunLog::Succeed(const QString& text, const QString& where, int line)
{
    // Reads and clears the count in one step, so a success that follows no failure logs nothing.
    const std::uint64_t failures = std::exchange(m_failures, 0);
    if (failures == 0)
        return false;
    Log::AddLog(LogLevel::Info, QStringLiteral("%1 (nieudane próby: %2)").arg(text).arg(failures), m_module, where, line);
    return true;
}
