// The orders sheet's row colours and font steps, on the active sheet window's own style, and its
// restores, on the current one.

#include "orderssheet/ui/CmdTargetOrdersSheet.h"

#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/PluginBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/IColorDialogService.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "platform/ui/StringTable.h"
#include "ribbon/galleries/ColorMarkers.h"

#include <span>
#include <utility>

using namespace OrdersSheetCommandIds;

namespace
{
// kOwnValue is what the automatic item writes; kAutomaticItem and kMoreColorsItem are compared
// with the selected gallery item's id.
constexpr qint32 kOwnValue = 0x7FFFFFFF;
constexpr int kAutomaticItem = -2;
constexpr int kMoreColorsItem = -3;
// Passed to messageBox as its flags; only an answer equal to kAnswerYes counts as consent.
constexpr unsigned kYesNo = 4;
constexpr int kAnswerYes = 6;
constexpr int kOddRows = 0;
constexpr int kEvenRows = 1;
constexpr int kCurrValueRow = 4;
constexpr int kFont = StyleOrdersSheet::kFontParameterId;
// Both lists hold the same nine entries in a different order, and the loops below copy or restore
// them in that order.
constexpr int kRowParameters[] = {3, 5, 7, 2, 4, 6, kFont, 1, 12};
constexpr int kCurrValueParameters[] = {3, 5, 7, 2, 4, 6, 1, kFont, 12};

// Restores each parameter in the settings, then redraws once at the end rather than once per
// parameter.
void Restore(OrderSheetMainDlg& window, int kind, std::span<const int> parameters)
{
    for (int parameterId : parameters)
        window.GetSettings().RestoreStyleParameter(kind, parameterId);
    window.RedrawAfterLayoutMayChanged();
}
}

void CmdTargetOrdersSheet::AddColorCommands()
{
    // Default colour dialog for when the caller supplied none; its result is empty when the user
    // cancels.
    if (!m_services.chooseColor)
        m_services.chooseColor = [](const QColor& current) { return DialogServices::ColorDialog()->ChooseColor(current); };
    // Default active window: the mediator's active module window cast to a sheet, which is null
    // when there is no mediator or the active window is not a sheet.
    if (!m_services.activeWindow)
        m_services.activeWindow = []() -> OrderSheetMainDlg* {
            IAppMediator* mediator = PluginBase::GetAppMediator();
            return mediator ? dynamic_cast<OrderSheetMainDlg*>(mediator->GetActiveModuleWnd()) : nullptr;
        };
    // Row colours are registered without needsCell, so their updates keep them enabled even with
    // no window.
    for (const RowColorCommand& command : kRowColorCommands)
        AddColorCommand(command.id, command.kind, command.parameterId, false);
}

void CmdTargetOrdersSheet::AddColorCommand(std::uint32_t id, int kind, int parameterId, bool needsCell)
{
    // The gallery marks the window's own colour, or "Domyślny" for its style's; without a
    // window nothing.
    OnNotify(id, NotifyCodes::CheckedItemQuery, [this, kind, parameterId](NotifyInfo& info) {
        const OrderSheetMainDlg* window = ActiveWindow();
        // With a window, the gallery gets the parameter's own value when the window overrides it,
        // otherwise the kStyleOwnValue marker for the style's default.
        if (window == nullptr)
            info.result = ColorMarkers::kNone;
        else
            info.result = window->IsOwnStyleValue(kind, parameterId) ? window->GetStyleValue(kind, parameterId)
                                                                     : qint32(ColorRef::kStyleOwnValue);
    });
    OnNotify(id, NotifyCodes::GalleryPreviewChange,
             [this, kind, parameterId](NotifyInfo& info) { OnColorPreview(info, kind, parameterId); });
    OnNotify(id, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) {
        // The snapshot is dropped before the apply, so a later cancel cannot undo the chosen
        // colour.
        m_previewed.reset();
        OnColorApply();
    });
    // Leaving the gallery unchosen takes back only what its preview did: a colour the user chose
    // before stays his.
    OnNotify(id, NotifyCodes::GalleryPreviewCancel, [this, kind, parameterId](NotifyInfo&) {
        // Every cancel clears the snapshot, but it is put back only if it was taken for this kind
        // and parameter; one left by another gallery is dropped unused.
        const std::optional<PreviewedColour> previewed = std::exchange(m_previewed, std::nullopt);
        OrderSheetMainDlg* window = ActiveWindow();
        if (window && previewed && previewed->kind == kind && previewed->parameterId == parameterId)
            window->PutBackStyleValue(kind, parameterId, previewed->value, previewed->own);
    });
    OnUpdate(id, [this, needsCell](CmdUI& cmdUI) {
        const OrderSheetMainDlg* window = ActiveWindow();
        cmdUI.Enable(!needsCell || (window && window->HasCursorCell()));
    });
}

