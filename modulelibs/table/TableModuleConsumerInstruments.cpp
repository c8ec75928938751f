// The quote table consumer's operations on the current table's instruments: the selected one,
// adding, removing, moving, hiding and pinning them, the search, offer lines and the notes.

#include "modulelibs/table/TableModuleConsumer.h"

#include "modulelibs/table/QuoteTableWindow.h"

#include <QInputDialog>

// Instruments

std::uint32_t TableModuleConsumer::GetSelectedInstrument() const
{
    // Answers 0 when no table is open; otherwise the model's selected instrument id.
    QuoteTableWindow* table = CurrentTable();
    return table ? table->Model().SelectedInstrument() : 0;
}

// Inserts the current table's instruments into the caller's set without clearing it, so entries
// already there stay and duplicates collapse into one.
bool TableModuleConsumer::GetAllAssetsAndAssetsGroupId(std::set<Asset>& assets, std::set<AssetsGroupId>& groups) const
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    for (const Asset& asset : table->Model().Instruments())
        assets.insert(asset);
    return true;
}

// Replaces the table's whole instrument list with the given set, in the set's sorted order rather
// than any earlier row order.
bool TableModuleConsumer::AddRemoveAssets(const std::set<Asset>& assets, const std::set<AssetsGroupId>& groups)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    table->SetInstruments(std::vector<Asset>(assets.begin(), assets.end()));
    return true;
}

bool TableModuleConsumer::InsertAssetAtCursor(const Asset& asset)
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->InsertInstrumentAtCursor(asset);
}

// An unknown id answers false just like a missing table. std::erase then drops every list entry
// equal to that row's asset, not only the first, before the list is set again.
bool TableModuleConsumer::DeleteInstrument(std::uint32_t id, int mode)
{
    QuoteTableWindow* table = CurrentTable();
    const QuoteTableRow* row = table ? table->Model().FindRow(id) : nullptr;
    if (!row)
        return false;
    std::vector<Asset> assets = table->Model().Instruments();
    std::erase(assets, row->asset);
    table->SetInstruments(assets);
    return true;
}

// A false from the operation means the model changed nothing, so no repaint is scheduled. update()
// only queues a repaint once the model reports a change.
bool TableModuleConsumer::OnCurrent(const std::function<bool(QuoteTableModel&)>& operation)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table || !operation(table->Model()))
        return false;
    table->update();
    return true;
}

bool TableModuleConsumer::MoveInstrumentUp() 
{
    // The sign gives the direction: -1 moves one row toward the top, 1 one row toward the bottom.
    return OnCurrent([&](QuoteTableModel& model) { return model.MoveInstrument(-1); });
}

bool TableModuleConsumer::MoveInstrumentDown() 
{
    return OnCurrent([&](QuoteTableModel& model) { return model.MoveInstrument(1); });
}

bool TableModuleConsumer::MoveInstrumentToBegin() 
{
    // true picks the beginning edge, false the end.
    return OnCurrent([&](QuoteTableModel& model) { return model.MoveInstrumentToEdge(true); });
}

bool TableModuleConsumer::MoveInstrumentToEnd() 
{
    return OnCurrent([&](QuoteTableModel& model) { return model.MoveInstrumentToEdge(false); });
}

// Showing or hiding a row changes the table's layout, so row heights are invalidated instead of a
// plain repaint.
bool TableModuleConsumer::ShowInstrument(std::uint32_t id, bool show)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table || !table->Model().ShowInstrument(id, show))
        return false;
    table->InvalidateHeights();
    return true;
}

bool TableModuleConsumer::IsInstrumentVisible(std::uint32_t id) const
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->Model().IsInstrumentVisible(id);
}

// Builds the whole hidden list just to test it; with no table that list is empty, so the answer is
// false.
bool TableModuleConsumer::HasHiddenInstruments() const
{
    return !GetHiddenInstruments().empty();
}

std::vector<TableItemInfo> TableModuleConsumer::GetHiddenInstruments() const
{
    QuoteTableWindow* table = CurrentTable();
    return table ? table->Model().HiddenInstruments() : std::vector<TableItemInfo>();
}

