/*
 * Tests reading cloud alert events from XML and from pushed events, and the rows that show events
 * and alerts in the alert lists. Read parses one element into CloudAlertEventData and returns
 * nothing when the element is refused; DayCount turns a UTC moment into the day count that pushed
 * events use. StoppedMarket and MarketMediator install a default provider whose last time is
 * fixed, so the event row's time column can be tested against the market's day instead of the
 * machine's. The test that installs the mediator through PluginBase::Init clears it again at its
 * end.
 */
#include "cloud/engine/CloudAlertData.h"
#include "cloud/engine/CloudAlertEventData.h"
#include "cloud/engine/CloudAlertEventListRow.h"
#include "cloud/engine/CloudAlertsListRow.h"
#include "core/engine/XMLDocument.h"
#include "core/engine/XMLElement.h"
#include "platform/modules/AlertEventGenerate.h"
#include "platform/modules/NDateTime.h"
#include "platform/modules/PluginBase.h"
#include "tests/support/FakeAppMediator.h"
#include "tests/support/FakeProvider.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace
{
// Returns nullopt when ReadFromXml refuses the element, as it does for a type it does not show.
std::optional<CloudAlertEventData> Read(const QString& eventXml)
{
    XMLDocument document;
    CloudAlertEventData event;
    if (!event.ReadFromXml(*document.LoadXml(eventXml)))
        return std::nullopt;
    return event;
}

// Days since 1899-12-30 of a UTC moment.
double DayCount(const QDateTime& utc)
{
    // Seconds from the origin divided by 86400 give whole and fractional days; for example, noon
    // on 1899-12-31 gives 1.5.
    const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return static_cast<double>(origin.secsTo(utc)) / 86400.0;
}
} // namespace

TEST(CloudAlertEventData, ReadsShownKindsAndSkipsOthers)
{
    const auto event = Read(QStringLiteral("<alertevent><id_event>7</id_event><id_alert>12</id_alert><side>66</side>"
                                           "<instrument_price>101.25</instrument_price>"
                                           "<source_time>4102444800</source_time></alertevent>"));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->eventId, 7);
    EXPECT_EQ(event->alertId, 12);
    // The numeric side code maps to side 0; the other numeric codes below map to 1 and 2, and the
    // letter given as text maps to -1.
    EXPECT_EQ(event->side, 0);
    EXPECT_DOUBLE_EQ(event->price, 101.25);
    // 2100-01-01: past the 32-bit limit.
    EXPECT_EQ(event->time, 4102444800LL);
    // Events read from XML are not marked as new.
    EXPECT_FALSE(event->isNew);

    // Type 2 is refused outright, while type 1 is kept.
    EXPECT_FALSE(Read(QStringLiteral("<alertevent><type>2</type><id_event>7</id_event></alertevent>")));
    EXPECT_TRUE(Read(QStringLiteral("<alertevent><type>1</type></alertevent>")));
    EXPECT_EQ(Read(QStringLiteral("<alertevent><side>B</side></alertevent>"))->side, -1);
    EXPECT_EQ(Read(QStringLiteral("<alertevent><side>83</side></alertevent>"))->side, 1);
    EXPECT_EQ(Read(QStringLiteral("<alertevent><side>78</side></alertevent>"))->side, 2);
}

TEST(CloudAlertEventData, PushedEventKeepsItsUtcMoment)
{
    const QDateTime utc(QDate(2024, 3, 31), QTime(1, 30, 15), Qt::UTC);
    AlertEventGenerate pushed;
    pushed.eventId = 3;
    pushed.alertId = 9;
    pushed.sideLetter = 'B';
    pushed.time = DayCount(utc);
    pushed.price = 12.5F;
    const auto event = CloudAlertEventData::FromGeneratedEvent(pushed);
    // The day count converts back to the same UTC second, and side letter B gives side 0.
    EXPECT_EQ(event.time, utc.toSecsSinceEpoch());
    EXPECT_EQ(event.side, 0);
    EXPECT_EQ(event.alertId, 9);
    EXPECT_DOUBLE_EQ(event.price, 12.5);

    pushed.sideLetter = 'S';
    // A day count far out of range gives time 0 instead of an overflowing value, and letter S
    // gives side 1.
    pushed.time = 1e12;
    const auto broken = CloudAlertEventData::FromGeneratedEvent(pushed);
    EXPECT_EQ(broken.time, 0);
    EXPECT_EQ(broken.side, 1);
}

TEST(CloudAlertEventListRow, TimeColumnComparesTheWholeDate)
{
    // A time on the same local day prints as hh:mm:ss; any other day prints as yyyy-MM-dd,
    // including a month earlier on the same day number and late on the previous evening.
    const QDateTime now(QDate(2024, 5, 20), QTime(15, 0, 0));
    const auto at = [](QDate date, QTime time) { return QDateTime(date, time).toSecsSinceEpoch(); };
    EXPECT_EQ(CloudAlertEventListRow::FormatTime(at(QDate(2024, 5, 20), QTime(9, 5, 7)), now), "09:05:07");
    EXPECT_EQ(CloudAlertEventListRow::FormatTime(at(QDate(2024, 4, 20), QTime(9, 5, 7)), now), "2024-04-20");
    EXPECT_EQ(CloudAlertEventListRow::FormatTime(at(QDate(2024, 5, 19), QTime(23, 0, 0)), now), "2024-05-19");
}

