/*
 * Command target of the transactions monitor. Its operations drive the active monitor object
 * returned by the accessor, mostly by setting or reading context values on it. They go to
 * DisplayParamsCmdTarget with no services, an empty name, twelve gallery entries and the monitor's
 * command ids. The constructor then adds the scroll, manage and restore-all commands, each run
 * only while an active object exists.
 */
#include "workspace/targets/CmdTargetTransactionsMonitor.h"

#include "platform/modules/ModuleCmdTargetIds.h"

namespace
{
using Accessor = CmdTargetTransactionsMonitor::Accessor;

// The shared steps check that the active object exists (available) before they run these.
DisplayParamsCmdTarget::Operations MonitorOperations(const Accessor& object,
                                                     CmdTargetTransactionsMonitor::DefaultStyle defaultStyle)
{
    DisplayParamsCmdTarget::Operations operations;
    operations.change = [object](int group, int param, int value) { object()->ChangeDSParam(group, param, value); };
    operations.get = [object](int group, int param) { return object()->GetDSParam(group, param); };
    operations.isOwn = [object](int group, int param) { return object()->IsOwnDSParam(group, param); };
    operations.cancel = [object] { object()->CancelDSParam(); };
    operations.apply = [object] { object()->ApplyDSParam(); };
    operations.restore = [object] { object()->RestoreDSParam(); };
    operations.isLocked = [object] { return object()->GetValue(TMActiveObject::ContextLock).AsBool(); };
    // The context switches the lock.
    operations.lock = [object](bool) { object()->SetValue(TMActiveObject::ContextLock); };
    operations.activeStyleId = [object] { return object()->GetValue(TMActiveObject::ContextStyleId).AsInt(); };
    operations.previewStyle = [object](int id) {
        object()->SetValue(TMActiveObject::ContextPreviewStyle, id);
        // Always returns true, whatever the object did with the id.
        return true;
    };
    operations.cancelPreviewStyle = [object] { object()->SetValue(TMActiveObject::ContextCancelPreview); };
    operations.applyPreviewStyle = [object] { object()->SetValue(TMActiveObject::ContextApplyPreview); };
    // The default style is the caller's function, not a call on the active object.
    operations.defaultStyle = std::move(defaultStyle);
    operations.available = [object] { return object() != nullptr; };
    return operations;
}

// Zeros stand in the edit-style and link slots, for which the monitor has no ids.
const DisplayParamsCmdTarget::Ids kIds{TransMonitorCmd::ID_LOCK_COLUMNS, 0, TransMonitorCmd::ID_STYLE_GALLERY, 0,
                                       TransMonitorCmd::ID_FONT_LARGER, TransMonitorCmd::ID_FONT_SMALLER,
                                       TransMonitorCmd::ID_FONT_RESTORE, TransMonitorCmd::ID_MORE_OPTIONS,
                                       TransMonitorCmd::ID_RESTORE};

std::vector<DisplayParamsCmdTarget::ColourGallery> Galleries()
{
    // The odd and even backgrounds also set the backgrounds of a rise and a fall.
    return {{33899, 0, 2}, {33916, 0, 4}, {33915, 0, 6}, {33905, 0, 3, {}, {5, 7}}, {33914, 0, 5}, {33913, 0, 7},
            {33900, 1, 2}, {33901, 1, 4}, {33902, 1, 6}, {33904, 1, 3, {}, {5, 7}}, {33912, 1, 5}, {33903, 1, 7}};
}
}

CmdTargetTransactionsMonitor::CmdTargetTransactionsMonitor(Accessor activeObject, DefaultStyle defaultStyle)
    : DisplayParamsCmdTarget({}, MonitorOperations(activeObject, std::move(defaultStyle)), kIds, QString(), Galleries())
{
    // run wraps a step so it is called with the active object only when the accessor returns one;
    // otherwise the command does nothing.
    const auto run = [activeObject](auto step) {
        return [activeObject, step] {
            if (TMActiveObject* active = activeObject())
                step(*active);
        };
    };
    OnCommand(TransMonitorCmd::ID_HIDE_SCROLL, run([](TMActiveObject& o) { o.SetValue(TMActiveObject::ContextScroll); }));
    OnUpdate(TransMonitorCmd::ID_HIDE_SCROLL, [activeObject](CmdUI& cmdUI) {
        cmdUI.Enable(true);
        TMActiveObject* active = activeObject();
        // Checked when the object's ContextScroll value reads false; with no active object it is
        // cleared.
        cmdUI.SetCheck(active && !active->GetValue(TMActiveObject::ContextScroll).AsBool() ? 1 : 0);
    });
    AlwaysEnabled(TransMonitorCmd::ID_SHOW_COLUMNS);
    AlwaysEnabled(TransMonitorCmd::ID_UNNAMED);
    // The monitor's style has no editing command of its own in this edition.
    OnCommand(TransMonitorCmd::ID_STYLE, [] {});
    OnUpdate(TransMonitorCmd::ID_STYLE, [](CmdUI&) {});
    // ID_MANAGE and ID_MANAGE_ASSETS share one handler; only ID_MANAGE_ASSETS is kept always
    // enabled here.
    const auto manage = run([](TMActiveObject& o) { o.ManageAssets(); });
    OnCommand(TransMonitorCmd::ID_MANAGE, manage);
    OnCommand(TransMonitorCmd::ID_MANAGE_ASSETS, manage);
    AlwaysEnabled(TransMonitorCmd::ID_MANAGE_ASSETS);
    // Restore-all calls the same RestoreDSParam that the restore operation uses.
    OnCommand(TransMonitorCmd::ID_RESTORE_ALL, run([](TMActiveObject& o) { o.RestoreDSParam(); }));
    AlwaysEnabled(TransMonitorCmd::ID_RESTORE_ALL);
}
