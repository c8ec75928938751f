/*
 * Implements the thread-safe test doubles declared in AlertsFakes.h. The argument source counts
 * usage calls per argument and answers validity and refusal from sets the test fills. The mediator
 * records posted messages and popups, and forwards each broadcast alert to an optional
 * RecordingGenerator. The sound player can hold every sound until it is released. The remaining
 * classes record generated alerts, observer events and the application log. Each class guards its
 * state with its own mutex, and the waiting helpers block on a condition variable until a
 * cumulative count reaches the requested value or the timeout passes.
 */
#include "AlertsFakes.h"

#include "alerts/engine/BLAlert.h"
#include "platform/base/Log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <thread>

bool FakeArgumentSource::IsArgumentValid(const AlertExprArgDesc& argument)
{
    const std::lock_guard lock(m_mutex);
    // An argument stays valid until Invalidate names it, and nothing in this class clears that
    // mark.
    return m_invalid.count(argument) == 0;
}

bool FakeArgumentSource::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    const std::lock_guard lock(m_mutex);
    // Every call is counted, refused ones included, so AddCalls reports attempts rather than
    // usages actually granted.
    ++m_adds[argument];
    return m_refused.count(argument) == 0;
}

void FakeArgumentSource::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    const std::lock_guard lock(m_mutex);
    // Removals are counted on their own, with no check that a matching add came first.
    ++m_removes[argument];
}

void FakeArgumentSource::Refuse(const AlertExprArgDesc& argument)
{
    const std::lock_guard lock(m_mutex);
    m_refused.insert(argument);
}

void FakeArgumentSource::Invalidate(const AlertExprArgDesc& argument)
{
    const std::lock_guard lock(m_mutex);
    m_invalid.insert(argument);
}

int FakeArgumentSource::AddCalls(const AlertExprArgDesc& argument) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_adds.find(argument);
    // find rather than operator[] keeps this const and adds no zero entry for an argument never
    // seen.
    return found == m_adds.end() ? 0 : found->second;
}

int FakeArgumentSource::RemoveCalls(const AlertExprArgDesc& argument) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_removes.find(argument);
    return found == m_removes.end() ? 0 : found->second;
}

int FakeArgumentSource::TotalCalls() const
{
    const std::lock_guard lock(m_mutex);
    // The sum runs over both maps and every argument; for example, two adds of A and one remove of
    // B give 3.
    int total = 0;
    for (const auto& [argument, count] : m_adds)
        total += count;
    for (const auto& [argument, count] : m_removes)
        total += count;
    return total;
}

IAlertArgumentSource* FakeAlertsMediator::GetAlertArgumentSource(const QString& moduleName)
{
    // Read without the mutex, because the sources map is filled before the module is made; an
    // unknown module name yields nullptr.
    const auto found = sources.find(moduleName);
    return found == sources.end() ? nullptr : found->second;
}

bool FakeAlertsMediator::PostToMainFrame(unsigned message)
{
    {
        const std::lock_guard lock(m_mutex);
        m_messages.push_back(message);
        // m_posts is cumulative and TakePostedMessages never lowers it, so WaitForPosts counts
        // every post since construction.
        ++m_posts;
    }
    // Notifying after the lock is released lets a woken WaitForPosts take the mutex at once.
    m_posted.notify_all();
    return true;
}

void FakeAlertsMediator::BroadcastGeneratedAlert(const std::shared_ptr<GeneratedAlertInfo>& alert)
{
    // Without an attached recorder the alert is simply dropped.
    if (broadcasts)
        broadcasts->Record(*alert);
}

void FakeAlertsMediator::ShowAlertNotification(const QString& name, const QString& argumentName,
                                               const QString& valueText, unsigned side, bool cloudEvent)
{
    {
        const std::lock_guard lock(m_mutex);
        // The first arg call fills %1 to %3 with the three strings, then side and cloud fill %4
        // and %5, giving for example "wykres|Wykres: KLV|160.00|1|0".
        m_popups.append(QStringLiteral("%1|%2|%3|%4|%5").arg(name, argumentName, valueText).arg(side).arg(int(cloudEvent)));
    }
    // The callback runs outside the lock, so it may call Popups() without deadlocking on the
    // non-recursive mutex.
    if (onPopup)
        onPopup();
}

AlertsGeneralSettingsValues FakeAlertsMediator::GetNotificationSettings()
{
    const std::lock_guard lock(m_mutex);
    return m_settings;
}

QStringList FakeAlertsMediator::Popups() const
{
    const std::lock_guard lock(m_mutex);
    return m_popups;
}

void FakeAlertsMediator::SetNotificationSettings(const AlertsGeneralSettingsValues& settings)
{
    const std::lock_guard lock(m_mutex);
    m_settings = settings;
}

void FakeSoundPlayer::PlayFileBlocking(const QString& path)
{
    std::unique_lock lock(m_mutex);
    // The start is counted and announced before the hold is checked, so WaitForStarted sees a
    // sound that is still held.
    ++m_started;
    m_changed.notify_all();
    // wait releases the mutex while the player is held; once Release clears the flag, the path is
    // recorded and WaitForPlayed is woken.
    m_changed.wait(lock, [this] { return !m_held; });
    m_played.append(path);
    m_changed.notify_all();
}

