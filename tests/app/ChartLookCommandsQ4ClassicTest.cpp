// Every ribbon command that changes how a chart looks shows its change on the part of the chart
// it names: the window's pointer and label colours, the selected panel's background, pointer,
// labels and font, the active series' colours, a drawn object's line colours, their restores and the panel
// and element style galleries. Each runs as the ribbon runs it, on what the user set up first
// with the program's own commands and the mouse (a selected panel, the records panel, the
// inspector's cross under the pointer, a selected series, a drawn object); the named part shows
// the change and the part beside it does not, leaving a gallery gives the look back, and what
// was chosen shows the same in a window file read back, after a restart and, for a style,
// after a theme load.

#include "charts/ui/ChartCommandIds.h"
#include "charts/ui/FormationCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/IGenericModule.h"
#include "platform/ui/CmdTarget.h"
#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StyleChartWindow.h"
#include "tests/app/ChartSeriesClick.h"
#include "tests/app/ChartPointerCross.h"
#include "tests/app/DailyChart.h"
#include "tests/app/GalleryNotifications.h"
#include "tests/app/ShownChart.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QDir>
#include <QPointer>
#include <QTest>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using ShownChart::Part;
namespace Chart = ChartCommandIds;

using GalleryNotifications::kBlue;
using GalleryNotifications::kBlueColour;
constexpr int kWaitMs = 4000;

enum class Action
{
    // The blue pointed at, left, and chosen in a colour gallery.
    Colour,
    // The automatic colour chosen where the blue was chosen before.
    Automatic,
    FontLarger,
    FontSmaller,
    // A command that gives back what `undone` changed (the blue chosen in its gallery, a larger font).
    FontRestore,
    Restore,
    // Another style pointed at, left, chosen, and a theme loaded.
    Style,
};

// What the user sets up before the command, as the user does it.
enum class Before
{
    // A click in the price panel selects it.
    Panel,
    // The panel selected and "Pakaż rekordy" on: the records panel writes in the window's font.
    Records,
    // The panel selected, the inspector and its cross on, the pointer over the price panel.
    Pointer,
    // A click on the 20-bar average selects it.
    Average,
    // A click on a candle selects the price series.
    Candle,
    // A Fibonacci retracement drawn with its tool: its levels in the base line, its trend in the
    // extension line.
    Retracement,
};

struct ChartLookRow
{
    const char* name;
    std::uint32_t id;
    Action action;
    Before setup;
    Part element;
    // The part the command must not change.
    Part other;
    std::uint32_t undone = 0;
    // For a drawn object's line: the parameter of its other line, whose colour stays shown.
    int otherLine = 0;
};

