#pragma once
// Keeps the log readable while a background task fails on every retry (a server out of reach,
// a mail server that refuses, a folder that cannot be written, a missing sound device): of a
// run of failures only the first is logged, with its reason; the rest are counted, and the
// first success after them logs one line saying the task works again and how many attempts
// failed. A task that retries every second thus leaves two lines per outage, not one a second.
//
// An instance follows one task and belongs to the thread that runs it; it takes no lock.

#include "platform/base/LogEntry.h"

#include <QString>

#include <cstdint>

class FailureRunLog
{
public:
    // Failures are logged at that level under the module's name; the line of a success is info.
    FailureRunLog(LogLevel level, QString module);

    // True when this failure begins a run (it was logged).
    bool Fail(const QString& text, const QString& where, int line);
    // True when this success ends a run: the text was logged with the number of failures.
    bool Succeed(const QString& text, const QString& where, int line);

    // The task changed (new settings, another server): its next failure begins a run of its own,
    // and nothing says that the old one ended.
    void Forget() { m_failures = 0; }

    bool IsFailing() const { return m_failures > 0; }
    std::uint64_t Failures() const { return m_failures; }

private:
    const LogLevel m_level;
    const QString m_module;
    std::uint64_t m_failures = 0;
};
