// Each chart is drawn in its own chart window style: the one it names (chosen by the user or kept
// in its window file) while the styles container holds it, else the theme's; each series in the
// element style chosen for it, else the one its chart's window style relates.

#include "modulelibs/chart/ChartBars.h"
#include "modulelibs/chart/ChartDocument.h"
#include "modulelibs/chart/ChartPainter.h"
#include "modulelibs/chart/ChartStyles.h"
#include "platform/base/ColorRef.h"
#include "platform/settings/Settings.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/GuiTestApplication.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{
class ChartStylesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StylesContainer::Release();
        StylesContainer::Instance().LoadStyles(QString(), true);
        for (const DefaultStyles::Look look : DefaultStyles::kLooks)
        {
            const int id = StylesContainer::Instance().FindStyle(DefaultStyles::Guid(StyleChartWindow::Type, look));
            ASSERT_GT(id, 0);
            ids.push_back(id);
        }
        ChartStyles::FollowThemeStyle(ids[kLight]);
    }

    void TearDown() override
    {
        ChartStyles::FollowThemeStyle(0);
        StylesContainer::Release();
    }

    static qint32 Background(int styleId)
    {
        return StylesContainer::Instance().FindStyle(styleId, StyleChartWindow::Type)->GetValue(StyleChartWindow::ParamBkColor);
    }
    static QColor GridColour(int styleId)
    {
        const GdiObject pen = StylesContainer::Instance().FindStyle(styleId, StyleChartWindow::Type)->GetGdiObject(
            StyleChartWindow::ParamGridPen);
        return pen.Pen()->lopnColor.ToQColor(Qt::transparent);
    }

    static ChartDocument Chart(int chartType = 3)
    {
        return ChartDocument::Standard(QStringLiteral("Kelvora OnLine"), QStringLiteral("KLV"), QStringLiteral("GPW"),
                                       DataRequestParams(DataRequestParams::kMinute, 1, 200), ShowedRange(0, 50), chartType);
    }

    // How many pixels of the chart, painted as its window paints it, have the colour.
    static int PixelsOf(const ChartDocument& chart, QColor colour)
    {
        ChartBars bars(DataRequestParams(DataRequestParams::kMinute, 1, 0));
        constexpr double kMinute = 1.0 / (24 * 60);
        for (int minute = 0; minute < 60; ++minute)
            bars.AppendTick(45000.0 + minute * kMinute, 40.0 + minute % 7, 1.0);
        QImage image(800, 500, QImage::Format_RGB32);
        const QRect client = image.rect();
        QPainter painter(&image);
        const ChartLayout layout(chart, bars, client);
        ChartPainter(chart, bars, layout).Paint(painter, client, ChartOverlay{});
        painter.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
        return count;
    }

    static constexpr std::size_t kLight = 0;
    static constexpr std::size_t kDark = 1;
    static constexpr std::size_t kSilver = 2;
    std::vector<int> ids;
};
}

TEST_F(ChartStylesTest, AChartWithAChosenStyleKeepsItWhenTheThemeChangesAndAnotherFollowsTheTheme)
{
    ASSERT_NE(Background(ids[kLight]), Background(ids[kDark]));
    ASSERT_NE(Background(ids[kSilver]), Background(ids[kDark]));
    ChartDocument following = Chart();
    ChartDocument chosen = Chart();
    chosen.styleIds[0] = ids[kSilver];

    ChartStyles::FollowThemeStyle(ids[kDark]);
    EXPECT_EQ(following.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kDark]));
    EXPECT_EQ(following.Param(1, StyleChartWindow::ParamBkColor), Background(ids[kDark]));
    EXPECT_EQ(ChartStyles::GridPen(following, following.views[0]).color(), GridColour(ids[kDark]));
    EXPECT_EQ(ChartStyles::WindowStyle(following)->GetId(), ids[kDark]);

    EXPECT_EQ(chosen.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kSilver]));
    EXPECT_EQ(chosen.Param(1, StyleChartWindow::ParamBkColor), Background(ids[kSilver]));
    EXPECT_EQ(ChartStyles::GridPen(chosen, chosen.views[0]).color(), GridColour(ids[kSilver]));
    // Its series take the element styles its own window style relates.
    EXPECT_EQ(ChartStyles::ElementStyle(chosen, chosen.MainSeries()),
              StylesContainer::Instance()
                  .FindStyle(ids[kSilver], StyleChartWindow::Type)
                  ->GetRelatedStyle(StyleChartWindow::RelationPriceSeries));
}

TEST_F(ChartStylesTest, PreviewNamedViewAndMissingStyles)
{
    ChartDocument chart = Chart();
    chart.styleIds[0] = ids[kSilver];

    // A style hovered in the gallery shows over the chosen one until the preview ends.
    chart.previewStyle = std::make_pair(0, ids[kDark]);
    EXPECT_EQ(chart.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kDark]));
    chart.previewStyle.reset();
    EXPECT_EQ(chart.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kSilver]));

    // A view style of its own paints its view; the window and the other views keep the chart's.
    chart.views[0].styleId = ids[kDark];
    EXPECT_EQ(chart.Param(1, StyleChartWindow::ParamBkColor), Background(ids[kDark]));
    EXPECT_EQ(chart.ViewParam(chart.views[1], StyleChartWindow::ParamBkColor), Background(ids[kSilver]));
    EXPECT_EQ(chart.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kSilver]));

    // A window file naming a style the container no longer holds is drawn in the theme's.
    ChartDocument stale = Chart();
    stale.styleIds[0] = 9999;
    EXPECT_EQ(stale.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kLight]));
    // An applied colour of the user still stands over any style.
    chart.appliedParams[{0, StyleChartWindow::ParamBkColor}] = ColorRef::FromRgb(1, 2, 3).Value();
    EXPECT_EQ(chart.Param(0, StyleChartWindow::ParamBkColor), qint32(ColorRef::FromRgb(1, 2, 3).Value()));
}