void PrintTo(const ChartLookRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr int kBaseLine = 11;
constexpr int kExtensionLine = 14;

const ChartLookRow kRows[] = {
    // The window: its pointer and its labels.
    {"WindowPointer", Chart::ID_WINDOW_POINTER, Action::Colour, Before::Pointer, Part::Pointer, Part::Labels},
    {"WindowPointerAutomatic", Chart::ID_WINDOW_POINTER, Action::Automatic, Before::Pointer, Part::Pointer, Part::Labels},
    {"WindowLabels", Chart::ID_WINDOW_LABELS, Action::Colour, Before::Panel, Part::Labels, Part::Window},
    {"WindowLabelsAutomatic", Chart::ID_WINDOW_LABELS, Action::Automatic, Before::Panel, Part::Labels, Part::Window},
    // The selected panel: its background, pointer, labels and font; the window beside it keeps
    // its own.
    {"PanelBackground", Chart::ID_VIEW_BACKGROUND, Action::Colour, Before::Panel, Part::Panels, Part::Window},
    {"PanelPointer", Chart::ID_VIEW_POINTER, Action::Colour, Before::Pointer, Part::Pointer, Part::Labels},
    {"PanelLabels", Chart::ID_VIEW_LABELS, Action::Colour, Before::Records, Part::Labels, Part::Records},
    {"PanelLabelsAutomatic", Chart::ID_VIEW_LABELS, Action::Automatic, Before::Records, Part::Labels, Part::Records},
    {"PanelFontLarger", Chart::ID_VIEW_FONT_LARGER, Action::FontLarger, Before::Records, Part::PriceLabels, Part::Records},
    {"PanelFontSmaller", Chart::ID_VIEW_FONT_SMALLER, Action::FontSmaller, Before::Records, Part::PriceLabels,
     Part::Records},
    {"PanelFontRestore", Chart::ID_VIEW_FONT_RESTORE, Action::FontRestore, Before::Records, Part::PriceLabels,
     Part::Records, Chart::ID_VIEW_FONT_LARGER},
    {"PanelRestore", Chart::ID_VIEW_RESTORE, Action::Restore, Before::Panel, Part::Panels, Part::Window,
     Chart::ID_VIEW_BACKGROUND},
    {"PanelStyleGallery", Chart::ID_VIEW_STYLE_GALLERY, Action::Style, Before::Panel, Part::PricePanel,
     Part::VolumePanel},
    // The selected series: the average's line, the candles' frames and bodies; the volume below
    // keeps its colours.
    {"SeriesLine", Chart::ID_SERIES_COLOR_2, Action::Colour, Before::Average, Part::PricePanel, Part::VolumePanel},
    {"SeriesLineAutomatic", Chart::ID_SERIES_COLOR_2, Action::Automatic, Before::Average, Part::PricePanel,
     Part::VolumePanel},
    {"SeriesRiseFrame", Chart::ID_SERIES_COLOR_3, Action::Colour, Before::Candle, Part::PricePanel, Part::VolumePanel},
    {"SeriesFallFrame", Chart::ID_SERIES_COLOR_4, Action::Colour, Before::Candle, Part::PricePanel, Part::VolumePanel},
    {"SeriesRiseBody", Chart::ID_SERIES_COLOR_6, Action::Colour, Before::Candle, Part::PricePanel, Part::VolumePanel},
    {"SeriesFallBody", Chart::ID_SERIES_COLOR_7, Action::Colour, Before::Candle, Part::PricePanel, Part::VolumePanel},
    {"SeriesRestore", Chart::ID_SERIES_RESTORE, Action::Restore, Before::Average, Part::PricePanel, Part::VolumePanel,
     Chart::ID_SERIES_COLOR_2},
    {"ElementStyleGallery", Chart::ID_ELEMENT_STYLE_GALLERY, Action::Style, Before::Candle, Part::PricePanel,
     Part::VolumePanel},
    // The drawn object's lines: each keeps the other's colour.
    {"LinesBase", Chart::ID_BASE_LINE_COLOR, Action::Colour, Before::Retracement, Part::PricePanel, Part::PricePanel, 0,
     kExtensionLine},
    {"LinesBaseAutomatic", Chart::ID_BASE_LINE_COLOR, Action::Automatic, Before::Retracement, Part::PricePanel,
     Part::PricePanel, 0, kExtensionLine},
    {"LinesExtension", Chart::ID_EXTENSION_COLOR, Action::Colour, Before::Retracement, Part::PricePanel,
     Part::PricePanel, 0, kBaseLine},
    {"LinesRestore", Chart::ID_LINES_RESTORE, Action::Restore, Before::Retracement, Part::PricePanel, Part::PricePanel,
     Chart::ID_BASE_LINE_COLOR, kExtensionLine},
};

QColor FromColorRef(int value)
{
    return ColorRef(static_cast<quint32>(value)).ToQColor(Qt::black);
}

using Condition = std::function<bool(const ShownChart::Picture&)>;

class ChartLookCommandsTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<ChartLookRow>
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
        charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
    }

    void TearDown() override
    {
        // The chart tools stay with the library for the next test.
        if (charts && charts->IsInspectorTurnOn())
            charts->TurnOnInspector(false, nullptr);
        StyleEditingAppFixture::TearDown();
    }

    // A new daily chart of KLV in candles, the active window, with its bars shown.
    void OpenChart()
    {
        chart = DailyChart::Open(*charts, *Mediator().GetDefaultProvider(), ActivePanel());
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] {
            return Frame().GetActiveModuleWnd() == chart && ShownBars(*chart) > 20;
        }, kWaitMs));
    }

    static int ShownBars(ChartWindow& window)
    {
        return ChartLayout(window.Document(), window.Bars(), window.rect()).ShownCount();
    }

    ChartLayout Layout() const { return ChartLayout(chart->Document(), chart->Bars(), chart->rect()); }

    void Execute(std::uint32_t id) { ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id; }

    void Point(std::uint32_t id, std::int32_t item) { GalleryNotifications::Point(Frame(), id, item); }
    void Leave(std::uint32_t id) { GalleryNotifications::Leave(Frame(), id); }
    void Choose(std::uint32_t id, std::int32_t item) { GalleryNotifications::Choose(Frame(), id, item); }

    void RunSetup(Before setup)
    {
        const ChartLayout layout = Layout();
        const QRect prices = layout.Views().front().rect;
        switch (setup)
        {
        case Before::Panel:
        case Before::Records:
        case Before::Pointer:
            QTest::mouseClick(chart, Qt::LeftButton, {}, prices.topLeft() + QPoint(6, 4));
            ASSERT_EQ(chart->Document().selectedView, layout.Views().front().viewId);
            if (setup == Before::Records)
            {
                ASSERT_NO_FATAL_FAILURE(Execute(Chart::ID_RECORDS));
                ASSERT_FALSE(Layout().RecordsRect().isNull());
            }
            if (setup == Before::Pointer)
            {
                pointer = ChartPointerCross::Show(*charts, *chart, [this](std::uint32_t id) { return ExecuteCommand(id); });
                ASSERT_TRUE(pointer);
            }
            break;
        case Before::Average:
            ASSERT_NO_FATAL_FAILURE(ChartSeriesClick::ClickAlone(*chart, chart->Document().series[1]));
            break;
        case Before::Candle:
            ASSERT_NO_FATAL_FAILURE(
                ChartSeriesClick::ClickCandleBodies(*chart, [this](std::uint32_t id) {
                    return Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr);
                }));
            break;
        case Before::Retracement:
        {
            for (const FormationCommandIds::ToolKind& tool : FormationCommandIds::kToolKinds)
            {
                if (tool.kind == FormationParam::kFiboRetracement)
                {
                    ASSERT_NO_FATAL_FAILURE(Execute(tool.id));
                }
            }
            const QPoint from = prices.center() - QPoint(80, prices.height() / 4);
            const QPoint to = prices.center() + QPoint(80, prices.height() / 4);
            QTest::mousePress(chart, Qt::LeftButton, {}, from);
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(chart, from + (to - from) * step / 4);
            QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
            ASSERT_EQ(chart->Document().formations.size(), 1u);
            ASSERT_EQ(chart->Document().activeFormation, 0);
            break;
        }
        }
    }

    int Param(int context, int parameter) const { return chart->ActiveObjects().GetCbsParams(context, parameter); }

    ShownChart::Picture Read() { return ShownChart::Read(*chart, pointer); }

    // The one check a row's command leaves for its chart wherever it shows it: the blue on the
    // part and not beside it, or nowhere; the height of the labels; the style's colour.
    Condition Kept(double height, double otherHeight) const
    {
        const ChartLookRow& row = GetParam();
        const QColor otherLine = otherLineColour;
        const QColor style = styleColour;
        switch (row.action)
        {
        case Action::Colour:
            return [row, otherLine](const ShownChart::Picture& shown) {
                const bool besideKept = row.otherLine ? ShownChart::Shows(shown, row.other, otherLine)
                                                      : !ShownChart::Shows(shown, row.other, kBlueColour);
                return ShownChart::Shows(shown, row.element, kBlueColour) && besideKept;
            };
        case Action::Automatic:
        case Action::Restore:
            return [row](const ShownChart::Picture& shown) {
                return !shown.panels.empty() && !ShownChart::Shows(shown, row.element, kBlueColour);
            };
        case Action::FontLarger:
        case Action::FontSmaller:
        case Action::FontRestore:
            return [row, height, otherHeight](const ShownChart::Picture& shown) {
                return ShownChart::TextHeight(shown, row.element) == height &&
                       ShownChart::TextHeight(shown, row.other) == otherHeight;
            };
        case Action::Style:
            // A theme loaded later may give the part beside it the same colour: it is checked
            // while the style is pointed at.
            return [row, style](const ShownChart::Picture& shown) { return ShownChart::ShowsFilled(shown, row.element, style); };
        }
        return {};
    }

    static bool WaitFor(ChartWindow& window, const Condition& condition)
    {
        return TestApplication::ProcessEventsUntil([&] { return condition(ShownChart::Read(window)); }, kWaitMs);
    }

    // A style for the row's gallery (the light look's window style, else an element style the
    // application keeps) in a colour the chart does not show yet on the row's part or beside it.
    std::shared_ptr<StyleBase> OtherStyle(const ShownChart::Picture& before)
    {
        const std::shared_ptr<StyleBase> window = ShippedStyle(StyleChartWindow::Type, DefaultStyles::Look::Light);
        if (!window)
            return nullptr;
        const ChartLookRow& row = GetParam();
        std::vector<int> parameters{StyleChartWindow::ParamBkColor};
        std::deque<std::shared_ptr<StyleBase>> styles{window};
        if (row.id == Chart::ID_ELEMENT_STYLE_GALLERY)
        {
            // The element gallery offers the element styles the application keeps.
            styles.clear();
            StylesContainer::Instance().GetAllStylesOfKind(StyleChartElement::Type, styles);
            parameters = {StyleChartElement::ParamRiseCandleColor, StyleChartElement::ParamFallCandleColor};
        }
        for (const std::shared_ptr<StyleBase>& style : styles)
            for (const int parameter : parameters)
            {
                const QColor colour = FromColorRef(style->GetValue(parameter));
                if (!ShownChart::ShowsFilled(before, row.element, colour) && !ShownChart::ShowsFilled(before, row.other, colour))
                {
                    styleColour = colour;
                    return style;
                }
            }
        return nullptr;
    }

    std::vector<ChartWindow*> Charts() const
    {
        std::vector<ChartWindow*> windows;
        charts->ListAllRunningCharts([&windows](QWidget* window) {
            if (auto* one = qobject_cast<ChartWindow*>(window); one && PanelView::IsOpen(*one))
                windows.push_back(one);
        });
        return windows;
    }

    void ExpectReadBack(const Condition& kept)
    {
        IGenericModule* module = chart->GetModule();
        const std::vector<ChartWindow*> before = Charts();
        const QString path = QDir(home.Path()).filePath(QStringLiteral("wykres") + module->GetFileExtension());
        ASSERT_TRUE(module->SaveWindowToFile(chart, path, 0, false));
        ASSERT_TRUE(module->OpenWindowFromFile(ActivePanel(), path, false));
        const std::vector<ChartWindow*> after = Charts();
        const auto read = std::find_if(after.begin(), after.end(), [&before](ChartWindow* shown) {
            return std::find(before.begin(), before.end(), shown) == before.end();
        });
        ASSERT_NE(read, after.end());
        EXPECT_TRUE(WaitFor(**read, kept)) << "read back";
    }

    ChartModuleConsumer* charts = nullptr;
    QPointer<ChartWindow> chart;
    std::optional<QPoint> pointer;
    QColor otherLineColour;
    QColor styleColour;
};
}

