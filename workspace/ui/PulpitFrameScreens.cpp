// The main frame's screens: opening one within the edition's limit, the tabs that show them,
// the print mode that makes room for the print dialog, and the screenshot of the frame.

#include "workspace/ui/PulpitFrame.h"

#include "core/mediator/AppMediator.h"
#include "core/mediator/IApplicationObject.h"
#include "core/mediator/IStyleEditModeHandler.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "workspace/engine/ScreenshotFileName.h"
#include "workspace/ui/PanelDocTemplate.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/ScreenshotWriter.h"
#include "workspace/ui/WorkspaceCommandIds.h"

#include <QDir>
#include <QShortcut>
#include <QScreen>

using namespace WorkspaceIds;

std::vector<PanelFrame*> PulpitFrame::GetPanels() const
{
    return m_tabClient ? m_tabClient->GetPanels() : std::vector<PanelFrame*>();
}

// Returns null when the program is closing, when the screen limit is reached, or when the template
// opens no panel. Only a panel that opens gets a title.
PanelFrame* PulpitFrame::OnNewScreen()
{
    // A closing program opens no screens.
    if (m_closing)
        return nullptr;
    // A screen beyond the edition's limit could be neither closed nor kept in a desktop.
    if (!CanAddScreen())
    {
        // The log entry records the edition's screen limit taken from GetScreensLimit.
        Log::WriteInfo(
            QStringLiteral("Nie otwarto nowego ekranu: program nie otwiera więcej ekranów niż %1.").arg(GetScreensLimit()),
            QString::fromUtf8(AppPaths::kProductName), QStringLiteral("PulpitFrame::OnNewScreen"), __LINE__);
        return nullptr;
    }
    PanelFrame* panel = m_panelTemplate->OpenNew(true);
    if (panel)
        SetPanelTitle(*panel);
    return panel;
}

bool PulpitFrame::CanAddScreen() const
{
    // With no tab client there is no count to check, so a screen is allowed.
    return !m_tabClient || m_tabClient->CanAddScreen();
}

// The old screen is deactivated before the new one is activated. The new screen gets its size
// bound before it is told it is active.
void PulpitFrame::OnItemActivated(PanelFrame* activated, PanelFrame* deactivated)
{
    if (deactivated)
        deactivated->OnMdiActivate(false);
    if (activated)
    {
        activated->OnGetMinMaxInfo(MaxTrackSize());
        activated->OnMdiActivate(true);
    }
}

QSize PulpitFrame::MaxTrackSize() const
{
    const QScreen* screen = this->screen();
    // Uses the available size of the frame's screen, which excludes areas such as taskbars. When
    // the frame is on no screen, the frame's own size is used.
    return screen ? screen->availableSize() : size();
}

void PulpitFrame::OnBeforePanelDestroyed()
{
    if (IStyleEditModeHandler* handler = GetStyleEditModeHandler())
        handler->LeaveEditStyleMode();
}

// The application's active and current views and the active module window are cleared first, so
// none is left pointing into a deleted panel.
void PulpitFrame::CloseAllPanels()
{
    if (IApplicationObject* application = GetApplication())
    {
        application->SetActivePanelView(nullptr);
        application->SetCurrentPanelView(nullptr);
    }
    m_activeModuleWnd = nullptr;
    // GetPanels returns a copy of the list, so deleting the panels does not disturb this loop.
    for (PanelFrame* panel : GetPanels())
        delete panel;
}

void PulpitFrame::SetPanelCloseButtons()
{
    if (!m_tabClient || m_closing)
        return;
    const std::uint32_t flags = m_tabClient->GetFlags();
    // With a limit below 2, the flags become the close-button bit alone, which hides the close
    // buttons. Otherwise only that bit is cleared and the rest are kept. For example, flags 0x0F
    // give 0x02 with a limit of 1 and 0x0D with a limit of 4.
    m_tabClient->SetFlags(GetScreensLimit() < 2 ? kNoCloseButtonFlag : flags & ~kNoCloseButtonFlag);
}

void PulpitFrame::UpdateFrameTitles()
{
    if (m_tabClient)
        m_tabClient->UpdateFrameTitles();
    // The windows' frames hide while a style is edited and come back after.
    UpdateModuleWindowFrames();
}

void PulpitFrame::SetPulpitTabPosition(int position)
{
    // The position is set only when it differs from the current one.
    if (m_tabClient && m_tabClient->GetTabPosition() != position)
        m_tabClient->SetTabPosition(position);
}

