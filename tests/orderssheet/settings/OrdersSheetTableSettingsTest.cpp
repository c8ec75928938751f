/*
 * Exercises the column layout of the orders sheet table in its two modes: the order of stored
 * columns, display positions that skip the hidden orders kind, moving columns, precisions tied to
 * a column's kind, writing and reading a layout, and the style states of one column (named, own
 * and being edited). The fixture constructor applies the defaults, so every test starts from the
 * default layout of both modes. Shown turns a mode's display positions into captions, and most
 * layout checks compare against it. Later steps in a test build on the state left by earlier
 * steps, unless the test calls ApplyDefaults again.
 */
#include "SheetSettingsFixture.h"

#include "core/engine/InvalidArgException.h"
#include "orderssheet/settings/OrdersSheetTableSettings.h"
#include "platform/base/QuorvantaException.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

namespace
{
using T = OrdersSheetTableSettings;

class OrdersSheetTableSettingsTest : public SheetSettingsFixture
{
protected:
    OrdersSheetTableSettingsTest() { table.ApplyDefaults(); }

    // Walks the display positions 0..GetDisplayCount-1 and maps each one to a stored column and
    // then to that column's caption, so the result is the mode's visible order; an exception from
    // GetColumnForDisplayPos reaches the test.
    std::vector<QString> Shown(int mode) const
    {
        std::vector<QString> captions;
        for (int pos = 0; pos < T::GetDisplayCount(mode); ++pos)
            captions.push_back(T::GetColumnCaption(mode, table.GetColumnForDisplayPos(mode, pos).kind));
        return captions;
    }

