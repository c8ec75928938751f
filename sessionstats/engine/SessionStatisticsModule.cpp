/*
 * Receives session statistics from the provider, turns them into what the window shows, and feeds
 * the overall figures to the alerts. The provider thread keeps only the newest statistics under
 * the data-queue lock and posts the worker a pass, capped by a counter of waiting passes. Each
 * worker pass updates the display data, publishes a copy under the display lock, sends argument
 * values and queues one coalesced repaint on the main thread. The window's lifecycle drives the
 * feed: EnsureWindow makes the window and the worker, and a show registers the receiver and
 * resumes the worker. A hide or destruction undoes both, unless the feed is kept for the whole
 * run. The same class edits style fonts and saves or loads window files.
 */
#include "sessionstats/engine/SessionStatisticsModule.h"

#include "platform/base/ColorRef.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/IAlertModule.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "sessionstats/engine/DataProcessingThread.h"
#include "sessionstats/engine/ISessionStatisticsMediator.h"
#include "sessionstats/engine/ISessionStatisticsWindow.h"
#include "styles/engine/StyleKinds.h"
#include "platform/modules/StyleType.h"
#include "styles/engine/StylesContainer.h"

#include <QMetaObject>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace
{
constexpr const char* kFile = "SessionStatisticsModule";
// Root name written by SaveWindowToFile and required by OpenWindowFromFile when reading the tree.
const char* const kFileRoot = "SessionStatistics";
// The node name of the window's state in window files, as files have always spelt it.
const char* const kWindowNode = "ManWindow";
// By view flag.
const char* const kViewFlagKeys[] = {"TopPaneVisible", "BottomPaneVisible", "ChangesItemVisible", "TurnoverItemVisible",
                                     "TransactionsItemVisible"};

// The font commands of the ribbon's font buttons.
constexpr quint32 kFontLarger = ColorRef::kOneStepLarger;
constexpr quint32 kFontSmaller = ColorRef::kOneStepSmaller;
constexpr quint32 kFontRestore = ColorRef::kStyleOwnValue;
// The font id of a text style, the text styles' font command, and the style's overall-bar font
// and its command.
constexpr int kTextFont = 0;
constexpr int kTextFontCommand = 12;
constexpr int kOverallFont = 9;
constexpr int kOverallFontCommand = 15;

// Any other value passed to ChangeDSParam goes to the base class untouched.
bool IsFontCommand(quint32 command)
{
    return command == kFontLarger || command == kFontSmaller || command == kFontRestore;
}

// One step larger or smaller than the edited font, or the source's font back; the size never
// goes below one pixel.
LogFont ExecuteFontCommand(const LogFont& edited, const LogFont& source, quint32 command)
{
    // Restore copies the source font whole; larger and smaller keep the height's sign. Worked
    // examples: lfHeight -12 made larger gives -13. A height of 1 made smaller stays at 1. A
    // height of 0 becomes -1 in either direction, since its sign is not positive.
    if (command == kFontRestore)
        return source;
    LogFont font = edited;
    const qint32 size = std::abs(font.lfHeight);
    const qint32 changed = command == kFontLarger ? size + 1 : std::max(1, size - 1);
    font.lfHeight = font.lfHeight > 0 ? changed : -changed;
    return font;
}
}

SessionStatisticsModule::SessionStatisticsModule(ISessionStatisticsMediator& mediator, const StatisticsClock& clock)
    : ObjectWithStyle(*this, StyleTypes::SessionStatistics)
    , m_mediator(mediator)
    , m_clock(clock)
{
    SetQ5ModuleName(QStringLiteral("SessionStatistics"));
    SetQ5FileExtension(QStringLiteral(".q5SS"));
}

// The receiver is removed first, so the provider stops posting passes, then the worker is stopped,
// and the window it refreshes is dropped last.
SessionStatisticsModule::~SessionStatisticsModule()
{
    UnregisterReceiver();
    ReleaseWorker();
    m_window.reset();
}

