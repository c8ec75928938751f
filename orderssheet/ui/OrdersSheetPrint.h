#pragma once
// An orders sheet on paper: the book as one table under the visible columns' headers, the
// supply's rows, the current value (when the sheet shows it) and, under a rule, the demand's
// rows, then each side's summary figures when the sheet shows its summaries. The texts are the
// sheet's own, full length (volumes are not shortened to a column's width). Main thread only.

#include "platform/ui/PrintedTable.h"

class OrdersSheetPaneManager;
class OrdersSheetSettings;

namespace OrdersSheetPrint
{
PrintedTable Make(const QString& title, const OrdersSheetSettings& settings, const OrdersSheetPaneManager& panes);
}
