/*
 * Binds ten rows to the slots of a statistics container and keeps their order and texts current.
 * Initialise adds each row's index to the view as item data, which RowOf maps back to the row.
 * SortBy points rows at slots, and RefreshTexts re-sorts and then refits only the cells whose
 * font, figures or width changed.
 */
#include "sessionstats/ui/HighestGridObject.h"

#include "platform/toolkit/ITableView.h"
#include "sessionstats/engine/AssetStatisticsContainer.h"
#include "sessionstats/ui/IGridLineManager.h"
#include "sessionstats/ui/StatisticsTextStyle.h"

#include <algorithm>

void HighestGridObject::Initialise(ITableView* view, int kind, const AssetStatisticsContainer& container)
{
    // Clear first drops the rows of any earlier binding, so calling Initialise again never doubles
    // them.
    Clear();
    SetView(view);
    m_kind = kind;
    m_container = &container;
    for (int index = 0; index < kRows; ++index)
    {
        auto row = std::make_shared<HighestGridRow>();
        row->index = index;
        row->slot = &container.Slot(static_cast<std::size_t>(index));
        m_rows.push_back(row);
        if (view)
            view->AddItem(static_cast<quintptr>(index));
    }
    // Orders the new rows by the column kept from before, so a rebind keeps the user's sort.
    SortBy(m_sortColumn);
}

void HighestGridObject::Clear()
{
    m_rows.clear();
    SetView(nullptr);
}

const HighestGridRow* HighestGridObject::RowOf(quintptr itemData) const
{
    // Item data is the row's index, so any value at or past the row count is not a row.
    return itemData < m_rows.size() ? m_rows[itemData].get() : nullptr;
}

void HighestGridObject::SortBy(int column)
{
    m_sortColumn = column >= 0 && column < AssetStatisticsWrapper::kColumns ? column : -1;
    if (!m_container)
        return;
    std::vector<const AssetStatisticsWrapper*> ordered;
    for (std::size_t index = 0; index < AssetStatisticsContainer::kSlots; ++index)
        ordered.push_back(&m_container->Slot(index));
    if (m_sortColumn >= 0)
        std::stable_sort(ordered.begin(), ordered.end(), [this](const AssetStatisticsWrapper* a, const AssetStatisticsWrapper* b) {
            return AssetStatisticsWrapper::Precedes(*a, *b, m_sortColumn);
        });
    for (std::size_t index = 0; index < m_rows.size() && index < ordered.size(); ++index)
        m_rows[index]->slot = ordered[index];
}

void HighestGridObject::RefreshTexts()
{
    if (m_sortColumn >= 0)
        SortBy(m_sortColumn);
    const QFont font = StatisticsTextStyle::Font(GetTextStyle().get());
    // Comparing before storing forces every cell to refit when the font has changed.
    const bool sameFont = font == m_fittedFont;
    m_fittedFont = font;
    const int lineWidth = GetGridLineManager().GetGridLineWidth();
    ITableView* view = GetView();
    for (const std::shared_ptr<HighestGridRow>& row : m_rows)
    {
        if (!row->slot)
            continue;
        const std::shared_ptr<const AssetStatistics>& instrument = row->slot->Instrument();
        const bool sameFigures = sameFont && instrument && instrument == row->fittedInstrument;
        for (int column = 0; column < AssetStatisticsWrapper::kColumns; ++column)
        {
            // Example: a 100-pixel column with 1-pixel grid lines leaves 100 - 4 - 5 = 91 pixels
            // for text. The width never goes below 0, and it is 0 without a view.
            const int width = std::max(0, view ? view->GetColumnWidth(column) - 4 - (lineWidth + 4) : 0);
            if (sameFigures && width == row->fittedWidths[column])
                continue;
            row->texts[column] = row->slot->Text(column, &font, width);
            row->fittedWidths[column] = width;
        }
        row->fittedInstrument = instrument;
    }
}