std::shared_ptr<StyleBase> SessionStatisticsModule::GetStyleToEdit(const std::shared_ptr<StyleBase>& style, int part) const
{
    if (!style)
        return nullptr;
    if (part == 0)
        return style;
    // Worked example: part 1 gives related style 0 and part kAssetStatisticTypes gives the last
    // one. Any other part, or a null style, gives null.
    if (part >= 1 && part <= kAssetStatisticTypes)
        return style->GetRelatedStyle(part - 1);
    return nullptr;
}

void SessionStatisticsModule::ChangeDSParam(int part, int parameter, qint32 value)
{
    // The signed value is reread as unsigned so it can match the font command constants.
    const quint32 command = quint32(value);
    const bool textFont = part >= 1 && part <= kAssetStatisticTypes && parameter == kTextFontCommand;
    const bool overallFont = part == 0 && parameter == kOverallFontCommand;
    const std::shared_ptr<StyleBase> shown = Style();
    // Only a font command on a text-font or overall-font parameter of a style of this module's
    // kind is handled here.
    if (!IsFontCommand(command) || !(textFont || overallFont) || !shown || !shown->IsKindOf(GetStyleKind()))
    {
        ObjectWithStyle::ChangeDSParam(part, parameter, value);
        return;
    }
    // The edit goes to the window's own style. When the window shows another style or has no own
    // style yet, it is switched to its own first.
    if (StyleId(false) != StyleBase::kOwnStyleId || !GetOwnStyle())
        UpdateStyle(StyleBase::kOwnStyleId);
    const std::shared_ptr<StyleBase> edited = GetStyleToEdit(GetOwnStyle(), part);
    const std::shared_ptr<StyleBase> source = GetStyleToEdit(GetSourceStyle(), part);
    // A part missing from either style, or a font missing below, leaves everything unchanged, and
    // the base class is not called.
    if (!edited || !source)
        return;
    const int fontId = textFont ? kTextFont : kOverallFont;
    // A text style marks its font under the font's id, the style the bar's font under the command's.
    const int markId = textFont ? kTextFont : kOverallFontCommand;
    const GdiObject editedObject = edited->GetGdiObject(fontId);
    const GdiObject sourceObject = source->GetGdiObject(fontId);
    const LogFont* editedFont = editedObject.Font();
    const LogFont* sourceFont = sourceObject.Font();
    if (!editedFont || !sourceFont)
        return;
    edited->SetGdiObject(fontId, ExecuteFontCommand(*editedFont, *sourceFont, command));
    // A restore clears the changed mark, because the font then equals the source's again.
    edited->SetChangedParameter(markId, command != kFontRestore);
    OnStyleChanged();
    edited->UpdateChangedParameter(*source, markId);
}

void SessionStatisticsModule::OnStyleChanged()
{
    if (HasWindowWidget())
        m_window->OnStyleChanged();
}

// When the id names no style of this kind, a fresh style of the kind becomes the default.
void SessionStatisticsModule::FindWindowStyle(int styleId)
{
    std::shared_ptr<StyleBase> style = StylesContainer::Instance().FindStyle(styleId, GetStyleKind());
    m_defaultStyle = style ? style : StyleKinds::Create(GetStyleKind());
    // A window left to the theme shows the new default style; a style the user chose stays.
    UpdateStyle(StyleId(false));
}

bool SessionStatisticsModule::SaveWindowToFile(QWidget* window, const QString& path, int flags, bool embedStyles)
{
    // Widgets other than the module's own window are refused.
    if (!IsOwnWindow(window))
        return false;
    Settings tree;
    Serialise(tree, embedStyles);
    if (tree.SaveToFile(path, QString::fromLatin1(kFileRoot)))
        return true;
    LogError("SessionStatisticsModule::SaveWindowToFile", __LINE__,
             QStringLiteral("Statystyka Sesji: nie udało sie zapisać ustawień statystyk sesji do pliku"));
    return false;
}

