/*
 * Tests OrdersSheetSettings: its defaults, how it reads a window's state and a template, how it
 * normalises the border value, and a round trip through a window file. They also cover how the
 * origin style is written, the Q5 export, font size steps, cell text style precedence, style-edit
 * sequences and giving parameters back. SheetThemeTest then checks how a sheet follows the
 * application's theme: it takes each theme that loads until the user colours it or picks a style
 * in the gallery. A restore, giving back the last own colour, or choosing no style makes it follow
 * again. AddSheetStyle registers sheet styles in StylesContainer with different cursor colours, so
 * a test can tell which style the settings hold.
 */
#include "SheetSettingsFixture.h"

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

namespace
{
using S = StyleOrdersSheet;

class OrdersSheetSettingsTest : public SheetSettingsFixture
{
protected:
    // The style is added to the container so that settings can find it by id and the file can name
    // it by GUID.
    static std::shared_ptr<S> AddSheetStyle(qint32 cursorColour)
    {
        auto style = S::CreateInstance();
        style->SetValue(S::ParamCursorColor, cursorColour);
        StylesContainer::Instance().AddStyle(style);
        return style;
    }
};

TEST_F(OrdersSheetSettingsTest, StateWithoutGeneralKeepsDefaults)
{
    OrdersSheetSettings settings;
    settings.summaryVisible = false;
    settings.borderValue = 0.5;
    // Empty nodes have no "General" group, so neither call may touch the values already set.
    settings.UnserializeState(Settings());
    settings.LoadFromTemplate(Settings());
    EXPECT_FALSE(settings.summaryVisible);
    EXPECT_DOUBLE_EQ(settings.borderValue, 0.5);

    // The defaults a new sheet starts with, checked field by field.
    OrdersSheetSettings defaults;
    EXPECT_DOUBLE_EQ(defaults.borderValue, 0.25);
    EXPECT_EQ(defaults.borderKind, 1);
    EXPECT_EQ(defaults.colorMode, 2);
    EXPECT_TRUE(defaults.chartVisible && defaults.summaryVisible && defaults.ordersPaneVisible &&
                defaults.rowCurrValueVisible && defaults.vScrollVisible && defaults.cursorVisible);
    EXPECT_FALSE(defaults.columnsLocked);
    EXPECT_EQ(defaults.GetTableSettings().GetTextMargin(), 5);
}

TEST_F(OrdersSheetSettingsTest, BorderValueFromTemplateOrOwnState)
{
    struct Case
    {
        double stored;
        bool fromTemplate;
        double read;
    };
    // From a template a value above 1 is read as a percentage, so 25 gives 0.25 and 100 gives 1.0,
    // while 250 gives 2.5 and leaves the preset. A window's own state takes 0.25 as it is but
    // rejects -1 and 7, leaving 0.33.
    const Case cases[] = {
        {25, true, 0.25},  {0.25, true, 0.25}, {0.25, false, 0.25}, {100, true, 1.0},
        {250, true, 0.33}, {-1, false, 0.33},  {7, false, 0.33},
    };
    for (const Case& c : cases)
    {
        Settings node;
        node[QStringLiteral("General")][QStringLiteral("BorderVal")] = c.stored;
        OrdersSheetSettings settings;
        // A value that is not 0.25 by default lets a rejected input show up as an unchanged 0.33.
        settings.borderValue = 0.33;
        if (c.fromTemplate)
            settings.LoadFromTemplate(node);
        else
            settings.UnserializeState(node);
        EXPECT_DOUBLE_EQ(settings.borderValue, c.read) << c.stored << " " << c.fromTemplate;
    }
}

TEST_F(OrdersSheetSettingsTest, StateRoundTripThroughAWindowFile)
{
    const auto origin = AddSheetStyle(0x00AA00);
    OrdersSheetSettings settings;
    // Starting an edit with a style id and then ending it makes that style the sheet's origin.
    settings.SetStyleEditState(origin->GetId(), true);
    settings.EndStyleEdit();
    settings.chartVisible = false;
    settings.columnsLocked = true;
    settings.colorMode = 1;
    settings.borderKind = 0;
    settings.borderValue = 0.4;
    settings.GetTableSettings().SetMode(2);
    settings.GetOwnStyle()->SetColourValue(S::ParamHighLightColor, 0x000033);

    Settings state;
    settings.SerializeState(state, false);
    // The origin is written as the style's GUID text, not as its numeric id.
    EXPECT_EQ(state[QStringLiteral("General")][QStringLiteral("OriginStyleId")].ToString(), origin->GetGuidText());
    const QString path = home.Path() + QStringLiteral("/window.q4sOS");
    ASSERT_TRUE(state.SaveToFile(path, QStringLiteral("OrdersSheetObject")));
    Settings loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path, QStringLiteral("OrdersSheetObject")));

    OrdersSheetSettings read;
    read.UnserializeState(loaded);
    EXPECT_FALSE(read.chartVisible);
    EXPECT_TRUE(read.columnsLocked);
    EXPECT_EQ(read.colorMode, 1);
    EXPECT_EQ(read.borderKind, 0);
    EXPECT_DOUBLE_EQ(read.borderValue, 0.4);
    EXPECT_EQ(read.GetTableSettings().GetMode(), 2);
    EXPECT_EQ(read.GetOriginStyleId(), origin->GetId());
    // The cursor colour comes from the origin looked up when reading, while the highlight colour
    // was set on the own style and travels with it.
    EXPECT_EQ(read.GetStyle()->GetValue(S::ParamCursorColor), 0x00AA00);
    EXPECT_EQ(read.GetStyle()->GetValue(S::ParamHighLightColor), 0x000033);

    Settings wrongRoot;
    // A file saved under one root name does not load under another.
    EXPECT_FALSE(wrongRoot.LoadFromFile(path, QStringLiteral("SessionStatistics")));
}

