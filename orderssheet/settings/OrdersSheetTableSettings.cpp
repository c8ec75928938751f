/*
 * Keeps the column layout of both sheet modes and moves it to and from stored settings. The
 * default tables give each kind its caption and width. DefaultColumns builds a layout in kind
 * order, and ApplyDefaults installs one for each mode. Display positions become vector indices
 * through MapDisplayPos, which steps over the hidden orders kind; GetColumnForDisplayPos and
 * MoveColumn go through it. A column's style passes through an edit cycle: SetColumnStyle with
 * keepOwn starts it and keeps a working copy, ApplyEditedColumnStyle commits it, SetColumnStyle
 * with id 0 and without keepOwn leaves it, and DropUnusedOwnStyle releases an own style that holds
 * nothing.
 */
#include "orderssheet/settings/OrdersSheetTableSettings.h"

#include "core/engine/InvalidArgException.h"
#include "platform/base/Log.h"
#include "platform/base/QuorvantaException.h"
#include "platform/settings/Q5Settings.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "platform/settings/Settings.h"
#include "platform/settings/StoredColumnWidth.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

#include <algorithm>

namespace
{
// The tables below are indexed by kind, so the order of their entries is the kind order.
struct ColumnDefault
{
    const char* caption;
    int width;
};

// One entry per orders kind 0..9. DefaultColumns, GetColumnCaption and GetDefaultWidth index it by
// kind against kOrdersColumnCount, so the count must match.
const ColumnDefault kOrdersDefaults[] = {
    {"Numer", 60},          {"Cena zlecenia", 80}, {"Cena arkusza", 80},  {"Wolumen", 80},       {"Wartość", 80},
    {"Data", 120},          {"Czas", 100},         {"Suma wolumenu", 100}, {"Suma wartości", 100}, {"Średnia cena", 100},
};
// One entry per offers kind 0..7, matched to kOffersColumnCount in the same way.
const ColumnDefault kOffersDefaults[] = {
    {"Numer", 60},   {"Liczba zleceń", 80}, {"Cena", 80},           {"Wolumen", 80},
    {"Wartość", 80}, {"Suma wolumenu", 100}, {"Suma wartości", 100}, {"Średnia cena", 100},
};

const QString kModeKey = QStringLiteral("Mode");
// The words below go between the mode word and the column's vector index in each stored key.
const char* const kWidthWord = "TabColWidth";
const char* const kVisibleWord = "TabColVisible";
const char* const kKindWord = "TabColKind";
const char* const kStyleIdWord = "TabColStylId";
const char* const kStyleOwnWord = "TabColStylOwn";

// The series ids that ApplySeriesPrecisions reacts to; a series with any other id changes nothing.
constexpr int kSeriesPrice = 2;
constexpr int kSeriesVolume = 3;
constexpr int kSeriesVolumeSum = 15;

const char* ModeWord(int mode)
{
    return mode == OrdersSheetTableSettings::kOrdersMode ? "Orders" : "Offers";
}

// Example: mode 1, kWidthWord, index 3 gives "OrdersTabColWidth3". Any mode other than 1 takes the
// "Offers" prefix.
QString Key(int mode, const char* word, int index)
{
    return QString::asprintf("%s%s%d", ModeWord(mode), word, index);
}

// Vector index equals kind. Every column is visible, has no style and has its default width.
std::vector<OrdersSheetTableSettings::ColumnProperties> DefaultColumns(int mode)
{
    std::vector<OrdersSheetTableSettings::ColumnProperties> columns;
    if (mode == OrdersSheetTableSettings::kOrdersMode)
    {
        for (int kind = 0; kind < OrdersSheetTableSettings::kOrdersColumnCount; ++kind)
            columns.emplace_back(kind, kOrdersDefaults[kind].width);
    }
    else
    {
        for (int kind = 0; kind < OrdersSheetTableSettings::kOffersColumnCount; ++kind)
            columns.emplace_back(kind, kOffersDefaults[kind].width);
    }
    return columns;
}

// True only when the kinds are a permutation of 0..size-1. A kind out of range or seen twice
// fails, and because the count equals the size, no kind can be missing. Examples: {0,2,2} fails at
// the second 2; {0,3,1} fails because 3 is out of range for a size of 3. An empty layout passes.
bool IsArrangement(const std::vector<OrdersSheetTableSettings::ColumnProperties>& columns)
{
    std::vector<bool> seen(columns.size(), false);
    for (const auto& column : columns)
    {
        if (column.kind < 0 || column.kind >= int(columns.size()) || seen[std::size_t(column.kind)])
            return false;
        seen[std::size_t(column.kind)] = true;
    }
    return true;
}

// Looks only among text-field styles. Callers treat an empty result as "no such style".
std::shared_ptr<StyleBase> FindTextStyle(int styleId)
{
    return StylesContainer::Instance().FindStyle(styleId, StyleTextField::Type);
}

// 0 and kOwnStyleId both mean that the column names no style.
bool IsNamedStyleId(int styleId)
{
    return styleId != 0 && styleId != StyleBase::kOwnStyleId;
}
}

