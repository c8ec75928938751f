/*
 * Hosts the session statistics module and starts its statistics as soon as the host is built,
 * without any window being open. The constructor configures the module and registers its style
 * kind and default style source before starting. Most methods pass file, panel-state and style
 * calls to the module unchanged, and the rest reach the application mediator and the log. The
 * default style source captures this object and is cleared in the destructor, and Shutdown stops
 * the module's work separately from destruction.
 */
#include "app/SessionStatisticsQ4Classic.h"

#include "core/mediator/AppMediator.h"
#include "core/mediator/IApplicationObject.h"
#include "core/mediator/IMainFrame.h"
#include "platform/base/Log.h"
#include "sessionstats/ui/SessionStatisticsWindowLink.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StylesContainer.h"

SessionStatisticsQ4Classic::SessionStatisticsQ4Classic()
    : m_module(*this)
{
    SetQ5ModuleName(m_module.GetQ5ModuleName());
    SetQ5FileExtension(m_module.GetQ5FileExtension());
    StyleSessionStatistics::RegisterKind();
    // The lambda captures this, which is why the destructor clears the source again: a
    // registration left behind would call into a destroyed object.
    StyleKinds::SetDefaultStyleSource(StyleSessionStatistics::Type, [this] { return m_module.DefaultStyle(); });
    // 0 is the value GetFirstNamedWindowStyleId below reads as no style chosen.
    m_module.FindWindowStyle(0);
    m_module.SetWindowFactory(
        [](SessionStatisticsModule& module) { return std::make_shared<SessionStatisticsWindowLink>(module); });
    m_module.KeepFeedForWholeRun(true);
    // Last, so that the module has its window factory and feed setting before it may start
    // working.
    StartStatistics();
}

SessionStatisticsQ4Classic::~SessionStatisticsQ4Classic()
{
    StyleKinds::SetDefaultStyleSource(StyleSessionStatistics::Type, nullptr);
}

void SessionStatisticsQ4Classic::StartStatistics()
{
    // A failed Initialise ends the start silently, while a missing provider below logs a warning;
    // in both cases the statistics stay off.
    if (!m_module.Initialise())
        return;
    if (!GetRunningProvider(SessionStatisticsModule::ProviderName()))
    {
        Log::WriteWarning(QStringLiteral("Statystyka Sesji: dostawca \"%1\" nie działa; statystyki sesji nie będą liczone.")
                              .arg(SessionStatisticsModule::ProviderName()),
                          QStringLiteral("Quorvanta 4"), QStringLiteral("SessionStatisticsQ4Classic::StartStatistics"), __LINE__);
        return;
    }
    // Registers the module with the running provider and lets the worker run: what the shown
    // window would do.
    m_module.OnWindowShown();
    Log::WriteInfo(QStringLiteral("Statystyka Sesji: wątek przetwarzania uruchomiony."), QStringLiteral("Quorvanta 4"),
                   QStringLiteral("SessionStatisticsQ4Classic::StartStatistics"), __LINE__);
}

void SessionStatisticsQ4Classic::Shutdown()
{
    m_module.Shutdown();
    Log::WriteInfo(QStringLiteral("Statystyka Sesji: wątek przetwarzania zatrzymany."), QStringLiteral("Quorvanta 4"),
                   QStringLiteral("SessionStatisticsQ4Classic::Shutdown"), __LINE__);
}

// These getters and the file and panel-state methods below forward their arguments to the module
// unchanged and return its result.
QString SessionStatisticsQ4Classic::GetFileExtension() const
{
    return m_module.GetFileExtension();
}

QString SessionStatisticsQ4Classic::GetFileFilter() const
{
    return m_module.GetFileFilter();
}

QString SessionStatisticsQ4Classic::GetModuleName() const
{
    return m_module.GetModuleName();
}

QString SessionStatisticsQ4Classic::GetDefaultFileName() const
{
    return m_module.GetDefaultFileName();
}

bool SessionStatisticsQ4Classic::CanSaveWindowToFile() const
{
    return m_module.CanSaveWindowToFile();
}

