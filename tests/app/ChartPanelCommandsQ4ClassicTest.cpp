// The chart's window and panel commands, each run as the ribbon runs it from the default look and
// from a look the user set first (the window style's axis font of 14 saved in style editing, a
// panel style chosen for the price panel, the volume panel selected): the window's commands show
// on the header and on every panel that has no value of its own, a panel's on the active panel
// alone, a font step grows or shrinks from the size on screen, and "Przywróć wszystko" gives
// every own value back. Each result is read from the rendered chart, panel by panel, and read
// again in a window file read back and after a restart.

#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/IGenericModule.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/StyleEditCmdHelper.h"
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

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace
{
namespace Chart = ChartCommandIds;
using GalleryNotifications::kBlue;
using GalleryNotifications::kBlueColour;
constexpr int kWaitMs = 4000;

// What the user set before the commands.
enum class State
{
    // A click in the price panel selects it.
    Default,
    // The chart window style's "Rozmiar czcionki osi" 14 saved in its style editing; the price
    // panel selected.
    AxisFont14,
    // The price panel selected and "Jasny" chosen in its "Style panelu".
    PanelStyle,
    // A click in the volume panel selects it.
    SecondPanel,
};

struct Step
{
    enum Kind
    {
        Command,
        // The blue chosen in the command's colour gallery.
        Blue,
        // The light look's chart window style chosen in the command's style gallery.
        Light,
    };
    Kind kind;
    std::uint32_t id;
};

// What a part of the chart shows after the steps, against what it showed before them.
enum class Look
{
    // Not read: a style chosen brings its own header font.
    Any,
    Same,
    Larger,
    Smaller,
    BlueBackground,
    BlueLabels,
    BlueFrame,
    // The light look's chart window style's background.
    LightBackground,
};

struct PanelRow
{
    const char* name;
    State state;
    std::vector<Step> steps;
    Look header;
    Look price;
    Look volume;
};

void PrintTo(const PanelRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr Step Cmd(std::uint32_t id)
{
    return {Step::Command, id};
}
constexpr Step Blue(std::uint32_t id)
{
    return {Step::Blue, id};
}
constexpr Step Light(std::uint32_t id)
{
    return {Step::Light, id};
}

using L = Look;
using S = State;

const PanelRow kRows[] = {
    // The window's commands: the header and both panels.
    {"WindowLarger", S::Default, {Cmd(Chart::ID_WINDOW_FONT_LARGER)}, L::Larger, L::Larger, L::Larger},
    {"WindowSmaller", S::Default, {Cmd(Chart::ID_WINDOW_FONT_SMALLER)}, L::Smaller, L::Smaller, L::Smaller},
    {"WindowFontRestore", S::Default, {Cmd(Chart::ID_WINDOW_FONT_LARGER), Cmd(Chart::ID_WINDOW_FONT_RESTORE)}, L::Same,
     L::Same, L::Same},
    {"WindowBackground", S::Default, {Blue(Chart::ID_WINDOW_BACKGROUND)}, L::Same, L::BlueBackground, L::BlueBackground},
    {"WindowPointer", S::Default, {Blue(Chart::ID_WINDOW_POINTER)}, L::Same, L::BlueFrame, L::BlueFrame},
    {"WindowLabels", S::Default, {Blue(Chart::ID_WINDOW_LABELS)}, L::Same, L::BlueLabels, L::BlueLabels},
    {"WindowRestore", S::Default, {Blue(Chart::ID_WINDOW_BACKGROUND), Cmd(Chart::ID_WINDOW_FONT_LARGER), Cmd(Chart::ID_WINDOW_RESTORE)},
     L::Same, L::Same, L::Same},
    {"WindowStyle", S::Default, {Light(Chart::ID_WINDOW_STYLE_GALLERY)}, L::Any, L::LightBackground, L::LightBackground},
    // The active panel's commands: that panel alone.
    {"PanelLarger", S::Default, {Cmd(Chart::ID_VIEW_FONT_LARGER)}, L::Same, L::Larger, L::Same},
    {"PanelSmaller", S::Default, {Cmd(Chart::ID_VIEW_FONT_SMALLER)}, L::Same, L::Smaller, L::Same},
    {"PanelFontRestore", S::Default, {Cmd(Chart::ID_VIEW_FONT_LARGER), Cmd(Chart::ID_VIEW_FONT_RESTORE)}, L::Same, L::Same,
     L::Same},
    {"PanelBackground", S::Default, {Blue(Chart::ID_VIEW_BACKGROUND)}, L::Same, L::BlueBackground, L::Same},
    {"PanelPointer", S::Default, {Blue(Chart::ID_VIEW_POINTER)}, L::Same, L::BlueFrame, L::Same},
    {"PanelLabels", S::Default, {Blue(Chart::ID_VIEW_LABELS)}, L::Same, L::BlueLabels, L::Same},
    {"PanelRestore", S::Default, {Blue(Chart::ID_VIEW_BACKGROUND), Cmd(Chart::ID_VIEW_FONT_LARGER), Cmd(Chart::ID_VIEW_RESTORE)},
     L::Same, L::Same, L::Same},
    {"PanelStyle", S::Default, {Light(Chart::ID_VIEW_STYLE_GALLERY)}, L::Same, L::LightBackground, L::Same},
    {"RestoreAll", S::Default,
     {Blue(Chart::ID_VIEW_BACKGROUND), Cmd(Chart::ID_VIEW_FONT_LARGER), Cmd(Chart::ID_WINDOW_FONT_LARGER),
      Blue(Chart::ID_WINDOW_LABELS), Cmd(Chart::ID_RESTORE_ALL)},
     L::Same, L::Same, L::Same},
    // From the style's size of 14: every step from the size on screen.
    {"Size14WindowLarger", S::AxisFont14, {Cmd(Chart::ID_WINDOW_FONT_LARGER)}, L::Larger, L::Larger, L::Larger},
    {"Size14WindowSmaller", S::AxisFont14, {Cmd(Chart::ID_WINDOW_FONT_SMALLER)}, L::Smaller, L::Smaller, L::Smaller},
    {"Size14PanelLarger", S::AxisFont14, {Cmd(Chart::ID_VIEW_FONT_LARGER)}, L::Same, L::Larger, L::Same},
    {"Size14PanelSmaller", S::AxisFont14, {Cmd(Chart::ID_VIEW_FONT_SMALLER)}, L::Same, L::Smaller, L::Same},
    {"Size14PanelFontRestore", S::AxisFont14, {Cmd(Chart::ID_VIEW_FONT_LARGER), Cmd(Chart::ID_VIEW_FONT_RESTORE)}, L::Same,
     L::Same, L::Same},
    {"Size14RestoreAll", S::AxisFont14,
     {Cmd(Chart::ID_VIEW_FONT_SMALLER), Cmd(Chart::ID_WINDOW_FONT_LARGER), Cmd(Chart::ID_RESTORE_ALL)}, L::Same, L::Same,
     L::Same},
    // The price panel in a style of its own: the window's steps still size it, the window's
    // colours and style stay off it.
    {"OwnStyleWindowLarger", S::PanelStyle,
     {Cmd(Chart::ID_WINDOW_FONT_LARGER), Cmd(Chart::ID_WINDOW_FONT_LARGER)}, L::Larger, L::Larger, L::Larger},
    {"OwnStyleWindowBackground", S::PanelStyle, {Blue(Chart::ID_WINDOW_BACKGROUND)}, L::Same, L::Same, L::BlueBackground},
    {"OwnStyleWindowStyle", S::PanelStyle, {Light(Chart::ID_WINDOW_STYLE_GALLERY)}, L::Any, L::Same, L::LightBackground},
    {"OwnStylePanelBackground", S::PanelStyle, {Blue(Chart::ID_VIEW_BACKGROUND)}, L::Same, L::BlueBackground, L::Same},
    {"OwnStylePanelSmaller", S::PanelStyle, {Cmd(Chart::ID_VIEW_FONT_SMALLER)}, L::Same, L::Smaller, L::Same},
    {"OwnStylePanelRestore", S::PanelStyle, {Blue(Chart::ID_VIEW_LABELS), Cmd(Chart::ID_VIEW_RESTORE)}, L::Same, L::Same,
     L::Same},
    // The volume panel active: the price panel keeps its look.
    {"SecondPanelBackground", S::SecondPanel, {Blue(Chart::ID_VIEW_BACKGROUND)}, L::Same, L::Same, L::BlueBackground},
    {"SecondPanelPointer", S::SecondPanel, {Blue(Chart::ID_VIEW_POINTER)}, L::Same, L::Same, L::BlueFrame},
    {"SecondPanelLabels", S::SecondPanel, {Blue(Chart::ID_VIEW_LABELS)}, L::Same, L::Same, L::BlueLabels},
    {"SecondPanelLarger", S::SecondPanel, {Cmd(Chart::ID_VIEW_FONT_LARGER)}, L::Same, L::Same, L::Larger},
    {"SecondPanelStyle", S::SecondPanel, {Light(Chart::ID_VIEW_STYLE_GALLERY)}, L::Same, L::Same, L::LightBackground},
    {"SecondPanelRestore", S::SecondPanel, {Blue(Chart::ID_VIEW_BACKGROUND), Cmd(Chart::ID_VIEW_RESTORE)}, L::Same, L::Same,
     L::Same},
    {"SecondPanelWindowSmaller", S::SecondPanel, {Cmd(Chart::ID_WINDOW_FONT_SMALLER)}, L::Smaller, L::Smaller, L::Smaller},
    {"SecondPanelRestoreAll", S::SecondPanel,
     {Blue(Chart::ID_VIEW_BACKGROUND), Cmd(Chart::ID_VIEW_FONT_SMALLER), Cmd(Chart::ID_RESTORE_ALL)}, L::Same, L::Same,
     L::Same},
};

// What one panel shows: the tallest of its scale's and last values' labels, the colour its time
// axis' labels are written in, the colour of most of its plot and of its frame's left edge.
struct PanelReading
{
    double labels = 0;
    QColor labelColour;
    QColor background;
    QColor frame;

    friend bool operator==(const PanelReading&, const PanelReading&) = default;
};

struct Reading
{
    double header = 0;
    PanelReading price;
    PanelReading volume;

    friend bool operator==(const Reading&, const Reading&) = default;
};

std::ostream& operator<<(std::ostream& out, const PanelReading& panel)
{
    return out << "labels " << panel.labels << " in " << panel.labelColour.name().toStdString() << ", background "
               << panel.background.name().toStdString() << ", frame " << panel.frame.name().toStdString();
}

std::ostream& operator<<(std::ostream& out, const Reading& reading)
{
    return out << "header " << reading.header << "; price: " << reading.price << "; volume: " << reading.volume;
}

template <typename Key>
Key MostCommon(const std::map<Key, int>& counts)
{
    if (counts.empty())
        return Key();
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

PanelReading ReadPanel(const ShownChart::Picture& picture, const QRect& panel)
{
    PanelReading reading;
    std::map<QRgb, int> colours;
    for (const ShownChart::Text& text : picture.texts)
    {
        const QPointF centre = text.box.center();
        if (centre.x() > panel.right() && centre.y() >= panel.top() && centre.y() <= panel.bottom())
            reading.labels = std::max(reading.labels, text.box.height());
        if (centre.x() >= panel.left() && centre.x() <= panel.right() && centre.y() > panel.bottom() &&
            centre.y() <= panel.bottom() + ChartLayout::kTimeAxisHeight)
            ++colours[text.colour.rgb()];
    }
    reading.labelColour = QColor(MostCommon(colours));
    std::map<QRgb, int> plot;
    const QRect inside = panel.adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++plot[picture.image.pixel(x, y)];
    reading.background = QColor(MostCommon(plot));
    std::map<QRgb, int> frame;
    for (int y = panel.top(); y <= panel.bottom(); ++y)
        ++frame[picture.image.pixel(panel.left(), y)];
    reading.frame = QColor(MostCommon(frame));
    return reading;
}

Reading ReadChart(ChartWindow& chart)
{
    const ShownChart::Picture picture = ShownChart::Read(chart);
    Reading reading;
    for (const ShownChart::Text& text : picture.texts)
        if (picture.header.contains(text.box.center().toPoint()))
            reading.header = std::max(reading.header, text.box.height());
    if (picture.panels.size() >= 2)
    {
        reading.price = ReadPanel(picture, picture.panels.front());
        reading.volume = ReadPanel(picture, picture.panels.back());
    }
    return reading;
}

bool Holds(Look look, double before, double after)
{
    switch (look)
    {
    case Look::Any:
        return true;
    case Look::Larger:
        return after > before;
    case Look::Smaller:
        return after < before && after > 0;
    default:
        return after == before;
    }
}

bool Holds(Look look, const PanelReading& before, const PanelReading& after, const QColor& light)
{
    PanelReading expected = before;
    switch (look)
    {
    case Look::Any:
        return true;
    case Look::Same:
        break;
    case Look::Larger:
    case Look::Smaller:
        expected.labels = after.labels;
        return Holds(look, before.labels, after.labels) && after == expected;
    case Look::BlueBackground:
        expected.background = kBlueColour;
        break;
    case Look::BlueLabels:
        expected.labelColour = kBlueColour;
        break;
    case Look::BlueFrame:
        expected.frame = kBlueColour;
        break;
    case Look::LightBackground:
        // A style brings its own label and frame colours too.
        return after.background == light && after.labels == before.labels;
    }
    return after == expected;
}

class ChartPanelFixture : public StyleEditingAppFixture
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
        charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
        light = ShippedStyle(StyleChartWindow::Type, DefaultStyles::Look::Light);
        ASSERT_NE(light, nullptr);
        lightBackground = ColorRef(quint32(light->GetValue(StyleChartWindow::ParamBkColor))).ToQColor(Qt::black);
    }

    void OpenChart()
    {
        chart = DailyChart::Open(*charts, *Mediator().GetDefaultProvider(), ActivePanel());
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil(
            [&] {
                return Frame().GetActiveModuleWnd() == chart &&
                       ChartLayout(chart->Document(), chart->Bars(), chart->rect()).ShownCount() > 20;
            },
            kWaitMs));
    }

    void Click(bool volume)
    {
        const ChartLayout layout(chart->Document(), chart->Bars(), chart->rect());
        const ChartLayout::ViewArea& view = volume ? layout.Views().back() : layout.Views().front();
        QTest::mouseClick(chart, Qt::LeftButton, {}, view.rect.topLeft() + QPoint(6, 4));
        ASSERT_EQ(chart->Document().selectedView, view.viewId);
    }

    void Execute(std::uint32_t id) { ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id; }

    void Run(const Step& step)
    {
        switch (step.kind)
        {
        case Step::Command:
            ASSERT_NO_FATAL_FAILURE(Execute(step.id));
            break;
        case Step::Blue:
            GalleryNotifications::Choose(Frame(), step.id, kBlue);
            break;
        case Step::Light:
            GalleryNotifications::Choose(Frame(), step.id, light->GetId());
            break;
        }
        QCoreApplication::processEvents();
    }

    // "Styl" of the chart window, "Rozmiar czcionki osi" 14 chosen in its box, "Zapisz".
    void SaveAxisFont14()
    {
        ASSERT_NO_FATAL_FAILURE(Execute(Chart::ID_WINDOW_STYLE));
        ASSERT_TRUE(handler->IsInEditMode());
        RibbonComboBoxControl box(ChartStyleCmd::ID_AXIS_FONT_SIZE);
        int index = 0;
        for (std::size_t i = 0; i < StyleEditCmdHelper::kFontSizes.size(); ++i)
        {
            box.AddItem(QString::number(StyleEditCmdHelper::kFontSizes[i]));
            if (StyleEditCmdHelper::kFontSizes[i] == 14)
                index = static_cast<int>(i);
        }
        box.SetCurSel(index);
        box.SetEditText(QStringLiteral("14"));
        NotifyInfo info(ChartStyleCmd::ID_AXIS_FONT_SIZE, NotifyCodes::Execute, &box);
        ASSERT_TRUE(Frame().OnCmdMsg(ChartStyleCmd::ID_AXIS_FONT_SIZE, NotifyCodes::Execute, &info));
        ASSERT_NO_FATAL_FAILURE(Execute(ChartStyleCmd::ID_WINDOW_SAVE));
        ASSERT_FALSE(handler->IsInEditMode());
    }

    void RunState(State state)
    {
        switch (state)
        {
        case State::Default:
            ASSERT_NO_FATAL_FAILURE(Click(false));
            break;
        case State::AxisFont14:
        {
            ASSERT_NO_FATAL_FAILURE(Click(false));
            const double before = ReadChart(*chart).price.labels;
            ASSERT_NO_FATAL_FAILURE(SaveAxisFont14());
            ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return ReadChart(*chart).price.labels > before; }, kWaitMs))
                << "the labels at 14 points";
            break;
        }
        case State::PanelStyle:
            ASSERT_NO_FATAL_FAILURE(Click(false));
            ASSERT_NO_FATAL_FAILURE(Run(Light(Chart::ID_VIEW_STYLE_GALLERY)));
            ASSERT_EQ(ReadChart(*chart).price.background, lightBackground);
            break;
        case State::SecondPanel:
            ASSERT_NO_FATAL_FAILURE(Click(true));
            break;
        }
    }

    static bool WaitFor(ChartWindow& window, const Reading& expected)
    {
        return TestApplication::ProcessEventsUntil([&] { return ReadChart(window) == expected; }, kWaitMs);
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

    ChartWindow* ReadBack()
    {
        IGenericModule* module = chart->GetModule();
        const std::vector<ChartWindow*> before = Charts();
        const QString path = QDir(home.Path()).filePath(QStringLiteral("wykres") + module->GetFileExtension());
        if (!module->SaveWindowToFile(chart, path, 0, false) || !module->OpenWindowFromFile(ActivePanel(), path, false))
            return nullptr;
        for (ChartWindow* shown : Charts())
            if (std::find(before.begin(), before.end(), shown) == before.end())
                return shown;
        return nullptr;
    }

    // The chart read back from its window file, then every chart after a restart, shows what
    // the chart showed.
    void ExpectKept(const Reading& shown)
    {
        ChartWindow* read = ReadBack();
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(WaitFor(*read, shown)) << "read back: " << ReadChart(*read) << "\nexpected: " << shown;
        Exit();
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        ShowFrame();
        charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
        const std::vector<ChartWindow*> restarted = Charts();
        ASSERT_EQ(restarted.size(), 2u);
        for (ChartWindow* one : restarted)
            EXPECT_TRUE(WaitFor(*one, shown)) << "restarted: " << ReadChart(*one) << "\nexpected: " << shown;
    }

    ChartModuleConsumer* charts = nullptr;
    QPointer<ChartWindow> chart;
    std::shared_ptr<StyleBase> light;
    QColor lightBackground;
};

