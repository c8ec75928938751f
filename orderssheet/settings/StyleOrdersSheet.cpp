/*
 * Holds the orders-sheet window style: grid visibility and pen, cursor and highlight colours, the
 * striping mode, fifteen chart colours, and three text-field row styles held as relations 0..2.
 * Reads go through GetValue, which lets an optional override win over the stored value. For the
 * cursor colour a transient value wins over both. Writes through SetValue, SetGdiObject,
 * SetColourValue and ClearColourValue invalidate the preview when they change something. Serialize
 * and Unserialize use a settings node and share the key constants below. PaintPreview draws a
 * sample grid from the effective pen and the row styles.
 */
#include "orderssheet/settings/StyleOrdersSheet.h"

#include "core/engine/InvalidArgException.h"
#include "platform/base/BinaryStringSerializer.h"
#include "platform/settings/Settings.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTextField.h"

#include <QFontMetrics>
#include <QPainter>

#include <limits>

namespace
{
using StyleDefaults::Rgb;

// Settings keys shared by Serialize and Unserialize; a rename here changes which stored values
// load.
const QString kGridPenKey = QStringLiteral("GridPen");
const QString kGridPenCapKey = QStringLiteral("GridPenCap");
const QString kVGridVisibleCapKey = QStringLiteral("VGridVisibleCap");
const QString kHGridVisibleCapKey = QStringLiteral("HGridVisibleCap");
const QString kCursorColorCapKey = QStringLiteral("CursorColorCap");
const QString kHighLightCapKey = QStringLiteral("HighLightCap");
const QString kHighLightColorCapKey = QStringLiteral("HighLightColorCap");
const QString kColorModeCapKey = QStringLiteral("ColorModeCap");
const QString kHGridVisibleKey = QStringLiteral("HGridVisible");
const QString kVGridVisibleKey = QStringLiteral("VGridVisible");
const QString kCursorColorKey = QStringLiteral("CursorColor");
const QString kColorModeKey = QStringLiteral("ColorMode");
const QString kHighLightKey = QStringLiteral("HighLight");
const QString kHighLightColorKey = QStringLiteral("HighLightColor");
const QString kOwnStylesKey = QStringLiteral("OwnStyles");

// Indexed by relation id (odd 0, even 1, current value 2), so the order must match the Relation
// enum.
const std::array<QString, 3> kRowStyleKeys = {QStringLiteral("OddRowStyle"), QStringLiteral("EvenRowStyle"),
                                              QStringLiteral("RowCurrValueStyle")};

// Pairs a chart colour parameter id with the settings key it is stored under.
struct ChartColour
{
    // A Param...Color id in the range kFirstChartColour..kFirstChartColour + kChartColourCount -
    // 1.
    int id;
    const char* key;
};

// In the order they are written.
const ChartColour kChartColours[] = {
    {StyleOrdersSheet::ParamChartSellRealValColor, "ChartSellRealValColor"},
    {StyleOrdersSheet::ParamChartBuyRealValColor, "ChartBuyRealValColor"},
    {StyleOrdersSheet::ParamChartSellTotalValColor, "ChartSellTotalValColor"},
    {StyleOrdersSheet::ParamChartBuyTotalValColor, "ChartBuyTotalValColor"},
    {StyleOrdersSheet::ParamChartSummPanelBkgColor, "ChartSummPanelBkgColor"},
    {StyleOrdersSheet::ParamChartSummWindowBkgColor, "ChartSummWindowBkgColor"},
    {StyleOrdersSheet::ParamChartSummWindowTextColor, "ChartSummWindowTextColor"},
    {StyleOrdersSheet::ParamChartSummWindowRealSellValColor, "ChartSummWindowRealSellValColor"},
    {StyleOrdersSheet::ParamChartSummWindowRealBuyValColor, "ChartSummWindowRealBuyValColor"},
    {StyleOrdersSheet::ParamChartSummWindowFrameColor, "ChartSummWindowFrameColor"},
    {StyleOrdersSheet::ParamChartSummChartGridColor, "ChartSummChartGridColor"},
    {StyleOrdersSheet::ParamChartSummChartBkgColor, "ChartSummChartBkgColor"},
    {StyleOrdersSheet::ParamChartSummIndexSellColor, "ChartSummIndexSellColor"},
    {StyleOrdersSheet::ParamChartSummIndexBuyColor, "ChartSummIndexBuyColor"},
    {StyleOrdersSheet::ParamChartSummIndexBkgColor, "ChartSummIndexBkgColor"},
};

// The CSS colours the chart defaults are named after, and the workspace grey of the frame.
constexpr qint32 kLightSteelBlue = Rgb(176, 196, 222);
// Used only as constructor defaults for the chart colours.
constexpr qint32 kOrangeRed = Rgb(255, 69, 0);
constexpr qint32 kGhostWhite = Rgb(248, 248, 255);
constexpr qint32 kBrown = Rgb(165, 42, 42);
constexpr qint32 kAppWorkspace = Rgb(171, 171, 171);
// Restyle puts this on the light look in place of the kind's pure red cursor.
constexpr qint32 kLightCursor = Rgb(190, 0, 0);
// Restyle's panel background for the light look.
constexpr qint32 kLightPanel = Rgb(220, 231, 246);

// Maps a stored or requested mode to a valid one: 2 gives ByColumns, and any other value (0, 1, 3,
// -1) gives ByRows.
qint32 ColourMode(qint32 value)
{
    return value == StyleOrdersSheet::ByColumns ? StyleOrdersSheet::ByColumns : StyleOrdersSheet::ByRows;
}

// Returns true and sets value only when the key holds a whole number that fits 32 bits, signed or
// unsigned; otherwise value is left as it was.
bool ReadNumber(const Settings& node, const QString& key, qint32& value)
{
    if (!node.Exists(key))
        return false;
    bool ok = false;
    const qlonglong number = node[key].ToString().trimmed().toLongLong(&ok);
    // Accepts qint32::min up to quint32::max, so colours written as unsigned still load. For
    // example, "4294967295" passes, while "4294967296" and "-2147483649" fail.
    if (!ok || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<quint32>::max())
        return false;
    // Going through quint32 wraps the unsigned half into negative values: 4294967295 becomes -1
    // and -5 stays -5.
    value = qint32(quint32(number));
    return true;
}

// A stored pen is taken only when it decodes whole and names a pen style that exists.
std::optional<LogPen> ReadPen(const Settings& node, const QString& key)
{
    // Default-constructed and filled in only by a successful decode.
    LogPen pen;
    if (!node.Exists(key) || !BinaryStringSerializer::ConvertTextToBin(node[key].ToString(), pen) ||
        pen.lopnStyle > LogPen::kStyleInsideFrame)
        return std::nullopt;
    return pen;
}

// Sample cells of the preview: 11 rows of 6 columns. Row 5 is the current-value row, which holds
// only the price.
const QString kPreviewTexts[11][6] = {
    {"5", "0.45", "500", "225,00", "08:56:06", "2012-01-08"}, {"4", "0.44", "400", "176,00", "09:20:10", "2012-01-09"},
    {"3", "0.44", "400", "176,00", "10:33:25", "2012-01-09"}, {"2", "0.43", "200", "86,00", "11:45:15", "2012-01-10"},
    {"1", "0.43", "300", "129,00", "16:45:15", "2012-01-10"}, {"", "0.42", "", "", "", ""},
    {"1", "0.41", "100", "41,00", "07:45:15", "2012-01-10"},  {"2", "0.41", "200", "82,00", "10:25:32", "2012-01-10"},
    {"3", "0.40", "150", "60,00", "10:55:22", "2012-01-10"},  {"4", "0.40", "300", "120,00", "11:15:16", "2012-01-08"},
    {"5", "0.39", "200", "78,00", "17:08:54", "2012-01-06"},
};
// Must agree with the dimensions of kPreviewTexts.
constexpr int kPreviewRows = 11;
constexpr int kPreviewColumns = 6;
// The row PaintPreview always draws with the current-value row style, whatever the striping mode.
constexpr int kPreviewCurrValueRow = 5;

// The text-field style's font, or a default QFont when the style has none.
QFont CellFont(const StyleBase& style)
{
    const GdiObject font = style.GetGdiObject(StyleTextField::ParamFont);
    return font.Font() ? font.Font()->ToQFont() : QFont();
}

// The colours of a look other than the light one (the kind's own defaults).
struct SheetLook
{
    qint32 text;
    qint32 rise;
    qint32 fall;
    // Also used for the new-order text colour of every row.
    qint32 fresh;  // the text of a new order, and the summary's buy values
    qint32 odd;
    qint32 even;
    qint32 currentValue;
    qint32 lines;
    qint32 cursor;
    qint32 panel;
    qint32 window;
};

// Gives a row style the look's text colours and one background for all four background states:
// plain, rise, fall and new order.
void RestyleRow(StyleBase& row, const SheetLook& look, qint32 background)
{
    row.SetValue(StyleTextField::ParamFontColor, look.text);
    for (int id : {StyleTextField::ParamBkColor, StyleTextField::ParamBkColorRise, StyleTextField::ParamBkColorFall,
                   StyleTextField::ParamBkColorNewOrder})
        row.SetValue(id, background);
    row.SetValue(StyleTextField::ParamFontColorRise, look.rise);
    row.SetValue(StyleTextField::ParamFontColorFall, look.fall);
    row.SetValue(StyleTextField::ParamFontColorNewOrder, look.fresh);
}

// Passed to DefaultStyles as the hook that adapts a new default style to a theme look. The light
// look only adjusts two colours on top of the constructor's defaults.
void Restyle(StyleBase& style, DefaultStyles::Look look)
{
    static const SheetLook dark = {Rgb(230, 230, 230), Rgb(0, 220, 0), Rgb(255, 80, 80), Rgb(120, 170, 255),
                                   Rgb(0, 0, 0),       Rgb(28, 28, 28), Rgb(45, 34, 0),   Rgb(70, 70, 70),
                                   Rgb(255, 255, 0),   Rgb(40, 40, 40), Rgb(20, 20, 20)};
    static const SheetLook silver = {Rgb(25, 30, 40),    Rgb(0, 100, 0),      Rgb(180, 0, 0),      Rgb(0, 50, 160),
                                     Rgb(240, 242, 245), Rgb(226, 230, 236),  Rgb(246, 236, 206),  Rgb(176, 182, 192),
                                     Rgb(40, 70, 140),   Rgb(200, 205, 214),  Rgb(248, 249, 251)};
    // Light returns early, so its rows keep the text-field defaults.
    if (look == DefaultStyles::Look::Light)
    {
        // The kind's pure red frame is too pale on the white rows to find the cursor by.
        style.SetValue(StyleOrdersSheet::ParamCursorColor, kLightCursor);
        // The kind's workspace grey would stand as a dark block among the light theme's panes.
        style.SetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor, kLightPanel);
        return;
    }
    // Any look other than Light and Dark takes the silver colours.
    const SheetLook& colours = look == DefaultStyles::Look::Dark ? dark : silver;
    // GetOwnStyle is dereferenced unchecked; the constructor adds all three relations, so they
    // exist for a freshly created style.
    RestyleRow(*style.GetOwnStyle(StyleOrdersSheet::RelationOddRow), colours, colours.odd);
    RestyleRow(*style.GetOwnStyle(StyleOrdersSheet::RelationEvenRow), colours, colours.even);
    RestyleRow(*style.GetOwnStyle(StyleOrdersSheet::RelationCurrValueRow), colours, colours.currentValue);
    style.SetValue(StyleOrdersSheet::ParamGridPenColor, colours.lines);
    style.SetValue(StyleOrdersSheet::ParamCursorColor, colours.cursor);
    style.SetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor, colours.panel);
    style.SetValue(StyleOrdersSheet::ParamChartSummWindowBkgColor, colours.window);
    // The summary window's text, sell and buy colours reuse the row text, fall and new-order
    // colours, so the summary matches the rows.
    style.SetValue(StyleOrdersSheet::ParamChartSummWindowTextColor, colours.text);
    style.SetValue(StyleOrdersSheet::ParamChartSummWindowRealSellValColor, colours.fall);
    style.SetValue(StyleOrdersSheet::ParamChartSummWindowRealBuyValColor, colours.fresh);
    style.SetValue(StyleOrdersSheet::ParamChartSummChartBkgColor, colours.window);
}
}

