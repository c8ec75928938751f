/*
 * Routes Qt's messages into Log. The constructor installs WriteToLog as Qt's handler and keeps the
 * previous handler in the object, which the destructor restores, and in g_previous, which
 * WriteToLog falls back on.
 */
#include "platform/base/QtMessagesToLog.h"

#include "platform/base/Log.h"

#include <QString>

#include <cstdlib>

namespace
{
// Debug and info give Info, warning gives Warning, and critical and fatal fall through to Error.
LogLevel LevelOf(QtMsgType type)
{
    switch (type)
    {
    case QtDebugMsg:
    case QtInfoMsg:
        return LogLevel::Info;
    case QtWarningMsg:
        return LogLevel::Warning;
    case QtCriticalMsg:
    case QtFatalMsg:
        break;
    }
    return LogLevel::Error;
}

QtMessageHandler g_previous = nullptr;

void WriteToLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // A message raised while the log writes goes where Qt would have put it.
    thread_local bool writing = false;
    // When no previous handler exists, a message raised during the write is dropped.
    if (writing)
    {
        if (g_previous)
            g_previous(type, context, text);
        return;
    }
    writing = true;
    // Without a category the module is "qt"; without a function name the category stands in as the
    // place.
    const QString category = context.category ? QString::fromUtf8(context.category) : QStringLiteral("qt");
    const QString where = context.function ? QString::fromUtf8(context.function) : category;
    Log::AddLog(LevelOf(type), text, category, where, context.line);
    writing = false;
    // The entry is already written when the program ends, as Qt's default handler would end it.
    if (type == QtFatalMsg)
        std::abort();
}
}

QtMessagesToLog::QtMessagesToLog()
    : m_previous(qInstallMessageHandler(WriteToLog))
{
    g_previous = m_previous;
}

QtMessagesToLog::~QtMessagesToLog()
{
    qInstallMessageHandler(m_previous);
}
