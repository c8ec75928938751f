#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/modules/DDBaseDataObject.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/modules/PluginBase.h"
#include "tests/support/RecordingAlertModule.h"
#include "tests/support/SimFeedProvider.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <optional>

namespace
{

class AlertsMediator : public SimFeedMediator
{
public:
    using SimFeedMediator::SimFeedMediator;
    ProviderBase* GetRunningProvider(const QString&) override { return GetDefaultProvider(); }
    IAlertModule* GetAlertsInterface() override { return &alerts; }
    RecordingAlertModule alerts;
};

// A day chart of the simulated market's "KLV" (price, its average, the volume below), whose
// series are dragged into alerts.
class ChartSeriesArgumentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        PluginBase::Init(&m_mediator);
        m_chart = new ChartWindow(m_charts,
                                  ChartDocument::Standard(m_provider.GetName(), QStringLiteral("KLV"), QStringLiteral("GPW"),
                                                          DataRequestParams(DataRequestParams::kDay, 1, 50), ShowedRange(), 3),
                                  nullptr);
        m_chart->resize(800, 600);
        ASSERT_TRUE(m_chart->LoadData());
        ASSERT_GT(m_chart->Bars().Count(), 0);
        m_chart->SetArgumentDragStarter([this](QWidget&, const DDBaseDataObject& object) { m_dragged = object; });
    }
    void TearDown() override
    {
        delete m_chart;
        PluginBase::NullifyAppMediator();
    }

    // Presses on the first panel's value scale and moves away, as a user drags it.
    void DragValueScale()
    {
        const ChartLayout layout(m_chart->Document(), m_chart->Bars(), m_chart->rect());
        const QRect plot = layout.Views().front().rect;
        const QPointF from(plot.right() + 20, plot.center().y());
        QMouseEvent press(QEvent::MouseButtonPress, from, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_chart, &press);
        const QPointF to = from - QPointF(60, 0);
        QMouseEvent move(QEvent::MouseMove, to, to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(m_chart, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, to, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_chart, &release);
    }

    SimFeedProvider m_provider;
    AlertsMediator m_mediator{&m_provider};
    ChartModuleConsumer m_charts;
    ChartWindow* m_chart = nullptr;
    std::optional<DDBaseDataObject> m_dragged;
};

// The price scale dragged out carries the price series of the chart's request, and the alert
// editor reads the same series-based argument out of the drag's data.
TEST_F(ChartSeriesArgumentsTest, DraggingTheValueScaleGivesTheSeriesOfTheChartsRequest)
{
    DragValueScale();
    ASSERT_TRUE(m_dragged);
    const AlertExprArgDesc argument = m_dragged->GetAlertArgDescription();
    EXPECT_TRUE(argument.IsSeriesBased());
    EXPECT_EQ(argument.GetSourceModuleName(), QStringLiteral("Chart"));
    EXPECT_EQ(argument.GetBaseArgumentSourceID(), m_chart->RequestId());
    EXPECT_EQ(argument.GetExtendedArgumentSourceID(),
              static_cast<std::uint32_t>(m_chart->Document().MainSeries()->id));
    EXPECT_EQ(argument.GetInstrument(), QStringLiteral("KLV"));
    EXPECT_TRUE(m_charts.IsArgumentValid(argument));

    const std::unique_ptr<QMimeData> data = DDBaseDataObjectMime::Pack(*m_dragged);
    const std::optional<DDBaseDataObject> dropped = DDBaseDataObjectMime::Unpack(data.get());
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->GetAlertArgDescription(), argument);
    EXPECT_TRUE(dropped->GetAlertArgDescription().IsSeriesBased());
}

// While alerts use the series its newest value reaches them; a reload re-binds them to the new
// request; another instrument destroys them, so no value of it reaches an alert that names the
// instrument it was dragged from; the closed chart has nothing left to destroy.
TEST_F(ChartSeriesArgumentsTest, ValuesFollowTheSeriesAReloadReBindsAndAnotherInstrumentDestroys)
{
    // The values carry the feed's clock.
    m_provider.Step(1);
    NDateTime feedTime;
    ASSERT_TRUE(m_provider.GetLastTime(feedTime));
    DragValueScale();
    ASSERT_TRUE(m_dragged);
    const AlertExprArgDesc argument = m_dragged->GetAlertArgDescription();
    ASSERT_TRUE(m_charts.AddArgumentUsage(argument));
    auto values = m_mediator.alerts.Take();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].first, argument);
    EXPECT_DOUBLE_EQ(values[0].second.Value(), m_chart->Bars().All().back().close);

    Transaction transaction;
    transaction.time = m_chart->Bars().All().back().time;
    transaction.price = 123.45;
    transaction.volume = 10;
    m_chart->AppendTransactions({transaction});
    values = m_mediator.alerts.Take();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_DOUBLE_EQ(values[0].second.Value(), 123.45);
    EXPECT_EQ(values[0].second.Timestamp(), OleDate(feedTime.ToDayCount()));

    const std::uint32_t old = m_chart->RequestId();
    m_chart->ReloadData();
    ASSERT_NE(m_chart->RequestId(), old);
    const auto requests = m_mediator.alerts.RequestIds();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first.GetBaseArgumentSourceID(), old);
    EXPECT_EQ(requests[0].second, m_chart->RequestId());

    // What the alert module does on the change: the series under the new request, the old given back.
    AlertExprArgDesc moved = argument;
    moved.SetSeriesBasedArgumentSourceID(m_chart->RequestId(), argument.GetExtendedArgumentSourceID());
    ASSERT_TRUE(m_charts.AddArgumentUsage(moved));
    m_charts.RemoveArgumentUsage(argument);
    values = m_mediator.alerts.Take();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].first, moved);
    EXPECT_EQ(values[0].first.GetInstrument(), QStringLiteral("KLV"));
    EXPECT_DOUBLE_EQ(values[0].second.Value(), m_chart->Bars().All().back().close);
    EXPECT_TRUE(m_mediator.alerts.Destroyed().empty());

    Asset other;
    for (const Asset& asset : m_provider.GetAllAssets())
    {
        if (asset.GetShortName() != QStringLiteral("KLV"))
            other = asset;
    }
    ASSERT_TRUE(m_chart->ShowAsset(other));
    EXPECT_EQ(m_mediator.alerts.Destroyed(), std::vector<AlertExprArgDesc>{moved});
    EXPECT_EQ(m_mediator.alerts.RequestIds().size(), 1u);
    EXPECT_FALSE(m_charts.IsArgumentValid(moved));
    EXPECT_FALSE(m_charts.AddArgumentUsage(moved));
    transaction.price = 321.0;
    m_chart->AppendTransactions({transaction});
    EXPECT_TRUE(m_mediator.alerts.Take().empty());

    delete std::exchange(m_chart, nullptr);
    EXPECT_EQ(m_mediator.alerts.Destroyed(), std::vector<AlertExprArgDesc>{moved});
}

}
