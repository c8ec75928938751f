// A chart window and the statistics window show the style edited: another style chosen with a
// right click in the window's style gallery is drawn on the window while it is edited, and a save
// keeps it as the window's. Editing the style a chart is drawn in anyway names no style of its
// own for it, so a chart that follows the theme's style goes on following it.

#include "app/ApplicationStylesQ4Classic.h"
#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/ui/CmdTarget.h"
#include "styles/engine/ApplicationStylesContainer.h"
#include "sessionstats/ui/SessionStatisticsStyleCmdIds.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/ObjectWithStyle.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace
{
// Tests style editing started from a window's style gallery, on a chart window and on the session
// statistics window. The fixture opens and activates a chart and keeps both the window and the
// chart consumer's active objects. Their background colour and element style id show which style
// the chart is drawn in and which style it names. Each test starts an edit with a shipped dark or
// light style, checks that the handler is in edit mode, then leaves it with a save or discard
// command sent to the main frame and checks the stored style. KindOf picks the entry for a kind
// from kStyledWindowKinds.
const StyledWindowKind& KindOf(StyledKind kind)
{
    // The kind must be listed in kStyledWindowKinds, since find_if returns end otherwise and end
    // must not be dereferenced.
    return *std::find_if(std::begin(kStyledWindowKinds), std::end(kStyledWindowKinds),
                         [kind](const StyledWindowKind& entry) { return entry.kind == kind; });
}

const StyledWindowKind& ChartKind()
{
    return KindOf(StyledKind::Chart);
}

class GalleryStyleEditTest : public StyleEditingAppFixture
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        // An ASSERT failing inside the base SetUp returns only from that call, so this check ends
        // SetUp here too.
        if (HasFatalFailure())
            return;
        window = OpenStyledWindow(StyledKind::Chart, Mediator(), Frame());
        ASSERT_NE(window, nullptr);
        window->ForceActivate();
        // Read after the activation, so the chart consumer's active objects belong to the chart
        // just opened.
        chart = Mediator().GetConsumerManager()->GetChartConsumer()->GetActiveObjects();
        ASSERT_NE(chart, nullptr);
        // A new chart names no window style: it is drawn in the theme's.
        ASSERT_EQ(chart->GetActiveElementStyleId(0), 0);
    }

    // Sends the command to the main frame as the ribbon would, then processes pending events so
    // that what the command posted is done before the checks.
    void Command(std::uint32_t id)
    {
        ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
        QCoreApplication::processEvents();
    }

    // The background colour parameter of element 0. It is compared with the shipped styles' values
    // to tell which style is drawn.
    int Background() const { return chart->GetCbsParams(0, StyleChartWindow::ParamBkColor); }

    ModuleWndBase* window = nullptr;
    ActiveObjectsContainer* chart = nullptr;
};
}

TEST_F(GalleryStyleEditTest, AnotherStyleFromTheGalleryIsDrawnWhileEditedAndKeptBySaving)
{
    const std::shared_ptr<StyleBase> dark = ShippedStyle(StyleChartWindow::Type, DefaultStyles::Look::Dark);
    const std::shared_ptr<StyleBase> light = ShippedStyle(StyleChartWindow::Type, DefaultStyles::Look::Light);
    ASSERT_NE(dark, nullptr);
    ASSERT_NE(light, nullptr);
    // The dark and light backgrounds must differ, or the checks below could not tell the two
    // styles apart.
    ASSERT_NE(dark->GetValue(StyleChartWindow::ParamBkColor), light->GetValue(StyleChartWindow::ParamBkColor));
    // The chart starts in the dark look, the one the theme in effect at start draws it in.
    ASSERT_EQ(Background(), dark->GetValue(StyleChartWindow::ParamBkColor));

    ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), ChartKind(), light));
    ASSERT_TRUE(handler->IsInEditMode());
    EXPECT_EQ(Background(), light->GetValue(StyleChartWindow::ParamBkColor));

    ASSERT_NO_FATAL_FAILURE(Command(ChartStyleCmd::ID_WINDOW_SAVE));
    ASSERT_FALSE(handler->IsInEditMode());
    // The save names the light style as the window's own, so its id replaces 0.
    EXPECT_EQ(chart->GetActiveElementStyleId(0), light->GetId());
    EXPECT_EQ(Background(), light->GetValue(StyleChartWindow::ParamBkColor));
}

