/*
 * Plays one sound file synchronously on the calling thread. It first checks the file and then an
 * audio output, and returns early if either is missing. Otherwise it runs a local event loop
 * around a QSoundEffect until the sound ends, fails to load, is purged or runs past
 * kLongestSoundMs. Missing-file reports are kept per path in m_missingFiles, and device reports in
 * m_noDevice.
 */
#include "alerts/sound/QtSoundPlayer.h"

#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

void QtSoundPlayer::PlayFileBlocking(const QString& path)
{
    // Cleared first, so a Purge that came in before this call does not cancel this sound.
    m_purge.store(false);
    const QString module = QString::fromLatin1(AppPaths::kProductName);
    const QString where = QStringLiteral("QtSoundPlayer::PlayFileBlocking");
    // An empty path counts as a missing file, and try_emplace makes the path's record only on its
    // first miss, reusing it after that.
    if (path.isEmpty() || !QFileInfo(path).isFile())
    {
        // Said once a file until it is there again: a missing sound is a setting to mend, not a
        // fault of each alert.
        m_missingFiles.try_emplace(path, LogLevel::Warning, module)
            .first->second.Fail(QStringLiteral("Moduł alertów: nie ma pliku dźwięku alertu \"%1\"; alert zostanie ogłoszony bez dźwięku.")
                                    .arg(QDir::toNativeSeparators(path)),
                                where, __LINE__);
        return;
    }
    // Reached only when the file exists; a path that was missing is reported back and its record
    // dropped, so a later miss starts a new one.
    if (const auto missing = m_missingFiles.find(path); missing != m_missingFiles.end())
    {
        missing->second.Succeed(QStringLiteral("Moduł alertów: plik dźwięku alertu \"%1\" znów jest dostępny.")
                                    .arg(QDir::toNativeSeparators(path)),
                                where, __LINE__);
        m_missingFiles.erase(missing);
    }
    if (QMediaDevices::audioOutputs().isEmpty())
    {
        m_noDevice.Fail(QStringLiteral("Moduł alertów: brak urządzenia dźwiękowego, dźwięki alertów nie będą odtwarzane."), where,
                        __LINE__);
        return;
    }
    m_noDevice.Succeed(QStringLiteral("Moduł alertów: urządzenie dźwiękowe znów jest dostępne."), where, __LINE__);
    // The loop, effect and timer live on this stack frame and the lambdas capture them by
    // reference; exec returns before any of them is destroyed.
    QEventLoop loop;
    QSoundEffect effect;
    // Loading is asynchronous: play starts only once the source is Ready, and a load error ends
    // the wait without sound.
    QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&effect, &loop] {
        if (effect.status() == QSoundEffect::Ready)
            effect.play();
        else if (effect.status() == QSoundEffect::Error)
            loop.quit();
    });
    QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&effect, &loop] {
        if (!effect.isPlaying())
            loop.quit();
    });
    // Polled, since Purge comes from another thread and the loop belongs to this one.
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer poll;
    // Checked every 50 ms, so a 45 s file is cut after about 30 s, and a Purge takes effect within
    // one tick.
    QObject::connect(&poll, &QTimer::timeout, &loop, [this, &loop, &elapsed] {
        if (m_purge.load() || elapsed.elapsed() > kLongestSoundMs)
            loop.quit();
    });
    poll.start(50);
    // Set only after every connection exists, so the Ready status change is not missed.
    effect.setSource(QUrl::fromLocalFile(path));
    loop.exec();
    // Cuts a sound still playing when the poll ended the loop.
    effect.stop();
}