class ChartPanelCommandsTest : public ChartPanelFixture, public ::testing::WithParamInterface<PanelRow>
{
protected:
    ::testing::AssertionResult Shows(const Reading& before, const Reading& after) const
    {
        const PanelRow& row = GetParam();
        if (Holds(row.header, before.header, after.header) && Holds(row.price, before.price, after.price, lightBackground) &&
            Holds(row.volume, before.volume, after.volume, lightBackground))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "before: " << before << "\nafter: " << after;
    }
};
}

TEST_P(ChartPanelCommandsTest, EachPanelShowsWhatTheCommandsSetOnItAlsoReadBackAndRestarted)
{
    const PanelRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    ASSERT_NO_FATAL_FAILURE(RunState(row.state));
    const Reading before = ReadChart(*chart);
    ASSERT_GT(before.header, 0);
    ASSERT_GT(before.price.labels, 0);
    ASSERT_GT(before.volume.labels, 0);
    for (const Step& step : row.steps)
        ASSERT_NO_FATAL_FAILURE(Run(step));
    const Reading after = ReadChart(*chart);
    EXPECT_TRUE(Shows(before, after));
    if (HasFailure())
        return;
    ASSERT_NO_FATAL_FAILURE(ExpectKept(after));
}

INSTANTIATE_TEST_SUITE_P(WindowAndPanel, ChartPanelCommandsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<PanelRow>& info) { return std::string(info.param.name); });

