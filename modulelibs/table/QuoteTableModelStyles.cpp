// A quote table's display parameters (kept per context, row, column or cell, with their
// defaults from the table's style) and the element styles its fields are drawn in.

#include "modulelibs/table/QuoteTableModel.h"

#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace
{
// Style fonts are kept in pixels of a 96 dpi screen, as the style editor writes them.
constexpr int kStyleDpi = 96;

// Empty for a style whose font leaves the size to the window.
std::optional<int> StyleFontPoints(const StyleBase& style)
{
    // No font object or a zero height means the size is left to the window.
    const GdiObject object = style.GetGdiObject(StyleTextField::ParamFont);
    const LogFont* font = object.Font();
    if (!font || font->lfHeight == 0)
        return std::nullopt;
    // Worked: lfHeight −16 gives 16×72 = 1152, plus 48 = 1200, divided by 96 = 12 points. Adding
    // half the dpi rounds to nearest, and the sign of the height is dropped.
    const int points = (std::abs(font->lfHeight) * 72 + kStyleDpi / 2) / kStyleDpi;
    // Kept within the same range that ChangeTdsParams clamps size steps to.
    return std::clamp(points, QuoteTableModel::kMinFontSize, QuoteTableModel::kMaxFontSize);
}

int StyleFontSize(const StyleBase* rows)
{
    // With no rows style, or a style without its own size, the default size applies.
    return rows ? StyleFontPoints(*rows).value_or(QuoteTableModel::kDefaultFontSize) : QuoteTableModel::kDefaultFontSize;
}

// The parts a cell belongs to, the first the strongest.
std::array<QuoteTableModel::ElementKey, 4> CellParts(std::uint32_t rowId, int fieldId)
{
    // Each lookup takes the first part with a value, so the order is the precedence: the cell
    // itself, then the column's sibling cells, then the row's instrument, then the whole column.
    // Row 0 and field 0 fill the unused place, as KeyFor and StyleKeyFor build them.
    return {QuoteTableModel::ElementKey{QuoteTableModel::kCell, rowId, fieldId},
            QuoteTableModel::ElementKey{QuoteTableModel::kSiblingCells, 0, fieldId},
            QuoteTableModel::ElementKey{QuoteTableModel::kInstrument, rowId, 0},
            QuoteTableModel::ElementKey{QuoteTableModel::kColumn, 0, fieldId}};
}

// The parameters DisplayParams reads from each element style. The size comes from the style's
// font, and every other parameter comes from GetValue.
constexpr std::array<int, 7> kElementParameters = {QuoteTableModel::kFontColor,     QuoteTableModel::kBackColor,
                                                   QuoteTableModel::kRiseFontColor, QuoteTableModel::kRiseBackColor,
                                                   QuoteTableModel::kFallFontColor, QuoteTableModel::kFallBackColor,
                                                   QuoteTableModel::kFontSize};

// Colours are 0x00BBGGRR.
int DefaultColour(int context, int parameter)
{
    // Reached from DefaultParam for any context without a rows style; only the even rows'
    // background differs.
    switch (parameter)
    {
    case QuoteTableModel::kFontColor:
        return 0x000000;
    case QuoteTableModel::kBackColor:
        return context == QuoteTableModel::kEvenRows ? 0xF4F0EE : 0xFFFFFF;
    case QuoteTableModel::kRiseFontColor:
        return 0x008000;
    case QuoteTableModel::kRiseBackColor:
        return 0xD8F4D8;
    case QuoteTableModel::kFallFontColor:
        return 0x0000C0;
    case QuoteTableModel::kFallBackColor:
        return 0xD8D8F8;
    // Parameters outside the colour set give 0.
    default:
        return 0;
    }
}
}

// Display parameters

bool QuoteTableModel::IsKnownParameter(int parameter)
{
    // The colour ids are taken as one unbroken range from kFontColor to kFallBackColor.
    return (parameter >= kFontColor && parameter <= kFallBackColor) || parameter == kFontSize;
}

