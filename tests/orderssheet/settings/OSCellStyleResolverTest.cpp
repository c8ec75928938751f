/*
 * Tests that OSCellStyleResolver picks a cell's text style from the sheet's settings. It chooses
 * among the parity styles, a keyed row style, a column's own style and the current-value row
 * style, under the colour mode, a per-pass cache, reduced resolution and a style-edit source. The
 * fixture gives each of the sheet's three own styles a different font colour, sets colour mode 1
 * and calls Reset to start a pass. Each test reads only that colour to tell which source won. A
 * change to the settings is seen only after another Reset, because plain cells within one pass
 * come from the cache.
 */
#include "SheetSettingsFixture.h"

#include "orderssheet/settings/OSCellStyleResolver.h"
#include "orderssheet/settings/OrdersSheetSettings.h"
#include "styles/engine/StyleTextField.h"

namespace
{
using S = StyleOrdersSheet;
using T = OrdersSheetTableSettings;

// Every check compares only the font colour, so each source of a style gets a colour of its own.
constexpr int kColour = StyleTextField::ParamFontColor;
constexpr qint32 kEven = 0x000010;    // own style 0: cells of even parity
constexpr qint32 kOdd = 0x000011;     // own style 1
constexpr qint32 kCurrent = 0x000012;  // the current-value row
// kRow and kColumn differ from the three sheet colours, so a result names its source without
// ambiguity.
constexpr qint32 kRow = 0x000020;
constexpr qint32 kColumn = 0x000030;

class OSCellStyleResolverTest : public SheetSettingsFixture
{
protected:
    // RelationOddRow receives kEven and RelationEvenRow receives kOdd, and the parity test expects
    // row 2 in mode 1 to come out kEven.
    OSCellStyleResolverTest()
    {
        const auto sheet = settings.GetStyle();
        sheet->GetOwnStyle(S::RelationOddRow)->SetValue(kColour, kEven);
        sheet->GetOwnStyle(S::RelationEvenRow)->SetValue(kColour, kOdd);
        sheet->GetOwnStyle(S::RelationCurrValueRow)->SetValue(kColour, kCurrent);
        settings.colorMode = 1;
        // The resolver is built before the body runs, so it needs this Reset to see colour mode 1
        // and the colours just set.
        resolver.Reset();
    }

    // A row style at key "row" and a column style on display position 1, each changing the text colour.
    void AddRowAndColumnStyles()
    {
        // GetStyleForPaint creates the action-0 entry for key "row" if it is missing, and the
        // changed flag marks the colour as the row's own.
        auto rowStyle = settings.GetTableSettings().GetRowsStyleSet().GetStyleForPaint(0, QStringLiteral("row"));
        rowStyle->SetValue(kColour, kRow);
        rowStyle->SetChangedParameter(kColour);
        // Only display position 1 gets an own style, so cases at position 0 show what happens when
        // no column style exists.
        T::ColumnProperties& column = settings.GetTableSettings().GetColumnForDisplayPos(T::kOrdersMode, 1);
        T::SetColumnOwnStyle(column, StyleTextField::CreateInstance());
        column.ownStyle = true;
        column.style->SetValue(kColour, kColumn);
        column.style->SetChangedParameter(kColour);
    }

    // SetUp returns the resolved style. In colour mode 0 the second index, not the row, decides
    // parity.
    qint32 Colour(int row, int second, int pos, const char* key, bool reduced = false)
    {
        return resolver.SetUp(row, second, pos, QString::fromLatin1(key), reduced).GetValue(kColour);
    }

