#pragma once
// Opens a chart as the tests' charts start: a new daily candle chart of 120 sessions of one
// instrument of the default provider, made the active window. Main thread only.

#include <QString>

class ChartModuleConsumer;
class ChartWindow;
class ProviderBase;
class QWidget;

namespace DailyChart
{
// The new chart, or null (with a test failure) when the provider has no such instrument or the
// chart does not open.
ChartWindow* Open(ChartModuleConsumer& charts, ProviderBase& provider, QWidget* panel,
                  const QString& shortName = QStringLiteral("KLV"));
}
