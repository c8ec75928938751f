// Each chart is drawn in its own chart window style: the one it names (chosen by the user or kept
// in its window file) while the styles container holds it, else the theme's.

#include "modulelibs/chart/ChartDocument.h"
#include "modulelibs/chart/ChartStyles.h"
#include "platform/base/ColorRef.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StylesContainer.h"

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

    static ChartDocument Chart()
    {
        return ChartDocument::Standard(QStringLiteral("Kelvora OnLine"), QStringLiteral("KLV"), QStringLiteral("GPW"),
                                       DataRequestParams(DataRequestParams::kMinute, 1, 200), ShowedRange(0, 50), 3);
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
    EXPECT_EQ(ChartStyles::GridPen(following).color(), GridColour(ids[kDark]));
    EXPECT_EQ(ChartStyles::WindowStyle(following)->GetId(), ids[kDark]);

    EXPECT_EQ(chosen.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kSilver]));
    EXPECT_EQ(chosen.Param(1, StyleChartWindow::ParamBkColor), Background(ids[kSilver]));
    EXPECT_EQ(ChartStyles::GridPen(chosen).color(), GridColour(ids[kSilver]));
    // Its series take the element styles its own window style relates.
    EXPECT_EQ(ChartStyles::ElementStyle(chosen, ChartSeries::Price),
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

    // A view style of its own paints the views; the window keeps the chart's.
    chart.styleIds[1] = ids[kDark];
    EXPECT_EQ(chart.Param(1, StyleChartWindow::ParamBkColor), Background(ids[kDark]));
    EXPECT_EQ(chart.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kSilver]));

    // A window file naming a style the container no longer holds is drawn in the theme's.
    ChartDocument stale = Chart();
    stale.styleIds[0] = 9999;
    EXPECT_EQ(stale.Param(0, StyleChartWindow::ParamBkColor), Background(ids[kLight]));
    // An applied colour of the user still stands over any style.
    chart.appliedParams[{0, StyleChartWindow::ParamBkColor}] = ColorRef::FromRgb(1, 2, 3).Value();
    EXPECT_EQ(chart.Param(0, StyleChartWindow::ParamBkColor), qint32(ColorRef::FromRgb(1, 2, 3).Value()));
}
