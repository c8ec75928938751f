/*
 * Checks the Q4 Classic ribbon tabs made for the details, offers and linked-data windows. The
 * fixture registers one creator per window kind in a fake creators factory. Each creator builds
 * its tab set over the matching module consumer and the fixture's table consumer. The
 * RibbonsFactory then builds the ribbon, which must succeed before any test body runs. The
 * table-driven test finds each tab by id, checks its green context, prepares it, and then walks
 * the content group, the link gallery's popup and the display group. A second test builds the
 * details and offers tab sets with no consumer and expects no tab to appear.
 */
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/multidata/MultiDataModule.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/details/RibbonDetailsTabsQ4Classic.h"
#include "ribbon/details/RibbonMultiDataTabsQ4Classic.h"
#include "ribbon/details/RibbonOffersTabsQ4Classic.h"
#include "ribbon/galleries/ConnectedTableGaleryHalper.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

namespace
{
class RibbonDetailsOffersTabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        // Each creator captures this only to hand the tabs a pointer to the fixture's tables
        // member.
        creators->Set("details", [this](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<RibbonDetailsTabsQ4Classic>(factory, ribbonBar, GetDetailsConsumer(), &tables);
        });
        creators->Set("offers", [this](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<RibbonOffersTabsQ4Classic>(factory, ribbonBar, GetOffersConsumer(), &tables);
        });
        creators->Set("linked data", [this](RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) {
            return std::make_shared<RibbonMultiDataTabsQ4Classic>(factory, ribbonBar, GetMultiDataConsumer(), &tables);
        });
        // A fatal failure here skips the test body, so FindTab is never called on a ribbon that
        // was not built.
        ASSERT_TRUE(factory.CreateRibbon());
    }

    // Declared before factory, so it is destroyed after it while the tabs the factory made still
    // point at it.
    TableModuleConsumer tables;
    FakeRibbonsFactoryOwner owner;
    std::shared_ptr<FakeRibbonTabsCreatorsFactory> creators = std::make_shared<FakeRibbonTabsCreatorsFactory>();
    RibbonsFactory factory{owner, creators};
};
}

TEST_F(RibbonDetailsOffersTabsTest, EachWindowKindHasAGreenContextTabWithContentLinkAndStyleGroups)
{
    // One row per window kind: the tab id, the module whose tabs are counted, the context caption,
    // the content and display group ids, the link control id (also listed in controls) and the
    // style control found in the display group.
    const struct
    {
        std::uint32_t tab;
        IGenericModule* module;
        QString context;
        std::uint32_t content;
        std::uint32_t display;
        std::uint32_t link;
        std::uint32_t style;
        std::vector<std::uint32_t> controls;
    } cases[] = {
        {101, GetDetailsConsumer(), QStringLiteral("Szczegóły"), 328, 94, 33678, 33071, {32942, 33678, 32953, 32954}},
        {92, GetOffersConsumer(), QStringLiteral("Oferty"), 326, 93, 33679, 33075, {32937, 33689, 33679}},
        {159, GetMultiDataConsumer(), QStringLiteral("Dane wiązane"), 153, 158, 33962, 33963, {33961, 33962}},
    };
    for (const auto& c : cases)
    {
        QuorvantaTab* tab = factory.FindTab(c.tab);
        ASSERT_NE(tab, nullptr) << c.tab;
        EXPECT_EQ(tab->GetContextColor(), RibbonContextColorGreen);
        EXPECT_EQ(tab->GetContextCaption(), c.context);
        EXPECT_EQ(tab->GetLevel(), RibbonTabLevelContext);
        // Exactly one tab per module must be registered, so a creator that added a second tab for
        // the same consumer fails here.
        EXPECT_EQ(factory.GetModuleTabs(c.module).size(), 1u);
        // Groups are looked up only after Prepare succeeds; an ASSERT inside the loop returns from
        // the test, so the later rows go unchecked once one fails.
        ASSERT_TRUE(tab->Prepare()) << c.tab;
        RibbonGroupBase* content = tab->FindGroup(c.content);
        ASSERT_NE(content, nullptr);
        for (const std::uint32_t id : c.controls)
            EXPECT_NE(content->FindControl(id), nullptr) << id;
        // The link id is looked up twice: first as the button in the content group, then under the
        // same id inside that button's popup bar, where it must be a DynamicGallery.
        RibbonPopupBar* popup = content->FindControl(c.link)->GetCommandBar();
        ASSERT_NE(popup, nullptr);
        auto* gallery = qobject_cast<DynamicGallery*>(popup->FindControl(c.link));
        ASSERT_NE(gallery, nullptr) << c.link;
        EXPECT_NE(dynamic_cast<ConnectedTableGaleryHalper*>(gallery->GetHelper()), nullptr);
        // The display options come after the content group, whatever its hook answered.
        RibbonGroupBase* display = tab->FindGroup(c.display);
        ASSERT_NE(display, nullptr) << c.display;
        // The style control sits in the display group, not in the content group, and carries the
        // caption "Zmień".
        RibbonControl* change = display->FindControl(c.style);
        ASSERT_NE(change, nullptr);
        EXPECT_EQ(change->GetCaption(), QStringLiteral("Zmień"));
    }
}

TEST(RibbonDetailsOffersTabsCreatorTest, WithoutTheModuleNoTabIsMade)
{
    TestApplication::Ensure();
    FakeRibbonsFactoryOwner owner;
    // Nothing is registered with this creators factory, so the built ribbon lacks these tabs, and
    // tab 101 or 92 could only come from the direct CreateTabs calls below.
    RibbonsFactory factory(owner, std::make_shared<FakeRibbonTabsCreatorsFactory>());
    ASSERT_TRUE(factory.CreateRibbon());
    // Null consumer and null tables make both CreateTabs calls return false and register nothing.
    RibbonDetailsTabsQ4Classic details(factory, *factory.GetRibbonBar(), nullptr, nullptr);
    RibbonOffersTabsQ4Classic offers(factory, *factory.GetRibbonBar(), nullptr, nullptr);
    EXPECT_FALSE(details.CreateTabs());
    EXPECT_FALSE(offers.CreateTabs());
    EXPECT_EQ(factory.FindTab(101), nullptr);
    EXPECT_EQ(factory.FindTab(92), nullptr);
}
