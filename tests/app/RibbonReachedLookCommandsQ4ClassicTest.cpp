// The colour, font, restore, style and row-height controls of the chart, quote-table, details
// and offers tabs, used on the ribbon itself: a colour gallery's item pointed at shows on the
// window, leaving the gallery gives the look back, choosing the item keeps it; font steps,
// restores and row heights show at once. Each control is found in its window's tab and sends
// its own notifications, so what a user reaches is what is tried.

#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/StyleType.h"
#include "platform/modules/TableCommandIds.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryGeometry.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/GalleryWidget.h"
#include "platform/toolkit/RibbonControl.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/QuorvantaTab.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/ChartSeriesClick.h"
#include "tests/app/ChartPointerCross.h"
#include "tests/app/DailyChart.h"
#include "tests/app/ShownChart.h"
#include "tests/app/ShownRows.h"
#include "tests/app/StyleEditLookReadings.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QPointer>
#include <QTest>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
namespace Chart = ChartCommandIds;
using ShownChart::Part;
using ShownRows::Element;
using ShownRows::Property;

// A standard colour of the colour galleries that no shipped style shows.
constexpr std::int32_t kPurple = 0x00A03070;
const QColor kPurpleColour(0x70, 0x30, 0xA0);
constexpr std::int32_t kAutomaticItem = -2;
constexpr int kWaitMs = 4000;

constexpr std::uint32_t kChartTab = 35;
constexpr std::uint32_t kSeriesTab = 79;
constexpr std::uint32_t kTableTab = 9;
constexpr std::uint32_t kDetailsTab = 101;
constexpr std::uint32_t kOffersTab = 92;

int ItemIndex(const GalleryControl& gallery, std::int32_t id)
{
    for (int index = 0; index < gallery.GetItemCount(); ++index)
        if (!gallery.GetItem(index)->IsLabel() && static_cast<std::int32_t>(gallery.GetItem(index)->GetID()) == id)
            return index;
    return -1;
}

// What the user selects on the chart before using a control.
enum class Before
{
    Nothing,
    // A click in the price panel.
    Panel,
    // The panel selected, the inspector's cross under the pointer.
    Pointer,
    // A click on the 20-bar average.
    Average,
    // Candles zoomed in until they have bodies, a click on one.
    Candle,
};

struct ChartColour
{
    const char* name;
    std::uint32_t gallery;
    Before setup;
    Part part;
    int context;
    int parameter;
};

void PrintTo(const ChartColour& row, std::ostream* out)
{
    *out << row.name;
}

const ChartColour kChartColours[] = {
    {"WindowBackground", Chart::ID_WINDOW_BACKGROUND, Before::Nothing, Part::Window, 0, 6},
    {"WindowPointer", Chart::ID_WINDOW_POINTER, Before::Pointer, Part::Pointer, 0, 16},
    {"WindowLabels", Chart::ID_WINDOW_LABELS, Before::Nothing, Part::Labels, 0, 11},
    {"PanelBackground", Chart::ID_VIEW_BACKGROUND, Before::Panel, Part::Panels, 1, 6},
    {"PanelPointer", Chart::ID_VIEW_POINTER, Before::Panel, Part::Pointer, 1, 16},
    {"PanelLabels", Chart::ID_VIEW_LABELS, Before::Panel, Part::Labels, 1, 11},
    {"SeriesLine", Chart::ID_SERIES_COLOR_2, Before::Average, Part::PricePanel, 2, 2},
    {"SeriesRiseFrame", Chart::ID_SERIES_COLOR_3, Before::Candle, Part::PricePanel, 2, 3},
    {"SeriesFallFrame", Chart::ID_SERIES_COLOR_4, Before::Candle, Part::PricePanel, 2, 4},
    {"SeriesRiseBody", Chart::ID_SERIES_COLOR_6, Before::Candle, Part::PricePanel, 2, 6},
    {"SeriesFallBody", Chart::ID_SERIES_COLOR_7, Before::Candle, Part::PricePanel, 2, 7},
};