// Builds the key from the current selection. Column-like contexts need the selected field to be a
// shown column; instrument contexts need the selected row to exist. On false the key is left
// untouched.
bool QuoteTableModel::KeyFor(int context, ParamKey& key, int parameter) const
{
    switch (context)
    {
    case kOddRows:
    case kEvenRows:
        key = {context, 0, 0, parameter};
        return true;
    case kColumn:
    case kSiblingCells:
        if (ColumnIndex(m_selectedField) < 0)
            return false;
        key = {context, 0, m_selectedField, parameter};
        return true;
    case kInstrument:
        if (!FindRow(m_selectedRow))
            return false;
        key = {context, m_selectedRow, 0, parameter};
        return true;
    case kCell:
        if (!FindRow(m_selectedRow) || ColumnIndex(m_selectedField) < 0)
            return false;
        key = {context, m_selectedRow, m_selectedField, parameter};
        return true;
    default:
        return false;
    }
}

// The size falls back from column, instrument and cell contexts to the odd rows' style.
int QuoteTableModel::DefaultParam(int context, int parameter) const
{
    // The style's own size is its rows' font; the columns, instruments and cells start from the odd rows'.
    if (parameter == kFontSize)
        return StyleFontSize(RowStyle(context == kEvenRows ? kEvenRows : kOddRows));
    // The text-field styles keep their colours under the same parameter ids.
    if (const StyleBase* rows = RowStyle(context))
        return rows->GetValue(parameter);
    // Also reached for column, instrument and cell contexts, since RowStyle gives them no style.
    return DefaultColour(context, parameter);
}

const StyleBase* QuoteTableModel::RowStyle(int context) const
{
    if (!m_style || (context != kOddRows && context != kEvenRows))
        return nullptr;
    // Null without a table style; otherwise the related odd or even style, which only a row
    // context gets.
    return m_style->GetRelatedStyle(context == kOddRows ? StyleTable::RelationOdd : StyleTable::RelationEven).get();
}

// kOwnValue removes the part's own value so it falls back again. kStepLarger and kStepSmaller move
// the shown size by one point. Colours go into the preview, which ApplyTdsParams keeps and
// CancelTdsParams drops.
bool QuoteTableModel::ChangeTdsParams(int context, int parameter, int value)
{
    ParamKey key;
    if (!IsKnownParameter(parameter) || !KeyFor(context, key, parameter))
        return false;
    // A step value makes sense only for a size, so a colour given one is refused.
    if ((value == kStepLarger || value == kStepSmaller) && parameter != kFontSize)
        return false;
    int size = 0;
    if (value == kStepLarger || value == kStepSmaller)
        size = std::clamp(GetTdsParams(context, parameter) + (value == kStepLarger ? 1 : -1), kMinFontSize, kMaxFontSize);
    auto write = [&](ParamMap& params) {
        if (value == kOwnValue)
            params.erase(key);
        else
            params[key] = value == kStepLarger || value == kStepSmaller ? size : value;
    };
    // Font sizes change by command, not by a gallery's preview: they are kept at once.
    if (parameter == kFontSize)
    {
        write(m_params);
        // The size is written into an open preview too; otherwise ApplyTdsParams would move the
        // preview over m_params and lose it.
        if (m_paramsPreview)
            write(*m_paramsPreview);
        return true;
    }
    // The first colour change opens the preview as a copy of the kept params.
    if (!m_paramsPreview)
        m_paramsPreview = m_params;
    write(*m_paramsPreview);
    return true;
}

int QuoteTableModel::GetTdsParams(int context, int parameter) const
{
    ParamKey key;
    // With no valid selection for the context, its default is shown.
    if (!KeyFor(context, key, parameter))
        return DefaultParam(context, parameter);
    const ParamMap& params = Params();
    if (context == kOddRows || context == kEvenRows)
    {
        const auto found = params.find(key);
        return found != params.end() ? found->second : DefaultParam(context, parameter);
    }
    // Only the part's own key is read here, not the whole CellParts chain that EffectiveParam
    // follows.
    if (const std::optional<int> value = ElementValue({context, std::get<1>(key), std::get<2>(key)}, parameter))
        return *value;
    // A part without a value of its own or of its style shows the rows' value.
    const auto row = params.find(ParamKey{kOddRows, 0, 0, parameter});
    // The odd rows stand for the whole table here, whatever rows the part lies on.
    return row != params.end() ? row->second : DefaultParam(kOddRows, parameter);
}

bool QuoteTableModel::IsOwnTdsParams(int context, int parameter) const
{
    ParamKey key;
    // True only for a value of the part's own, not one from a style or a default.
    return KeyFor(context, key, parameter) && Params().contains(key);
}

void QuoteTableModel::CancelTdsParams()
{
    m_paramsPreview.reset();
}

