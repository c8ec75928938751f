// One clock in the alerts history: whatever source an alert's operand comes from, the generated
// alert carries the time of the value as the feed gives it. The simulated market trades a week
// back, hours away from the machine's clock, so a row stamped by the machine shows at once.

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/BLAlertsHistory.h"
#include "app/AlertModuleEx.h"
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/table/TableFields.h"
#include "orderssheet/engine/OSAlertReporter.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/CurrentState.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/IQuotesReceiver.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/SeriesIds.h"
#include "providers/simfeed/SimCalendar.h"
#include "providers/simfeed/SimCatalogue.h"
#include "providers/simfeed/SimClock.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/TurnoverAlert.h"
#include "tests/cloud/CloudFakes.h"
#include "tests/cloud/LoopbackHttpServer.h"
#include "tests/support/ui/TestApplication.h"

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace
{
// A session day a week back, at an hour of the session at least two hours from the machine's.
QDateTime MarketStart()
{
    QDate day = QDate::currentDate().addDays(-7);
    if (!SimCalendar::IsSessionDay(day))
        day = SimCalendar::PreviousSessionDay(day);
    const int hour = QTime::currentTime().hour();
    return QDateTime(day, QTime(hour >= 7 && hour < 13 ? 15 : 10, 0));
}

// The instrument's newest price as the feed delivers it, read on any thread.
class LatestPrice : public IQuotesReceiver
{
public:
    void OnQuote(const Asset&, const CurrentState& state) override { price.store(state.GetDouble(SeriesIds::kPrice)); }

    std::atomic<double> price = 0.0;
};

class AlertClockQ4ClassicTest : public ClassicAppFixture
{
protected:
    AlertClockQ4ClassicTest() { qputenv(SimClock::kStartVariable, MarketStart().toString(Qt::ISODate).toLatin1()); }

    AlertModule& Alerts() const { return dynamic_cast<AlertModuleEx&>(*Mediator().GetAlertModule()).Module(); }
    ProviderBase& Feed() const { return *Mediator().GetDefaultProvider(); }
    Asset Instrument() const
    {
        Asset asset = Feed().GetAllAssets().front();
        asset.SetProvider(&Feed());
        return asset;
    }

    std::shared_ptr<IGeneratedAlertListRow> HistoryRow(const QString& name) const
    {
        const BLAlertsHistory& history = Alerts().GetAlertsHistory();
        for (std::size_t index = 0; index < history.GetRowCount(); ++index)
            if (const auto row = history.GetRow(index); row->GetName() == name)
                return row;
        return nullptr;
    }

    // The row the alert named makes in the history reads the feed's clock: its time of day
    // within a minute of the feed's last time, or, for a row that shows a date, the feed's date.
    void ExpectStampedByTheFeed(const QString& name) const
    {
        std::shared_ptr<IGeneratedAlertListRow> row;
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return (row = HistoryRow(name)) != nullptr; }, 30000))
            << "no alert generated";
        NDateTime last;
        ASSERT_TRUE(Feed().GetLastTime(last));
        const QDateTime feed = last.ToQDateTime();
        const QString stamped = row->GetColumnText(3);
        SCOPED_TRACE(QStringLiteral("stamped %1, feed %2, machine %3")
                         .arg(stamped, feed.toString(Qt::ISODate), QDateTime::currentDateTime().toString(Qt::ISODate))
                         .toStdString());
        ASSERT_GT(std::abs(QDateTime::currentDateTime().secsTo(feed)), 3600);
        if (const QDate date = QDate::fromString(stamped, QStringLiteral("yyyy-MM-dd")); date.isValid())
        {
            EXPECT_EQ(date, feed.date());
            return;
        }
        const QTime time = QTime::fromString(stamped, QStringLiteral("HH:mm:ss"));
        ASSERT_TRUE(time.isValid());
        EXPECT_LE(std::abs(time.secsTo(feed.time())), 60);
    }

    // The cloud's alert on the first instrument: above or below the price the feed delivered last
    // when the cloud link asks for the definitions, so that the market's next crossing fires it.
    LatestPrice cloudLevel;
    LoopbackHttpServer server{[this](const LoopbackHttpServer::Request& request) {
        LoopbackHttpServer::Reply reply;
        const QString level = QString::number(cloudLevel.price.load(), 'f', 2);
        if (request.target.startsWith("/rest/user.xml"))
            reply.body = UserAnswer(QStringLiteral("77")).toUtf8();
        else if (request.target == "/rest/token/.xml")
            reply.body = TokenAnswer(QStringLiteral("T1")).toUtf8();
        else if (request.target.startsWith("/rest/alertdefinition.xml"))
            reply.body = QStringLiteral("<?xml version=\"1.0\"?><response><alertdefinition><a><id>5</id>"
                                        "<name>Chmura</name><isin>%1</isin><status>10</status><status2>1</status2>"
                                        "<start_from_side>78</start_from_side><buy_item_type>1</buy_item_type>"
                                        "<buy_operator>0</buy_operator><buy_value>%2</buy_value>"
                                        "<sell_item_type>1</sell_item_type><sell_operator>1</sell_operator>"
                                        "<sell_value>%2</sell_value><notifications>64</notifications></a>"
                                        "</alertdefinition></response>")
                             .arg(SimCatalogue::Instruments().front().isin, level)
                             .toUtf8();
        else
            reply.status = 204;
        return reply;
    }};
};