// The window style's background edited and saved in its style editing shows on the panel that
// follows the window style, in the preview and after "Zapisz"; the price panel keeps the
// background set on it, and both keep the window's font step.
TEST_F(ChartPanelFixture, ASavedWindowStyleEditShowsBeneathTheChartsOwnValues)
{
    constexpr std::int32_t kGreen = 0x0040C020;
    const QColor green(0x20, 0xC0, 0x40);
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    ASSERT_NO_FATAL_FAILURE(Click(false));
    ASSERT_NO_FATAL_FAILURE(Run(Blue(Chart::ID_VIEW_BACKGROUND)));
    ASSERT_NO_FATAL_FAILURE(Run(Cmd(Chart::ID_WINDOW_FONT_LARGER)));
    const Reading own = ReadChart(*chart);
    ASSERT_EQ(own.price.background, kBlueColour);

    ASSERT_NO_FATAL_FAILURE(Execute(Chart::ID_WINDOW_STYLE));
    ASSERT_TRUE(handler->IsInEditMode());
    ASSERT_TRUE(GalleryNotifications::Notify(Frame(), ChartStyleCmd::ID_BACKGROUND, NotifyCodes::Execute, kGreen));
    Reading expected = own;
    expected.volume.background = green;
    EXPECT_EQ(ReadChart(*chart), expected) << "in the preview";
    ASSERT_NO_FATAL_FAILURE(Execute(ChartStyleCmd::ID_WINDOW_SAVE));
    ASSERT_FALSE(handler->IsInEditMode());
    const Reading saved = ReadChart(*chart);
    EXPECT_EQ(saved, expected) << "saved";
    if (HasFailure())
        return;
    ASSERT_NO_FATAL_FAILURE(ExpectKept(saved));
}

