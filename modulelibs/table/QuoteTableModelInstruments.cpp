// A quote table's rows: its instruments in their places, the quotes and order books that
// change them, moving, hiding and pinning them, their offer lines and their notes.

#include "modulelibs/table/QuoteTableModel.h"

#include "modulelibs/table/TableFields.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace
{
// The counter is shared by every table in the process, and its atomic increment gives each caller
// a distinct value starting at 1, never the 0 of a new row.
std::uint64_t NextRowVersion()
{
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}
}

// Instruments

std::uint32_t QuoteTableModel::AddInstrument(const Asset& asset)
{
    // Refused for an empty asset or one the table already holds; FindRow also rebuilds the place
    // maps when they are out of step.
    if (asset.IsEmpty() || FindRow(asset))
        return 0;
    QuoteTableRow row;
    // The counter only grows, so a removed row's id is not given again and 0 is not given.
    row.id = m_nextRowId++;
    row.asset = asset;
    row.offerLines = m_offerLines;
    row.version = NextRowVersion();
    m_rows.push_back(std::move(row));
    // The maps are extended only when they named every earlier row; otherwise the count mismatch
    // makes the next lookup rebuild them.
    if (m_placeOfAsset.size() + 1 == m_rows.size())
    {
        m_placeOfAsset.emplace(m_rows.back().asset, m_rows.size() - 1);
        m_placeOfId.emplace(m_rows.back().id, m_rows.size() - 1);
    }
    return m_rows.back().id;
}

std::uint32_t QuoteTableModel::InsertInstrument(const Asset& asset, std::uint32_t beforeId)
{
    // The place is read before adding, because AddInstrument appends at the end; the new row is
    // then moved from the end to that place.
    const int before = RowIndex(beforeId);
    const std::uint32_t id = AddInstrument(asset);
    if (id == 0 || before < 0)
        return id;
    // The place maps are not updated after this move; a lookup sees that the stored place holds a
    // different row and rebuilds.
    QuoteTableRow row = std::move(m_rows.back());
    m_rows.pop_back();
    // Pinned, so that sorting keeps the row where it was inserted.
    row.pinned = true;
    m_rows.insert(m_rows.begin() + before, std::move(row));
    return id;
}

bool QuoteTableModel::RemoveInstrument(std::uint32_t id)
{
    const int index = RowIndex(id);
    if (index < 0)
        return false;
    m_rows.erase(m_rows.begin() + index);
    // Every later row moved up by one, so the maps are cleared and the next lookup rebuilds them.
    m_placeOfAsset.clear();
    m_placeOfId.clear();
    if (m_selectedRow == id)
        m_selectedRow = 0;
    // Parameters and styles keyed to this row go with it; table-wide entries (row 0) stay.
    std::erase_if(m_params, [id](const auto& entry) { return std::get<1>(entry.first) == id; });
    std::erase_if(m_styles, [id](const auto& entry) { return std::get<1>(entry.first) == id; });
    return true;
}

void QuoteTableModel::SetInstruments(const std::vector<Asset>& assets)
{
    // Ids are collected first, so that RemoveInstrument does not erase from m_rows while it is
    // being walked.
    std::vector<std::uint32_t> gone;
    for (const QuoteTableRow& row : m_rows)
    {
        if (std::find(assets.begin(), assets.end(), row.asset) == assets.end())
            gone.push_back(row.id);
    }
    for (const std::uint32_t id : gone)
        RemoveInstrument(id);
    // Assets the table already holds are refused, so kept rows keep their state, notes and
    // pinning, and a repeated asset gives one row.
    for (const Asset& asset : assets)
        AddInstrument(asset);
    // New rows are appended at the end, and Sort then places them.
    Sort();
}

std::vector<Asset> QuoteTableModel::Instruments() const
{
    std::vector<Asset> assets;
    for (const QuoteTableRow& row : m_rows)
        assets.push_back(row.asset);
    return assets;
}

std::vector<const QuoteTableRow*> QuoteTableModel::VisibleRows() const
{
    std::vector<const QuoteTableRow*> rows;
    for (const QuoteTableRow& row : m_rows)
    {
        if (!row.hidden)
            rows.push_back(&row);
    }
    return rows;
}

const QuoteTableRow* QuoteTableModel::FindRow(std::uint32_t id) const
{
    const int index = RowIndex(id);
    return index < 0 ? nullptr : &m_rows[index];
}

