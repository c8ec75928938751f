// The orders-sheet window's colour and font services for the ribbon.

#include "orderssheet/ui/OrderSheetMainDlg.h"

#include "orderssheet/settings/StyleOrdersSheet.h"
#include "platform/base/ColorRef.h"

namespace
{
// Kinds 0, 1 and 4 pick the odd-row, even-row and current-value-row styles related to the window's
// own style. Kinds 2 and 3 are the cursor kinds, which the callers handle before reaching the row
// lookup.
constexpr int kOddRows = 0;
constexpr int kEvenRows = 1;
constexpr int kCurrValueRow = 4;

// The parameters a full restore takes back, the font among them.
constexpr int kRestoredParameters[] = {3, 5, 7, 9, 2, 4, 6, 8, 1, StyleOrdersSheet::kFontParameterId, 12};
}

// The answer is null when the window has no own style, so every setter below then does nothing.
std::shared_ptr<StyleBase> OrderSheetMainDlg::GetRowKindStyle(int kind) const
{
    const std::shared_ptr<StyleOrdersSheet>& own = m_settings.GetOwnStyle();
    if (!own)
        return nullptr;
    switch (kind)
    {
    case kOddRows: return own->GetRelatedStyle(StyleOrdersSheet::RelationOddRow);
    case kEvenRows: return own->GetRelatedStyle(StyleOrdersSheet::RelationEvenRow);
    case kCurrValueRow: return own->GetRelatedStyle(StyleOrdersSheet::RelationCurrValueRow);
    default: return nullptr;
    }
}

// For cursor kinds, the answer comes from the style that actually paints the cursor cell, falling
// back to the sheet's row style. Any other unknown kind answers 0.
qint32 OrderSheetMainDlg::GetStyleValue(int kind, int parameterId) const
{
    if (kind == kCursorColumnKind || kind == kCursorRowKind)
        return GetCursorStyleValue(kind, parameterId);
    const std::shared_ptr<StyleBase> style = GetRowKindStyle(kind);
    return style ? style->GetValue(parameterId) : 0;
}

void OrderSheetMainDlg::SetStyleValue(int kind, int parameterId, qint32 value)
{
    // "Domyślny" is no colour to store: the parameter stops being the window's own and the style
    // it comes from paints it again, in whatever theme loads later.
    if (quint32(value) == ColorRef::kStyleOwnValue && parameterId != kFontStepParameter)
    {
        RestoreStyleParameter(kind, parameterId);
        return;
    }
    // For cursor kinds, the getters make the own column or row style when it is missing, copying
    // what the cell shows. The first change therefore starts from the current look.
    const std::shared_ptr<StyleBase> style = kind == kCursorColumnKind ? GetCursorColumnStyle()
                                             : kind == kCursorRowKind  ? GetCursorRowStyle()
                                                                       : GetRowKindStyle(kind);
    if (!style)
        return;
    // The value only gives the direction: any nonzero value steps one size larger, and 0 steps one
    // size smaller.
    if (parameterId == kFontStepParameter)
        OrdersSheetSettings::StepFontSize(*style, value != 0);
    else
    {
        style->SetValue(parameterId, value);
        // Marking the parameter changed makes IsOwnStyleValue answer true for it. For cursor
        // kinds, it also lets the own style win over the sheet's row style when painting.
        style->SetChangedParameter(parameterId);
    }
    RedrawAfterLayoutMayChanged();
}

void OrderSheetMainDlg::RestoreStyleParameter(int kind, int parameterId)
{
    if (kind == kCursorColumnKind || kind == kCursorRowKind)
    {
        RestoreCursorParameter(kind, parameterId);
        return;
    }
    m_settings.RestoreStyleParameter(kind, parameterId);
    RedrawAfterLayoutMayChanged();
}

bool OrderSheetMainDlg::IsOwnStyleValue(int kind, int parameterId) const
{
    if (kind == kCursorColumnKind || kind == kCursorRowKind)
        return CursorPaintingStyle(kind, parameterId) != nullptr;
    const std::shared_ptr<StyleBase> style = GetRowKindStyle(kind);
    return style && style->IsChangedParameter(parameterId);
}

void OrderSheetMainDlg::PutBackStyleValue(int kind, int parameterId, qint32 value, bool own)
{
    if (kind == kCursorColumnKind || kind == kCursorRowKind)
    {
        // For cursor kinds, an own value is set again, and the "Domyślny" value there turns into a
        // restore. A value that was not own is restored from the named or row style rather than
        // stored.
        if (own)
            SetStyleValue(kind, parameterId, value);
        else
            RestoreCursorParameter(kind, parameterId);
        return;
    }
    const std::shared_ptr<StyleBase> style = GetRowKindStyle(kind);
    if (!style)
        return;
    // Row kinds get the old value back even when it was not own; the flag alone decides whether it
    // counts as the window's choice.
    style->SetValue(parameterId, value);
    style->SetChangedParameter(parameterId, own);
    RedrawAfterLayoutMayChanged();
}

void OrderSheetMainDlg::RestoreAllStyles()
{
    OrdersSheetTableSettings& table = m_settings.GetTableSettings();
    // Columns take every parameter back at once, while the order rows of both row-style actions, 0
    // and 1, take back each listed parameter.
    table.CopyAllColumnStyleParameters();
    for (int action : {0, 1})
    {
        for (int parameterId : kRestoredParameters)
            table.GetRowsStyleSet().CopyParameter(action, parameterId);
    }
    RedrawAfterLayoutMayChanged();
}