TEST_F(GalleryStyleEditTest, SavingTheStyleTheChartIsDrawnInLeavesItFollowingTheTheme)
{
    const std::shared_ptr<StyleBase> dark = ShippedStyle(StyleChartWindow::Type, DefaultStyles::Look::Dark);
    ASSERT_NE(dark, nullptr);
    // The window's own "Styl" and the theme's style from the gallery.
    for (const bool fromGallery : {false, true})
    {
        SCOPED_TRACE(fromGallery ? "gallery" : "own style");
        // Activated again each round so that both the gallery edit and the window style command
        // act on this chart.
        window->ForceActivate();
        if (fromGallery)
            ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), ChartKind(), dark));
        else
            ASSERT_NO_FATAL_FAILURE(Command(ChartCommandIds::ID_WINDOW_STYLE));
        ASSERT_TRUE(handler->IsInEditMode());
        ASSERT_NO_FATAL_FAILURE(Command(ChartStyleCmd::ID_WINDOW_SAVE));
        ASSERT_FALSE(handler->IsInEditMode());
        // Saving the style the chart is already drawn in names none, whichever way the edit began,
        // so the id stays 0.
        EXPECT_EQ(chart->GetActiveElementStyleId(0), 0);
    }
    // Selecting the application style Jasny redraws the chart in the light look only if the chart
    // still follows the theme.
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Jasny"));
    const std::shared_ptr<StyleBase> light = ShippedStyle(StyleChartWindow::Type, DefaultStyles::Look::Light);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(Background(), light->GetValue(StyleChartWindow::ParamBkColor));
}

TEST_F(GalleryStyleEditTest, TheStatisticsShowAnotherStyleFromTheGalleryWhileEditedAndKeepItBySaving)
{
    ModuleWndBase* statistics = OpenStyledWindow(StyledKind::Statistics, Mediator(), Frame());
    ASSERT_NE(statistics, nullptr);
    statistics->ForceActivate();
    // The statistics module is reached through the mediator and must also be an ObjectWithStyle,
    // which reports its shown style and its stored style id.
    const auto* module = dynamic_cast<const ObjectWithStyle*>(Mediator().GetSessionStatisticsInterface());
    ASSERT_NE(module, nullptr);
    const std::shared_ptr<StyleBase> light = ShippedStyle(StyleSessionStatistics::Type, DefaultStyles::Look::Light);
    ASSERT_NE(light, nullptr);
    const int before = module->StyleId(false);
    // The light style must not already be the stored one, or a save would show no change.
    ASSERT_NE(before, light->GetId());

    // Leaving by "Odrzuć", then by "Zapisz".
    for (const std::uint32_t leaving : {SessionStatisticsStyleCmdIds::ID_DISCARD, SessionStatisticsStyleCmdIds::ID_SAVE})
    {
        SCOPED_TRACE(leaving);
        statistics->ForceActivate();
        ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), KindOf(StyledKind::Statistics), light));
        ASSERT_TRUE(handler->IsInEditMode());
        // A relayout while edited keeps the preview a preview.
        statistics->RedrawAfterLayoutMayChanged();
        // While edited, the module shows the light style but still holds the old id.
        EXPECT_EQ(module->Style().get(), light.get());
        EXPECT_EQ(module->StyleId(false), before);
        // After the discard round, the second round's check that the id still equals before shows
        // that the discard stored nothing.
        ASSERT_NO_FATAL_FAILURE(Command(leaving));
        ASSERT_FALSE(handler->IsInEditMode());
    }
    // Only the save round stored the light style as the statistics' own.
    EXPECT_EQ(module->StyleId(false), light->GetId());
    EXPECT_EQ(module->Style().get(), light.get());
}