void FakeSoundPlayer::Purge()
{
    // Purging releases a held player so that a blocked PlayFileBlocking can finish.
    Release();
}

void FakeSoundPlayer::Hold()
{
    const std::lock_guard lock(m_mutex);
    m_held = true;
}

void FakeSoundPlayer::Release()
{
    {
        const std::lock_guard lock(m_mutex);
        // The flag is cleared under the lock and the waiters are notified afterwards, so none of
        // them misses the change.
        m_held = false;
    }
    m_changed.notify_all();
}

bool FakeSoundPlayer::WaitForStarted(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The predicate form returns true when the count was already reached before the call, and
    // false only if it is still short at the timeout.
    return m_changed.wait_for(lock, timeout, [this, count] { return m_started >= count; });
}

bool FakeSoundPlayer::WaitForPlayed(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // QStringList::size is signed, so it is cast before being compared with the unsigned count.
    return m_changed.wait_for(lock, timeout, [this, count] { return static_cast<std::size_t>(m_played.size()) >= count; });
}

QStringList FakeSoundPlayer::Played() const
{
    const std::lock_guard lock(m_mutex);
    return m_played;
}

std::vector<unsigned> FakeAlertsMediator::TakePostedMessages()
{
    const std::lock_guard lock(m_mutex);
    // Hands over the messages gathered so far and leaves the buffer empty for the next call.
    return std::exchange(m_messages, {});
}

bool FakeAlertsMediator::WaitForPosts(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_posted.wait_for(lock, timeout, [this, count] { return m_posts >= count; });
}

void RecordingGenerator::Record(const GeneratedAlertInfo& alert)
{
    {
        const std::lock_guard lock(m_mutex);
        // Only the id, name, side and snapshot count are copied, so nothing refers back to the
        // GeneratedAlertInfo.
        m_alerts.push_back(Generated{alert.GetAlertId(), alert.GetName(), alert.GetSide(), alert.GetSnapshots().size()});
        ++m_total;
        // Counted under the name the alert had when it fired.
        ++m_byName[alert.GetName()];
    }
    m_generated.notify_all();
}

std::vector<RecordingGenerator::Generated> RecordingGenerator::Taken()
{
    const std::lock_guard lock(m_mutex);
    // Drains only the list; m_total and m_byName keep counting, so Count and WaitFor stay
    // cumulative.
    return std::exchange(m_alerts, {});
}

std::size_t RecordingGenerator::Count() const
{
    const std::lock_guard lock(m_mutex);
    return m_total;
}

bool RecordingGenerator::WaitFor(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_generated.wait_for(lock, timeout, [this, count] { return m_total >= count; });
}

bool RecordingGenerator::WaitFor(const QString& name, std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // operator[] inserts a zero entry for an unseen name, which is why this overload is not const,
    // unlike Count(name).
    return m_generated.wait_for(lock, timeout, [this, &name, count] { return m_byName[name] >= count; });
}

std::size_t RecordingGenerator::Count(const QString& name) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? 0 : found->second;
}

void RecordingObserver::OnAlertAdded(std::uint32_t alertId)
{
    const std::lock_guard lock(m_mutex);
    // Events are kept as text in arrival order, for example "added 5", so a test can compare the
    // whole sequence at once.
    m_events << QStringLiteral("added %1").arg(alertId);
}

void RecordingObserver::OnAlertsChanged()
{
    const std::lock_guard lock(m_mutex);
    m_events << QStringLiteral("changed");
}

void RecordingObserver::OnAlertRemoved(std::uint32_t alertId)
{
    const std::lock_guard lock(m_mutex);
    m_events << QStringLiteral("removed %1").arg(alertId);
}

void RecordingObserver::OnAllAlertsRemoved()
{
    const std::lock_guard lock(m_mutex);
    m_events << QStringLiteral("all removed");
}

void RecordingObserver::OnArgumentDestroyed(const AlertExprArgDesc& argument)
{
    const std::lock_guard lock(m_mutex);
    // Only the argument's name is kept.
    m_events << QStringLiteral("destroyed %1").arg(argument.GetArgumentName());
}

QStringList RecordingObserver::Events() const
{
    const std::lock_guard lock(m_mutex);
    return m_events;
}

LogCapture::LogCapture()
{
    QTemporaryDir dir;
    // The folder outlives the local QTemporaryDir and is removed by the destructor instead.
    dir.setAutoRemove(false);
    m_folder = dir.path();
    m_path = QDir(m_folder).filePath(QStringLiteral("Log.txt"));
    // From here on the application log writes into Log.txt inside the temporary folder.
    Log::Init(m_path);
}

LogCapture::~LogCapture()
{
    // The log is closed first, then the folder and everything in it are deleted.
    Log::Close();
    QDir(m_folder).removeRecursively();
}

QString LogCapture::Text() const
{
    QFile file(m_path);
    // A missing or unreadable file yields an empty string, so WaitFor simply keeps polling.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool LogCapture::WaitFor(const QString& text, std::chrono::milliseconds timeout) const
{
    // Re-reads the whole file every 50 ms; even a zero timeout still reads it once before giving
    // up.
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!Text().contains(text))
    {
        // The text is checked before the deadline, so a match found on the last read still returns
        // true.
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