// Grid pen solid, 1 wide, black; cursor and highlight pure red. Grid lines and highlight start on
// through the field initialisers.
StyleOrdersSheet::StyleOrdersSheet()
    : m_pen(StyleDefaults::Pen(LogPen::kStyleSolid, 1, Rgb(0, 0, 0)))
    , m_cursorColor(Rgb(255, 0, 0))
    , m_highLightColor(Rgb(255, 0, 0))
{
    // Keyed by id, not position, so the list order need not follow the enum.
    const std::pair<int, qint32> chartDefaults[] = {
        {ParamChartBuyRealValColor, kLightSteelBlue},
        {ParamChartSellRealValColor, kOrangeRed},
        {ParamChartBuyTotalValColor, Rgb(0, 0, 255)},
        {ParamChartSellTotalValColor, Rgb(255, 0, 0)},
        {ParamChartSummPanelBkgColor, kAppWorkspace},
        {ParamChartSummWindowBkgColor, kGhostWhite},
        {ParamChartSummWindowFrameColor, kBrown},
        {ParamChartSummWindowTextColor, 0},
        // Written on the summary window's background: a red dark enough to read on it.
        {ParamChartSummWindowRealSellValColor, Rgb(200, 0, 0)},
        {ParamChartSummWindowRealBuyValColor, Rgb(0, 0, 255)},
        {ParamChartSummChartBkgColor, kGhostWhite},
        {ParamChartSummChartGridColor, Rgb(100, 100, 100)},
        {ParamChartSummIndexSellColor, Rgb(255, 0, 0)},
        {ParamChartSummIndexBuyColor, Rgb(0, 0, 255)},
        {ParamChartSummIndexBkgColor, Rgb(100, 100, 100)},
    };
    // Maps each id to its slot: ParamChartBuyRealValColor (8) goes to index 0 and
    // ParamChartSummIndexBkgColor (22) to index 14.
    for (const auto& [id, colour] : chartDefaults)
        m_chartColours[std::size_t(id - kFirstChartColour)] = colour;
    // Each row relation starts with its own new text-field style. Restyle and Unserialize rely on
    // these existing.
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
        AddRelation(relationId, StyleTextField::CreateInstance());
}