class RibbonReachedLookCommandsTest : public StyleEditingAppFixture
{
protected:
    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
        factory = Frame().GetRibbonsFactory();
    }

    void TearDown() override
    {
        if (charts && charts->IsInspectorTurnOn())
            charts->TurnOnInspector(false, nullptr);
        StyleEditingAppFixture::TearDown();
    }

    // The window's tab, shown and built.
    QuorvantaTab* Tab(std::uint32_t id)
    {
        QuorvantaTab* tab = factory->FindTab(id);
        if (!tab || !tab->IsVisible() || !tab->Prepare())
            return nullptr;
        Frame().GetRibbonBar()->SetCurrentTab(tab);
        return tab;
    }

    // The control of the tab under the id, as the ribbon shows it now.
    RibbonControl* Control(std::uint32_t tabId, std::uint32_t id)
    {
        QuorvantaTab* tab = Tab(tabId);
        RibbonControl* control = tab ? tab->FindControl(id) : nullptr;
        Frame().GetRibbonBar()->UpdateControls();
        return control;
    }

    // A click on the control: it must be on the tab and enabled.
    void Click(std::uint32_t tabId, std::uint32_t id)
    {
        RibbonControl* control = Control(tabId, id);
        ASSERT_NE(control, nullptr) << id << " on its tab";
        ASSERT_TRUE(control->GetEnabled()) << id;
        control->OnExecute();
    }

    // The gallery under the id in the popup of the tab's control.
    GalleryControl* Gallery(std::uint32_t tabId, std::uint32_t id)
    {
        if (!Control(tabId, id))
            return nullptr;
        const std::vector<GalleryControl*> galleries = factory->FindGalleries(id);
        return galleries.size() == 1 ? galleries.front() : nullptr;
    }

    // The gallery as its popup shows it, open.
    static std::unique_ptr<GalleryWidget> OpenPopup(GalleryControl& gallery)
    {
        gallery.OnCalcDynamicSize();
        auto view = std::make_unique<GalleryWidget>(gallery);
        // A popup, as the ribbon's menus are: it takes no activation from the frame.
        view->setWindowFlags(Qt::Popup);
        view->setFixedSize(view->sizeHint());
        view->show();
        return view;
    }

    // The popup closes, as after a click in it or outside it.
    static void ClosePopup(std::unique_ptr<GalleryWidget>& view)
    {
        view->hide();
        view.reset();
    }

    // Where the item shows in the open popup, scrolled to it.
    static QPoint ItemPoint(GalleryWidget& view, GalleryControl& gallery, int index)
    {
        const QRect items = view.ItemsArea();
        const auto rect = [&] {
            const int scroll = gallery.GetScrollPos();
            return GalleryGeometry::ItemRects(
                gallery, QRect(items.left(), items.top() - scroll, items.width(), items.height() + scroll))[std::size_t(index)];
        };
        if (!items.contains(rect()))
            gallery.SetScrollPos(gallery.GetScrollPos() + rect().top() - items.top());
        return rect().center();
    }

    // The pointer reaches the item from beside it: a move to where it already is moves nothing.
    static void MoveTo(GalleryWidget& popup, const QPoint& point)
    {
        QTest::mouseMove(&popup, point + QPoint(1, 1));
        QTest::mouseMove(&popup, point);
    }

    static void ClickItem(std::unique_ptr<GalleryWidget>& popup, const QPoint& point)
    {
        MoveTo(*popup, point);
        QTest::mouseClick(popup.get(), Qt::LeftButton, {}, point);
        ClosePopup(popup);
    }

    // In the control's popup: the pointer onto the item, the popup closed, opened again, the
    // item clicked. `shown` must hold while the item is pointed at and after the click, and
    // not after the popup closed without one.
    void PointLeaveChoose(std::uint32_t tabId, std::uint32_t id, std::int32_t item, const std::function<bool()>& shown)
    {
        GalleryControl* gallery = Gallery(tabId, id);
        ASSERT_NE(gallery, nullptr) << id << " on its tab";
        ASSERT_TRUE(gallery->GetEnabled()) << id;
        std::unique_ptr<GalleryWidget> popup = OpenPopup(*gallery);
        const int index = ItemIndex(*gallery, item);
        ASSERT_GE(index, 0) << "the gallery offers the item";
        ASSERT_FALSE(shown()) << "shown before";
        MoveTo(*popup, ItemPoint(*popup, *gallery, index));
        EXPECT_TRUE(Eventually(shown)) << "pointed at";
        ClosePopup(popup);
        EXPECT_TRUE(Eventually([&] { return !shown(); })) << "left";
        popup = OpenPopup(*gallery);
        ClickItem(popup, ItemPoint(*popup, *gallery, index));
        EXPECT_TRUE(Eventually(shown)) << "chosen";
    }

    // "Domyślny" chosen in the control's popup.
    void ChooseAutomatic(std::uint32_t tabId, std::uint32_t id)
    {
        GalleryControl* gallery = Gallery(tabId, id);
        ASSERT_NE(gallery, nullptr);
        std::unique_ptr<GalleryWidget> popup = OpenPopup(*gallery);
        const int index = ItemIndex(*gallery, kAutomaticItem);
        ASSERT_GE(index, 0) << "the gallery offers the automatic colour";
        ClickItem(popup, ItemPoint(*popup, *gallery, index));
    }

    static bool Eventually(const std::function<bool()>& condition)
    {
        return TestApplication::ProcessEventsUntil(condition, kWaitMs);
    }

    // --- Charts ---

    // A new daily chart of KLV in candles, active, its bars shown.
    void OpenChart()
    {
        charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
        chart = DailyChart::Open(*charts, *Mediator().GetDefaultProvider(), ActivePanel());
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(Eventually([&] { return Frame().GetActiveModuleWnd() == chart && Layout().ShownCount() > 20; }));
    }

    ChartLayout Layout() const { return ChartLayout(chart->Document(), chart->Bars(), chart->rect()); }
    ShownChart::Picture Read() { return ShownChart::Read(*chart, pointer); }
    int Param(int context, int parameter) const { return chart->ActiveObjects().GetCbsParams(context, parameter); }

    void Select(Before setup)
    {
        const QRect prices = Layout().Views().front().rect;
        switch (setup)
        {
        case Before::Nothing:
            break;
        case Before::Panel:
        case Before::Pointer:
            QTest::mouseClick(chart, Qt::LeftButton, {}, prices.topLeft() + QPoint(6, 4));
            ASSERT_EQ(chart->Document().selectedView, Layout().Views().front().viewId);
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
                ChartSeriesClick::ClickCandleBodies(*chart, [this](std::uint32_t id) { return ExecuteCommand(id); }));
            break;
        }
    }

    // The tab a chart colour's control sits on: the series' own while a series is selected.
    static std::uint32_t ChartTabOf(int context) { return context == 2 ? kSeriesTab : kChartTab; }

    void ChooseChartColour(const ChartColour& row)
    {
        ASSERT_NO_FATAL_FAILURE(Select(row.setup));
        PointLeaveChoose(ChartTabOf(row.context), row.gallery, kPurple,
                         [&] { return ShownChart::Shows(Read(), row.part, kPurpleColour); });
        EXPECT_EQ(Param(row.context, row.parameter), kPurple) << "kept";
    }

    // --- Windows of rows ---

    ModuleWndBase* Open(StyledKind kind)
    {
        ModuleWndBase* window = OpenStyledWindow(kind, Mediator(), Frame());
        const bool rows = kind != StyledKind::Table;
        if (window && !Eventually([&] {
                return Frame().GetActiveModuleWnd() == window && (!rows || ShownRows::Read(*window).size() > 3);
            }))
            return nullptr;
        return window;
    }

    std::shared_ptr<RibbonsFactory> factory;
    ChartModuleConsumer* charts = nullptr;
    QPointer<ChartWindow> chart;
    std::optional<QPoint> pointer;
};

