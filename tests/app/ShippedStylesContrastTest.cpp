// Every text the shipped styles draw stands out from the background it is drawn on: a contrast
// ratio of at least 4.5:1 between the two colours' relative luminances.

#include "alerts/ui/AlertsGridColours.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "platform/base/ColorRef.h"
#include "platform/base/ColourContrast.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/ClassicAppFixture.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace
{
// Lowest contrast ratio any text may have against its background; both the ratio and the 21:1
// maximum come out of Contrast below.
constexpr double kMinimumContrast = 4.5;
constexpr qint32 kWhite = 0xFFFFFF;

// Turns one 0 to 255 colour byte into linear light, using the standard sRGB curve (a straight line
// near black, a 2.4 power above it). Example: 255 gives c = 1 and ((1 + 0.055) / 1.055)^2.4 = 1; 0
// gives 0.
double Channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Colours are 0x00BBGGRR.
double Luminance(qint32 colour)
{
    // Red sits in the lowest byte, so a colour built from a QColor must be packed the same way
    // (see bgr in the alerts test).
    const int red = colour & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = (colour >> 16) & 0xFF;
    // The weights add up to 1, so white has luminance 1.0 and black 0.0.
    return 0.2126 * Channel(red) + 0.7152 * Channel(green) + 0.0722 * Channel(blue);
}

// The order of the two colours does not matter, because the brighter one always goes on top.
// Example: black on white gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
double Contrast(qint32 a, qint32 b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a text is painted in on a highlight: its own where it reads, else one that does.
qint32 ReadableOn(qint32 text, qint32 background)
{
    // ColorRef keeps the same 0x00BBGGRR layout as the test's qint32 colours, so the value is
    // passed through unchanged into a QColor.
    const auto colour = [](qint32 value) { return ColorRef(quint32(value)).ToQColor(Qt::black); };
    // ColourContrast::ReadableText picks the colour the text is painted in on this background, so
    // the test checks the colour actually drawn rather than the configured one.
    const QColor shown = ColourContrast::ReadableText(colour(text), colour(background));
    // If the chosen QColor cannot be turned back into a ColorRef, a default-constructed ColorRef
    // is used instead.
    return qint32(ColorRef::FromQColor(shown).value_or(ColorRef()).Value());
}

// One check: a label naming the style and the spot, plus the text and background colours, both
// packed as 0x00BBGGRR.
struct TextPair
{
    QString what;
    qint32 text;
    qint32 background;
};

// A text field's colours, and the colours its table draws over it: a changed value's rise or fall
// colour on the plain background, and the table's row highlight under every text.
void AddTextField(const StyleBase& field, const QString& where, std::vector<TextPair>& pairs,
                  std::optional<qint32> rowHighlight = std::nullopt)
{
    // Reads the field's colour parameters as packed 0x00BBGGRR integers.
    const auto value = [&](int param) { return field.GetValue(param); };
    const struct
    {
        const char* name;
        int text;
        int background;
    } own[] = {
        {"tekst", StyleTextField::ParamFontColor, StyleTextField::ParamBkColor},
        {"wzrost", StyleTextField::ParamFontColorRise, StyleTextField::ParamBkColorRise},
        {"spadek", StyleTextField::ParamFontColorFall, StyleTextField::ParamBkColorFall},
        {"wzrost na tle", StyleTextField::ParamFontColorRise, StyleTextField::ParamBkColor},
        {"spadek na tle", StyleTextField::ParamFontColorFall, StyleTextField::ParamBkColor},
        {"nowe zlecenie", StyleTextField::ParamFontColorNewOrder, StyleTextField::ParamBkColorNewOrder},
    };
    // Adds six pairs for each field. A rise or fall text colour is checked both on its own
    // background and on the plain one, because a changed value can be drawn on either.
    for (const auto& pair : own)
        pairs.push_back({where + QStringLiteral(" / ") + QString::fromLatin1(pair.name), value(pair.text), value(pair.background)});
    // With a highlight, the plain, rise and fall texts are each checked on it, which adds three
    // pairs. The label shows the parameter id, not a name.
    if (rowHighlight)
    {
        for (int text : {StyleTextField::ParamFontColor, StyleTextField::ParamFontColorRise, StyleTextField::ParamFontColorFall})
            pairs.push_back({where + QStringLiteral(" / wyróżniony wiersz %1").arg(text), value(text), *rowHighlight});
    }
}

void AddFormation(const StyleBase& formation, const QString& where, std::vector<TextPair>& pairs,
                  std::optional<qint32> chartBackground)
{
    // The label pair is always added; the chart-text pair only when the caller knows the chart's
    // background. A standalone formation style passes none.
    pairs.push_back({where + QStringLiteral(" / etykieta"), formation.GetValue(StyleFormation::ParamLabelTextColor),
                     formation.GetValue(StyleFormation::ParamLabelBkColor)});
    if (chartBackground)
        pairs.push_back({where + QStringLiteral(" / tekst na wykresie"), formation.GetValue(StyleFormation::ParamTextColor),
                         *chartBackground});
}

// Chooses the checks from the style's type. Any type not named here falls through to the grid
// branch at the end.
std::vector<TextPair> TextPairs(const StyleBase& style)
{
    std::vector<TextPair> pairs;
    const QString name = style.GetName();
    const StyleType kind = style.GetType();
    if (kind == StyleTextField::Type)
        AddTextField(style, name, pairs);
    else if (kind == StyleFormation::Type)
        AddFormation(style, name, pairs, std::nullopt);
    else if (kind == StyleChartWindow::Type)
    {
        // The chart's one background sits under its three header colours and its label colour.
        const qint32 background = style.GetValue(StyleChartWindow::ParamBkColor);
        for (int text : {StyleChartWindow::ParamHeaderFontColor, StyleChartWindow::ParamHeaderFontColorRise,
                         StyleChartWindow::ParamHeaderFontColorFall, StyleChartWindow::ParamLabelFontColor})
            pairs.push_back({name + QStringLiteral(" / %1").arg(text), style.GetValue(text), background});
        pairs.push_back({name + QStringLiteral(" / etykieta wzrostu"), style.GetValue(StyleChartWindow::ParamLabelFontColorRise),
                         style.GetValue(StyleChartWindow::ParamLabelBkColorRise)});
        pairs.push_back({name + QStringLiteral(" / etykieta spadku"), style.GetValue(StyleChartWindow::ParamLabelFontColorFall),
                         style.GetValue(StyleChartWindow::ParamLabelBkColorFall)});
        // The chart window's formation is checked against the chart background, which adds its
        // on-chart text pair.
        if (const std::shared_ptr<StyleBase> formation = style.GetRelatedStyle(StyleChartWindow::RelationFormation))
            AddFormation(*formation, name, pairs, background);
    }
    else if (kind == StyleOrdersSheet::Type)
    {
        // Each relation id is dereferenced as it stands, so every relation of an orders sheet must
        // resolve to a text-field style.
        for (int relation : style.GetRelationIds())
            AddTextField(*style.GetRelatedStyle(relation), name + QStringLiteral(" / wiersz %1").arg(relation), pairs);
        for (int text : {StyleOrdersSheet::ParamChartSummWindowTextColor, StyleOrdersSheet::ParamChartSummWindowRealSellValColor,
                         StyleOrdersSheet::ParamChartSummWindowRealBuyValColor})
            pairs.push_back({name + QStringLiteral(" / okno podsumowania %1").arg(text), style.GetValue(text),
                             style.GetValue(StyleOrdersSheet::ParamChartSummWindowBkgColor)});
    }
    else if (kind == StyleSessionStatistics::Type)
    {
        // Changed rows are highlighted under their texts.
        for (int relation : style.GetRelationIds())
            AddTextField(*style.GetRelatedStyle(relation), name + QStringLiteral(" / pole %1").arg(relation), pairs,
                         style.GetValue(StyleSessionStatistics::ParamHighlightColor));
        // The overall bar has its own font and background, separate from the rows.
        pairs.push_back({name + QStringLiteral(" / pasek"), style.GetValue(StyleSessionStatistics::ParamOverallFontColor),
                         style.GetValue(StyleSessionStatistics::ParamOverallBkColor)});
    }
    else
    {
        // Grid styles: rows of text fields; a quote table also highlights rows and writes the
        // selected row white on its cursor colour.
        std::optional<qint32> rowHighlight;
        // Only a table gets the cursor pair and the row highlight. Other grid kinds pass no
        // highlight, so their fields add only their own six pairs.
        if (kind == StyleTable::Type)
        {
            rowHighlight = style.GetValue(StyleTable::ParamRowHighlightColor);
            // The selected row is written in white, so the cursor colour is checked against kWhite
            // rather than against any configured font colour.
            pairs.push_back({name + QStringLiteral(" / kursor"), kWhite, style.GetValue(StyleTable::ParamCursorColor)});
        }
        for (int relation : style.GetRelationIds())
        {
            const std::shared_ptr<StyleBase> field = style.GetRelatedStyle(relation);
            // Relations that are missing or are not text fields (a chart or a formation, for
            // example) are skipped.
            if (field && field->GetType() == StyleTextField::Type)
                AddTextField(*field, name + QStringLiteral(" / pole %1").arg(relation), pairs, rowHighlight);
        }
    }
    return pairs;
}

class ShippedStylesContrastTest : public ClassicAppFixture
{
protected:
    // Releases the styles container when each test ends, after the test body has already called
    // Exit.
    ~ShippedStylesContrastTest() override { StylesContainer::Release(); }
};
}

TEST(ContrastRatio, MatchesTheKnownRatios)
{
    // Black on white is the largest ratio possible: 1.05 / 0.05 = 21.
    EXPECT_NEAR(Contrast(0x000000, 0xFFFFFF), 21.0, 0.01);
    // 0x77 = 119 gives c ≈ 0.467 and a luminance of about 0.1845, so the ratio is 1.05 / 0.2345 ≈
    // 4.48. That is just under the 4.5 limit, so this grey must fail the rule.
    EXPECT_NEAR(Contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
    // Identical colours always give 1, whatever the colour.
    EXPECT_NEAR(Contrast(0x0000FF, 0x0000FF), 1.0, 0.01);
}

TEST_F(ShippedStylesContrastTest, EveryTextOfEveryShippedStyleIsReadableOnItsBackground)
{
    ASSERT_TRUE(Start());
    std::deque<std::shared_ptr<StyleBase>> styles;
    // The check runs over every style the container holds, of every kind.
    StylesContainer::Instance().GetAllStyles(styles);
    // Three looks of every kind of window the program ships.
    ASSERT_GE(styles.size(), 30u);
    // Each failure names the style and the spot and prints both colours in hex. std::hex applies
    // only to the rest of that one message expression.
    for (const std::shared_ptr<StyleBase>& style : styles)
    {
        for (const TextPair& pair : TextPairs(*style))
            EXPECT_GE(Contrast(pair.text, pair.background), kMinimumContrast)
                << pair.what.toStdString() << std::hex << ": text " << pair.text << " on " << pair.background;
    }
    Exit();
}

// The alerts window's grids draw in the theme's table style: their rows, the faded rows of
// inactive alerts and the selected row stay readable in every shipped theme, and the selected
// row stands out from the rows around it.
TEST_F(ShippedStylesContrastTest, EveryRowOfTheAlertsWindowIsReadableInEveryShippedTheme)
{
    ASSERT_TRUE(Start());
    // Packs a QColor into 0x00BBGGRR with red in the low byte, so Contrast reads it the same way
    // as the style values.
    const auto bgr = [](const QColor& colour) { return qint32(colour.red() | colour.green() << 8 | colour.blue() << 16); };
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStyles(styles);
    std::vector<QString> tables;
    for (const std::shared_ptr<StyleBase>& style : styles)
    {
        if (style->GetType() != StyleTable::Type)
            continue;
        tables.push_back(style->GetName());
        // AlertsGridColours::Of is asked for row indexes 0 and 1, and each result is checked on
        // its own.
        for (int row : {0, 1})
        {
            const AlertsGridColours colours = AlertsGridColours::Of(style, row);
            const std::vector<TextPair> pairs = {
                {QStringLiteral("wiersz"), bgr(colours.text), bgr(colours.background)},
                {QStringLiteral("nieaktywny alert"), bgr(colours.inactiveText), bgr(colours.background)},
                {QStringLiteral("zaznaczony wiersz"), bgr(colours.selectionText), bgr(colours.selectionBackground)},
            };
            for (const TextPair& pair : pairs)
                EXPECT_GE(Contrast(pair.text, pair.background), kMinimumContrast)
                    << style->GetName().toStdString() << " / " << pair.what.toStdString() << " " << row << std::hex
                    << ": text " << pair.text << " on " << pair.background;
            // The weaker 1.5:1 limit checks only that the selected row's background differs
            // visibly from the plain row background, not that text on it can be read.
            EXPECT_GE(Contrast(bgr(colours.selectionBackground), bgr(colours.background)), 1.5)
                << style->GetName().toStdString() << " " << row;
        }
    }
    // Without this, a container with no table styles would let the test pass without checking
    // anything.
    EXPECT_FALSE(tables.empty());
    Exit();
}

// The session statistics window: every text its grids and bar draw, on every background under
// it. A changed row fades from the highlight to the plain background (or runs as a gradient
// between them), so the texts are checked along the way, not only at its ends.
namespace
{
// Blends two packed colours channel by channel, with integer division that truncates. Example: red
// 0x0000FF mixed with black at 25% gives 255 × 75 / 100 = 191, so 0x0000BF. Zero percent returns
// first unchanged.
qint32 Mix(qint32 first, qint32 second, int percentOfSecond)
{
    qint32 mixed = 0;
    for (int shift : {0, 8, 16})
    {
        const int a = (first >> shift) & 0xFF;
        const int b = (second >> shift) & 0xFF;
        mixed |= ((a * (100 - percentOfSecond) + b * percentOfSecond) / 100) << shift;
    }
    return mixed;
}

std::vector<TextPair> StatisticsWindowPairs(const StyleBase& style)
{
    std::vector<TextPair> pairs;
    const QString name = style.GetName();
    const qint32 highlight = style.GetValue(StyleSessionStatistics::ParamHighlightColor);
    // A highlight type of 0 means no highlight, so only the plain text pairs are checked.
    const bool highlights = style.GetValue(StyleSessionStatistics::ParamHighlightType) != 0;
    const char* const kinds[] = {"wzrosty", "spadki", "obroty", "transakcje"};
    // Relations 0 to 3 are looked up by index and match the four labels in kinds.
    for (int kind = 0; kind < 4; ++kind)
    {
        const std::shared_ptr<StyleBase> field = style.GetRelatedStyle(kind);
        if (!field)
        {
            // A missing field adds a pair of black on black, whose ratio is 1. This makes the test
            // fail with that label instead of skipping the field.
            pairs.push_back({name + QStringLiteral(" / brak stylu tekstu %1").arg(kind), 0, 0});
            continue;
        }
        const QString where = name + QStringLiteral(" / ") + QString::fromLatin1(kinds[kind]);
        const qint32 text = field->GetValue(StyleTextField::ParamFontColor);
        const qint32 background = field->GetValue(StyleTextField::ParamBkColor);
        pairs.push_back({where + QStringLiteral(" / tekst i nagłówek"), text, background});
        if (!highlights)
            continue;
        // The steps stop at 75% because 100% is the plain background, which the pair just above
        // already covers.
        for (int step : {0, 25, 50, 75})
            pairs.push_back({where + QStringLiteral(" / zmiana, wygaszenie %1%").arg(step), text,
                             Mix(highlight, background, step)});
    }
    pairs.push_back({name + QStringLiteral(" / pasek podsumowania"),
                     style.GetValue(StyleSessionStatistics::ParamOverallFontColor),
                     style.GetValue(StyleSessionStatistics::ParamOverallBkColor)});
    return pairs;
}
}

TEST_F(ShippedStylesContrastTest, TheSessionStatisticsWindowIsReadableInEveryShippedTheme)
{
    ASSERT_TRUE(Start());
    std::deque<std::shared_ptr<StyleBase>> styles;
    // Only the session statistics styles are fetched here, not the whole container.
    StylesContainer::Instance().GetAllStylesOfKind(StyleSessionStatistics::Type, styles);
    QStringList names;
    for (const std::shared_ptr<StyleBase>& style : styles)
    {
        names << style->GetName();
        for (const TextPair& pair : StatisticsWindowPairs(*style))
            EXPECT_GE(Contrast(pair.text, pair.background), kMinimumContrast)
                << pair.what.toStdString() << std::hex << ": text " << pair.text << " on " << pair.background;
    }
    // Each of the three named themes must ship its own session statistics style under the name
    // "<theme> - statystyka sesji".
    for (const char* theme : {"Czarny", "Jasny", "Srebrny"})
        EXPECT_TRUE(names.contains(QStringLiteral("%1 - statystyka sesji").arg(QString::fromLatin1(theme))))
            << theme << ": " << names.join(u',').toStdString();
    Exit();
}

// The orders sheet: besides its rows' own texts, a changed row flashes under its texts, the cursor
// frames a cell of any row, and the summary writes its captions, labels and figures on its window.
namespace
{
// For each of the three row relations and each of the four states, it adds: the four texts on the
// highlight, the state's own text on its background, and, when withCursor is set, the cursor on
// that background. That comes to 3 × 4 × 6 + 3 summary pairs = 75, or 63 without the cursor.
std::vector<TextPair> SheetPairs(const StyleOrdersSheet& sheet, const QString& name, bool withCursor)
{
    std::vector<TextPair> pairs;
    const qint32 highlight = sheet.GetValue(StyleOrdersSheet::ParamHighLightColor);
    const qint32 cursor = sheet.GetValue(StyleOrdersSheet::ParamCursorColor);
    const struct
    {
        const char* name;
        int text;
        int background;
    } states[] = {
        {"bez zmiany", StyleTextField::ParamFontColor, StyleTextField::ParamBkColor},
        {"wzrost", StyleTextField::ParamFontColorRise, StyleTextField::ParamBkColorRise},
        {"spadek", StyleTextField::ParamFontColorFall, StyleTextField::ParamBkColorFall},
        {"nowe zlecenie", StyleTextField::ParamFontColorNewOrder, StyleTextField::ParamBkColorNewOrder},
    };
    for (int relation : {StyleOrdersSheet::RelationOddRow, StyleOrdersSheet::RelationEvenRow,
                         StyleOrdersSheet::RelationCurrValueRow})
    {
        // Each of the three row relations is dereferenced, so the sheet must resolve every one of
        // them.
        const StyleBase& row = *sheet.GetRelatedStyle(relation);
        const QString where = name + QStringLiteral(" / wiersz %1").arg(relation);
        const auto value = [&](int param) { return row.GetValue(param); };
        for (const auto& state : states)
        {
            const qint32 background = value(state.background);
            // A changed row shows in the highlight colour itself; its texts take a colour that reads on it.
            const qint32 flash = highlight;
            const QString stateName = QString::fromLatin1(state.name);
            // This check runs at once, not through the returned pairs. The highlight must differ
            // from every state's background, or a flash would not show.
            EXPECT_NE(flash, background) << (where + QStringLiteral(" / błysk ") + stateName).toStdString();
            // Each state's four text colours are replaced by the colour ReadableOn chooses on the
            // highlight, because that is what a flashing row paints.
            for (const auto& text : states)
                pairs.push_back({where + QStringLiteral(" / %1 w błysku na tle %2").arg(QString::fromLatin1(text.name), stateName),
                                 ReadableOn(value(text.text), flash), flash});
            pairs.push_back({where + QStringLiteral(" / ") + stateName, value(state.text), background});
            if (withCursor)
                pairs.push_back({where + QStringLiteral(" / kursor na tle ") + stateName, cursor, background});
        }
    }
    // The three summary colours are all drawn on the one summary window background.
    const qint32 summary = sheet.GetValue(StyleOrdersSheet::ParamChartSummWindowBkgColor);
    for (int text : {StyleOrdersSheet::ParamChartSummWindowTextColor, StyleOrdersSheet::ParamChartSummWindowRealSellValColor,
                     StyleOrdersSheet::ParamChartSummWindowRealBuyValColor})
        pairs.push_back({name + QStringLiteral(" / podsumowanie %1").arg(text), sheet.GetValue(text), summary});
    return pairs;
}
}

TEST_F(ShippedStylesContrastTest, EveryColourPairOfTheOrdersSheetIsReadableInEveryShippedLook)
{
    ASSERT_TRUE(Start());
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStyles(styles);
    std::vector<TextPair> pairs;
    int shipped = 0;
    // dynamic_pointer_cast keeps only the styles that really are orders sheets. Its null result
    // for every other style skips them.
    for (const std::shared_ptr<StyleBase>& style : styles)
        if (const auto sheet = std::dynamic_pointer_cast<StyleOrdersSheet>(style))
        {
            ++shipped;
            const std::vector<TextPair> own = SheetPairs(*sheet, sheet->GetName(), true);
            pairs.insert(pairs.end(), own.begin(), own.end());
        }
    // At least three sheets are expected, one per shipped look. The message lists the looks.
    EXPECT_GE(shipped, 3) << "Jasny, Czarny, Srebrny";
    // A sheet whose theme names no style of its own draws with the kind's defaults, whose pure red
    // cursor is the kind's own definition.
    const std::vector<TextPair> fallback = SheetPairs(*StyleOrdersSheet::CreateInstance(), QStringLiteral("domyślny"), false);
    pairs.insert(pairs.end(), fallback.begin(), fallback.end());
    // The shipped and default pairs are gathered first and then checked together in a single loop.
    for (const TextPair& pair : pairs)
        EXPECT_GE(Contrast(pair.text, pair.background), kMinimumContrast)
            << pair.what.toStdString() << std::hex << ": " << pair.text << " on " << pair.background;
    Exit();
}