// Two charts on one window style: the background edited and saved from the second chart shows on
// the first one's panel that follows the style, while its price panel keeps its own background
// and both keep its font step.
TEST_F(ChartPanelFixture, ASavedWindowStyleEditShowsInAnotherChartBeneathItsOwnValues)
{
    constexpr std::int32_t kGreen = 0x0040C020;
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    ASSERT_NO_FATAL_FAILURE(Click(false));
    ASSERT_NO_FATAL_FAILURE(Run(Blue(Chart::ID_VIEW_BACKGROUND)));
    ASSERT_NO_FATAL_FAILURE(Run(Cmd(Chart::ID_WINDOW_FONT_LARGER)));
    const QPointer<ChartWindow> other = chart;
    Reading expected = ReadChart(*other);
    ASSERT_EQ(expected.price.background, kBlueColour);

    ASSERT_NO_FATAL_FAILURE(OpenChart());
    ASSERT_NE(chart, other);
    ASSERT_NO_FATAL_FAILURE(Execute(Chart::ID_WINDOW_STYLE));
    ASSERT_TRUE(handler->IsInEditMode());
    ASSERT_TRUE(GalleryNotifications::Notify(Frame(), ChartStyleCmd::ID_BACKGROUND, NotifyCodes::Execute, kGreen));
    ASSERT_NO_FATAL_FAILURE(Execute(ChartStyleCmd::ID_WINDOW_SAVE));
    ASSERT_FALSE(handler->IsInEditMode());
    expected.volume.background = QColor(0x20, 0xC0, 0x40);
    EXPECT_TRUE(WaitFor(*other, expected)) << "the other chart: " << ReadChart(*other) << "\nexpected: " << expected;
}
