/*
 * Implements the test fakes: builders for statistics, instrument names and timestamps, a polling
 * wait, and recorders for the alert module, provider, mediator and window. The alert module,
 * provider and mediator guard their state with their own mutex, because the module under test
 * calls them from worker threads while the test reads them. The provider holds one receiver and
 * calls it under its lock, so a removal waits for a delivery in progress. The window fake passes
 * Show and Hide on to the module and records its other calls as text.
 */
#include "SessionStatisticsFakes.h"

#include "platform/modules/IStatisticsSessionReceiver.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "sessionstats/engine/SessionStatisticsModule.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

SessionStatistics MakeStatistics(std::uint32_t marker, const QStringList& names)
{
    // Every ranking gets the same list. Instrument i gets change 10-i, then 100+i, 1000*(i+1),
    // 10*i and marker+i transactions. For example, with marker 5 the second name gets 9, 101,
    // 2000, 10 and 6.
    SessionStatistics::AssetsList list;
    for (int i = 0; i < names.size(); ++i)
        list.push_back(std::make_shared<AssetStatistics>(names[i], 10.0 - i, 100.0 + i, 1000.0 * (i + 1), 10.0 * i,
                                                         static_cast<std::uint32_t>(marker + i)));
    SessionStatistics statistics;
    for (int kind = 0; kind < kAssetStatisticTypes; ++kind)
        statistics.SetHighestAssetsList(static_cast<EAssetStatisticType>(kind), list);
    statistics.SetGeneralInfo(
        std::make_shared<SessionStatistics::GeneralData>(SessionStatistics::GeneralData{marker, 1.5 * marker, 7.0, 2 * marker}),
        std::make_shared<SessionStatistics::GeneralData>(SessionStatistics::GeneralData{2, 20.25, 8.0, 30}),
        std::make_shared<SessionStatistics::GeneralData>(SessionStatistics::GeneralData{3, 0.5, 9.0, 4}));
    return statistics;
}

QStringList InstrumentNames(int count, const QString& prefix)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(prefix + QString::number(i));
    return names;
}

NDateTime At(int hour, int minute, int second)
{
    // The day is fixed, so a timestamp differs only by the time of day passed in.
    return NDateTime(QDateTime(QDate(2024, 5, 6), QTime(hour, minute, second)));
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Polls instead of waiting on a signal. It runs Qt events when an application exists, so
    // queued calls to the main thread can land, and the 1 ms sleep keeps the loop from spinning.
    while (!condition())
    {
        // The deadline is checked only after the condition fails, so a condition that already
        // holds returns true even with a zero timeout.
        if (std::chrono::steady_clock::now() > end)
            return false;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

QDateTime ManualClock::Now() const
{
    // The lock is needed because the module may read Now on a worker thread while the test calls
    // SetNow.
    const std::lock_guard lock(m_mutex);
    return m_now;
}

void ManualClock::SetNow(const NDateTime& now)
{
    const std::lock_guard lock(m_mutex);
    m_now = now.ToQDateTime();
}

void FakeAlertModule::OnUpdateArgValue(const AlertExprArgDesc& argument, const AlertExprArgValue& value)
{
    {
        const std::lock_guard lock(m_mutex);
        // The counter is updated in its own scope so that Keep can take the same non-recursive
        // mutex afterwards without deadlocking.
        ++m_singleCalls;
    }
    Keep(argument, value);
}

void FakeAlertModule::OnUpdateArgListValues(std::shared_ptr<const AlertExprArgList> values)
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_listCalls;
    }
    // A list call is counted once but stores each of its values, so Values grows by argument and
    // not by call.
    for (std::size_t i = 0; i < values->ArgumentsCount(); ++i)
        Keep(values->ArgDescription(i), values->ArgValue(i));
}

void FakeAlertModule::OnArgDestroyed(const AlertExprArgDesc& argument)
{
    const std::lock_guard lock(m_mutex);
    ++m_destroyed;
}

void FakeAlertModule::Keep(const AlertExprArgDesc& argument, const AlertExprArgValue& value)
{
    {
        const std::lock_guard lock(m_mutex);
        // Records the calling thread so tests can check which thread sent each value.
        m_values.push_back({argument, value, std::this_thread::get_id()});
    }
    // Notifies after the lock is released. WaitForValues rechecks its count under the lock, so no
    // arrival is missed.
    m_arrived.notify_all();
}

std::vector<FakeAlertModule::Received> FakeAlertModule::Values() const
{
    const std::lock_guard lock(m_mutex);
    return m_values;
}

int FakeAlertModule::SingleCalls() const
{
    const std::lock_guard lock(m_mutex);
    return m_singleCalls;
}

int FakeAlertModule::ListCalls() const
{
    const std::lock_guard lock(m_mutex);
    return m_listCalls;
}

int FakeAlertModule::Destroyed() const
{
    const std::lock_guard lock(m_mutex);
    return m_destroyed;
}

bool FakeAlertModule::WaitForValues(std::size_t count, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    // The predicate covers values that arrived before the wait and guards against spurious
    // wakeups. At the timeout the predicate's result is returned.
    return m_arrived.wait_for(lock, timeout, [&] { return m_values.size() >= count; });
}

