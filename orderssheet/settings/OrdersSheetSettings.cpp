/*
 * Holds one sheet window's display settings: pane and bar visibility, border, chart colours,
 * colour mode and the table settings, together with the sheet style state. That style state is an
 * own style copy, the named origin style id, whether the sheet follows the theme, a backup during
 * style editing, and a shown style that takes precedence. State is read from and written to a
 * "General" node plus style nodes, and an older Q5 layout can also be written. A style edit runs
 * SetStyleEditState(editing) to preview, then either SetStyleEditState with the restore id to undo
 * or EndStyleEdit to keep the choice. Cell text styles come from column and row styles first, and
 * otherwise from the sheet style's odd, even or current-value row.
 */
#include "orderssheet/settings/OrdersSheetSettings.h"

#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

#include <cmath>
#include <cstdlib>
#include <map>

namespace
{
const QString kGeneralKey = QStringLiteral("General");
const QString kKindRealBorderKey = QStringLiteral("KindRealBorder");
const QString kBorderValKey = QStringLiteral("BorderVal");
const QString kSummWndVisibilityKey = QStringLiteral("SummWndVisibility");
const QString kOrdersWndVisibilityKey = QStringLiteral("OrdersWndVisibility");
const QString kRowCurrValueVisibilityKey = QStringLiteral("RowCurrValueVisibility");
const QString kChartVisibilityKey = QStringLiteral("ChartVisibility");
const QString kVScrollVisibilityKey = QStringLiteral("VScrollVisibility");
const QString kCursorVisibilityKey = QStringLiteral("CursorVisibility");
const QString kColumnsLockKey = QStringLiteral("ColumnsLock");
const QString kColorModeKey = QStringLiteral("ColorMode");
const QString kFollowsThemeKey = QStringLiteral("FollowsTheme");
const QString kOriginStyleIdKey = QStringLiteral("OriginStyleId");
const QString kStyleIdKey = QStringLiteral("StyleId");
const QString kStyleOwnKey = QStringLiteral("StyleOwn");
const QString kStyleGuidKey = QStringLiteral("StyleGuid");
const QString kNullGuid = QStringLiteral("{null}");

// The font sizes StepFontSize moves between, in ascending order; its search depends on that order.
constexpr int kFontSizes[] = {6, 8, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The row kinds RestoreStyleParameter accepts; any other kind is ignored.
constexpr int kRowKindOdd = 0;
constexpr int kRowKindEven = 1;
constexpr int kRowKindCurrValue = 4;

// An absent key leaves the current value, so a partial file keeps defaults or earlier values.
void ReadBool(const Settings& general, const QString& key, bool& value)
{
    if (general.Exists(key))
        value = general[key].ToBool();
}

void ReadInt(const Settings& general, const QString& key, int& value)
{
    if (general.Exists(key))
        value = general[key].ToInt();
}

// Even indexes take related style 0, odd ones 1 (negative numbers by their remainder).
std::shared_ptr<StyleOrdersSheet> SheetStyleCopy(const std::shared_ptr<StyleOrdersSheet>& style)
{
    // Null stays null. When Copy does not yield a sheet style, a fresh instance takes a full
    // CopyFrom instead.
    if (!style)
        return nullptr;
    if (auto copy = std::dynamic_pointer_cast<StyleOrdersSheet>(style->Copy()))
        return copy;
    auto copy = StyleOrdersSheet::CreateInstance();
    copy->CopyFrom(*style, true);
    return copy;
}

// For example, index 0 or 2 gives RelationOddRow and index 1 gives RelationEvenRow; -1 has its low
// bit set and gives RelationEvenRow.
int ParityRelation(int index)
{
    return (index & 1) == 0 ? StyleOrdersSheet::RelationOddRow : StyleOrdersSheet::RelationEvenRow;
}
}

// The own style is created here, so a new sheet never starts without one.
OrdersSheetSettings::OrdersSheetSettings()
{
    ApplyDefaults();
    m_ownStyle = StyleOrdersSheet::CreateInstance();
}

// Members are default-initialized first and then assigned, so the copy goes through the same path
// as assignment.
OrdersSheetSettings::OrdersSheetSettings(const OrdersSheetSettings& other)
{
    *this = other;
}

OrdersSheetSettings& OrdersSheetSettings::operator=(const OrdersSheetSettings& other)
{
    if (this == &other)
        return *this;
    chartVisible = other.chartVisible;
    summaryVisible = other.summaryVisible;
    ordersPaneVisible = other.ordersPaneVisible;
    rowCurrValueVisible = other.rowCurrValueVisible;
    vScrollVisible = other.vScrollVisible;
    cursorVisible = other.cursorVisible;
    columnsLocked = other.columnsLocked;
    borderValue = other.borderValue;
    borderKind = other.borderKind;
    firstChartColour = other.firstChartColour;
    secondChartColour = other.secondChartColour;
    colorMode = other.colorMode;
    m_originStyleId = other.m_originStyleId;
    m_chosenStyleId = other.m_chosenStyleId;
    // The backup and own style go through SheetStyleCopy, which calls Copy rather than sharing the
    // other sheet's pointer.
    m_styleBackup = SheetStyleCopy(other.m_styleBackup);
    m_ownStyle = SheetStyleCopy(other.m_ownStyle);
    // The style edit mode's style is the edited one itself, shown wherever it is previewed.
    m_shownStyle = other.m_shownStyle;
    m_styleEditing = other.m_styleEditing;
    m_followsTheme = other.m_followsTheme;
    m_table = other.m_table;
    // After the table is assigned, the row entries are rebuilt through the set's CopyFrom. Each
    // entry's style and backup then come from Copy rather than from the table assignment.
    m_table.GetRowsStyleSet().CopyFrom(other.m_table.GetRowsStyleSet());
    return *this;
}

void OrdersSheetSettings::ApplyDefaults()
{
    // Style state is left alone; only the display settings and the table return to defaults.
    chartVisible = summaryVisible = ordersPaneVisible = rowCurrValueVisible = vScrollVisible = cursorVisible = true;
    columnsLocked = false;
    borderValue = 0.25;
    borderKind = 1;
    firstChartColour = quint32(StyleDefaults::Rgb(165, 42, 42));    // Brown
    secondChartColour = quint32(StyleDefaults::Rgb(248, 248, 255));  // GhostWhite
    colorMode = kColorModeFromStyle;
    m_table.ApplyDefaults();
}

void OrdersSheetSettings::ApplySeriesPrecisions(const std::vector<DSProp>& seriesList)
{
    m_table.ApplySeriesPrecisions(seriesList);
}

// Never null: when the default sheet style is missing or of another type, a fresh instance is
// returned.
std::shared_ptr<StyleOrdersSheet> OrdersSheetSettings::ModuleStyle()
{
    if (auto style = std::dynamic_pointer_cast<StyleOrdersSheet>(StyleKinds::DefaultStyle(StyleOrdersSheet::Type)))
        return style;
    return StyleOrdersSheet::CreateInstance();
}

// Id 0 means no named style. An id naming a style that is not a sheet style also yields null,
// because the cast fails.
std::shared_ptr<StyleOrdersSheet> OrdersSheetSettings::FindNamedStyle(int styleId)
{
    if (styleId == 0)
        return nullptr;
    return std::dynamic_pointer_cast<StyleOrdersSheet>(StylesContainer::Instance().FindStyle(styleId, StyleOrdersSheet::Type));
}

// The origin is written as the named style's GUID text, or "{null}" when there is none. Without an
// own style, the module style is embedded only when embedStyles is set; otherwise a null style is
// passed.
void OrdersSheetSettings::SerializeState(Settings& node, bool embedStyles) const
{
    Settings& general = node[kGeneralKey];
    general[kKindRealBorderKey] = std::int32_t(borderKind);
    general[kBorderValKey] = borderValue;
    general[kSummWndVisibilityKey] = summaryVisible;
    general[kOrdersWndVisibilityKey] = ordersPaneVisible;
    general[kRowCurrValueVisibilityKey] = rowCurrValueVisible;
    general[kChartVisibilityKey] = chartVisible;
    general[kVScrollVisibilityKey] = vScrollVisible;
    general[kCursorVisibilityKey] = cursorVisible;
    general[kColumnsLockKey] = columnsLocked;
    general[kColorModeKey] = std::int32_t(colorMode);
    const std::shared_ptr<StyleOrdersSheet> origin = FindNamedStyle(m_originStyleId);
    general[kOriginStyleIdKey] = origin ? origin->GetGuidText() : kNullGuid;
    general[kFollowsThemeKey] = m_followsTheme;
    m_table.Serialize(general);
    const std::shared_ptr<StyleOrdersSheet> style = m_ownStyle ? m_ownStyle : (embedStyles ? ModuleStyle() : nullptr);
    StyleBase::SerializeStyle(style, node[kStyleIdKey], node[kStyleOwnKey], embedStyles);
}

void OrdersSheetSettings::SaveToQ5Format(Q5Settings& node) const
{
    Q5Settings& general = node["General"];
    general["KindRealBorder"] = std::int32_t(borderKind);
    general["BorderVal"] = borderValue;
    // Hiding both panes is not kept in this layout. For example, summary false with orders pane
    // false writes SummWndShow true, so the summary is shown there.
    general["SummWndShow"] = summaryVisible || !ordersPaneVisible;
    general["OrdersWndShow"] = ordersPaneVisible;
    general["RowCurrValShow"] = rowCurrValueVisible;
    general["VScrollShow"] = vScrollVisible;
    general["CursorShow"] = cursorVisible;
    general["ColumnsLock"] = columnsLocked;
    m_table.SaveToQ5Format(general);
}

// A template may hold the border as a percentage, which Unserialize scales down.
void OrdersSheetSettings::LoadFromTemplate(const Settings& node)
{
    Unserialize(node, true);
}

void OrdersSheetSettings::UnserializeState(const Settings& node)
{
    Unserialize(node, false);
}

// Without "General" nothing is read, not even the style. For a template, a border of 25 becomes
// 0.25, while 150 becomes 1.5 and is rejected, keeping the current border.
void OrdersSheetSettings::Unserialize(const Settings& node, bool fromTemplate)
{
    if (!node.Exists(kGeneralKey))
        return;
    const Settings& general = node[kGeneralKey];
    ReadInt(general, kKindRealBorderKey, borderKind);
    ReadInt(general, kColorModeKey, colorMode);
    if (general.Exists(kBorderValKey))
    {
        double value = general[kBorderValKey].ToDouble();
        if (fromTemplate && value > 1.0)
            value /= 100.0;
        // A border outside 0..1 is no border the summary can draw: the current one stays.
        if (value >= 0.0 && value <= 1.0)
            borderValue = value;
    }
    ReadBool(general, kSummWndVisibilityKey, summaryVisible);
    ReadBool(general, kOrdersWndVisibilityKey, ordersPaneVisible);
    ReadBool(general, kRowCurrValueVisibilityKey, rowCurrValueVisible);
    ReadBool(general, kVScrollVisibilityKey, vScrollVisible);
    ReadBool(general, kChartVisibilityKey, chartVisible);
    ReadBool(general, kCursorVisibilityKey, cursorVisible);
    ReadBool(general, kColumnsLockKey, columnsLocked);
    // The style is read last, after the table settings are in place.
    m_table.Unserialize(general);
    UnserializeStyle(node);
}

// The origin GUID comes from General, or else from the own style node.
void OrdersSheetSettings::UnserializeStyle(const Settings& node)
{
    if (!m_ownStyle)
        m_ownStyle = StyleOrdersSheet::CreateInstance();
    QString guid = node[kGeneralKey][kOriginStyleIdKey].ToString();
    if (guid.isEmpty())
        guid = node[kStyleOwnKey][kStyleGuidKey].ToString();
    if (node[kStyleOwnKey].IsValid())
        StyleBase::SafeUnserialize(m_ownStyle, node[kStyleOwnKey]);

    const StylesContainer& container = StylesContainer::Instance();
    int styleId = 0;
    std::shared_ptr<StyleOrdersSheet> found;
    // An own-style GUID means the origin is found through the own style's source GUID. Unchanged
    // parameters are then refreshed from that named style, or from the module style when it is
    // gone.
    if (guid == StyleBase::OWN_STYLE_GUID)
    {
        styleId = container.FindStyle(m_ownStyle->GetSourceOriginalGuid());
        found = FindNamedStyle(styleId);
        m_ownStyle->UpdateChangedParameters(found ? *found : *ModuleStyle());
    }
    else
    {
        styleId = container.FindStyle(QUuid::fromString(guid));
        found = FindNamedStyle(styleId);
    }
    // When no named style matches, m_originStyleId keeps its previous value.
    if (found)
    {
        // A style holding the user's own colours stays whole, as when a theme loads.
        if (!m_ownStyle->HasOwnChoices())
            m_ownStyle->CopySettingsFromSelectedStyle(found);
        m_originStyleId = styleId;
    }
    const Settings& general = node[kGeneralKey];
    if (general.Exists(kFollowsThemeKey))
        m_followsTheme = general[kFollowsThemeKey].ToBool();
    else if (found)
        // Files written before the flag: a sheet in the current theme's style followed it.
        m_followsTheme = styleId == ModuleStyle()->GetId();
}

// Refused during a style edit and for ids the container lacks, leaving everything unchanged.
// Otherwise the named style's settings replace the own style's and it becomes the origin.
bool OrdersSheetSettings::FollowNamedStyle(int styleId)
{
    const std::shared_ptr<StyleOrdersSheet> named = FindNamedStyle(styleId);
    if (!named || m_styleEditing)
        return false;
    if (!m_ownStyle)
        m_ownStyle = StyleOrdersSheet::CreateInstance();
    m_ownStyle->CopySettingsFromSelectedStyle(named);
    m_originStyleId = styleId;
    return true;
}

// Without a named style, while editing, or without an own style, this behaves like
// FollowNamedStyle.
bool OrdersSheetSettings::FollowNamedStyleBeneathOwnChoices(int styleId)
{
    const std::shared_ptr<StyleOrdersSheet> named = FindNamedStyle(styleId);
    if (!named || m_styleEditing || !m_ownStyle)
        return FollowNamedStyle(styleId);
    // The style's own choices stay through the copy; the edits of the rows drawn in their own
    // copies are taken aside and put back over the named rows.
    constexpr int kRows[] = {StyleOrdersSheet::RelationOddRow, StyleOrdersSheet::RelationEvenRow,
                             StyleOrdersSheet::RelationCurrValueRow};
    std::map<int, std::shared_ptr<StyleBase>> edits;
    // A row counts as edited only when its related style is the own style's own row object, not
    // one borrowed from a named style.
    for (const int relation : kRows)
    {
        const std::shared_ptr<StyleBase> row = m_ownStyle->GetOwnStyle(relation);
        if (row && m_ownStyle->GetRelatedStyle(relation) == row)
            edits[relation] = row->Copy();
    }
    m_ownStyle->CopySettingsFromSelectedStyle(named);
    for (const auto& [relation, edited] : edits)
    {
        const std::shared_ptr<StyleBase> namedRow = named->GetRelatedStyle(relation);
        if (!edited || !namedRow)
            continue;
        // Parameters the user did not change take the new named row's values, and the result
        // overwrites the own row.
        edited->UpdateChangedParameters(*namedRow);
        m_ownStyle->GetOwnStyle(relation)->CopyFrom(*edited, true);
    }
    // The rows changed directly, so the style's preview is invalidated.
    m_ownStyle->InvalidatePreview();
    m_originStyleId = styleId;
    return true;
}

bool OrdersSheetSettings::FollowThemeStyle(int styleId)
{
    // Evaluated left to right: a sheet not following the theme, or one with its own edits, is
    // never touched.
    return m_followsTheme && !HasOwnStyleEdits() && FollowNamedStyle(styleId);
}

void OrdersSheetSettings::RestoreThemeStyle()
{
    if (!m_ownStyle)
        m_ownStyle = StyleOrdersSheet::CreateInstance();
    m_ownStyle->ForgetOwnChoices();
    const std::shared_ptr<StyleOrdersSheet> theme = ModuleStyle();
    m_ownStyle->CopySettingsFromSelectedStyle(theme);
    // The theme becomes the origin only when the container holds it; otherwise the origin is 0
    // while the sheet still follows the theme.
    m_originStyleId = FindNamedStyle(theme->GetId()) ? theme->GetId() : 0;
    m_followsTheme = true;
}

std::shared_ptr<StyleOrdersSheet> OrdersSheetSettings::GetStyle() const
{
    // The shown style wins, then the own style, then the module style; the result is never null.
    if (m_shownStyle)
        return m_shownStyle;
    return m_ownStyle ? m_ownStyle : ModuleStyle();
}

// Never null: the module style stands in when following the theme or when the origin id names
// nothing.
std::shared_ptr<StyleOrdersSheet> OrdersSheetSettings::GetOriginStyle() const
{
    if (m_followsTheme)
        return ModuleStyle();
    if (std::shared_ptr<StyleOrdersSheet> named = FindNamedStyle(m_originStyleId))
        return named;
    return ModuleStyle();
}

void OrdersSheetSettings::SetStyleEditState(int styleId, bool editing)
{
    m_styleEditing = editing;
    if (!m_ownStyle)
        m_ownStyle = StyleOrdersSheet::CreateInstance();
    if (editing)
    {
        // The backup is taken only once per edit session. Browsing several styles therefore still
        // restores the style the window had before the first preview.
        if (!m_styleBackup)
        {
            m_styleBackup = StyleOrdersSheet::CreateInstance();
            m_styleBackup->CopyFrom(*m_ownStyle, true);
        }
        const std::shared_ptr<StyleOrdersSheet> chosen = FindNamedStyle(styleId);
        m_chosenStyleId = styleId;
        // The restore id during editing keeps the own style as it is and only records the choice.
        if (styleId != kRestoreBackupStyleId)
            m_ownStyle->CopySettingsFromSelectedStyle(chosen);
        return;
    }
    // Only a preview in progress is taken back: the backup holds the window's style with the
    // user's own colours and fonts, which a gallery left without a preview must not touch.
    if (styleId != kRestoreBackupStyleId || !m_styleBackup)
        return;
    m_ownStyle->CopyFrom(*m_styleBackup, true);
    m_styleBackup.reset();
}

void OrdersSheetSettings::EndStyleEdit()
{
    m_styleEditing = false;
    // The last chosen id becomes the origin. Id 0 means no choice: the sheet then follows the
    // theme and takes the module style's settings.
    m_originStyleId = m_chosenStyleId;
    // A style the user chose stays when a theme loads; without one the sheet shows the theme's.
    m_followsTheme = m_originStyleId == 0;
    if (m_originStyleId == 0 && m_ownStyle)
        m_ownStyle->CopySettingsFromSelectedStyle(ModuleStyle());
    m_styleBackup.reset();
}

std::shared_ptr<StyleBase> OrdersSheetSettings::GetColumnStyleAt(int pos) const
{
    // The column is looked up by display position in the table's current mode.
    return OrdersSheetTableSettings::GetColumnStyle(m_table.GetColumnForDisplayPos(m_table.GetMode(), pos));
}

std::shared_ptr<StyleBase> OrdersSheetSettings::GetColumnOwnStyleAt(int pos) const
{
    return m_table.GetColumnForDisplayPos(m_table.GetMode(), pos).style;
}

int OrdersSheetSettings::GetEffectiveColorMode() const
{
    // Only kColorModeFromStyle defers to the shown style's colour mode parameter.
    if (colorMode != kColorModeFromStyle)
        return colorMode;
    return GetStyle()->GetValue(StyleOrdersSheet::ParamColorMode);
}

std::shared_ptr<StyleBase> OrdersSheetSettings::GetCellTextStyle(int pos, const QString& rowKey, int rowIndex,
                                                                int columnIndex) const
{
    const std::shared_ptr<StyleBase> columnStyle = GetColumnStyleAt(pos);
    const std::shared_ptr<StyleBase> actionStyle =
        rowKey.isEmpty() ? nullptr : m_table.GetRowsStyleSet().GetStyle(RowStyleAction(m_table.GetMode()), rowKey);
    const int mode = GetEffectiveColorMode();
    // A row style beats a column style only when colouring by rows; in other modes the column
    // style wins.
    if (columnStyle || actionStyle)
    {
        if (mode == kColorModeByRows)
            return actionStyle ? actionStyle : columnStyle;
        return columnStyle ? columnStyle : actionStyle;
    }
    const std::shared_ptr<StyleOrdersSheet> style = GetStyle();
    if (rowIndex == -1)
        return style->GetRelatedStyle(StyleOrdersSheet::RelationCurrValueRow);
    // Parity follows the row index when colouring by rows and the column index otherwise. For
    // example, in a non-row mode column index 3 gives RelationEvenRow.
    return style->GetRelatedStyle(ParityRelation(mode == kColorModeByRows ? rowIndex : columnIndex));
}

std::shared_ptr<StyleBase> OrdersSheetSettings::GetRowTextStyle(bool byAction, const QString& rowKey, int pos,
                                                               int rowIndex) const
{
    // An empty key skips both the row set and the column style and goes straight to the parity
    // row.
    if (!rowKey.isEmpty())
    {
        std::shared_ptr<StyleBase> style = byAction
                                               ? m_table.GetRowsStyleSet().GetStyle(RowStyleAction(m_table.GetMode()), rowKey)
                                               : GetColumnOwnStyleAt(pos);
        if (style)
            return style;
    }
    return GetStyle()->GetRelatedStyle(ParityRelation(rowIndex));
}

void OrdersSheetSettings::StepFontSize(StyleBase& style, bool grow)
{
    const GdiObject object = style.GetGdiObject(StyleTextField::ParamFont);
    if (!object.Font())
        return;
    LogFont font = *object.Font();
    // The height is compared without sign, since a font height can be stored negative.
    const int height = std::abs(font.lfHeight);
    int size = grow ? kFontSizes[std::size(kFontSizes) - 1] : kFontSizes[0];
    // Growing takes the first size above the height: 13 goes to 14, and 72 has no larger size so
    // stays 72.
    if (grow)
    {
        for (int candidate : kFontSizes)
        {
            if (candidate > height)
            {
                size = candidate;
                break;
            }
        }
    }
    else
    {
        // Shrinking takes the last size below the height: 13 goes to 12, and 6 stays 6.
        for (int candidate : kFontSizes)
        {
            if (candidate < height)
                size = candidate;
        }
    }
    // The negative height asks for a character height of exactly that size. Both font parameter
    // ids are marked changed, so the new size survives later style updates.
    font.lfHeight = -size;
    style.SetGdiObject(StyleTextField::ParamFont, font);
    style.SetChangedParameter(StyleTextField::ParamFont);
    style.SetChangedParameter(StyleOrdersSheet::kFontParameterId);
}

void OrdersSheetSettings::RestoreStyleParameter(int kind, int parameterId)
{
    int rowIndex = -1;
    switch (kind)
    {
    case kRowKindOdd: rowIndex = StyleOrdersSheet::RelationOddRow; break;
    case kRowKindEven: rowIndex = StyleOrdersSheet::RelationEvenRow; break;
    case kRowKindCurrValue: rowIndex = StyleOrdersSheet::RelationCurrValueRow; break;
    default: return;
    }
    if (!m_ownStyle)
        return;
    // The parameter of the chosen row is copied from the origin style into the own style. A
    // missing own style leaves nothing to restore.
    StyleOrdersSheet::CopyRowStyleParameter(parameterId, rowIndex, *m_ownStyle, *GetOriginStyle());
    // The sheet may have stayed on an earlier theme while it held the user's choice.
    if (m_followsTheme && !HasOwnStyleEdits())
        RestoreThemeStyle();
}
