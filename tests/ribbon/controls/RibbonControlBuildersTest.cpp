/*
 * Checks the free functions that build ribbon controls and groups: adding a control by type or as
 * an object under an id, taking its tooltip title and description from the program's string table,
 * captioning groups, turning caption underscores into no-break spaces and registering icons in the
 * ribbon's image manager. Tooltip texts need the global RibbonToolTipsManagement, which SetUp
 * installs and TearDown clears along with the global ribbons factory. The icon functions work only
 * while a global RibbonsFactory with a created ribbon bar is reachable.
 */
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonGlobals.h"
#include "ribbon/controls/RibbonGroup.h"
#include "ribbon/controls/RibbonToolTipsManagement.h"
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/support/toolkit/TestRibbon.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace
{
// "Pokazuje tylko nazwy zakładek\nMinimalizuj Wstążkę" in the program's string table.
constexpr std::uint32_t ID_WITH_DESCRIPTION = 33633;
// The caption and description that entry holds: the description comes before the line break and
// the caption after it.
const QString kCaption = QStringLiteral("Minimalizuj Wstążkę");
const QString kDescription = QStringLiteral("Pokazuje tylko nazwy zakładek");
// An id with no string-table entry.
constexpr std::uint32_t ID_NO_TEXT = 34999;

class RibbonControlBuildersTest : public ::testing::Test
{
protected:
    // The application comes first; the tooltip manager is then made global so the builders can
    // look up tooltip texts.
    void SetUp() override
    {
        TestApplication::Ensure();
        SetGlobalRibbonToolTipsManagement(toolTips);
    }
    // Both globals are cleared, since the icon test sets the factory and a later test would
    // otherwise still see it.
    void TearDown() override
    {
        SetGlobalRibbonToolTipsManagement(nullptr);
        SetGlobalRibbonsFactory(nullptr);
    }

    TestRibbon ribbon;
    std::shared_ptr<RibbonToolTipsManagement> toolTips = std::make_shared<RibbonToolTipsManagement>();
};
}

// Each builder given null returns null or does nothing; the counts at the end show none of these
// calls added a control to the group or a group to the tab, which holds only the group TestRibbon
// made.
TEST_F(RibbonControlBuildersTest, NothingIsBuiltOnNothing)
{
    EXPECT_EQ(AddRibbonControl(nullptr, RibbonControlButton, ID_WITH_DESCRIPTION), nullptr);
    EXPECT_EQ(AddRibbonControlObject(nullptr, std::make_unique<RibbonControl>(RibbonControlButton, 0), 1), nullptr);
    EXPECT_EQ(AddRibbonControlObject(ribbon.group, nullptr, 1), nullptr);
    EXPECT_EQ(AddRibbonButton(nullptr, ID_WITH_DESCRIPTION), nullptr);
    EXPECT_EQ(InsertRibbonGroup(nullptr, ID_WITH_DESCRIPTION), nullptr);
    EXPECT_EQ(InsertRibbonGroup(ribbon.tab, ID_NO_TEXT), nullptr) << "no string, no group";
    AddControlToolTip(nullptr);
    AddControlToolTipForId(nullptr, ID_WITH_DESCRIPTION);
    SetGalleryItemToolTip(nullptr, ID_WITH_DESCRIPTION);
    ReplaceCaptionUnderscores(nullptr);
    EXPECT_EQ(ribbon.group->GetCount(), 0);
    EXPECT_EQ(ribbon.tab->GetGroups().size(), 1u);
}