QWidget* PulpitFrame::FindPanelViewByName(const QString& name)
{
    return m_tabClient ? m_tabClient->FindPanelViewByName(name) : nullptr;
}

QRect PulpitFrame::GetMdiClientScreenRect()
{
    // With no tab client, the frame's own rectangle is used in global coordinates.
    return m_tabClient ? m_tabClient->GetClientScreenRect() : QRect(mapToGlobal(QPoint(0, 0)), size());
}

void PulpitFrame::RedrawModuleWindows()
{
    if (!m_tabClient)
        return;
    for (ModuleWndBase* window : m_tabClient->GetModuleWindows(true))
        window->RedrawAfterLayoutMayChanged();
}

// Print mode

void PulpitFrame::EnterPrintMode(const QSize& dialogMinimalSize)
{
    // Everything the user could use behind the print dialog is locked: the ribbon, the direct
    // children of the current view, the workspaces and the shortcuts.
    m_printMode = true;
    if (QuorvantaRibbonBar* ribbon = GetRibbonBar())
        ribbon->SetLocked(true);
    IApplicationObject* application = GetApplication();
    QWidget* view = application ? application->GetCurrentPanelView() : nullptr;
    if (view)
    {
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setEnabled(false);
    }
    if (m_tabClient)
        m_tabClient->EnableWorkspaces(false);
    // The function keys and window keys would open or change windows behind the print dialog.
    for (QShortcut* key : findChildren<QShortcut*>())
    {
        if (key->isEnabled())
        {
            key->setEnabled(false);
            // Only shortcuts this method disabled are recorded, so LeavePrintMode re-enables just
            // those. A shortcut that was already off stays off.
            m_printSilencedKeys.emplace_back(key);
        }
    }
    // around is the room the frame uses outside the view. For example, a 1200x800 frame with a
    // 1000x600 view and a 700x500 dialog gives a 900x700 minimum.
    const QSize around = view ? size() - view->size() : QSize();
    m_printMinimumSize = dialogMinimalSize + around;
    setMinimumSize(m_printMinimumSize);
    if (width() < m_printMinimumSize.width() || height() < m_printMinimumSize.height())
        resize(size().expandedTo(m_printMinimumSize));
}

void PulpitFrame::LeavePrintMode()
{
    m_printMode = false;
    if (QuorvantaRibbonBar* ribbon = GetRibbonBar())
        ribbon->SetLocked(false);
    IApplicationObject* application = GetApplication();
    if (QWidget* view = application ? application->GetCurrentPanelView() : nullptr)
    {
        for (QWidget* child : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setEnabled(true);
    }
    if (m_tabClient)
        m_tabClient->EnableWorkspaces(true);
    for (const QPointer<QShortcut>& key : m_printSilencedKeys)
    {
        // The stored QPointer is null for a shortcut deleted during print mode, so that shortcut
        // is skipped.
        if (key)
            key->setEnabled(true);
    }
    m_printSilencedKeys.clear();
    // Clears the minimum size that print mode set.
    setMinimumSize(0, 0);
}

// Screenshot

QString PulpitFrame::OnScreenshot()
{
    AppMediator* mediator = AppMediator::Instance();
    // Without a mediator, the documents folder comes from AppPaths.
    const QString documents = mediator ? mediator->GetUserDocumentsFolder() : AppPaths::DocumentsFolder();
    QString reason;
    const QString path = ScreenshotWriter::Write(*this, QDir(documents).filePath(ScreenshotFileName::kFolderName),
                                                 NDateTime::Now(), &reason);
    const QString caption = QStringLiteral("Zrzut ekranu");
    // An empty path means the write failed, and the failure text is in reason.
    if (path.isEmpty())
    {
        const QString text = QStringLiteral("Nie zapisano zrzutu ekranu: %1.").arg(reason);
        Log::WriteWarning(text, QString::fromUtf8(AppPaths::kProductName), QStringLiteral("PulpitFrame::OnScreenshot"), __LINE__);
        if (mediator)
            mediator->ShowWarning(caption, text);
    }
    else if (mediator)
    {
        mediator->ShowInfo(caption, QStringLiteral("Zapisano zrzut ekranu w pliku \"%1\".").arg(QDir::toNativeSeparators(path)));
    }
    // Returns the saved file path, or an empty string on failure.
    return path;
}
