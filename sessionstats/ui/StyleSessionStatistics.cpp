/*
 * Maps the style's parameter ids onto the highlight, grid-line and overall-bar fields through
 * GetValue/SetValue and GetGdiObject/SetGdiObject, and each known setter invalidates the preview.
 * Serialize and Unserialize use the same keys: the four text styles both as related and as own
 * styles, and, for the own style, a changed flag per parameter from kChangedMarks. Copy, update
 * and mark operations act only between styles of this type and treat the bar font under the
 * font-command id. The preview stacks a measured top-pane sample over a bar drawn from shared
 * sample figures.
 */
#include "sessionstats/ui/StyleSessionStatistics.h"

#include "platform/base/BinaryStringSerializer.h"
#include "platform/settings/Settings.h"
#include "sessionstats/engine/SessionStatisticsArguments.h"
#include "sessionstats/ui/OverallWindowItemBase.h"
#include "sessionstats/ui/OverallWindowPainter.h"
#include "sessionstats/ui/TopPanePreviewPainter.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTextField.h"

#include <QPainter>

#include <cstdlib>

namespace
{
// Number of text relations; it also bounds the relation ids accepted by SetRelatedStyle and
// GetRelatedStyle.
constexpr int kTextStyles = 4;
// Indexed by relation id, so the key order must follow the text ids 0 to 3.
const QString kTextKeys[kTextStyles] = {QStringLiteral("IncreasedGridText"), QStringLiteral("DecreasedGridText"),
                                        QStringLiteral("TurnoverGridText"), QStringLiteral("TransactionsGridText")};
const QString kOwnStylesKey = QStringLiteral("OwnStyles");

const QString kOverallKey = QStringLiteral("OverallWindow");

// Pairs a value parameter with the key its changed flag is saved under.
struct ChangedMark
{
    int id;
    const char* key;
};
// In the order they are written.
const ChangedMark kChangedMarks[] = {
    {StyleSessionStatistics::ParamHorzGridVisible, "Parameter_EHorizontalGridVisibility"},
    {StyleSessionStatistics::ParamVertGridVisible, "Parameter_EVerticalGridVisibility"},
    {StyleSessionStatistics::ParamGridLineStyle, "Parameter_EGridLineStyle"},
    {StyleSessionStatistics::ParamGridLineColor, "Parameter_EGridLineColor"},
    {StyleSessionStatistics::ParamGridLineWidth, "Parameter_EGridLineWidth"},
    {StyleSessionStatistics::ParamHighlightType, "Parameter_EHighLightType"},
    {StyleSessionStatistics::ParamHighlightColor, "Parameter_EHighlightColor"},
    {StyleSessionStatistics::ParamOverallFontColor, "Parameter_EOverallWindowTitleFontColor"},
    {StyleSessionStatistics::ParamOverallIncreaseColor, "Parameter_EOverallWindowIncreasedBarColor"},
    {StyleSessionStatistics::ParamOverallNoChangeColor, "Parameter_EOverallWindowNoChangeBarColor"},
    {StyleSessionStatistics::ParamOverallDecreaseColor, "Parameter_EOverallWindowDecreasedBarColor"},
    {StyleSessionStatistics::ParamOverallBkColor, "Parameter_EOverallWindowBkColor"},
};

// True for every id that has a plain qint32 value in GetValue: 4, 5, 7, 8, 10 to 14 and 16 to 18.
// The GDI ids 6 and 9, the font command 15 and the text relations 0 to 3 are excluded.
bool IsValueParameter(int id)
{
    return id == StyleSessionStatistics::ParamHighlightType || id == StyleSessionStatistics::ParamHighlightColor
           || id == StyleSessionStatistics::ParamHorzGridVisible || id == StyleSessionStatistics::ParamVertGridVisible
           || (id >= StyleSessionStatistics::ParamOverallFontColor && id <= StyleSessionStatistics::ParamOverallBkColor)
           || (id >= StyleSessionStatistics::ParamGridLineStyle && id <= StyleSessionStatistics::ParamGridLineWidth);
}

// The bar of the preview: three items with sample figures.
struct BottomPanePreview
{
    // In each item the fourth figure is the sum of the first three, e.g. 182 + 121 + 67 = 370.
    BottomPanePreview()
    {
        amounts.SetValues(182, 121, 67, 370);
        turnover.SetValues(912345678, 523456789, 98765432, 1534567899);
        transactions.SetValues(41250, 28730, 6120, 76100);
    }
    OverallWindowPainter painter;
    AssetsAmountOverallWindowItem amounts;
    TurnOverOverallWindowItem turnover;
    TransactionsCountOverallWindowItem transactions;
};

BottomPanePreview& BottomPreview()
{
    // Built on first use and shared by every style's preview; PaintPreview changes its row heights
    // before each draw.
    static BottomPanePreview preview;
    return preview;
}

int BottomPaneHeight(const OverallWindowPainter& painter, int barHeight)
{
    // E.g. margin 4, barHeight 16 and barStripHeight 6 give 2 * (4 + 16) + 6 = 46.
    return 2 * (painter.margin + barHeight) + painter.barStripHeight;
}
}