TEST_F(RibbonControlBuildersTest, TooltipsComeFromTheStringTableWithTheCaptionInBold)
{
    // Added under the id, the control gets the entry's caption part as its tooltip and the rest as
    // its description, both as plain text.
    RibbonControl* made = AddRibbonControlObject(
        ribbon.group, std::make_unique<RibbonControl>(RibbonControlButton, 0), ID_WITH_DESCRIPTION);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTooltip(), kCaption);
    EXPECT_EQ(made->GetDescription(), kDescription);

    // The item starts with the caption "Stary"; SetGalleryItemToolTip replaces it with the entry's
    // caption and builds the rich-text tooltip.
    GalleryItem item(1, QStringLiteral("Stary"));
    SetGalleryItemToolTip(&item, ID_WITH_DESCRIPTION);
    // For this id the result is the caption in bold, a line break, then the description.
    const QString html = QStringLiteral("<b>%1</b><br>%2").arg(kCaption, kDescription);
    EXPECT_EQ(item.GetToolTip(), html);
    EXPECT_EQ(item.GetCaption(), kCaption);
    EXPECT_EQ(item.GetDescription(), kDescription);

    // The view must be sized and shown so the control has a placed rectangle; a ToolTip help event
    // at its centre then makes the ribbon show its tooltip.
    RibbonBarView view(*ribbon.ribbon);
    view.resize(800, view.sizeHint().height());
    view.show();
    const RibbonLayout::ControlItem* placed = view.Layout().FindControl(made);
    ASSERT_NE(placed, nullptr);
    QHelpEvent help(QEvent::ToolTip, placed->rect.center(), view.mapToGlobal(placed->rect.center()));
    QApplication::sendEvent(&view, &help);
    EXPECT_EQ(QToolTip::text(), html) << "the ribbon shows the same rich text";
    // Hiding it keeps the tooltip from lasting into later tests.
    QToolTip::hideText();

    // With the manager cleared the builder finds no tooltip texts, so the next control gets no
    // tooltip.
    SetGlobalRibbonToolTipsManagement(nullptr);
    RibbonControl* withoutFrame = AddRibbonControlObject(
        ribbon.group, std::make_unique<RibbonControl>(RibbonControlButton, 0), ID_WITH_DESCRIPTION);
    EXPECT_TRUE(withoutFrame->GetTooltip().isEmpty()) << "no main frame, no tooltip";
}

// Another id's entry gives the control its tooltip title and description; its caption stays, and
// an id without an entry changes nothing.
TEST_F(RibbonControlBuildersTest, AControlCanTakeTheTooltipOfAnotherId)
{
    // ID_NO_TEXT gives the control no strings, so its tooltip below comes only from the other id.
    RibbonControl* control = AddRibbonControl(ribbon.group, RibbonControlButton, ID_NO_TEXT);
    ASSERT_NE(control, nullptr);
    control->SetCaption(QStringLiteral("Tryb arkusza"));
    AddControlToolTipForId(control, ID_WITH_DESCRIPTION);
    EXPECT_EQ(control->GetTooltip(), kCaption);
    EXPECT_EQ(control->GetDescription(), kDescription);
    EXPECT_EQ(control->GetCaption(), QStringLiteral("Tryb arkusza"));
    // An id without an entry leaves what the previous call set.
    AddControlToolTipForId(control, ID_NO_TEXT);
    EXPECT_EQ(control->GetTooltip(), kCaption);
}

TEST_F(RibbonControlBuildersTest, AGroupIsCaptionedFromItsStringAndAppended)
{
    struct Case
    {
        std::uint32_t id;
        QString caption;
    };
    const Case cases[] = {
        {ID_WITH_DESCRIPTION, kCaption},
        {9, QStringLiteral("&Tabela")}, // no line break: the whole entry
        {34101, QStringLiteral("Nowe okna, pulpity i moduły\nGłówna\nG")}, // after the first break only
    };
    for (const Case& c : cases)
    {
        RibbonGroupBase* group = InsertRibbonGroup(ribbon.tab, c.id);
        // InsertRibbonGroup returns the base type; the object it makes is a RibbonGroup.
        ASSERT_NE(dynamic_cast<RibbonGroup*>(group), nullptr);
        EXPECT_EQ(group->GetCaption(), c.caption);
        EXPECT_EQ(group->GetID(), c.id);
        // Each new group goes to the end of the tab's groups.
        EXPECT_EQ(ribbon.tab->GetGroups().back().get(), group);
    }
}

TEST_F(RibbonControlBuildersTest, ButtonsBecomeTheGroupsOwnUnlessKeptPlain)
{
    // The static_cast holds because InsertRibbonGroup makes a RibbonGroup, as the test before
    // shows.
    auto* group = static_cast<RibbonGroup*>(InsertRibbonGroup(ribbon.tab, ID_WITH_DESCRIPTION));
    RibbonControl* own = AddRibbonButton(group, 601);
    // With true the button is added to the group but not listed among its own controls.
    RibbonControl* plain = AddRibbonButton(group, 602, true);
    ASSERT_TRUE(own && plain);
    EXPECT_EQ(group->GetOwnControls(), std::vector<RibbonControl*>{own});
    EXPECT_NE(AddRibbonButton(ribbon.group, 603), nullptr) << "any group takes buttons";
}

