/*
 * Drives the chart command target the way the ribbon does: ExecuteCommand for buttons,
 * UpdateCommandUI for enabled and checked states, and SendNotify for gallery previews and style
 * requests. Each test gets a fresh chart window, made active on the consumer the target was built
 * on, so commands reach the chart only through the consumer's active chart. The colour dialog
 * service is swapped for one that returns a preset answer and is put back in TearDown. The styles
 * singleton is loaded and released inside the one test that uses it. Checks read the chart's
 * document after each step.
 */
#include "charts/ui/ChartCommandIds.h"
#include "charts/ui/CmdTargetChart.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartStyles.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/NotifyCodes.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/SpecialStylesInfo.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace ChartCommandIds;

namespace
{

// Colour dialog that ignores the colour it is given and returns whatever answer holds; answer
// starts empty, and a test sets it before the dialog is asked.
class FixedColorDialog : public IColorDialogService
{
public:
    std::optional<QColor> ChooseColor(const QColor&) override { return answer; }
    std::optional<QColor> answer;
};

class CmdTargetChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        // The document starts with two views, which is what the add/remove and no-chart checks
        // below count from.
        m_chart = new ChartWindow(m_consumer,
                                  ChartDocument::Standard(QStringLiteral("Kelvora OnLine"), QStringLiteral("KGHM"), QString(),
                                                          DataRequestParams(DataRequestParams::kMinute, 1, 0), ShowedRange(), 3),
                                  nullptr);
        // Without this the target has no chart to act on; the no-chart test clears it again to
        // show that every update then reports disabled.
        m_consumer.SetActiveChart(m_chart);
        m_dialog = std::make_shared<FixedColorDialog>();
        // The previous service is kept so TearDown can put it back for the rest of the process.
        m_previousDialog = DialogServices::SetColorDialog(m_dialog);
    }
    void TearDown() override
    {
        DialogServices::SetColorDialog(m_previousDialog);
        delete m_chart;
    }

    std::optional<bool> Enabled(std::uint32_t id)
    {
        // A fresh CmdUI per query, so a state set by one update cannot show up in the next.
        CmdUI cmdUI(id);
        m_target.UpdateCommandUI(cmdUI);
        return cmdUI.Enabled();
    }

    void Notify(GalleryControl& gallery, int code, int itemIndex)
    {
        // The item is selected before the notification, so the gallery the notification carries is
        // in the state under test; the notification takes its id from the gallery.
        gallery.SetSelectedItem(itemIndex);
        NotifyInfo info(gallery.GetID(), code, &gallery);
        m_target.SendNotify(info);
    }

    ChartModuleConsumer m_consumer;
    // Declared after m_consumer, so members are destroyed in reverse order and the target goes
    // before the consumer whose address it holds.
    CmdTargetChart m_target{&m_consumer, nullptr};
    ChartWindow* m_chart = nullptr;
    std::shared_ptr<FixedColorDialog> m_dialog;
    std::shared_ptr<IColorDialogService> m_previousDialog;
};

}

TEST_F(CmdTargetChartTest, CommandsReachTheActiveChart)
{
    const ChartDocument& document = m_chart->Document();
    // The view count goes from 2 to 3 and back to 2, and remove is enabled while there are three.
    EXPECT_TRUE(m_target.ExecuteCommand(ID_ADD_VIEW));
    EXPECT_EQ(document.views.size(), 3u);
    EXPECT_EQ(Enabled(ID_REMOVE_VIEW), true);
    EXPECT_TRUE(m_target.ExecuteCommand(ID_REMOVE_VIEW));
    EXPECT_EQ(document.views.size(), 2u);

    // A chart that is not zoomed has nothing to show all; one zoom in turns the command on, and
    // show all clears the zoom again.
    EXPECT_EQ(Enabled(ID_SHOW_ALL), false);
    m_target.ExecuteCommand(ID_ZOOM_IN);
    EXPECT_EQ(Enabled(ID_SHOW_ALL), true);
    m_target.ExecuteCommand(ID_SHOW_ALL);
    EXPECT_FALSE(document.zoomed);

    m_target.ExecuteCommand(ID_TYPE_LINE);
    CmdUI line(ID_TYPE_LINE);
    m_target.UpdateCommandUI(line);
    // Checked() reads 1 for the line type once it has been chosen.
    EXPECT_EQ(line.Checked(), 1);
    m_target.ExecuteCommand(ID_RECORDS);
    EXPECT_TRUE(document.recordsShown);
    EXPECT_EQ(Enabled(ID_RECORDS_ASSET), false);
    m_target.ExecuteCommand(ID_ZOOM_TOOL);
    // The zoom tool changes the consumer's state, not the document's.
    EXPECT_TRUE(m_consumer.IsZommModeTurnOn());

    // Without a selected series the series commands are off.
    EXPECT_EQ(Enabled(ID_REMOVE_SERIES), false);
    EXPECT_EQ(Enabled(ID_TYPE_CANDLE), true);
}