TEST_F(OrdersSheetSettingsTest, DeletedOriginIsWrittenAsNull)
{
    const auto origin = AddSheetStyle(0x00AA00);
    OrdersSheetSettings settings;
    settings.SetStyleEditState(origin->GetId(), true);
    settings.EndStyleEdit();
    StylesContainer::Instance().RemoveStyle(origin->GetId());
    Settings state;
    settings.SerializeState(state, false);
    // An origin removed from the container is written as the text "{null}".
    EXPECT_EQ(state[QStringLiteral("General")][QStringLiteral("OriginStyleId")].ToString(), QStringLiteral("{null}"));
}

TEST_F(OrdersSheetSettingsTest, NextGenerationSummaryShowsWhenBothPanesAreHidden)
{
    struct Case
    {
        bool summary;
        bool orders;
        bool shown;
    };
    // The summary is written as shown when summaryVisible is set, and also when both it and the
    // orders pane are hidden. It is hidden only when the summary alone is off.
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{false, false, true}, Case{true, false, true}})
    {
        OrdersSheetSettings settings;
        settings.summaryVisible = c.summary;
        settings.ordersPaneVisible = c.orders;
        Q5Settings node;
        settings.SaveToQ5Format(node);
        const Settings read = ReadBack(node);
        EXPECT_EQ(read[QStringLiteral("General")][QStringLiteral("SummWndShow")].ToBool(), c.shown);
        // The Q5 format carries neither a colour mode nor the sheet's own style.
        EXPECT_FALSE(read[QStringLiteral("General")].Exists(QStringLiteral("ColorMode")));
        EXPECT_FALSE(read.Exists(QStringLiteral("StyleOwn")));
    }
}

TEST_F(OrdersSheetSettingsTest, FontSizeSteps)
{
    struct Case
    {
        int height;
        bool grow;
        int result;
    };
    // Heights step along a ladder with 12 up to 14, 13 down to 12, and 48 up straight to 72.
    // Values are clamped to 6 and 72: 100 becomes 72 and 5 becomes 6 in either direction. A
    // negative height -12 is taken by its size and steps to 14.
    const Case cases[] = {
        {12, true, 14}, {13, false, 12}, {72, true, 72}, {6, false, 6},  {100, true, 72},
        {100, false, 72}, {5, true, 6},  {5, false, 6},  {48, true, 72}, {-12, true, 14},
    };
    for (const Case& c : cases)
    {
        StyleTextField style;
        LogFont font = *style.GetGdiObject(StyleTextField::ParamFont).Font();
        font.lfHeight = c.height;
        style.SetGdiObject(StyleTextField::ParamFont, font);
        OrdersSheetSettings::StepFontSize(style, c.grow);
        // The result is stored as a negative lfHeight, so the expected size is negated.
        EXPECT_EQ(style.GetGdiObject(StyleTextField::ParamFont).Font()->lfHeight, -c.result) << c.height << " " << c.grow;
        // A step flags parameters 0 and 11 as changed on the style.
        EXPECT_TRUE(style.IsChangedParameter(0) && style.IsChangedParameter(11));
    }
}