StatisticsProvider::StatisticsProvider()
    : FakeProvider(QStringLiteral("Kelvora OnLine"))
{
}

bool StatisticsProvider::AddStatisticsSessionReceiver(IStatisticsSessionReceiver* receiver)
{
    const std::lock_guard lock(m_mutex);
    // Only one receiver is held at a time: a second registration fails while one is held.
    // Registrations counts successful adds only.
    if (!receiver || m_receiver)
        return false;
    m_receiver = receiver;
    ++m_registrations;
    return true;
}

bool StatisticsProvider::RemoveStatisticsSessionReceiver(IStatisticsSessionReceiver* receiver)
{
    const std::lock_guard lock(m_mutex);
    // A removal by any pointer other than the held one fails and changes nothing.
    if (!receiver || m_receiver != receiver)
        return false;
    m_receiver = nullptr;
    return true;
}

bool StatisticsProvider::IsRegistered() const
{
    const std::lock_guard lock(m_mutex);
    return m_receiver != nullptr;
}

int StatisticsProvider::Registrations() const
{
    const std::lock_guard lock(m_mutex);
    return m_registrations;
}

bool StatisticsProvider::Deliver(const SessionStatistics& statistics)
{
    const std::lock_guard lock(m_mutex);
    // Calls the receiver while holding the lock, so a removal on another thread waits until this
    // delivery returns. Returns the receiver's own answer, or false when no receiver is held.
    return m_receiver && m_receiver->SetNewStatistics(statistics);
}

bool StatisticsProvider::DeliverSessionChange()
{
    const std::lock_guard lock(m_mutex);
    if (!m_receiver)
        return false;
    m_receiver->OnSessionChange();
    return true;
}

ProviderBase* FakeSessionStatisticsMediator::GetRunningProvider(const QString& name)
{
    // Matches the name without regard to case, and returns null when no provider is set.
    return provider && provider->GetName().compare(name, Qt::CaseInsensitive) == 0 ? provider : nullptr;
}

void FakeSessionStatisticsMediator::WriteError(const QString& module, const QString& where, int line,
                                               const QString& text)
{
    const std::lock_guard lock(m_mutex);
    // Entries read "module|where|text". The line number is not kept.
    m_errors.append(QStringLiteral("%1|%2|%3").arg(module, where, text));
}

QStringList FakeSessionStatisticsMediator::Errors() const
{
    const std::lock_guard lock(m_mutex);
    return m_errors;
}

FakeStatisticsWindow::FakeStatisticsWindow(SessionStatisticsModule& module)
    : m_module(module)
{
}

bool FakeStatisticsWindow::Create(QWidget* parentWidget)
{
    parent = parentWidget;
    m_created = createResult;
    return createResult;
}

QWidget* FakeStatisticsWindow::Widget() const
{
    // Non-null only after a successful Create. It points at a char member, so it may only be
    // compared and never used as a widget.
    return m_created ? reinterpret_cast<QWidget*>(const_cast<char*>(&m_handle)) : nullptr;
}

void FakeStatisticsWindow::Show()
{
    m_visible = true;
    // Show and Hide call back into the module so that it learns of visibility changes the way a
    // real window would report them.
    m_module.OnWindowShown();
}

void FakeStatisticsWindow::Hide()
{
    m_visible = false;
    m_module.OnWindowHidden();
}

void FakeStatisticsWindow::ShowTopPane(bool show)
{
    // Each call is recorded as text such as "ShowTopPane(0)", so tests can compare the exact
    // sequence.
    calls.append(QStringLiteral("ShowTopPane(%1)").arg(show));
}

void FakeStatisticsWindow::ShowBarItem(int item, bool show)
{
    calls.append(QStringLiteral("ShowBarItem(%1,%2)").arg(item).arg(show));
}

void FakeStatisticsWindow::ShowBottomPane(bool show)
{
    calls.append(QStringLiteral("ShowBottomPane(%1)").arg(show));
}

void FakeStatisticsWindow::FitToContent(int width)
{
    calls.append(QStringLiteral("FitToContent(%1)").arg(width));
}

void FakeStatisticsWindow::SerializeState(Settings& node) const
{
    node["ActiveTab"] = static_cast<std::int32_t>(activeTab);
}

bool FakeStatisticsWindow::UnSerializeState(const Settings& node, bool fromFile)
{
    calls.append(QStringLiteral("UnSerializeState(%1)").arg(fromFile));
    // Restores the tab saved by SerializeState and always reports success.
    activeTab = node["ActiveTab"].ToInt();
    return true;
}

void FakeStatisticsWindow::SaveToQ5Format(Q5Settings& node) const
{
    node["ActiveTab"] = static_cast<std::int32_t>(activeTab);
}

void FakeStatisticsWindow::RefreshViews()
{
    ++refreshes;
    // Records the revision and the thread, so tests can check that a refresh saw the newest data
    // and on which thread it ran.
    refreshedRevision = m_module.GetDisplayData().revision;
    refreshThread = std::this_thread::get_id();
}
