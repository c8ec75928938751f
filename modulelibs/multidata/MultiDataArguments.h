#pragma once
// The values of the linked-data window that alerts can use: the quote (price, change, volumes)
// and the best five bids and asks, each an argument about one instrument whose id is the feed's
// series id of the value.

#include "modulelibs/windows/InstrumentAlertArguments.h"

namespace MultiDataArguments
{
const InstrumentAlertArguments::Catalogue& Catalogue();
}