TEST_F(OrdersSheetSettingsTest, CellTextStylePrecedence)
{
    const auto columnNamed = AddTextStyle(0x0000C0);
    OrdersSheetSettings settings;
    OrdersSheetTableSettings& table = settings.GetTableSettings();
    OrdersSheetTableSettings::SelectColumnStyle(table.GetColumnForDisplayPos(1, 1), columnNamed->GetId());
    // GetStyleForPaint creates the "row" entry so that GetStyle on the next line returns a style
    // to compare against.
    table.GetRowsStyleSet().GetStyleForPaint(0, QStringLiteral("row"));
    const auto rowStyle = table.GetRowsStyleSet().GetStyle(0, QStringLiteral("row"));
    const auto sheet = settings.GetStyle();

    struct Case
    {
        int colorMode;
        int pos;
        const char* key;
        int rowIndex;
        int columnIndex;
        std::shared_ptr<StyleBase> expected;
    };
    // Results are compared as pointers, so each case names the exact style object returned. Mode 1
    // takes parity from rowIndex (4 gives RelationOddRow, 3 gives RelationEvenRow), mode 0 from
    // columnIndex (0 gives RelationOddRow, -1 gives RelationEvenRow), and rowIndex -1 gives the
    // current-value row.
    const Case cases[] = {
        {1, 1, "row", 0, 0, rowStyle},
        {0, 1, "row", 0, 0, columnNamed},
        {1, 1, "", 0, 0, columnNamed},
        {0, 0, "row", 0, 0, rowStyle},
        {1, 0, "", -1, 0, sheet->GetRelatedStyle(S::RelationCurrValueRow)},
        {1, 0, "", 4, 1, sheet->GetRelatedStyle(S::RelationOddRow)},
        {1, 0, "", 3, 0, sheet->GetRelatedStyle(S::RelationEvenRow)},
        {0, 0, "", 3, 0, sheet->GetRelatedStyle(S::RelationOddRow)},
        {0, 0, "", 3, -1, sheet->GetRelatedStyle(S::RelationEvenRow)},
    };
    for (const Case& c : cases)
    {
        settings.colorMode = c.colorMode;
        EXPECT_EQ(settings.GetCellTextStyle(c.pos, QString::fromLatin1(c.key), c.rowIndex, c.columnIndex), c.expected)
            << c.colorMode << " " << c.pos << " " << c.key << " " << c.rowIndex << " " << c.columnIndex;
    }

    // With kColorModeFromStyle, ByColumns puts the column above the row and ByRows puts the row
    // above the column.
    settings.colorMode = OrdersSheetSettings::kColorModeFromStyle;
    sheet->SetValue(S::ParamColorMode, S::ByColumns);
    EXPECT_EQ(settings.GetCellTextStyle(1, QStringLiteral("row"), 0, 0), columnNamed) << "the style stripes by columns";
    sheet->SetValue(S::ParamColorMode, S::ByRows);
    EXPECT_EQ(settings.GetCellTextStyle(1, QStringLiteral("row"), 0, 0), rowStyle);
}

TEST_F(OrdersSheetSettingsTest, StyleEditSequences)
{
    const auto first = AddSheetStyle(0x000001);
    const auto second = AddSheetStyle(0x000002);
    OrdersSheetSettings settings;
    settings.SetStyleEditState(first->GetId(), true);
    settings.EndStyleEdit();
    ASSERT_EQ(settings.GetOriginStyleId(), first->GetId());

    // Trying another style, then cancelling: the state before the edit comes back.
    settings.SetStyleEditState(second->GetId(), true);
    EXPECT_EQ(settings.GetStyle()->GetValue(S::ParamCursorColor), 0x000002);
    // kRestoreBackupStyleId with false cancels the edit: the cursor colour, the origin and the
    // not-editing state all return to what they were before second was tried.
    settings.SetStyleEditState(OrdersSheetSettings::kRestoreBackupStyleId, false);
    EXPECT_EQ(settings.GetStyle()->GetValue(S::ParamCursorColor), 0x000001);
    EXPECT_EQ(settings.GetOriginStyleId(), first->GetId());
    EXPECT_FALSE(settings.IsStyleEditing());

    // Choosing no named style ends with the module's window style.
    settings.SetStyleEditState(0, true);
    settings.EndStyleEdit();
    EXPECT_EQ(settings.GetOriginStyleId(), 0);
    EXPECT_EQ(settings.GetStyle()->GetValue(S::ParamCursorColor), 0x0000FF);
}

