#include "platform/base/FailureRunLog.h"
#include "platform/base/Log.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{
QStringList LogLines(const TempHome& home)
{
    QFile file(QDir(home.Path()).filePath(Log::LogFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
}

// A task retried every second while its server is away: sixty failures, an answer, another
// outage. The log keeps the first failure of each run, with its reason, and the end of the run.
TEST(FailureRunLogTest, ARunOfFailuresIsOneLineAndItsEndAnother)
{
    const TempHome home;
    ASSERT_TRUE(Log::Init(QDir(home.Path()).filePath(Log::LogFileName())));
    FailureRunLog log(LogLevel::Error, QStringLiteral("Chmura"));

    EXPECT_FALSE(log.Succeed(QStringLiteral("działa"), QStringLiteral("Zadanie"), 1)) << "no run to end";
    int begun = 0;
    for (int attempt = 1; attempt <= 60; ++attempt)
        begun += log.Fail(QStringLiteral("brak odpowiedzi %1").arg(attempt), QStringLiteral("Zadanie"), 2) ? 1 : 0;
    EXPECT_EQ(begun, 1);
    EXPECT_TRUE(log.IsFailing());
    EXPECT_EQ(log.Failures(), 60U);
    EXPECT_TRUE(log.Succeed(QStringLiteral("Serwer znów odpowiada."), QStringLiteral("Zadanie"), 3));
    EXPECT_FALSE(log.IsFailing());
    EXPECT_FALSE(log.Succeed(QStringLiteral("działa"), QStringLiteral("Zadanie"), 4));
    EXPECT_TRUE(log.Fail(QStringLiteral("odmowa"), QStringLiteral("Zadanie"), 5));
    // Another server: its first failure is news, and the old run ends without a line.
    log.Forget();
    EXPECT_TRUE(log.Fail(QStringLiteral("inny serwer"), QStringLiteral("Zadanie"), 6));
    Log::Close();

    const QStringList lines = LogLines(home);
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("| BŁĄD |")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("| Chmura | Zadanie (2) | brak odpowiedzi 1")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("| INFO |")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("Serwer znów odpowiada. (nieudane próby: 60)")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("odmowa")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("inny serwer")));
}
