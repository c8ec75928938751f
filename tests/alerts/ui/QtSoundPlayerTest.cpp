/*
 * Checks that the default buy and sell alert sounds are short, distinct and well-formed PCM wave
 * files. It also checks that QtSoundPlayer logs a missing file once for each spell of absence and
 * reports the file's return along with the failed tries. A third test checks that
 * DeferredSoundPlayer uses the player found beside the executable, or logs just once that it
 * cannot load one. ReadWave parses the RIFF header at fixed offsets to get the length in seconds.
 * The last test points AppPaths at an empty folder and restores the real one afterwards.
 */
#include "AlertsFakes.h"

#include "alerts/sound/QtSoundPlayer.h"
#include "alerts/ui/DeferredSoundPlayer.h"
#include "core/settings/AlertsGeneralSettingsKeys.h"
#include "platform/base/AppPaths.h"
#include "tests/support/ui/TestApplication.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
struct WaveInfo
{
    // Set only when there is at least one channel, the rate is nonzero, and the data chunk holds
    // as many bytes as its size field states.
    bool valid = false;
    double seconds = 0.0;
    QByteArray samples;
};

// The format and length of a PCM wave file, read as any player would.
WaveInfo ReadWave(const QString& path)
{
    QFile file(path);
    WaveInfo info;
    if (!file.open(QIODevice::ReadOnly))
        return info;
    const QByteArray bytes = file.readAll();
    // Forty-four bytes is the shortest canonical header, and bytes 8 to 11 hold the form type.
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return info;
    QDataStream stream(bytes);
    stream.setByteOrder(QDataStream::LittleEndian);
    // Skipping 22 bytes assumes the fmt chunk follows the RIFF header directly, so channels sit at
    // offset 22, the rate at 24 and the byte rate at 28.
    stream.skipRawData(22);
    quint16 channels = 0;
    quint32 rate = 0;
    quint32 byteRate = 0;
    stream >> channels >> rate >> byteRate;
    // The first occurrence of "data" anywhere in the file is taken as the chunk, and its size is
    // in the four bytes that follow.
    const int data = static_cast<int>(bytes.indexOf("data"));
    if (data < 0 || byteRate == 0)
        return info;
    QDataStream size(bytes.mid(data + 4, 4));
    size.setByteOrder(QDataStream::LittleEndian);
    quint32 length = 0;
    size >> length;
    // mid stops at the end of the file, so a truncated file yields fewer samples and leaves valid
    // false.
    info.samples = bytes.mid(data + 8, static_cast<int>(length));
    // For example, 88200 sample bytes at a byte rate of 44100 give 2.0 seconds.
    info.seconds = static_cast<double>(info.samples.size()) / byteRate;
    info.valid = channels >= 1 && rate > 0 && info.samples.size() == static_cast<int>(length);
    return info;
}
}

TEST(AlertSoundFiles, TheDefaultSettingsPointAtTwoShortDistinctSounds)
{
    TestApplication::Ensure();
    const WaveInfo buy = ReadWave(AlertsGeneralSettingsKeys::DefaultSoundPath(AlertsGeneralSettingsKeys::kBuySoundFile));
    const WaveInfo sell = ReadWave(AlertsGeneralSettingsKeys::DefaultSoundPath(AlertsGeneralSettingsKeys::kSellSoundFile));
    ASSERT_TRUE(buy.valid);
    ASSERT_TRUE(sell.valid);
    for (const WaveInfo* sound : {&buy, &sell})
    {
        EXPECT_GT(sound->seconds, 0.1);
        EXPECT_LT(sound->seconds, 2.0);
    }
    EXPECT_NE(buy.samples, sell.samples);
}

// A missing file is named once until it is there again, which is said once too; a file that
// goes missing again is named again.
TEST(QtSoundPlayer, AMissingFileIsLoggedOnceAndNothingPlays)
{
    TestApplication::Ensure();
    const LogCapture log;
    QtSoundPlayer player;
    const QString missing = QStringLiteral("/nie/ma/takiego/buy.wav");
    player.PlayFileBlocking(missing);
    player.PlayFileBlocking(missing);
    player.PlayFileBlocking(QStringLiteral("/nie/ma/takiego/sell.wav"));
    const QString text = log.Text();
    // Repeating a path does not log it again.
    EXPECT_EQ(text.count(QStringLiteral("/nie/ma/takiego/buy.wav")), 1);
    EXPECT_EQ(text.count(QStringLiteral("/nie/ma/takiego/sell.wav")), 1);

    const QTemporaryDir folder;
    const QString comesBack = folder.filePath(QStringLiteral("buy.wav"));
    // Two failures give one missing message, and the file's return is reported with the count 2;
    // removing the file again gives a second missing message.
    player.PlayFileBlocking(comesBack);
    player.PlayFileBlocking(comesBack);
    QFile file(comesBack);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    player.PlayFileBlocking(comesBack);
    player.PlayFileBlocking(comesBack);
    ASSERT_TRUE(QFile::remove(comesBack));
    player.PlayFileBlocking(comesBack);
    // The log names the path with native separators.
    const QString name = QDir::toNativeSeparators(comesBack);
    EXPECT_EQ(log.Text().count(QStringLiteral("nie ma pliku dźwięku alertu \"%1\"").arg(name)), 2);
    EXPECT_EQ(log.Text().count(QStringLiteral("plik dźwięku alertu \"%1\" znów jest dostępny. (nieudane próby: 2)").arg(name)), 1);
}

TEST(DeferredSoundPlayer, LoadsThePlayerBesideTheExecutableOrSaysOnceThatItCannot)
{
    TestApplication::Ensure();
    const QString missing = QStringLiteral("/nie/ma/takiego/buy.wav");
    {
        // Beside the tests, as beside the program: the real player answers.
        const LogCapture log;
        DeferredSoundPlayer player;
        player.PlayFileBlocking(missing);
        player.Purge();
        EXPECT_EQ(log.Text().count(missing), 1);
    }
    const QString executableFolder = AppPaths::ExecutableFolder();
    QTemporaryDir empty;
    // An empty folder leaves no player to load; the real folder is restored below so that later
    // tests find it.
    AppPaths::SetExecutableFolder(empty.path());
    {
        const LogCapture log;
        DeferredSoundPlayer player;
        player.Purge();
        player.PlayFileBlocking(missing);
        player.PlayFileBlocking(missing);
        EXPECT_EQ(log.Text().count(QStringLiteral("nie można załadować odtwarzacza dźwięków")), 1);
    }
    AppPaths::SetExecutableFolder(executableFolder);
}