bool SessionStatisticsModule::SaveWindowToQ5Format(QWidget* window, const QString& path, int flags, int reserved)
{
    if (!IsOwnWindow(window))
        return false;
    // Only the top and bottom pane flags are written, not the bar-item flags, followed by the
    // window's own state.
    Q5Settings tree;
    tree["TopPane"] = static_cast<std::int32_t>(m_mainWindowSettings.flags[TopPaneFlag]);
    tree["BottomPane"] = static_cast<std::int32_t>(m_mainWindowSettings.flags[BottomPaneFlag]);
    m_window->SaveToQ5Format(tree["MainWindow"]);
    return tree.SaveToFile(path, GetQ5ModuleName().toUtf8().constData());
}

bool SessionStatisticsModule::OpenWindowFromFile(QWidget* parent, const QString& path, bool fromPanel)
{
    Settings tree;
    QString fault;
    // An empty fault text is reported as a missing file.
    if (!tree.LoadFromFile(path, QString::fromLatin1(kFileRoot), &fault))
    {
        LogError("SessionStatisticsModule::OpenWindowFromFile", __LINE__,
                 QStringLiteral("Statystyka Sesji: nie udało sie wczytać ustawień statystyk sesji z pliku \"%1\": %2")
                     .arg(path, fault.isEmpty() ? QStringLiteral("nie ma takiego pliku") : fault));
        return false;
    }
    return Unserialise(tree, parent);
}

void SessionStatisticsModule::Serialise(Settings& tree, bool embedStyles) const
{
    // Precondition: m_window is set. The callers reach this only after IsOwnWindow has confirmed
    // it.
    SerialiseStyles(tree, embedStyles);
    for (int flag = 0; flag < kViewFlagCount; ++flag)
        tree[kViewFlagKeys[flag]] = static_cast<std::int32_t>(m_mainWindowSettings.flags[std::size_t(flag)]);
    m_window->SerializeState(tree[kWindowNode]);
}

bool SessionStatisticsModule::Unserialise(const Settings& tree, QWidget* parent)
{
    UnserialiseStyles(tree);
    // A flag the file does not hold stays as it was.
    for (int flag = 0; flag < kViewFlagCount; ++flag)
    {
        if (tree.Exists(QString::fromLatin1(kViewFlagKeys[flag])))
            m_mainWindowSettings.flags[std::size_t(flag)] = tree[kViewFlagKeys[flag]].ToInt() != 0 ? 1 : 0;
    }
    const Settings& state = tree[kWindowNode];
    // A file without the window's state changes only styles and flags and makes no window.
    if (!state.IsValid())
        return true;
    // A file opened with no panel in view goes where a toggled window would.
    if (!EnsureWindow(parent ? parent : m_mediator.GetMainWindow()))
        return false;
    m_window->UnSerializeState(state, true);
    return true;
}

bool SessionStatisticsModule::SetNewStatistics(const SessionStatistics& statistics)
{
    // The copy is made before the lock is taken, so the provider thread holds the lock only for
    // the swap.
    std::shared_ptr<const SessionStatistics> kept = std::make_shared<const SessionStatistics>(statistics);
    const QDateTime received = m_clock.Now();
    std::shared_ptr<DataProcessingThread> worker;
    {
        const SafeAutoLock lock(m_dataQueueLock, "SessionStatisticsModule::SetNewStatistics", kFile);
        m_queuedTime = received;
        // The statistics replaced are released after the lock.
        m_queuedStatistics.swap(kept);
        worker = m_worker;
        // The statistics stay queued even without a worker, so a later worker's pass can still
        // pick them up.
        if (!worker)
            return false;
        // Each pass takes the newest statistics, so the passes already waiting publish these.
        if (m_waitingPasses >= kMaxWaitingPasses)
            return true;
        ++m_waitingPasses;
    }
    if (worker->PostThreadMessage(DataProcessingThread::kNewStatisticsMessage))
        return true;
    const SafeAutoLock lock(m_dataQueueLock, "SessionStatisticsModule::SetNewStatistics", kFile);
    // The counter is taken back only if the worker is unchanged. ReleaseWorker zeroes the counter
    // when it swaps the worker, and a decrement here would then count against the new worker's
    // passes.
    if (m_worker == worker && m_waitingPasses > 0)
        --m_waitingPasses;
    return false;
}

