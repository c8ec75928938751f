/*
 * Builds the standard edition's ribbon tab creators, each override returning a new shared tab
 * object made from the caller's factory and ribbon bar. Most kinds also get what their tabs act on
 * from the base class's consumer getters, and the table consumer joins the detail, offer,
 * transaction list, multi-data and orders sheet tabs. The alert and orders sheet tabs read the
 * application mediator once, at creation, and get nullptr when no mediator instance exists. The
 * session statistics tabs instead get a function that asks the mediator again on every call.
 * Style-edit tabs are handed to a helper together with the caller's vector rather than returned.
 */
#include "app/RibbonTabsCreatorsClassicEdition.h"

#include "alerts/ui/RibbonAlertsTabs.h"
#include "app/OrdersSheetManagerQ4Classic.h"
#include "charts/ui/FormationsRibbonTabsCreator.h"
#include "charts/ui/RibbonChartsTabsQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IInProcessAlertModule.h"
#include "core/mediator/IInProcessOrdersSheet.h"
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/filesgen/FilesGenModule.h"
#include "modulelibs/multidata/MultiDataModule.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/table/TableModule.h"
#include "modulelibs/translist/TransListModule.h"
#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "orderssheet/ui/RibbonOrdersSheetQ4Classic.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "ribbon/details/RibbonDetailsTabsQ4Classic.h"
#include "ribbon/details/RibbonMultiDataTabsQ4Classic.h"
#include "ribbon/details/RibbonOffersTabsQ4Classic.h"
#include "ribbon/filesgen/RibbonFilesGeneratorTabs.h"
#include "ribbon/tables/RibbonTablesTabsQ4Classic.h"
#include "ribbon/translist/RibbonTransListsTabsQ4Classic.h"
#include "ribbon/translist/RibbonTransactionsMonitorTabsQ4Classic.h"
#include "sessionstats/ui/RibbonSessionStatisticsQ4Classic.h"
#include "styles/ui/StyleEditTabsQ4Classic.h"

// Chart tabs need nothing beyond the factory and ribbon bar; the formations tabs below are built
// the same way.
RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateChartsTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return std::make_shared<RibbonChartsTabsQ4Classic>(factory, ribbonBar);
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateTablesTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // Table tabs get the table consumer alone, while the kinds below that show table-like data
    // pass it as their last argument beside their own consumer.
    return std::make_shared<RibbonTablesTabsQ4Classic>(factory, ribbonBar, GetTableCons());
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateFilesGeneratorTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return std::make_shared<RibbonFilesGeneratorTabs>(factory, ribbonBar, GetAppFilesGeneratorConsumer());
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateDetailsTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return std::make_shared<RibbonDetailsTabsQ4Classic>(factory, ribbonBar, GetDetailsConsumer(), GetTableCons());
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateOffersTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return std::make_shared<RibbonOffersTabsQ4Classic>(factory, ribbonBar, GetOffersConsumer(), GetTableCons());
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateTransListsTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return std::make_shared<RibbonTransListsTabsQ4Classic>(factory, ribbonBar, GetTransListConsumer(), GetTableCons());
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateTransactionsMonitorTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // Transactions monitor tabs take only their own consumer, without the table consumer.
    return std::make_shared<RibbonTransactionsMonitorTabsQ4Classic>(factory, ribbonBar,
                                                                    GetTransactionsMonitorConsumer());
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateMultiDataTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return std::make_shared<RibbonMultiDataTabsQ4Classic>(factory, ribbonBar, GetMultiDataConsumer(), GetTableCons());
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateFormationsTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    return std::make_shared<FormationsRibbonTabsCreator>(factory, ribbonBar);
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateAlertsTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // When Instance gives null the tabs are still built, with a null alert module.
    const AppMediator* mediator = AppMediator::Instance();
    return std::make_shared<RibbonAlertsTabs>(factory, ribbonBar, mediator ? mediator->GetAlertModule() : nullptr);
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateOrdersSheetTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    AppMediator* mediator = AppMediator::Instance();
    // The orders sheet manager is fetched now, so tabs created without a mediator keep a null
    // manager even if one exists later; the address of MediatorCurrentWindow and the table
    // consumer follow it.
    return std::make_shared<RibbonOrdersSheetQ4Classic>(factory, ribbonBar, mediator ? mediator->GetOrdersSheetManager() : nullptr,
                                                        &OrdersSheetManagerQ4Classic::MediatorCurrentWindow, GetTableCons());
}

void RibbonTabsCreatorsClassicEdition::CreateStyleEditTabs(QuorvantaRibbonBar& ribbonBar, RibbonsFactory& factory,
                                                           std::vector<Creator>& creators)
{
    // The helper takes the factory first and the ribbon bar second, the reverse of this override's
    // parameters.
    CreateStyleEditTabsQ4Classic(factory, ribbonBar, creators);
}

RibbonTabsCreatorsClassicEdition::Creator RibbonTabsCreatorsClassicEdition::CreateSessionStatisticsTabs(
    RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar)
{
    // The lambda is not called here, so the mediator and its statistics interface are looked up
    // each time it runs; a missing mediator, or an interface that is not an IGenericModule, gives
    // nullptr.
    return std::make_shared<RibbonSessionStatisticsQ4Classic>(factory, ribbonBar, []() -> IGenericModule* {
        AppMediator* mediator = AppMediator::Instance();
        // The window names the statistics module itself as its module, so the tab does too.
        return mediator ? dynamic_cast<IGenericModule*>(mediator->GetSessionStatisticsInterface()) : nullptr;
    });
}