// Precisions get one slot per kind up front, so GetColumnPrecision and ApplySeriesPrecisions can
// index them by kind. The column vectors stay empty until ApplyDefaults runs.
OrdersSheetTableSettings::OrdersSheetTableSettings()
    : m_ordersPrecisions(kOrdersColumnCount)
    , m_offersPrecisions(kOffersColumnCount)
{
}

// Any mode other than kOrdersMode counts as offers. A kind outside the mode gives "Error".
QString OrdersSheetTableSettings::GetColumnCaption(int mode, int kind)
{
    if (mode == kOrdersMode && kind >= 0 && kind < kOrdersColumnCount)
        return QString::fromUtf8(kOrdersDefaults[kind].caption);
    if (mode != kOrdersMode && kind >= 0 && kind < kOffersColumnCount)
        return QString::fromUtf8(kOffersDefaults[kind].caption);
    return QStringLiteral("Error");
}

int OrdersSheetTableSettings::GetDefaultWidth(int mode, int kind)
{
    if (mode == kOrdersMode && kind >= 0 && kind < kOrdersColumnCount)
        return kOrdersDefaults[kind].width;
    if (mode != kOrdersMode && kind >= 0 && kind < kOffersColumnCount)
        return kOffersDefaults[kind].width;
    return 0;
}

// The orders mode shows one column fewer because the hidden kind takes no position.
int OrdersSheetTableSettings::GetDisplayCount(int mode)
{
    return mode == kOrdersMode ? kOrdersColumnCount - 1 : kOffersColumnCount;
}

// Example with the hidden kind at index 2: positions 0 and 1 stay as they are, 2 becomes 3 and 8
// becomes 9. A position equal to the hidden index is shifted too. If the kind is absent (-1),
// every position maps to itself.
int OrdersSheetTableSettings::MapDisplayPos(int mode, int pos) const
{
    if (mode != kOrdersMode)
        return pos;
    const int hidden = GetColumnPosition(mode, kHiddenOrdersKind);
    return hidden > pos || hidden < 0 ? pos : pos + 1;
}

const OrdersSheetTableSettings::ColumnProperties& OrdersSheetTableSettings::GetColumnForDisplayPos(int mode, int pos) const
{
    const std::vector<ColumnProperties>& columns = Columns(mode);
    // Negative positions are rejected before mapping; the upper bound is checked after it, so
    // orders position 9 maps to 10 and throws.
    const int index = pos < 0 ? -1 : MapDisplayPos(mode, pos);
    if (index < 0 || index >= int(columns.size()))
        throw InvalidArgException(QStringLiteral("OrdersSheetTableSettings::GetColumnForDisplayPos: pozycja %1").arg(pos));
    return columns[std::size_t(index)];
}

OrdersSheetTableSettings::ColumnProperties& OrdersSheetTableSettings::GetColumnForDisplayPos(int mode, int pos)
{
    // The const overload does the lookup and the checks; casting its result back is sound because
    // this object is non-const here.
    return const_cast<ColumnProperties&>(std::as_const(*this).GetColumnForDisplayPos(mode, pos));
}

// The second argument is a kind, not a position; it is looked up by value.
OrdersSheetTableSettings::ColumnProperties& OrdersSheetTableSettings::GetColumnPropertiesForPos(int mode, int kind)
{
    const int index = GetColumnPosition(mode, kind);
    if (index < 0)
        throw QuorvantaException(QStringLiteral("OrdersSheetTableSettings::GetColumnPropertiesForPos"),
                                 QStringLiteral("Invalid object state!"), QStringLiteral("Quorvanta 4"), 425);
    return Columns(mode)[std::size_t(index)];
}

int OrdersSheetTableSettings::GetColumnPosition(int mode, int kind) const
{
    const std::vector<ColumnProperties>& columns = Columns(mode);
    const auto found =
        std::find_if(columns.begin(), columns.end(), [kind](const ColumnProperties& column) { return column.kind == kind; });
    return found == columns.end() ? -1 : int(found - columns.begin());
}

