/*
 * Serves the simulated quotes of SimFeed to the application as a data provider module.
 * AcceptSettingsManager reads the options, creates the feed and starts a SimFeedThread. The
 * thread's callback reports the last quote time, starts the cloud link once the main frame is
 * ready and checks the cloud alerts. Receivers of quotes, order sheets and session statistics are
 * passed straight to the feed and traced in the mediator's additional log. Cloud alert events go
 * to m_cloudNotices. ShutDown stops the ticking, drops the receivers and ends the notices. Before
 * the feed exists, the queries answer empty or false.
 */
#include "providers/simfeed/KelvoraOnLineProvider.h"

#include "platform/base/CurlHttpClient.h"
#include "platform/base/Log.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/UserSettings.h"
#include "platform/settings/ISettingsManager.h"
#include "platform/settings/Settings.h"
#include "providers/simfeed/SimCalendar.h"
#include "providers/simfeed/SimFeedConfigDialog.h"

#include <utility>

namespace
{
QString ModuleName()
{
    return KelvoraOnLineProvider::Name();
}
}

KelvoraOnLineProvider::KelvoraOnLineProvider(SimFeedThread::Clock clock, std::shared_ptr<IHttpClient> client)
    : m_clock(std::move(clock))
    , m_cloudNotices(client ? std::move(client) : std::make_shared<CurlHttpClient>(), kCloudNoticePeriod)
{
}

KelvoraOnLineProvider::~KelvoraOnLineProvider()
{
    // The thread steps the feed: it goes first.
    m_thread.reset();
}

void KelvoraOnLineProvider::WriteError(const QString& where, int line, const QString& text) const
{
    // Errors go through the mediator when there is one and straight to the log otherwise, so an
    // error written before the mediator exists is still kept.
    if (IAppMediator* mediator = GetAppMediator())
        mediator->WriteError(ModuleName(), where, line, text);
    else
        Log::WriteError(text, ModuleName(), where, line);
}

void KelvoraOnLineProvider::WriteWarning(const QString& where, int line, const QString& text) const
{
    if (IAppMediator* mediator = GetAppMediator())
        mediator->WriteWarning(ModuleName(), where, line, text);
    else
        Log::WriteWarning(text, ModuleName(), where, line);
}

void KelvoraOnLineProvider::TraceReceiver(const char* where, int line, bool added, bool done, const QString& what) const
{
    IAppMediator* mediator = GetAppMediator();
    // Traces go only to the mediator's additional log; without a mediator nothing is written.
    if (!mediator)
        return;
    // added tells adding from removing, and done tells whether the feed agreed. The four cases are
    // a new receiver, a refused receiver, the end of a reception, and the removal of a receiver
    // the feed did not have.
    const QString action = added ? (done ? QStringLiteral("Nowy odbiorca") : QStringLiteral("Odmowa odbiorcy"))
                                 : (done ? QStringLiteral("Koniec odbioru") : QStringLiteral("Nieznany odbiorca"));
    mediator->AddToAdditionalLog(ModuleName(), QString::fromLatin1(where), line, QStringLiteral("%1: %2").arg(action, what));
}

bool KelvoraOnLineProvider::AcceptSettingsManager(std::shared_ptr<ISettingsManager> settingsManager)
{
    // This can succeed only once: after the feed exists, a second settings manager is refused.
    if (m_feed)
    {
        WriteError(QStringLiteral("KelvoraOnLineProvider::AcceptSettingsManager"), __LINE__,
                   QStringLiteral("Dostawca danych został już przyjęty."));
        return false;
    }
    m_settingsManager = std::move(settingsManager);
    // Without a settings manager the options keep their defaults, and ApplyOptions saves nothing
    // later.
    if (m_settingsManager)
    {
        QStringList problems;
        m_options = SimFeedOptions::FromSettings(*m_settingsManager->GetSettings(SimFeedOptions::kTreeName, true), &problems);
        // Bad settings are reported as a warning, and the options FromSettings returned are still
        // used.
        if (!problems.isEmpty())
            WriteWarning(QStringLiteral("KelvoraOnLineProvider::AcceptSettingsManager"), __LINE__,
                         QStringLiteral("Niepoprawne ustawienia notowań: %1.").arg(problems.join(QStringLiteral("; "))));
    }
    m_feed = std::make_unique<SimFeed>(this, m_options);
    // This runs before the thread starts, because the callback reads the pending flag and the
    // account set here.
    PrepareCloudLink();
    // The callback given to the thread reports the time, starts the cloud link once and checks the
    // cloud alerts, in that order.
    m_thread = std::make_unique<SimFeedThread>(*m_feed, [this] {
        ReportLastTime();
        StartCloudLinkOnce();
        CheckCloudAlerts();
    }, m_clock);
    if (!m_thread->StartTicking(m_options.tickInterval))
    {
        WriteError(QStringLiteral("KelvoraOnLineProvider::AcceptSettingsManager"), __LINE__,
                   QStringLiteral("Nie utworzono wątku notowań."));
        // The feed stays, so a later call to this method is refused as well.
        m_thread.reset();
        return false;
    }
    PluginBase::LogInfo(QStringLiteral("Notowania symulowane: %1 instrumentów, ziarno %2, %3 ms, %4 tików na krok.")
                            .arg(m_feed->Assets().size())
                            .arg(m_options.seed)
                            .arg(m_options.tickInterval.count())
                            .arg(m_options.ticksPerStep),
                        ModuleName(), QStringLiteral("KelvoraOnLineProvider::AcceptSettingsManager"), __LINE__);
    return true;
}

