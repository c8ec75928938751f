// The style, colour and font commands of the quote tables' command target.

#include "workspace/ui/CmdTargetTable.h"

#include "platform/base/ColorRef.h"
#include "platform/modules/TableConsumer.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/StringTable.h"
#include "platform/modules/TableCommandIds.h"

#include <array>

using namespace TableCommandIds;

namespace
{
// Every font command passes this as the parameter argument of ChangeTdsParams, so all five font
// groups change the same parameter, each in its own contexts.
constexpr int kFontSize = 12;
// Sent as the value in two cases: when the automatic item of a colour gallery is previewed, and by
// each font restore command.
constexpr int kOwnValue = 0x7FFFFFFF;
// The larger and smaller font commands send these values to ChangeTdsParams in place of a size.
constexpr int kStepLarger = 0x7FFFFFFE;
constexpr int kStepSmaller = 0x7FFFFFFD;
// Gallery item ids below zero are not colours: -2 previews kOwnValue, and -3 defers the choice to
// the colour dialog.
constexpr int kAutomaticItem = -2;
constexpr int kMoreColorsItem = -3;
// The flags given to messageBox in RestoreAll; only kAnswerYes lets the reset go ahead.
constexpr unsigned kYesNo = 4;
constexpr int kAnswerYes = 6;

// One style gallery: its command id, the kind passed to every consumer call about it, and whether
// it is enabled only while an instrument is selected.
struct StyleGallery
{
    std::uint32_t id;
    int kind;
    bool needsInstrument;
};

// Kind 1 is the only one that OnDescribeStyles marks as tableStyle. The last three galleries need
// a selected instrument.
constexpr std::array<StyleGallery, 5> kStyleGalleries = {{
    {ID_TABLE_STYLE_GALLERY, 1, false},
    {ID_COLUMN_STYLE_GALLERY, 2, false},
    {ID_INSTRUMENT_STYLE_GALLERY, 3, true},
    {ID_CELL_STYLE_GALLERY, 4, true},
    {ID_SIBLING_CELLS_STYLE_GALLERY, 5, true},
}};

// One colour gallery: the context and parameter it gives to the consumer's Tds calls for previews,
// checked-item queries and a custom colour.
struct ColorCommand
{
    std::uint32_t id;
    int context;
    int parameter;
};

// Font colours 2, 4, 6 and background colours 3, 5, 7: plain, on a rise, on a fall.
constexpr std::array<ColorCommand, 36> kColorCommands = {{
    {33699, 0, 2}, {33700, 0, 4}, {33701, 0, 6}, {33702, 0, 3}, {33703, 0, 5}, {33704, 0, 7},
    {33705, 1, 2}, {33706, 1, 4}, {33707, 1, 6}, {33708, 1, 3}, {33709, 1, 5}, {33710, 1, 7},
    {33726, 3, 2}, {33727, 3, 4}, {33728, 3, 6}, {33729, 3, 3}, {33730, 3, 5}, {33731, 3, 7},
    {33742, 2, 2}, {33743, 2, 4}, {33744, 2, 6}, {33745, 2, 3}, {33746, 2, 5}, {33747, 2, 7},
    {33758, 4, 2}, {33759, 4, 4}, {33760, 4, 6}, {33776, 4, 3}, {33777, 4, 5}, {33778, 4, 7},
    {33767, 5, 2}, {33768, 5, 4}, {33769, 5, 6}, {33779, 5, 3}, {33780, 5, 5}, {33781, 5, 7},
}};

// The three font-size commands of one group, and the contexts that each of them changes.
struct FontCommands
{
    // Contexts changed in this order; -1 for none.
    std::array<int, 2> contexts;
    std::uint32_t smaller;
    std::uint32_t larger;
    std::uint32_t restore;
};

// Only the first group changes two contexts, 0 and then 1. The others end in -1, which the command
// lambda skips.
constexpr std::array<FontCommands, 5> kFontCommands = {{
    {{0, 1}, 33717, 33716, 33751},
    {{3, -1}, 33733, 33732, 33753},
    {{2, -1}, 33749, 33748, 33755},
    {{4, -1}, 33765, 33764, 33766},
    {{5, -1}, 33774, 33773, 33775},
}};

struct RestoreCommand
{
    std::uint32_t id;
    int kind;
};

// Each restore id maps to the kind passed to ResetTdsParams. ID_RESTORE_ALL uses kind 0 instead,
// and only after the user confirms.
constexpr std::array<RestoreCommand, 5> kRestoreCommands = {{{33787, 1}, {33789, 3}, {33791, 2}, {33792, 4}, {33793, 5}}};

// The id of the gallery's selected item; empty for a control that is no gallery or has none.
std::optional<int> SelectedItemId(const NotifyInfo& info)
{
    // A control that is no GalleryControl yields nothing, so the preview handlers ignore its
    // notifications.
    const auto* gallery = qobject_cast<const GalleryControl*>(info.control);
    if (!gallery || gallery->GetSelectedItem() < 0)
        return std::nullopt;
    // GetItem can still return null for the selected index, and that also counts as no selection.
    const GalleryItem* item = gallery->GetItem(gallery->GetSelectedItem());
    if (!item)
        return std::nullopt;
    return static_cast<int>(item->GetID());
}
}

