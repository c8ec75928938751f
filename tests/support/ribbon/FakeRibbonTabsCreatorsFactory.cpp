/*
 * Each Create…Tabs override forwards to MakeFor with a fixed kind string, and MakeFor answers with
 * whatever the maker set for that kind builds. MakeFor records the kind in calls before looking it
 * up, so a test sees every request, even for kinds it left unset. The style edit request goes its
 * own way: it records "style edit" and lets the test's fill function append to the caller's
 * creators.
 */
#include "tests/support/ribbon/FakeRibbonTabsCreatorsFactory.h"

using Creator = IRibbonTabsCreatorsFactory::Creator;

// A kind with no maker, or one set to an empty function, gives a Creator made from nullptr rather
// than throwing. For example, after Set("charts", {}) a CreateChartsTabs call records "charts" and
// answers nullptr.
Creator FakeRibbonTabsCreatorsFactory::MakeFor(const std::string& kind, RibbonsFactory& factory,
                                              QuorvantaRibbonBar& ribbonBar)
{
    calls.push_back(kind);
    const auto make = m_makers.find(kind);
    return make == m_makers.end() || !make->second ? nullptr : make->second(factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateMainTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("main", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateChartsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("charts", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateTablesTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("tables", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateAlertsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("alerts", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateOrdersSheetTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("orders sheet", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateFilesGeneratorTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("files generator", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateDetailsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("details", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateOffersTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("offers", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateTransListsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("transaction lists", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateTransactionsMonitorTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("transactions monitor", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateMultiDataTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // This request is looked up under "linked data", so a test must Set that exact string to
    // answer it.
    return MakeFor("linked data", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateSessionStatisticsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("session statistics", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateFormationsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return MakeFor("formations", factory, ribbonBar);
}

Creator FakeRibbonTabsCreatorsFactory::CreateKFLTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // Answers the maker set under "formula language".
    return MakeFor("formula language", factory, ribbonBar);
}

void FakeRibbonTabsCreatorsFactory::CreateStyleEditTabs(QuorvantaRibbonBar&, RibbonsFactory&, std::vector<Creator>& creators)
{
    calls.push_back("style edit");
    // With no fill function set, the creators vector is left as the caller passed it, and the call
    // is still recorded.
    if (m_styleEdit)
        m_styleEdit(creators);
}