void SessionStatisticsModule::OnSessionChange()
{
    std::shared_ptr<DataProcessingThread> worker;
    {
        const SafeAutoLock lock(m_dataQueueLock, "SessionStatisticsModule::OnSessionChange", kFile);
        m_queuedStatistics.reset();
        // Statistics that come next need a pass of their own after the reset: the passes waiting
        // now would publish them before it, and the reset would wipe them out.
        m_waitingPasses = 0;
        worker = m_worker;
    }
    if (worker)
        worker->PostThreadMessage(DataProcessingThread::kSessionChangeMessage);
}

void SessionStatisticsModule::ToggleWindow()
{
    // The window is made on first use under the main window; if making it fails, nothing toggles.
    if (!EnsureWindow(m_mediator.GetMainWindow()))
        return;
    if (IsWindowVisible())
        m_window->Hide();
    else
        m_window->Show();
}

QWidget* SessionStatisticsModule::GetWindow() const
{
    return m_window ? m_window->Widget() : nullptr;
}

bool SessionStatisticsModule::IsWindowVisible() const
{
    return HasWindowWidget() && m_window->IsVisible();
}

bool SessionStatisticsModule::IsWindowActive() const
{
    return HasWindowWidget() && m_window->IsActive();
}

void SessionStatisticsModule::ToggleTopPane()
{
    ToggleViewFlag(TopPaneFlag);
}

void SessionStatisticsModule::ToggleBottomPane()
{
    ToggleViewFlag(BottomPaneFlag);
}

bool SessionStatisticsModule::IsViewFlagSet(int flag) const
{
    // A flag out of range reads as hidden.
    return flag >= 0 && flag < kViewFlagCount && m_mainWindowSettings.flags[std::size_t(flag)] != 0;
}

void SessionStatisticsModule::ToggleViewFlag(int flag)
{
    if (flag < 0 || flag >= kViewFlagCount)
        return;
    int& value = m_mainWindowSettings.flags[std::size_t(flag)];
    value = value ? 0 : 1;
    // Without a widget only the stored flag changes.
    if (!HasWindowWidget())
        return;
    ApplyViewFlag(flag);
    m_window->FitToContent(-1);
}

void SessionStatisticsModule::RestoreDefaults()
{
    // Only the view flags: a ribbon theme that loads leaves the window's style as the user chose it.
    m_mainWindowSettings = MainWindowSettings();
    if (!HasWindowWidget())
        return;
    for (int flag = 0; flag < kViewFlagCount; ++flag)
        ApplyViewFlag(flag);
    m_window->FitToContent(-1);
}

void SessionStatisticsModule::ApplyViewFlag(int flag)
{
    const bool shown = IsViewFlagSet(flag);
    if (flag == TopPaneFlag)
        m_window->ShowTopPane(shown);
    else if (flag == BottomPaneFlag)
        m_window->ShowBottomPane(shown);
    else
        m_window->ShowBarItem(flag - ChangesItemFlag, shown);
}

void SessionStatisticsModule::PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values)
{
    IAlertModule* alerts = m_mediator.GetAlertsInterface();
    if (!alerts || !values)
        return;
    // A single value is sent on its own and several as one list; an empty list sends nothing.
    if (values->ArgumentsCount() > 1)
        alerts->OnUpdateArgListValues(std::move(values));
    else if (values->ArgumentsCount() == 1)
        alerts->OnUpdateArgValue(values->ArgDescription(0), values->ArgValue(0));
}

void SessionStatisticsModule::NotifyArgumentDestroyed(const AlertExprArgDesc& argument)
{
    if (IAlertModule* alerts = m_mediator.GetAlertsInterface())
        alerts->OnArgDestroyed(argument);
}

bool SessionStatisticsModule::IsArgumentValid(const AlertExprArgDesc& argument)
{
    return SessionStatisticsArguments::IsArgumentValid(argument);
}

bool SessionStatisticsModule::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    return m_arguments.AddArgumentUsage(argument);
}

void SessionStatisticsModule::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    m_arguments.RemoveArgumentUsage(argument);
}

