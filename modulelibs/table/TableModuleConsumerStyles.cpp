// The quote table consumer's display parameters and element styles of the current table, as
// the style editing changes, applies and cancels them.

#include "modulelibs/table/TableModuleConsumer.h"

#include "modulelibs/table/QuoteTableWindow.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StylesContainer.h"

namespace
{
// The element kind of the whole table in the style galleries.
constexpr int kTableStyleKind = 1;
}

int TableModuleConsumer::GetFirstNamedWindowStyleId() const
{
    // Scans tables in Tables() order and returns the first style the container keeps, or
    // kNoStoredStyle when none is kept.
    for (QuoteTableWindow* table : Tables())
    {
        if (const int styleId = StoredStyleId(table->GetStyle(), StyleTable::Type); styleId != kNoStoredStyle)
            return styleId;
    }
    return kNoStoredStyle;
}

// Display parameters and element styles

bool TableModuleConsumer::ChangeTdsParams(int context, int parameter, int value)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table || !table->Model().ChangeTdsParams(context, parameter, value))
        return false;
    // Only a font size change alters row heights. Other parameters need just the repaint.
    if (parameter == QuoteTableModel::kFontSize)
        table->InvalidateHeights();
    table->update();
    return true;
}

int TableModuleConsumer::GetTdsParams(int context, int parameter) const
{
    QuoteTableWindow* table = CurrentTable();
    return table ? table->Model().GetTdsParams(context, parameter) : 0;
}

bool TableModuleConsumer::IsOwnTdsParams(int context, int parameter) const
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->Model().IsOwnTdsParams(context, parameter);
}

bool TableModuleConsumer::CancelTdsParams()
{
    // Cancel always reports a change, so the call is false only when no table is open.
    return OnCurrent([](QuoteTableModel& model) {
        model.CancelTdsParams();
        return true;
    });
}

bool TableModuleConsumer::ApplyTdsParams()
{
    // As with cancel, it answers false only without a table.
    return OnCurrent([](QuoteTableModel& model) {
        model.ApplyTdsParams();
        return true;
    });
}

bool TableModuleConsumer::ResetTdsParams(int kind)
{
    return OnCurrent([kind](QuoteTableModel& model) { return model.ResetTdsParams(kind); });
}

std::shared_ptr<StyleBase> TableModuleConsumer::GetAutoStyle(int kind) const
{
    QuoteTableWindow* table = CurrentTable();
    if (kind != kTableStyleKind || !table || !table->GetStyle())
        return {};
    const std::shared_ptr<StyleBase>& style = table->GetStyle();
    // The shared pointers are compared by identity. If the table draws the very style object the
    // container keeps under that id, no auto entry is offered. A table with style id 7 whose
    // object differs from the container's style 7 gets its own style back.
    return StylesContainer::Instance().FindStyle(style->GetId(), StyleTable::Type) == style ? nullptr : style;
}

int TableModuleConsumer::GetTableFieldStyleId(int kind) const
{
    QuoteTableWindow* table = CurrentTable();
    // -1 stands for no table, or for a table without a style; element kinds come from the model.
    if (!table)
        return -1;
    if (kind == kTableStyleKind)
        return table->GetStyle() ? table->GetStyle()->GetId() : -1;
    return table->Model().GetFieldStyleId(kind);
}

bool TableModuleConsumer::SetTableFieldStyle(int kind, int styleId)
{
    if (kind != kTableStyleKind)
        return OnCurrent([kind, styleId](QuoteTableModel& model) { return model.SetFieldStyle(kind, styleId); });
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    // An id of no stored table style is the table's own style, the gallery's first entry.
    table->PreviewStyle(StylesContainer::Instance().FindStyle(styleId, StyleTable::Type));
    // Answers true even when no stored style matches the id.
    return true;
}

bool TableModuleConsumer::CancelTableFieldStyle()
{
    // The whole-table preview is undone first, then the model's element styles. The answer is
    // false only when no table is open.
    if (QuoteTableWindow* table = CurrentTable())
        table->CancelStylePreview();
    return OnCurrent([](QuoteTableModel& model) {
        model.CancelFieldStyle();
        return true;
    });
}

bool TableModuleConsumer::ApplyTableFieldStyle()
{
    // Commits the whole-table preview, then the model's element styles, in the same order as
    // cancelling.
    if (QuoteTableWindow* table = CurrentTable())
        table->ApplyStylePreview();
    return OnCurrent([](QuoteTableModel& model) {
        model.ApplyFieldStyle();
        return true;
    });
}