void CmdTargetOrdersSheet::OnColorPreview(const NotifyInfo& info, int kind, int parameterId)
{
    OrderSheetMainDlg* window = ActiveWindow();
    const auto* gallery = qobject_cast<const GalleryControl*>(info.control);
    const GalleryItem* item = gallery ? gallery->GetItem(gallery->GetSelectedItem()) : nullptr;
    if (window == nullptr || item == nullptr)
        return;
    // A snapshot is taken only on the first hover over this parameter, so later hovers keep the
    // value from before the gallery: with an own red, hovering blue then green and cancelling
    // gives red back.
    if (!m_previewed || m_previewed->kind != kind || m_previewed->parameterId != parameterId)
        m_previewed = PreviewedColour{kind, parameterId, window->GetStyleValue(kind, parameterId),
                                      window->IsOwnStyleValue(kind, parameterId)};
    // Cleared on every hover, so moving off "Więcej kolorów" drops the pending dialog.
    m_customColorPending = false;
    const int itemId = static_cast<int>(item->GetID());
    if (itemId == kMoreColorsItem)
    {
        // The dialog opens when the gallery closes on this item.
        m_customColorPending = true;
        // The target is remembered because the apply notification carries no kind or parameter.
        m_customColorKind = kind;
        m_customColorParameter = parameterId;
        window->RedrawAfterLayoutMayChanged();
        return;
    }
    // The automatic item writes kOwnValue; any other item id is written as the colour value
    // itself.
    window->SetStyleValue(kind, parameterId, itemId == kAutomaticItem ? kOwnValue : itemId);
}

void CmdTargetOrdersSheet::OnColorApply()
{
    OrderSheetMainDlg* window = ActiveWindow();
    // The flag is read and cleared before the null check, so a pending dialog never carries over
    // to a later gallery, even when no window is found.
    const bool pending = m_customColorPending;
    m_customColorPending = false;
    if (window == nullptr)
        return;
    if (pending)
    {
        // The dialog opens preset with the parameter's current value.
        const QColor current =
            ColorRef(static_cast<quint32>(window->GetStyleValue(m_customColorKind, m_customColorParameter))).ToQColor(Qt::white);
        if (const std::optional<QColor> chosen = m_services.chooseColor(current))
        {
            // A cancelled dialog, or a colour FromQColor cannot convert, leaves the value as it
            // was; the redraw below runs either way.
            if (const std::optional<ColorRef> colour = ColorRef::FromQColor(*chosen))
                window->SetStyleValue(m_customColorKind, m_customColorParameter, static_cast<qint32>(colour->Value()));
        }
    }
    window->RedrawAfterLayoutMayChanged();
}