// The theme defaults are added only when StyleKinds::Register returns true.
void StyleOrdersSheet::RegisterKind(const QString& moduleName)
{
    if (StyleKinds::Register(Type, TypeName, [] { return CreateInstance(); }))
        DefaultStyles::AddKind(Type, QStringLiteral("arkusz zleceń"), moduleName, Restyle);
}

std::shared_ptr<StyleOrdersSheet> StyleOrdersSheet::CreateInstance()
{
    return std::make_shared<StyleOrdersSheet>();
}

void StyleOrdersSheet::SetRelatedStyle(int relationId, const std::shared_ptr<StyleBase>& style)
{
    // Only relations 0..2 are accepted. The base overload, which the header brings in with using,
    // does no such check.
    if (relationId < RelationOddRow || relationId > RelationCurrValueRow)
        throw InvalidArgException(QStringLiteral("StyleOrdersSheet::SetRelatedStyle: nieznany styl wiersza %1").arg(relationId));
    StyleBase::SetRelatedStyle(relationId, style);
}

// Reads one grid-pen component as a parameter value: the colour as its raw COLORREF, the style, or
// the horizontal width. Unknown ids give 0.
qint32 StyleOrdersSheet::PenComponent(const LogPen& pen, int id)
{
    switch (id)
    {
    case ParamGridPenColor: return qint32(pen.lopnColor.Value());
    case ParamGridPenStyle: return qint32(pen.lopnStyle);
    case ParamGridPenWidth: return pen.lopnWidth.x;
    default: return 0;
    }
}