    OrdersSheetSettings settings;
    OSCellStyleResolver resolver{settings};
};

TEST_F(OSCellStyleResolverTest, PrecedenceByColourMode)
{
    AddRowAndColumnStyles();
    struct Case
    {
        int colorMode;
        int pos;
        const char* key;
        qint32 colour;
    };
    // Mode 1 puts a row style above a column style and mode 0 does the opposite. With no key the
    // column applies in both modes, and with neither style row 2 takes its parity colour, kEven.
    const Case cases[] = {
        {1, 1, "row", kRow}, {0, 1, "row", kColumn}, {1, 0, "row", kRow}, {0, 0, "row", kRow},
        {1, 1, "", kColumn}, {0, 1, "", kColumn},    {1, 0, "", kEven},  {0, 0, "", kEven},
    };
    for (const Case& c : cases)
    {
        settings.colorMode = c.colorMode;
        // Each case changes colorMode, so the pass has to restart or the old mode and the cache
        // would carry over.
        resolver.Reset();
        EXPECT_EQ(Colour(2, 2, c.pos, c.key), c.colour) << c.colorMode << " " << c.pos << " " << c.key;
    }
    // With kColorModeFromStyle the mode comes from the sheet style's ParamColorMode.
    settings.colorMode = OrdersSheetSettings::kColorModeFromStyle;
    settings.GetStyle()->SetValue(S::ParamColorMode, S::ByColumns);
    EXPECT_EQ(Colour(2, 2, 1, "row"), kColumn) << "a style striping by columns is colour mode 0";
}

TEST_F(OSCellStyleResolverTest, CurrentValueRowIgnoresRowAndColumnStyles)
{
    AddRowAndColumnStyles();
    // Row -1 is the current-value row, which takes kCurrent although the key and position 1 both
    // have styles. IsStyled stays false because neither of them was applied.
    EXPECT_EQ(Colour(-1, 0, 1, "row"), kCurrent);
    EXPECT_FALSE(resolver.IsStyled());
}

// The current-value row table's cell takes of the column's own style only what the column
// changed; the rest, and everything while a style is edited, is the current-value row's.
TEST_F(OSCellStyleResolverTest, CurrentValueCellTakesOnlyTheColumnsChangedParameters)
{
    constexpr int kBackground = StyleTextField::ParamBkColor;
    const auto current = settings.GetStyle()->GetOwnStyle(S::RelationCurrValueRow);
    current->SetValue(kBackground, 0x000040);
    AddRowAndColumnStyles();
    T::ColumnProperties& column = settings.GetTableSettings().GetColumnForDisplayPos(T::kOrdersMode, 1);
    // The background is set without a changed flag, so the current-value cell keeps its own
    // 0x000040.
    column.style->SetValue(kBackground, 0x000050);  // a copy of the rows' value, not changed
    OrdersSheetSettings::StepFontSize(*column.style, true);
    OrdersSheetSettings::StepFontSize(*column.style, true);
    const auto fontOf = [](const StyleBase& style) { return *style.GetGdiObject(StyleTextField::ParamFont).Font(); };
    ASSERT_FALSE(fontOf(*column.style) == fontOf(*current));
    struct Case
    {
        int pos;
        bool editing;
        qint32 colour;
        bool columnFont;
    };
    // At position 1 outside editing the cell takes the column's changed colour and font. Position
    // 0 has no own column style, and while editing the column is ignored, so both give kCurrent.
    const Case cases[] = {
        {1, false, kColumn, true},
        {0, false, kCurrent, false},
        {1, true, kCurrent, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.pos << " " << c.editing);
        // Passing a style to Reset starts an editing pass; nullptr starts a normal one.
        resolver.Reset(c.editing ? settings.GetStyle() : nullptr);
        const StyleTextField& cell = resolver.SetUpCurrentValueCell(c.pos, false);
        EXPECT_EQ(cell.GetValue(kColour), c.colour);
        EXPECT_EQ(cell.GetValue(kBackground), 0x000040);
        EXPECT_EQ(resolver.IsStyled(), c.columnFont);
        EXPECT_TRUE(fontOf(resolver.SetUpCurrentValueCell(c.pos, true)) == fontOf(c.columnFont ? *column.style : *current))
            << "the reduced set carries the font";
    }
}

TEST_F(OSCellStyleResolverTest, ParityFollowsRowInModeOneAndSecondIndexInModeZero)
{
    // Mode 1 takes parity from the row: row 2 gives kEven and row 3 gives kOdd, whatever the
    // second index is.
    EXPECT_EQ(Colour(2, 1, 0, ""), kEven);
    EXPECT_EQ(Colour(3, 0, 0, ""), kOdd);
    // Row -3 leaves a remainder of -1 and still counts as odd.
    EXPECT_EQ(Colour(-3, 0, 0, ""), kOdd) << "negative rows by their remainder";
    settings.colorMode = 0;
    resolver.Reset();
    // Mode 0 takes parity from the second index: 1 gives kOdd and 4 gives kEven, whatever the row
    // is.
    EXPECT_EQ(Colour(2, 1, 0, ""), kOdd);
    EXPECT_EQ(Colour(3, 4, 0, ""), kEven);
}

TEST_F(OSCellStyleResolverTest, PlainCellsOfAPassComeFromTheCache)
{
    EXPECT_EQ(Colour(2, 0, 0, ""), kEven);
    // The source changes after the first plain even cell of this pass has already been resolved.
    settings.GetStyle()->GetOwnStyle(S::RelationOddRow)->SetValue(kColour, 0x0000FF);
    EXPECT_EQ(Colour(4, 0, 3, ""), kEven) << "the second plain even cell is the cached one";
    resolver.Reset();
    EXPECT_EQ(Colour(4, 0, 3, ""), 0x0000FF) << "a new pass resolves again";
}

TEST_F(OSCellStyleResolverTest, ReducedResolvesOnlyAlignmentAndFont)
{
    // Changed after the pass began: only what is resolved shows the change.
    const auto even = settings.GetStyle()->GetOwnStyle(S::RelationOddRow);
    even->SetValue(StyleTextField::ParamAlignment, StyleTextField::AlignLeft);
    even->SetValue(kColour, 0x0000EE);
    const StyleTextField& reduced = resolver.SetUp(2, 0, 0, QStringLiteral("k"), true);
    EXPECT_EQ(reduced.GetValue(StyleTextField::ParamAlignment), StyleTextField::AlignLeft);
    EXPECT_EQ(reduced.GetValue(kColour), kEven);
    EXPECT_EQ(resolver.SetUp(2, 0, 0, QStringLiteral("k"), false).GetValue(kColour), 0x0000EE);
}

TEST_F(OSCellStyleResolverTest, StyleEditUsesTheEditSourceAndIgnoresColumnChanges)
{
    AddRowAndColumnStyles();
    auto edited = S::CreateInstance();
    edited->GetOwnStyle(S::RelationOddRow)->SetValue(kColour, 0x000099);
    // The edited style takes the sheet's place as the source of the parity styles, and column
    // changes no longer apply.
    resolver.Reset(edited);
    EXPECT_EQ(Colour(2, 0, 1, ""), 0x000099);
    EXPECT_EQ(Colour(2, 0, 1, "row"), kRow) << "row styles still apply";
}
}