void SessionStatisticsModule::Shutdown()
{
    // The receiver goes first so no new passes are posted while the worker stops. m_worker itself
    // is kept.
    UnregisterReceiver();
    if (m_worker)
        m_worker->Stop();
}

bool SessionStatisticsModule::Initialise()
{
    {
        const SafeAutoLock lock(m_dataQueueLock, "SessionStatisticsModule::Initialise", kFile);
        // A running worker is kept as it is.
        if (m_worker && m_worker->IsRunning())
            return true;
    }
    // A worker that is not running is released, and its waiting passes with it, before the new one
    // starts.
    ReleaseWorker();
    auto worker = std::make_shared<DataProcessingThread>(this);
    // The thread is started outside the lock and stored under it only once it runs.
    if (!worker->Start(MessageThread::StartMode::Suspended))
    {
        LogError("SessionStatisticsModule::Initialise", __LINE__, QStringLiteral("Nie utworzono wątku roboczego"));
        return false;
    }
    const SafeAutoLock lock(m_dataQueueLock, "SessionStatisticsModule::Initialise", kFile);
    m_worker = std::move(worker);
    return true;
}

bool SessionStatisticsModule::EnsureWindow(QWidget* parent)
{
    if (m_window)
        return true;
    std::shared_ptr<ISessionStatisticsWindow> window = m_windowFactory ? m_windowFactory(*this) : nullptr;
    if (window)
    {
        m_window = window;
        Initialise();
        // If Create fails, OnWindowDestroyed drops the window again. It also drops the worker
        // Initialise made, unless the feed is kept for the whole run.
        if (window->Create(parent))
            return true;
        OnWindowDestroyed();
    }
    LogError("SessionStatisticsModule::EnsureWindow", __LINE__,
             QStringLiteral("Statystyka Sesji: nie udało sie utworzyć okna statystyk sesji"));
    return false;
}

void SessionStatisticsModule::OnWindowShown()
{
    // The style is reapplied on every show, so a default style changed while the window was hidden
    // takes effect.
    UpdateStyle(StyleId(false));
    ProviderBase* provider = m_mediator.GetRunningProvider(ProviderName());
    // Without a running provider nothing more happens and the worker stays suspended.
    if (!provider)
        return;
    if (m_worker)
        m_worker->Resume();
    // Registration happens once. If the provider refuses it, m_provider stays null and the next
    // show tries again.
    if (!m_provider && provider->AddStatisticsSessionReceiver(this))
        m_provider = provider;
}

void SessionStatisticsModule::OnWindowHidden()
{
    // With the feed kept for the whole run, the receiver stays registered and the worker keeps
    // running.
    if (m_feedForWholeRun)
        return;
    UnregisterReceiver();
    // A gate, not a suspension of the thread: a pass under way ends first, messages wait.
    if (m_worker && m_worker->IsRunning())
        m_worker->Pause();
}

void SessionStatisticsModule::OnWindowDestroyed()
{
    // With the feed kept for the whole run, only the window is dropped.
    if (!m_feedForWholeRun)
    {
        UnregisterReceiver();
        ReleaseWorker();
    }
    m_window.reset();
}

void SessionStatisticsModule::ProcessLastSesstionStatistics()
{
    QDateTime received;
    std::shared_ptr<const SessionStatistics> statistics;
    {
        const SafeAutoLock lock(m_dataQueueLock, "SessionStatisticsModule::ProcessLastSesstionStatistics", kFile);
        // Every pass takes itself off the counter, including a pass that finds no statistics.
        if (m_waitingPasses > 0)
            --m_waitingPasses;
        if (!m_queuedStatistics)
            return;
        received = m_queuedTime;
        // The queued pointer is read, not cleared, so a pass with nothing newer republishes the
        // same statistics.
        statistics = m_queuedStatistics;
    }
    // The market's own moment of the figures, so that alerts on them read the feed's clock.
    const NDateTime receivedLocal =
        statistics->GetTime().IsValid() ? statistics->GetTime() : StatisticsClock::ToLocal(received);
    // One tick stamps every container, so all the lists of a pass share a single moment.
    const std::uint32_t tick = m_clock.TickCount();
    m_displayData.overall.Update(receivedLocal, *statistics);
    for (int kind = 0; kind < kAssetStatisticTypes; ++kind)
        m_displayData.highest[kind].Update(statistics->GetHighestAssetsList(static_cast<EAssetStatisticType>(kind)),
                                           tick);
    ++m_displayData.revision;
    // Order: the display copy is published before the alert values and the repaint, so a repaint
    // never shows older data than it was asked for.
    PublishDisplayData("SessionStatisticsModule::ProcessLastSesstionStatistics");
    PublishArgumentsValues();
    RefreshViews();
}