namespace
{
// A market whose clock stands at a fixed moment.
class StoppedMarket : public FakeProvider
{
public:
    explicit StoppedMarket(const QDateTime& now) : FakeProvider(QStringLiteral("Kelvora OnLine")), m_now(now) {}
    bool GetLastTime(NDateTime& time) const override
    {
        time = m_now;
        return true;
    }

private:
    NDateTime m_now;
};

class MarketMediator : public FakeAppMediator
{
public:
    explicit MarketMediator(ProviderBase* market) : m_market(market) {}
    ProviderBase* GetDefaultProvider() override { return m_market; }

private:
    ProviderBase* m_market;
};
}

// The market trades on another day than the machine's: an event of the market's day shows its
// time, as the local alerts' rows do, and one of the day before its date.
TEST(CloudAlertEventListRow, TimeColumnGoesByTheMarketsDay)
{
    // Two days before today, so the market's day and the machine's day differ.
    const QDateTime market(QDate::currentDate().addDays(-2), QTime(10, 0, 30));
    StoppedMarket provider(market);
    MarketMediator mediator(&provider);
    PluginBase::Init(&mediator);
    const auto row = [](const QDateTime& time) {
        // Column 3 is the time column.
        return CloudAlertEventListRow(1, 10.0, {}, {}, time.toSecsSinceEpoch(), 2, 0).GetColumnText(3);
    };
    EXPECT_EQ(row(QDateTime(market.date(), QTime(10, 0, 4))), QStringLiteral("10:00:04"));
    EXPECT_EQ(row(market.addDays(-1)), market.addDays(-1).date().toString(QStringLiteral("yyyy-MM-dd")));
    // The mediator is cleared so later tests do not reach this stack object.
    PluginBase::NullifyAppMediator();
}

TEST(CloudAlertEventListRow, ColumnsSidesAndHighlight)
{
    CloudAlertEventListRow row(12, 101.5, QStringLiteral("Alert KGHM"), QStringLiteral("KGHM"), 0, 2, 0);
    EXPECT_EQ(row.GetName(), "Alert KGHM");
    EXPECT_EQ(row.GetColumnText(1), "KGHM");
    // The price column shows two decimals; column 4 is empty for this row.
    EXPECT_EQ(row.GetColumnText(2), "101.50");
    EXPECT_EQ(row.GetColumnText(4), "");
    // The price and time columns share one alignment, and the instrument column has another.
    EXPECT_EQ(row.GetColumnAlignment(2), 2);
    EXPECT_EQ(row.GetColumnAlignment(3), 2);
    EXPECT_EQ(row.GetColumnAlignment(1), 0);
    EXPECT_TRUE(row.IsCloudRow());
    EXPECT_EQ(row.GetAlertId(), 12U);
    // The last constructor argument sets the alert type: 0 gives 1, 1 gives 0 and -1 gives 2.
    EXPECT_EQ(row.GetAlertType(), 1);
    EXPECT_EQ(CloudAlertEventListRow(1, 0, {}, {}, 0, 0, 1).GetAlertType(), 0);
    EXPECT_EQ(CloudAlertEventListRow(1, 0, {}, {}, 0, 0, -1).GetAlertType(), 2);

    // The highlight runs from the first question, not from the row's making.
    const auto first = std::chrono::steady_clock::time_point(std::chrono::hours(1));
    // The first call starts a 5000 ms highlight, which is over only once more than 5000 ms have
    // passed, so 5001 ms ends it.
    EXPECT_FALSE(row.IsHighlightOver(first));
    EXPECT_FALSE(row.IsHighlightOver(first + std::chrono::milliseconds(5000)));
    EXPECT_TRUE(row.IsHighlightOver(first + std::chrono::milliseconds(5001)));
}

TEST(CloudAlertsListRow, InactiveForInvalidPendingOrUnknownInstrument)
{
    CloudAlertData alert;
    alert.id = 5;
    alert.name = QStringLiteral("Alert");
    alert.instrument = QStringLiteral("KGHM");
    alert.instrumentFound = true;
    const CloudAlertsListRow row(alert);
    EXPECT_TRUE(row.IsAlertActive());
    EXPECT_EQ(row.GetColumnText(0), "Alert");
    EXPECT_EQ(row.GetColumnText(1), "KGHM");
    EXPECT_EQ(row.GetRowKind(), IAlertListRow::kCloudRow);
    EXPECT_EQ(row.GetAlertId(), 5U);

    CloudAlertData invalid = alert;
    // A status of -6, a pending delete or an instrument that was not found each make the alert
    // inactive.
    invalid.status = -6;
    CloudAlertData pending = alert;
    pending.deletePending = true;
    CloudAlertData unknown = alert;
    unknown.instrumentFound = false;
    for (const auto* inactive : {&invalid, &pending, &unknown})
        EXPECT_FALSE(CloudAlertsListRow(*inactive).IsAlertActive());
}
