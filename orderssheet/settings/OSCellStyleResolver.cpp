/*
 * Resolves the text-field style of one sheet cell at a time into a single working style, which
 * SetUp or SetUpCurrentValueCell returns and the next call overwrites. Reset, called first, stores
 * the edit source, loads the base cell from the sheet's odd-row related style and drops the cached
 * results. SetUp gathers the column's and the row entry's styles and tries QuickPath, which serves
 * a cached even or odd result to plain cells. Otherwise it resolves each parameter through
 * Resolve, where a row or column style beats the alternating row styles, and caches a fully
 * resolved plain result for its parity.
 */
#include "orderssheet/settings/OSCellStyleResolver.h"

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "styles/engine/StyleTextField.h"

namespace
{
constexpr int kParameterCount = 10;
// Parameter 1 is resolved before 0. A reduced set-up stops at the first parameter above 1, so it
// handles only 1 and 0.
constexpr int kResolveOrder[kParameterCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9};

bool HasOwnStyleId(int styleId)
{
    // Both 0 and StyleBase::kOwnStyleId count as no separate style id.
    return styleId != 0 && styleId != StyleBase::kOwnStyleId;
}

void CopyParameter(const StyleBase& from, StyleBase& to, int parameter)
{
    // The font is carried as a GDI object rather than as a value.
    if (parameter == StyleTextField::ParamFont)
        to.SetGdiObject(parameter, from.GetGdiObject(parameter));
    else
        to.SetValue(parameter, from.GetValue(parameter));
}

// A plain copy of the ten parameters: cheaper than a full style copy, done for every cell.
void CopyParameters(const StyleBase& from, StyleBase& to)
{
    for (int parameter = 0; parameter < kParameterCount; ++parameter)
        CopyParameter(from, to, parameter);
}
}

OSCellStyleResolver::OSCellStyleResolver(const OrdersSheetSettings& settings)
    : m_settings(settings)
    , m_working(StyleTextField::CreateInstance())
    , m_baseCell(StyleTextField::CreateInstance())
    , m_cachedEven(StyleTextField::CreateInstance())
    , m_cachedOdd(StyleTextField::CreateInstance())
{
    // Set on the base only, which every cell's working style starts from.
    m_baseCell->DisableBoldFontUsing();
}

void OSCellStyleResolver::Reset(std::shared_ptr<const StyleBase> editSource)
{
    m_editSource = std::move(editSource);
    // Without that related style, the base keeps its previous parameters.
    if (const std::shared_ptr<StyleBase> plain = m_settings.GetStyle()->GetRelatedStyle(StyleOrdersSheet::RelationOddRow))
        CopyParameters(*plain, *m_baseCell);
    // The cached results were built from the previous settings, so both are marked empty.
    m_evenCached = m_oddCached = false;
}

OSCellStyleResolver::Parity OSCellStyleResolver::GetParity() const
{
    int index = 0;
    // Colour mode 1 alternates by table row and mode 0 by the second index. For example, mode 1
    // with row 3 gives Odd, and mode 0 with second index 4 gives Even. Any other mode has no
    // alternation.
    if (m_colorMode == 1)
        index = m_row;
    else if (m_colorMode == 0)
        index = m_secondIndex;
    else
        return Parity::None;
    return (index & 1) == 0 ? Parity::Even : Parity::Odd;
}

const StyleTextField& OSCellStyleResolver::SetUp(int row, int secondIndex, int columnPos, const QString& rowKey,
                                                 bool reduced)
{
    m_row = row;
    m_secondIndex = secondIndex;
    const OrdersSheetTableSettings& table = m_settings.GetTableSettings();
    const OrdersSheetTableSettings::ColumnProperties& column = table.GetColumnForDisplayPos(table.GetMode(), columnPos);
    m_columnStyle = OrdersSheetTableSettings::GetColumnStyle(column);
    m_columnStyleId = OrdersSheetTableSettings::GetColumnStyleId(column);
    const auto& entries = table.GetRowsStyleSet().GetEntries(OrdersSheetSettings::RowStyleAction(table.GetMode()));
    // An empty key matches no row entry, without a lookup.
    const auto entry = rowKey.isEmpty() ? entries.end() : entries.find(rowKey);
    m_hasRowEntry = entry != entries.end();
    m_rowStyle = m_hasRowEntry ? entry->second->style : nullptr;
    m_rowStyleId = m_hasRowEntry ? entry->second->styleId : 0;
    m_sheetStyle = m_settings.GetStyle();
    m_colorMode = m_settings.colorMode;
    // When the colour mode is taken from the style, a style value of 1 gives mode 1 and any other
    // value gives mode 0.
    if (m_colorMode == OrdersSheetSettings::kColorModeFromStyle && m_sheetStyle)
        m_colorMode = m_sheetStyle->GetValue(StyleOrdersSheet::ParamColorMode) == 1 ? 1 : 0;
    m_styled = false;

    // QuickPath also resets m_working to the base, so the loop below starts from it.
    if (QuickPath())
        return *m_working;
    for (int parameter : kResolveOrder)
    {
        if (reduced && parameter > 1)
            break;
        Resolve(parameter);
    }
    // A reduced result lacks the colours: caching it would serve it to whole cells.
    if (!m_styled && !reduced)
    {
        const Parity parity = GetParity();
        if (parity == Parity::Even)
        {
            m_evenCached = true;
            CopyParameters(*m_working, *m_cachedEven);
        }
        else if (parity == Parity::Odd)
        {
            m_oddCached = true;
            CopyParameters(*m_working, *m_cachedOdd);
        }
    }
    return *m_working;
}

