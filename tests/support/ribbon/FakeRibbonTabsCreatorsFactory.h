/*
 * A test registers a Make function per kind string with Set, and a fill function for style edit
 * with SetStyleEdit. Every Create call then records its kind in calls and answers through that
 * function. Setting the same kind again replaces the earlier maker, and a kind with none answers
 * nothing. Kinds are matched by exact string, so a kind misspelt in Set is never reached.
 */
#pragma once
// The edition's tab creators for tests: each window kind answers what the test set for it
// (nothing by default), and the calls are recorded in order.

#include "ribbon/IRibbonTabsCreatorsFactory.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class FakeRibbonTabsCreatorsFactory : public IRibbonTabsCreatorsFactory
{
public:
    using Make = std::function<Creator(RibbonsFactory&, QuorvantaRibbonBar&)>;

    // Kinds: "main", "charts", "tables", "alerts", "orders sheet", "files generator", "details",
    // "offers", "transaction lists", "transactions monitor", "session statistics",
    // "formations", "formula language".
    void Set(const std::string& kind, Make make) { m_makers[kind] = std::move(make); }
    // The fill function gets the caller's creators vector to append to. Unlike the other kinds, it
    // builds no single Creator and is given neither the ribbon bar nor the factory.
    void SetStyleEdit(std::function<void(std::vector<Creator>&)> fill) { m_styleEdit = std::move(fill); }

    Creator CreateMainTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateChartsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateTablesTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateAlertsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateOrdersSheetTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateFilesGeneratorTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateDetailsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateOffersTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateTransListsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateTransactionsMonitorTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateMultiDataTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateSessionStatisticsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateFormationsTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    Creator CreateKFLTabs(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar) override;
    void CreateStyleEditTabs(QuorvantaRibbonBar& ribbonBar, RibbonsFactory& factory,
                             std::vector<Creator>& creators) override;

    // Kind strings in call order, with one entry for each request, repeats included. The vector is
    // public, so a test can read or clear it between steps.
    std::vector<std::string> calls;

private:
    Creator MakeFor(const std::string& kind, RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar);

    std::map<std::string, Make> m_makers;
    std::function<void(std::vector<Creator>&)> m_styleEdit;
};
