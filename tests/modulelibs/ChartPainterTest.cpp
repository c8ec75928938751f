#include "modulelibs/chart/ChartBars.h"
#include "modulelibs/chart/ChartDocument.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartPainter.h"
#include "tests/support/GuiTestApplication.h"

#include <QDateTime>
#include <QFontMetricsF>

#include <gtest/gtest.h>

namespace
{
// A day's chart of candles with its volume, or a tick chart, with bars enough to scroll.
struct Chart
{
    Chart(EInterval interval, double spacingDays, double volume = 100.0)
        : document(ChartDocument::Standard(QStringLiteral("Kelvora OnLine"), QStringLiteral("KLV"), QStringLiteral("GPW"),
                                           DataRequestParams(interval, 1, 300), ShowedRange(), 3))
        , bars(DataRequestParams(interval, 1, 0))
    {
        const double start = NDateTime(QDateTime(QDate(2025, 12, 1), QTime(9, 0))).ToDayCount();
        for (int i = 0; i < 300; ++i)
            bars.AppendTick(start + i * spacingDays, 12345.5 + (i % 13) * 7.25, volume + i);
    }

    ChartDocument document;
    ChartBars bars;
};

bool IsTimeLabel(const QString& text)
{
    return text.contains(u':') || text.count(u'.') == 2;
}
}

// Every value and time label lies whole inside the window, whatever its width: the first time
// label is not cut at the window's left edge, nor a wide price at its right.
TEST(ChartPainterTest, AxisLabelsLieWholeInsideTheWindowAtEveryWidth)
{
    GuiTestApplication::Ensure();
    const struct
    {
        const char* name;
        EInterval interval;
        double spacingDays;
    } charts[] = {{"daily", DataRequestParams::kDay, 1.0}, {"tick", DataRequestParams::kTick, 7.0 / 86400.0}};
    for (const auto& chart : charts)
    {
        Chart c(chart.interval, chart.spacingDays);
        for (const int width : {180, 420, 1300})
        {
            const std::string name = std::string(chart.name) + " at " + std::to_string(width);
            const QRect client(0, 0, width, 320);
            const ChartLayout layout(c.document, c.bars, client);
            const ChartPainter painter(c.document, c.bars, layout);
            const std::vector<ChartPainter::AxisLabel> labels = painter.AxisLabels(client);
            int timeLabels = 0;
            for (const ChartPainter::AxisLabel& label : labels)
            {
                const QFontMetricsF metrics(label.font);
                EXPECT_TRUE(QRectF(client).contains(label.rect)) << name << ": " << label.text.toStdString();
                EXPECT_GE(label.rect.width(), metrics.horizontalAdvance(label.text)) << name << ": " << label.text.toStdString();
                EXPECT_GE(label.rect.height(), metrics.height()) << name;
                timeLabels += IsTimeLabel(label.text) ? 1 : 0;
            }
            EXPECT_GE(timeLabels, 2) << name;
            EXPECT_GE(labels.size(), static_cast<std::size_t>(timeLabels + 4)) << name;
        }
    }
}

// A right margin is room after the newest bar inside the panels: the value scale keeps to the
// window's right edge and the bars end short of it.
TEST(ChartPainterTest, ARightMarginKeepsTheValueScaleAtTheWindowsEdge)
{
    GuiTestApplication::Ensure();
    Chart c(DataRequestParams::kDay, 1.0);
    const QRect client(0, 0, 800, 400);
    for (const int margin : {0, 20, 45})
    {
        c.document.margins.right = margin;
        const ChartLayout layout(c.document, c.bars, client);
        for (const ChartLayout::ViewArea& view : layout.Views())
            EXPECT_EQ(view.rect.right(), client.right() - ChartLayout::kValueAxisWidth) << margin;
        const double lastBar = layout.BarX(layout.LastBar());
        const int plotWidth = client.width() - ChartLayout::kValueAxisWidth;
        EXPECT_LE(lastBar, plotWidth - plotWidth * margin / 100.0) << margin;
        EXPECT_GE(lastBar, plotWidth - plotWidth * margin / 100.0 - 2 * layout.BarWidth()) << margin;
        const ChartPainter painter(c.document, c.bars, layout);
        for (const ChartPainter::AxisLabel& label : painter.AxisLabels(client))
            if (!IsTimeLabel(label.text))
                EXPECT_GT(label.rect.left(), client.right() - ChartLayout::kValueAxisWidth)
                    << margin << ": " << label.text.toStdString();
    }
}

// However low the window, no two value labels are written over each other and none runs out of
// the window: at the smallest size the volume's "0" lay over its "50000" and both were cut.
TEST(ChartPainterTest, ValueLabelsOfALowWindowNeitherOverlapNorLeaveIt)
{
    GuiTestApplication::Ensure();
    // Volumes of the quoted shares' order: their scale steps by 50000.
    Chart c(DataRequestParams::kDay, 1.0, 50000.0);
    for (const int height : {60, 75, 90, 120, 160})
    {
        for (const int width : {120, 240})
        {
            SCOPED_TRACE(testing::Message() << width << "x" << height);
            const QRect client(0, 0, width, height);
            const ChartLayout layout(c.document, c.bars, client);
            const ChartPainter painter(c.document, c.bars, layout);
            std::vector<ChartPainter::AxisLabel> values;
            for (const ChartPainter::AxisLabel& label : painter.AxisLabels(client))
                if (!IsTimeLabel(label.text))
                    values.push_back(label);
            for (std::size_t first = 0; first < values.size(); ++first)
            {
                EXPECT_TRUE(QRectF(client).contains(values[first].rect)) << values[first].text.toStdString();
                for (std::size_t second = first + 1; second < values.size(); ++second)
                    EXPECT_FALSE(values[first].rect.intersects(values[second].rect))
                        << values[first].text.toStdString() << " and " << values[second].text.toStdString();
            }
        }
    }
}

// A panel's time axis is as tall as its labels at the size the user stepped them to: a label
// taller than the axis ran under the panel below it and was cut in half.
TEST(ChartPainterTest, TimeLabelsOfALargeFontStayWholeAboveThePanelBelow)
{
    GuiTestApplication::Ensure();
    Chart c(DataRequestParams::kDay, 1.0);
    const QRect client(0, 0, 900, 600);
    for (const int points : {8, 14, 18, 28})
    {
        SCOPED_TRACE(testing::Message() << points << " points");
        c.document.views.front().display[ChartDocument::kAxisFontSize] = points;
        const ChartLayout layout(c.document, c.bars, client);
        ASSERT_GE(layout.Views().size(), 2u);
        const ChartLayout::ViewArea& price = layout.Views().front();
        ASSERT_FALSE(price.timeAxis.isNull());
        const ChartPainter painter(c.document, c.bars, layout);
        int timeLabels = 0;
        for (const ChartPainter::AxisLabel& label : painter.AxisLabels(client))
        {
            if (!IsTimeLabel(label.text) || label.rect.top() > price.timeAxis.bottom())
                continue;
            ++timeLabels;
            EXPECT_GE(label.rect.top(), price.timeAxis.top()) << label.text.toStdString();
            EXPECT_LE(label.rect.bottom(), price.timeAxis.bottom() + 1) << label.text.toStdString();
            for (const ChartLayout::ViewArea& view : layout.Views())
                EXPECT_FALSE(label.rect.intersects(view.rect)) << label.text.toStdString();
        }
        EXPECT_GE(timeLabels, 2);
    }
}