void CmdTargetTable::AddStyleGalleries()
{
    // For each of the five galleries, the describe, preview, cancel and apply notifications are
    // wired to the consumer, with the gallery's kind captured by value.
    for (const StyleGallery& gallery : kStyleGalleries)
    {
        const int kind = gallery.kind;
        OnNotify(gallery.id, NotifyCodes::SpecialStylesRequest, [this, kind](NotifyInfo& info) { OnDescribeStyles(info, kind); });
        OnNotify(gallery.id, NotifyCodes::GalleryPreviewChange, [this, kind](NotifyInfo& info) { OnStylePreview(info, kind); });
        // Cancel and apply act on whatever field style the preview set, so they need no kind.
        OnNotify(gallery.id, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) {
            if (TableConsumer* tables = Tables())
                tables->CancelTableFieldStyle();
        });
        OnNotify(gallery.id, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) {
            if (TableConsumer* tables = Tables())
                tables->ApplyTableFieldStyle();
        });
        // The instrument, cell and sibling-cell galleries are disabled while there is no consumer
        // or GetSelectedInstrument returns 0.
        if (gallery.needsInstrument)
            OnUpdate(gallery.id, [this](CmdUI& cmdUI) { cmdUI.Enable(Tables() && Tables()->GetSelectedInstrument() != 0); });
        else
            OnUpdate(gallery.id, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
    }
    for (const std::uint32_t id : {ID_INSTRUMENT_STYLE, ID_CELL_STYLE, ID_SIBLING_CELLS_STYLE})
    {
        // Empty handlers only register these ids as commands. The gallery notifications above do
        // the work.
        OnCommand(id, [] {});
        OnUpdate(id, [this](CmdUI& cmdUI) { cmdUI.Enable(Tables() && Tables()->GetSelectedInstrument() != 0); });
    }
    OnCommand(ID_COLUMN_STYLE, [] {});
    OnCommand(ID_MORE_OPTIONS, [] {});
}

void CmdTargetTable::OnDescribeStyles(NotifyInfo& info, int kind)
{
    TableConsumer* tables = Tables();
    if (!tables)
        return;
    // Kept here: the gallery only gets the address.
    m_galleryDescription = std::make_shared<SpecialStylesInfo>();
    m_galleryDescription->firstStyle = tables->GetAutoStyle(kind);
    m_galleryDescription->checkedStyleId = tables->GetTableFieldStyleId(kind);
    m_galleryDescription->tableStyle = kind == 1;
    // The pointer stays valid only until the next request replaces m_galleryDescription and frees
    // the previous one, so the gallery must read it before asking again, for any kind.
    info.result = reinterpret_cast<std::intptr_t>(m_galleryDescription.get());
}

// Sets the hovered style as a preview and redraws. The preview stays until the gallery sends
// cancel or apply.
void CmdTargetTable::OnStylePreview(NotifyInfo& info, int kind)
{
    TableConsumer* tables = Tables();
    const std::optional<int> item = SelectedItemId(info);
    if (!tables || !item)
        return;
    tables->SetTableFieldStyle(kind, *item);
    tables->RedrawCurrentTable();
}

void CmdTargetTable::AddColorCommands()
{
    for (const ColorCommand& command : kColorCommands)
    {
        const int context = command.context;
        const int parameter = command.parameter;
        OnNotify(command.id, NotifyCodes::GalleryPreviewChange,
                 [this, context, parameter](NotifyInfo& info) { OnColorPreview(info, context, parameter); });
        // The gallery marks the part's own colour, or "Domyślny" for its style's.
        OnNotify(command.id, NotifyCodes::CheckedItemQuery, [this, context, parameter](NotifyInfo& info) {
            if (TableConsumer* tables = Tables())
                info.result = tables->IsOwnTdsParams(context, parameter) ? tables->GetTdsParams(context, parameter)
                                                                         : int(ColorRef::kStyleOwnValue);
        });
        OnNotify(command.id, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) {
            if (TableConsumer* tables = Tables())
            {
                tables->CancelTdsParams();
                tables->RedrawCurrentTable();
            }
        });
        OnNotify(command.id, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) { OnColorApply(); });
        OnUpdate(command.id, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
    }
}

