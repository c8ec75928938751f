/*
 * Maps the orders sheet's alert arguments to sheet cells and hands their changed values to the
 * alert module. AddArgumentUsage and RemoveArgumentUsage keep a use count for each argument under
 * m_lock. ChangedValues picks the used arguments of one instrument, reads their cells from the two
 * data sets outside the lock, and keeps only the values that differ from the last ones stored.
 * Publish passes that list on through the callback given at construction.
 */
#include "orderssheet/engine/OSAlertArguments.h"

#include "orderssheet/engine/OSAlertReporter.h"
#include "orderssheet/engine/OSSheetMode.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/AlertExprArgList.h"
#include "platform/modules/IAlertModule.h"

#include <utility>
#include <vector>

namespace
{
constexpr const char* kFile = "OSAlertArguments.cpp";
constexpr std::uint32_t kOffersIdOffset = 10;
constexpr std::uint32_t kDemandIdOffset = 18;
constexpr int kVolumeColumn = 3;
}

OSAlertArguments::OSAlertArguments(std::function<IAlertModule*()> alerts)
    : m_alerts(std::move(alerts))
{
}

std::optional<OSAlertArguments::Cell> OSAlertArguments::CellOf(std::uint32_t argumentId)
{
    // The id is split into side, then mode, then column, starting from side 0 and orders mode. For
    // example, 12 gives side 0, offers, column 2; 31 gives side 1, offers, column 3; 20 gives side
    // 1, orders, column 2. An id of 28 leaves column 10, and 11 leaves column 1 in offers mode;
    // both are rejected.
    Cell cell{0, OSSheetMode::kOrders, 0};
    if (argumentId > kDemandIdOffset)
    {
        cell.side = 1;
        argumentId -= kDemandIdOffset;
    }
    if (argumentId > kOffersIdOffset)
    {
        cell.mode = OSSheetMode::kOffers;
        argumentId -= kOffersIdOffset;
    }
    cell.column = static_cast<int>(argumentId);
    const int first = OSSheetMode::IsOrders(cell.mode) ? 1 : 2;
    if (cell.column < first || cell.column > 4)
        return std::nullopt;
    return cell;
}

void OSAlertArguments::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    const SafeAutoLock lock(m_lock, "OSAlertArguments::AddArgumentUsage", kFile);
    // operator[] adds an unknown argument with count 0 and no last value, so the first value read
    // for it always differs from the stored one and is handed on.
    ++m_used[argument].count;
}

void OSAlertArguments::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    const SafeAutoLock lock(m_lock, "OSAlertArguments::RemoveArgumentUsage", kFile);
    const auto used = m_used.find(argument);
    // An argument not in the map is ignored. Erasing at zero also drops the stored value, so an
    // argument used again later has its current value sent anew.
    if (used != m_used.end() && --used->second.count <= 0)
        m_used.erase(used);
}

int OSAlertArguments::UsageCount(const AlertExprArgDesc& argument) const
{
    const SafeAutoLock lock(m_lock, "OSAlertArguments::UsageCount", kFile);
    const auto used = m_used.find(argument);
    return used == m_used.end() ? 0 : used->second.count;
}

std::shared_ptr<const AlertExprArgList> OSAlertArguments::ChangedValues(const QString& instrument,
                                                                        const TableDataSetOrdersSheet& supply,
                                                                        const TableDataSetOrdersSheet& demand,
                                                                        const OleDate& time)
{
    // The arguments and cells are copied out under the lock, so the map may change while the cells
    // are read.
    std::vector<std::pair<AlertExprArgDesc, Cell>> wanted;
    {
        const SafeAutoLock lock(m_lock, "OSAlertArguments::ChangedValues", kFile);
        for (const auto& [argument, usage] : m_used)
        {
            if (argument.GetSourceModuleName() != OSAlertReporter::kModuleName || argument.IsSeriesBased()
                || argument.GetInstrument() != instrument)
                continue;
            if (const std::optional<Cell> cell = CellOf(argument.GetBaseArgumentSourceID()))
                wanted.emplace_back(argument, *cell);
        }
    }
    if (wanted.empty())
        return nullptr;
    // Read outside the lock: the data sets take their instance's lock.
    std::vector<std::pair<AlertExprArgDesc, std::optional<double>>> read;
    read.reserve(wanted.size());
    // Side 0 reads the supply set and any other side reads the demand set; an empty optional means
    // the cell has no value now.
    for (const auto& [argument, cell] : wanted)
        read.emplace_back(argument, (cell.side == 0 ? supply : demand).GetFirstPriorityValue(cell.column, cell.mode));

    auto values = std::make_shared<AlertExprArgList>();
    const SafeAutoLock lock(m_lock, "OSAlertArguments::ChangedValues", kFile);
    // read and wanted are in the same order, so one index pairs each value with its cell.
    for (std::size_t index = 0; index < read.size(); ++index)
    {
        const auto& [argument, value] = read[index];
        const auto used = m_used.find(argument);
        // Given back meanwhile, or no value in the sheet now.
        if (used == m_used.end() || !value || used->second.lastValue == value)
            continue;
        // An empty cell leaves the stored value in place, so a value that comes back unchanged
        // after a gap is not sent again.
        used->second.lastValue = value;
        // The volume column is sent with 0 decimals; the price and value columns with 2.
        const int precision = wanted[index].second.column == kVolumeColumn ? 0 : 2;
        values->Attach(argument, AlertExprArgValue(*value, precision, time));
    }
    if (values->ArgumentsCount() == 0)
        return nullptr;
    return values;
}

void OSAlertArguments::Publish(const QString& instrument, const TableDataSetOrdersSheet& supply,
                               const TableDataSetOrdersSheet& demand, const OleDate& time)
{
    std::shared_ptr<const AlertExprArgList> values = ChangedValues(instrument, supply, demand, time);
    if (!values)
        return;
    // When the callback is empty or gives no module, the list is dropped.
    if (IAlertModule* alerts = m_alerts ? m_alerts() : nullptr)
        alerts->OnUpdateArgListValues(std::move(values));
}