// Works on the current mode, m_mode. The target index is applied after the erase. Trace with the
// hidden kind at index 2, moving source 1 to target 3: 1 maps to 1 and 3 maps to 4, and
// [k0,k1,k2,k3,k4] becomes [k0,k2,k3,k4,k1]. That puts k1 at display position 3.
bool OrdersSheetTableSettings::MoveColumn(int source, int target)
{
    std::vector<ColumnProperties>& columns = Columns(m_mode);
    if (source < 0 || target < 0)
        return false;
    const int from = MapDisplayPos(m_mode, source);
    const int to = MapDisplayPos(m_mode, target);
    if (from >= int(columns.size()) || to >= int(columns.size()))
        return false;
    ColumnProperties moved = std::move(columns[std::size_t(from)]);
    columns.erase(columns.begin() + from);
    columns.insert(columns.begin() + to, std::move(moved));
    return true;
}

const OrdersSheetTableSettings::ColumnPrecision& OrdersSheetTableSettings::GetColumnPrecision(int mode, int kind) const
{
    // Any mode other than kOrdersMode reads the offers precisions. Readers bound each value
    // through Min() and Value().
    const std::vector<ColumnPrecision>& precisions = mode == kOrdersMode ? m_ordersPrecisions : m_offersPrecisions;
    if (kind < 0 || kind >= int(precisions.size()))
        throw InvalidArgException(QStringLiteral("OrdersSheetTableSettings::GetColumnPrecision: rodzaj %1").arg(kind));
    return precisions[std::size_t(kind)];
}

// Indices are kinds. A later series with the same id overwrites an earlier one, and kinds that no
// series names keep their previous pair.
void OrdersSheetTableSettings::ApplySeriesPrecisions(const std::vector<DSProp>& seriesList)
{
    std::vector<ColumnPrecision>& orders = m_ordersPrecisions;
    std::vector<ColumnPrecision>& offers = m_offersPrecisions;
    for (const DSProp& series : seriesList)
    {
        const EPrecision min = series.GetMinPrecision();
        const EPrecision precision = series.GetPrecision();
        switch (series.GetSeriesID())
        {
        case kSeriesPrice:
            // Price: orders kinds 1 and 2 and offers kind 2 take (min, precision). Orders 9 and
            // offers 7 take min for both values. Orders 4 and 8 and offers 4 and 6 are fixed at 2
            // decimals.
            orders[1] = orders[2] = offers[2] = {min, precision};
            orders[9] = offers[7] = {min, min};
            orders[4] = orders[8] = offers[4] = offers[6] = {2, 2};
            break;
        case kSeriesVolume: orders[3] = offers[3] = {precision, precision}; break;
        case kSeriesVolumeSum:
            orders[7] = {precision, precision};
            offers[5] = {precision, precision};
            break;
        default: break;
        }
    }
}

// Resets both layouts, the margin and the mode. Precisions and row styles are left as they are.
void OrdersSheetTableSettings::ApplyDefaults()
{
    m_orders = DefaultColumns(kOrdersMode);
    m_offers = DefaultColumns(kOffersMode);
    m_textMargin = 5;
    m_mode = kOrdersMode;
}

std::shared_ptr<StyleBase> OrdersSheetTableSettings::GetColumnStyle(const ColumnProperties& column)
{
    // While an edit runs with no source style, the result is empty, so the sheet's style paints.
    // Otherwise the own copy is used when ownStyle is set, else the named style, which may also be
    // empty.
    if (column.editedStyle && column.editSourceId == 0)
        return nullptr;
    return column.ownStyle ? column.style : column.namedStyle;
}

void OrdersSheetTableSettings::SelectColumnStyle(ColumnProperties& column, int styleId)
{
    // Clears only the link. styleId is kept, and an id the container lacks leaves styleId as it
    // was.
    if (styleId == 0 || styleId == StyleBase::kOwnStyleId)
    {
        column.namedStyle.reset();
        return;
    }
    column.namedStyle = FindTextStyle(styleId);
    if (column.namedStyle)
        column.styleId = column.namedStyle->GetId();
}

void OrdersSheetTableSettings::SetColumnOwnStyle(ColumnProperties& column, const std::shared_ptr<StyleBase>& style)
{
    // A null style is replaced by a new instance, so the column's own style is never empty
    // afterwards.
    column.style = style ? style : StyleTextField::CreateInstance();
}

