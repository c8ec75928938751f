/*
 * Checks that MarketClock::Now gives the default provider's last time when it has a valid one and
 * the machine's clock otherwise. It takes away each piece in turn: the application, the provider,
 * a time and a valid time.
 */
#include "platform/modules/MarketClock.h"
#include "platform/modules/NDateTime.h"
#include "platform/modules/PluginBase.h"
#include "tests/support/FakeAppMediator.h"
#include "tests/support/FakeProvider.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace
{
class ClockProvider : public FakeProvider
{
public:
    ClockProvider() : FakeProvider(QStringLiteral("Kelvora OnLine")) {}
    // Returns false while no time is set, as a provider of a market that has not traded yet would.
    bool GetLastTime(NDateTime& time) const override
    {
        if (!last)
            return false;
        time = *last;
        return true;
    }

    std::optional<NDateTime> last;
};

class ProviderMediator : public FakeAppMediator
{
public:
    ProviderBase* GetDefaultProvider() override { return provider; }

    ProviderBase* provider = nullptr;
};

bool IsMachinesNow(const QDateTime& time)
{
    // Within a minute either way counts as the machine's own clock.
    return std::abs(time.secsTo(QDateTime::currentDateTime())) < 60;
}
}

TEST(MarketClockTest, TheDefaultProvidersLastTimeElseTheMachinesClock)
{
    EXPECT_TRUE(IsMachinesNow(MarketClock::Now())) << "no application";
    ProviderMediator mediator;
    // The mediator is passed by address, so setting its provider afterwards changes what Now sees.
    PluginBase::Init(&mediator);
    EXPECT_TRUE(IsMachinesNow(MarketClock::Now())) << "no default provider";
    ClockProvider provider;
    mediator.provider = &provider;
    EXPECT_TRUE(IsMachinesNow(MarketClock::Now())) << "a market that has not traded yet";
    provider.last = NDateTime();
    EXPECT_TRUE(IsMachinesNow(MarketClock::Now())) << "an invalid moment";
    const QDateTime weekBack = QDateTime(QDate::currentDate().addDays(-7), QTime(10, 0, 4));
    provider.last = NDateTime(weekBack);
    EXPECT_EQ(MarketClock::Now(), weekBack);
    // Clears the global mediator so later tests start without one.
    PluginBase::NullifyAppMediator();
}