// Inverse of PenComponent. An unknown id leaves the pen unchanged.
void StyleOrdersSheet::SetPenComponent(LogPen& pen, int id, qint32 value)
{
    switch (id)
    {
    case ParamGridPenColor: pen.lopnColor = ColorRef(quint32(value)); break;
    case ParamGridPenStyle: pen.lopnStyle = quint32(value); break;
    // Only the x of the width is set; y stays as it was.
    case ParamGridPenWidth: pen.lopnWidth.x = value; break;
    default: break;
    }
}

// An override, when present, wins over the stored value. Booleans come back as 0 or 1.
qint32 StyleOrdersSheet::GetValue(int id) const
{
    switch (id)
    {
    case ParamHGridVisible: return m_hGridVisibleCap ? qint32(*m_hGridVisibleCap) : m_hGridVisible;
    case ParamVGridVisible: return m_vGridVisibleCap ? qint32(*m_vGridVisibleCap) : m_vGridVisible;
    // Precedence is transient, then override, then stored. For example, a transient blue shows
    // even when the override is red.
    case ParamCursorColor:
        if (m_transientCursorColor)
            return *m_transientCursorColor;
        return m_cursorColorCap ? *m_cursorColorCap : m_cursorColor;
    case ParamColorMode: return m_colorModeCap ? *m_colorModeCap : m_colorMode;
    case ParamHighLight: return m_highLightCap ? qint32(*m_highLightCap) : m_highLight;
    case ParamHighLightColor: return m_highLightColorCap ? *m_highLightColorCap : m_highLightColor;
    case ParamGridPenColor:
    case ParamGridPenStyle:
    // The pen components come from the override pen when it is set, so the three stay consistent
    // with each other.
    case ParamGridPenWidth: return PenComponent(EffectivePen(), id);
    default:
        // Chart colours have no override and read straight from the array.
        if (id >= kFirstChartColour && id < kFirstChartColour + kChartColourCount)
            return m_chartColours[std::size_t(id - kFirstChartColour)];
        return 0;
    }
}

