/*
 * Writes a quote table to its settings node and reads one back, and also writes a reduced form
 * into a Q5Settings node. Save writes the version, name, display settings, sort, columns,
 * instruments, display parameters and element styles, in that order. Row ids are not stored, so
 * parameter and style entries name a row by its place in the Instruments list (-1 for none), and
 * Load turns those places back into the ids its new table gives. Load builds everything in a local
 * table and assigns it to this one only at the end, so its two failures leave the current table as
 * it was. After loading a file below version 2, FitOldDefaultWidths is called once to return its
 * recorded 80-pixel columns to fitting their texts.
 */
#include "modulelibs/table/QuoteTableModel.h"

#include "modulelibs/table/TableFields.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsIterator.h"
#include "platform/settings/StoredColumnWidth.h"

#include <algorithm>

namespace
{
// 2: a column the user never sized is stored as 0 (earlier builds stored 80).
constexpr int kFileVersion = 2;

// A column the user never sized is stored as 0 and keeps fitting its texts; so does one whose
// width cannot be meant.
int LoadedWidth(const Settings& stored)
{
    // A missing width becomes 0, and any larger value is capped at 2000, so a stored 5000 loads as
    // 2000.
    return std::min(StoredColumnWidth::Read(stored).value_or(0), 2000);
}
}

void QuoteTableModel::Save(Settings& node) const
{
    // The version lets Load tell a file that stores unsized columns as 0 from one that stores them
    // as kOldDefaultWidth.
    node.Version(kFileVersion);
    node["Name"] = m_name;
    Settings& settings = node["Display"];
    settings["PricePrecision"] = m_settings.pricePrecision;
    settings["OfferLineIcons"] = m_settings.offerLineIcons;
    settings["TrendAgainstReference"] = m_settings.trendAgainstReference;
    settings["Autoscroll"] = m_settings.autoscroll;
    settings["RowCursor"] = m_settings.rowCursor;
    settings["ScrollBar"] = m_settings.scrollBarShown;
    settings["FieldsWindow"] = m_settings.fieldConfigurationShown;
    settings["RowLayout"] = m_settings.rowLayout;
    // This is the table-wide default that new rows take; each row's own count is saved with that
    // row below.
    settings["OfferLines"] = m_offerLines;
    settings["ColumnsLocked"] = m_columnsLocked;
    Settings& sort = node["Sort"];
    sort["Field"] = m_sortField;
    sort["Ascending"] = m_sortAscending;
    sort["Auto"] = m_autoSort;
    // Columns are written in table order, and Load keeps that order and the first entry of each
    // field.
    Settings& columns = node["Columns"];
    for (const QuoteTableColumn& column : m_columns)
    {
        Settings& item = columns.AddUnnamed();
        item["Field"] = column.fieldId;
        item["Header"] = column.header;
        item["Hidden"] = column.hidden;
        item["Width"] = column.width;
        item["Merged"] = column.mergedWithNext;
    }
    // Rows are named by their place in the file: their ids are the table's own.
    std::map<std::uint32_t, int> places;
    Settings& instruments = node["Instruments"];
    for (const QuoteTableRow& row : m_rows)
    {
        // C++17 evaluates the right side of an assignment first, so size() is read before
        // places[row.id] inserts the key: the first row gets 0, the second 1.
        places[row.id] = static_cast<int>(places.size());
        Settings& item = instruments.AddUnnamed();
        // Only the provider's name is written; Load builds the asset without a provider and leaves
        // finding it to resolve.
        item["Provider"] = row.asset.GetProvider() ? row.asset.GetProvider()->GetName() : QString();
        item["Isin"] = row.asset.GetIsin();
        item["Ticker"] = row.asset.GetShortName();
        item["Name"] = row.asset.GetLongName();
        item["Market"] = row.asset.GetMarket();
        item["Hidden"] = row.hidden;
        item["Pinned"] = row.pinned;
        item["OfferLines"] = row.offerLines;
        item["Comment"] = row.comment;
    }
    Settings& params = node["Params"];
    // Only kept values are written: previews in m_paramsPreview are not saved, and neither are
    // those in m_stylesPreview below.
    for (const auto& [key, value] : m_params)
    {
        Settings& item = params.AddUnnamed();
        item["Context"] = std::get<0>(key);
        // Row id 0 (a part that names no row) is written as -1, and any other id as the row's
        // place, so the third row's id is written as 2.
        item["Row"] = std::get<1>(key) == 0 ? -1 : places[std::get<1>(key)];
        item["Field"] = std::get<2>(key);
        item["Parameter"] = std::get<3>(key);
        item["Value"] = value;
    }
    Settings& styles = node["Styles"];
    for (const auto& [key, value] : m_styles)
    {
        Settings& item = styles.AddUnnamed();
        item["Kind"] = std::get<0>(key);
        item["Row"] = std::get<1>(key) == 0 ? -1 : places[std::get<1>(key)];
        item["Field"] = std::get<2>(key);
        item["Style"] = value;
    }
}

