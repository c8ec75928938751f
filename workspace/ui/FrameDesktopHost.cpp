/*
 * Adapts the main frame to the desktop host interface used when desktops and sessions are saved
 * and loaded. Each screen is one of the frame's panel frames and is identified by its panel view
 * widget. PanelOf maps a view back to its panel, and for any widget that is not a PanelView it
 * yields null, so the calls that use it do nothing. Ribbon state, session flags and hand-over
 * state come straight from the frame and its application object. Messages to the user go through
 * the application mediator, and the load-problem message waits for the event loop.
 */
#include "workspace/ui/FrameDesktopHost.h"

#include "core/mediator/AppMediator.h"
#include "core/mediator/IApplicationObject.h"
#include "platform/base/Log.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/ui/Document.h"
#include "platform/ui/MessageBoxFlags.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/RibbonsFactory.h"
#include "workspace/ui/PanelDocTemplate.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"
#include "workspace/ui/TabClientWnd.h"

#include <QTimer>

namespace
{
// A panel without an active document is captioned by its window title.
QString CaptionOf(PanelFrame& panel)
{
    const Document* document = panel.GetActiveDocument();
    return document ? document->GetTitle() : panel.windowTitle();
}
}

FrameDesktopHost::FrameDesktopHost(PulpitFrame& frame)
    : m_frame(frame)
{
}

int FrameDesktopHost::GetScreensLimit() const
{
    return m_frame.GetScreensLimit();
}

std::vector<IDesktopHost::Screen> FrameDesktopHost::GetScreens() const
{
    std::vector<Screen> screens;
    for (PanelFrame* panel : m_frame.GetPanels())
        screens.push_back({panel->GetPanelView(), CaptionOf(*panel), false});
    return screens;
}

QWidget* FrameDesktopHost::GetActiveView() const
{
    const TabClientWnd* tabClient = m_frame.GetTabClient();
    const PanelFrame* panel = tabClient ? tabClient->GetActivePanel() : nullptr;
    return panel ? panel->GetPanelView() : nullptr;
}

std::vector<IDesktopHost::ModuleWindow> FrameDesktopHost::GetModuleWindows(QWidget* view) const
{
    std::vector<ModuleWindow> windows;
    const auto* panelView = qobject_cast<PanelView*>(view);
    if (!panelView)
        return windows;
    // A hidden window that is not minimised is one the user closed: it stays closed.
    for (ModuleWndBase* window : panelView->GetModuleWindows())
        if (PanelView::IsOpen(*window))
            windows.push_back({window, window->GetModule(), window->windowTitle(), panelView->NormalRect(*window),
                               window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)});
    return windows;
}

std::optional<bool> FrameDesktopHost::IsRibbonMinimized() const
{
    // Without a ribbon factory the state is unknown (nullopt). With a factory but no ribbon bar,
    // the ribbon counts as minimised.
    if (!m_frame.GetRibbonsFactory())
        return std::nullopt;
    const QuorvantaRibbonBar* ribbon = m_frame.GetRibbonBar();
    return ribbon == nullptr || ribbon->IsRibbonMinimized();
}

void FrameDesktopHost::SetRibbonMinimized(bool minimized)
{
    if (QuorvantaRibbonBar* ribbon = m_frame.GetRibbonBar())
        ribbon->SetRibbonMinimized(minimized);
}

bool FrameDesktopHost::IsSessionLoaded() const
{
    return m_frame.IsSessionLoaded();
}

void FrameDesktopHost::SetSessionLoaded(bool loaded)
{
    m_frame.SetSessionLoaded(loaded);
}

bool FrameDesktopHost::IsHandOverInProgress() const
{
    const IApplicationObject* application = m_frame.GetApplication();
    return application && application->IsHandOverInProgress();
}

bool FrameDesktopHost::HasPanelArea() const
{
    return m_frame.GetTabClient() != nullptr;
}