    T table;
};

TEST_F(OrdersSheetTableSettingsTest, OrdersModeNeverShowsTheSheetPriceAndMovesByDisplayPosition)
{
    // Orders mode shows nine positions, 0..8, so position 9 below is one past the end. Offers mode
    // shows eight, so its position 8 throws too.
    EXPECT_EQ(Shown(T::kOrdersMode).size(), 9u);
    EXPECT_EQ(Shown(T::kOrdersMode)[1], QStringLiteral("Cena zlecenia"));
    EXPECT_EQ(Shown(T::kOrdersMode)[2], QStringLiteral("Wolumen"));
    EXPECT_THROW(table.GetColumnForDisplayPos(T::kOrdersMode, 9), InvalidArgException);
    EXPECT_THROW(table.GetColumnForDisplayPos(T::kOffersMode, 8), InvalidArgException);
    // Asking for a caption by a kind that offers mode lacks returns this text instead of throwing.
    EXPECT_EQ(T::GetColumnCaption(T::kOffersMode, 8), QStringLiteral("Error"));

    // MoveColumn takes display positions in the current mode. Moving 0 to 8 sends the first shown
    // column to the end and shifts every stored column after it down by one, so the hidden kind
    // goes from stored position 2 to 1.
    ASSERT_TRUE(table.MoveColumn(0, 8));
    EXPECT_EQ(Shown(T::kOrdersMode).back(), QStringLiteral("Numer"));
    EXPECT_EQ(table.GetColumnPosition(T::kOrdersMode, T::kHiddenOrdersKind), 1);
    // The hidden kind's stored position changed, yet this caption stays off the display.
    for (const QString& caption : Shown(T::kOrdersMode))
        EXPECT_NE(caption, QStringLiteral("Cena arkusza"));

    table.ApplyDefaults();
    // In the defaults, display 2 is stored column 3 (kind 3), because the hidden kind at stored 2
    // is skipped. Moving it to the front gives the stored order 3,0,1,hidden,..., so the hidden
    // kind moves to 3.
    ASSERT_TRUE(table.MoveColumn(2, 0));
    EXPECT_EQ(Shown(T::kOrdersMode)[0], QStringLiteral("Wolumen"));
    EXPECT_EQ(table.GetColumnPosition(T::kOrdersMode, T::kHiddenOrdersKind), 3);

    // Positions outside 0..8, negative ones included, are refused with false rather than an
    // exception.
    EXPECT_FALSE(table.MoveColumn(9, 0));
    EXPECT_FALSE(table.MoveColumn(0, 9));
    EXPECT_FALSE(table.MoveColumn(-1, 0));

    // After SetMode, MoveColumn acts on the offers layout. The orders layout set above stays as it
    // was.
    table.SetMode(T::kOffersMode);
    ASSERT_TRUE(table.MoveColumn(7, 0));
    EXPECT_EQ(Shown(T::kOffersMode)[0], QStringLiteral("Średnia cena"));
    EXPECT_EQ(Shown(T::kOrdersMode)[0], QStringLiteral("Wolumen")) << "the other mode keeps its layout";
}

TEST_F(OrdersSheetTableSettingsTest, MissingKindRaisesInvalidObjectState)
{
    // Dropping the last offers column leaves a kind with no column. The lookup then throws the
    // general QuorvantaException, not InvalidArgException.
    table.Columns(T::kOffersMode).pop_back();
    try
    {
        table.GetColumnPropertiesForPos(T::kOffersMode, 7);
        FAIL();
    }
    catch (const QuorvantaException& error)
    {
        EXPECT_EQ(error.Text(), QStringLiteral("Invalid object state!"));
        EXPECT_EQ(error.Line(), 425);
    }
}

TEST_F(OrdersSheetTableSettingsTest, SeriesPrecisionsFollowTheKindNotThePosition)
{
    // The first column moves before precisions are applied, so the cases below show that precision
    // follows the kind and not where the column sits.
    table.MoveColumn(0, 8);
    table.ApplySeriesPrecisions({DSProp(2, QStringLiteral("Kurs"), 4, 4, 1), DSProp(3, QStringLiteral("Wolumen"), 0),
                                 DSProp(15, QStringLiteral("Suma"), 9), DSProp(7, QStringLiteral("Inna"), 5)});
    struct Case
    {
        int mode;
        int kind;
        int min;
        int precision;
    };
    // Kinds 1 and 2 read 1/4 and kind 9 reads 1/1. Kinds 4 and 8 (offers 4 and 6) read 2/2
    // whatever was applied. Kinds 3, 7 and 0 read 0/0.
    const Case cases[] = {
        {T::kOrdersMode, 1, 1, 4}, {T::kOrdersMode, 2, 1, 4}, {T::kOrdersMode, 9, 1, 1}, {T::kOrdersMode, 4, 2, 2},
        {T::kOrdersMode, 8, 2, 2}, {T::kOrdersMode, 3, 0, 0}, {T::kOrdersMode, 7, 0, 0}, {T::kOrdersMode, 0, 0, 0},
        {T::kOffersMode, 2, 1, 4}, {T::kOffersMode, 7, 1, 1}, {T::kOffersMode, 4, 2, 2}, {T::kOffersMode, 6, 2, 2},
        {T::kOffersMode, 5, 0, 0},
    };
    for (const Case& c : cases)
    {
        const T::ColumnPrecision& precision = table.GetColumnPrecision(c.mode, c.kind);
        EXPECT_EQ(precision.Min(), c.min) << c.mode << "/" << c.kind;
        EXPECT_EQ(precision.Value(), c.precision) << c.mode << "/" << c.kind;
    }
    // Kind 7 was given 9. The field keeps 9, but Value() gave 0 in the cases above, so the range
    // check happens on reading.
    EXPECT_EQ(table.GetColumnPrecision(T::kOrdersMode, 7).precision, 9) << "stored as given, read within 0..6";
    EXPECT_THROW(table.GetColumnPrecision(T::kOffersMode, 8), InvalidArgException);
}

TEST_F(OrdersSheetTableSettingsTest, RoundTripKeepsLayoutAndOwnStyles)
{
    // Registers a named style whose font colour is the given value, as ColumnStyleStates reads
    // back.
    const auto named = AddTextStyle(0x0000AA);
    table.MoveColumn(2, 0);
    // The current mode is set to offers so that the round trip also checks the stored mode.
    // Columns of the orders mode can still be edited through their mode argument.
    table.SetMode(T::kOffersMode);
    T::ColumnProperties& first = table.GetColumnForDisplayPos(T::kOrdersMode, 0);
    first.width = 133;
    first.visible = false;
    // Choosing a named style without keeping an own style, and then applying the edit, leaves the
    // column with the named id and an own style that GetColumnStyle paints.
    T::SetColumnStyle(first, named->GetId(), false);
    T::ApplyEditedColumnStyle(first);
    first.style->SetValue(StyleTextField::ParamBkColor, 0x00EE00);
    ASSERT_EQ(T::GetColumnStyle(first), first.style);

    Settings node;
    table.Serialize(node);
    // The key suffix is the stored column index, not the display position; here both are 0, and
    // the key holds the named style's id.
    EXPECT_EQ(node[QStringLiteral("OrdersTabColStylId0")].ToInt(), named->GetId());
    // The named style is removed before reading, so any style found afterwards must come from the
    // own style stored in the node.
    StylesContainer::Instance().RemoveStyle(named->GetId());

    T read;
    // Defaults come first, so anything that differs from them can only come from the node.
    read.ApplyDefaults();
    read.Unserialize(node);
    EXPECT_EQ(read.GetMode(), T::kOffersMode);
    const T::ColumnProperties& column = read.GetColumnForDisplayPos(T::kOrdersMode, 0);
    EXPECT_EQ(column.kind, 3);
    EXPECT_EQ(column.width, 133);
    EXPECT_FALSE(column.visible);
    const std::shared_ptr<StyleBase> painted = T::GetColumnStyle(column);
    ASSERT_NE(painted, nullptr) << "the own style survives its named style";
    EXPECT_EQ(painted->GetValue(StyleTextField::ParamBkColor), 0x00EE00);
}

// Earlier versions kept an own style for a column whose every own colour was given back; such
// a style paints nothing of the column's and is read as none.
TEST_F(OrdersSheetTableSettingsTest, AStoredOwnStyleWithNothingOfItsOwnIsReadAsNone)
{
    // Column 3 gets an own style with no changed parameter. Column 4 gets one with the background
    // marked as changed, and only that mark lets it survive reading.
    T::ColumnProperties& emptied = table.Columns(T::kOrdersMode)[3];
    T::SetColumnOwnStyle(emptied, StyleTextField::CreateInstance());
    emptied.ownStyle = true;
    T::ColumnProperties& coloured = table.Columns(T::kOrdersMode)[4];
    T::SetColumnOwnStyle(coloured, StyleTextField::CreateInstance());
    coloured.ownStyle = true;
    coloured.style->SetValue(StyleTextField::ParamBkColor, 0x0000FF);
    coloured.style->SetChangedParameter(StyleTextField::ParamBkColor);
    Settings node;
    table.Serialize(node);
    // The empty own style is still written; dropping it is left to reading.
    ASSERT_TRUE(node.Exists(QStringLiteral("OrdersTabColStylOwn3")));

    T read;
    read.ApplyDefaults();
    read.Unserialize(node);
    EXPECT_TRUE(read.Columns(T::kOrdersMode)[3].style == nullptr);
    EXPECT_FALSE(read.Columns(T::kOrdersMode)[3].ownStyle);
    const T::ColumnProperties& kept = read.Columns(T::kOrdersMode)[4];
    EXPECT_TRUE(kept.ownStyle);
    ASSERT_NE(T::GetColumnStyle(kept), nullptr);
    EXPECT_EQ(T::GetColumnStyle(kept)->GetValue(StyleTextField::ParamBkColor), 0x0000FF);
}

TEST_F(OrdersSheetTableSettingsTest, ReadingAppliesStoredIdsAndVisibilityRules)
{
    const auto kept = AddTextStyle(0x000011);
    T::SelectColumnStyle(table.GetColumnForDisplayPos(T::kOrdersMode, 0), kept->GetId());
    Settings node;
    table.Serialize(node);
    // 9999 is an id that no style has. Visibility 2 reads as hidden and 1 as shown, so only 1
    // counts as visible here.
    node[QStringLiteral("OrdersTabColStylId0")] = std::int32_t(9999);
    node[QStringLiteral("OrdersTabColVisible1")] = std::int32_t(2);
    node[QStringLiteral("OrdersTabColVisible3")] = std::int32_t(1);
    table.Unserialize(node);
    EXPECT_EQ(table.Columns(T::kOrdersMode)[0].namedStyle, kept) << "an unknown id keeps the named style";
    EXPECT_FALSE(table.Columns(T::kOrdersMode)[1].visible);
    EXPECT_TRUE(table.Columns(T::kOrdersMode)[3].visible);
}

TEST_F(OrdersSheetTableSettingsTest, PartialOrBrokenLayoutsKeepValidColumns)
{
    Settings partial;
    // A node holding one width key changes only that field; every other column, and the hidden
    // kind's stored position 2, stay as they were.
    partial[QStringLiteral("OrdersTabColWidth4")] = std::int32_t(55);
    table.Unserialize(partial);
    EXPECT_EQ(table.Columns(T::kOrdersMode)[4].width, 55);
    EXPECT_EQ(table.Columns(T::kOrdersMode)[4].kind, 4) << "absent keys keep the column";
    EXPECT_EQ(table.GetColumnPosition(T::kOrdersMode, T::kHiddenOrdersKind), 2);

    Settings duplicate;
    table.Serialize(duplicate);
    // Kind 0 at offers index 1 repeats kind 0. The whole offers layout then falls back to the
    // default, where stored index equals kind, while the orders layout in the same node is still
    // read.
    duplicate[QStringLiteral("OffersTabColKind1")] = std::int32_t(0);
    duplicate[QStringLiteral("OrdersTabColWidth0")] = std::int32_t(77);
    table.Unserialize(duplicate);
    for (int kind = 0; kind < T::kOffersColumnCount; ++kind)
        EXPECT_EQ(table.Columns(T::kOffersMode)[std::size_t(kind)].kind, kind) << "duplicate kinds: the default layout";
    EXPECT_EQ(table.Columns(T::kOrdersMode)[0].width, 77) << "the valid mode is read";
}

TEST_F(OrdersSheetTableSettingsTest, NextGenerationExportHasNoStyles)
{
    // An own column style and a row style are given so that leaving them out of the export is
    // visible.
    T::SetColumnOwnStyle(table.Columns(T::kOrdersMode)[0], StyleTextField::CreateInstance());
    table.GetRowsStyleSet().GetStyleForPaint(0, QStringLiteral("k"))->SetValue(StyleTextField::ParamBkColor, 1);
    Q5Settings node;
    // The export uses the same layout keys as Serialize, including the mode and each stored
    // column's kind and visibility, but no style ids, no own styles and no row styles.
    table.SaveToQ5Format(node);
    const Settings read = ReadBack(node);
    EXPECT_EQ(read[QStringLiteral("Mode")].ToInt(), T::kOrdersMode);
    EXPECT_EQ(read[QStringLiteral("OrdersTabColKind9")].ToInt(), 9);
    EXPECT_TRUE(read[QStringLiteral("OffersTabColVisible7")].ToBool());
    EXPECT_FALSE(read.Exists(QStringLiteral("OrdersTabColStylId0")));
    EXPECT_FALSE(read.Exists(QStringLiteral("OrdersTabColStylOwn0")));
    EXPECT_FALSE(read.Exists(QStringLiteral("RowsStyles")));
}

TEST_F(OrdersSheetTableSettingsTest, ColumnStyleStates)
{
    const auto first = AddTextStyle(0x000001);
    const auto second = AddTextStyle(0x000002);
    // A standalone column, outside the table, starts with no style, so GetColumnStyle yields null.
    T::ColumnProperties column(3, 80);
    EXPECT_EQ(T::GetColumnStyle(column), nullptr);

    // Selecting sets styleId and the named style straight away and starts no edit.
    T::SelectColumnStyle(column, first->GetId());
    EXPECT_EQ(column.styleId, first->GetId());
    EXPECT_EQ(T::GetColumnStyle(column), first);

    // Editing with keepOwn: the working copy comes from the own style, and the own style shows
    // the chosen named style.
    T::SetColumnStyle(column, second->GetId(), true);
    ASSERT_NE(column.editedStyle, nullptr);
    EXPECT_TRUE(column.ownStyle);
    EXPECT_EQ(column.editSourceId, second->GetId());
    EXPECT_EQ(T::GetColumnStyle(column)->GetValue(StyleTextField::ParamFontColor), 0x000002);

    // Applying commits editSourceId as styleId, clears the working copy and the source, and leaves
    // the own style as what gets painted.
    T::ApplyEditedColumnStyle(column);
    EXPECT_EQ(column.styleId, second->GetId());
    EXPECT_EQ(column.editSourceId, 0);
    EXPECT_EQ(column.editedStyle, nullptr);
    EXPECT_TRUE(column.ownStyle);
    EXPECT_EQ(T::GetColumnStyle(column), column.style);

    // Editing towards no named style shows the working copy; leaving the edit gives the column
    // back what it showed before it, its own colour included.
    column.style->SetValue(StyleTextField::ParamFontColor, 0x000007);
    // Target 0 while keeping the own style sets the source to kOwnStyleId, so the working copy
    // shows the own font colour 7 set just above.
    T::SetColumnStyle(column, 0, true);
    EXPECT_EQ(column.editSourceId, StyleBase::kOwnStyleId);
    EXPECT_EQ(T::GetColumnStyle(column)->GetValue(StyleTextField::ParamFontColor), 0x000007);
    T::SetColumnStyle(column, first->GetId(), true);
    EXPECT_EQ(T::GetColumnStyle(column)->GetValue(StyleTextField::ParamFontColor), 0x000001);
    // Target 0 without keeping leaves the edit, which drops the working copy and restores styleId,
    // the named style and own colour 7 from before the edit began.
    T::SetColumnStyle(column, 0, false);
    EXPECT_EQ(column.editedStyle, nullptr);
    EXPECT_TRUE(column.ownStyle);
    EXPECT_EQ(column.styleId, second->GetId());
    EXPECT_EQ(column.namedStyle, second) << "the last style tried does not stay";
    EXPECT_EQ(T::GetColumnStyle(column)->GetValue(StyleTextField::ParamFontColor), 0x000007);

    // A column that showed its named style shows it again.
    T::ColumnProperties plain(4, 80);
    T::SelectColumnStyle(plain, second->GetId());
    T::SetColumnStyle(plain, first->GetId(), true);
    T::SetColumnStyle(plain, 0, false);
    // This column had no own style before the edit, so leaving the edit gives it none.
    EXPECT_FALSE(plain.ownStyle);
    EXPECT_EQ(T::GetColumnStyle(plain), second);

    column.style->SetValue(StyleTextField::ParamFontColor, 0x000009);
    // Resets one parameter of the own style to the named style's value, which is font colour 2
    // from the second style.
    T::CopyColumnStyleParameter(column, StyleTextField::ParamFontColor);
    EXPECT_EQ(column.style->GetValue(StyleTextField::ParamFontColor), 0x000002);
}
// The style edit mode changes a named style in place: the columns and rows that chose it show
// the edit, except what the user changed on the sheet itself.
TEST_F(OrdersSheetTableSettingsTest, ColumnsAndRowsFollowAnEditOfTheirNamedStyle)
{
    const auto named = AddTextStyle(0x000001);
    T::ColumnProperties& column = table.Columns(T::kOrdersMode)[2];
    // The column keeps an own style built from the named style, and row 0 under this key chooses
    // the same named style by id.
    T::SetColumnStyle(column, named->GetId(), true);
    T::ApplyEditedColumnStyle(column);
    const QString key = QStringLiteral("10.500000");
    OrdersSheetRowsStyleSet& rows = table.GetRowsStyleSet();
    rows.SetStyle(0, key, named->GetId());
    // The column's background is marked as changed on the sheet, so a later edit of the named
    // style must not overwrite it.
    column.style->SetValue(StyleTextField::ParamBkColor, 0x000005);
    column.style->SetChangedParameter(StyleTextField::ParamBkColor);

    named->SetValue(StyleTextField::ParamFontColor, 0x000003);
    named->SetValue(StyleTextField::ParamBkColor, 0x000004);
    // After the named style is edited in place, the column takes the new font colour 3 but keeps
    // its changed background 5. The row has no changes of its own and takes both new values.
    table.FollowNamedStyles();
    EXPECT_EQ(T::GetColumnStyle(column)->GetValue(StyleTextField::ParamFontColor), 0x000003);
    EXPECT_EQ(T::GetColumnStyle(column)->GetValue(StyleTextField::ParamBkColor), 0x000005);
    EXPECT_EQ(rows.GetStyleForPaint(0, key)->GetValue(StyleTextField::ParamFontColor), 0x000003);
    EXPECT_EQ(rows.GetStyleForPaint(0, key)->GetValue(StyleTextField::ParamBkColor), 0x000004);
}
}
