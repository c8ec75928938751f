/*
 * Stores a generated alert's row data as given and formats the value and time only when a column's
 * text is asked for. The highlight clock starts at the first IsHighlightOver call.
 */
#include "alerts/engine/BLGeneratedAlertDescription.h"

#include "alerts/engine/AlertTexts.h"

BLGeneratedAlertDescription::BLGeneratedAlertDescription(const QString& name, const QString& instrument, double value,
                                                         int precision, unsigned side, std::uint32_t alertId,
                                                         const OleDate& time)
    : m_instrument(instrument)
    , m_name(name)
    , m_time(time)
    , m_value(value)
    , m_precision(precision)
    , m_side(side)
    , m_alertId(alertId)
{
}

QString BLGeneratedAlertDescription::GetColumnText(int column) const
{
    // Columns 0 to 3 give the name, the instrument, the value at the stored precision and the
    // time; any other column is empty.
    switch (column)
    {
    case 0:
        return m_name;
    case 1:
        return m_instrument;
    case 2:
        return AlertTexts::FormatAlertArgumentValue(m_value, m_precision);
    case 3:
        return AlertTexts::FormatTime(m_time);
    default:
        return QString();
    }
}

bool BLGeneratedAlertDescription::IsHighlightOver(std::chrono::steady_clock::time_point now)
{
    // The first call only starts the clock. Later calls return true once strictly more than
    // kHighlightTime has passed, so a call exactly 5000 ms after the first still returns false.
    if (!m_firstShown)
    {
        m_firstShown = now;
        return false;
    }
    return now - *m_firstShown > kHighlightTime;
}
