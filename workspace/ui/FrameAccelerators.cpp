/*
 * Binds the frame's function keys and Ctrl+S to ribbon commands through application-wide
 * shortcuts. When a key is pressed, it first asks the target's update-UI whether the command is
 * enabled, and only then hands the command id to the run callback.
 */
#include "workspace/ui/FrameAccelerators.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/RibbonCommandIds.h"

#include <QShortcut>
#include <QWidget>

using namespace RibbonCommandIds;

const std::vector<FrameAccelerators::Accelerator>& FrameAccelerators::Table()
{
    static const std::vector<Accelerator> table = {
        {Qt::Key_F2, ID_NEW_CHART},      {Qt::Key_F3, ID_NEW_TABLE},         {Qt::Key_F4, ID_ORDERS_SHEET},
        {Qt::Key_F5, ID_NEW_DETAILS},    {Qt::Key_F6, ID_NEW_OFFERS},        {Qt::Key_F7, ID_NEW_TRANSLIST},
        {Qt::Key_F8, ID_NEW_TRANSACTIONS_MONITOR}, {Qt::Key_F9, ID_SESSION_STATISTICS}, {Qt::Key_F12, ID_SCREENSHOT},
        {Qt::CTRL | Qt::Key_S, ID_SAVE_WINDOW},
    };
    return table;
}

bool FrameAccelerators::IsCommandEnabled(CmdTarget& frame, std::uint32_t commandId)
{
    CmdUI state(commandId);
    state.DoUpdate(frame, true);
    // If no update handler sets an enabled state, the command counts as enabled, so a key whose
    // command has no update handler still runs.
    return state.Enabled().value_or(true);
}

void FrameAccelerators::Install(QWidget& frame, CmdTarget& target, const std::function<void(std::uint32_t)>& run)
{
    for (const Accelerator& accelerator : Table())
    {
        // Each shortcut is parented to the frame and goes away with it. The target is held by
        // reference in the lambda, so it must live as long as the frame.
        auto* shortcut = new QShortcut(QKeySequence(accelerator.key), &frame);
        shortcut->setContext(Qt::ApplicationShortcut);
        const std::uint32_t id = accelerator.commandId;
        QObject::connect(shortcut, &QShortcut::activated, &frame, [&target, run, id] {
            if (IsCommandEnabled(target, id))
                run(id);
        });
    }
}