bool SessionStatisticsQ4Classic::SaveWindowToFile(QWidget* window, const QString& path, int flags, bool embedStyles)
{
    return m_module.SaveWindowToFile(window, path, flags, embedStyles);
}

bool SessionStatisticsQ4Classic::SaveWindowToQ5Format(QWidget* window, const QString& path, int flags, int reserved)
{
    return m_module.SaveWindowToQ5Format(window, path, flags, reserved);
}

bool SessionStatisticsQ4Classic::OpenWindowFromFile(QWidget* parent, const QString& path, bool fromPanel)
{
    return m_module.OpenWindowFromFile(parent, path, fromPanel);
}

void SessionStatisticsQ4Classic::SerialisePanelStateToQ5Format(Q5Settings& node)
{
    m_module.SerialisePanelStateToQ5Format(node);
}

void SessionStatisticsQ4Classic::SerialisePanelState(Settings& node)
{
    m_module.SerialisePanelState(node);
}

void SessionStatisticsQ4Classic::UnserialisePanelState(const Settings& node)
{
    m_module.UnserialisePanelState(node);
}

void SessionStatisticsQ4Classic::PostUnserialisePanelState(const Settings& node, QWidget* activeView)
{
    m_module.PostUnserialisePanelState(node, activeView);
}

bool SessionStatisticsQ4Classic::SerialiseInLastSession(QWidget* window) const
{
    return m_module.SerialiseInLastSession(window);
}

void SessionStatisticsQ4Classic::OnSessionLoaded(QWidget* activeView)
{
    m_module.OnSessionLoaded(activeView);
}

int SessionStatisticsQ4Classic::GetFirstNamedWindowStyleId() const
{
    // A hidden window answers with the own-style id, whatever style the module holds.
    if (!m_module.IsWindowVisible())
        return StyleBase::kOwnStyleId;
    const int styleId = m_module.GetFirstNamedWindowStyleId();
    if (styleId != 0)
        return styleId;
    // No style chosen: the window shows the theme's statistics style, which names it.
    const std::shared_ptr<StyleBase> shown = m_module.DefaultStyle();
    const int shownId = StyleBase::SafeGetId(shown);
    // The shown default counts as named only if it has a positive id and the container holds that
    // very object under the module's style kind. A default with id 7 found there gives 7, while a
    // different object with id 7, or an id of 0, falls back to kOwnStyleId.
    const bool stored = shownId > 0 && StylesContainer::Instance().FindStyle(shownId, m_module.GetStyleKind()) == shown;
    return stored ? shownId : StyleBase::kOwnStyleId;
}

void SessionStatisticsQ4Classic::FindWindowStyle(int styleId)
{
    m_module.FindWindowStyle(styleId);
}

IAlertModule* SessionStatisticsQ4Classic::GetAlertsInterface()
{
    AppMediator* mediator = AppMediator::Instance();
    return mediator ? mediator->GetAlertsInterface() : nullptr;
}

ProviderBase* SessionStatisticsQ4Classic::GetRunningProvider(const QString& name)
{
    AppMediator* mediator = AppMediator::Instance();
    // A null result, including when no mediator exists, makes StartStatistics log its warning and
    // stop.
    return mediator ? mediator->GetRunningProvider(name) : nullptr;
}

QWidget* SessionStatisticsQ4Classic::GetMainWindow()
{
    // The window lives in a panel: the active one, or the main window's when none is.
    AppMediator* mediator = AppMediator::Instance();
    if (!mediator)
        return nullptr;
    // Between the active panel view and the main frame's window, the application object's current
    // panel view is tried; null comes back only when all three fail.
    if (QWidget* view = mediator->GetActivePanelView())
        return view;
    const IApplicationObject* application = mediator->GetApplicationObject();
    if (QWidget* view = application ? application->GetCurrentPanelView() : nullptr)
        return view;
    IMainFrame* frame = mediator->GetMainFrame();
    return frame ? frame->GetWindow() : nullptr;
}

void SessionStatisticsQ4Classic::WriteError(const QString& module, const QString& where, int line, const QString& text)
{
    // The log takes the text first, then the module, place and line, so the text moves from last
    // to first here.
    Log::WriteError(text, module, where, line);
}