// Changes the stored value only; an override for the same id still masks it in GetValue.
void StyleOrdersSheet::SetValue(int id, qint32 value)
{
    switch (id)
    {
    // Only exactly 1 turns the flag on: 2 or -1 turn it off.
    case ParamHGridVisible: m_hGridVisible = value == 1 ? 1 : 0; break;
    case ParamVGridVisible: m_vGridVisible = value == 1 ? 1 : 0; break;
    case ParamHighLight: m_highLight = value == 1 ? 1 : 0; break;
    case ParamCursorColor: m_cursorColor = value; break;
    case ParamColorMode: m_colorMode = ColourMode(value); break;
    case ParamHighLightColor: m_highLightColor = value; break;
    case ParamGridPenColor:
    case ParamGridPenStyle:
    case ParamGridPenWidth: SetPenComponent(m_pen, id, value); break;
    default:
        // Unknown ids return before the preview is invalidated.
        if (id < kFirstChartColour || id >= kFirstChartColour + kChartColourCount)
            return;
        m_chartColours[std::size_t(id - kFirstChartColour)] = value;
    }
    InvalidatePreview();
}

// Only ParamGridPen has a GDI object; other ids give an empty one.
GdiObject StyleOrdersSheet::GetGdiObject(int id) const
{
    return id == ParamGridPen ? GdiObject(EffectivePen()) : GdiObject();
}

void StyleOrdersSheet::SetGdiObject(int id, const GdiObject& object)
{
    // A non-pen object or another id is ignored, and the override pen, if set, still masks the
    // change.
    if (id != ParamGridPen || !object.Pen())
        return;
    m_pen = *object.Pen();
    InvalidatePreview();
}

// Sets the window's own override for id. The cursor colour goes to the transient value and is
// therefore never written by Serialize.
void StyleOrdersSheet::SetColourValue(int id, qint32 value)
{
    switch (id)
    {
    case ParamHGridVisible: m_hGridVisibleCap = value == 1; break;
    case ParamVGridVisible: m_vGridVisibleCap = value == 1; break;
    case ParamHighLight: m_highLightCap = value == 1; break;
    case ParamCursorColor:
        // kNoColour is the sentinel that clears the transient colour without touching the stored
        // cursor override.
        if (value == kNoColour)
            m_transientCursorColor.reset();
        else
            m_transientCursorColor = value;
        break;
    case ParamColorMode: m_colorModeCap = value; break;
    case ParamHighLightColor: m_highLightColorCap = value; break;
    case ParamGridPenColor:
    case ParamGridPenStyle:
    case ParamGridPenWidth:
    {
        // Starts from the effective pen, so earlier override components survive. For example, an
        // override width of 2 stays when only the colour is then overridden.
        LogPen pen = EffectivePen();
        SetPenComponent(pen, id, value);
        m_penCap = pen;
        break;
    }
    default: return;
    }
    InvalidatePreview();
}

// Removes an override so the stored value shows through again.
void StyleOrdersSheet::ClearColourValue(int id)
{
    switch (id)
    {
    case ParamHGridVisible: m_hGridVisibleCap.reset(); break;
    case ParamVGridVisible: m_vGridVisibleCap.reset(); break;
    case ParamCursorColor:
        // Clears both layers of the cursor colour, so GetValue falls back to m_cursorColor.
        m_transientCursorColor.reset();
        m_cursorColorCap.reset();
        break;
    case ParamColorMode: m_colorModeCap.reset(); break;
    case ParamHighLightColor: m_highLightColorCap.reset(); break;
    case ParamGridPenOverride: m_penCap.reset(); break;
    case ParamGridPenColor:
    case ParamGridPenStyle:
    case ParamGridPenWidth:
        // Keeps the override pen but copies that one component back from the own pen. Width 3 in
        // the override and 1 in the own pen becomes width 1, and the other components keep their
        // override values.
        if (m_penCap)
            SetPenComponent(*m_penCap, id, PenComponent(m_pen, id));
        break;
    // Ids without an override, ParamHighLight among them, return without invalidating the preview.
    default: return;
    }
    InvalidatePreview();
}