void CmdTargetOrdersSheet::AddFontCommands()
{
    // Both row styles step their own font; the current-value row steps with them.
    for (const auto& [id, grow] : {std::pair{ID_FONT_LARGER, true}, std::pair{ID_FONT_SMALLER, false}})
    {
        const bool larger = grow;
        OnCommand(id, [this, larger] {
            OrderSheetMainDlg* window = ActiveWindow();
            if (window == nullptr)
                return;
            for (int kind : {kOddRows, kEvenRows})
            {
                // The odd and even row styles are stepped in place, skipping a kind with no style;
                // the current-value row instead gets a font step value of 1 for larger and 0 for
                // smaller.
                if (const std::shared_ptr<StyleBase> style = window->GetRowKindStyle(kind))
                    OrdersSheetSettings::StepFontSize(*style, larger);
            }
            window->SetStyleValue(kCurrValueRow, OrderSheetMainDlg::kFontStepParameter, larger ? 1 : 0);
        });
    }
    for (const auto& [id, grow] : {std::pair{ID_CURR_VALUE_FONT_LARGER, true}, std::pair{ID_CURR_VALUE_FONT_SMALLER, false}})
    {
        const bool larger = grow;
        // Steps only the current-value row and leaves the row styles alone.
        OnCommand(id, [this, larger] {
            if (OrderSheetMainDlg* window = ActiveWindow())
                window->SetStyleValue(kCurrValueRow, OrderSheetMainDlg::kFontStepParameter, larger ? 1 : 0);
        });
    }
    OnCommand(ID_FONT_RESTORE, [this] {
        if (OrderSheetMainDlg* window = ActiveWindow())
        {
            // Restores the font of all three kinds through the settings, then redraws once.
            for (int kind : {kOddRows, kEvenRows, kCurrValueRow})
                window->GetSettings().RestoreStyleParameter(kind, kFont);
            window->RedrawAfterLayoutMayChanged();
        }
    });
    OnCommand(ID_CURR_VALUE_FONT_RESTORE, [this] {
        // Restores only the current-value row's font, through the window's own restore.
        if (OrderSheetMainDlg* window = ActiveWindow())
            window->RestoreStyleParameter(kCurrValueRow, kFont);
    });
    // Always enabled; without an active window these commands do nothing.
    for (std::uint32_t id : {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE, ID_CURR_VALUE_FONT_LARGER,
                             ID_CURR_VALUE_FONT_SMALLER, ID_CURR_VALUE_FONT_RESTORE})
        OnUpdate(id, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
}

void CmdTargetOrdersSheet::AddRestoreCommands()
{
    if (!m_services.messageBox)
        m_services.messageBox = [](const QString& caption, const QString& text, unsigned flags) {
            IAppMediator* mediator = PluginBase::GetAppMediator();
            // Without a mediator the answer is 0, which is never kAnswerYes, so RestoreAll stops.
            return mediator ? mediator->ShowMessageBox(caption, text, flags) : 0;
        };
    OnCommand(ID_RESTORE_COLUMNS, [this] {
        // The restores act on the window that m_window yields, not on the active one that the
        // colour and font commands use.
        if (OrderSheetMainDlg* window = m_window())
        {
            window->GetSettings().GetTableSettings().CopyAllColumnStyleParameters();
            window->RedrawAfterLayoutMayChanged();
        }
    });
    OnCommand(ID_RESTORE_ORDER_ROWS, [this] {
        if (OrderSheetMainDlg* window = m_window())
        {
            OrdersSheetTableSettings& table = window->GetSettings().GetTableSettings();
            // The copy action depends on the table's current mode; each kRowParameters entry is
            // copied with that action, followed by one redraw.
            const int action = OrdersSheetSettings::RowStyleAction(table.GetMode());
            for (int parameterId : kRowParameters)
                table.GetRowsStyleSet().CopyParameter(action, parameterId);
            window->RedrawAfterLayoutMayChanged();
        }
    });
    OnCommand(ID_RESTORE_CURR_VALUE_ROW, [this] {
        if (OrderSheetMainDlg* window = m_window())
            Restore(*window, kCurrValueRow, kCurrValueParameters);
    });
    OnCommand(ID_RESTORE_STYLES, [this] {
        if (OrderSheetMainDlg* window = m_window())
            window->RestoreAllStyles();
    });
    OnCommand(ID_RESTORE_ALL, [this] { RestoreAll(); });
    for (std::uint32_t id : {ID_RESTORE_STYLES, ID_RESTORE_ALL})
        OnUpdate(id, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
}

void CmdTargetOrdersSheet::RestoreAll()
{
    const StringTable& strings = StringTable::Instance();
    // The question comes first, so it is asked even when no window turns out to be there; any
    // answer other than yes ends the call here.
    if (m_services.messageBox(strings.Get(IDS_RESTORE_ALL_CAPTION), strings.Get(IDS_RESTORE_ALL_QUESTION), kYesNo) != kAnswerYes)
        return;
    OrderSheetMainDlg* window = m_window();
    if (window == nullptr)
        return;
    window->RestoreAllStyles();
    // The rows, the current-value row and the grid take the theme's style again, and follow it.
    window->GetSettings().RestoreThemeStyle();
    window->RedrawAfterLayoutMayChanged();
}