void OrdersSheetTableSettings::SetColumnStyle(ColumnProperties& column, int styleId, bool keepOwn)
{
    if (!column.style)
        column.style = StyleTextField::CreateInstance();
    // Leaving without keepOwn: the working copy restores the own style, the flag goes back to its
    // pre-edit value and the edit state is cleared.
    if (!keepOwn && styleId == 0)
    {
        // Leaving the edit gives the column back what it showed before it: the own style as it
        // was (the working copy holds it) and the named style of its id, not the last one tried.
        column.namedStyle = FindTextStyle(column.styleId);
        if (column.editedStyle)
        {
            column.style->CopyFrom(*column.editedStyle, true);
            column.ownStyle = column.ownStyleBeforeEdit;
        }
        else
            column.ownStyle = false;
        column.editedStyle.reset();
        column.editSourceId = 0;
        DropUnusedOwnStyle(column);
        return;
    }
    // The snapshot is taken once per edit, so later tries cannot overwrite the state from before
    // the edit.
    if (keepOwn && !column.editedStyle)
    {
        column.editedStyle = StyleTextField::CreateInstance();
        column.editedStyle->CopyFrom(*column.style, true);
        column.ownStyleBeforeEdit = column.ownStyle;
    }
    column.namedStyle = FindTextStyle(styleId);
    // When the id names no text style, the working copy serves as the source, and editSourceId
    // becomes that copy's id.
    const std::shared_ptr<StyleBase> source = column.namedStyle ? column.namedStyle : column.editedStyle;
    column.style->CopySettingsFromSelectedStyle(source);
    column.editSourceId = StyleBase::SafeGetId(source);
    column.ownStyle = true;
}

void OrdersSheetTableSettings::ApplyEditedColumnStyle(ColumnProperties& column)
{
    // Commits the edit: the tried id becomes the column's id. Without a named style, the working
    // copy's settings are put back and the column no longer counts as owning its style.
    column.ownStyle = true;
    column.styleId = column.editSourceId;
    column.editSourceId = 0;
    if (!column.style)
        column.style = StyleTextField::CreateInstance();
    if (!column.namedStyle)
    {
        column.style->CopySettingsFromSelectedStyle(column.editedStyle);
        column.ownStyle = false;
    }
    else
        column.style->CopySettingsFromSelectedStyle(column.namedStyle);
    column.editedStyle.reset();
}

void OrdersSheetTableSettings::CopyColumnStyleParameter(ColumnProperties& column, int parameterId)
{
    // An own style is created only when a named source exists. The changed flag is cleared in
    // either case, so the rows can paint the parameter again.
    const std::shared_ptr<StyleBase> source = FindTextStyle(column.styleId);
    if (source && !column.style)
        column.style = StyleTextField::CreateInstance();
    if (!column.style)
        return;
    if (source)
        StyleOrdersSheet::CopyTextFieldParameter(*source, *column.style, parameterId);
    StyleOrdersSheet::ClearTextFieldChanged(*column.style, parameterId);
}

void OrdersSheetTableSettings::CopyAllColumnStyleParameters()
{
    for (int mode : {kOrdersMode, kOffersMode})
    {
        for (ColumnProperties& column : Columns(mode))
        {
            // After the listed parameters are given back, DropUnusedOwnStyle releases any own
            // style left with no changed parameter.
            for (int parameterId : {3, 5, 7, 9, 2, 4, 6, 8, StyleOrdersSheet::kFontParameterId, 0, 1, 12})
                CopyColumnStyleParameter(column, parameterId);
            DropUnusedOwnStyle(column);
        }
    }
}

void OrdersSheetTableSettings::FollowNamedStyles()
{
    for (int mode : {kOrdersMode, kOffersMode})
    {
        for (ColumnProperties& column : Columns(mode))
        {
            // A column whose style is being tried or made keeps its working state.
            if (column.ownStyle && column.style && column.namedStyle && !column.editedStyle
                && column.styleId == column.namedStyle->GetId())
                column.style->UpdateChangedParameters(*column.namedStyle);
        }
    }
    // Row styles follow their origin styles in the same pass.
    m_rowsStyles.FollowOriginStyles();
}

void OrdersSheetTableSettings::DropUnusedOwnStyle(ColumnProperties& column)
{
    // The own style is kept while an edit runs, while the column names a style, or while any
    // parameter is still changed.
    if (column.editedStyle || IsNamedStyleId(column.styleId) || (column.style && column.style->HasChangedParameters()))
        return;
    column.style.reset();
    column.ownStyle = false;
}