TEST_F(OrdersSheetSettingsTest, RestoreRowParameterFromOrigin)
{
    const auto origin = AddSheetStyle(0x000001);
    origin->GetOwnStyle(S::RelationCurrValueRow)->SetValue(StyleTextField::ParamBkColor, 0x0000AB);
    OrdersSheetSettings settings;
    settings.SetStyleEditState(origin->GetId(), true);
    settings.EndStyleEdit();
    const auto own = settings.GetOwnStyle();
    // The value is set without a changed flag and differs from the origin's 0x0000AB.
    own->GetRelatedStyle(S::RelationCurrValueRow)->SetValue(StyleTextField::ParamBkColor, 0x000001);

    // Index 3 does not reach the current-value row, so its colour stays 0x000001; index 4 does
    // reach it and copies the origin's colour back.
    settings.RestoreStyleParameter(3, StyleTextField::ParamBkColor);
    EXPECT_EQ(own->GetRelatedStyle(S::RelationCurrValueRow)->GetValue(StyleTextField::ParamBkColor), 0x000001);
    settings.RestoreStyleParameter(4, StyleTextField::ParamBkColor);
    EXPECT_EQ(own->GetRelatedStyle(S::RelationCurrValueRow)->GetValue(StyleTextField::ParamBkColor), 0x0000AB);
    // Restored, the colour is the style's again, not the user's.
    EXPECT_FALSE(own->GetRelatedStyle(S::RelationCurrValueRow)->IsChangedParameter(StyleTextField::ParamBkColor));
}
}

namespace
{
// A sheet shows the theme's style and follows it from theme to theme, until the user colours it:
// then it keeps its whole style. "Przywróć wszystko", or restoring the user's last own colour,
// gives it the current theme's style again, which it follows from then on; a style the user
// chose in the gallery stays when a theme loads.
class SheetThemeTest : public OrdersSheetSettingsTest
{
protected:
    // Every default sheet style is read through `theme`, so assigning it stands in for the
    // application switching themes. The destructor removes the source so later tests see no theme.
    SheetThemeTest() { StyleKinds::SetDefaultStyleSource(S::Type, [this] { return theme; }); }
    ~SheetThemeTest() override { StyleKinds::SetDefaultStyleSource(S::Type, {}); }

    // All three row relations get the same background, so Rows names the theme whichever relation
    // is asked.
    static std::shared_ptr<S> AddTheme(qint32 rows)
    {
        auto style = AddSheetStyle(rows);
        for (int relation : {S::RelationOddRow, S::RelationEvenRow, S::RelationCurrValueRow})
            style->GetOwnStyle(relation)->SetValue(StyleTextField::ParamBkColor, rows);
        return style;
    }
    // The theme loads: the sheet takes it when it follows it.
    bool Load(OrdersSheetSettings& settings, const std::shared_ptr<S>& loaded)
    {
        theme = loaded;
        return settings.FollowThemeStyle(loaded->GetId());
    }
    static qint32 Rows(const OrdersSheetSettings& settings, int relation)
    {
        return settings.GetStyle()->GetRelatedStyle(relation)->GetValue(StyleTextField::ParamBkColor);
    }

