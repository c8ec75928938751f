#include "platform/base/Log.h"
#include "platform/base/QtMessagesToLog.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
Q_LOGGING_CATEGORY(lcTest, "q4.test")

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
}

// While the router lives, Qt's messages and those of the program's categories are log entries
// of their level, not terminal lines; afterwards Qt's own handler is back.
TEST(QtMessagesToLogTest, QtMessagesBecomeLogEntriesWhileItLives)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Log.txt"));
    ASSERT_TRUE(Log::Init(path));
    {
        const QtMessagesToLog router;
        qCWarning(lcTest) << "RibbonsFactory: no formula language tabs";
        qInfo("informacja");
    }
    qInfo("po zamknięciu");
    Log::Close();
    const QString text = ReadText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("RibbonsFactory: no formula language tabs"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("q4.test"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("informacja")));
    EXPECT_FALSE(text.contains(QStringLiteral("po zamknięciu")));
    const QString warnings = ReadText(folder.filePath(Log::LevelFileName(LogLevel::Warning)));
    EXPECT_TRUE(warnings.contains(QStringLiteral("no formula language tabs")));
}
