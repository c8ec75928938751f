/*
 * Routes the statistics window's menu commands to whichever module the constructor's callback
 * returns at the moment of each call. Pane commands toggle the panes, and their check marks mirror
 * the panes' visibility. Font commands step every grid text style and then the bar font. When the
 * callback returns null, commands do nothing and the pane items show unchecked while staying
 * enabled.
 */
#include "sessionstats/ui/CmdTargetSessionStatistics.h"

#include "platform/modules/ISessionStatisticsModule.h"
#include "styles/engine/ObjectWithStyle.h"

CmdTargetSessionStatistics::CmdTargetSessionStatistics(std::function<ISessionStatisticsModule*()> module)
    : m_module(std::move(module))
{
    OnCommand(ID_STATISTICS_TOP_PANE, [this] {
        if (ISessionStatisticsModule* module = m_module())
            module->ToggleTopPane();
    });
    OnUpdate(ID_STATISTICS_TOP_PANE, [this](CmdUI& ui) {
        ISessionStatisticsModule* module = m_module();
        ui.Enable(true);
        // Checked only when a module exists and reports the pane as visible.
        ui.SetCheck(module && module->IsTopPaneVisible() ? 1 : 0);
    });
    OnCommand(ID_STATISTICS_BOTTOM_PANE, [this] {
        if (ISessionStatisticsModule* module = m_module())
            module->ToggleBottomPane();
    });
    OnUpdate(ID_STATISTICS_BOTTOM_PANE, [this](CmdUI& ui) {
        ISessionStatisticsModule* module = m_module();
        ui.Enable(true);
        ui.SetCheck(module && module->IsBottomPaneVisible() ? 1 : 0);
    });
    OnCommand(ID_FONT_LARGER, [this] { FontCommand(kFontLarger); });
    OnCommand(ID_FONT_SMALLER, [this] { FontCommand(kFontSmaller); });
    OnCommand(ID_FONT_RESTORE, [this] { FontCommand(kFontRestore); });
    // "Więcej opcji" opens the view flags' gallery, which acts by itself.
    for (std::uint32_t id : {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE, ID_STATISTICS_STYLE, ID_STATISTICS_RESTORE,
                             ID_STATISTICS_MORE_OPTIONS})
        OnUpdate(id, [](CmdUI& ui) { ui.Enable(true); });
}

void CmdTargetSessionStatistics::FontCommand(std::uint32_t command)
{
    // The four grid text styles first, then the bar's font; each change is applied on its own.
    const auto change = [this, command](int part, int parameter) {
        // A module that is not an ObjectWithStyle fails the cast, and the change is then skipped.
        auto* module = dynamic_cast<ObjectWithStyle*>(m_module());
        if (!module)
            return;
        // The command id itself is passed as the parameter's new value.
        module->ChangeDSParam(part, parameter, qint32(command));
        module->ApplyDSParam();
        module->ForceStyleChangedNotification();
    };
    for (int part = 1; part <= 4; ++part)
        change(part, kTextFontParameter);
    change(0, kOverallFontParameter);
}