TEST_F(RibbonControlBuildersTest, UnderscoresOfACaptionBecomeNoBreakSpacesEverywhere)
{
    // U+00A0, the no-break space.
    const QString nbsp(QChar(0x00A0));
    struct Case
    {
        QString caption;
        QString tooltip;
        QString description;
        QString expectedCaption;
        QString expectedTooltip;
        QString expectedDescription;
    };
    // In the first case the caption's text inside the description is replaced too, so the
    // description keeps matching the new caption.
    const Case cases[] = {
        {QStringLiteral("Skopiuj_z_..."), QStringLiteral("Skopiuj_z_..."), QStringLiteral("Kopiuje: Skopiuj_z_..."),
         "Skopiuj" + nbsp + "z" + nbsp + "...", "Skopiuj" + nbsp + "z" + nbsp + "...",
         "Kopiuje: Skopiuj" + nbsp + "z" + nbsp + "..."},
        {QStringLiteral("Bez"), QStringLiteral("Bez tytułu"), QStringLiteral("Bez"), QStringLiteral("Bez"),
         QStringLiteral("Bez tytułu"), QStringLiteral("Bez")},
        // An empty caption would otherwise be "replaced" between every two characters.
        {QString(), QStringLiteral("Opis"), QStringLiteral("Opis"), QString(), QStringLiteral("Opis"),
         QStringLiteral("Opis")},
    };
    for (const Case& c : cases)
    {
        RibbonControl control(RibbonControlButton, 1);
        control.SetCaption(c.caption);
        control.SetTooltip(c.tooltip);
        control.SetDescription(c.description);
        ReplaceCaptionUnderscores(&control);
        EXPECT_EQ(control.GetCaption(), c.expectedCaption);
        EXPECT_EQ(control.GetTooltip(), c.expectedTooltip);
        EXPECT_EQ(control.GetDescription(), c.expectedDescription);
    }
}

TEST_F(RibbonControlBuildersTest, IconsGoUnderTheirIdsInTheRibbonsImageManager)
{
    // The placeholder ids are skipped: only 501 and 502 get the resource, as the checks below
    // show.
    const std::uint32_t ids[] = {RibbonBuilderIds::ID_ICON_PLACEHOLDER, 501, RibbonBuilderIds::ID_ICON_PLACEHOLDER, 502};
    // With no global factory there is no ribbon, so nothing is registered and false comes back.
    EXPECT_FALSE(SetBitmapIcons(900, ids, false)) << "no ribbon yet";

    FakeRibbonsFactoryOwner owner;
    // The fake owner holds the command bars whose image manager the icon functions fill once the
    // factory is global.
    auto factory = std::make_shared<RibbonsFactory>(owner, std::make_shared<FakeRibbonTabsCreatorsFactory>());
    ASSERT_TRUE(factory->CreateRibbonBar());
    SetGlobalRibbonsFactory(factory);
    const RibbonImageManager& images = owner.GetCommandBars()->GetImageManager();

    // With false as the last argument the icons go in as small images only, so 501 has no large
    // one.
    EXPECT_TRUE(SetBitmapIcons(900, ids, false));
    EXPECT_EQ(images.ResourceId(501, RibbonImageManager::kSmall), 900u);
    EXPECT_EQ(images.ResourceId(502, RibbonImageManager::kSmall), 900u);
    EXPECT_FALSE(images.HasIcon(RibbonBuilderIds::ID_ICON_PLACEHOLDER, RibbonImageManager::kSmall));
    EXPECT_FALSE(images.HasIcon(501, RibbonImageManager::kLarge));

    SetRibbonIcons(601, 710, 0);
    EXPECT_TRUE(images.HasIcon(601, RibbonImageManager::kSmall));
    EXPECT_FALSE(images.HasIcon(601, RibbonImageManager::kLarge)) << "bitmap32 0 sets only the small image";
    // A nonzero third argument registers the large image under that resource, here 711.
    SetRibbonIcons(602, 710, 711);
    EXPECT_EQ(images.ResourceId(602, RibbonImageManager::kLarge), 711u);

    // The shared small and large resources are both registered under the one id.
    SetSharedBitmapIcons(603);
    EXPECT_EQ(images.ResourceId(603, RibbonImageManager::kSmall), RibbonBuilderIds::IDB_SHARED_SMALL);
    EXPECT_EQ(images.ResourceId(603, RibbonImageManager::kLarge), RibbonBuilderIds::IDB_SHARED_LARGE);

    // Once the test's pointer is released the builders no longer reach the factory, so the global
    // setting does not keep it alive.
    factory.reset();
    EXPECT_FALSE(SetBitmapIcons(900, ids, false)) << "the frame's factory is gone";
}