// Writes the own pen and stored values always, and each override only when it is set. A missing
// key later means there is no override.
void StyleOrdersSheet::Serialize(Settings& node) const
{
    StyleBase::Serialize(node);
    node[kGridPenKey] = BinaryStringSerializer::ConvertBinToText(m_pen);
    if (m_penCap)
        node[kGridPenCapKey] = BinaryStringSerializer::ConvertBinToText(*m_penCap);
    if (m_vGridVisibleCap)
        node[kVGridVisibleCapKey] = *m_vGridVisibleCap;
    if (m_hGridVisibleCap)
        node[kHGridVisibleCapKey] = *m_hGridVisibleCap;
    if (m_cursorColorCap)
        node[kCursorColorCapKey] = std::uint32_t(*m_cursorColorCap);
    if (m_highLightCap)
        node[kHighLightCapKey] = *m_highLightCap;
    if (m_highLightColorCap)
        node[kHighLightColorCapKey] = std::uint32_t(*m_highLightColorCap);
    if (m_colorModeCap)
        node[kColorModeCapKey] = std::int32_t(*m_colorModeCap);
    node[kHGridVisibleKey] = std::int32_t(m_hGridVisible);
    node[kVGridVisibleKey] = std::int32_t(m_vGridVisible);
    node[kCursorColorKey] = std::uint32_t(m_cursorColor);
    node[kColorModeKey] = std::int32_t(m_colorMode);
    node[kHighLightKey] = std::int32_t(m_highLight);
    node[kHighLightColorKey] = std::uint32_t(m_highLightColor);
    // Chart colours are written in kChartColours order.
    for (const ChartColour& colour : kChartColours)
        node[colour.key] = std::uint32_t(GetValue(colour.id));
    // Row styles go to two places: the related, possibly shared, style under its row key, and the
    // style's own copy under OwnStyles.
    Settings& ownStyles = node[kOwnStylesKey];
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
        SerializeStyle(GetRelatedStyle(relationId), node[kRowStyleKeys[std::size_t(relationId)]]);
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
        SafeSerialize(GetOwnStyle(relationId), ownStyles[kRowStyleKeys[std::size_t(relationId)]]);
}

// Every key is optional. Base data loads first, then pens, overrides, plain values, chart colours,
// own row styles and finally the related row styles.
void StyleOrdersSheet::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    // An undecodable pen or an unknown pen style leaves the pen as it was.
    if (std::optional<LogPen> pen = ReadPen(node, kGridPenKey))
        m_pen = *pen;
    if (std::optional<LogPen> pen = ReadPen(node, kGridPenCapKey))
        m_penCap = pen;
    if (node.Exists(kVGridVisibleCapKey))
        m_vGridVisibleCap = node[kVGridVisibleCapKey].ToBool();
    if (node.Exists(kHGridVisibleCapKey))
        m_hGridVisibleCap = node[kHGridVisibleCapKey].ToBool();
    // Loads into the stored cursor override, not the transient colour.
    if (qint32 value = 0; ReadNumber(node, kCursorColorCapKey, value))
        m_cursorColorCap = value;
    if (node.Exists(kHighLightCapKey))
        m_highLightCap = node[kHighLightCapKey].ToBool();
    if (qint32 value = 0; ReadNumber(node, kHighLightColorCapKey, value))
        m_highLightColorCap = value;
    // Passes through ColourMode, so an unknown stored mode becomes ByRows.
    if (qint32 value = 0; ReadNumber(node, kColorModeCapKey, value))
        m_colorModeCap = ColourMode(value);
    // A key that is missing or unreadable keeps the parameter as it was.
    const std::pair<const QString&, int> plain[] = {
        {kHGridVisibleKey, ParamHGridVisible}, {kVGridVisibleKey, ParamVGridVisible}, {kCursorColorKey, ParamCursorColor},
        {kColorModeKey, ParamColorMode},       {kHighLightKey, ParamHighLight},       {kHighLightColorKey, ParamHighLightColor},
    };
    // Goes through SetValue so that flags are normalised to 0/1 and the mode is validated, just as
    // for a live change.
    for (const auto& [key, id] : plain)
    {
        if (qint32 value = 0; ReadNumber(node, key, value))
            SetValue(id, value);
    }
    for (const ChartColour& colour : kChartColours)
    {
        // Unreadable chart colours keep the constructor defaults.
        if (qint32 value = 0; ReadNumber(node, colour.key, value))
            SetValue(colour.id, value);
    }
    // Own row styles are filled before any related style is restored from its key.
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
        SafeUnserialize(GetOwnStyle(relationId), node[kOwnStylesKey][kRowStyleKeys[std::size_t(relationId)]]);
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
    {
        const QString& key = kRowStyleKeys[std::size_t(relationId)];
        // A missing row key leaves that relation as it is.
        if (node.Exists(key))
            RestoreStyle(relationId, node[key], StyleTextField::Type);
    }
    // Invalidated once more at the end, which also covers the own row styles that SafeUnserialize
    // filled.
    InvalidatePreview();
}

