/*
 * Exercises how a styled object chooses between a named style from the shared StylesContainer, its
 * provider's default, a preview, and an own copy made by parameter edits. TableModule is both its
 * own default-style provider and the styled object; it counts change notifications and routes part
 * 1 to the odd-row related style. Before each test the fixture registers two named table styles in
 * the container, so UpdateStyle and UnserialiseStyles can find them by id or guid. Tests drive the
 * object through UpdateStyle, preview, ChangeDSParam, edit mode and serialisation, then compare
 * styles by pointer, id and parameter value.
 */
#include "StylesFixture.h"

#include "platform/base/ColorRef.h"
#include "platform/settings/Settings.h"
#include "styles/engine/IDefaultStyleProvider.h"
#include "styles/engine/ObjectWithStyle.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"

namespace
{
// IDefaultStyleProvider is listed first, so that base is built before ObjectWithStyle's
// constructor receives the reference to it.
class TableModule : public IDefaultStyleProvider, public ObjectWithStyle
{
public:
    TableModule()
        : ObjectWithStyle(static_cast<const IDefaultStyleProvider&>(*this), StyleTable::Type)
    {
    }

    // Returns whatever defaultStyle holds at call time, so a test can reset it to null and see how
    // Style() copes.
    std::shared_ptr<StyleBase> DefaultStyle() const override { return defaultStyle; }
    // Counts notifications so a test can check how many times a sequence of operations reported a
    // change.
    void OnStyleChanged() override { ++styleChanges; }
    // The odd rows' text style is the style's part 1, as a module's commands address it.
    std::shared_ptr<StyleBase> GetStyleToEdit(const std::shared_ptr<StyleBase>& style, int part) const override
    {
        if (part == 1 && style)
            return style->GetRelatedStyle(StyleTable::RelationOdd);
        // Every other part, and part 1 on a null style, takes the base class's choice.
        return ObjectWithStyle::GetStyleToEdit(style, part);
    }

    // Each instance gets its own fresh StyleTable, so EXPECT_EQ on Style() tells this module's
    // default apart by pointer.
    std::shared_ptr<StyleBase> defaultStyle = std::make_shared<StyleTable>();
    int styleChanges = 0;
};

class ObjectWithStyleTest : public StylesFixture
{
protected:
    ObjectWithStyleTest()
    {
        // Named carries a cursor colour of 0x000011, which the embedded-copy test reads back after
        // the original is removed from the container.
        named->SetName(QStringLiteral("Nazwany"));
        named->SetValue(StyleTable::ParamCursorColor, 0x000011);
        StylesContainer::Instance().AddStyle(named);
        other->SetName(QStringLiteral("Inny"));
        StylesContainer::Instance().AddStyle(other);
    }

    std::shared_ptr<StyleBase> named = std::make_shared<StyleTable>();
    std::shared_ptr<StyleBase> other = std::make_shared<StyleTable>();
    TableModule module;
};
}

TEST_F(ObjectWithStyleTest, FollowsANamedStyleOrTheModulesDefault)
{
    // With no style chosen, the id is 0 and Style() falls back to the provider's default.
    EXPECT_EQ(module.StyleId(false), 0);
    EXPECT_EQ(module.Style(), module.defaultStyle);

    module.UpdateStyle(named->GetId());
    EXPECT_EQ(module.Style(), named);
    EXPECT_EQ(module.StyleId(false), named->GetId());

    // An id the container does not know resets the object to id 0.
    module.UpdateStyle(999);
    EXPECT_EQ(module.StyleId(false), 0);
    module.defaultStyle.reset();
    // Even when the provider gives null, Style() still yields a style of the type passed to the
    // constructor.
    EXPECT_EQ(module.Style()->GetType(), StyleTable::Type);
    // The count covers the switch to named and the fall-back from the unknown id; the reads and
    // the reset add nothing to it.
    EXPECT_EQ(module.styleChanges, 2);
}

TEST_F(ObjectWithStyleTest, PreviewIsAppliedOrCancelled)
{
    module.UpdateStyle(named->GetId());
    module.OnPreviewStyleChanged(other->GetId());
    EXPECT_EQ(module.Style(), other);
    // StyleId(true) reports the preview, while StyleId(false) keeps the committed named id.
    EXPECT_EQ(module.StyleId(true), other->GetId());
    EXPECT_EQ(module.StyleId(false), named->GetId());

    module.CancelPreviewStyle();
    EXPECT_EQ(module.Style(), named);

    module.OnPreviewStyleChanged(other->GetId());
    // Applying makes the previewed style the committed one, so both ids agree.
    module.ApplyPreviewStyle();
    EXPECT_EQ(module.StyleId(true), other->GetId());
    EXPECT_EQ(module.StyleId(false), other->GetId());
}