TEST_F(CmdTargetChartTest, WithoutAChartEveryUpdateDisablesAndNothingRuns)
{
    m_consumer.SetActiveChart(nullptr);
    // Window, view, axis, restore and series commands alike report disabled.
    for (const std::uint32_t id : {ID_ADD_VIEW, ID_WINDOW_BACKGROUND, ID_AXIS_RANGE, ID_RESTORE_ALL, ID_REVERT_SERIES})
        EXPECT_EQ(Enabled(id), false) << id;
    // The command still counts as handled, yet the chart keeps its two views because it is no
    // longer active.
    EXPECT_TRUE(m_target.ExecuteCommand(ID_ADD_VIEW));
    EXPECT_EQ(m_chart->Document().views.size(), 2u);
}

TEST_F(CmdTargetChartTest, MoreColoursChangesExactlyThePreviewedParameter)
{
    GalleryControl background(ID_VIEW_BACKGROUND);
    // The background gallery's only item is the more-colours entry, at index 0.
    background.AddItem(static_cast<std::uint32_t>(kMoreColorsItem), QStringLiteral("Więcej"));
    GalleryControl labels(ID_WINDOW_LABELS);
    labels.AddItem(0x00FF00, QStringLiteral("Zielony"));
    const ChartDocument& document = m_chart->Document();
    // Kept to show that the background's apply leaves the labels parameter alone and that
    // cancelling the labels preview restores it.
    const int labelColour = document.Param(0, 11);

    Notify(background, NotifyCodes::GalleryPreviewChange, 0);
    // The answer is set only after the preview, and the applied colour still matches it, so the
    // dialog is asked when the apply arrives.
    m_dialog->answer = QColor(0x11, 0x22, 0x33);
    // The apply comes through another gallery's handler; the pending choice is what counts.
    Notify(labels, NotifyCodes::GalleryPreviewApply, 0);
    // QColor(0x11, 0x22, 0x33) is stored as 0x00332211: red in the low byte, then green, then
    // blue.
    EXPECT_EQ(document.Param(1, 6), 0x00332211);
    EXPECT_EQ(document.Param(0, 11), labelColour);

    Notify(labels, NotifyCodes::GalleryPreviewChange, 0);
    EXPECT_EQ(document.Param(0, 11), 0x00FF00);
    Notify(labels, NotifyCodes::GalleryPreviewCancel, 0);
    EXPECT_EQ(document.Param(0, 11), labelColour);
}

// Each of the two sizes steps from its own size on screen: the axis font's and the header's.
TEST_F(CmdTargetChartTest, FontCommandsStepBothSizes)
{
    const int size = m_chart->Document().Param(0, 32);
    const int header = m_chart->Document().Param(0, 33);
    m_target.ExecuteCommand(ID_WINDOW_FONT_LARGER);
    // The document is read only after ApplyCbsParams, so the checks cover the sizes as applied.
    m_chart->ActiveObjects().ApplyCbsParams();
    EXPECT_EQ(m_chart->Document().Param(0, 32), size + 1);
    EXPECT_EQ(m_chart->Document().Param(0, 33), header + 1);
    // Restore brings both sizes back to the values read before the larger step.
    m_target.ExecuteCommand(ID_WINDOW_FONT_RESTORE);
    m_chart->ActiveObjects().ApplyCbsParams();
    EXPECT_EQ(m_chart->Document().Param(0, 32), size);
    EXPECT_EQ(m_chart->Document().Param(0, 33), header);
}

