#pragma once
// The sounds of generated alerts through Qt Multimedia: each file is played by a sound effect
// made on the sound thread, in that thread's own event loop, until it ends. Without an audio
// output the player plays nothing and says so in the log once, and once more when an output is
// back; a file that is not there is skipped, named in the log once until it is there again.

#include "alerts/engine/ISoundPlayer.h"
#include "platform/base/AppPaths.h"
#include "platform/base/FailureRunLog.h"

#include <QString>

#include <atomic>
#include <map>

class QtSoundPlayer : public ISoundPlayer
{
public:
    // Longer sounds are cut.
    static constexpr int kLongestSoundMs = 30000;

    void PlayFileBlocking(const QString& path) override;
    void Purge() override { m_purge.store(true); }

private:
    std::atomic<bool> m_purge = false;
    // Sound thread only.
    FailureRunLog m_noDevice{LogLevel::Warning, QString::fromLatin1(AppPaths::kProductName)};
    std::map<QString, FailureRunLog> m_missingFiles;
};
