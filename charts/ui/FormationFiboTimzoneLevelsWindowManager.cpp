/*
 * Connects the Fibonacci time zones levels button to a check-box popup. CreatePopupWindow builds
 * one box per label. UpdatePopupWindow loads the active formation's enabled flags into the boxes
 * and keeps a weak reference to that container. GetLevels writes the boxes back into the same
 * container, changing only the enabled flags.
 */
#include "charts/ui/FormationFiboTimzoneLevelsWindowManager.h"

#include "charts/ui/FormationParamValues.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/FormationLevels.h"

#include <algorithm>

namespace
{

// Ids and labels are paired by position, so both arrays must keep the same length.
std::vector<FormationLevelChecksDlg::Check> Checks()
{
    const std::uint32_t ids[] = {1044, 1049, 1051, 1053, 1055, 1058, 1060, 1081, 1084, 1086, 1098, 1100, 1102, 1104, 1107};
    const char* const labels[] = {"0", "1", "2", "3", "5", "8", "13", "21", "34", "55", "89", "144", "233", "377", "610"};
    std::vector<FormationLevelChecksDlg::Check> checks;
    for (std::size_t i = 0; i < std::size(ids); ++i)
        checks.push_back({ids[i], QString::fromLatin1(labels[i])});
    return checks;
}

}

FormationFiboTimzoneLevelsWindowManager::FormationFiboTimzoneLevelsWindowManager(QWidget* parent,
                                                                                 RibbonControlPopupEx* control,
                                                                                 ChartConsumer* charts)
    : PopupWindowManagerEx(parent)
    , m_control(control)
    , m_charts(charts)
{
}

QWidget* FormationFiboTimzoneLevelsWindowManager::CreatePopupWindow(QWidget* host)
{
    m_dialog = new FormationLevelChecksDlg(m_control, Checks(), {1046, 1047, 1048}, host);
    return m_dialog;
}

void FormationFiboTimzoneLevelsWindowManager::UpdatePopupWindow()
{
    const std::shared_ptr<FiboLevelsContainer> levels =
        FormationParamValues::GetActiveFiboLevels(m_charts ? m_charts->GetActiveObjects() : nullptr);
    // Held weakly: if the container is gone by the time OK is pressed, GetLevels returns null.
    m_levels = levels;
    if (!m_dialog)
        return;
    // A shorter level list leaves the boxes past its end disabled.
    std::vector<std::optional<bool>> states;
    // A null container, such as when no chart consumer or active objects exist, leaves the states
    // empty and every box unchecked and disabled.
    for (std::size_t i = 0; levels && i < levels->Size(); ++i)
        states.push_back(levels->Level(i).enabled);
    m_dialog->SetStates(states);
}

std::shared_ptr<FiboLevelsContainer> FormationFiboTimzoneLevelsWindowManager::GetLevels()
{
    std::shared_ptr<FiboLevelsContainer> levels = m_levels.lock();
    if (!levels || !m_dialog)
        return nullptr;
    // The flags are changed in place in the shared container; levels past the last box keep their
    // state, since Box returns null there.
    for (std::size_t i = 0; i < levels->Size(); ++i)
        if (m_dialog->Box(i))
            levels->Level(i).enabled = m_dialog->IsChecked(i);
    return levels;
}
