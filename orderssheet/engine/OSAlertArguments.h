#pragma once
// The orders sheet as a source of alert values. An argument of a sheet (OSAlertReporter) names
// the instrument, the column, the sheet mode and the side; its value is that column's cell in
// the row of the highest priority of the side's matrix (the row numbered 1), as the sheet shows
// it after each refresh. The module counts the arguments that alerts use; after each refresh of
// an instrument's sheet its processing thread hands the changed values of that instrument's
// used arguments to the alert module in one list, stamped with the feed's time.
//
// Threads: usage is added and removed on the alert module's threads, values are published on
// the sheets' processing threads; the named lock guards the usage, and neither the data sets
// nor the alert module are called under it.

#include "platform/base/OleDate.h"
#include "platform/base/SafeCriticalSection.h"
#include "platform/modules/AlertExprArgDesc.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class AlertExprArgList;
class IAlertModule;
class TableDataSetOrdersSheet;

class OSAlertArguments
{
public:
    // Where a sheet argument's value stands.
    struct Cell
    {
        int side;
        int mode;
        int column;
    };

    // alerts may give null (no alert module): then nothing is delivered.
    explicit OSAlertArguments(std::function<IAlertModule*()> alerts);

    // The cell an argument id names; none for an id that names no argument of the sheet.
    static std::optional<Cell> CellOf(std::uint32_t argumentId);

    // Every argument of the sheet's module, series based or not, is accepted as it always was;
    // only those of a known cell get values.
    void AddArgumentUsage(const AlertExprArgDesc& argument);
    void RemoveArgumentUsage(const AlertExprArgDesc& argument);
    int UsageCount(const AlertExprArgDesc& argument) const;

    // The values of the instrument's used arguments that differ from those handed on last;
    // null when there are none.
    std::shared_ptr<const AlertExprArgList> ChangedValues(const QString& instrument, const TableDataSetOrdersSheet& supply,
                                                          const TableDataSetOrdersSheet& demand, const OleDate& time);
    // ChangedValues handed to the alert module.
    void Publish(const QString& instrument, const TableDataSetOrdersSheet& supply, const TableDataSetOrdersSheet& demand,
                 const OleDate& time);

private:
    struct Usage
    {
        int count = 0;
        // The value handed on last, so that an unchanged one is not sent again.
        std::optional<double> lastValue;
    };

    const std::function<IAlertModule*()> m_alerts;
    mutable SafeCriticalSection m_lock{QStringLiteral("OSAlertArguments::used")};
    std::map<AlertExprArgDesc, Usage> m_used;
};