void FrameDesktopHost::CloseAllPanels()
{
    m_frame.CloseAllPanels();
}

QWidget* FrameDesktopHost::OpenPanel(const QString& title)
{
    // After the template opens the panel, its document title is made unique among the tab client's
    // captions, and then the frame title is refreshed.
    PanelFrame* panel = m_frame.GetPanelTemplate().OpenNew(false);
    if (!panel)
        return nullptr;
    if (Document* document = panel->GetActiveDocument())
        document->SetTitle(m_frame.GetTabClient()->GetWorkspace().MakeUniqueTabCaption(title, panel));
    panel->UpdateFrameTitle();
    return panel->GetPanelView();
}

QWidget* FrameDesktopHost::OpenVersionInfoPanel()
{
    // This edition shows the page in the user's browser, so the screen itself is not made.
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->ShowVersionInfoPage();
    return nullptr;
}

void FrameDesktopHost::BeginRestoringWindows(QWidget* view)
{
    if (auto* panelView = qobject_cast<PanelView*>(view))
        panelView->BeginRestoringWindows();
}

void FrameDesktopHost::ArrangeRestoredWindows(QWidget* view, const std::vector<RestoredWindow>& windows)
{
    auto* panelView = qobject_cast<PanelView*>(view);
    if (!panelView)
        return;
    std::vector<PanelView::RestoredWindow> arranged;
    // Windows that are not module windows are dropped, so the panel view arranges only the rest.
    for (const RestoredWindow& restored : windows)
        if (auto* window = qobject_cast<ModuleWndBase*>(restored.window))
            arranged.push_back({window, restored.rect, restored.state});
    panelView->ArrangeRestored(arranged);
}

void FrameDesktopHost::FitModuleWindows(QWidget* view)
{
    auto* panelView = qobject_cast<PanelView*>(view);
    // PanelOf returns non-null only when the view is a PanelView, so panelView is set whenever it
    // is used here.
    if (PanelFrame* panel = PanelOf(view))
        panel->FitModuleWindows(*panelView);
}

void FrameDesktopHost::ShowPanels(const std::vector<QWidget*>& views, QWidget* active)
{
    // Every listed panel is activated in turn and the active one last, so it ends up active
    // wherever it stands in the list.
    for (QWidget* view : views)
        if (PanelFrame* panel = PanelOf(view))
            panel->ActivateFrame();
    if (PanelFrame* panel = PanelOf(active))
        panel->ActivateFrame();
    const auto* activeView = qobject_cast<PanelView*>(GetActiveView());
    // If there is no active panel view, or it holds no module windows, the ribbon context is
    // reset.
    if (!activeView || activeView->GetModuleWindows().empty())
        m_frame.ResetRibbonContext();
}

QWidget* FrameDesktopHost::CreateNewPanel()
{
    PanelFrame* panel = m_frame.OnNewScreen();
    return panel ? panel->GetPanelView() : nullptr;
}

void FrameDesktopHost::ShowMessage(const QString& text)
{
    // A message popup: the frame may be closing, and nothing here waits for the user.
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->ShowError(QString(), text);
}

void FrameDesktopHost::ShowLoadProblem(const QString& text)
{
    // Once the loop runs again: the screens are on view then, and the load is not held up.
    QTimer::singleShot(0, &m_frame, [text] {
        if (AppMediator* mediator = AppMediator::Instance())
            mediator->ShowMessageBox(QString(), text, MB_OK | MB_ICONWARNING);
    });
}

void FrameDesktopHost::ShowSaveProblem(const QString& text)
{
    // Unlike ShowLoadProblem, this box opens at once, while the caller waits.
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->ShowMessageBox(QString(), text, MB_OK | MB_ICONWARNING);
}

PanelFrame* FrameDesktopHost::PanelOf(QWidget* view)
{
    const auto* panelView = qobject_cast<PanelView*>(view);
    return panelView ? panelView->GetPanelFrame() : nullptr;
}
