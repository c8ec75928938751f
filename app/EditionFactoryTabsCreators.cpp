/*
 * Implements the ribbon tab-creators interface purely by forwarding, with no state beyond its two
 * members. Most tab kinds, and the style-edit tabs, are delegated to the referenced factory in
 * m_factory. The remaining kinds go to m_others, and they yield nullptr instead of a creator when
 * m_others is empty. m_factory is a plain reference, so the factory must stay alive as long as
 * this object, while m_others is shared and is kept alive by it. No call changes state, so calls
 * can come in any order.
 */
#include "app/EditionFactoryTabsCreators.h"

#include "core/mediator/Quorvanta4FactoryBase.h"

using Creator = IRibbonTabsCreatorsFactory::Creator;

// m_others may be empty, in which case each method that consults it returns nullptr rather than
// failing; m_factory is bound once and cannot be rebound.
EditionFactoryTabsCreators::EditionFactoryTabsCreators(Quorvanta4FactoryBase& factory,
                                                       std::shared_ptr<IRibbonTabsCreatorsFactory> others)
    : m_factory(factory)
    , m_others(std::move(others))
{
}

Creator EditionFactoryTabsCreators::CreateMainTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateMainTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateChartsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateChartsTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateTablesTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateTablesTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateAlertsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // The null check is needed only because m_others is optional; the factory-backed methods have
    // no such branch and pass through whatever m_factory returns.
    return m_others ? m_others->CreateAlertsTabs(factory, ribbonBar) : nullptr;
}

Creator EditionFactoryTabsCreators::CreateOrdersSheetTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateOrdersSheetTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateFilesGeneratorTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_others ? m_others->CreateFilesGeneratorTabs(factory, ribbonBar) : nullptr;
}

Creator EditionFactoryTabsCreators::CreateDetailsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateDetailsTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateOffersTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateOffersTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateTransListsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateTransListsTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateTransactionsMonitorTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateTransactionsMonitorTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateMultiDataTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_others ? m_others->CreateMultiDataTabs(factory, ribbonBar) : nullptr;
}

Creator EditionFactoryTabsCreators::CreateSessionStatisticsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_factory.CreateSessionStatisticsTabs(factory, ribbonBar);
}

Creator EditionFactoryTabsCreators::CreateFormationsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_others ? m_others->CreateFormationsTabs(factory, ribbonBar) : nullptr;
}

Creator EditionFactoryTabsCreators::CreateKFLTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return m_others ? m_others->CreateKFLTabs(factory, ribbonBar) : nullptr;
}

// This signature takes the ribbon bar before the factory, but the forwarded call puts the factory
// first; the caller's vector goes by reference, so whatever m_factory puts in it reaches the
// caller.
void EditionFactoryTabsCreators::CreateStyleEditTabs(QuorvantaRibbonBar& ribbonBar, RibbonsFactory& factory,
                                                     std::vector<Creator>& creators)
{
    m_factory.CreateStyleEditTabs(factory, ribbonBar, creators);
}
