#pragma once
// The session statistics on paper: the top ten of each kind ("Wzrosty", "Spadki", "Obroty",
// "Transakcje") under the grids' visible headers, in the order the grids show them, while the
// window shows its grids, and the overall bar below them, drawn as on screen, while it shows
// the bar. The summary tab repeats the top tens' first rows, so it is not printed again.
// Main thread only.

#include "platform/ui/PrintedTable.h"

class SessionStatisticsWindow;

namespace SessionStatisticsPrint
{
PrintedTable Make(const SessionStatisticsWindow& window);
}
