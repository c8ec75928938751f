#pragma once
// The standard edition's tab of the linked-data windows: "Dane wiązane" with the column lock,
// the tables to follow and the window's style.

#include "ribbon/details/RibbonWindowTabs.h"

class MultiDataConsumer;

class RibbonMultiDataTabsQ4Classic : public RibbonWindowTabs
{
public:
    static constexpr std::uint32_t ID_TAB = 159;
    static constexpr std::uint32_t ID_GROUP_CONTENT = 153;
    static constexpr std::uint32_t ID_GROUP_DISPLAY = 158;

    RibbonMultiDataTabsQ4Classic(RibbonsFactory& factory, QuorvantaRibbonBar& ribbonBar, MultiDataConsumer* multiData,
                                 TableConsumer* tables);

    bool CreateMainTabGroups(QuorvantaTab& tab) override;

protected:
    std::unique_ptr<QuorvantaTab> MakeTab() override;
};
