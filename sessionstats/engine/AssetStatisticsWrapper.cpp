/*
 * Wraps one instrument's session statistics for a grid. Column 0 is the name, and columns 1 to 5
 * are change, price, turnover, volume and transactions. These are read through Value, formatted by
 * Text and ordered by Precedes. A wrapper with no instrument gives empty text and 0, and
 * MarkChanged records the tick of the row's last change.
 */
#include "sessionstats/engine/AssetStatisticsWrapper.h"

#include "platform/base/Number2String.h"

#include <utility>

namespace
{
constexpr int kChangeColumn = 1;

int Precision(int column)
{
    // Change (column 1) and price (column 2) get two decimals, the other columns none.
    return column == kChangeColumn || column == 2 ? 2 : 0;
}

// The change is a percentage and says so.
QString Format(int column)
{
    return column == kChangeColumn ? QStringLiteral("%s%") : QStringLiteral("%s");
}
}

QString AssetStatisticsWrapper::AssetName() const
{
    return m_instrument ? m_instrument->AssetName() : QString();
}

double AssetStatisticsWrapper::Value(int column) const
{
    if (!m_instrument)
        return 0.0;
    switch (column)
    {
    case 1:
        return m_instrument->change;
    case 2:
        return m_instrument->price;
    case 3:
        return m_instrument->turnover;
    case 4:
        return m_instrument->volume;
    case 5:
        return static_cast<double>(m_instrument->transactions);
    default:
        return 0.0;
    }
}

QString AssetStatisticsWrapper::Text(int column, const QFont* font, int width) const
{
    if (!m_instrument || column < 0 || column >= kColumns)
        return QString();
    if (column == 0)
        return m_instrument->AssetName();
    const double value = Value(column);
    // Without a font, the number is formatted plainly; a change gets two decimals and a "%"
    // appended. With a font, Number2String fits it into the width using the "%s%" or "%s" format.
    if (!font)
        return Number2String::Format(value, Precision(column)) + (column == kChangeColumn ? QStringLiteral("%") : QString());
    return Number2String(Format(column), *font, width, value, Precision(column), -1).Text();
}

bool AssetStatisticsWrapper::Precedes(const AssetStatisticsWrapper& first, const AssetStatisticsWrapper& second,
                                      int column)
{
    // Rows with an instrument come before empty ones; of two empty rows, neither precedes the
    // other.
    if (!second.m_instrument)
        return first.m_instrument != nullptr;
    if (!first.m_instrument)
        return false;
    switch (column)
    {
    case 0:
        // The arguments are reversed, so names sort in descending order, as the numeric columns
        // below do.
        return QString::compare(second.m_instrument->AssetName(), first.m_instrument->AssetName()) < 0;
    case 1:
    case 2:
    case 3:
    case 4:
        return first.Value(column) > second.Value(column);
    case 5:
        // Transactions are compared as integers rather than through the double that Value returns.
        return first.m_instrument->transactions > second.m_instrument->transactions;
    default:
        return false;
    }
}

void AssetStatisticsWrapper::Clear()
{
    // Only the flag is cleared; the last change tick stays as it was.
    m_instrument.reset();
    m_changed = false;
}

void AssetStatisticsWrapper::Fill(std::shared_ptr<const AssetStatistics> instrument)
{
    m_instrument = std::move(instrument);
}

void AssetStatisticsWrapper::MarkChanged(std::uint32_t tick)
{
    m_changed = true;
    m_changeTime = tick;
}