void SessionStatisticsModule::ProcessSessionChange()
{
    const NDateTime now = StatisticsClock::ToLocal(m_clock.Now());
    // The reset is stamped with the module clock's current time, converted to local time.
    m_displayData.overall.Reset(now);
    for (AssetStatisticsContainer& container : m_displayData.highest)
        container.Reset();
    ++m_displayData.revision;
    PublishDisplayData("SessionStatisticsModule::ProcessSessionChange");
    RefreshViews();
}

void SessionStatisticsModule::PublishDisplayData(const char* function)
{
    // The copy is made outside the lock; only the pointer swap is done under it.
    std::shared_ptr<const SessionStatisticsDisplayData> published =
        std::make_shared<const SessionStatisticsDisplayData>(m_displayData);
    const SafeAutoLock lock(m_displayLock, function, kFile);
    // The copy replaced goes after the lock, with the last window's hold on it.
    m_publishedData.swap(published);
}

void SessionStatisticsModule::PublishArgumentsValues()
{
    // Only the worker writes the display data, so it reads it without the lock.
    if (std::shared_ptr<const AlertExprArgList> values = m_arguments.MakeValues(m_displayData.overall))
        PublishArgumentValues(std::move(values));
}

SessionStatisticsDisplayData SessionStatisticsModule::GetDisplayData() const
{
    std::shared_ptr<const SessionStatisticsDisplayData> published;
    {
        const SafeAutoLock lock(m_displayLock, "SessionStatisticsModule::GetDisplayData", kFile);
        published = m_publishedData;
    }
    // Before the first publication a default-constructed data set is returned.
    return published ? *published : SessionStatisticsDisplayData();
}

void SessionStatisticsModule::RefreshViews()
{
    // One repaint waits at a time; it shows whatever is newest when it runs.
    if (m_refreshPending.exchange(true))
        return;
    QMetaObject::invokeMethod(
        &m_mainThreadContext,
        [this] {
            // The flag is cleared before the repaint, so data published during the repaint queues
            // another one.
            m_refreshPending.store(false);
            if (HasWindowWidget())
                m_window->RefreshViews();
        },
        Qt::QueuedConnection);
}

bool SessionStatisticsModule::IsOwnWindow(QWidget* window) const
{
    // A null widget never matches.
    return window && HasWindowWidget() && m_window->Widget() == window;
}

bool SessionStatisticsModule::HasWindowWidget() const
{
    return m_window && m_window->Widget();
}

void SessionStatisticsModule::ReleaseWorker()
{
    std::shared_ptr<DataProcessingThread> worker;
    {
        const SafeAutoLock lock(m_dataQueueLock, "SessionStatisticsModule::ReleaseWorker", kFile);
        // The pointer is taken and cleared under the lock, so SetNewStatistics no longer posts to
        // this worker.
        worker = std::exchange(m_worker, nullptr);
        // The passes waiting go with the worker's messages.
        m_waitingPasses = 0;
    }
    // Stopped outside the lock: the pass under way may still take it.
    if (worker)
        worker->Stop();
}

void SessionStatisticsModule::UnregisterReceiver()
{
    // Calling this again does nothing, because m_provider is already null.
    if (m_provider)
        m_provider->RemoveStatisticsSessionReceiver(this);
    m_provider = nullptr;
}

void SessionStatisticsModule::LogError(const char* where, int line, const QString& text) const
{
    m_mediator.WriteError(QStringLiteral("Quorvanta 4"), QString::fromLatin1(where), line, text);
}
