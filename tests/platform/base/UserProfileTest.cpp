/*
 * Checks how UserProfile handles a settings file it cannot read whole. Reading still yields the
 * readable entries, reports the file once through UnreadFiles, logs its path and leaves the file
 * untouched. The first write then keeps the damaged bytes as a .bak copy. Each test gets its own
 * home folder and log.
 */
#include "platform/base/Log.h"
#include "platform/base/UnreadFiles.h"
#include "platform/base/UserProfile.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{
class UserProfileTest : public ::testing::Test
{
protected:
    UserProfileTest()
    {
        // QSettings keeps the folder it found first; every test has its own home.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.Path() + QStringLiteral("/.config"));
        Log::Init(home.Path() + QStringLiteral("/Log.txt"));
    }
    ~UserProfileTest() override { Log::Close(); }

    // Where the profile is expected under the temporary home's .config folder.
    QString File() const { return home.Path() + QStringLiteral("/.config/Kelvora/Quorvanta 4.conf"); }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    TempHome home;
};
}

TEST_F(UserProfileTest, AProfileThatCannotBeReadWholeIsToldAndKeptAsACopyBeforeTheFirstWrite)
{
    // The control bytes between the sections make the file unreadable as a whole, while the entry
    // before them stays readable.
    const QByteArray damaged("[Cloud]\nServerRest=http://127.0.0.1:5/rest/\n\x01\x02\n[Mine]\nByHand=1\n");
    Write(File(), damaged);
    // The scope collects what UnreadFiles is told from here on, and Take hands over what was
    // collected so far.
    UnreadFiles::Scope start;
    EXPECT_EQ(UserProfile::ForReading()->value(QStringLiteral("Cloud/ServerRest")).toString(),
              QStringLiteral("http://127.0.0.1:5/rest/"));
    const QStringList told = start.Take();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("- %1: ").arg(UnreadFiles::Quoted(File())))) << told.front().toStdString();
    EXPECT_TRUE(Read(Log::LogFilePath()).contains(File().toUtf8()));
    EXPECT_EQ(Read(File()), damaged) << "reading leaves the file as it is";

    UserProfile::ForWriting()->setValue(QStringLiteral("PathSettings/LastObjectPath"), QStringLiteral("/tmp"));
    // Only the first write copies the damaged file aside. A second write makes no further copy,
    // and the report is not repeated.
    EXPECT_EQ(Read(File() + QStringLiteral(".bak")), damaged);
    UserProfile::ForWriting()->setValue(QStringLiteral("PathSettings/LastDesktopPath"), QStringLiteral("/tmp"));
    EXPECT_FALSE(QFileInfo::exists(File() + QStringLiteral(".bak2"))) << "the file the program wrote is no longer copied";
    EXPECT_EQ(UserProfile::ForReading()->value(QStringLiteral("PathSettings/LastObjectPath")).toString(), QStringLiteral("/tmp"));
    EXPECT_TRUE(start.Take().isEmpty());
}