TEST_P(ChartLookCommandsTest, TheCommandShowsItsChangeOnThePartItNamesOnly)
{
    const ChartLookRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    ASSERT_NO_FATAL_FAILURE(RunSetup(row.setup));
    if (row.otherLine)
        otherLineColour = FromColorRef(Param(3, row.otherLine));
    const ShownChart::Picture first = Read();
    ASSERT_FALSE(ShownChart::Shows(first, row.element, kBlueColour)) << "no blue before";
    const double firstHeight = ShownChart::TextHeight(first, row.element);
    const double otherHeight = ShownChart::TextHeight(first, row.other);
    const Condition blueShown = Kept(0, 0);
    const auto element = [&row](const ShownChart::Picture& shown, const QColor& colour) {
        return ShownChart::Shows(shown, row.element, colour);
    };

    switch (row.action)
    {
    case Action::Colour:
    {
        ASSERT_NO_FATAL_FAILURE(Point(row.id, kBlue));
        const ShownChart::Picture pointed = Read();
        EXPECT_TRUE(blueShown(pointed)) << "pointed at";
        if (row.setup == Before::Pointer)
        {
            EXPECT_TRUE(ShownChart::Shows(pointed, Part::Cross, kBlueColour)) << "the cross";
        }
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        EXPECT_FALSE(element(Read(), kBlueColour)) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kBlue));
        EXPECT_TRUE(blueShown(Read())) << "chosen";
        break;
    }
    case Action::Automatic:
    {
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kBlue));
        ASSERT_TRUE(element(Read(), kBlueColour)) << "the blue chosen first";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, Chart::kAutomaticColorItem));
        const ShownChart::Picture automatic = Read();
        EXPECT_FALSE(element(automatic, kBlueColour));
        if (row.otherLine)
        {
            EXPECT_TRUE(ShownChart::Shows(automatic, row.other, otherLineColour)) << "beside it";
        }
        else
        {
            EXPECT_FALSE(ShownChart::Shows(automatic, row.other, kBlueColour)) << "beside it";
        }
        break;
    }
    case Action::Restore:
    {
        ASSERT_NO_FATAL_FAILURE(Choose(row.undone, kBlue));
        ASSERT_TRUE(element(Read(), kBlueColour)) << "the blue chosen first";
        ASSERT_NO_FATAL_FAILURE(Execute(row.id));
        EXPECT_FALSE(element(Read(), kBlueColour));
        break;
    }
    case Action::FontLarger:
    case Action::FontSmaller:
    case Action::FontRestore:
    {
        if (row.action == Action::FontRestore)
        {
            ASSERT_NO_FATAL_FAILURE(Execute(row.undone));
        }
        const ShownChart::Picture before = Read();
        ASSERT_GT(ShownChart::TextHeight(before, row.element), 0.0);
        ASSERT_GT(ShownChart::TextHeight(before, row.other), 0.0) << "texts beside the labels";
        ASSERT_NO_FATAL_FAILURE(Execute(row.id));
        const ShownChart::Picture after = Read();
        const double height = ShownChart::TextHeight(after, row.element);
        if (row.action == Action::FontLarger)
            EXPECT_GT(height, ShownChart::TextHeight(before, row.element));
        else if (row.action == Action::FontSmaller)
            EXPECT_LT(height, ShownChart::TextHeight(before, row.element));
        else
            EXPECT_EQ(height, firstHeight);
        EXPECT_EQ(ShownChart::TextHeight(after, row.other), otherHeight) << "beside it";
        break;
    }
    case Action::Style:
    {
        const std::shared_ptr<StyleBase> light = OtherStyle(first);
        ASSERT_NE(light, nullptr) << "a style in a colour the chart does not show";
        ASSERT_NO_FATAL_FAILURE(Point(row.id, light->GetId()));
        const ShownChart::Picture pointed = Read();
        EXPECT_TRUE(ShownChart::ShowsFilled(pointed, row.element, styleColour)) << "pointed at";
        EXPECT_FALSE(ShownChart::ShowsFilled(pointed, row.other, styleColour)) << "beside it";
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        EXPECT_FALSE(ShownChart::ShowsFilled(Read(), row.element, styleColour)) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, light->GetId()));
        const Condition kept = Kept(0, 0);
        EXPECT_TRUE(kept(Read())) << "chosen";
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Srebrny"));
        EXPECT_TRUE(WaitFor(*chart, kept)) << "after a theme load";
        break;
    }
    }
    if (HasFailure())
        return;
    const ShownChart::Picture done = Read();
    const Condition kept = Kept(ShownChart::TextHeight(done, row.element), ShownChart::TextHeight(done, row.other));
    ASSERT_NO_FATAL_FAILURE(ExpectReadBack(kept));
    Exit();
    ASSERT_TRUE(Start());
    Frame().OnActivateApp(true);
    ShowFrame();
    charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
    const std::vector<ChartWindow*> after = Charts();
    ASSERT_FALSE(after.empty());
    for (ChartWindow* shown : after)
        EXPECT_TRUE(WaitFor(*shown, kept)) << "restarted";
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, ChartLookCommandsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ChartLookRow>& info) { return std::string(info.param.name); });