StyleSessionStatistics::OveralWindowStyle::OveralWindowStyle()
{
    // The bar height is derived in SetFont, so the constructor goes through it rather than setting
    // m_font alone.
    SetFont(StyleDefaults::Font(-11));
}

void StyleSessionStatistics::OveralWindowStyle::SetFont(const LogFont& font)
{
    m_font = font;
    // abs is taken because a LogFont height may be negative; e.g. -11 gives 11 * 3 / 2 = 16 with
    // integer division.
    m_barHeight = std::abs(font.lfHeight) * 3 / 2;
}

StyleSessionStatistics::StyleSessionStatistics()
{
    // The default grid pen is solid and 1 wide.
    m_gridPen = StyleDefaults::Pen(LogPen::kStyleSolid, 1, 0x5822FF);
    // Creates one own text style per relation, so GetOwnStyle(0..3) has an object for Serialize,
    // Unserialize and Restyle.
    for (int relation = 0; relation < kTextStyles; ++relation)
        AddRelation(relation, StyleTextField::CreateInstance());
}

void StyleSessionStatistics::RegisterKind()
{
    // Registers only when no name is yet known for Type and the registry accepts it. Only then is
    // the kind added to the default styles with its Restyle callback, so repeated calls add
    // nothing.
    if (StyleKinds::TypeName(Type).isEmpty() && StyleKinds::Register(Type, TypeName, [] { return CreateInstance(); }))
        DefaultStyles::AddKind(Type, QStringLiteral("statystyka sesji"), SessionStatisticsArguments::SourceModuleName(),
                               Restyle);
}

void StyleSessionStatistics::Restyle(StyleBase& style, DefaultStyles::Look look)
{
    // The light look keeps the built-in defaults.
    if (look == DefaultStyles::Look::Light)
        return;
    const DefaultStyles::Colours colours = DefaultStyles::ColoursOf(look);
    // Each own text style is restyled against the look's background.
    for (int relation = 0; relation < kTextStyles; ++relation)
        DefaultStyles::RestyleTextField(*style.GetOwnStyle(relation), look, colours.background);
    // The no-change bar colour is not taken from the look and keeps its value.
    style.SetValue(ParamOverallFontColor, colours.text);
    style.SetValue(ParamOverallBkColor, colours.background);
    style.SetValue(ParamOverallIncreaseColor, colours.rise);
    style.SetValue(ParamOverallDecreaseColor, colours.fall);
    style.SetValue(ParamGridLineColor, colours.lines);
    style.SetValue(ParamHighlightColor, colours.highlight);
}

std::shared_ptr<StyleSessionStatistics> StyleSessionStatistics::CreateInstance()
{
    return std::make_shared<StyleSessionStatistics>();
}

void StyleSessionStatistics::SetRelatedStyle(int relationId, const std::shared_ptr<StyleBase>& style)
{
    // Ids outside 0 to 3 are ignored.
    if (relationId >= 0 && relationId < kTextStyles)
        StyleBase::SetRelatedStyle(relationId, style);
}