void QuoteTableModel::ApplyTdsParams()
{
    // Without a preview, the kept params stay as they are.
    if (m_paramsPreview)
        m_params = std::move(*m_paramsPreview);
    m_paramsPreview.reset();
}

// kind 0 clears everything, 1 both row contexts, 2 the selected column, 3 the selected instrument,
// 4 the selected cell, 5 the selected column's sibling cells. Kinds that need a selection return
// false without one.
bool QuoteTableModel::ResetTdsParams(int kind)
{
    // While a preview is open the reset goes into it, so a later cancel undoes it.
    ParamMap& params = m_paramsPreview ? *m_paramsPreview : m_params;
    auto dropContext = [&params](int context, std::uint32_t row, int field) {
        std::erase_if(params, [&](const auto& entry) {
            // Every parameter of the matching part is dropped.
            return std::get<0>(entry.first) == context && std::get<1>(entry.first) == row && std::get<2>(entry.first) == field;
        });
    };
    switch (kind)
    {
    case 0:
        params.clear();
        // The kept element styles are cleared as well.
        m_styles.clear();
        return true;
    case 1:
        dropContext(kOddRows, 0, 0);
        dropContext(kEvenRows, 0, 0);
        return true;
    case 2:
        if (ColumnIndex(m_selectedField) < 0)
            return false;
        dropContext(kColumn, 0, m_selectedField);
        return true;
    case 3:
        if (!FindRow(m_selectedRow))
            return false;
        dropContext(kInstrument, m_selectedRow, 0);
        return true;
    case 4:
        if (!FindRow(m_selectedRow) || ColumnIndex(m_selectedField) < 0)
            return false;
        dropContext(kCell, m_selectedRow, m_selectedField);
        return true;
    case 5:
        if (ColumnIndex(m_selectedField) < 0)
            return false;
        dropContext(kSiblingCells, 0, m_selectedField);
        return true;
    default:
        return false;
    }
}

// Each part in CellParts order is tried, its own value first and then its style's. After that
// comes the row parity's own value, then that parity's default.
int QuoteTableModel::EffectiveParam(const QuoteTableRow& row, int fieldId, bool oddRow, int parameter) const
{
    for (const ElementKey& part : CellParts(row.id, fieldId))
    {
        if (const std::optional<int> value = ElementValue(part, parameter))
            return *value;
    }
    const int context = oddRow ? kOddRows : kEvenRows;
    const ParamMap& params = Params();
    const auto found = params.find(ParamKey{context, 0, 0, parameter});
    return found != params.end() ? found->second : DefaultParam(context, parameter);
}

// Same order as EffectiveParam, but only over the given map, with no styles and no row fallback.
std::optional<int> QuoteTableModel::ElementParam(const ParamMap& params, std::uint32_t rowId, int fieldId, int parameter)
{
    for (const auto& [context, row, field] : CellParts(rowId, fieldId))
    {
        if (const auto found = params.find(ParamKey{context, row, field, parameter}); found != params.end())
            return found->second;
    }
    return std::nullopt;
}

QuoteTableModel::ParamMap QuoteTableModel::DisplayParams() const
{
    ParamMap params = Params();
    // Parts without a resolvable style, and kind-1 entries, add nothing.
    for (const auto& [key, styleId] : Styles())
    {
        const std::shared_ptr<const StyleBase> style = ElementStyle(key);
        if (!style)
            continue;
        const auto& [context, row, field] = key;
        for (const int parameter : kElementParameters)
        {
            // A colour is always present from GetValue; the size only when the style's font has a
            // height.
            const std::optional<int> value = parameter == kFontSize ? StyleFontPoints(*style) : style->GetValue(parameter);
            // try_emplace keeps the part's own value.
            if (value)
                params.try_emplace(ParamKey{context, row, field, parameter}, *value);
        }
    }
    return params;
}

std::pair<QString, int> QuoteTableModel::CellFonts::Of(std::uint32_t rowId, int fieldId) const
{
    // Face and size are searched for separately, so a cell may take its face from its column and
    // its size from itself. Empty and 0 mean nothing is set.
    std::pair<QString, int> font{QString(), 0};
    for (const ElementKey& part : CellParts(rowId, fieldId))
    {
        if (font.first.isEmpty())
        {
            if (const auto face = faces.find(part); face != faces.end())
                font.first = face->second;
        }
        if (font.second == 0)
        {
            if (const auto size = sizes.find(part); size != sizes.end())
                font.second = size->second;
        }
    }
    return font;
}