class ChartColourGalleryTest : public RibbonReachedLookCommandsTest, public ::testing::WithParamInterface<ChartColour>
{
};
}

TEST_P(ChartColourGalleryTest, ThePointedColourShowsOnItsPartAndTheChosenOneStays)
{
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    ASSERT_NO_FATAL_FAILURE(ChooseChartColour(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(ChartTabs, ChartColourGalleryTest, ::testing::ValuesIn(kChartColours),
                         [](const ::testing::TestParamInfo<ChartColour>& info) { return std::string(info.param.name); });

// The font steps of the window make the axes' labels larger and smaller, those of the selected
// (price) panel its own labels, and their restore gives the style's size back.
TEST_F(RibbonReachedLookCommandsTest, ChartFontStepsChangeTheLabels)
{
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    struct Steps
    {
        Before setup;
        std::uint32_t larger, smaller, restore;
        Part labels;
    };
    const Steps kSteps[] = {
        {Before::Nothing, Chart::ID_WINDOW_FONT_LARGER, Chart::ID_WINDOW_FONT_SMALLER, Chart::ID_WINDOW_FONT_RESTORE,
         Part::Labels},
        {Before::Panel, Chart::ID_VIEW_FONT_LARGER, Chart::ID_VIEW_FONT_SMALLER, Chart::ID_VIEW_FONT_RESTORE,
         Part::PriceLabels},
    };
    for (const Steps& steps : kSteps)
    {
        SCOPED_TRACE(steps.larger);
        ASSERT_NO_FATAL_FAILURE(Select(steps.setup));
        const double before = ShownChart::TextHeight(Read(), steps.labels);
        ASSERT_GT(before, 0);
        ASSERT_NO_FATAL_FAILURE(Click(kChartTab, steps.larger));
        ASSERT_NO_FATAL_FAILURE(Click(kChartTab, steps.larger));
        EXPECT_TRUE(Eventually([&] { return ShownChart::TextHeight(Read(), steps.labels) > before; })) << "larger";
        ASSERT_NO_FATAL_FAILURE(Click(kChartTab, steps.restore));
        EXPECT_TRUE(Eventually([&] { return ShownChart::TextHeight(Read(), steps.labels) == before; })) << "restored";
        ASSERT_NO_FATAL_FAILURE(Click(kChartTab, steps.smaller));
        ASSERT_NO_FATAL_FAILURE(Click(kChartTab, steps.smaller));
        EXPECT_TRUE(Eventually([&] { return ShownChart::TextHeight(Read(), steps.labels) < before; })) << "smaller";
        ASSERT_NO_FATAL_FAILURE(Click(kChartTab, steps.restore));
        EXPECT_TRUE(Eventually([&] { return ShownChart::TextHeight(Read(), steps.labels) == before; })) << "restored";
    }
}

// Each restore of the chart takes back a colour chosen in its own "Więcej opcji".
TEST_F(RibbonReachedLookCommandsTest, ChartRestoresTakeTheChosenColoursBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    struct Restore
    {
        std::uint32_t id;
        const ChartColour& chosen;
    };
    const Restore kRestores[] = {
        {Chart::ID_WINDOW_RESTORE, kChartColours[0]},
        {Chart::ID_VIEW_RESTORE, kChartColours[3]},
        {Chart::ID_RESTORE_ALL, kChartColours[3]},
        {Chart::ID_SERIES_RESTORE, kChartColours[6]},
    };
    for (const Restore& restore : kRestores)
    {
        SCOPED_TRACE(restore.id);
        ASSERT_NO_FATAL_FAILURE(ChooseChartColour(restore.chosen));
        ASSERT_NO_FATAL_FAILURE(Click(ChartTabOf(restore.chosen.context), restore.id));
        EXPECT_TRUE(Eventually([&] { return !ShownChart::Shows(Read(), restore.chosen.part, kPurpleColour); }));
        EXPECT_NE(Param(restore.chosen.context, restore.chosen.parameter), kPurple);
    }
}

// The panel's style gallery: a stored chart window style pointed at paints the selected panel
// in its background, leaving the gallery gives the panel back, choosing the style keeps it; the
// other panel keeps the window's.
TEST_F(RibbonReachedLookCommandsTest, ChartPanelStyleGalleryShowsTheStyleOnThePanel)
{
    ASSERT_NO_FATAL_FAILURE(OpenChart());
    ASSERT_NO_FATAL_FAILURE(Select(Before::Panel));
    const ShownChart::Picture before = Read();
    std::shared_ptr<StyleBase> other;
    QColor background;
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStylesOfKind(StyleChartWindow::Type, styles);
    for (const std::shared_ptr<StyleBase>& style : styles)
    {
        const QColor colour =
            ColorRef(static_cast<quint32>(style->GetValue(StyleChartWindow::ParamBkColor))).ToQColor(Qt::black);
        if (!other && !ShownChart::ShowsFilled(before, Part::Panels, colour) && !ShownChart::ShowsFilled(before, Part::Window, colour))
        {
            other = style;
            background = colour;
        }
    }
    ASSERT_NE(other, nullptr) << "a stored style in a background the chart does not show";
    PointLeaveChoose(kChartTab, Chart::ID_VIEW_STYLE_GALLERY, other->GetId(),
                     [&] { return ShownChart::ShowsFilled(Read(), Part::PricePanel, background); });
    EXPECT_FALSE(ShownChart::ShowsFilled(Read(), Part::VolumePanel, background)) << "the other panel keeps its own";
}

// The quote table's row heights: low rows closer together than the usual ones, high ones
// further apart; only the button of the height in use is checked.
TEST_F(RibbonReachedLookCommandsTest, TableRowHeightsChangeTheRowsPitch)
{
    ModuleWndBase* table = Open(StyledKind::Table);
    ASSERT_NE(table, nullptr);
    // The odd rows painted in purple through the table's own gallery, to measure them by.
    GalleryControl* oddBackground = Gallery(kTableTab, 33702);
    ASSERT_NE(oddBackground, nullptr);
    const int purple = ItemIndex(*oddBackground, kPurple);
    ASSERT_GE(purple, 0);
    std::unique_ptr<GalleryWidget> popup = OpenPopup(*oddBackground);
    ClickItem(popup, ItemPoint(*popup, *oddBackground, purple));
    const auto pitch = [&] { return StyleEditLook::BandsOf(*table, kPurpleColour, false).height; };
    ASSERT_TRUE(Eventually([&] { return pitch() > 0; }));

    using namespace TableCommandIds;
    const std::uint32_t kLayouts[] = {ID_ROW_LAYOUT_0, ID_ROW_LAYOUT_1, ID_ROW_LAYOUT_2};
    // The layout clicked, and how its rows' pitch must compare with the one before.
    const auto use = [&](std::uint32_t id) {
        ASSERT_NO_FATAL_FAILURE(Click(kTableTab, id));
        for (const std::uint32_t other : kLayouts)
        {
            RibbonControl* control = Control(kTableTab, other);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->GetChecked() != 0, other == id) << other << " checked after " << id;
        }
    };
    ASSERT_NO_FATAL_FAILURE(use(ID_ROW_LAYOUT_2));
    ASSERT_TRUE(Eventually([&] { return pitch() > 0; }));
    const double high = pitch();
    ASSERT_NO_FATAL_FAILURE(use(ID_ROW_LAYOUT_1));
    EXPECT_TRUE(Eventually([&] { return pitch() > 0 && pitch() < high; })) << "low " << pitch() << ", high " << high;
    const double low = pitch();
    ASSERT_NO_FATAL_FAILURE(use(ID_ROW_LAYOUT_0));
    EXPECT_TRUE(Eventually([&] { return pitch() > low && pitch() < high; }))
        << "usual " << pitch() << ", low " << low << ", high " << high;
    ASSERT_NO_FATAL_FAILURE(use(ID_ROW_LAYOUT_2));
    EXPECT_TRUE(Eventually([&] { return pitch() == high; }));
}

namespace
{
struct RowsColour
{
    std::uint32_t gallery;
    int group;
    int parameter;
    // The rows that show it without a rise or fall; Header when they show it only then.
    Element rows;
    Property property;
};

struct RowsKind
{
    const char* name;
    StyledKind kind;
    std::uint32_t tab;
    std::uint32_t styleGallery;
    StyleType styleType;
    std::uint32_t larger, smaller, fontRestore, restore;
    std::vector<RowsColour> colours;
    std::function<int(AppMediator&, int, int)> param;
    std::function<int(AppMediator&)> styleId;
};

void PrintTo(const RowsKind& kind, std::ostream* out)
{
    *out << kind.name;
}

std::vector<RowsColour> Colours(std::initializer_list<std::uint32_t> ids)
{
    // In the order of "Więcej opcji": odd font, its rise and fall, odd background, its rise and
    // fall, then the same for the even rows.
    const int parameters[] = {2, 4, 6, 3, 5, 7};
    std::vector<RowsColour> colours;
    int index = 0;
    for (const std::uint32_t id : ids)
    {
        const int group = index / 6;
        const int parameter = parameters[index % 6];
        const bool plain = parameter == 2 || parameter == 3;
        const Element rows = !plain ? Element::Header : group == 0 ? Element::OddRows : Element::EvenRows;
        colours.push_back({id, group, parameter, rows, parameter % 2 == 0 ? Property::Colour : Property::Background});
        ++index;
    }
    return colours;
}

const RowsKind kRowsKinds[] = {
    {"Details", StyledKind::Details, kDetailsTab, DetailsCmd::ID_STYLE_GALLERY, StyleTypes::Details,
     DetailsCmd::ID_FONT_LARGER, DetailsCmd::ID_FONT_SMALLER, DetailsCmd::ID_FONT_RESTORE, DetailsCmd::ID_RESTORE,
     Colours({33839, 33840, 33841, 33869, 33870, 33871, 33890, 33843, 33844, 33872, 33873, 33874}),
     [](AppMediator& m, int g, int p) { return m.GetConsumerManager()->GetDetailsConsumer()->GetDdsParams(g, p); },
     [](AppMediator& m) { return m.GetConsumerManager()->GetDetailsConsumer()->GetActiveDetailsStyleID(); }},
    {"Offers", StyledKind::Offers, kOffersTab, OffersCmd::ID_STYLE_GALLERY, StyleTypes::Offers,
     OffersCmd::ID_FONT_LARGER, OffersCmd::ID_FONT_SMALLER, OffersCmd::ID_FONT_RESTORE, OffersCmd::ID_RESTORE,
     Colours({33851, 33852, 33853, 33863, 33864, 33865, 33889, 33855, 33856, 33866, 33867, 33868}),
     [](AppMediator& m, int g, int p) { return m.GetConsumerManager()->GetOffersConsumer()->GetOdsParams(g, p); },
     [](AppMediator& m) { return m.GetConsumerManager()->GetOffersConsumer()->GetActiveOffersStyleID(); }},
};

class RowsWindowTabTest : public RibbonReachedLookCommandsTest, public ::testing::WithParamInterface<RowsKind>
{
};
}

// Every colour gallery of the window's "Więcej opcji": the pointed colour reaches the window
// and, for the plain odd and even colours, shows on those rows only; leaving gives it back;
// the chosen one stays; the restore takes it back.
TEST_P(RowsWindowTabTest, ColourGalleriesShowOnTheirRows)
{
    const RowsKind& kind = GetParam();
    ModuleWndBase* window = Open(kind.kind);
    ASSERT_NE(window, nullptr);
    for (const RowsColour& colour : kind.colours)
    {
        SCOPED_TRACE(colour.gallery);
        const auto shown = [&] {
            const bool reached = kind.param(Mediator(), colour.group, colour.parameter) == kPurple;
            if (colour.rows == Element::Header)
                return reached;
            const std::vector<ShownRows::Line> lines = ShownRows::Read(*window);
            const Element others = colour.rows == Element::OddRows ? Element::EvenRows : Element::OddRows;
            return reached && ShownRows::Shows(lines, colour.rows, colour.property, kPurpleColour) &&
                   !ShownRows::Shows(lines, others, colour.property, kPurpleColour);
        };
        PointLeaveChoose(kind.tab, colour.gallery, kPurple, shown);
        // "Domyślny" gives the style's own colour back for the next gallery.
        ASSERT_NO_FATAL_FAILURE(ChooseAutomatic(kind.tab, colour.gallery));
        EXPECT_TRUE(Eventually([&] { return !shown(); })) << "automatic";
    }
    PointLeaveChoose(kind.tab, kind.colours[3].gallery, kPurple, [&] {
        return ShownRows::Shows(ShownRows::Read(*window), Element::OddRows, Property::Background, kPurpleColour);
    });
    ASSERT_NO_FATAL_FAILURE(Click(kind.tab, kind.restore));
    EXPECT_TRUE(Eventually([&] {
        return !ShownRows::Shows(ShownRows::Read(*window), Element::AllRows, Property::Background, kPurpleColour);
    }));
    for (const RowsColour& colour : kind.colours)
        EXPECT_NE(kind.param(Mediator(), colour.group, colour.parameter), kPurple) << colour.gallery;
}

// The font steps make the rows' texts larger and smaller; their restore gives the style's size.
// The bottom row is read: the offers' price row on top keeps a font of its own.
TEST_P(RowsWindowTabTest, FontStepsChangeTheRowsTexts)
{
    const RowsKind& kind = GetParam();
    ModuleWndBase* window = Open(kind.kind);
    ASSERT_NE(window, nullptr);
    const auto height = [&] {
        const std::vector<double> heights = ShownRows::Heights(ShownRows::Read(*window), Element::AllRows);
        return heights.empty() ? 0.0 : heights.back();
    };
    const double before = height();
    ASSERT_GT(before, 0);
    ASSERT_NO_FATAL_FAILURE(Click(kind.tab, kind.larger));
    EXPECT_TRUE(Eventually([&] { return height() > before; })) << "larger";
    ASSERT_NO_FATAL_FAILURE(Click(kind.tab, kind.fontRestore));
    EXPECT_TRUE(Eventually([&] { return height() == before; })) << "restored";
    ASSERT_NO_FATAL_FAILURE(Click(kind.tab, kind.smaller));
    EXPECT_TRUE(Eventually([&] { return height() < before; })) << "smaller";
    ASSERT_NO_FATAL_FAILURE(Click(kind.tab, kind.fontRestore));
    EXPECT_TRUE(Eventually([&] { return height() == before; })) << "restored";
}

// The style gallery: another stored style pointed at repaints the window's rows, leaving gives
// them back, choosing it keeps it.
TEST_P(RowsWindowTabTest, StyleGalleryShowsTheStyle)
{
    const RowsKind& kind = GetParam();
    ModuleWndBase* window = Open(kind.kind);
    ASSERT_NE(window, nullptr);
    const std::shared_ptr<StyleBase> light = ShippedStyle(kind.styleType, DefaultStyles::Look::Light);
    ASSERT_NE(light, nullptr);
    ASSERT_NE(kind.styleId(Mediator()), light->GetId());
    const QColor before = ShownRows::MostShown(ShownRows::Read(*window), Element::OddRows, Property::Background);
    ASSERT_TRUE(before.isValid());
    PointLeaveChoose(kind.tab, kind.styleGallery, light->GetId(), [&] {
        return ShownRows::MostShown(ShownRows::Read(*window), Element::OddRows, Property::Background) != before;
    });
    EXPECT_EQ(kind.styleId(Mediator()), light->GetId());
}

INSTANTIATE_TEST_SUITE_P(WindowTabs, RowsWindowTabTest, ::testing::ValuesIn(kRowsKinds),
                         [](const ::testing::TestParamInfo<RowsKind>& info) { return std::string(info.param.name); });