TEST_F(ChartStylesTest, ASeriesIsPaintedInTheElementStyleChosenForItThroughThemesAndItsWindowFile)
{
    GuiTestApplication::Ensure();
    const QColor green(0x12, 0xC4, 0x56);
    auto element = std::make_shared<StyleChartElement>();
    element->SetName(QStringLiteral("Zielona gruba"));
    element->SetValue(StyleChartElement::ParamLineColor, static_cast<qint32>(ColorRef::FromRgb(0x12, 0xC4, 0x56).Value()));
    element->SetValue(StyleChartElement::ParamWidth, 6);
    element->SetValue(StyleChartElement::ParamLineType, 0);
    const int elementId = StylesContainer::Instance().AddStyle(element);
    ASSERT_GT(elementId, 0);
    // A line chart: the price series is one line, the average another.
    ChartDocument chart = Chart(0);
    ChartSeries& price = chart.series[0];
    ASSERT_EQ(price.kind, ChartSeries::Price);
    ASSERT_EQ(PixelsOf(chart, green), 0);

    // Hovered in the gallery on the active element (no series selected: the main one).
    chart.previewStyle = std::make_pair(ChartDocument::kElementContext, elementId);
    EXPECT_GT(PixelsOf(chart, green), 200);
    chart.previewStyle.reset();
    EXPECT_EQ(PixelsOf(chart, green), 0);

    price.styleId = elementId;
    const int painted = PixelsOf(chart, green);
    EXPECT_GT(painted, 200) << "six pixels wide over the chart";
    EXPECT_EQ(ChartStyles::ElementStyle(chart, &price), element);
    // The other series keep the window style's element styles.
    EXPECT_NE(ChartStyles::ElementStyle(chart, &chart.series[1]), element);

    for (const std::size_t look : {kDark, kSilver})
    {
        ChartStyles::FollowThemeStyle(ids[look]);
        EXPECT_EQ(PixelsOf(chart, green), painted) << look;
    }

    Settings file;
    chart.Save(file);
    ChartDocument restored;
    ASSERT_TRUE(restored.Load(file));
    EXPECT_EQ(restored.series[0].styleId, elementId);
    EXPECT_EQ(PixelsOf(restored, green), painted);

    // A file that kept one element style for the whole chart gives it to the main series.
    Settings older;
    Chart(0).Save(older);
    older["Style"]["StyleId2"] = elementId;
    ASSERT_TRUE(restored.Load(older));
    EXPECT_EQ(restored.MainSeries()->styleId, elementId);

    // A style the container no longer holds: the window style's again.
    StylesContainer::Instance().RemoveStyle(elementId);
    EXPECT_EQ(PixelsOf(chart, green), 0);
}

TEST_F(ChartStylesTest, IndicatorsFollowingTheWindowStyleTakeTheColoursOfTheirPlacesAndAChosenStyleKeepsItsOwn)
{
    ChartDocument chart = Chart(0);
    const int prices = chart.views.front().id;
    for (int period = 5; period <= 35; period += 5)
        chart.series.push_back({chart.nextId++, ChartSeries::Average, 0, prices, false, true, 0.0, period});
    const std::shared_ptr<StyleBase> window = ChartStyles::WindowStyle(chart);
    std::vector<const ChartSeries*> indicators;
    for (const ChartSeries& one : chart.series)
        if (one.kind == ChartSeries::Average)
            indicators.push_back(&one);
    ASSERT_EQ(indicators.size(), 8u);
    // The eight indicators in the first to sixth colour, then the first and second again.
    for (std::size_t place = 0; place < indicators.size(); ++place)
        EXPECT_EQ(ChartStyles::SeriesValue(chart, indicators[place], StyleChartElement::ParamLineColor),
                  window->GetValue(StyleChartWindow::ParamFirstIndicatorColor + int(place % 6)))
            << place;
    // The prices keep their element style's colour.
    EXPECT_EQ(ChartStyles::SeriesValue(chart, chart.MainSeries(), StyleChartElement::ParamLineColor),
              window->GetRelatedStyle(StyleChartWindow::RelationPriceSeries)->GetValue(StyleChartElement::ParamLineColor));

    auto element = std::make_shared<StyleChartElement>();
    element->SetName(QStringLiteral("Własny wskaźnik"));
    element->SetValue(StyleChartElement::ParamLineColor, static_cast<qint32>(ColorRef::FromRgb(0x12, 0xC4, 0x56).Value()));
    const int elementId = StylesContainer::Instance().AddStyle(element);
    ASSERT_GT(elementId, 0);
    chart.Series(indicators[2]->id)->styleId = elementId;
    EXPECT_EQ(ChartStyles::SeriesValue(chart, indicators[2], StyleChartElement::ParamLineColor),
              element->GetValue(StyleChartElement::ParamLineColor));
    // The others keep the colours of their places.
    EXPECT_EQ(ChartStyles::SeriesValue(chart, indicators[3], StyleChartElement::ParamLineColor),
              window->GetValue(StyleChartWindow::ParamFirstIndicatorColor + 3));
}
