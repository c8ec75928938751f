#pragma once
// The present moment as the user reads times in the program: the market's, not the machine's.
// The default data provider's last time stands for it while the provider has one (a market that
// trades on another day than the machine's, or has closed), else the machine's clock. Any thread.

#include <QDateTime>

namespace MarketClock
{
// Local time.
QDateTime Now();
}
