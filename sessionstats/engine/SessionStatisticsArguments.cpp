/*
 * Maps the session-statistics alert arguments onto the overall figures and builds their values. An
 * argument's base source id, less one, splits into a group and an index. The tens give the group:
 * instruments, turnover or transactions. The units give the index, which selects the figure's data
 * in the overall statistics. Registration and removal change the set of arguments under m_lock.
 * MakeValues copies that set under the lock, then reads the figures and builds the list outside
 * it.
 */
#include "sessionstats/engine/SessionStatisticsArguments.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/modules/AlertPrecision.h"
#include "sessionstats/engine/OverallStatisticsWrapper.h"

#include <cstdint>
#include <vector>

namespace
{
constexpr const char* kFile = "SessionStatisticsArguments";

enum EGroup
{
    eInstruments = 0,
    eTurnover = 1,
    eTransactions = 2,
};

// Of an argument that names a figure.
int Group(const AlertExprArgDesc& argument)
{
    // Worked example: id 13 gives 12, so group 12 / 10 = 1 (turnover), and Index gives 12 % 10 =
    // 2. Ids 1 to 10 fall in group 0.
    return static_cast<int>((argument.GetBaseArgumentSourceID() - 1) / 10);
}

int Index(const AlertExprArgDesc& argument)
{
    return static_cast<int>((argument.GetBaseArgumentSourceID() - 1) % 10);
}

// Zero when the overall statistics are not complete or hold no data for the index, so an alert
// sees zero rather than a partial figure. Any group past turnover reads the transaction count.
double Figure(const OverallStatisticsWrapper& overall, int group, int index)
{
    const OverallStatisticsWrapper::GeneralData* data = overall.Data(index);
    if (!overall.IsComplete() || !data)
        return 0.0;
    switch (group)
    {
    case eInstruments:
        return static_cast<double>(data->instruments);
    case eTurnover:
        return data->turnover;
    default:
        return static_cast<double>(data->transactions);
    }
}

// A registered argument can name the sum of all instruments (index 3), which is sent though no
// segment of the bar offers it; one that names no figure at all has no value to send.
bool NamesFigure(const AlertExprArgDesc& argument)
{
    const std::uint32_t n = argument.GetBaseArgumentSourceID() - 1;
    return n / 10 <= eTransactions && n % 10 <= OverallStatisticsWrapper::eOverall;
}

OleDate ToOleDate(const NDateTime& time)
{
    // An invalid time gives an invalid date rather than a day count.
    return time.IsValid() ? OleDate(time.ToDayCount()) : OleDate::Invalid();
}
}

// Any group outside the three gives an empty name.
QString SessionStatisticsArguments::GetArgumentGroupName(int group)
{
    switch (group)
    {
    case eInstruments:
        return QStringLiteral("Liczba instrumentów");
    case eTurnover:
        return QStringLiteral("Obroty instrumentów");
    case eTransactions:
        return QStringLiteral("Liczba transakcji instrumentów");
    default:
        return QString();
    }
}

// Any other index gives an empty name, and GetArgumentName then falls back to the group name
// alone.
QString SessionStatisticsArguments::GetArgumentIndexName(int index)
{
    switch (index)
    {
    case OverallStatisticsWrapper::eIncrease:
        return QStringLiteral("rosnących");
    case OverallStatisticsWrapper::eDecrease:
        return QStringLiteral("malejących");
    case OverallStatisticsWrapper::eNoChange:
        return QStringLiteral("bez zmian");
    default:
        return QString();
    }
}

QString SessionStatisticsArguments::GetArgumentName(int group, int index)
{
    const QString whose = GetArgumentIndexName(index);
    // An index with no name yields the group name with no trailing space. A named index is
    // appended after one space.
    return whose.isEmpty() ? GetArgumentGroupName(group) : GetArgumentGroupName(group) + QLatin1Char(' ') + whose;
}

bool SessionStatisticsArguments::IsArgumentValid(const AlertExprArgDesc& argument)
{
    // Id 0 wraps to a huge group. The figures of all instruments (index 3) are not offered.
    const std::uint32_t n = argument.GetBaseArgumentSourceID() - 1;
    // Refuses arguments of another module, series-based ones, and ids whose group is past
    // transactions or whose index is past the no-change one.
    return argument.GetSourceModuleName() == SourceModuleName() && !argument.IsSeriesBased() && n / 10 <= eTransactions
           && n % 10 <= OverallStatisticsWrapper::eNoChange;
}

bool SessionStatisticsArguments::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    // Only the module name is checked here; IsArgumentValid is not applied on registration.
    if (argument.GetSourceModuleName() != SourceModuleName())
        return false;
    const SafeAutoLock lock(m_lock, "SessionStatisticsArguments::AddArgumentUsage", kFile);
    m_registered.insert(argument);
    return true;
}

void SessionStatisticsArguments::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    const SafeAutoLock lock(m_lock, "SessionStatisticsArguments::RemoveArgumentUsage", kFile);
    // The module name is not checked on removal.
    m_registered.erase(argument);
}

std::shared_ptr<const AlertExprArgList> SessionStatisticsArguments::MakeValues(
    const OverallStatisticsWrapper& overall) const
{
    // The registered set is copied under the lock so that the figures are read and the values
    // built without holding it.
    std::vector<AlertExprArgDesc> registered;
    {
        const SafeAutoLock lock(m_lock, "SessionStatisticsArguments::MakeValues", kFile);
        registered.assign(m_registered.begin(), m_registered.end());
    }
    auto values = std::make_shared<AlertExprArgList>();
    const OleDate stamp = ToOleDate(overall.TimeStamp());
    for (const AlertExprArgDesc& argument : registered)
    {
        if (!NamesFigure(argument))
            continue;
        const int group = Group(argument);
        // Counts of instruments and of transactions are whole numbers; only turnover has decimals.
        const int precision = group == eTurnover ? ePrecision2 : ePrecision0;
        values->Attach(argument, AlertExprArgValue(Figure(overall, group, Index(argument)), precision, stamp));
    }
    // Null when no registered argument names a figure, so the caller sends nothing to the alert
    // module.
    if (values->ArgumentsCount() == 0)
        return nullptr;
    return values;
}