struct OperandSource
{
    // The name of the alert whose row is read.
    const char* name;
    // Makes the source deliver and gives the operand a local alert reads of it; none for the
    // cloud, whose alert the server defines and the market fires.
    std::function<AlertExprArgDesc()> operand;
};
}

TEST_F(AlertClockQ4ClassicTest, EveryOperandSourceStampsItsAlertsWithTheMarketsClock)
{
    ASSERT_TRUE(server.IsListening());
    WriteCloudAccount(server.BaseUrl());
    ASSERT_TRUE(Start());
    const Asset instrument = Instrument();
    ASSERT_EQ(instrument.GetIsin(), SimCatalogue::Instruments().front().isin);
    ASSERT_TRUE(Feed().AddQuotesReceiver(&cloudLevel, instrument));
    // The cloud link asks for its alerts once the main window runs its events.
    for (int wait = 0; wait < 200 && cloudLevel.price.load() == 0.0; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_GT(cloudLevel.price.load(), 0.0);

    const OperandSource sources[] = {
        {"Tabela notowań",
         [this] {
             return AlertExprArgDesc(QStringLiteral("Table"), TableFields::kPrice, QStringLiteral("Kurs"), QString(),
                                     Instrument().GetShortName());
         }},
        {"Dane wiązane",
         [this] {
             return AlertExprArgDesc(QStringLiteral("MultiData"), SeriesIds::kPrice, QStringLiteral("Kurs"), QString(),
                                     Instrument().GetShortName());
         }},
        {"Wykres",
         [this] {
             ChartConsumer* charts = Mediator().GetConsumerManager()->GetChartConsumer();
             if (!charts->OpenNewChart(Mediator().GetActivePanelView(), Instrument(), nullptr, nullptr,
                                       EChartType{}, ETimeAxisType{}))
                 return AlertExprArgDesc();
             ChartWindow* chart = nullptr;
             charts->ListAllRunningCharts([&](QWidget* window) { chart = qobject_cast<ChartWindow*>(window); });
             if (!chart || !TestApplication::ProcessEventsUntil(
                               [&] { return chart->RequestId() != 0 && !chart->Document().series.empty(); }, 10000))
                 return AlertExprArgDesc();
             return AlertExprArgDesc::SeriesBased(QStringLiteral("Chart"), chart->RequestId(),
                                                  chart->Document().series.front().id, chart->Document().ticker,
                                                  QStringLiteral("Kurs"), QString());
         }},
        {"Statystyka sesji",
         [] {
             return AlertExprArgDesc(QStringLiteral("SessionStatistics"), 11, QStringLiteral("obrót"), QString());
         }},
        {"Arkusz zleceń",
         [this] {
             auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(
                 Mediator().GetModuleByName(OSAlertReporter::kModuleName));
             if (!sheets || !sheets->ShowOrdersSheetForAsset(Instrument(), Mediator().GetActivePanelView()))
                 return AlertExprArgDesc();
             const TableDataSetOrdersSheet* sells = sheets->GetCurrentWindow()->GetInstance()->GetDataSet(0);
             DDBaseDataObject dragged;
             if (!TestApplication::ProcessEventsUntil([&] { return sells->GetRowCount(1) > 0; }, 10000)
                 || !OSAlertReporter(sells).SetupOrdersModeArg(dragged, 2))
                 return AlertExprArgDesc();
             return dragged.GetAlertArgDescription();
         }},
        {"Chmura", nullptr},
    };
    // A source that fails leaves the others checked.
    const auto check = [this](const OperandSource& source) {
        if (source.operand)
        {
            const AlertExprArgDesc operand = source.operand();
            ASSERT_TRUE(operand.IsValid());
            AddAlertAbove(Alerts(), QString::fromUtf8(source.name), operand, -1e12);
        }
        ExpectStampedByTheFeed(QString::fromUtf8(source.name));
    };
    for (const OperandSource& source : sources)
    {
        SCOPED_TRACE(source.name);
        check(source);
    }
    EXPECT_TRUE(Feed().RemoveQuotesReceiver(&cloudLevel, instrument));
    Exit();
}