TEST_F(ObjectWithStyleTest, ChangingAParameterMakesAnOwnStyleThatKeepsFollowingItsSource)
{
    module.UpdateStyle(named->GetId());
    // Part 0 writes the table style itself, as the row-highlight check below shows; part 1 goes
    // through GetStyleToEdit to the odd-row style.
    module.ChangeDSParam(0, StyleTable::ParamRowHighlightColor, 0x00AA00);
    module.ChangeDSParam(1, StyleTextField::ParamFontColor, 0x0000BB);

    const auto own = module.Style();
    // The first parameter change switches the object from named to an own copy with the reserved
    // own id, linked back to named by guid.
    EXPECT_EQ(module.StyleId(false), StyleBase::kOwnStyleId);
    EXPECT_EQ(own->GetId(), StyleBase::kOwnStyleId);
    EXPECT_EQ(own->GetSourceOriginalGuid(), named->GetGuid());
    EXPECT_EQ(module.GetSourceStyle(), named);
    EXPECT_EQ(own->GetValue(StyleTable::ParamRowHighlightColor), 0x00AA00);
    EXPECT_TRUE(own->IsChangedParameter(StyleTable::ParamRowHighlightColor));
    EXPECT_EQ(own->GetRelatedStyle(StyleTable::RelationOdd)->GetValue(StyleTextField::ParamFontColor), 0x0000BB);
    // The named style is not touched.
    EXPECT_NE(named->GetValue(StyleTable::ParamRowHighlightColor), 0x00AA00);

    // The style's own value gives the parameter back to the source.
    named->SetValue(StyleTable::ParamRowHighlightColor, 0x000077);
    // Writing kStyleOwnValue clears the mark, so the own style reads the source's current 0x000077
    // again.
    module.ChangeDSParam(0, StyleTable::ParamRowHighlightColor, qint32(ColorRef::kStyleOwnValue));
    EXPECT_EQ(own->GetValue(StyleTable::ParamRowHighlightColor), 0x000077);
    EXPECT_FALSE(own->IsChangedParameter(StyleTable::ParamRowHighlightColor));

    // DSRestore drops the own style and returns the object to its source style.
    module.DSRestore();
    EXPECT_EQ(module.Style(), named);
    EXPECT_EQ(module.GetOwnStyle(), nullptr);
}

TEST_F(ObjectWithStyleTest, OwnStyleRoundTripsAndPicksUpLaterChangesOfItsSource)
{
    module.UpdateStyle(named->GetId());
    module.ChangeDSParam(0, StyleTable::ParamRowHighlightColor, 0x00AA00);
    Settings node;
    // Passing false writes no embedded copy of the source style.
    module.SerialiseStyles(node, false);

    // Both source values change after saving. The reopened own style keeps its changed row
    // highlight of 0x00AA00 but reads the new cursor colour of 0x000099.
    named->SetValue(StyleTable::ParamCursorColor, 0x000099);
    named->SetValue(StyleTable::ParamRowHighlightColor, 0x000099);
    TableModule reopened;
    reopened.UnserialiseStyles(node);

    const auto own = reopened.Style();
    EXPECT_EQ(reopened.StyleId(false), StyleBase::kOwnStyleId);
    EXPECT_EQ(own->GetValue(StyleTable::ParamRowHighlightColor), 0x00AA00);
    EXPECT_EQ(own->GetValue(StyleTable::ParamCursorColor), 0x000099);
    // Reading the styles back notifies exactly once.
    EXPECT_EQ(reopened.styleChanges, 1);
}

TEST_F(ObjectWithStyleTest, NamedStyleRoundTripsByGuidAndFallsBackToTheEmbeddedCopy)
{
    module.UpdateStyle(named->GetId());
    Settings plain;
    module.SerialiseStyles(plain, false);
    Settings embedded;
    module.SerialiseStyles(embedded, true);
    // A named style with no own copy writes no StyleOwn entry.
    EXPECT_FALSE(plain.Exists(QStringLiteral("StyleOwn")));

    TableModule reopened;
    reopened.UnserialiseStyles(plain);
    EXPECT_EQ(reopened.Style(), named);

    // On a computer without the named style the embedded copy is shown; without one, the default.
    StylesContainer::Instance().RemoveStyle(named->GetId());
    TableModule elsewhere;
    elsewhere.UnserialiseStyles(embedded);
    // With the guid not found, the embedded copy becomes an own style carrying named's cursor
    // colour of 0x000011.
    EXPECT_EQ(elsewhere.StyleId(false), StyleBase::kOwnStyleId);
    EXPECT_EQ(elsewhere.Style()->GetValue(StyleTable::ParamCursorColor), 0x000011);
    TableModule bare;
    bare.UnserialiseStyles(plain);
    // The plain node has nothing to fall back on, so the object gets id 0 and the default style.
    EXPECT_EQ(bare.StyleId(false), 0);
    EXPECT_EQ(bare.Style(), bare.defaultStyle);
}