TEST_F(CmdTargetChartTest, TheTimeAxisGalleryFollowsTheTickInterval)
{
    struct Case
    {
        int interval;
        int type;
        bool enabled[3];
    };
    // With a minute interval all three items are enabled; with ticks only item 0 is, plus the item
    // that is the current type, as the third case with type 2 shows.
    const Case cases[] = {
        {DataRequestParams::kMinute, 0, {true, true, true}},
        {DataRequestParams::kTick, 0, {true, false, false}},
        {DataRequestParams::kTick, 2, {true, false, true}},
    };
    for (const Case& c : cases)
    {
        // Document() returns a const reference; the cast lets each case set the interval and axis
        // type directly.
        ChartDocument& document = const_cast<ChartDocument&>(m_chart->Document());
        document.request.interval = c.interval;
        document.timeAxisType = c.type;
        GalleryControl gallery(ID_TIME_AXIS_GALLERY);
        for (std::uint32_t id = 0; id < 3; ++id)
            gallery.AddItem(id, QString::number(id));
        // The CmdUI carries the gallery, so the update sets each item's enabled and checked state
        // on it.
        CmdUI cmdUI(ID_TIME_AXIS_GALLERY, &gallery);
        m_target.UpdateCommandUI(cmdUI);
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(gallery.GetItem(i)->IsEnabled(), c.enabled[i]) << c.interval << " " << c.type << " " << i;
            // What the ribbon draws: "Transakcyjna" (item 0) too shows checked while it is the scale.
            EXPECT_EQ(gallery.IsItemChecked(*gallery.GetItem(i)), i == c.type) << c.interval << " " << c.type << " " << i;
        }
    }
}

// The chart window style gallery: a hovered stored style shows on the chart, leaving the gallery
// gives the chart its theme's style back, and a chosen one stays the chart's.
TEST_F(CmdTargetChartTest, TheWindowStyleGalleryPreviewsAndKeepsAStoredChartStyle)
{
    StylesContainer& styles = StylesContainer::Instance();
    // Loads the process-wide styles container; Release at the end frees it again for later tests.
    styles.LoadStyles(QString(), true);
    // Finds a shipped look's style by its default guid, then fetches the chart-window style object
    // under the id found.
    const auto shipped = [&](DefaultStyles::Look look) {
        return styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(StyleChartWindow::Type, look)), StyleChartWindow::Type);
    };
    const std::shared_ptr<StyleBase> theme = shipped(DefaultStyles::Look::Dark);
    const std::shared_ptr<StyleBase> silver = shipped(DefaultStyles::Look::Silver);
    ASSERT_NE(theme, nullptr);
    ASSERT_NE(silver, nullptr);
    // Makes charts follow the dark theme's style; FollowThemeStyle(0) at the end undoes this.
    ChartStyles::FollowThemeStyle(theme->GetId());
    const ChartDocument& document = m_chart->Document();
    const auto background = [](const StyleBase& style) { return style.GetValue(StyleChartWindow::ParamBkColor); };
    ASSERT_EQ(document.Param(0, StyleChartWindow::ParamBkColor), background(*theme));
    GalleryControl gallery(ID_WINDOW_STYLE_GALLERY);
    gallery.AddItem(static_cast<std::uint32_t>(silver->GetId()), silver->GetName());
    // Asks the target which style the gallery should check; the answer comes back through
    // info.result, and a null result gives 0.
    const auto checked = [&] {
        NotifyInfo info(ID_WINDOW_STYLE_GALLERY, NotifyCodes::SpecialStylesRequest, &gallery);
        EXPECT_TRUE(m_target.SendNotify(info));
        const auto* answer = reinterpret_cast<const SpecialStylesInfo*>(info.result);
        return answer ? answer->checkedStyleId : 0;
    };
    EXPECT_EQ(checked(), theme->GetId()) << "a chart that follows the theme checks the theme's style";

    // Hovering the silver item shows its background on the chart; cancelling gives the theme's
    // back.
    Notify(gallery, NotifyCodes::GalleryPreviewChange, 0);
    EXPECT_EQ(document.Param(0, StyleChartWindow::ParamBkColor), background(*silver));
    Notify(gallery, NotifyCodes::GalleryPreviewCancel, 0);
    EXPECT_EQ(document.Param(0, StyleChartWindow::ParamBkColor), background(*theme));

    Notify(gallery, NotifyCodes::GalleryPreviewChange, 0);
    // A preview followed by apply makes silver the chart's own style rather than the theme's.
    Notify(gallery, NotifyCodes::GalleryPreviewApply, 0);
    EXPECT_EQ(document.Param(0, StyleChartWindow::ParamBkColor), background(*silver));
    // The gallery checks the chart's own style.
    EXPECT_EQ(m_chart->ActiveObjects().GetActiveElementStyleId(0), silver->GetId());
    EXPECT_EQ(checked(), silver->GetId());
    ChartStyles::FollowThemeStyle(0);
    StylesContainer::Release();
}