// Ignores null, itself, and styles of another kind.
void StyleOrdersSheet::CopySettingsFromSelectedStyle(const std::shared_ptr<const StyleBase>& source)
{
    if (!source || source.get() == this || source->GetType() != Type)
        return;
    StyleBase::CopySettingsFromSelectedStyle(source);
    // Each parameter with a window override keeps its stored value. The override would mask a
    // copied value anyway.
    if (!m_penCap)
        SetGdiObject(ParamGridPen, source->GetGdiObject(ParamGridPen));
    if (!m_hGridVisibleCap)
        SetValue(ParamHGridVisible, source->GetValue(ParamHGridVisible));
    if (!m_vGridVisibleCap)
        SetValue(ParamVGridVisible, source->GetValue(ParamVGridVisible));
    if (!m_cursorColorCap)
        SetValue(ParamCursorColor, source->GetValue(ParamCursorColor));
    if (!m_colorModeCap)
        SetValue(ParamColorMode, source->GetValue(ParamColorMode));
    // Highlight, highlight colour and the chart colours are copied even when an override is set;
    // GetValue still shows the override.
    SetValue(ParamHighLight, source->GetValue(ParamHighLight));
    SetValue(ParamHighLightColor, source->GetValue(ParamHighLightColor));
    for (int id = kFirstChartColour; id < kFirstChartColour + kChartColourCount; ++id)
        SetValue(id, source->GetValue(id));
}

// Example: this cursor colour is red and the source's is blue. Red becomes the transient colour
// and blue the stored one, so the window still shows red.
void StyleOrdersSheet::UpdateChangedParameter(const StyleBase& source, int id)
{
    const qint32 value = source.GetValue(id);
    // An equal value sets no override, so the window keeps following the shared style.
    if (value == GetValue(id))
        return;
    SetColourValue(id, GetValue(id));
    SetValue(id, value);
}

// The override pen is cleared first, so the pen components compare against the own pen. With own
// width 1 and source width 2, the override pen takes width 1 and the own pen width 2.
void StyleOrdersSheet::UpdateChangedParameters(const StyleBase& source)
{
    ClearColourValue(ParamGridPenOverride);
    StyleBase::UpdateChangedParameters(source);
    // Each relation points back at its own row style before the parameters are compared.
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
        StyleBase::SetRelatedStyle(relationId, GetOwnStyle(relationId));
    for (int id : {ParamHGridVisible, ParamVGridVisible, ParamCursorColor, ParamGridPenColor, ParamGridPenStyle,
                   ParamGridPenWidth, ParamHighLight, ParamHighLightColor, ParamColorMode})
        UpdateChangedParameter(source, id);
}

bool StyleOrdersSheet::HasOwnChoices() const
{
    // The transient cursor colour is left out of this test.
    if (m_cursorColorCap || m_hGridVisibleCap || m_vGridVisibleCap || m_penCap || m_highLightCap || m_highLightColorCap ||
        m_colorModeCap || HasChangedParameters())
        return true;
    // A changed mark in any related row style counts as an own choice too.
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
    {
        const std::shared_ptr<StyleBase> row = GetRelatedStyle(relationId);
        if (row && row->HasChangedParameters())
            return true;
    }
    return false;
}

// The stored values themselves are kept; only the marks of ownership go.
void StyleOrdersSheet::ForgetOwnChoices()
{
    m_transientCursorColor.reset();
    m_cursorColorCap.reset();
    m_hGridVisibleCap.reset();
    m_vGridVisibleCap.reset();
    m_penCap.reset();
    m_highLightCap.reset();
    m_highLightColorCap.reset();
    m_colorModeCap.reset();
    ClearChangedParameters();
    for (int relationId : {RelationOddRow, RelationEvenRow, RelationCurrValueRow})
    {
        if (const std::shared_ptr<StyleBase> row = GetRelatedStyle(relationId))
            row->ClearChangedParameters();
    }
    InvalidatePreview();
}

// Font id 11 copies the font GDI object rather than a value, since the font is not an integer
// parameter.
void StyleOrdersSheet::CopyTextFieldParameter(const StyleBase& source, StyleBase& target, int parameterId)
{
    if (parameterId == kFontParameterId)
        target.SetGdiObject(StyleTextField::ParamFont, source.GetGdiObject(StyleTextField::ParamFont));
    else
        target.SetValue(parameterId, source.GetValue(parameterId));
}