bool QuoteTableModel::Load(const Settings& node, const std::function<std::optional<Asset>(const Asset&)>& resolve,
                           QString* error)
{
    // Every failure returns through here, and the text is set only when the caller gave a place
    // for it.
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (!node.IsValid() || !node.Exists(QStringLiteral("Columns")))
        return fail(QStringLiteral("plik nie opisuje tabeli notowań"));
    QuoteTableModel table;
    // Any columns the constructor gave are dropped, so that only the file's columns remain.
    table.m_columns.clear();
    // Only a file below version 2 records which of its columns sit at kOldDefaultWidth, for
    // FitOldDefaultWidths.
    const bool earlierBuild = node.Version() < 2;
    ConstSettingsIterator columnsWalk = node["Columns"].IteratorUnnamed(1);
    while (columnsWalk.Iterate())
    {
        const Settings& item = columnsWalk.Node();
        const int field = item["Field"].ToInt();
        // Fields that TableFields does not know, and repeats of a field already loaded, are
        // skipped, so each field has at most one column.
        if (!TableFields::Find(field) || table.ColumnIndex(field) >= 0)
            continue;
        QuoteTableColumn column{field, item["Header"].ToString(), item["Hidden"].ToBool(),
                                LoadedWidth(item["Width"]), item["Merged"].ToBool()};
        if (earlierBuild && column.width == kOldDefaultWidth)
            table.m_oldDefaultWidths.push_back(field);
        table.m_columns.push_back(column);
    }
    // This runs before anything else is read: a file whose columns are all hidden, unknown or
    // repeated fails here.
    if (table.VisibleColumns().empty())
        return fail(QStringLiteral("tabela w pliku nie ma żadnej widocznej kolumny"));

    table.m_name = node["Name"].ToString();
    const Settings& display = node["Display"];
    // Without a Display node the new table keeps its constructor's values for these settings.
    if (display.IsValid())
    {
        const int precision = display["PricePrecision"].ToInt();
        // An out-of-range precision falls back to -1 instead of being clamped: 12 loads as -1,
        // while 8 stays 8.
        table.m_settings.pricePrecision = precision >= -1 && precision <= 8 ? precision : -1;
        table.m_settings.offerLineIcons = display["OfferLineIcons"].ToBool();
        table.m_settings.trendAgainstReference = display["TrendAgainstReference"].ToBool();
        table.m_settings.autoscroll = display["Autoscroll"].ToBool();
        table.m_settings.rowCursor = display["RowCursor"].ToBool();
        table.m_settings.scrollBarShown = display["ScrollBar"].ToBool();
        table.m_settings.fieldConfigurationShown = display["FieldsWindow"].ToBool();
        table.m_settings.rowLayout = std::clamp(display["RowLayout"].ToInt(), 0, 2);
        // Clamped like the row counts below: 0 becomes 1 and 15 becomes 9.
        table.m_offerLines = std::clamp(display["OfferLines"].ToInt(), 1, kMaxOfferLines);
        table.m_columnsLocked = display["ColumnsLocked"].ToBool();
    }

    // byPlace[i] is the id that the file's i-th instrument got here, or 0 when it was dropped.
    std::vector<std::uint32_t> byPlace;
    ConstSettingsIterator instrumentsWalk = node["Instruments"].IteratorUnnamed(1);
    while (instrumentsWalk.Iterate())
    {
        const Settings& item = instrumentsWalk.Node();
        // The asset is built from the stored texts with a null provider; the stored provider name
        // is not read.
        const Asset stored(nullptr, item["Isin"].ToString(), item["Ticker"].ToString(), item["Name"].ToString(),
                           item["Market"].ToString());
        // Without a resolver the stored asset is used as it is; a resolver that returns nothing
        // drops the row.
        const std::optional<Asset> asset = resolve ? resolve(stored) : std::optional<Asset>(stored);
        // AddInstrument also gives 0 for an empty or repeated asset, so only the first of two
        // equal instruments in the file is kept.
        const std::uint32_t id = asset ? table.AddInstrument(*asset) : 0;
        // An entry is pushed even for 0, so that places stay in step with the file's order.
        byPlace.push_back(id);
        QuoteTableRow* row = table.Row(id);
        if (!row)
            continue;
        row->hidden = item["Hidden"].ToBool();
        row->pinned = item["Pinned"].ToBool();
        row->offerLines = std::clamp(item["OfferLines"].ToInt(), 1, kMaxOfferLines);
        row->comment = item["Comment"].ToString();
    }
    // Turns a stored place into a row id. A negative place means no row (0); a place past the end,
    // or one whose row was dropped, gives nothing and the entry is discarded. With byPlace {1, 0,
    // 2}, place 2 gives 2, while places 1 and 3 give nothing.
    auto rowAt = [&byPlace](int place) -> std::optional<std::uint32_t> {
        if (place < 0)
            return 0u;
        if (place >= static_cast<int>(byPlace.size()) || byPlace[place] == 0)
            return std::nullopt;
        return byPlace[place];
    };
    ConstSettingsIterator paramsWalk = node["Params"].IteratorUnnamed(1);
    while (paramsWalk.Iterate())
    {
        const Settings& item = paramsWalk.Node();
        const int context = item["Context"].ToInt();
        const int parameter = item["Parameter"].ToInt();
        const std::optional<std::uint32_t> row = rowAt(item["Row"].ToInt());
        // Entries with a context outside kOddRows..kSiblingCells, or a parameter the table does
        // not keep, are dropped; the field is taken as stored.
        if (row && context >= kOddRows && context <= kSiblingCells && IsKnownParameter(parameter))
            table.m_params[{context, *row, item["Field"].ToInt(), parameter}] = item["Value"].ToInt();
    }
    ConstSettingsIterator stylesWalk = node["Styles"].IteratorUnnamed(1);
    while (stylesWalk.Iterate())
    {
        const Settings& item = stylesWalk.Node();
        const int kind = item["Kind"].ToInt();
        const std::optional<std::uint32_t> row = rowAt(item["Row"].ToInt());
        // Kinds 1 to 5 are kept; the style id itself is not checked.
        if (row && kind >= 1 && kind <= 5)
            table.m_styles[{kind, *row, item["Field"].ToInt()}] = item["Style"].ToInt();
    }
    const Settings& sort = node["Sort"];
    const int sortField = sort["Field"].ToInt();
    // A sort field that has no column in the loaded table falls back to 0, the table's own order.
    table.m_sortField = table.ColumnIndex(sortField) >= 0 ? sortField : 0;
    // A missing Ascending entry means ascending.
    table.m_sortAscending = !sort.Exists(QStringLiteral("Ascending")) || sort["Ascending"].ToBool();
    table.m_autoSort = sort["Auto"].ToBool();
    *this = std::move(table);
    return true;
}