const QuoteTableRow* QuoteTableModel::FindRow(const Asset& asset) const
{
    // The maps always name exactly the rows (a count that differs reads them again); a place is
    // checked before it is trusted, so no change of order can leave it wrong.
    if (m_placeOfAsset.size() != m_rows.size())
        RebuildPlaces();
    auto found = m_placeOfAsset.find(asset);
    if (found == m_placeOfAsset.end())
        return nullptr;
    // A stale place (past the end, or holding another asset after a move) causes one full rebuild
    // before the second lookup.
    if (found->second >= m_rows.size() || !(m_rows[found->second].asset == asset))
    {
        RebuildPlaces();
        found = m_placeOfAsset.find(asset);
    }
    return &m_rows[found->second];
}

void QuoteTableModel::RebuildPlaces() const
{
    m_placeOfAsset.clear();
    m_placeOfId.clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i)
    {
        m_placeOfAsset.emplace(m_rows[i].asset, i);
        m_placeOfId.emplace(m_rows[i].id, i);
    }
}

QuoteTableRow* QuoteTableModel::Row(std::uint32_t id)
{
    const int index = RowIndex(id);
    return index < 0 ? nullptr : &m_rows[index];
}

int QuoteTableModel::RowIndex(std::uint32_t id) const
{
    // Id 0 never names a row, so it is answered without touching the maps.
    if (id == 0)
        return -1;
    if (m_placeOfId.size() != m_rows.size())
        RebuildPlaces();
    auto found = m_placeOfId.find(id);
    if (found == m_placeOfId.end())
        return -1;
    if (found->second >= m_rows.size() || m_rows[found->second].id != id)
    {
        RebuildPlaces();
        found = m_placeOfId.find(id);
    }
    return static_cast<int>(found->second);
}

bool QuoteTableModel::ApplyQuote(const Asset& asset, const CurrentState& state, std::int64_t nowMs)
{
    const QuoteTableRow* row = FindRow(asset);
    return row && ApplyQuote(row->id, state, nowMs);
}

bool QuoteTableModel::ApplyQuote(std::uint32_t rowId, const CurrentState& state, std::int64_t nowMs)
{
    QuoteTableRow* row = Row(rowId);
    if (!row)
        return false;
    // Only fields fed from a series of the state are compared; kTime is skipped, so the time field
    // never gets rise or fall marks.
    for (const TableFields::FieldInfo& field : TableFields::All())
    {
        if (field.series < 0 || field.id == TableFields::kTime)
            continue;
        const ValueCS* before = row->state.Find(field.series);
        const ValueCS* after = state.Find(field.series);
        // A mark needs a value both before and after, and a real change: a row's first quote sets
        // no marks, while 10.5 becoming 10.7 records +1 at nowMs.
        if (!after || !after->HasValue() || !before || !before->HasValue() || before->GetDouble() == after->GetDouble())
            continue;
        row->changes[field.id] = {nowMs, after->GetDouble() > before->GetDouble() ? 1 : -1};
    }
    // The whole state is replaced after the comparison, and the version is renewed so that a
    // window formats the row again.
    row->state = state;
    row->version = NextRowVersion();
    // With auto sort on, every quote can reorder the rows.
    if (m_autoSort)
        Sort();
    return true;
}

bool QuoteTableModel::ApplyOrderBook(const Asset& asset, const OrderBook& book)
{
    const QuoteTableRow* row = FindRow(asset);
    return row && ApplyOrderBook(row->id, book);
}

bool QuoteTableModel::ApplyOrderBook(std::uint32_t rowId, const OrderBook& book)
{
    QuoteTableRow* row = Row(rowId);
    if (!row)
        return false;
    // A book sets no marks and never sorts, unlike a quote.
    row->book = book;
    row->version = NextRowVersion();
    return true;
}

void QuoteTableModel::Select(std::uint32_t rowId, int fieldId)
{
    // An id or field the table does not hold selects nothing on that axis.
    m_selectedRow = RowIndex(rowId) >= 0 ? rowId : 0;
    m_selectedField = ColumnIndex(fieldId) >= 0 ? fieldId : 0;
}

