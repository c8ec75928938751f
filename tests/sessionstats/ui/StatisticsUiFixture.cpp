/*
 * Builds the shared environment for the statistics UI tests. MakeList turns instrument names into
 * a list of figures that depend only on position. The constructor prepares the application and
 * style kind before it makes the module. OpenWindow gives the module the same window factory the
 * program uses, then asks the module for its window.
 */
#include "StatisticsUiFixture.h"

#include "sessionstats/ui/SessionStatisticsWindow.h"
#include "sessionstats/ui/SessionStatisticsWindowLink.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "tests/support/ui/TestApplication.h"

// Each figure comes from the index, so for names {A, B} B has change 9, price 101, turnover 2000,
// volume 10 and 51 transactions.
SessionStatistics::AssetsList MakeList(const QStringList& names)
{
    SessionStatistics::AssetsList list;
    for (int i = 0; i < names.size(); ++i)
        list.push_back(std::make_shared<AssetStatistics>(names[i], 10.0 - i, 100.0 + i, 1000.0 * (i + 1), 10.0 * i,
                                                         static_cast<std::uint32_t>(50 + i)));
    return list;
}

StatisticsUiFixture::StatisticsUiFixture()
{
    TestApplication::Ensure();
    StyleSessionStatistics::RegisterKind();
    // The style kind must be registered before the module exists, so any style the module looks up
    // is of a known kind.
    module = std::make_unique<SessionStatisticsModule>(mediator, clock);
}

SessionStatisticsWindow* StatisticsUiFixture::OpenWindow()
{
    module->SetWindowFactory(
        [](SessionStatisticsModule& owner) { return std::make_shared<SessionStatisticsWindowLink>(owner); });
    // A null parent is passed; the window is returned only when the module reports that it made
    // one.
    if (!module->EnsureWindow(nullptr))
        return nullptr;
    return static_cast<SessionStatisticsWindow*>(module->GetWindow());
}