// For the font id, the mark of the font object is cleared along with the mark of id 11.
void StyleOrdersSheet::ClearTextFieldChanged(StyleBase& style, int parameterId)
{
    style.SetChangedParameter(parameterId, false);
    if (parameterId == kFontParameterId)
        style.SetChangedParameter(StyleTextField::ParamFont, false);
}

void StyleOrdersSheet::CopyRowStyleParameter(int parameterId, int rowIndex, StyleOrdersSheet& target, const StyleBase& source)
{
    // Also returns when a row style is missing on either side, so a null relation causes no
    // failure.
    if (rowIndex < RelationOddRow || rowIndex > RelationCurrValueRow || source.GetType() != Type)
        return;
    const std::shared_ptr<StyleBase> targetRow = target.GetRelatedStyle(rowIndex);
    const std::shared_ptr<StyleBase> sourceRow = source.GetRelatedStyle(rowIndex);
    if (!targetRow || !sourceRow)
        return;
    CopyTextFieldParameter(*sourceRow, *targetRow, parameterId);
    ClearTextFieldChanged(*targetRow, parameterId);
    // The target's own preview is invalidated, because the row style's change does not reach it
    // through the target's setters.
    target.InvalidatePreview();
}

// Lays out the sample cells in two passes. The first measures each row's height and each column's
// width from the cells' fonts; the second fills, grids and writes the cells.
void StyleOrdersSheet::PaintPreview(QPainter& painter) const
{
    const QSize area = PreviewSourceSize();
    painter.fillRect(QRect(QPoint(0, 0), area), Qt::white);
    // Striping follows the stored mode, not its override.
    const bool byColumns = m_colorMode != ByRows;
    // For example, by columns: column 0 is even and column 3 odd, on every row except row 5.
    auto cellStyle = [&](int row, int column) -> std::shared_ptr<StyleBase> {
        if (row == kPreviewCurrValueRow)
            return GetRelatedStyle(RelationCurrValueRow);
        const int index = byColumns ? column : row;
        // A missing related style yields null; its cell is neither measured nor drawn.
        return GetRelatedStyle(index % 2 == 0 ? RelationEvenRow : RelationOddRow);
    };

    int heights[kPreviewRows] = {};
    int widths[kPreviewColumns] = {};
    for (int row = 0; row < kPreviewRows; ++row)
    {
        for (int column = 0; column < kPreviewColumns; ++column)
        {
            const std::shared_ptr<StyleBase> style = cellStyle(row, column);
            if (!style)
                continue;
            const QSize size = QFontMetrics(CellFont(*style)).size(Qt::TextSingleLine, kPreviewTexts[row][column]);
            // Padding of 2 pixels in height and 3 in width around the text.
            heights[row] = std::max(heights[row], size.height() + 2);
            widths[column] = std::max(widths[column], size.width() + 3);
        }
    }

    // A pen that cannot be turned into a QPen draws no grid lines.
    const QPen gridPen = EffectivePen().ToQPen().value_or(QPen(Qt::NoPen));
    int top = 0;
    for (int row = 0; row < kPreviewRows; ++row)
    {
        // A 3-pixel left margin.
        int left = 3;
        for (int column = 0; column < kPreviewColumns; ++column)
        {
            // The last column stretches to the right edge of the source area (220 wide), whatever
            // its measured width.
            const int right = column == kPreviewColumns - 1 ? area.width() : left + widths[column];
            const QRect cell(left, top, right - left, heights[row]);
            // Advances the position before the null check, so a skipped cell still takes its
            // place.
            left = right;
            const std::shared_ptr<StyleBase> style = cellStyle(row, column);
            if (!style)
                continue;
            // ToQColor is given white for the background and black for the text below.
            painter.fillRect(cell, ColorRef(quint32(style->GetValue(StyleTextField::ParamBkColor))).ToQColor(Qt::white));
            painter.setPen(gridPen);
            // Each cell draws only its left and top edges, so neighbouring cells never draw the
            // same line twice.
            if (GetValue(ParamVGridVisible))
                painter.drawLine(cell.topLeft(), cell.bottomLeft());
            if (GetValue(ParamHGridVisible))
                painter.drawLine(cell.topLeft(), cell.topRight());
            painter.setFont(CellFont(*style));
            painter.setPen(ColorRef(quint32(style->GetValue(StyleTextField::ParamFontColor))).ToQColor(Qt::black));
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, kPreviewTexts[row][column]);
        }
        top += heights[row];
    }
}