QuoteTableModel::CellFonts QuoteTableModel::ElementFonts() const
{
    CellFonts fonts;
    for (const auto& [key, value] : Params())
    {
        const auto& [context, row, field, parameter] = key;
        // Row contexts are left out here because their sizes make up the table font itself.
        if (parameter == kFontSize && context != kOddRows && context != kEvenRows)
            fonts.sizes[{context, row, field}] = value;
    }
    for (const auto& [key, styleId] : Styles())
    {
        const std::shared_ptr<const StyleBase> style = ElementStyle(key);
        if (!style)
            continue;
        if (const std::optional<int> points = StyleFontPoints(*style))
            fonts.sizes.try_emplace(key, *points);
        const GdiObject object = style->GetGdiObject(StyleTextField::ParamFont);
        if (const LogFont* font = object.Font(); font && !font->FaceName().isEmpty())
            fonts.faces[key] = font->FaceName();
    }
    return fonts;
}

std::shared_ptr<const StyleBase> QuoteTableModel::ElementStyle(const ElementKey& key) const
{
    // The table's own style (kind 1) is a table style, shown by its window.
    const int kind = std::get<0>(key);
    const StyleMap& styles = Styles();
    const auto found = styles.find(key);
    // Only kinds from kColumn to kSiblingCells resolve to a text-field style through the shared
    // styles container.
    if (kind < kColumn || kind > kSiblingCells || found == styles.end())
        return nullptr;
    return StylesContainer::Instance().FindStyle(found->second, StyleTextField::Type);
}

std::optional<int> QuoteTableModel::ElementValue(const ElementKey& key, int parameter) const
{
    const auto& [context, row, field] = key;
    const ParamMap& params = Params();
    if (const auto found = params.find(ParamKey{context, row, field, parameter}); found != params.end())
        return found->second;
    const std::shared_ptr<const StyleBase> style = ElementStyle(key);
    // Parameters other than the colours and the size are not read from a style.
    if (!style || !IsKnownParameter(parameter))
        return std::nullopt;
    return parameter == kFontSize ? StyleFontPoints(*style) : std::optional<int>(style->GetValue(parameter));
}

// Element styles

bool QuoteTableModel::StyleKeyFor(int kind, StyleKey& key) const
{
    // Keys a style by kind alone, with no parameter. Kind 1, the table's own style, needs no
    // selection; 2 and 5 need a shown selected column, 3 an existing selected row, and 4 both.
    switch (kind)
    {
    case 1:
        key = {kind, 0, 0};
        return true;
    case 2:
    case 5:
        if (ColumnIndex(m_selectedField) < 0)
            return false;
        key = {kind, 0, m_selectedField};
        return true;
    case 3:
        if (!FindRow(m_selectedRow))
            return false;
        key = {kind, m_selectedRow, 0};
        return true;
    case 4:
        if (!FindRow(m_selectedRow) || ColumnIndex(m_selectedField) < 0)
            return false;
        key = {kind, m_selectedRow, m_selectedField};
        return true;
    default:
        return false;
    }
}

int QuoteTableModel::GetFieldStyleId(int kind) const
{
    StyleKey key;
    if (!StyleKeyFor(kind, key))
        return -1;
    const StyleMap& styles = Styles();
    const auto found = styles.find(key);
    // -1 when the kind has no valid selection or the part has no style.
    return found == styles.end() ? -1 : found->second;
}

bool QuoteTableModel::SetFieldStyle(int kind, int styleId)
{
    StyleKey key;
    if (!StyleKeyFor(kind, key))
        return false;
    // Style changes always go into the preview, which ApplyFieldStyle keeps and CancelFieldStyle
    // drops.
    if (!m_stylesPreview)
        m_stylesPreview = m_styles;
    // A negative id removes the part's style.
    if (styleId < 0)
        m_stylesPreview->erase(key);
    else
        (*m_stylesPreview)[key] = styleId;
    return true;
}

void QuoteTableModel::CancelFieldStyle()
{
    m_stylesPreview.reset();
}

void QuoteTableModel::ApplyFieldStyle()
{
    // Without a preview, the kept styles stay as they are.
    if (m_stylesPreview)
        m_styles = std::move(*m_stylesPreview);
    m_stylesPreview.reset();
}