TEST_F(ObjectWithStyleTest, AnOwnStyleEditedInPlaceKeepsTheEditThroughReadingBack)
{
    module.UpdateStyle(named->GetId());
    module.ChangeDSParam(1, StyleTextField::ParamFontColor, 0x0000BB);
    const auto own = module.Style();

    // The style editing changes values of the own style, not its marks; a change made and
    // undone within the editing is no edit.
    module.EnterEditStyleMode();
    own->SetValue(StyleTable::ParamRowHighlightColor, 0x0000EE);
    own->GetRelatedStyle(StyleTable::RelationEven)->SetValue(StyleTextField::ParamBkColor, 0x0000DD);
    const qint32 cursor = own->GetValue(StyleTable::ParamCursorColor);
    own->SetValue(StyleTable::ParamCursorColor, 0x123456);
    own->SetValue(StyleTable::ParamCursorColor, cursor);
    // On leaving, the row highlight and the even-row background end up marked as changed; the
    // cursor, back at its entry value, does not.
    module.LeaveEditStyleMode();

    EXPECT_TRUE(own->IsChangedParameter(StyleTable::ParamRowHighlightColor));
    EXPECT_FALSE(own->IsChangedParameter(StyleTable::ParamCursorColor));
    EXPECT_TRUE(own->GetRelatedStyle(StyleTable::RelationEven)->IsChangedParameter(StyleTextField::ParamBkColor));

    Settings node;
    module.SerialiseStyles(node, false);
    named->SetValue(StyleTable::ParamCursorColor, 0x000099);
    TableModule reopened;
    reopened.UnserialiseStyles(node);
    const auto read = reopened.Style();
    // All three edits, including the earlier odd-row font from ChangeDSParam, survive the round
    // trip.
    EXPECT_EQ(read->GetValue(StyleTable::ParamRowHighlightColor), 0x0000EE);
    EXPECT_EQ(read->GetRelatedStyle(StyleTable::RelationEven)->GetValue(StyleTextField::ParamBkColor), 0x0000DD);
    EXPECT_EQ(read->GetRelatedStyle(StyleTable::RelationOdd)->GetValue(StyleTextField::ParamFontColor), 0x0000BB);
    // What the editing did not touch still follows the source.
    EXPECT_EQ(read->GetValue(StyleTable::ParamCursorColor), 0x000099);
}

TEST_F(ObjectWithStyleTest, AnotherStyleEditedAndKeptGoesBeneathTheOwnEdits)
{
    module.UpdateStyle(named->GetId());
    module.ChangeDSParam(1, StyleTextField::ParamFontColor, 0x0000BB);
    const auto own = module.Style();

    module.EnterEditStyleMode();
    // During editing, the preview moves the source under the own style, and the following edits go
    // to other itself.
    module.OnPreviewStyleChanged(other->GetId());
    other->SetValue(StyleTable::ParamRowHighlightColor, 0x0000EE);
    other->GetRelatedStyle(StyleTable::RelationOdd)->SetValue(StyleTextField::ParamFontColor, 0x00CC00);
    module.LeaveEditStyleMode();

    // Leaving keeps the own style but rebases it on other. Other's new row highlight of 0x0000EE
    // shows through, while own's odd-row font of 0x0000BB stays above other's 0x00CC00.
    EXPECT_EQ(module.Style(), own);
    EXPECT_EQ(module.GetSourceStyle(), other);
    EXPECT_EQ(own->GetValue(StyleTable::ParamRowHighlightColor), 0x0000EE);
    EXPECT_EQ(own->GetRelatedStyle(StyleTable::RelationOdd)->GetValue(StyleTextField::ParamFontColor), 0x0000BB);

    // Without an own style the edited style becomes the object's.
    TableModule plain;
    plain.UpdateStyle(named->GetId());
    plain.EnterEditStyleMode();
    plain.OnPreviewStyleChanged(other->GetId());
    // With no own style, the previewed style is committed as the object's named style.
    plain.LeaveEditStyleMode();
    EXPECT_EQ(plain.StyleId(false), other->GetId());
    EXPECT_EQ(plain.Style(), other);
}