std::shared_ptr<StyleBase> StyleSessionStatistics::GetRelatedStyle(int relationId) const
{
    // Out-of-range ids give null instead of reaching the base class.
    return relationId >= 0 && relationId < kTextStyles ? StyleBase::GetRelatedStyle(relationId) : nullptr;
}

qint32 StyleSessionStatistics::GetValue(int id) const
{
    // Colours are held unsigned and returned as qint32, and the grid width is the pen's x width.
    // Unknown ids, including the GDI ids and the font command, give 0.
    switch (id)
    {
    case ParamHighlightType: return m_highlightType;
    case ParamHighlightColor: return m_highlightColor;
    case ParamHorzGridVisible: return m_horzGridVisible;
    case ParamVertGridVisible: return m_vertGridVisible;
    case ParamOverallFontColor: return qint32(m_overall.m_fontColor);
    case ParamOverallIncreaseColor: return qint32(m_overall.m_increaseColor);
    case ParamOverallNoChangeColor: return qint32(m_overall.m_noChangeColor);
    case ParamOverallDecreaseColor: return qint32(m_overall.m_decreaseColor);
    case ParamOverallBkColor: return qint32(m_overall.m_bkColor);
    case ParamGridLineStyle: return qint32(m_gridPen.lopnStyle);
    case ParamGridLineColor: return qint32(m_gridPen.lopnColor.Value());
    case ParamGridLineWidth: return m_gridPen.lopnWidth.x;
    default: return 0;
    }
}

void StyleSessionStatistics::SetValue(int id, qint32 value)
{
    switch (id)
    {
    case ParamHighlightType: m_highlightType = value; break;
    case ParamHighlightColor: m_highlightColor = value; break;
    case ParamHorzGridVisible: m_horzGridVisible = value; break;
    case ParamVertGridVisible: m_vertGridVisible = value; break;
    case ParamOverallFontColor: m_overall.m_fontColor = quint32(value); break;
    case ParamOverallIncreaseColor: m_overall.m_increaseColor = quint32(value); break;
    case ParamOverallNoChangeColor: m_overall.m_noChangeColor = quint32(value); break;
    case ParamOverallDecreaseColor: m_overall.m_decreaseColor = quint32(value); break;
    case ParamOverallBkColor: m_overall.m_bkColor = quint32(value); break;
    case ParamGridLineStyle: m_gridPen.lopnStyle = quint32(value); break;
    case ParamGridLineColor: m_gridPen.lopnColor = ColorRef(quint32(value)); break;
    case ParamGridLineWidth: m_gridPen.lopnWidth.x = value; break;
    // Unknown ids return before InvalidatePreview, so only a known id invalidates the preview.
    default: return;
    }
    InvalidatePreview();
}

GdiObject StyleSessionStatistics::GetGdiObject(int id) const
{
    // The grid pen and bar font travel as GDI objects; any other id gives an empty object.
    if (id == ParamGridPen)
        return m_gridPen;
    if (id == ParamOverallFont)
        return m_overall.m_font;
    return {};
}

void StyleSessionStatistics::SetGdiObject(int id, const GdiObject& object)
{
    // An object of the wrong kind for the id is ignored and leaves the preview as it was.
    if (id == ParamGridPen && object.Pen())
        m_gridPen = *object.Pen();
    else if (id == ParamOverallFont && object.Font())
        m_overall.SetFont(*object.Font());
    else
        return;
    InvalidatePreview();
}

