// The series tab's "Styl" edits the style the selected series is drawn in: while it is edited the
// chart paints the series in the colours it painted it in before, "Odrzuć" gives the series back
// as it was, and "Zapisz" keeps those colours with the one value changed; a window file read
// back, another theme and a restart paint it the same. A series that followed the theme goes on
// following it; one with a style of its own keeps that style.

#include "app/ApplicationStylesQ4Classic.h"
#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartStyles.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/IGenericModule.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/ApplicationStyle.h"
#include "styles/engine/ApplicationStylesContainer.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/StyleChartElement.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <deque>
#include <map>
#include <ostream>
#include <vector>

namespace
{
// A blue no shipped style holds, as a COLORREF (0x00BBGGRR).
constexpr std::uint32_t kBlue = 0x00E01030;

enum class Drawn
{
    Line,       // the price series as a line
    Candles,    // the price series as candles
    Indicator,  // the chart's average, a line
};

struct SeriesCase
{
    const char* name;
    Drawn drawn;
    const char* theme;
    const char* otherTheme;
    // Chosen for the series in the element style gallery; none: it follows the theme.
    bool chosen;
};

const SeriesCase kCases[] = {
    {"LineCzarnyFollowing", Drawn::Line, "Czarny", "Jasny", false},
    {"LineCzarnyChosen", Drawn::Line, "Czarny", "Jasny", true},
    {"LineJasnyFollowing", Drawn::Line, "Jasny", "Czarny", false},
    {"LineJasnyChosen", Drawn::Line, "Jasny", "Czarny", true},
    {"CandlesCzarnyFollowing", Drawn::Candles, "Czarny", "Jasny", false},
    {"CandlesCzarnyChosen", Drawn::Candles, "Czarny", "Jasny", true},
    {"CandlesJasnyFollowing", Drawn::Candles, "Jasny", "Czarny", false},
    {"CandlesJasnyChosen", Drawn::Candles, "Jasny", "Czarny", true},
    {"IndicatorCzarnyFollowing", Drawn::Indicator, "Czarny", "Jasny", false},
    {"IndicatorCzarnyChosen", Drawn::Indicator, "Czarny", "Jasny", true},
    {"IndicatorJasnyFollowing", Drawn::Indicator, "Jasny", "Czarny", false},
    {"IndicatorJasnyChosen", Drawn::Indicator, "Jasny", "Czarny", true},
};

void PrintTo(const SeriesCase& entry, std::ostream* out)
{
    *out << entry.name;
}

bool IsLine(Drawn drawn)
{
    return drawn != Drawn::Candles;
}

QRgb Rgb(qint32 colourRef)
{
    const auto ref = static_cast<quint32>(colourRef);
    return qRgb(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

// How many pixels of each colour the chart's panels paint: the header and the labels of the
// last prices, in the rise and fall colours too, change with the prices.
using Counts = std::map<QRgb, int>;

Counts CountColours(ChartWindow& chart, const QImage& image)
{
    Counts counts;
    const ChartLayout layout(chart.Document(), chart.Bars(), chart.rect());
    for (const ChartLayout::ViewArea& view : layout.Views())
        for (int y = view.rect.top(); y <= view.rect.bottom(); ++y)
            for (int x = view.rect.left(); x <= view.rect.right(); ++x)
                ++counts[image.pixel(x, y)];
    return counts;
}

int CountOf(const Counts& counts, QRgb colour)
{
    const auto found = counts.find(colour);
    return found == counts.end() ? 0 : found->second;
}

class SeriesStyleEditTest : public ClassicAppFixture, public ::testing::WithParamInterface<SeriesCase>
{
protected:
    ~SeriesStyleEditTest() override { StylesContainer::Release(); }

    void StartProgram()
    {
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        Frame().resize(1600, 1000);
        Frame().show();
        QApplication::setActiveWindow(&Frame());
        handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
        ASSERT_NE(handler, nullptr);
    }

    // Chosen in the application styles gallery, so the next start loads it too.
    static void LoadTheme(const char* name)
    {
        ApplicationStylesContainer& themes = ApplicationStylesQ4Classic::Instance()->GetApplicationStyles();
        std::deque<std::shared_ptr<ApplicationStyle>> styles;
        themes.GetStyles(styles);
        const auto theme = std::find_if(styles.begin(), styles.end(), [&](const auto& style) {
            return style->GetName() == QString::fromUtf8(name);
        });
        ASSERT_NE(theme, styles.end()) << name;
        ASSERT_TRUE(themes.SelectStyle((*theme)->GetIndex()));
        Settle();
    }

    static void Settle() { QTest::qWait(300); }

    void Command(std::uint32_t id)
    {
        ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
        Settle();
    }

    void Notify(std::uint32_t id, int code, QObject* control)
    {
        NotifyInfo info(id, code, control);
        ASSERT_TRUE(Frame().OnCmdMsg(id, code, &info)) << id << " " << code;
    }

    std::vector<ChartWindow*> Charts() const
    {
        std::vector<ChartWindow*> charts;
        Mediator().GetConsumerManager()->GetChartConsumer()->ListAllRunningCharts(
            [&](QWidget* window) { charts.push_back(qobject_cast<ChartWindow*>(window)); });
        return charts;
    }

    // The series of the case in the chart.
    static const ChartSeries* Series(const ChartWindow& chart)
    {
        const ChartDocument& document = chart.Document();
        if (GetParam().drawn != Drawn::Indicator)
            return document.MainSeries();
        const auto average = std::find_if(document.series.begin(), document.series.end(),
                                          [](const ChartSeries& one) { return one.kind == ChartSeries::Average; });
        return average == document.series.end() ? nullptr : &*average;
    }

    // The colours the chart draws the series in, by the element style's parameter, as its style
    // gives them; the parts painted on the view's background (a white candle on white) are left
    // out, nothing tells them apart.
    static std::map<int, QRgb> SeriesColours(const ChartWindow& chart)
    {
        const ChartDocument& document = chart.Document();
        const ChartSeries* series = Series(chart);
        std::vector<int> parameters = {StyleChartElement::ParamLineColor};
        if (!IsLine(GetParam().drawn))
            parameters = {StyleChartElement::ParamRiseFrameColor, StyleChartElement::ParamFallFrameColor,
                          StyleChartElement::ParamRiseCandleColor, StyleChartElement::ParamFallCandleColor};
        const QRgb background = Rgb(document.Param(1, 6));
        std::map<int, QRgb> colours;
        for (const int parameter : parameters)
        {
            const QRgb colour = Rgb(ChartStyles::SeriesValue(document, series, parameter).value_or(0));
            if (colour != background)
                colours[parameter] = colour;
        }
        return colours;
    }

    static QImage Shown(ChartWindow& chart)
    {
        Settle();
        return chart.grab().toImage();
    }

    // A click on the chart where a pixel of the colour lies, until the series is the selected one.
    void ClickSeries(ChartWindow& chart, QRgb colour)
    {
        const ChartSeries* series = Series(chart);
        ASSERT_NE(series, nullptr);
        const int id = series->id;
        const QImage image = Shown(chart);
        for (int x = image.width() / 3; x < image.width() * 9 / 10; x += 7)
            for (int y = 0; y < image.height(); ++y)
            {
                if (image.pixel(x, y) != colour)
                    continue;
                QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(x, y));
                QApplication::processEvents();
                if (chart.Document().selectedSeries == id)
                    return;
                break;
            }
        FAIL() << "the series could not be clicked";
    }

    // A click on a bare spot of the chart: no series stays selected.
    void ClickBackground(ChartWindow& chart)
    {
        constexpr int kReach = 15;
        const QImage image = Shown(chart);
        const QRgb background = Rgb(chart.Document().Param(1, 6));
        const auto bare = [&](int x, int y) {
            for (int dy = -kReach; dy <= kReach; ++dy)
                for (int dx = -kReach; dx <= kReach; ++dx)
                    if (image.pixel(x + dx, y + dy) != background)
                        return false;
            return true;
        };
        for (int y = kReach; y < image.height() / 2; y += 9)
            for (int x = image.width() / 3; x < image.width() - kReach; x += 9)
            {
                if (!bare(x, y))
                    continue;
                QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(x, y));
                QApplication::processEvents();
                if (chart.Document().selectedSeries == 0)
                    return;
            }
        FAIL() << "no bare spot on the chart";
    }

    // The series' style chosen in the element style gallery: the silver look, neither theme's.
    void ChooseStyle()
    {
        StylesContainer& styles = StylesContainer::Instance();
        const std::shared_ptr<StyleBase> silver = styles.FindStyle(
            styles.FindStyle(DefaultStyles::Guid(StyleChartElement::Type, DefaultStyles::Look::Silver)), StyleChartElement::Type);
        ASSERT_NE(silver, nullptr);
        m_chosenId = silver->GetId();
        GalleryControl gallery(ChartCommandIds::ID_ELEMENT_STYLE_GALLERY);
        gallery.AddItem(static_cast<std::uint32_t>(m_chosenId), silver->GetName());
        gallery.SetSelectedItem(0);
        for (const int code : {NotifyCodes::GalleryPreviewChange, NotifyCodes::GalleryPreviewApply})
            ASSERT_NO_FATAL_FAILURE(Notify(ChartCommandIds::ID_ELEMENT_STYLE_GALLERY, code, &gallery));
        Settle();
    }

    // The one value changed: a line 3 pixels wide, blue rising candles.
    void ChangeOneValue()
    {
        if (IsLine(GetParam().drawn))
        {
            RibbonComboBoxControl width(ChartStyleCmd::ID_ELEMENT_WIDTH);
            width.SetEditText(QStringLiteral("3"));
            ASSERT_NO_FATAL_FAILURE(Notify(ChartStyleCmd::ID_ELEMENT_WIDTH, NotifyCodes::Execute, &width));
        }
        else
        {
            GalleryControl colours(ChartStyleCmd::ID_RISE_CANDLE);
            colours.AddItem(kBlue, QStringLiteral("niebieski"));
            colours.SetSelectedItem(0);
            ASSERT_NO_FATAL_FAILURE(Notify(ChartStyleCmd::ID_RISE_CANDLE, NotifyCodes::Execute, &colours));
        }
        Settle();
    }

    // The chart paints the colours it painted before in about as many pixels; a changed line
    // width paints its line in at least twice as many.
    void ExpectPainted(ChartWindow& chart, bool changed, const char* when)
    {
        SCOPED_TRACE(when);
        const Counts now = CountColours(chart, Shown(chart));
        for (const auto& [parameter, colour] : m_colours)
        {
            const int before = CountOf(m_before, colour);
            const int shown = CountOf(now, colour);
            const auto trace = [&] { return QStringLiteral("%1: %2 / %3").arg(colour, 0, 16).arg(shown).arg(before).toStdString(); };
            if (changed && parameter == StyleChartElement::ParamRiseCandleColor)
                continue;
            if (changed && IsLine(GetParam().drawn))
                EXPECT_GE(shown * 10, before * 18) << trace();
            else
            {
                EXPECT_GE(shown * 2, before) << trace();
                EXPECT_LE(shown, before * 3 / 2 + 50) << trace();
            }
        }
        const int blue = CountOf(now, Rgb(static_cast<qint32>(kBlue)));
        if (changed && !IsLine(GetParam().drawn))
            EXPECT_GT(blue, 0) << "rising candles are blue";
        else
            EXPECT_EQ(blue, 0);
    }

    void ExpectStyleKept(const ChartWindow& chart, const char* when)
    {
        const ChartSeries* series = Series(chart);
        ASSERT_NE(series, nullptr) << when;
        EXPECT_EQ(series->styleId, GetParam().chosen ? m_chosenId : 0) << when;
    }

    StyleEditModeHandler* handler = nullptr;
    int m_chosenId = 0;
    std::map<int, QRgb> m_colours;
    Counts m_before;
};
}

