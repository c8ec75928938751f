/*
 * Gives the market's present time: the default provider's last time when the provider reports a
 * valid one, otherwise the machine's clock.
 */
#include "platform/modules/MarketClock.h"

#include "platform/modules/IAppMediator.h"
#include "platform/modules/NDateTime.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"

namespace MarketClock
{
QDateTime Now()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const ProviderBase* provider = mediator ? mediator->GetDefaultProvider() : nullptr;
    NDateTime last;
    // A false answer from GetLastTime or an invalid time both fall through to the machine's clock.
    if (provider && provider->GetLastTime(last) && last.IsValid())
        return last.ToQDateTime();
    return QDateTime::currentDateTime();
}
}