void KelvoraOnLineProvider::StopWork()
{
    // Stopping a thread that is not running does nothing and logs nothing.
    if (!m_thread || !m_thread->IsRunning())
        return;
    m_thread->Stop();
    PluginBase::LogInfo(QStringLiteral("Notowania symulowane: wątek notowań zatrzymany."), ModuleName(),
                        QStringLiteral("KelvoraOnLineProvider::StopWork"), __LINE__);
}

bool KelvoraOnLineProvider::IsRunning() const
{
    return m_thread && m_thread->IsRunning();
}

void KelvoraOnLineProvider::ShutDown()
{
    // The flag is set first, so the Add methods and SetAlertReceiver refuse new receivers while
    // the rest is taken down.
    m_shutDown.store(true);
    StopWork();
    if (m_feed)
        m_feed->DropReceivers();
    m_cloudNotices.Stop();
    // The alert receiver is cleared only after its notices have stopped, in the same order as
    // SetAlertReceiver uses.
    m_cloudAlerts.SetReceiver(nullptr, nullptr);
    m_settingsManager.reset();
}

int KelvoraOnLineProvider::QueryBeforeConfigure()
{
    // The rate changes while the feed runs and the seed waits for the next start: the open
    // windows keep their instruments, so the session need not be loaded again.
    return 1;
}

