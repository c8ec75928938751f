// The header of a daily chart gives the instrument's change as "Szczegóły" give it: the same
// change and percentage from the same reference price, at the first start and after a restart;
// and the chart's last daily close before the session is that reference price.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/details/DetailsWindow.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/SeriesIds.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/DailyChart.h"
#include "tests/support/ui/PaintedTexts.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace
{
constexpr int kWaitMs = 6000;

struct HeaderChange
{
    double price = 0;
    double change = 0;
    double percent = 0;
};

// The price, change and percentage the header writes after the ticker; none while it writes none.
std::optional<HeaderChange> ReadHeader(ChartWindow& chart)
{
    PaintedTexts painted(chart.size());
    chart.render(&painted);
    const QRect header = ChartLayout(chart.Document(), chart.Bars(), chart.rect()).HeaderRect();
    static const QRegularExpression figures(QStringLiteral("^([-+]?\\d+\\.\\d+)\\s+([-+]?\\d+\\.\\d+) \\(([-+]?\\d+\\.\\d+)%\\)$"));
    for (const PaintedTexts::Text& text : painted.Texts())
    {
        if (!header.contains(text.box.center().toPoint()))
            continue;
        const QRegularExpressionMatch match = figures.match(text.text.trimmed());
        if (match.hasMatch())
            return HeaderChange{match.captured(1).toDouble(), match.captured(2).toDouble(), match.captured(3).toDouble()};
    }
    return std::nullopt;
}

double Cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

class ChartHeaderChangeTest : public ClassicAppFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
    }

    void TearDown() override { Exit(); }

    ChartModuleConsumer& Charts() const
    {
        return *static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
    }
    DetailsModuleConsumer& Details() const
    {
        return *static_cast<DetailsModuleConsumer*>(Mediator().GetConsumerManager()->GetDetailsConsumer());
    }

    // The header and "Szczegóły" agree once both have the instrument's state; the chart's close
    // before the session is "Odniesienie".
    void ExpectAgreement(const char* when)
    {
        SCOPED_TRACE(when);
        ChartWindow* chart = Charts().ActiveChart();
        ASSERT_NE(chart, nullptr);
        const std::vector<DetailsWindow*> windows = Details().Windows();
        ASSERT_EQ(windows.size(), 1u);
        DetailsWindow& details = *windows.front();
        std::optional<HeaderChange> header;
        const bool agree = TestApplication::ProcessEventsUntil(
            [&] {
                header = ReadHeader(*chart);
                return header && details.Value(SeriesIds::kReference) > 0 &&
                       header->price == Cents(details.Value(SeriesIds::kPrice)) &&
                       header->change == Cents(details.Value(SeriesIds::kChange)) &&
                       header->percent == Cents(details.Value(SeriesIds::kChangePercent));
            },
            kWaitMs);
        ASSERT_TRUE(header) << "no figures in the header";
        EXPECT_TRUE(agree) << "header " << header->price << " " << header->change << " (" << header->percent
                           << "%), details " << details.Value(SeriesIds::kPrice) << " "
                           << details.Value(SeriesIds::kChange) << " (" << details.Value(SeriesIds::kChangePercent)
                           << "%) from " << details.Value(SeriesIds::kReference);
        // The session's bar is the newest when the instrument traded in it.
        const ChartBars& bars = chart->Bars();
        const bool traded = details.Value(SeriesIds::kOpen) > 0;
        ASSERT_GE(bars.Count(), 2);
        const double before = bars.At(bars.Count() - (traded ? 2 : 1)).close;
        EXPECT_DOUBLE_EQ(before, details.Value(SeriesIds::kReference));
    }
};
}

TEST_F(ChartHeaderChangeTest, TheHeadersChangeIsTheDetailsChangeAtTheFirstStartAndAfterARestart)
{
    ProviderBase& provider = *Mediator().GetDefaultProvider();
    Asset klv;
    for (const Asset& asset : provider.GetAllAssets())
        if (asset.GetShortName() == QStringLiteral("KLV"))
            klv = asset;
    ASSERT_FALSE(klv.IsEmpty());
    klv.SetProvider(&provider);
    ASSERT_TRUE(Details().ShowDetailsDlg(ActivePanel(), &klv, 0));
    ASSERT_NE(DailyChart::Open(Charts(), provider, ActivePanel()), nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement("first start"));

    Exit();
    ASSERT_TRUE(Start());
    Frame().OnActivateApp(true);
    ASSERT_NO_FATAL_FAILURE(ExpectAgreement("restarted"));
}