    // Members are initialised in declaration order, so dark and light exist before `theme` refers
    // to dark.
    std::shared_ptr<S> dark = AddTheme(0x000000);
    std::shared_ptr<S> light = AddTheme(0xFFFFFF);
    std::shared_ptr<S> theme = dark;
};

TEST_F(SheetThemeTest, AColouredSheetKeepsItsStyleUntilARestoreGivesItTheThemeBack)
{
    constexpr qint32 kOwn = 0x0000C0;
    OrdersSheetSettings settings;
    ASSERT_TRUE(settings.FollowThemeStyle(dark->GetId()));
    // Without edits of its own the sheet takes light when it loads.
    EXPECT_TRUE(Load(settings, light));
    EXPECT_EQ(Rows(settings, S::RelationEvenRow), 0xFFFFFF);

    const auto odd = settings.GetOwnStyle()->GetRelatedStyle(S::RelationOddRow);
    odd->SetValue(StyleTextField::ParamBkColor, kOwn);
    odd->SetChangedParameter(StyleTextField::ParamBkColor);
    // One flagged own colour is enough to refuse the theme and keep every part of the style,
    // including the even rows' 0xFFFFFF.
    EXPECT_FALSE(Load(settings, dark));
    EXPECT_EQ(Rows(settings, S::RelationOddRow), kOwn);
    EXPECT_EQ(Rows(settings, S::RelationEvenRow), 0xFFFFFF) << "the whole style stays";

    // RestoreThemeStyle drops all own edits and takes the current theme, dark, as origin, and the
    // sheet follows later themes again.
    settings.RestoreThemeStyle();
    EXPECT_FALSE(settings.HasOwnStyleEdits());
    EXPECT_TRUE(settings.FollowsTheme());
    EXPECT_EQ(settings.GetOriginStyleId(), dark->GetId());
    for (int relation : {S::RelationOddRow, S::RelationEvenRow, S::RelationCurrValueRow})
        EXPECT_EQ(Rows(settings, relation), 0x000000) << relation;
    EXPECT_TRUE(Load(settings, light));
    EXPECT_EQ(Rows(settings, S::RelationOddRow), 0xFFFFFF);
    EXPECT_TRUE(Load(settings, dark)) << "and on and on";
    EXPECT_EQ(Rows(settings, S::RelationOddRow), 0x000000);
}

TEST_F(SheetThemeTest, RestoringTheLastOwnColourCatchesUpWithTheTheme)
{
    OrdersSheetSettings settings;
    ASSERT_TRUE(settings.FollowThemeStyle(dark->GetId()));
    const auto current = settings.GetOwnStyle()->GetRelatedStyle(S::RelationCurrValueRow);
    current->SetValue(StyleTextField::ParamBkColor, 0x00C000);
    current->SetChangedParameter(StyleTextField::ParamBkColor);
    const auto even = settings.GetOwnStyle()->GetRelatedStyle(S::RelationEvenRow);
    even->SetValue(StyleTextField::ParamFontColor, 0x00C0C0);
    even->SetChangedParameter(StyleTextField::ParamFontColor);
    // With edits of its own the sheet stays on dark while light loads.
    EXPECT_FALSE(Load(settings, light));

    // The current-value row takes the theme's colour; the even rows' text is still the user's.
    settings.RestoreStyleParameter(4, StyleTextField::ParamBkColor);
    EXPECT_EQ(Rows(settings, S::RelationCurrValueRow), 0xFFFFFF);
    EXPECT_FALSE(current->IsChangedParameter(StyleTextField::ParamBkColor));
    EXPECT_EQ(Rows(settings, S::RelationOddRow), 0x000000);
    EXPECT_TRUE(settings.HasOwnStyleEdits());

    // Giving back the last own edit leaves nothing of the user's, so the whole style becomes light
    // again and light is the origin.
    settings.RestoreStyleParameter(1, StyleTextField::ParamFontColor);
    EXPECT_FALSE(settings.HasOwnStyleEdits());
    EXPECT_EQ(Rows(settings, S::RelationOddRow), 0xFFFFFF) << "nothing of the user's left: the theme whole";
    EXPECT_EQ(settings.GetOriginStyleId(), light->GetId());
    EXPECT_TRUE(Load(settings, dark));
}

TEST_F(SheetThemeTest, AStyleTheUserChoseStaysWhenAThemeLoads)
{
    const auto chosen = AddTheme(0x808080);
    OrdersSheetSettings settings;
    ASSERT_TRUE(settings.FollowThemeStyle(dark->GetId()));
    // A style chosen in the gallery is an origin of the user's, so the sheet stops following
    // themes.
    settings.SetStyleEditState(chosen->GetId(), true);
    settings.EndStyleEdit();
    EXPECT_FALSE(settings.FollowsTheme());
    EXPECT_FALSE(Load(settings, light));
    EXPECT_EQ(Rows(settings, S::RelationOddRow), 0x808080);

    // Choosing no style gives the theme's back.
    settings.SetStyleEditState(0, true);
    settings.EndStyleEdit();
    EXPECT_TRUE(settings.FollowsTheme());
    EXPECT_EQ(Rows(settings, S::RelationOddRow), 0xFFFFFF);
    EXPECT_TRUE(Load(settings, dark));
    EXPECT_EQ(Rows(settings, S::RelationOddRow), 0x000000);
}
}