bool TableModuleConsumer::SearchInTable()
{
    QuoteTableWindow* table = CurrentTable();
    if (!table)
        return false;
    // Toggles the search bar and answers true whenever a table exists, whichever way it switched.
    table->ShowSearch(!table->IsSearchVisible());
    return true;
}

bool TableModuleConsumer::IsSearchVisible() const
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->IsSearchVisible();
}

bool TableModuleConsumer::SetOfferLines(std::uint32_t id, int lines)
{
    QuoteTableWindow* table = CurrentTable();
    if (!table || !table->Model().SetOfferLines(id, lines))
        return false;
    // The number of offer lines changes a row's height, so heights are recomputed.
    table->InvalidateHeights();
    return true;
}

int TableModuleConsumer::GetOfferLines(std::uint32_t id) const
{
    QuoteTableWindow* table = CurrentTable();
    return table ? table->Model().GetOfferLines(id) : 0;
}

bool TableModuleConsumer::ResetPositions(std::uint32_t id) 
{
    return OnCurrent([&](QuoteTableModel& model) { return model.ResetPositions(id); });
}

bool TableModuleConsumer::IsCurrentInstrumentPinned() const
{
    QuoteTableWindow* table = CurrentTable();
    // False both with no table and when the selected id has no row.
    const QuoteTableRow* row = table ? table->Model().FindRow(table->Model().SelectedInstrument()) : nullptr;
    return row && row->pinned;
}

bool TableModuleConsumer::HasPinnedInstruments() const
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->Model().HasPinned();
}
// Notes

bool TableModuleConsumer::EditComment()
{
    QuoteTableWindow* table = CurrentTable();
    // Notes are edited only while the selected cell is a comment cell.
    if (!table || !table->Model().IsCommentCellSelected())
        return false;
    const std::uint32_t id = table->Model().SelectedInstrument();
    // A selected comment cell is taken to mean that the selected instrument has a row, so
    // FindRow's result is used without a check.
    const QString current = table->Model().FindRow(id)->comment;
    // An injected prompt takes precedence; without one, a Qt input dialog asks, starting from the
    // current note.
    const std::optional<QString> text =
        m_textPrompt ? m_textPrompt(table, QStringLiteral("Notatka"), current) : [&]() -> std::optional<QString> {
            bool ok = false;
            const QString answer = QInputDialog::getText(table, QStringLiteral("Notatka"), QStringLiteral("Notatka:"),
                                                         QLineEdit::Normal, current, &ok);
            // Cancel gives nullopt, while an accepted empty text is kept and so clears the note.
            return ok ? std::optional<QString>(answer) : std::nullopt;
        }();
    // A cancelled prompt leaves the note untouched and answers false.
    if (!text)
        return false;
    table->Model().SetComment(id, *text);
    table->update();
    return true;
}

bool TableModuleConsumer::RemoveSelectedComment()
{
    // IsCommentCellFilled already covers a missing table, a non-comment cell and an empty note, so
    // the table below is non-null.
    if (!IsCommentCellFilled())
        return false;
    QuoteTableWindow* table = CurrentTable();
    table->Model().SetComment(table->Model().SelectedInstrument(), QString());
    table->update();
    return true;
}

bool TableModuleConsumer::RemoveComments() 
{
    // The model's answer decides whether the table repaints.
    return OnCurrent([&](QuoteTableModel& model) { return model.RemoveComments(); });
}

bool TableModuleConsumer::IsCommentCellSelected() const
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->Model().IsCommentCellSelected();
}

bool TableModuleConsumer::IsCommentCellFilled() const
{
    QuoteTableWindow* table = CurrentTable();
    if (!table || !table->Model().IsCommentCellSelected())
        return false;
    // Relies on the same rule as EditComment: the selected comment cell's instrument has a row.
    return !table->Model().FindRow(table->Model().SelectedInstrument())->comment.isEmpty();
}

bool TableModuleConsumer::AreCommentsInTable() const
{
    QuoteTableWindow* table = CurrentTable();
    return table && table->Model().AreCommentsInTable();
}
