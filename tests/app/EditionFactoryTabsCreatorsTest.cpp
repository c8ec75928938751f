// The ribbon takes its tab creators from the edition factory's tab slots; the kinds the factory
// has no slot for come from the edition's own creators.

#include "app/EditionFactoryTabsCreators.h"
#include "app/Quorvanta4ClassicFactory.h"
#include "ribbon/RibbonsFactory.h"
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"
#include "tests/support/ribbon/FakeRibbonsFactoryOwner.h"
#include "tests/support/ui/TestApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Records each tab slot the ribbon asks and makes nothing, so no module library is needed.
class RecordingFactory : public Quorvanta4ClassicFactory
{
public:
    // Builds a ribbon over an EditionFactoryTabsCreators that joins a recording edition factory
    // with a fake creators factory, then checks which of them was asked for which tab kind.
    // RecordingFactory overrides each tab slot to note its kind and return no creator, and the
    // fake notes the kinds handed to it. CreateRibbon and then CreateStyleEditTabs do the asking.
    // Both lists are sorted before they are compared, so the order of asking does not matter, but
    // a kind asked twice or not at all fails the test.
    TabsCreator CreateMainTabs(RibbonsFactory&, QuorvantaRibbonBar&) override { return Asked("main"); }
    TabsCreator CreateChartsTabs(RibbonsFactory&, QuorvantaRibbonBar&) override { return Asked("charts"); }
    TabsCreator CreateTransListsTabs(RibbonsFactory&, QuorvantaRibbonBar&) override { return Asked("transaction lists"); }
    TabsCreator CreateTransactionsMonitorTabs(RibbonsFactory&, QuorvantaRibbonBar&) override
    {
        return Asked("transactions monitor");
    }
    TabsCreator CreateOffersTabs(RibbonsFactory&, QuorvantaRibbonBar&) override { return Asked("offers"); }
    TabsCreator CreateDetailsTabs(RibbonsFactory&, QuorvantaRibbonBar&) override { return Asked("details"); }
    TabsCreator CreateOrdersSheetTabs(RibbonsFactory&, QuorvantaRibbonBar&) override { return Asked("orders sheet"); }
    TabsCreator CreateSessionStatisticsTabs(RibbonsFactory&, QuorvantaRibbonBar&) override
    {
        return Asked("session statistics");
    }
    TabsCreator CreateTablesTabs(RibbonsFactory&, QuorvantaRibbonBar&) override { return Asked("tables"); }
    // Adds nothing to the vector it is given; only the ask is recorded.
    void CreateStyleEditTabs(RibbonsFactory&, QuorvantaRibbonBar&, std::vector<TabsCreator>&) override
    {
        Asked("style edit");
    }

    // The kinds in the order they were asked. A repeated ask appears twice.
    std::vector<std::string> asked;

private:
    TabsCreator Asked(const std::string& kind)
    {
        asked.push_back(kind);
        // The same empty creator is returned for every slot.
        return nullptr;
    }
};
}

TEST(EditionFactoryTabsCreatorsTest, TheRibbonAsksTheFactorysSlotsAndTheEditionForTheRest)
{
    // Qt widgets need an application object before the ribbon creates any.
    TestApplication::Ensure();
    RecordingFactory edition;
    // Shared so the test can still read its calls after the ribbon factory has taken it.
    auto others = std::make_shared<FakeRibbonTabsCreatorsFactory>();
    FakeRibbonsFactoryOwner owner;
    RibbonsFactory ribbons(owner, std::make_shared<EditionFactoryTabsCreators>(edition, others));
    ribbons.CreateRibbon();
    ribbons.CreateStyleEditTabs();

    // Sorted copies, so the comparison ignores the order the ribbon asks in.
    std::vector<std::string> asked = edition.asked;
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"charts", "details", "main", "offers", "orders sheet",
                                               "session statistics", "style edit", "tables", "transaction lists",
                                               "transactions monitor"}));
    std::vector<std::string> rest = others->calls;
    std::sort(rest.begin(), rest.end());
    // The five kinds with no slot in the edition factory must go to the other creators factory.
    EXPECT_EQ(rest, (std::vector<std::string>{"alerts", "files generator", "formations", "formula language", "linked data"}));
}
