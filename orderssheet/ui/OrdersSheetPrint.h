#pragma once
// An orders sheet on paper: the book as one table under the visible columns' headers, the
// supply's rows, the current value (when the sheet shows it) and, under a rule, the demand's
// rows, then each side's summary figures under their labels when the sheet shows its summaries.
// The texts are the sheet's own, full length (volumes and summary numbers are not shortened to
// a width on screen). Main thread only.

#include "platform/ui/PrintedTable.h"

class OrdersSheetPaneManager;
class OrdersSheetSettings;

namespace OrdersSheetPrint
{
PrintedTable Make(const QString& title, const OrdersSheetSettings& settings, const OrdersSheetPaneManager& panes);
}