void StyleSessionStatistics::Serialize(Settings& node) const
{
    // Base state is written first; the keys below sit beside it in the same node.
    StyleBase::Serialize(node);
    for (int relation = 0; relation < kTextStyles; ++relation)
    {
        // Each relation is written twice: the related style under its own key and the own style
        // under OwnStyles, so Unserialize can restore both.
        SerializeStyle(GetRelatedStyle(relation), node[kTextKeys[relation]]);
        SafeSerialize(GetOwnStyle(relation), node[kOwnStylesKey][kTextKeys[relation]]);
    }
    node["GridRowHighlightType"] = std::uint32_t(m_highlightType);
    node["GridRowHighlightColor"] = std::uint32_t(m_highlightColor);
    // Pen and font are stored as text made from their binary form, which Unserialize reads back
    // with ConvertTextToBin.
    node["GridLinePen"] = BinaryStringSerializer::ConvertBinToText(m_gridPen);
    node["GridHorzLineVisible"] = std::int32_t(m_horzGridVisible);
    node["GridVertLineVisible"] = std::int32_t(m_vertGridVisible);
    Settings& overall = node[kOverallKey];
    overall["Font"] = BinaryStringSerializer::ConvertBinToText(m_overall.m_font);
    overall["FontColor"] = std::uint32_t(m_overall.m_fontColor);
    overall["BkColor"] = std::uint32_t(m_overall.m_bkColor);
    overall["IncreaseColor"] = std::uint32_t(m_overall.m_increaseColor);
    overall["NoChangeColor"] = std::uint32_t(m_overall.m_noChangeColor);
    overall["DecreaseColor"] = std::uint32_t(m_overall.m_decreaseColor);
    // Changed flags are written only for the style whose id is kOwnStyleId.
    if (GetId() != kOwnStyleId)
        return;
    for (const ChangedMark& mark : kChangedMarks)
        node[mark.key] = IsChangedParameter(mark.id);
}

void StyleSessionStatistics::Unserialize(const Settings& node)
{
    StyleBase::Unserialize(node);
    // Own styles are read first, then the related ones, each only when its key exists; a missing
    // related key leaves that relation as it was.
    for (int relation = 0; relation < kTextStyles; ++relation)
        SafeUnserialize(GetOwnStyle(relation), node[kOwnStylesKey][kTextKeys[relation]]);
    for (int relation = 0; relation < kTextStyles; ++relation)
    {
        if (node.Exists(kTextKeys[relation]))
            RestoreStyle(relation, node[kTextKeys[relation]], StyleTextField::Type);
    }
    // A key the node lacks leaves its parameter as it was.
    const auto readValue = [](const Settings& from, const char* key, auto& target) {
        if (from.Exists(QString::fromLatin1(key)))
            target = static_cast<std::remove_reference_t<decltype(target)>>(from[key].ToUInt());
    };
    readValue(node, "GridRowHighlightType", m_highlightType);
    readValue(node, "GridRowHighlightColor", m_highlightColor);
    readValue(node, "GridHorzLineVisible", m_horzGridVisible);
    readValue(node, "GridVertLineVisible", m_vertGridVisible);
    LogPen pen;
    // A pen that fails to convert leaves the current one.
    if (BinaryStringSerializer::ConvertTextToBin(node["GridLinePen"].ToString(), pen))
        m_gridPen = pen;
    const Settings& overall = node[kOverallKey];
    // Without an OverallWindow node the bar keeps its whole look.
    if (overall.IsValid())
    {
        LogFont font;
        // Only a font that converts replaces the current one, and SetFont then recomputes the bar
        // height from it.
        if (BinaryStringSerializer::ConvertTextToBin(overall["Font"].ToString(), font))
            m_overall.SetFont(ConvertFont(font));
        readValue(overall, "FontColor", m_overall.m_fontColor);
        readValue(overall, "BkColor", m_overall.m_bkColor);
        readValue(overall, "IncreaseColor", m_overall.m_increaseColor);
        readValue(overall, "NoChangeColor", m_overall.m_noChangeColor);
        readValue(overall, "DecreaseColor", m_overall.m_decreaseColor);
    }
    // Flags are read whatever the style's id, but only the keys present change a flag.
    for (const ChangedMark& mark : kChangedMarks)
    {
        if (node.Exists(QString::fromLatin1(mark.key)))
            SetChangedParameter(mark.id, node[mark.key].ToBool());
    }
    // The fields above were set directly, bypassing SetValue, so the preview is invalidated once
    // here.
    InvalidatePreview();
}