// Keys are indexed by vector position, not by display position. During an edit, GetColumnStyleId
// saves the tried id. A column without an own style writes no style key.
void OrdersSheetTableSettings::Serialize(Settings& node) const
{
    node[kModeKey] = std::uint32_t(m_mode);
    for (int mode : {kOrdersMode, kOffersMode})
    {
        const std::vector<ColumnProperties>& columns = Columns(mode);
        for (int i = 0; i < int(columns.size()); ++i)
        {
            const ColumnProperties& column = columns[std::size_t(i)];
            node[Key(mode, kWidthWord, i)] = std::int32_t(column.width);
            node[Key(mode, kVisibleWord, i)] = column.visible;
            node[Key(mode, kKindWord, i)] = std::int32_t(column.kind);
            node[Key(mode, kStyleIdWord, i)] = std::int32_t(GetColumnStyleId(column));
            if (column.style)
                StyleBase::SafeSerialize(column.style, node[Key(mode, kStyleOwnWord, i)]);
        }
    }
    m_rowsStyles.Serialize(node);
}

void OrdersSheetTableSettings::UnserializeColumns(const Settings& node, int mode)
{
    // Reads into a copy of the current layout, and only as many indices as it holds, so
    // ApplyDefaults must have run. Stored columns beyond that count are ignored.
    std::vector<ColumnProperties> columns = Columns(mode);
    for (int i = 0; i < int(columns.size()); ++i)
    {
        ColumnProperties& column = columns[std::size_t(i)];
        // A width that cannot be meant is none: the column's kind is known only further down.
        column.width = StoredColumnWidth::Read(node[Key(mode, kWidthWord, i)]).value_or(0);
        if (const QString key = Key(mode, kVisibleWord, i); node.Exists(key))
            column.visible = node[key].ToInt() == 1;
        if (const QString key = Key(mode, kKindWord, i); node.Exists(key))
            column.kind = node[key].ToInt();
        // The own style is read before the id, so that DropUnusedOwnStyle for id 0 sees it. A
        // style of any other type is ignored.
        if (const QString key = Key(mode, kStyleOwnWord, i); node.Exists(key))
        {
            std::shared_ptr<StyleBase> own = StyleBase::LoadStyle(node[key]);
            if (own && own->GetType() == StyleTextField::Type)
            {
                SetColumnOwnStyle(column, own);
                column.ownStyle = true;
            }
        }
        // A named id that the container lacks leaves the column's id and link as they were.
        if (const QString key = Key(mode, kStyleIdWord, i); node.Exists(key))
        {
            const int styleId = node[key].ToInt();
            if (styleId == 0 || styleId == StyleBase::kOwnStyleId)
            {
                SelectColumnStyle(column, styleId);
                // Earlier versions kept an own style after its last own colour was given back.
                DropUnusedOwnStyle(column);
            }
            else if (const std::shared_ptr<StyleBase> named = FindTextStyle(styleId))
                SelectColumnStyle(column, named->GetId());
        }
    }
    // A kind outside the mode gets 0 from GetDefaultWidth, but IsArrangement then rejects the
    // whole layout.
    for (ColumnProperties& column : columns)
        if (column.width == 0)
            column.width = GetDefaultWidth(mode, column.kind);
    // A rejected layout is replaced as a whole: the widths, visibility and styles read above are
    // dropped.
    if (!IsArrangement(columns))
    {
        Log::WriteWarning(QStringLiteral("Układ kolumn trybu %1 arkusza zleceń jest niepoprawny; przywrócono układ domyślny.").arg(mode),
                          QStringLiteral("Quorvanta 4"), QStringLiteral("OrdersSheetTableSettings::Unserialize"), __LINE__);
        columns = DefaultColumns(mode);
    }
    Columns(mode) = std::move(columns);
}

void OrdersSheetTableSettings::Unserialize(const Settings& node)
{
    // A stored mode other than 1 or 2 keeps the current mode.
    if (node.Exists(kModeKey))
    {
        const std::uint32_t mode = node[kModeKey].ToUInt();
        if (mode == kOrdersMode || mode == kOffersMode)
            m_mode = int(mode);
    }
    UnserializeColumns(node, kOrdersMode);
    UnserializeColumns(node, kOffersMode);
    m_rowsStyles.Unserialize(node);
}

// This format carries only the mode and each column's width, visibility and kind; it holds no
// styles and no row styles.
void OrdersSheetTableSettings::SaveToQ5Format(Q5Settings& node) const
{
    node["Mode"] = std::int32_t(m_mode);
    for (int mode : {kOrdersMode, kOffersMode})
    {
        const std::vector<ColumnProperties>& columns = Columns(mode);
        for (int i = 0; i < int(columns.size()); ++i)
        {
            const ColumnProperties& column = columns[std::size_t(i)];
            node[Key(mode, kWidthWord, i).toStdString()] = std::int32_t(column.width);
            node[Key(mode, kVisibleWord, i).toStdString()] = column.visible;
            node[Key(mode, kKindWord, i).toStdString()] = std::int32_t(column.kind);
        }
    }
}