bool QuoteTableModel::MoveInstrument(int steps)
{
    int index = RowIndex(m_selectedRow);
    if (index < 0)
        return false;
    // The sign gives the direction and the size gives the number of visible places; 0 steps moves
    // nothing and returns false.
    const int direction = steps < 0 ? -1 : 1;
    bool moved = false;
    for (int step = 0; step < std::abs(steps); ++step)
    {
        // Hidden rows are stepped over, so a move is always one visible place.
        int target = index + direction;
        while (target >= 0 && target < static_cast<int>(m_rows.size()) && m_rows[target].hidden)
            target += direction;
        // At an edge the loop stops early: a move of 3 with only one visible row above moves one
        // place and still counts as moved.
        if (target < 0 || target >= static_cast<int>(m_rows.size()))
            break;
        // Only the two rows change places; any hidden rows stepped over stay where they were.
        std::swap(m_rows[index], m_rows[target]);
        index = target;
        moved = true;
    }
    // Only the moved row is pinned, so that sorting keeps it at its new place.
    if (moved)
        m_rows[index].pinned = true;
    return moved;
}

bool QuoteTableModel::MoveInstrumentToEdge(bool toBegin)
{
    const int index = RowIndex(m_selectedRow);
    if (index < 0)
        return false;
    // The row is taken out and put back, so every row in between shifts by one; the place maps are
    // checked on the next read.
    QuoteTableRow row = std::move(m_rows[index]);
    m_rows.erase(m_rows.begin() + index);
    row.pinned = true;
    if (toBegin)
        m_rows.insert(m_rows.begin(), std::move(row));
    else
        m_rows.push_back(std::move(row));
    return true;
}

bool QuoteTableModel::ShowInstrument(std::uint32_t id, bool show)
{
    QuoteTableRow* row = Row(id);
    if (!row)
        return false;
    row->hidden = !show;
    // Hiding the selected row clears the row selection; showing a row leaves the selection as it
    // is.
    if (!show && m_selectedRow == id)
        m_selectedRow = 0;
    return true;
}

bool QuoteTableModel::IsInstrumentVisible(std::uint32_t id) const
{
    const QuoteTableRow* row = FindRow(id);
    return row && !row->hidden;
}

std::vector<TableItemInfo> QuoteTableModel::HiddenInstruments() const
{
    std::vector<TableItemInfo> items;
    for (const QuoteTableRow& row : m_rows)
    {
        if (row.hidden)
            items.push_back({row.id, row.asset.GetShortName()});
    }
    return items;
}

bool QuoteTableModel::ResetPositions(std::uint32_t id)
{
    bool changed = false;
    for (QuoteTableRow& row : m_rows)
    {
        // Id 0 unpins every row; any other id unpins only that row.
        if ((id == 0 || row.id == id) && row.pinned)
        {
            row.pinned = false;
            changed = true;
        }
    }
    // The table is sorted only when a pin was removed, so that unpinned rows return to their
    // sorted places.
    if (changed)
        Sort();
    return changed;
}

bool QuoteTableModel::HasPinned() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const QuoteTableRow& row) { return row.pinned; });
}

bool QuoteTableModel::SetOfferLines(std::uint32_t id, int lines)
{
    // Counts outside 1..kMaxOfferLines, such as 0 or 10, are refused.
    if (lines < 1 || lines > kMaxOfferLines)
        return false;
    // Id 0 sets the table default and also overwrites every row's own count.
    if (id == 0)
    {
        m_offerLines = lines;
        for (QuoteTableRow& row : m_rows)
            row.offerLines = lines;
        return true;
    }
    QuoteTableRow* row = Row(id);
    if (!row)
        return false;
    row->offerLines = lines;
    return true;
}

int QuoteTableModel::GetOfferLines(std::uint32_t id) const
{
    if (id == 0)
        return m_offerLines;
    const QuoteTableRow* row = FindRow(id);
    // 0 marks a row the table does not hold, since a real count is at least 1.
    return row ? row->offerLines : 0;
}
// Notes

bool QuoteTableModel::IsCommentCellSelected() const
{
    // True only when the comment column is selected and the selected row still exists.
    return m_selectedField == TableFields::kComment && FindRow(m_selectedRow);
}

bool QuoteTableModel::SetComment(std::uint32_t id, const QString& comment)
{
    QuoteTableRow* row = Row(id);
    if (!row)
        return false;
    row->comment = comment;
    return true;
}

bool QuoteTableModel::RemoveComments()
{
    for (QuoteTableRow& row : m_rows)
        row.comment.clear();
    // Always true, even when there was no note to clear.
    return true;
}

bool QuoteTableModel::AreCommentsInTable() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const QuoteTableRow& row) { return !row.comment.isEmpty(); });
}