bool KelvoraOnLineProvider::ShowConfiguration(QWidget* parent)
{
    // The dialog edits a copy of the current options; Cancel changes nothing.
    SimFeedConfigDialog dialog(m_options, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return ApplyOptions(dialog.Options());
}

bool KelvoraOnLineProvider::ApplyOptions(const SimFeedOptions& options)
{
    // Unchanged options return false, and nothing is applied or saved.
    if (options == m_options)
        return false;
    m_options = options;
    // Ticks per step take effect at once, and the interval only on a running thread; the other
    // options are only stored here.
    if (m_feed)
        m_feed->SetTicksPerStep(options.ticksPerStep);
    if (m_thread && m_thread->IsRunning())
        m_thread->ChangeInterval(options.tickInterval);
    // Without a settings manager the new options apply but are not saved.
    if (!m_settingsManager)
        return true;
    options.ToSettings(*m_settingsManager->GetSettings(SimFeedOptions::kTreeName, true));
    // A failed save is reported, yet the call still returns true, because the options are already
    // in force.
    if (!m_settingsManager->Save(SimFeedOptions::kTreeName))
        WriteError(QStringLiteral("KelvoraOnLineProvider::ApplyOptions"), __LINE__,
                   QStringLiteral("Nie zapisano ustawień notowań."));
    return true;
}

std::vector<DSProp> KelvoraOnLineProvider::GetAllSeries() const
{
    return SimFeed::Series();
}

bool KelvoraOnLineProvider::TakeForwardedValue1(std::int64_t value)
{
    return false;
}

bool KelvoraOnLineProvider::TakeForwardedValue2(std::int64_t value)
{
    if (value == 0)
        return false;
    // A nonzero value is read as the address of a UserSettings, which receives the cloud login and
    // password from the options.
    auto* login = reinterpret_cast<UserSettings*>(static_cast<std::intptr_t>(value));
    login->login = m_options.cloudLogin;
    login->password = m_options.cloudPassword;
    return true;
}

void KelvoraOnLineProvider::PrepareCloudLink()
{
    // The link keeps the address as it was at start, even if the options change later.
    m_cloudAddressAtStart = m_options.cloudAddress;
    // The link is pending only with an account, so otherwise StartCloudLinkOnce does nothing.
    m_cloudLinkPending.store(m_options.HasCloudAccount());
    if (m_options.HasCloudAccount())
    {
        m_cloudLinkAccount = SimCloudNotices::Account{m_options.cloudAddress, m_options.cloudLogin, m_options.cloudPassword};
        return;
    }
    // The message names what is missing: the server address when it is empty, otherwise the login.
    const QString missing = m_options.cloudAddress.isEmpty() ? QStringLiteral("adresu serwera") : QStringLiteral("loginu");
    PluginBase::LogInfo(QStringLiteral("Łącze z Chmurą wyłączone: ustawienia dostawcy nie podają %1 Chmury.").arg(missing),
                        ModuleName(), QStringLiteral("KelvoraOnLineProvider::PrepareCloudLink"), __LINE__);
}

void KelvoraOnLineProvider::StartCloudLinkOnce()
{
    // The callback calls this on every tick, and it acts only once, when the link is pending and
    // the main frame is ready.
    if (!m_cloudLinkPending.load())
        return;
    IAppMediator* mediator = GetAppMediator();
    if (!mediator || !mediator->IsMainFrameReady())
        return;
    // The flag is cleared before the post, so a post that fails is not tried again.
    m_cloudLinkPending.store(false);
    mediator->SetCloudServerNewIp(m_cloudAddressAtStart.toUtf8().toStdString());
    // A lost post is logged by the mediator.
    if (mediator->PostMessageToPulpitFrame(kCloudLinkStartMessage, 0, 0))
        mediator->WriteInfo(ModuleName(), QStringLiteral("KelvoraOnLineProvider::StartCloudLinkOnce"), __LINE__,
                            QStringLiteral("Łącze z Chmurą: uruchomienie zlecone (%1).").arg(m_cloudAddressAtStart));
}

bool KelvoraOnLineProvider::SetAlertReceiver(AlertReceiver* receiver, CloudAlertConditions alerts)
{
    // Setting a receiver needs the feed and a provider that is not shut down; clearing with
    // nullptr is always accepted.
    if (receiver && (!m_feed || m_shutDown.load()))
        return false;
    // The notices of the previous receiver's account end before it goes.
    m_cloudNotices.Stop();
    m_cloudAlerts.SetReceiver(receiver, std::move(alerts));
    // Notices start only for a receiver, and only when an account was set up at start; each notice
    // marks the alerts as modified. A failed start is reported, but the receiver stays set and the
    // call returns true.
    if (receiver && m_cloudLinkAccount
        && !m_cloudNotices.Start(*m_cloudLinkAccount, [this] { m_cloudAlerts.NotifyAlertsModified(); }))
        WriteError(QStringLiteral("KelvoraOnLineProvider::SetAlertReceiver"), __LINE__,
                   QStringLiteral("Nie uruchomiono wątku powiadomień o zmianach alertów w Chmurze."));
    return true;
}

void KelvoraOnLineProvider::CheckCloudAlerts()
{
    // The events carry the market's moment of the prices that fired them, as the local alerts do.
    NDateTime marketTime;
    // The moment is the feed's last quote time when it has one, and the current clock otherwise.
    const QDateTime moment = GetLastTime(marketTime) ? marketTime.ToQDateTime() : QDateTime::currentDateTime();
    // Check reads each instrument's state from the feed by ISIN and takes the moment as a day
    // count in UTC.
    const std::vector<AlertEventGenerate> events = m_cloudAlerts.Check(
        [this](const QString& isin) { return m_feed->StateOf(isin); }, NDateTime(moment.toUTC()).ToDayCount());
    // The server keeps the events it is told of; the link's thread tells it, never this one.
    for (const AlertEventGenerate& event : events)
        m_cloudNotices.HandOver(event);
}

bool KelvoraOnLineProvider::GetLastTime(NDateTime& time) const
{
    return m_feed && m_feed->GetLastTime(time);
}

void KelvoraOnLineProvider::NotifyLastTimeChanged(bool isTimeSource)
{
    // A provider that has just become the time source must report on its next tick even if the
    // time has not changed; one that stops being the source is not forced to report.
    m_isTimeSource.store(isTimeSource);
    m_reportAgain.store(isTimeSource);
}

void KelvoraOnLineProvider::ReportLastTime()
{
    if (!m_isTimeSource.load())
        return;
    NDateTime time;
    // The last time as text, empty while the feed has no time.
    const QString second = GetLastTime(time) ? time.FormatTime() : QString();
    const bool open = m_feed->IsOpen();
    // A new time source starts from a cleared status bar.
    if (!m_reportAgain.exchange(false) && second == m_reportedSecond && m_reportedOpen == open)
        return;
    // These are remembered so that no report goes out while neither the second nor the open state
    // changes.
    m_reportedSecond = second;
    m_reportedOpen = open;
    if (IAppMediator* mediator = GetAppMediator())
        mediator->ShowLastQuoteTime(this);
}

QString KelvoraOnLineProvider::GetSessionStateText() const
{
    // Empty before the feed's first step and while the session is open; the closed text appears
    // only once a step has shown the session closed.
    if (!m_feed || !m_feed->HasStepped() || m_feed->IsOpen())
        return {};
    return QStringLiteral("Sesja zamknięta");
}

QString KelvoraOnLineProvider::GetCaption() const
{
    return Name();
}

QString KelvoraOnLineProvider::GetDescription() const
{
    // The session hours come from SimCalendar, written without a leading zero on the hour.
    return QStringLiteral("Notowania symulowane: rynek GPW, NewConnect i Catalyst, sesje w dni robocze %1–%2")
        .arg(SimCalendar::SessionOpen().toString(QStringLiteral("H:mm")),
             SimCalendar::SessionClose().toString(QStringLiteral("H:mm")));
}

std::vector<Asset> KelvoraOnLineProvider::GetAllAssets() const
{
    // Empty until AcceptSettingsManager has created the feed.
    return m_feed ? m_feed->Assets() : std::vector<Asset>();
}

std::vector<DSProp> KelvoraOnLineProvider::GetAssetSeries(const Asset& asset) const
{
    // Every instrument the feed knows has the same series, and any other instrument has none.
    return m_feed && m_feed->IndexOf(asset) ? SimFeed::Series() : std::vector<DSProp>();
}

bool KelvoraOnLineProvider::GetHistoryBars(const Asset& asset, int barSeconds, int count,
                                           std::vector<PriceBar>& bars) const
{
    return m_feed && m_feed->GetHistoryBars(asset, barSeconds, count, bars);
}

bool KelvoraOnLineProvider::AddQuotesReceiver(IQuotesReceiver* receiver, const Asset& asset)
{
    // A receiver is refused without a feed or after ShutDown, and the attempt is traced whether it
    // was added or not.
    const bool added = m_feed && !m_shutDown.load() && m_feed->AddQuotesReceiver(receiver, asset);
    TraceReceiver("KelvoraOnLineProvider::AddQuotesReceiver", __LINE__, true, added,
                  QStringLiteral("notowania %1").arg(asset.GetShortName()));
    return added;
}

bool KelvoraOnLineProvider::RemoveQuotesReceiver(IQuotesReceiver* receiver, const Asset& asset)
{
    // Removal also works after ShutDown, so receivers can still leave.
    const bool removed = m_feed && m_feed->RemoveQuotesReceiver(receiver, asset);
    TraceReceiver("KelvoraOnLineProvider::RemoveQuotesReceiver", __LINE__, false, removed,
                  QStringLiteral("notowania %1").arg(asset.GetShortName()));
    return removed;
}

bool KelvoraOnLineProvider::AddOrdersSheetReceiver(IOrdersSheetReceiver* receiver, const Asset& asset)
{
    const bool added = m_feed && !m_shutDown.load() && m_feed->AddOrdersSheetReceiver(receiver, asset);
    TraceReceiver("KelvoraOnLineProvider::AddOrdersSheetReceiver", __LINE__, true, added,
                  QStringLiteral("arkusz zleceń %1").arg(asset.GetShortName()));
    return added;
}

bool KelvoraOnLineProvider::RemoveOrdersSheetReceiver(IOrdersSheetReceiver* receiver, const Asset& asset)
{
    const bool removed = m_feed && m_feed->RemoveOrdersSheetReceiver(receiver, asset);
    TraceReceiver("KelvoraOnLineProvider::RemoveOrdersSheetReceiver", __LINE__, false, removed,
                  QStringLiteral("arkusz zleceń %1").arg(asset.GetShortName()));
    return removed;
}

bool KelvoraOnLineProvider::AddStatisticsSessionReceiver(IStatisticsSessionReceiver* receiver)
{
    // Unlike quotes and order sheets, this receiver is registered for the whole session, not for
    // one instrument.
    const bool added = m_feed && !m_shutDown.load() && m_feed->AddStatisticsSessionReceiver(receiver);
    TraceReceiver("KelvoraOnLineProvider::AddStatisticsSessionReceiver", __LINE__, true, added,
                  QStringLiteral("statystyka sesji"));
    return added;
}

bool KelvoraOnLineProvider::RemoveStatisticsSessionReceiver(IStatisticsSessionReceiver* receiver)
{
    const bool removed = m_feed && m_feed->RemoveStatisticsSessionReceiver(receiver);
    TraceReceiver("KelvoraOnLineProvider::RemoveStatisticsSessionReceiver", __LINE__, false, removed,
                  QStringLiteral("statystyka sesji"));
    return removed;
}
