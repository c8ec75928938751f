/*
 * Lets the style edit mode act on the main frame by fetching it from the application mediator on
 * every call and forwarding to it. When there is no mediator or the main frame is not a
 * PulpitFrame, each getter returns null and each action does nothing. Saving goes through the
 * styles object held since construction instead.
 */
#include "app/StyleEditHostQ4Classic.h"

#include "core/app/ApplicationStylesIO.h"
#include "core/app/IApplicationStyles.h"
#include "core/mediator/AppMediator.h"
#include "platform/base/AppPaths.h"
#include "platform/modules/ModuleWndBase.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/UpdateRibbonContext.h"
#include "workspace/ui/PulpitFrame.h"
#include "workspace/ui/TabClientWnd.h"

namespace
{
PulpitFrame* Frame()
{
    const AppMediator* mediator = AppMediator::Instance();
    // dynamic_cast gives null for a main frame of another type, the case every caller below guards
    // against.
    return mediator ? dynamic_cast<PulpitFrame*>(mediator->GetMainFrame()) : nullptr;
}
}

StyleEditHostQ4Classic::StyleEditHostQ4Classic(std::shared_ptr<IApplicationStyles> styles)
    : m_styles(std::move(styles))
{
}

RibbonsFactory* StyleEditHostQ4Classic::GetRibbonsFactory()
{
    PulpitFrame* frame = Frame();
    return frame ? frame->GetRibbonsFactory().get() : nullptr;
}

ModuleWndBase* StyleEditHostQ4Classic::GetActiveModuleWnd()
{
    PulpitFrame* frame = Frame();
    return frame ? frame->GetActiveModuleWnd() : nullptr;
}

QWidget* StyleEditHostQ4Classic::GetMainWindow()
{
    return Frame();
}

void StyleEditHostQ4Classic::SetStyleEditFlag(bool on)
{
    const PulpitFrame* frame = Frame();
    if (TabClientWnd* tabs = frame ? frame->GetTabClient() : nullptr)
        tabs->SetStyleEditLock(on);
}

void StyleEditHostQ4Classic::UpdateFrameTitles()
{
    if (PulpitFrame* frame = Frame())
        frame->UpdateFrameTitles();
}

void StyleEditHostQ4Classic::SetStyleEditSystemMenu()
{
    if (PulpitFrame* frame = Frame())
        frame->SetStyleEditSystemMenu();
}

void StyleEditHostQ4Classic::SetMainSystemMenu()
{
    if (PulpitFrame* frame = Frame())
        frame->SetMainSystemMenu();
}

void StyleEditHostQ4Classic::UpdateRibbonContextWithoutModule()
{
    if (PulpitFrame* frame = Frame())
        frame->UpdateRibbonContext(::UpdateRibbonContext());
}

void StyleEditHostQ4Classic::RedrawModuleWindows()
{
    if (PulpitFrame* frame = Frame())
        frame->RedrawModuleWindows();
}

void StyleEditHostQ4Classic::ShowSavedStyle(const std::shared_ptr<StyleBase>& style)
{
    const PulpitFrame* frame = Frame();
    const TabClientWnd* tabs = frame ? frame->GetTabClient() : nullptr;
    // A null style or a missing tab client skips the notice; otherwise every module window the tab
    // client lists for false is told about the saved style.
    if (tabs == nullptr || !style)
        return;
    for (ModuleWndBase* window : tabs->GetModuleWindows(false))
        window->OnStyleSaved(style);
}

bool StyleEditHostQ4Classic::SaveApplicationStyles(bool clean)
{
    // Without a styles object nothing is written and false comes back; otherwise the result is
    // that of an ApplicationStylesIO built for this save with the product name.
    return m_styles && ApplicationStylesIO(*m_styles, QString::fromUtf8(AppPaths::kProductName)).SaveApplicationStyles(clean);
}