void QuoteTableModel::FitOldDefaultWidths(const std::function<int(const QuoteTableColumn&)>& fitted)
{
    // Each recorded field is checked against its column as it is now, so a column that was removed
    // or resized away from 80 is left alone.
    for (const int field : m_oldDefaultWidths)
    {
        const int index = ColumnIndex(field);
        // fitted gives the width the column's texts need, and only a need above 80 turns the
        // column back to fitting (0): a column that needs 60 keeps 80.
        if (index >= 0 && m_columns[index].width == kOldDefaultWidth && fitted(m_columns[index]) > kOldDefaultWidth)
            m_columns[index].width = 0;
    }
    // Clearing the list makes a second call do nothing until the next Load records fields again.
    m_oldDefaultWidths.clear();
}

void QuoteTableModel::SaveToQ5Format(Q5Settings& node) const
{
    // The reduced form has no version, no display flags beyond these two, no parameters, styles,
    // pinning, merging or provider.
    node["Name"] = m_name;
    node["PricePrecision"] = m_settings.pricePrecision;
    node["RowLayout"] = m_settings.rowLayout;
    node["SortField"] = m_sortField;
    node["SortAscending"] = m_sortAscending;
    node["AutoSort"] = m_autoSort;
    Q5Settings& columns = node["Columns"];
    for (const QuoteTableColumn& column : m_columns)
    {
        Q5Settings& item = columns.AddUnnamed();
        item["Field"] = column.fieldId;
        // Written through HeaderOf, not the raw header that Save keeps.
        item["Header"] = HeaderOf(column);
        item["Visible"] = !column.hidden;
        // A column that fits its texts (width 0) gets no Width entry.
        if (column.width > 0)
            item["Width"] = column.width;
    }
    Q5Settings& instruments = node["Instruments"];
    for (const QuoteTableRow& row : m_rows)
    {
        Q5Settings& item = instruments.AddUnnamed();
        item["Isin"] = row.asset.GetIsin();
        item["Ticker"] = row.asset.GetShortName();
        item["Market"] = row.asset.GetMarket();
        item["Visible"] = !row.hidden;
        item["OfferLines"] = row.offerLines;
        item["Comment"] = row.comment;
    }
}
