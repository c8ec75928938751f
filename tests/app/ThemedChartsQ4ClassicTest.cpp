// Each chart keeps the chart style the user chose for it when a theme loads; a chart that names
// none is drawn in the theme's.

#include "app/ApplicationStylesQ4Classic.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ProviderBase.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/ClassicAppFixture.h"

namespace
{
// Turns the guid for the chart-window type and this look into a style. The inner lookup's result
// is passed to an outer lookup limited to the chart-window type. The result may be null, so
// callers assert it.
std::shared_ptr<StyleBase> ShippedChartStyle(DefaultStyles::Look look)
{
    StylesContainer& styles = StylesContainer::Instance();
    return styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(StyleChartWindow::Type, look)), StyleChartWindow::Type);
}

void LoadTheme(const char* name)
{
    // Selects the named theme among the application styles, as loading it by name does.
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(name));
}

qint32 Background(const StyleBase& style)
{
    // A chart style's background parameter. The same parameter is read from a chart's document to
    // see what the chart actually uses.
    return style.GetValue(StyleChartWindow::ParamBkColor);
}

class ThemedChartsQ4ClassicTest : public ClassicAppFixture
{
protected:
    // Releases the StylesContainer singleton that ShippedChartStyle reaches through Instance, once
    // the test is done.
    ~ThemedChartsQ4ClassicTest() override { StylesContainer::Release(); }
};
}

TEST_F(ThemedChartsQ4ClassicTest, AChartWhoseStyleTheUserChoseKeepsItAndAnotherTakesTheThemes)
{
    ASSERT_TRUE(Start());
    LoadTheme("Jasny");
    ChartConsumer* charts = Mediator().GetConsumerManager()->GetChartConsumer();
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    // Two charts of the first asset, opened with value-initialised chart and time-axis types. One
    // gets a chosen style and the other follows the theme.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(charts->OpenNewChart(Mediator().GetActivePanelView(), asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}));
    std::vector<ChartWindow*> windows;
    // The callback gets each running chart as a QWidget. qobject_cast yields null for anything
    // that is not a ChartWindow.
    charts->ListAllRunningCharts([&](QWidget* chart) { windows.push_back(qobject_cast<ChartWindow*>(chart)); });
    ASSERT_EQ(windows.size(), 2u);
    // Relies on the listing order: the first chart gets Silver, the second is left to follow the
    // theme.
    ChartWindow& chosen = *windows[0];
    ChartWindow& following = *windows[1];
    const std::shared_ptr<StyleBase> silver = ShippedChartStyle(DefaultStyles::Look::Silver);
    ASSERT_NE(silver, nullptr);
    // Chosen in the chart style gallery: previewed, then applied.
    chosen.ActiveObjects().OnChangeStyle(0, silver->GetId());
    // Previewed, then applied. The chart's own document must then hold Silver's background.
    chosen.ActiveObjects().OnApplyStyle();
    EXPECT_EQ(chosen.Document().Param(0, StyleChartWindow::ParamBkColor), Background(*silver));

    // Loads Dark and then Light again. For each, it asserts that the theme's background differs
    // from Silver's, so a chart that still shows Silver has kept its style and not merely matched
    // the theme by chance.
    for (const auto& [theme, look] : {std::pair{"Czarny", DefaultStyles::Look::Dark}, std::pair{"Jasny", DefaultStyles::Look::Light}})
    {
        SCOPED_TRACE(theme);
        LoadTheme(theme);
        const std::shared_ptr<StyleBase> themes = ShippedChartStyle(look);
        ASSERT_NE(themes, nullptr);
        ASSERT_NE(Background(*themes), Background(*silver));
        EXPECT_EQ(chosen.Document().Param(0, StyleChartWindow::ParamBkColor), Background(*silver));
        // Pointer comparison: the chosen chart must still hold the very Silver style object, and
        // the other chart must hold the theme's own shipped style.
        EXPECT_EQ(chosen.ActiveObjects().GetAutoStyle(0), silver);
        EXPECT_EQ(following.Document().Param(0, StyleChartWindow::ParamBkColor), Background(*themes));
        EXPECT_EQ(following.ActiveObjects().GetAutoStyle(0), themes);
    }
    Exit();
}