TEST_P(SeriesStyleEditTest, TheSeriesStyleIsEditedAsDrawnAndSavedWithTheOldColours)
{
    const SeriesCase& entry = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    ASSERT_NO_FATAL_FAILURE(LoadTheme(entry.theme));
    auto* chart = qobject_cast<ChartWindow*>(OpenStyledWindow(StyledKind::Chart, Mediator(), Frame()));
    ASSERT_NE(chart, nullptr);
    chart->ForceActivate();
    if (entry.drawn != Drawn::Indicator)
    {
        ASSERT_NO_FATAL_FAILURE(Command(entry.drawn == Drawn::Line ? ChartCommandIds::ID_TYPE_LINE : ChartCommandIds::ID_TYPE_CANDLE));
    }
    ASSERT_NE(Series(*chart), nullptr);
    ASSERT_EQ(Series(*chart)->chartType, entry.drawn == Drawn::Candles ? 3 : 0);

    // The user clicks the series, maybe chooses a style for it, and looks at it.
    ASSERT_NO_FATAL_FAILURE(ClickSeries(*chart, SeriesColours(*chart).begin()->second));
    if (entry.chosen)
    {
        ASSERT_NO_FATAL_FAILURE(ChooseStyle());
    }
    ExpectStyleKept(*chart, "chosen");
    ASSERT_NO_FATAL_FAILURE(ClickBackground(*chart));
    m_colours = SeriesColours(*chart);
    ASSERT_FALSE(m_colours.empty());
    m_before = CountColours(*chart, Shown(*chart));
    for (const auto& [parameter, colour] : m_colours)
        ASSERT_GT(CountOf(m_before, colour), 0) << parameter;

    // Edited and discarded: the series as it was.
    ASSERT_NO_FATAL_FAILURE(ClickSeries(*chart, m_colours.begin()->second));
    ExpectPainted(*chart, false, "selected");
    ASSERT_NO_FATAL_FAILURE(Command(ChartCommandIds::ID_SERIES_STYLE));
    ASSERT_TRUE(handler->IsInEditMode());
    ExpectPainted(*chart, false, "edited");
    ASSERT_NO_FATAL_FAILURE(ChangeOneValue());
    ASSERT_NO_FATAL_FAILURE(Command(ChartStyleCmd::ID_ELEMENT_DISCARD));
    ASSERT_FALSE(handler->IsInEditMode());
    ExpectPainted(*chart, false, "discarded");
    ExpectStyleKept(*chart, "discarded");

    // Edited and saved: the old colours with the new value.
    ASSERT_NO_FATAL_FAILURE(ClickSeries(*chart, m_colours.begin()->second));
    ASSERT_NO_FATAL_FAILURE(Command(ChartCommandIds::ID_SERIES_STYLE));
    ASSERT_TRUE(handler->IsInEditMode());
    ExpectPainted(*chart, false, "edited again");
    ASSERT_NO_FATAL_FAILURE(ChangeOneValue());
    ExpectPainted(*chart, true, "changed");
    ASSERT_NO_FATAL_FAILURE(Command(ChartStyleCmd::ID_ELEMENT_SAVE));
    ASSERT_FALSE(handler->IsInEditMode());
    ExpectPainted(*chart, true, "saved");
    ExpectStyleKept(*chart, "saved");

    // Another theme and back: a chosen style stays, a followed one goes and comes back.
    ASSERT_NO_FATAL_FAILURE(LoadTheme(entry.otherTheme));
    ExpectStyleKept(*chart, "other theme");
    if (entry.chosen)
        ExpectPainted(*chart, true, "other theme");
    ASSERT_NO_FATAL_FAILURE(LoadTheme(entry.theme));
    ExpectPainted(*chart, true, "theme again");

    // A window file read back.
    IGenericModule* module = chart->GetModule();
    const QString path = QDir(home.Path()).filePath(QStringLiteral("wykres") + module->GetFileExtension());
    ASSERT_TRUE(module->SaveWindowToFile(chart, path, 0, false));
    ASSERT_TRUE(module->OpenWindowFromFile(ActivePanel(), path, false));
    std::vector<ChartWindow*> charts = Charts();
    ASSERT_EQ(charts.size(), 2u);
    ChartWindow* readBack = charts[0] == chart ? charts[1] : charts[0];
    ExpectStyleKept(*readBack, "read back");
    ExpectPainted(*readBack, true, "read back");

    // A restart, in the same theme.
    Exit();
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    charts = Charts();
    ASSERT_FALSE(charts.empty());
    for (ChartWindow* restored : charts)
    {
        ExpectStyleKept(*restored, "restarted");
        ExpectPainted(*restored, true, "restarted");
    }
    Exit();
}

INSTANTIATE_TEST_SUITE_P(SeriesThemesAndStyles, SeriesStyleEditTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SeriesCase>& info) { return std::string(info.param.name); });
