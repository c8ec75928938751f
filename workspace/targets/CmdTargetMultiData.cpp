/*
 * Builds the operations for the linked-data windows from the multi-data consumer, fetched anew by
 * the accessor on each call. It hands them to DisplayParamsCmdTarget with no gallery entries and
 * adds no commands of its own.
 */
#include "workspace/targets/CmdTargetMultiData.h"

#include "platform/modules/MultiDataCmdIds.h"

namespace
{
DisplayParamsCmdTarget::Operations MultiDataOperations(const CmdTargetMultiData::Accessor& c)
{
    DisplayParamsCmdTarget::Operations o;
    // Unlike the other windows' operation sets, isOwn is left unset here. The other operations
    // dereference c() and so rely on available holding first.
    o.available = [c] { return c() != nullptr; };
    o.change = [c](int g, int p, int v) { c()->ChangeMultiDataParams(g, p, v); };
    o.get = [c](int g, int p) { return c()->GetMultiDataParams(g, p); };
    o.cancel = [c] { c()->CancelMultiDataParams(); };
    o.apply = [c] { c()->ApplyMultiDataParams(); };
    o.restore = [c] { c()->MultiDataRestore(); };
    o.redraw = [c] { c()->RedrawActiveMultiData(); };
    o.isLocked = [c] { return c()->IsActiveMultiDataColumnWidthLocked(); };
    o.lock = [c](bool locked) { c()->LockActiveMultiDataColumnWidth(locked); };
    o.activeStyleId = [c] { return c()->GetActiveMultiDataStyleID(); };
    o.previewStyle = [c](int id) { return c()->OnActiveMultiDataPreviewStyleChanged(id); };
    o.cancelPreviewStyle = [c] { c()->CancelActiveMultiDataPreviewStyle(); };
    o.applyPreviewStyle = [c] { c()->ApplyActiveMultiDataPreviewStyle(); };
    o.defaultStyle = [c] { return c()->DefaultStyle(); };
    return o;
}

// Only the column lock, the link and the style editing: the window has no galleries of its own.
const DisplayParamsCmdTarget::Ids kIds{MultiDataCmd::ID_LOCK_COLUMNS, MultiDataCmd::ID_EDIT_STYLE, 0,
                                       MultiDataCmd::ID_LINK, 0, 0, 0, 0, 0};
}

CmdTargetMultiData::CmdTargetMultiData(Accessor consumer, Services services)
    : DisplayParamsCmdTarget(std::move(services), MultiDataOperations(consumer), kIds,
                             QStringLiteral("okna danych wiązanych"), {})
{
}