// For example, item -2 calls ChangeTdsParams(context, parameter, kOwnValue), and item -3 only
// records a pending dialog. Any other id is passed unchanged as the value, so a gallery's item ids
// are the colour values themselves.
void CmdTargetTable::OnColorPreview(NotifyInfo& info, int context, int parameter)
{
    TableConsumer* tables = Tables();
    const std::optional<int> item = SelectedItemId(info);
    if (!tables || !item)
        return;
    // Cleared on every preview, so moving from "more colours" to another item drops the pending
    // dialog.
    m_customColorPending = false;
    if (*item == kMoreColorsItem)
    {
        // The dialog opens when the gallery closes on this item.
        m_customColorPending = true;
        m_customColorContext = context;
        m_customColorParameter = parameter;
        // Undoes any earlier preview, so the table shows the stored value while the dialog waits.
        tables->CancelTdsParams();
        tables->RedrawCurrentTable();
        return;
    }
    tables->ChangeTdsParams(context, parameter, *item == kAutomaticItem ? kOwnValue : *item);
    tables->RedrawCurrentTable();
}

void CmdTargetTable::OnColorApply()
{
    TableConsumer* tables = Tables();
    if (!tables)
        return;
    if (m_customColorPending)
    {
        // The dialog starts from the stored value of the remembered context and parameter, because
        // the preview was cancelled when "more colours" was chosen.
        const QColor current = ColorRef(static_cast<quint32>(tables->GetTdsParams(m_customColorContext, m_customColorParameter)))
                                   .ToQColor(Qt::white);
        // If the dialog is cancelled, or the colour cannot be made into a ColorRef, the params
        // stay as they were. The pending flag is still cleared and ApplyTdsParams still runs.
        if (const std::optional<QColor> chosen = m_services.chooseColor(current))
        {
            if (const std::optional<ColorRef> colour = ColorRef::FromQColor(*chosen))
            {
                tables->ChangeTdsParams(m_customColorContext, m_customColorParameter, static_cast<int>(colour->Value()));
                tables->RedrawCurrentTable();
            }
        }
    }
    m_customColorPending = false;
    tables->ApplyTdsParams();
}

// Registers fifteen commands: smaller, larger and restore for each of the five groups. Each sends
// its step value or kOwnValue to ChangeTdsParams for every context of its group.
void CmdTargetTable::AddFontCommands()
{
    for (const FontCommands& commands : kFontCommands)
    {
        // Copied so that each lambda owns its own contexts after the loop ends.
        const std::array<int, 2> contexts = commands.contexts;
        for (const auto& [id, value] : {std::pair{commands.smaller, kStepSmaller}, std::pair{commands.larger, kStepLarger},
                                        std::pair{commands.restore, kOwnValue}})
        {
            const int change = value;
            OnCommand(id, [this, contexts, change] {
                TableConsumer* tables = Tables();
                if (!tables)
                    return;
                for (const int context : contexts)
                {
                    if (context >= 0)
                        tables->ChangeTdsParams(context, kFontSize, change);
                }
                // Heights are invalidated once per command, after all contexts have changed and
                // before the redraw.
                tables->InvalidateHeights();
                tables->RedrawCurrentTable();
            });
            OnUpdate(id, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
        }
    }
}

// Each of the five restore ids resets the kind it maps to and redraws at once, without asking the
// user.
void CmdTargetTable::AddRestoreCommands()
{
    for (const RestoreCommand& command : kRestoreCommands)
    {
        const int kind = command.kind;
        OnCommand(command.id, [this, kind] {
            if (TableConsumer* tables = Tables())
            {
                tables->ResetTdsParams(kind);
                tables->RedrawCurrentTable();
            }
        });
    }
    OnCommand(ID_RESTORE_ALL, [this] { RestoreAll(); });
}

void CmdTargetTable::RestoreAll()
{
    const StringTable& strings = StringTable::Instance();
    // Only a yes answer (6) from the message box goes on. Any other answer leaves every style as
    // it is.
    if (m_services.messageBox(strings.Get(IDS_RESTORE_ALL_CAPTION), strings.Get(IDS_RESTORE_ALL_QUESTION), kYesNo) != kAnswerYes)
        return;
    if (TableConsumer* tables = Tables())
    {
        tables->ResetTdsParams(0);
        tables->RedrawCurrentTable();
    }
}