namespace
{
// A sheet saved with the user's colour over its theme's style opens with them again.
TEST_F(SheetThemeTest, ASavedSheetOpensWithTheUsersColours)
{
    constexpr qint32 kOwn = 0x0000C0;
    OrdersSheetSettings settings;
    ASSERT_TRUE(settings.FollowThemeStyle(dark->GetId()));
    const auto odd = settings.GetOwnStyle()->GetRelatedStyle(S::RelationOddRow);
    odd->SetValue(StyleTextField::ParamBkColor, kOwn);
    odd->SetChangedParameter(StyleTextField::ParamBkColor);
    Settings node;
    // The own colour is written into the state, and reading it back gives the opened sheet the
    // same own edits.
    settings.SerializeState(node, false);

    OrdersSheetSettings opened;
    opened.UnserializeState(node);
    EXPECT_EQ(Rows(opened, S::RelationOddRow), kOwn);
    EXPECT_TRUE(opened.HasOwnStyleEdits());
    EXPECT_FALSE(Load(opened, light)) << "and keeps them when a theme loads";
    EXPECT_EQ(Rows(opened, S::RelationOddRow), kOwn);

    // One without colours of its own follows the theme it was saved in.
    theme = dark;
    OrdersSheetSettings plain;
    ASSERT_TRUE(plain.FollowThemeStyle(dark->GetId()));
    Settings plainNode;
    plain.SerializeState(plainNode, false);
    OrdersSheetSettings reopened;
    reopened.UnserializeState(plainNode);
    EXPECT_TRUE(reopened.FollowsTheme());
    EXPECT_TRUE(Load(reopened, light));
    EXPECT_EQ(Rows(reopened, S::RelationOddRow), 0xFFFFFF);
}
}

namespace
{
// A style chosen in the gallery is the sheet's own, whichever it is: the current theme's, the
// next one's or neither's. It stays through the themes, a save and a read; a sheet never styled
// follows each theme. A file from before the sheets stored it says nothing of following: it is
// read as then, following when its style is the current theme's.
TEST_F(SheetThemeTest, AChosenStyleStaysThroughThemesAndAFileAndANeverStyledSheetFollows)
{
    const auto silver = AddTheme(0xC0C0C0);
    theme = light;
    // Each case is a style chosen in the gallery, or none. The expected colour is the chosen
    // style's, or else that of whichever theme has just loaded.
    const struct
    {
        const char* name;
        std::shared_ptr<S> chosen;
    } cases[] = {{"the current theme's", light}, {"the next theme's", dark}, {"neither's", silver}, {"none", nullptr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Load left `theme` at light after the last case, but it is set again so each case starts
        // from light.
        theme = light;
        OrdersSheetSettings settings;
        ASSERT_TRUE(settings.FollowThemeStyle(light->GetId()));
        if (c.chosen)
        {
            settings.SetStyleEditState(c.chosen->GetId(), true);
            settings.EndStyleEdit();
        }
        const auto expected = [&](const std::shared_ptr<S>& loaded) {
            return (c.chosen ? c.chosen : loaded)->GetRelatedStyle(S::RelationOddRow)->GetValue(StyleTextField::ParamBkColor);
        };
        for (const auto& loaded : {dark, silver, light})
        {
            // Load's return value is not checked here; only the colour the sheet ends with is.
            Load(settings, loaded);
            EXPECT_EQ(Rows(settings, S::RelationOddRow), expected(loaded));
        }

        Settings node;
        settings.SerializeState(node, false);
        OrdersSheetSettings read;
        read.UnserializeState(node);
        // The file records whether the sheet follows, and only the case with no chosen style
        // follows.
        EXPECT_EQ(read.FollowsTheme(), c.chosen == nullptr);
        // The last theme loaded was light, so a following sheet reads back with light's colours.
        EXPECT_EQ(Rows(read, S::RelationOddRow), expected(light));
        for (const auto& loaded : {dark, silver, light})
        {
            Load(read, loaded);
            EXPECT_EQ(Rows(read, S::RelationOddRow), expected(loaded)) << "read back";
        }

        // The same file as written before the flag.
        node[QStringLiteral("General")].DetachNamedNode(QStringLiteral("FollowsTheme"));
        OrdersSheetSettings old;
        old.UnserializeState(node);
        EXPECT_EQ(old.FollowsTheme(), !c.chosen || c.chosen == light);
    }
}
}
