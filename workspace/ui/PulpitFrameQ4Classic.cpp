/*
 * A main frame variant that lists the module windows a user can close or switch to, each with an
 * icon and title, and names new screens. GetShownWindows walks the tab client's module windows and
 * keeps the visible or minimized ones that commands may close. Each kept window uses its own
 * image; when that is empty, ModuleImage matches the window's module against the known consumers
 * and uses the icon of the command that opens that kind. OnUpdateCloseAllWindows uses the same
 * list to decide whether to enable its command. Every method here checks that a tab client exists
 * before using it.
 */
#include "workspace/ui/PulpitFrameQ4Classic.h"

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/AppFilesGeneratorConsumer.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/TableConsumer.h"
#include "platform/modules/TransListCons.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/ui/Document.h"
#include "platform/ui/Images.h"
#include "ribbon/RibbonCommandIds.h"
#include "platform/ui/StringTable.h"
#include "workspace/ui/PanelFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/TabClientWnd.h"
#include "workspace/ui/WorkspaceCommandIds.h"

using namespace RibbonCommandIds;

// Both arguments are moved into the PulpitFrame base; nothing else is set up here.
PulpitFrameQ4Classic::PulpitFrameQ4Classic(std::shared_ptr<IRibbonTabsCreatorsFactory> tabsCreators, CmdTargetMakers makers)
    : PulpitFrame(std::move(tabsCreators), std::move(makers))
{
}

void PulpitFrameQ4Classic::OnUpdateCloseAllWindows(CmdUI& cmdUI)
{
    std::vector<ShownWindow> windows;
    GetShownWindows(windows);
    // This only ever enables the command; with no shown windows it leaves cmdUI as it was.
    if (!windows.empty())
        cmdUI.Enable(true);
}

QIcon PulpitFrameQ4Classic::ModuleImage(const ModuleWndBase& window)
{
    // A module library's window shows the picture of the command that opens its kind.
    const AppMediator* mediator = AppMediator::Instance();
    const ConsumerManager* consumers = mediator ? mediator->GetConsumerManager() : nullptr;
    const IGenericModule* module = window.GetModule();
    if (!consumers || !module)
        return {};
    // The consumer is cast to IGenericModule* before the pointers are compared, so both are the
    // same base pointer. For example, a window whose module is the table consumer gets the
    // ID_NEW_TABLE icon.
    const std::pair<const ConsumerBase*, std::uint32_t> kinds[] = {
        {consumers->GetChartConsumer(), ID_NEW_CHART},
        {consumers->GetTableConsumer(), ID_NEW_TABLE},
        {consumers->GetDetailsConsumer(), ID_NEW_DETAILS},
        {consumers->GetOffersConsumer(), ID_NEW_OFFERS},
        {consumers->GetTransListConsumer(), ID_NEW_TRANSLIST},
        {consumers->GetTransactionsMonitorConsumer(), ID_NEW_TRANSACTIONS_MONITOR},
        {consumers->GetFilesGeneratorConsumer(), ID_FILES_GENERATOR},
    };
    // Consumers that are null are skipped, and the first match wins; a module that matches none
    // gets a null icon.
    for (const auto& [consumer, commandId] : kinds)
        if (consumer && static_cast<const IGenericModule*>(consumer) == module)
            return Images::Instance().Icon(commandId);
    return {};
}

void PulpitFrameQ4Classic::GetShownWindows(std::vector<ShownWindow>& windows)
{
    if (!GetTabClient())
        return;
    // This override passes false to GetModuleWindows, while the base RedrawModuleWindows passes
    // true.
    for (ModuleWndBase* window : GetTabClient()->GetModuleWindows(false))
    {
        // isVisibleTo checks the window only against its parent, so a window on a screen whose tab
        // is not in front still counts. A minimized window counts too.
        if ((window->isVisibleTo(window->parentWidget()) || PanelView::IsMinimized(*window)) &&
            window->CanBeCloseOnCommand())
        {
            const QIcon image = window->GetImage();
            // The vector is appended to and never cleared, so the caller must pass it empty.
            windows.push_back({window, image.isNull() ? ModuleImage(*window) : image, window->windowTitle()});
        }
    }
}

PanelView* PulpitFrameQ4Classic::SetPanelTitle(PanelFrame& panel)
{
    // The screens' tabs show: a new screen is named after the new-screen command's caption.
    const QString name = StringTable::Instance().Caption(WorkspaceIds::ID_NEW_SCREEN);
    // With no active document or no tab client, no title is set, but the frame title is still
    // refreshed.
    if (Document* document = panel.GetActiveDocument(); document && GetTabClient())
        document->SetTitle(GetTabClient()->GetWorkspace().MakeUniqueTabCaption(name, &panel));
    panel.UpdateFrameTitle();
    // The panel's view is returned and may be null.
    return panel.GetPanelView();
}

void PulpitFrameQ4Classic::RedrawModuleWindows()
{
    if (!GetTabClient())
        return;
    for (ModuleWndBase* window : GetTabClient()->GetModuleWindows(false))
        window->RedrawAfterLayoutMayChanged();
}

void PulpitFrameQ4Classic::ShowWorkspaceTabs()
{
    if (GetTabClient())
        GetTabClient()->ShowWorkspace(true);
}