void StyleSessionStatistics::CopySettingsFromSelectedStyle(const std::shared_ptr<const StyleBase>& source)
{
    // Null, this style itself and styles of another type are ignored.
    if (!source || source.get() == this || source->GetType() != GetType())
        return;
    // Copying goes through SetValue and SetGdiObject, so each step invalidates the preview; the
    // base class then copies its own part.
    for (int id : {ParamVertGridVisible, ParamHorzGridVisible, ParamHighlightType, ParamHighlightColor,
                   ParamGridLineWidth, ParamGridLineStyle, ParamGridLineColor})
        SetValue(id, source->GetValue(id));
    SetGdiObject(ParamOverallFont, source->GetGdiObject(ParamOverallFont));
    // Relies on ids 10 to 14 being the five bar colours in a row.
    for (int id = ParamOverallFontColor; id <= ParamOverallBkColor; ++id)
        SetValue(id, source->GetValue(id));
    StyleBase::CopySettingsFromSelectedStyle(source);
}

void StyleSessionStatistics::UpdateChangedParameter(const StyleBase& source, int id)
{
    // A parameter this style has marked as changed keeps its own value; only unmarked ones follow
    // the source.
    if (source.GetType() != GetType() || IsChangedParameter(id))
        return;
    // The bar's font is changed by its font command and marked under the command's id.
    if (id == ParamOverallFontCommand)
        SetGdiObject(ParamOverallFont, source.GetGdiObject(ParamOverallFont));
    else if (IsValueParameter(id))
        UpdateChangedValueParameter(source, id);
}

void StyleSessionStatistics::UpdateChangedParameters(const StyleBase& source)
{
    if (source.GetType() != GetType())
        return;
    // Each value parameter with a changed flag is updated, then the bar font under its command id,
    // then whatever the base class tracks.
    for (const ChangedMark& mark : kChangedMarks)
        UpdateChangedParameter(source, mark.id);
    UpdateChangedParameter(source, ParamOverallFontCommand);
    StyleBase::UpdateChangedParameters(source);
}

void StyleSessionStatistics::MarkChangedParameters(const StyleBase& before)
{
    if (before.GetType() != GetType())
        return;
    for (const ChangedMark& mark : kChangedMarks)
    {
        // Values are compared one by one, and each one that differs from before is marked.
        if (GetValue(mark.id) != before.GetValue(mark.id))
            SetChangedParameter(mark.id);
    }
    // The bar's font is marked under its command's id, as its font command marks it.
    if (!(GetGdiObject(ParamOverallFont) == before.GetGdiObject(ParamOverallFont)))
        SetChangedParameter(ParamOverallFontCommand);
    StyleBase::MarkChangedParameters(before);
}

QSize StyleSessionStatistics::PreviewSourceSize() const
{
    // The source area keeps a 3:2 shape. If the top pane plus the bar fit within two thirds of the
    // top width, the height is padded to that; otherwise the width becomes 1.5 times the total
    // height. E.g. a 300x120 top with a 46 bar gives 166 <= 200, so 300x200, while a 300x180 top
    // gives 226 > 200, so 339x226.
    const QSize top = TopPanePreviewPainter::MeasureTopPane(*this).pane;
    const int bottom = BottomPaneHeight(BottomPreview().painter, m_overall.GetBarHeight());
    const int target = top.width() * 2 / 3;
    if (top.height() + bottom <= target)
        return QSize(top.width(), target);
    const int height = top.height() + bottom;
    return QSize(height * 3 / 2, height);
}

void StyleSessionStatistics::PaintPreview(QPainter& painter) const
{
    // Fills the whole source area with the bar background, passing Qt::white as the fallback
    // colour.
    painter.fillRect(QRect(QPoint(0, 0), PreviewSourceSize()), ColorRef(m_overall.GetBkColor()).ToQColor(Qt::white));
    TopPanePreviewPainter::PaintTopPane(*this, painter);
    BottomPanePreview& preview = BottomPreview();
    // The shared painter takes this style's bar height before drawing.
    preview.painter.SetRowHeights(m_overall.GetBarHeight());
    const QSize top = TopPanePreviewPainter::MeasureTopPane(*this).pane;
    // The bar sits right below the top pane, as wide as the pane and one item height tall.
    const QRect bottom(0, top.height(), top.width(), preview.painter.itemHeight);
    preview.painter.Draw(&m_overall, painter, bottom, {&preview.amounts, &preview.turnover, &preview.transactions});
}
