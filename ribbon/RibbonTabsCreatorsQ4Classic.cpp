/*
 * Supplies the standard edition's ribbon tab creators, of which only the main tabs get one. That
 * creator is a QuorvantaMainTabsQ4Classic built on the factory and ribbon bar. Every window kind's
 * method answers null, and the style-editing method adds nothing. RibbonsFactory::CreateRibbon
 * calls these methods in its fixed order, logs each null as a kind this edition lacks and skips
 * it, so this edition's ribbon holds the main tabs alone.
 */
#include "ribbon/RibbonTabsCreatorsQ4Classic.h"

#include "ribbon/QuorvantaMainTabsQ4Classic.h"

using Creator = IRibbonTabsCreatorsFactory::Creator;

Creator RibbonTabsCreatorsQ4Classic::CreateMainTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // RibbonsFactory keeps this creator and calls its CreateTabs only after every kind's method
    // has run, so nothing is built here yet.
    return std::make_shared<QuorvantaMainTabsQ4Classic>(factory, ribbonBar);
}

// A null creator is no error: CreateRibbon logs the kind's name and goes on with the next kind,
// and the same holds for each null below.
Creator RibbonTabsCreatorsQ4Classic::CreateChartsTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateTablesTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateAlertsTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateOrdersSheetTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateFilesGeneratorTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateDetailsTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateOffersTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateTransListsTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateTransactionsMonitorTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateMultiDataTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateSessionStatisticsTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateFormationsTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

Creator RibbonTabsCreatorsQ4Classic::CreateKFLTabs(RibbonsFactory&, QuorvantaRibbonBar&)
{
    return nullptr;
}

// Leaves the list as it came, so RibbonsFactory::CreateStyleEditTabs finds no creator to run and
// reports success with no style-editing tabs.
void RibbonTabsCreatorsQ4Classic::CreateStyleEditTabs(QuorvantaRibbonBar&, RibbonsFactory&, std::vector<Creator>&)
{
}
