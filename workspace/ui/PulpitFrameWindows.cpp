// The main frame's handling of the module windows the user arranges: showing one, closing the
// active one, cycling through a screen's windows, their frames and the windows gallery.

#include "workspace/ui/PulpitFrame.h"

#include "core/mediator/IApplicationObject.h"
#include "core/mediator/IStyleEditModeHandler.h"
#include "platform/modules/ModuleWndBase.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/WindowsGalleryHelper.h"

#include <QShortcut>

// The shortcuts are children of the frame, so EnterPrintMode can find them and disable them. Their
// application context lets them fire from any window of the program.
void PulpitFrame::InstallWindowShortcuts()
{
    const auto add = [this](const QKeySequence& keys, const std::function<void()>& action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { CloseActiveModuleWnd(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { CycleModuleWnds(false); });
    // Ctrl+Shift+Tab is bound with both Backtab and Tab, because Qt can report Shift+Tab as
    // Key_Backtab.
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] { CycleModuleWnds(true); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { CycleModuleWnds(true); });
    add(QKeySequence(Qt::CTRL | Qt::Key_F10), [this] { ToggleMaximizeActiveModuleWnd(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_F9), [this] { MinimizeActiveModuleWnd(); });
}

PanelView* PulpitFrame::GetActivePanelView() const
{
    IApplicationObject* application = GetApplication();
    // The application's active view is used only when it is a PanelView; otherwise the tab
    // client's active panel supplies the view.
    if (auto* view = application ? qobject_cast<PanelView*>(application->GetActivePanelView()) : nullptr)
        return view;
    const TabClientWnd* tabClient = GetTabClient();
    const PanelFrame* panel = tabClient ? tabClient->GetActivePanel() : nullptr;
    return panel ? panel->GetPanelView() : nullptr;
}

ModuleWndBase* PulpitFrame::ActiveModuleWndUserMayChange()
{
    // A shown window that commands may close (not a dialog), outside the style edit mode.
    const IStyleEditModeHandler* handler = GetStyleEditModeHandler();
    ModuleWndBase* window = GetActiveModuleWnd();
    // Returns null while closing, in the style edit mode, or when the active window is missing,
    // hidden or not closable by commands.
    if (m_closing || (handler && handler->IsInEditMode()) || !window || window->isHidden() ||
        !window->CanBeCloseOnCommand())
        return nullptr;
    return window;
}

bool PulpitFrame::CloseActiveModuleWnd()
{
    ModuleWndBase* window = ActiveModuleWndUserMayChange();
    if (!window)
        return false;
    auto* view = qobject_cast<PanelView*>(window->parentWidget());
    // A window inside a panel view is closed through that view; any other window closes as a plain
    // widget.
    return view ? view->CloseWindow(*window) : window->close();
}

// The shared guard for Ctrl+F10 and Ctrl+F9: it returns false and changes nothing when there is no
// eligible window or when the window's parent is not a PanelView.
bool PulpitFrame::ChangeActiveModuleWndState(const std::function<void(PanelView&, ModuleWndBase&)>& change)
{
    ModuleWndBase* window = ActiveModuleWndUserMayChange();
    auto* view = window ? qobject_cast<PanelView*>(window->parentWidget()) : nullptr;
    if (!view)
        return false;
    change(*view, *window);
    return true;
}

bool PulpitFrame::ToggleMaximizeActiveModuleWnd()
{
    return ChangeActiveModuleWndState([](PanelView& view, ModuleWndBase& window) { view.ToggleMaximized(window); });
}

bool PulpitFrame::MinimizeActiveModuleWnd()
{
    return ChangeActiveModuleWndState([](PanelView& view, ModuleWndBase& window) { view.MinimizeWindow(window); });
}

bool PulpitFrame::CycleModuleWnds(bool backwards)
{
    const IStyleEditModeHandler* handler = GetStyleEditModeHandler();
    PanelView* view = GetActivePanelView();
    // Cycling needs an active view but no active window.
    if (m_closing || (handler && handler->IsInEditMode()) || !view)
        return false;
    return view->CycleWindows(backwards);
}

void PulpitFrame::UpdateModuleWindowFrames()
{
    if (!m_tabClient)
        return;
    for (PanelFrame* panel : GetPanels())
        if (PanelView* view = panel->GetPanelView())
            view->UpdateFrames();
}

void PulpitFrame::ShowModuleWnd(ModuleWndBase& window)
{
    auto* view = qobject_cast<PanelView*>(window.parentWidget());
    PanelFrame* panel = view ? view->GetPanelFrame() : nullptr;
    if (panel)
        panel->ActivateFrame();
    if (PanelView::IsMinimized(window))
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    // The window's geometry is in its parent's coordinates, which match the view's own rect. A
    // window lying wholly outside the view is moved back to kShownWindowPosition on both axes.
    if (view && !view->rect().intersects(window.geometry()))
        window.move(kShownWindowPosition, kShownWindowPosition);
    window.raise();
    window.setFocus(Qt::OtherFocusReason);
    window.update();
}

std::shared_ptr<IDynamicGalleryHelper> PulpitFrame::CreateWindowsGalleryHelper()
{
    // The gallery helper is given this frame to work with.
    return std::make_shared<WindowsGalleryHelper>(*this);
}
