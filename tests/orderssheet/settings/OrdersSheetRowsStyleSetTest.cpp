/*
 * Tests for OrdersSheetRowsStyleSet, which keeps, per action index, a map from a row key to an
 * entry that holds a style and optionally a named style's id. A file keeps only entries that have
 * own values or a chosen id. When read, a named id is resolved through StylesContainer, and if
 * that style is gone the entry keeps the values stored in the file. CopyParameter gives parameters
 * back and removes rows left with nothing of their own. BeginEdit, RestoreEdit and EndEdit back up
 * and bring back an entry, and CopyFrom makes a deep copy. SavedAndRead pushes a set through a
 * real file so the serialized form is tested, not just the in-memory one.
 */
#include "SheetSettingsFixture.h"

#include "orderssheet/settings/OrdersSheetRowsStyleSet.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

namespace
{
class OrdersSheetRowsStyleSetTest : public SheetSettingsFixture
{
protected:
    // Saved into a file and read back, as a window file would.
    OrdersSheetRowsStyleSet SavedAndRead(const OrdersSheetRowsStyleSet& set) const
    {
        Settings node;
        set.Serialize(node);
        // The file goes into the fixture's home directory; save and load must use the same root
        // name or loading fails.
        const QString path = home.Path() + QStringLiteral("/rows.q4sOS");
        EXPECT_TRUE(node.SaveToFile(path, QStringLiteral("OrdersSheetObject")));
        Settings loaded;
        EXPECT_TRUE(loaded.LoadFromFile(path, QStringLiteral("OrdersSheetObject")));
        OrdersSheetRowsStyleSet read;
        // A fresh set is filled, so nothing held in memory can hide a value the file lost.
        read.Unserialize(loaded);
        return read;
    }
};

TEST_F(OrdersSheetRowsStyleSetTest, OnlyModifiedOrNamedEntriesAreSavedAndKeysStayApartPerAction)
{
    OrdersSheetRowsStyleSet set;
    // This entry is created but never changed or named, so it must not reach the file.
    set.GetStyleForPaint(0, QStringLiteral("plain"));
    set.GetStyleForPaint(0, QStringLiteral("20240105123000001"))->SetValue(StyleTextField::ParamBkColor, 0x000001);
    set.SetStyle(0, QStringLiteral("20240105123000001"), OrdersSheetRowsStyleSet::kOwnStyleId);
    // The same key under action 1 is a separate entry with its own background, checked after
    // reading.
    set.GetStyleForPaint(1, QStringLiteral("20240105123000001"))->SetValue(StyleTextField::ParamBkColor, 0x000002);
    set.GetStyleForPaint(1, QStringLiteral("10.500000"))->SetValue(StyleTextField::ParamFontColor, 0x000003);

    const OrdersSheetRowsStyleSet read = SavedAndRead(set);
    EXPECT_EQ(read.GetEntries(0).count(QStringLiteral("plain")), 0u);
    ASSERT_NE(read.GetStyle(0, QStringLiteral("20240105123000001")), nullptr);
    EXPECT_EQ(read.GetStyleId(0, QStringLiteral("20240105123000001")), OrdersSheetRowsStyleSet::kOwnStyleId);
    EXPECT_EQ(read.GetStyle(0, QStringLiteral("20240105123000001"))->GetValue(StyleTextField::ParamBkColor), 0x000001);
    ASSERT_NE(read.GetStyle(1, QStringLiteral("20240105123000001")), nullptr);
    EXPECT_EQ(read.GetStyle(1, QStringLiteral("20240105123000001"))->GetValue(StyleTextField::ParamBkColor), 0x000002);
    ASSERT_NE(read.GetStyle(1, QStringLiteral("10.500000")), nullptr);
    EXPECT_EQ(read.GetStyle(1, QStringLiteral("10.500000"))->GetValue(StyleTextField::ParamFontColor), 0x000003);
}

TEST_F(OrdersSheetRowsStyleSetTest, NamedStylesAreFollowedAndUnknownIdsKeepTheLoadedStyle)
{
    const auto named = AddTextStyle(0x0000AA);
    OrdersSheetRowsStyleSet set;
    // Two keys share one named style id; the style each one gets is the named style's.
    set.SetStyle(0, QStringLiteral("a"), named->GetId());
    set.SetStyle(0, QStringLiteral("b"), named->GetId());
    EXPECT_EQ(set.GetStyle(0, QStringLiteral("a"))->GetValue(StyleTextField::ParamFontColor), 0x0000AA);

    Settings node;
    set.Serialize(node);
    // The change comes after serializing, so if the reader sees 0x0000BB the file holds the id and
    // not a copy of the values.
    named->SetValue(StyleTextField::ParamFontColor, 0x0000BB);
    OrdersSheetRowsStyleSet followed;
    followed.Unserialize(node);
    EXPECT_EQ(followed.GetStyle(0, QStringLiteral("a"))->GetValue(StyleTextField::ParamFontColor), 0x0000BB);

    // Once the named style has left the container, reading keeps the values written at serialize
    // time, 0x0000AA.
    StylesContainer::Instance().RemoveStyle(named->GetId());
    OrdersSheetRowsStyleSet orphaned;
    orphaned.Unserialize(node);
    ASSERT_NE(orphaned.GetStyle(0, QStringLiteral("a")), nullptr);
    EXPECT_EQ(orphaned.GetStyle(0, QStringLiteral("a"))->GetValue(StyleTextField::ParamFontColor), 0x0000AA);
}

// A parameter given back is the named style's again, or else the sheet's; a row left with
// nothing of its own has no entry, in memory or in a file.
TEST_F(OrdersSheetRowsStyleSetTest, GivenBackParametersLeaveEntriesOnlyForRowsWithAnOwnValue)
{
    const auto named = AddTextStyle(0x0000AA);
    OrdersSheetRowsStyleSet set;
    // The helper sets a parameter on a row and flags it as changed, which makes it the row's own.
    const auto own = [&](const QString& key, int parameterId) {
        const std::shared_ptr<StyleBase> style = set.GetStyleForPaint(0, key);
        style->SetValue(parameterId, 0x123456);
        style->SetChangedParameter(parameterId);
    };
    own(QStringLiteral("background"), StyleTextField::ParamBkColor);
    own(QStringLiteral("both"), StyleTextField::ParamBkColor);
    own(QStringLiteral("both"), StyleTextField::ParamFontColor);
    set.SetStyle(0, QStringLiteral("named"), named->GetId());
    own(QStringLiteral("named"), StyleTextField::ParamBkColor);

    // Giving the background back across action 0 removes "background", whose only own value it
    // was. "both" keeps its font flag, and "named" stays because it has a chosen id, taking the
    // named style's background.
    set.CopyParameter(0, StyleTextField::ParamBkColor);
    EXPECT_EQ(set.GetEntries(0).count(QStringLiteral("background")), 0u);
    const std::shared_ptr<StyleBase> both = set.GetStyle(0, QStringLiteral("both"));
    ASSERT_NE(both, nullptr);
    EXPECT_FALSE(both->IsChangedParameter(StyleTextField::ParamBkColor));
    EXPECT_TRUE(both->IsChangedParameter(StyleTextField::ParamFontColor));
    const std::shared_ptr<StyleBase> chosen = set.GetStyle(0, QStringLiteral("named"));
    ASSERT_NE(chosen, nullptr) << "a chosen style stays";
    EXPECT_EQ(chosen->GetValue(StyleTextField::ParamBkColor), named->GetValue(StyleTextField::ParamBkColor));

    // The per-key overload gives back the last own value of "both", so that entry goes too.
    set.CopyParameter(0, QStringLiteral("both"), StyleTextField::ParamFontColor);
    EXPECT_EQ(set.GetEntries(0).count(QStringLiteral("both")), 0u);
    // Only "named" is left to write.
    EXPECT_EQ(SavedAndRead(set).GetEntries(0).size(), 1u);
}

TEST_F(OrdersSheetRowsStyleSetTest, KeepOnlyKeysPrunesOneAction)
{
    OrdersSheetRowsStyleSet set;
    for (const char* key : {"a", "b", "c"})
    {
        // Passing true makes GetEntry create the entry when it is missing.
        set.GetEntry(0, QString::fromLatin1(key), true);
        set.GetEntry(1, QString::fromLatin1(key), true);
    }
    // "z" has no entry and is not created; action 1 is left as it is.
    set.KeepOnlyKeys(0, {QStringLiteral("b"), QStringLiteral("z")});
    ASSERT_EQ(set.GetEntries(0).size(), 1u);
    EXPECT_EQ(set.GetEntries(0).begin()->first, QStringLiteral("b"));
    EXPECT_EQ(set.GetEntries(1).size(), 3u);
}

TEST_F(OrdersSheetRowsStyleSetTest, RestoreAfterEditing)
{
    const auto named = AddTextStyle(0x0000AA);
    OrdersSheetRowsStyleSet set;
    const QString key = QStringLiteral("k");

    set.GetStyleForPaint(0, key)->SetValue(StyleTextField::ParamBkColor, 0x000010);
    // BeginEdit backs up the entry, and an entry without a saved id then reads as null until it is
    // restored or ended.
    set.BeginEdit(0, key);
    EXPECT_EQ(set.GetStyle(0, key), nullptr) << "an entry edited without a saved id shows the sheet's style";
    set.GetStyleForPaint(0, key)->SetValue(StyleTextField::ParamBkColor, 0x000020);
    // Without a named origin, RestoreEdit brings back the backed-up own value, 0x000010.
    set.RestoreEdit(0, key);
    EXPECT_EQ(set.GetStyle(0, key)->GetValue(StyleTextField::ParamBkColor), 0x000010) << "without origin: the backup";

    set.SetStyle(0, key, named->GetId());
    set.BeginEdit(0, key);
    EXPECT_EQ(set.GetStyleId(0, key), named->GetId());
    // Switching to an own style and recolouring during the edit is undone by RestoreEdit, which
    // brings back both the id and the origin's font colour.
    set.SetStyle(0, key, OrdersSheetRowsStyleSet::kOwnStyleId);
    set.GetStyleForPaint(0, key)->SetValue(StyleTextField::ParamFontColor, 0x000030);
    set.RestoreEdit(0, key);
    EXPECT_EQ(set.GetStyleId(0, key), named->GetId());
    EXPECT_EQ(set.GetStyle(0, key)->GetValue(StyleTextField::ParamFontColor), 0x0000AA) << "with origin: the origin";

    // Another named style tried while editing does not stay: neither its id, its origin nor its
    // colours, and a colour the row had of its own comes back.
    const auto tried = AddTextStyle(0x0000BB);
    // This background becomes the row's own before the edit, so RestoreEdit must bring it back
    // together with the origin.
    set.GetStyleForPaint(0, key)->SetValue(StyleTextField::ParamBkColor, 0x000050);
    set.BeginEdit(0, key);
    // The style tried during the edit shows at once as the row's font colour, 0x0000BB.
    set.SetStyle(0, key, tried->GetId());
    EXPECT_EQ(set.GetStyleForPaint(0, key)->GetValue(StyleTextField::ParamFontColor), 0x0000BB);
    set.RestoreEdit(0, key);
    EXPECT_EQ(set.GetStyleId(0, key), named->GetId());
    EXPECT_EQ(set.GetEntry(0, key, false)->originStyle, named);
    EXPECT_EQ(set.GetStyle(0, key)->GetValue(StyleTextField::ParamFontColor), 0x0000AA);
    EXPECT_EQ(set.GetStyle(0, key)->GetValue(StyleTextField::ParamBkColor), 0x000050);

    set.BeginEdit(0, key);
    set.GetStyleForPaint(0, key)->SetValue(StyleTextField::ParamFontColor, 0x000040);
    // EndEdit drops the backup and keeps the edited value.
    set.EndEdit(0, key);
    EXPECT_EQ(set.GetStyle(0, key)->GetValue(StyleTextField::ParamFontColor), 0x000040) << "ending keeps the edit";
}

TEST_F(OrdersSheetRowsStyleSetTest, CopyIsIndependent)
{
    OrdersSheetRowsStyleSet set;
    set.GetStyleForPaint(1, QStringLiteral("k"))->SetValue(StyleTextField::ParamBkColor, 0x000001);
    OrdersSheetRowsStyleSet copy;
    // CopyFrom copies the styles, so a later change to the source's entry does not reach the copy.
    copy.CopyFrom(set);
    set.GetStyleForPaint(1, QStringLiteral("k"))->SetValue(StyleTextField::ParamBkColor, 0x000002);
    EXPECT_EQ(copy.GetStyle(1, QStringLiteral("k"))->GetValue(StyleTextField::ParamBkColor), 0x000001);
}
}
