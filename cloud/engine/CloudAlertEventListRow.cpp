/*
 * Presents one cloud alert event as a row of the generated-alerts history. The constructor stores
 * the event's values, and every getter derives its answer from those fields alone: GetColumnText
 * maps columns 0 to 3 to the name, instrument, formatted price and time, and GetDisplayText and
 * GetName reuse it. The one piece of changing state is the highlight start, which IsHighlightOver
 * sets on its first call.
 */
#include "cloud/engine/CloudAlertEventListRow.h"

#include "alerts/engine/AlertTexts.h"
#include "platform/base/Number2String.h"
#include "platform/modules/MarketClock.h"

#include <utility>

CloudAlertEventListRow::CloudAlertEventListRow(std::int32_t alertId, double price, QString alertName,
                                               QString instrument, std::int64_t time, std::int32_t precision,
                                               std::int32_t side)
    : m_alertId(alertId), m_price(price), m_alertName(std::move(alertName)), m_instrument(std::move(instrument)),
      m_time(time), m_precision(precision), m_side(side)
{
}

bool CloudAlertEventListRow::IsNameColumn(int column) const
{
    return column == 0;
}

QString CloudAlertEventListRow::GetName() const
{
    return GetColumnText(0);
}

QString CloudAlertEventListRow::GetColumnText(int column) const
{
    switch (column)
    {
    case 0:
        return m_alertName;
    case 1:
        return m_instrument;
    case 2:
        return AlertTexts::FormatAlertArgumentValue(m_price, m_precision);
    case 3:
        return FormatTime(m_time, MarketClock::Now());
    default:
        return {};
    }
}

int CloudAlertEventListRow::GetColumnAlignment(int column) const
{
    // Columns 2 and 3 (price and time) give 2; every other column gives 0.
    return column == 2 || column == 3 ? 2 : 0;
}

int CloudAlertEventListRow::GetAlertType() const
{
    // Side 0 gives type 1, side 1 gives type 0, and any other side gives type 2.
    if (m_side == 0)
        return 1;
    return m_side == 1 ? 0 : 2;
}

QString CloudAlertEventListRow::GetDisplayText(int column) const
{
    // Only the price column differs from GetColumnText: it uses Number2String instead of the alert
    // texts' argument format.
    if (column == 2)
        return Number2String::Format(m_price, m_precision);
    return GetColumnText(column);
}

std::uint32_t CloudAlertEventListRow::GetAlertId() const
{
    return static_cast<std::uint32_t>(m_alertId);
}

bool CloudAlertEventListRow::IsCloudRow() const
{
    return true;
}

bool CloudAlertEventListRow::IsHighlightOver(std::chrono::steady_clock::time_point now)
{
    // The first call starts the highlight clock and reports it as running. Each later call
    // compares against that first moment, so a row first asked at t reports true from t + 5001 ms
    // onward.
    if (!m_highlightStart)
    {
        m_highlightStart = now;
        return false;
    }
    return now - *m_highlightStart > kHighlightTime;
}

QString CloudAlertEventListRow::FormatTime(std::int64_t time, const QDateTime& now)
{
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(time).toLocalTime();
    // The whole date is compared: an event of the same day of an earlier month shows its date.
    // Against the market's day, as the local rows are stamped by the market's clock.
    if (moment.date() == now.toLocalTime().date())
        return moment.toString(QStringLiteral("HH:mm:ss"));
    return moment.toString(QStringLiteral("yyyy-MM-dd"));
}
