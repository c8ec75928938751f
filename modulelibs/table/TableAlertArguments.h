#pragma once
// The quote table library as a source of alert arguments: each numeric field of an instrument
// (last price, change, volume, bid, ask...) is an argument, its id the field's id.

#include "modulelibs/windows/InstrumentAlertArguments.h"

class TableAlertArguments : public InstrumentAlertArguments
{
public:
    TableAlertArguments(QString moduleName, Services services);
};