const StyleTextField& OSCellStyleResolver::SetUpCurrentValueCell(int columnPos, bool reduced)
{
    m_styled = false;
    const OrdersSheetTableSettings& table = m_settings.GetTableSettings();
    const OrdersSheetTableSettings::ColumnProperties& column = table.GetColumnForDisplayPos(table.GetMode(), columnPos);
    // The column's own style counts only when it is a text-field style and no edit source is set.
    const StyleBase* own = column.ownStyle && column.style && column.style->GetType() == StyleTextField::Type && !m_editSource
                               ? column.style.get()
                               : nullptr;
    m_sheetStyle = m_settings.GetStyle();
    const std::shared_ptr<StyleBase> current =
        m_sheetStyle ? m_sheetStyle->GetRelatedStyle(StyleOrdersSheet::RelationCurrValueRow) : nullptr;
    CopyParameters(*m_baseCell, *m_working);
    for (int parameter : kResolveOrder)
    {
        if (reduced && parameter > 1)
            break;
        // The column's changed parameters override the current-value row style; this path never
        // reads or fills the parity caches.
        if (own && own->IsChangedParameter(parameter))
        {
            m_styled = true;
            CopyParameter(*own, *m_working, parameter);
        }
        else if (current)
            CopyParameter(*current, *m_working, parameter);
    }
    return *m_working;
}

bool OSCellStyleResolver::QuickPath()
{
    CopyParameters(*m_baseCell, *m_working);
    // The current-value row, a cell with a row entry, and a column with its own style id always
    // take the full path.
    if (m_row == -1 || m_hasRowEntry || HasOwnStyleId(m_columnStyleId))
        return false;
    // Any changed column parameter in the resolve order also rules out the cache.
    if (m_columnStyle && m_columnStyle->HasChangedParameters())
    {
        for (int parameter : kResolveOrder)
        {
            if (m_columnStyle->IsChangedParameter(parameter))
                return false;
        }
    }
    switch (GetParity())
    {
    case Parity::Even:
        if (m_evenCached)
            CopyParameters(*m_cachedEven, *m_working);
        // A parity not cached yet returns false, and SetUp then resolves the cell and caches the
        // result.
        return m_evenCached;
    case Parity::Odd:
        if (m_oddCached)
            CopyParameters(*m_cachedOdd, *m_working);
        return m_oddCached;
    case Parity::None: return false;
    }
    return false;
}

void OSCellStyleResolver::Resolve(int parameter)
{
    // The current-value row takes each parameter only from the sheet's current-value related
    // style.
    if (m_row == -1)
    {
        if (m_sheetStyle)
        {
            if (const std::shared_ptr<StyleBase> current = m_sheetStyle->GetRelatedStyle(StyleOrdersSheet::RelationCurrValueRow))
                CopyParameter(*current, *m_working, parameter);
        }
        return;
    }
    const StyleBase* rowCandidate = nullptr;
    if (m_rowStyle && m_rowStyle->GetType() == StyleTextField::Type &&
        (m_rowStyle->IsChangedParameter(parameter) || HasOwnStyleId(m_rowStyleId)))
        rowCandidate = m_rowStyle.get();
    const StyleBase* columnCandidate = nullptr;
    // While an edit source is set, the column's changed parameters are ignored unless the column
    // has its own style id.
    if (m_columnStyle && ((m_columnStyle->IsChangedParameter(parameter) && !m_editSource) || HasOwnStyleId(m_columnStyleId)))
        columnCandidate = m_columnStyle.get();
    if (rowCandidate || columnCandidate)
    {
        m_styled = true;
        // Colour mode 1 lets the row style win over the column's; every other mode lets the
        // column's win.
        const StyleBase* winner = m_colorMode == 1 ? (rowCandidate ? rowCandidate : columnCandidate)
                                                   : (columnCandidate ? columnCandidate : rowCandidate);
        CopyParameter(*winner, *m_working, parameter);
        return;
    }
    const Parity parity = GetParity();
    if (parity == Parity::None)
        return;
    const int relation = parity == Parity::Even ? StyleOrdersSheet::RelationOddRow : StyleOrdersSheet::RelationEvenRow;
    std::shared_ptr<const StyleBase> rowsStyle;
    // While editing, the rows style comes from the edit source's related style instead of the
    // sheet's own style.
    if (m_editSource)
        rowsStyle = m_editSource->GetRelatedStyle(relation);
    else if (m_sheetStyle)
        rowsStyle = m_sheetStyle->GetOwnStyle(relation);
    if (rowsStyle)
        CopyParameter(*rowsStyle, *m_working, parameter);
}
