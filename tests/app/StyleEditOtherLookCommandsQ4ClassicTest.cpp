// Every command of the style-editing tabs of the orders sheet, the session statistics, the chart
// window, the chart element, the formation, details and offers that changes the look shows its
// change on the edited window: a colour pointed at in its gallery shows on the element it names
// and not on the element beside it, leaving the gallery gives the look back, choosing it keeps it;
// a font face or size pointed at changes the element's texts only; a line type or width pointed
// at changes the grid line drawn; a check box or choice changes what it names. "Zapisz" keeps the
// change on the window, and so do loading the theme again and a restart.

#include "app/CmdTargetGeneral.h"
#include "charts/ui/ChartCommandIds.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartDataRange.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartModuleConsumer.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/details/DetailsWindow.h"
#include "modulelibs/windows/FeedWindow.h"
#include "orderssheet/engine/PriceLevelElement.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/DataSheetItemBase.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/SeriesIds.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsManager.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "providers/simfeed/SimFeedOptions.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "sessionstats/engine/StatisticsClock.h"
#include "sessionstats/ui/SessionStatisticsStyleCmdIds.h"
#include "sessionstats/ui/StatisticsTextStyle.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/StyleFormation.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTextField.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/OrdersSheetStyleCmdIds.h"
#include "styles/ui/StyleEditCmdHelper.h"
#include "tests/app/GalleryNotifications.h"
#include "tests/app/OrdersSheetDrivenBook.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/PaintedTexts.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A blue no shipped style holds, as a COLORREF (0x00BBGGRR).
constexpr std::uint32_t kBlue = 0x00E01030;
const QColor kBlueColour(0x30, 0x10, 0xE0);
// A face much narrower than the shipped ones, and a size larger than theirs.
const QString kNarrowFace = QStringLiteral("Nimbus Sans Narrow");
constexpr int kLargePoints = 20;
// The dashed and the dotted line types, and a wide line.
constexpr int kDashed = 1;
constexpr int kDotted = 2;
constexpr int kWideIndex = 3;
// A width from a width box's list.
constexpr int kBoxWidth = 5;
// A window shows its rows, and the highlights of changes, as the feed brings them.
constexpr int kFeedWaitMs = 8000;
// How much bluer than red and green a background tinted towards the blue is.
constexpr int kTintMargin = 24;

enum class Kind
{
    Sheet,
    Statistics,
    ChartWindow,
    ChartElement,
    Formation,
    Details,
    Offers,
};

enum class Control
{
    Colour,    // colour gallery
    FontName,  // font-name list
    FontSize,  // font-size list
    PenType,   // line-type list, the dashed line chosen
    DottedPenType,  // line-type list, the dotted line chosen (a line dashed by default)
    PenWidth,  // line-width list
    Toggle,    // check box
    Pick,      // a command that sets one value of a choice
    TextStyle, // a text field style of the container, in a row style's gallery
    CopyFrom,  // a text field style of the container copied into a row style (no preview)
    WidthBox,  // a width box: its list's value pointed at, the value typed
};

// What the element shows of the command's change.
enum class Shows
{
    TextColour,  // the blue as its texts' colour
    TextBack,    // the blue behind its texts
    Pixels,      // the blue anywhere in it
    Width,       // its texts' width per letter
    Height,      // its texts' height
    LinePixels,  // how much of it the line drawn in the blue covers
    Lines,       // the blue behind its texts on every line (colouring by columns)
    Tint,        // the blue laid thinly over the background (a fill the prices show through)
    Stroke,      // the blue in a thin line drawn smoothly, at least half covering its pixels
    StrokeLine,  // how much of it such a line in the blue covers, its pixels weighed by their share
    Lit,         // a background tinted towards the blue behind its texts (a row flashing)
    Unlit,       // texts on a background not tinted towards the blue (rows that no longer flash)
};

// A part of the window, as fractions of its size; alternate: every other line of texts in it
// (a row style), the lines between showing nothing of the change.
struct Place
{
    QRectF area{0, 0, 1, 1};
    bool alternate = false;
    // Only the lines of texts of this parity from the top (0 the first line's), or all.
    int parity = -1;
    // Only the line of texts holding this text, or with besideLine every line but it.
    const char* line = nullptr;
    bool besideLine = false;
};

// What a chart window's row needs on the chart before its command.
enum class ChartSetUp
{
    None,
    Rise,            // the last shown price rose against the bar before it
    Fall,            // the last shown price fell
    Indicators,      // six indicators (averages) on the price panel
    SelectedSeries,  // the price series selected
};

struct EditRow
{
    std::string name;
    Kind kind;
    std::uint32_t tab;
    std::uint32_t id;
    Control control;
    Shows shows;
    Place element;
    // The element the command leaves as it was, and what of it is read there.
    Place other;
    Shows otherShows;
    // A colour gallery whose blue is chosen first, on its tab, to draw the line or the colouring read.
    std::uint32_t first = 0;
    std::uint32_t firstTab = 0;
    // A command run on the window before its style is edited (a layout that shows the element).
    std::uint32_t before = 0;
    // The element shows the change only after the feed moved its data (a rise, a fall).
    bool quickFeed = false;
    ChartSetUp setUp = ChartSetUp::None;
};

void PrintTo(const EditRow& row, std::ostream* out)
{
    *out << row.name;
}

const Place kWhole{};

// ---- The rows ----

namespace Sheet = OrdersSheetStyleCmdIds;
namespace Statistics = SessionStatisticsStyleCmdIds;
namespace Chart = ChartStyleCmd;

// The orders sheet: the asks' table above, the price row, the bids' table below, the summary
// pane at the right.
const Place kSheetRows{{0.0, 0.56, 0.84, 0.44}, true};
const Place kSheetPriceRow{{0.0, 0.505, 0.84, 0.035}};
const Place kSheetTables{{0.0, 0.0, 0.84, 1.0}};
const Place kSheetSummary{{0.87, 0.0, 0.13, 1.0}};
// Each table with the indicators at its rows' right end.
const Place kSheetAsks{{0.0, 0.0, 0.86, 0.5}};
const Place kSheetBids{{0.0, 0.56, 0.86, 0.44}};
const Place kSheetTablesAndIndicators{{0.0, 0.0, 0.86, 1.0}};

// Rows of a row style's colours: font colours then backgrounds.
void AddTextStyleColours(std::vector<EditRow>& rows, const std::string& prefix, Kind kind, std::uint32_t tab,
                         const std::vector<std::pair<const char*, std::uint32_t>>& fonts,
                         const std::vector<std::pair<const char*, std::uint32_t>>& backs, const Place& element,
                         const Place& other)
{
    for (const auto& [name, id] : fonts)
        rows.push_back({prefix + name, kind, tab, id, Control::Colour, Shows::TextColour, element, other, Shows::TextColour});
    for (const auto& [name, id] : backs)
        rows.push_back({prefix + name, kind, tab, id, Control::Colour, Shows::TextBack, element, other, Shows::TextBack});
}

void AddFontRows(std::vector<EditRow>& rows, const std::string& prefix, Kind kind, std::uint32_t tab,
                 std::uint32_t face, std::uint32_t size, const Place& element, const Place& other)
{
    rows.push_back({prefix + "Font", kind, tab, face, Control::FontName, Shows::Width, element, other, Shows::Width});
    rows.push_back({prefix + "FontSize", kind, tab, size, Control::FontSize, Shows::Height, element, other, Shows::Height});
}

// The grid: its colour, line type and width, its two check boxes.
void AddGridRows(std::vector<EditRow>& rows, const std::string& prefix, Kind kind, std::uint32_t tab,
                 std::uint32_t horizontal, std::uint32_t vertical, std::uint32_t colour, std::uint32_t type,
                 std::uint32_t width, const Place& grid)
{
    rows.push_back({prefix + "GridColour", kind, tab, colour, Control::Colour, Shows::Pixels, grid, kWhole, Shows::TextColour});
    rows.push_back({prefix + "GridType", kind, tab, type, Control::PenType, Shows::LinePixels, grid, kWhole,
                    Shows::TextColour, colour});
    rows.push_back({prefix + "GridWidth", kind, tab, width, Control::PenWidth, Shows::LinePixels, grid, kWhole,
                    Shows::TextColour, colour});
    rows.push_back({prefix + "HorizontalGrid", kind, tab, horizontal, Control::Toggle, Shows::LinePixels, grid, kWhole,
                    Shows::TextColour, colour});
    rows.push_back({prefix + "VerticalGrid", kind, tab, vertical, Control::Toggle, Shows::LinePixels, grid, kWhole,
                    Shows::TextColour, colour});
}

void AddSheetRows(std::vector<EditRow>& rows)
{
    const Kind kind = Kind::Sheet;
    const char* names[] = {"FontColour", "FontRise", "FontFall", "FontNewOrder", "Back", "BackRise", "BackFall", "BackNewOrder"};
    const char* elements[] = {"SheetOdd", "SheetEven", "SheetPriceRow"};
    for (const Sheet::ElementIds& element : Sheet::kElements)
    {
        const std::string prefix = elements[element.relation];
        const bool price = element.relation == 2;
        const Place& place = price ? kSheetPriceRow : kSheetRows;
        const Place& other = price ? kSheetRows : kSheetPriceRow;
        // The colours plain, on a rise, on a fall and of a new order: the test moves the book.
        for (std::size_t index = 0; index < element.colours.size(); ++index)
        {
            if (element.colours[index] == 0)
                continue;
            const Shows shows = index < 4 ? Shows::TextColour : Shows::TextBack;
            rows.push_back({prefix + names[index], kind, element.tab, element.colours[index], Control::Colour, shows,
                            place, other, shows});
        }
        AddFontRows(rows, prefix, kind, element.tab, element.fontName, element.fontSize, place, other);
    }
    AddGridRows(rows, "Sheet", kind, Sheet::TAB_GENERAL, Sheet::ID_HORIZONTAL_GRID, Sheet::ID_VERTICAL_GRID,
                Sheet::ID_GRID_COLOUR, Sheet::ID_LINE_TYPE, Sheet::ID_LINE_WIDTH, kSheetTables);
    // The odd rows' background in the blue: colouring by columns puts it on every line.
    rows.push_back({"SheetColourColumns", kind, Sheet::TAB_GENERAL, Sheet::ID_COLOUR_COLUMNS, Control::Pick, Shows::Lines,
                    kSheetRows, kSheetPriceRow, Shows::TextBack, 204, Sheet::TAB_ROWS});
    // The values and the chart of the summary pane.
    for (const Sheet::SummaryColour& colour : Sheet::kSummaryColours)
        if (colour.group != Sheet::GROUP_INDICATORS)
            rows.push_back({"SheetSummary" + std::to_string(colour.id), kind, Sheet::TAB_SUMMARY_COLOURS, colour.id,
                            Control::Colour, Shows::Pixels, kSheetSummary, kSheetTables, Shows::TextBack});
    // The indicators at the rows' right end: the asks within the real supply's range, the bids
    // within the real demand's, the other rows' fill.
    const char* indicators[] = {"SheetSupplyIndicator", "SheetDemandIndicator", "SheetIndicatorFill"};
    const Place* indicatorPlaces[] = {&kSheetAsks, &kSheetBids, &kSheetTablesAndIndicators};
    const Place* besideIndicators[] = {&kSheetBids, &kSheetAsks, &kSheetSummary};
    for (const Sheet::SummaryColour& colour : Sheet::kSummaryColours)
        if (colour.group == Sheet::GROUP_INDICATORS)
            rows.push_back({indicators[colour.index], kind, Sheet::TAB_SUMMARY_COLOURS, colour.id, Control::Colour,
                            Shows::Pixels, *indicatorPlaces[colour.index], *besideIndicators[colour.index], Shows::Pixels});
    const std::uint32_t general = Sheet::TAB_GENERAL;
    rows.push_back({"SheetCursorColour", kind, general, Sheet::ID_CURSOR_COLOUR, Control::Colour, Shows::Pixels, kSheetBids,
                    kSheetSummary, Shows::Pixels});
    // The bids rise: whole rows flash in a tint of the highlight colour, or their cells show
    // their own colours of a rise; the asks stay as they were.
    rows.push_back({"SheetRowHighlightColour", kind, general, Sheet::ID_ROW_HIGHLIGHT_COLOUR, Control::Colour,
                    Shows::Lit, kSheetBids, kSheetAsks, Shows::Lit});
    rows.push_back({"SheetHighlightWholeRows", kind, general, Sheet::ID_HIGHLIGHT_WHOLE_ROWS, Control::Pick, Shows::Lit,
                    kSheetBids, kSheetAsks, Shows::Lit, Sheet::ID_ROW_HIGHLIGHT_COLOUR, general});
    rows.push_back({"SheetHighlightCells", kind, general, Sheet::ID_HIGHLIGHT_CELLS, Control::Pick, Shows::Unlit,
                    kSheetBids, kSheetAsks, Shows::Lit, Sheet::ID_ROW_HIGHLIGHT_COLOUR, general});
}

// The change of the book a sheet's row shows on: none, a rise, a fall or new orders; of the
// bids, or of the price for the price row's colours.
struct SheetChange
{
    enum
    {
        None,
        Rise,
        Fall,
        New,
    } change = None;
    bool price = false;
};

// The place of the indicators' fill among the indicator colours.
constexpr int kIndicatorFill = 2;

SheetChange SheetChangeOf(std::uint32_t id)
{
    if (id == Sheet::ID_ROW_HIGHLIGHT_COLOUR || id == Sheet::ID_HIGHLIGHT_WHOLE_ROWS || id == Sheet::ID_HIGHLIGHT_CELLS)
        return {SheetChange::Rise};
    // In the order of the elements' colours: plain, on a rise, on a fall, of a new order.
    const decltype(SheetChange::change) changes[] = {SheetChange::None, SheetChange::Rise, SheetChange::Fall,
                                                     SheetChange::New};
    for (const Sheet::ElementIds& element : Sheet::kElements)
        for (std::size_t index = 0; index < element.colours.size(); ++index)
            if (element.colours[index] == id)
                return {changes[index % 4], element.relation == 2};
    return {};
}

// What a sheet's row needs before its command: the book held and moved by the test, the cursor
// placed, changed rows flashing whole or shown cell by cell. Again after a restart.
void SetUpSheet(ModuleWndBase& window, std::uint32_t id)
{
    using OrdersSheetDrivenBook::Move;
    auto* sheet = dynamic_cast<OrderSheetMainDlg*>(&window);
    ASSERT_NE(sheet, nullptr);
    const SheetChange change = SheetChangeOf(id);
    const auto indicator = std::find_if(Sheet::kSummaryColours.begin(), Sheet::kSummaryColours.end(), [id](const auto& colour) {
        return colour.id == id && colour.group == Sheet::GROUP_INDICATORS;
    });
    if (indicator != Sheet::kSummaryColours.end())
    {
        // A range of real supply and demand a twentieth of a percent from the price: most rows
        // stand beyond it, in the indicators' fill.
        if (indicator->index == kIndicatorFill)
            sheet->Panes().SetRealBorder(PriceLevelElement::kBandKind, 0.0005);
        // The tables scrolled to their right end, where the indicators stand, as a sheet
        // narrower than its tables needs once laid out in its panel.
        QTest::qWait(300);
        for (OrderSheetTableContainer* pane :
             std::initializer_list<OrderSheetTableContainer*>{&sheet->Panes().ComplexPane(), &sheet->Panes().SecondPane()})
            pane->Table().horizontalScrollBar()->setValue(pane->Table().horizontalScrollBar()->maximum());
        return;
    }
    if (id == Sheet::ID_CURSOR_COLOUR)
    {
        // On the second bid's third cell, the table active, as a click on the cell leaves it.
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return sheet->Panes().SecondPane().SetCursorCell(2, 1); }));
        sheet->Panes().SecondPane().GetHandler().SetActive(true);
        return;
    }
    if (change.change == SheetChange::None)
        return;
    // The style the sheet follows and its editing starts from, as the user left it: changes
    // shown cell by cell, so that a cell's colour of a change shows as it is; whole rows flash,
    // as by default, for the rows of the highlight colour and of changes shown cell by cell.
    const std::shared_ptr<StyleBase> style = StyleKinds::DefaultStyle(StyleOrdersSheet::Type);
    ASSERT_NE(style, nullptr);
    if (id != Sheet::ID_ROW_HIGHLIGHT_COLOUR && id != Sheet::ID_HIGHLIGHT_CELLS)
        style->SetValue(StyleOrdersSheet::ParamHighLight, 0);
    ASSERT_TRUE(OrdersSheetDrivenBook::Hold(*sheet));
    const Move move = change.change == SheetChange::Rise ? Move::Rise : Move::Fall;
    if (change.change == SheetChange::New)
        ASSERT_TRUE(OrdersSheetDrivenBook::AddBids(*sheet, 4));
    else if (change.price)
        ASSERT_TRUE(OrdersSheetDrivenBook::MovePrice(*sheet, move));
    else
        ASSERT_TRUE(OrdersSheetDrivenBook::MoveSide(*sheet, DataSheetItemBase::kDemandSide, move));
}

// The statistics' summary: rises at the top left, falls under them, turnover at the top right,
// transactions under it; the overall bar at the bottom.
const Place kRises{{0.0, 0.15, 0.42, 0.3}};
const Place kFalls{{0.0, 0.5, 0.42, 0.28}};
const Place kTurnover{{0.42, 0.15, 0.58, 0.3}};
const Place kTransactions{{0.42, 0.5, 0.58, 0.28}};
const Place kBar{{0.0, 0.79, 1.0, 0.21}};
const Place kGrids{{0.0, 0.1, 1.0, 0.68}};

void AddStatisticsRows(std::vector<EditRow>& rows)
{
    const Kind kind = Kind::Statistics;
    struct Block
    {
        const char* name;
        std::uint32_t tab;
        std::uint32_t first;
        Place place;
        Place other;
    };
    const Block blocks[] = {
        {"StatisticsRises", 33444, Statistics::ID_RISES_BLOCK, kRises, kTurnover},
        {"StatisticsFalls", 33445, Statistics::ID_FALLS_BLOCK, kFalls, kTransactions},
        {"StatisticsTurnover", 33446, Statistics::ID_TURNOVER_BLOCK, kTurnover, kRises},
        {"StatisticsTransactions", 33447, Statistics::ID_TRANSACTIONS_BLOCK, kTransactions, kFalls},
    };
    for (const Block& block : blocks)
    {
        AddFontRows(rows, block.name, kind, block.tab, block.first + 1, block.first + 2, block.place, block.other);
        // The colours on a rise and on a fall are not used by the statistics window.
        AddTextStyleColours(rows, block.name, kind, block.tab, {{"FontColour", block.first + 3}},
                            {{"Back", block.first + 6}}, block.place, block.other);
    }
    AddGridRows(rows, "Statistics", kind, 33380, Statistics::ID_HORIZONTAL_GRID, Statistics::ID_VERTICAL_GRID,
                Statistics::ID_GRID_COLOUR, Statistics::ID_LINE_TYPE, Statistics::ID_LINE_WIDTH, kGrids);
    rows.push_back({"StatisticsHighlightColour", kind, 33380, Statistics::ID_HIGHLIGHT_COLOUR, Control::Colour,
                    Shows::TextBack, kGrids, kBar, Shows::Pixels});
    for (const auto& [name, id] : std::vector<std::pair<const char*, std::uint32_t>>{{"BarRises", Statistics::ID_BAR_RISES},
                                                                                     {"BarNoChange", Statistics::ID_BAR_NO_CHANGE},
                                                                                     {"BarFalls", Statistics::ID_BAR_FALLS},
                                                                                     {"BarBack", Statistics::ID_BAR_BACKGROUND}})
        rows.push_back({std::string("Statistics") + name, kind, 33453, id, Control::Colour, Shows::Pixels, kBar, kGrids,
                        Shows::Pixels});
    rows.push_back({"StatisticsBarFontColour", kind, 33453, Statistics::ID_BAR_FONT_COLOUR, Control::Colour,
                    Shows::TextColour, kBar, kGrids, Shows::TextColour});
    AddFontRows(rows, "StatisticsBar", kind, 33453, Statistics::ID_BAR_FONT, Statistics::ID_BAR_FONT_SIZE, kBar, kGrids);
}

// The chart: the header above, its price view and volume view, the value axis at the right,
// the time axis under each view.
const Place kChartViews{{0.0, 0.0, 0.9, 1.0}};
const Place kChartAxis{{0.9, 0.0, 0.1, 1.0}};
const Place kChartHeader{{0.0, 0.0, 1.0, 0.045}};
const Place kChartBelowHeader{{0.0, 0.05, 1.0, 0.95}};

void AddChartWindowRows(std::vector<EditRow>& rows)
{
    const Kind kind = Kind::ChartWindow;
    const std::uint32_t tab = 33309;
    const std::uint32_t others = 33632;
    AddGridRows(rows, "ChartWindow", kind, tab, Chart::ID_HORIZONTAL_GRID, Chart::ID_VERTICAL_GRID, Chart::ID_GRID_COLOUR,
                Chart::ID_GRID_TYPE, Chart::ID_GRID_WIDTH, kChartViews);
    // The period lines of the grid, where a month begins on the daily chart.
    rows.push_back({"ChartWindowSignificantGrid", kind, tab, Chart::ID_SIGNIFICANT_GRID, Control::Colour, Shows::Pixels,
                    kChartViews, kChartHeader, Shows::TextColour});
    rows.push_back({"ChartWindowBackground", kind, tab, Chart::ID_BACKGROUND, Control::Colour, Shows::TextBack, kWhole,
                    kWhole, Shows::TextColour});
    // The header's font and the axes' font each leave the other's texts as they were.
    AddFontRows(rows, "ChartWindowHeader", kind, tab, Chart::ID_HEADER_FONT, Chart::ID_HEADER_FONT_SIZE, kChartHeader,
                kChartBelowHeader);
    AddFontRows(rows, "ChartWindowAxis", kind, tab, Chart::ID_AXIS_FONT, Chart::ID_AXIS_FONT_SIZE, kChartBelowHeader,
                kChartHeader);
    // The header's instrument, and its price on a rise and on a fall.
    rows.push_back({"ChartWindowHeaderColour", kind, tab, Chart::ID_HEADER_COLOUR, Control::Colour, Shows::TextColour,
                    kChartHeader, kChartAxis, Shows::TextColour});
    rows.push_back({"ChartWindowHeaderRise", kind, tab, Chart::ID_HEADER_COLOUR_RISE, Control::Colour, Shows::TextColour,
                    kChartHeader, kChartAxis, Shows::TextColour, 0, 0, 0, false, ChartSetUp::Rise});
    rows.push_back({"ChartWindowHeaderFall", kind, tab, Chart::ID_HEADER_COLOUR_FALL, Control::Colour, Shows::TextColour,
                    kChartHeader, kChartAxis, Shows::TextColour, 0, 0, 0, false, ChartSetUp::Fall});
    // The axes' labels; the label of the last shown price on a rise and on a fall.
    rows.push_back({"ChartWindowLabelColour", kind, tab, Chart::ID_LABEL_COLOUR, Control::Colour, Shows::TextColour,
                    kChartAxis, kChartHeader, Shows::TextColour});
    const std::pair<const char*, std::uint32_t> labels[] = {{"LabelRise", Chart::ID_LABEL_COLOUR_RISE},
                                                            {"LabelFall", Chart::ID_LABEL_COLOUR_FALL},
                                                            {"LabelBackRise", Chart::ID_LABEL_BK_RISE},
                                                            {"LabelBackFall", Chart::ID_LABEL_BK_FALL}};
    for (const auto& [name, id] : labels)
    {
        const bool back = id == Chart::ID_LABEL_BK_RISE || id == Chart::ID_LABEL_BK_FALL;
        const bool rise = id == Chart::ID_LABEL_COLOUR_RISE || id == Chart::ID_LABEL_BK_RISE;
        const Shows shows = back ? Shows::TextBack : Shows::TextColour;
        rows.push_back({std::string("ChartWindow") + name, kind, tab, id, Control::Colour, shows, kChartAxis, kChartHeader,
                        shows, 0, 0, 0, false, rise ? ChartSetUp::Rise : ChartSetUp::Fall});
    }
    // Not colouring labels takes the rise's blue background off the last price's label.
    rows.push_back({"ChartWindowColourLabels", kind, tab, Chart::ID_COLOUR_LABELS, Control::Toggle, Shows::LinePixels,
                    kChartAxis, kChartHeader, Shows::TextColour, Chart::ID_LABEL_BK_RISE, 0, 0, false, ChartSetUp::Rise});
    rows.push_back({"ChartWindowIndicator", kind, tab, Chart::ID_INDICATOR, Control::Colour, Shows::Pixels, kChartViews,
                    kWhole, Shows::TextColour});
    // The marks of the axes at their labels.
    rows.push_back({"ChartWindowMarkers", kind, others, Chart::ID_MARKERS, Control::Colour, Shows::Pixels,
                    kChartBelowHeader, kChartHeader, Shows::TextColour});
    rows.push_back({"ChartWindowSeriesHighlight", kind, others, Chart::ID_SERIES_HIGHLIGHT, Control::Colour, Shows::Pixels,
                    kChartViews, kChartHeader, Shows::TextColour, 0, 0, 0, false, ChartSetUp::SelectedSeries});
    // Each of the six indicators on the chart in its own colour.
    for (std::size_t place = 0; place < std::size(Chart::ID_INDICATOR_COLOURS); ++place)
        rows.push_back({"ChartWindowIndicator" + std::to_string(place + 1), kind, others, Chart::ID_INDICATOR_COLOURS[place],
                        Control::Colour, Shows::Pixels, kChartViews, kChartHeader, Shows::TextColour, 0, 0, 0, false,
                        ChartSetUp::Indicators});
}

// The chart element edited is the price series, drawn as a line; its candles' frames and
// bodies, and the width of the bodies, on a candle chart.
constexpr int kCandleChart = 3;

void AddChartElementRows(std::vector<EditRow>& rows)
{
    const Kind kind = Kind::ChartElement;
    const std::uint32_t tab = 33361;
    rows.push_back({"ChartElementLineColour", kind, tab, Chart::ID_LINE_COLOUR, Control::Colour, Shows::Pixels,
                    kChartViews, kWhole, Shows::TextColour});
    rows.push_back({"ChartElementLineType", kind, tab, Chart::ID_LINE_TYPE, Control::PenType, Shows::LinePixels,
                    kChartViews, kWhole, Shows::TextColour, Chart::ID_LINE_COLOUR});
    rows.push_back({"ChartElementWidth", kind, tab, Chart::ID_ELEMENT_WIDTH, Control::WidthBox, Shows::LinePixels,
                    kChartViews, kWhole, Shows::TextColour, Chart::ID_LINE_COLOUR});
    // The rising bodies in the blue: a width counted in hundredths of a bar narrows them.
    rows.push_back({"ChartElementWidthType", kind, tab, Chart::ID_WIDTH_TYPE, Control::Toggle, Shows::LinePixels,
                    kChartViews, kWhole, Shows::TextColour, Chart::ID_RISE_CANDLE});
    for (const auto& [name, id] : std::vector<std::pair<const char*, std::uint32_t>>{{"RiseFrame", Chart::ID_RISE_FRAME},
                                                                                     {"FallFrame", Chart::ID_FALL_FRAME},
                                                                                     {"RiseCandle", Chart::ID_RISE_CANDLE},
                                                                                     {"FallCandle", Chart::ID_FALL_CANDLE}})
        rows.push_back({std::string("ChartElement") + name, kind, tab, id, Control::Colour, Shows::Pixels, kChartViews,
                        kWhole, Shows::TextColour});
}

// The chart type a row's chart opens with: candles for the candles' colours and the width type.
int ChartTypeOf(const EditRow& row)
{
    if (row.kind != Kind::ChartElement)
        return 0;
    switch (row.id)
    {
    case Chart::ID_WIDTH_TYPE:
    case Chart::ID_RISE_FRAME:
    case Chart::ID_FALL_FRAME:
    case Chart::ID_RISE_CANDLE:
    case Chart::ID_FALL_CANDLE: return kCandleChart;
    default: return 0;
    }
}

// The formation drawn for a row: its tool, its first and last point as fractions of the prices'
// view, and the flags set on it afterwards.
struct FormationDrawing
{
    std::uint32_t tool = 33522;  // "Linia"
    QPointF from{1.0 / 6, 0.25};
    QPointF to{5.0 / 6, 0.75};
    std::vector<std::uint32_t> flags;
};

// A line runs on past its last point to the view's right edge in its extension; its label (its
// name in a framed box joined to its first point) stands above its first point; a filled
// rectangle; a text written at one point.
FormationDrawing DrawingOf(const EditRow& row)
{
    constexpr std::uint32_t kShowLabel = 33482;
    constexpr std::uint32_t kExtendToEnd = 33483;
    constexpr std::uint32_t kRectangle = 33531;
    constexpr std::uint32_t kFill = 33616;
    constexpr std::uint32_t kText = 33538;
    switch (row.id)
    {
    case Chart::ID_EXTENSION_COLOUR:
    case Chart::ID_EXTENSION_TYPE:
    case Chart::ID_EXTENSION_WIDTH: return {33522, {1.0 / 6, 0.25}, {0.5, 0.5}, {kExtendToEnd}};
    case Chart::ID_LABEL_TEXT_COLOUR:
    case Chart::ID_LABEL_BK_COLOUR:
    case Chart::ID_LABEL_FRAME_COLOUR:
    case Chart::ID_CONNECTOR_COLOUR: return {33522, {1.0 / 6, 0.25}, {5.0 / 6, 0.75}, {kShowLabel}};
    case Chart::ID_FILL_COLOUR: return {kRectangle, {1.0 / 6, 0.25}, {5.0 / 6, 0.75}, {kFill}};
    case Chart::ID_FORMATION_FONT:
    case Chart::ID_FORMATION_FONT_SIZE:
    case Chart::ID_TEXT_COLOUR: return {kText, {1.0 / 6, 0.25}, {1.0 / 6, 0.25}, {}};
    default: return {};
    }
}

// The formation edited is a trend line drawn across the prices, or the drawing its row needs.
// Its texts and its label stand at the top left of the prices, under the header's texts; the
// value axis at the right is the element beside them.
const Place kFormationTexts{{0.05, 0.05, 0.45, 0.35}};
const Place kFormationExtension{{0.5, 0.0, 0.4, 1.0}};
const Place kFormationFill{{0.25, 0.2, 0.45, 0.3}};

void AddFormationRows(std::vector<EditRow>& rows)
{
    const Kind kind = Kind::Formation;
    const std::uint32_t tab = 33635;
    rows.push_back({"FormationBaseColour", kind, tab, Chart::ID_BASE_COLOUR, Control::Colour, Shows::Stroke, kChartViews,
                    kWhole, Shows::TextColour});
    // A formation not selected (none is after a restart) is drawn one pixel wide and smoothly.
    rows.push_back({"FormationBaseType", kind, tab, Chart::ID_BASE_TYPE, Control::PenType, Shows::StrokeLine,
                    kChartViews, kWhole, Shows::TextColour, Chart::ID_BASE_COLOUR});
    rows.push_back({"FormationBaseWidth", kind, tab, Chart::ID_BASE_WIDTH, Control::PenWidth, Shows::LinePixels,
                    kChartViews, kWhole, Shows::TextColour, Chart::ID_BASE_COLOUR});
    rows.push_back({"FormationExtensionColour", kind, tab, Chart::ID_EXTENSION_COLOUR, Control::Colour, Shows::Stroke,
                    kFormationExtension, kWhole, Shows::TextColour});
    // The extension is dashed by default: it is drawn dotted.
    rows.push_back({"FormationExtensionType", kind, tab, Chart::ID_EXTENSION_TYPE, Control::DottedPenType, Shows::StrokeLine,
                    kFormationExtension, kWhole, Shows::TextColour, Chart::ID_EXTENSION_COLOUR});
    rows.push_back({"FormationExtensionWidth", kind, tab, Chart::ID_EXTENSION_WIDTH, Control::PenWidth,
                    Shows::LinePixels, kFormationExtension, kWhole, Shows::TextColour, Chart::ID_EXTENSION_COLOUR});
    rows.push_back({"FormationFillColour", kind, tab, Chart::ID_FILL_COLOUR, Control::Colour, Shows::Tint, kFormationFill,
                    kWhole, Shows::TextColour});
    AddFontRows(rows, "Formation", kind, tab, Chart::ID_FORMATION_FONT, Chart::ID_FORMATION_FONT_SIZE, kFormationTexts,
                kChartAxis);
    rows.push_back({"FormationTextColour", kind, tab, Chart::ID_TEXT_COLOUR, Control::Colour, Shows::TextColour,
                    kFormationTexts, kChartAxis, Shows::TextColour});
    rows.push_back({"FormationLabelTextColour", kind, tab, Chart::ID_LABEL_TEXT_COLOUR, Control::Colour,
                    Shows::TextColour, kFormationTexts, kChartAxis, Shows::TextColour});
    rows.push_back({"FormationLabelBackColour", kind, tab, Chart::ID_LABEL_BK_COLOUR, Control::Colour, Shows::TextBack,
                    kFormationTexts, kChartAxis, Shows::TextBack});
    rows.push_back({"FormationLabelFrameColour", kind, tab, Chart::ID_LABEL_FRAME_COLOUR, Control::Colour,
                    Shows::Pixels, kFormationTexts, kChartAxis, Shows::TextColour});
    rows.push_back({"FormationConnectorColour", kind, tab, Chart::ID_CONNECTOR_COLOUR, Control::Colour, Shows::Pixels,
                    kFormationTexts, kChartAxis, Shows::TextColour});
}

// Details and offers: rows of a label and a value; every other row is odd.
const Place kRows{{0.0, 0.06, 1.0, 0.94}, true};
const Place kHeader{{0.0, 0.0, 1.0, 0.06}};

void AddRowStyleRows(std::vector<EditRow>& rows, const std::string& prefix, Kind kind, std::uint32_t tab,
                     std::uint32_t face, const Place& element, const Place& other, int parity)
{
    Place lines{element.area, false, parity};
    Place between{element.area, false, 1 - parity};
    AddFontRows(rows, prefix, kind, tab, face, face + 1, lines, between);
    AddTextStyleColours(rows, prefix, kind, tab, {{"FontColour", face + 2}}, {{"Back", face + 5}}, element, other);
}

void AddDetailsRows(std::vector<EditRow>& rows)
{
    AddRowStyleRows(rows, "DetailsOdd", Kind::Details, 33144, 33160, kRows, kHeader, 0);
    AddRowStyleRows(rows, "DetailsEven", Kind::Details, 33144, 33170, kRows, kHeader, 1);
    // The rise and fall colours show on the rows whose figures the test moves up or down.
    for (const auto& [prefix, face] : {std::pair{"DetailsOdd", 33160u}, std::pair{"DetailsEven", 33170u}})
        AddTextStyleColours(rows, prefix, Kind::Details, 33144, {{"FontRise", face + 3}, {"FontFall", face + 4}},
                            {{"BackRise", face + 6}, {"BackFall", face + 7}}, kRows, kHeader);
    AddGridRows(rows, "Details", Kind::Details, 33143, 33145, 33146, 33147, 33148, 33149, kRows);
}

// The offers stacked: the asks above the price row, the bids under it.
const Place kOffersPriceRow{kRows.area, false, -1, "Kurs"};
const Place kOffersBesidePriceRow{kRows.area, false, -1, "Kurs", true};

// The colours of a row style on a rise and on a fall: the rows the book's last change raised
// or lowered show them, rows of the other style never.
void AddTrendColours(std::vector<EditRow>& rows, const std::string& prefix, std::uint32_t tab, std::uint32_t fontColour,
                     const Place& element, const Place& other, std::uint32_t before = 0)
{
    const std::pair<const char*, std::uint32_t> colours[] = {
        {"FontRise", fontColour + 1}, {"FontFall", fontColour + 2}, {"BackRise", fontColour + 4}, {"BackFall", fontColour + 5}};
    for (const auto& [name, id] : colours)
    {
        const Shows shows = id < fontColour + 3 ? Shows::TextColour : Shows::TextBack;
        rows.push_back({prefix + name, Kind::Offers, tab, id, Control::Colour, shows, element, other, shows, 0, 0, before, true});
    }
}

// The feed held still for the whole row: no figures but the test's reach the details, so a rise
// or fall shows until the test moves the figures again.
void HoldFeedStill()
{
    SettingsManager store(QStringLiteral("Kelvora OnLine"));
    ::Settings& feed = *store.GetSettings(SimFeedOptions::kTreeName, false);
    feed[QStringLiteral("TickIntervalMs")] = static_cast<std::int32_t>(SimFeedOptions::kMaxIntervalMs);
    ASSERT_TRUE(store.Save(SimFeedOptions::kTreeName));
}

// Figures of the details as the test gives them: down the rows, in turn a rise on an odd row and
// on an even one, a fall on each, no change on each; every row's rise, fall or no change known.
void GiveDetailsFigures(QWidget& window)
{
    auto* details = qobject_cast<DetailsWindow*>(&window);
    if (!details)
        return;
    constexpr double kSteps[6] = {1, 1, -1, -1, 0, 0};
    CurrentState before;
    CurrentState after;
    const std::vector<ESeriesID>& order = details->RowOrder();
    for (std::size_t row = 0; row < order.size(); ++row)
    {
        before.Set(order[row], 100);
        after.Set(order[row], 100 + kSteps[row % 6]);
    }
    details->AbsorbState(before);
    details->AbsorbState(after);
    details->update();
}

void AddOffersRows(std::vector<EditRow>& rows)
{
    AddRowStyleRows(rows, "OffersOdd", Kind::Offers, 33180, 33208, kRows, kHeader, 0);
    AddRowStyleRows(rows, "OffersEven", Kind::Offers, 33180, 33218, kRows, kHeader, 1);
    // A text field style of the container chosen for a row style, or copied into it.
    for (const auto& [prefix, gallery, copyFrom] : {std::tuple{"OffersOdd", 33207u, 33216u}, std::tuple{"OffersEven", 33217u, 33226u}})
    {
        rows.push_back({std::string(prefix) + "Style", Kind::Offers, 33180, gallery, Control::TextStyle, Shows::TextBack, kRows,
                        kHeader, Shows::TextBack});
        rows.push_back({std::string(prefix) + "CopyFrom", Kind::Offers, 33180, copyFrom, Control::CopyFrom, Shows::TextBack,
                        kRows, kHeader, Shows::TextBack});
    }
    AddTrendColours(rows, "OffersOdd", 33180, 33210, {kRows.area, false, 0}, {kRows.area, false, 1});
    AddTrendColours(rows, "OffersEven", 33180, 33220, {kRows.area, false, 1}, {kRows.area, false, 0});
    AddGridRows(rows, "Offers", Kind::Offers, 33179, 33193, 33194, 33195, 33196, 33197, kRows);

    // The price row shows in the stacked layout: "Układ" first.
    const std::uint32_t stacked = OffersCmd::ID_LAYOUT;
    const std::size_t first = rows.size();
    rows.push_back({"OffersPriceRowStyle", Kind::Offers, 33179, 33205, Control::TextStyle, Shows::TextBack, kOffersPriceRow,
                    kOffersBesidePriceRow, Shows::TextBack});
    AddFontRows(rows, "OffersPriceRow", Kind::Offers, 33179, 33183, 33184, kOffersPriceRow, kOffersBesidePriceRow);
    AddTextStyleColours(rows, "OffersPriceRow", Kind::Offers, 33179, {{"FontColour", 33185}}, {{"Back", 33188}},
                        kOffersPriceRow, kOffersBesidePriceRow);
    rows.push_back({"OffersPriceRowCopyFrom", Kind::Offers, 33179, 33191, Control::CopyFrom, Shows::TextBack,
                    kOffersPriceRow, kOffersBesidePriceRow, Shows::TextBack});
    for (std::size_t index = first; index < rows.size(); ++index)
        rows[index].before = stacked;
    // The price row rises and falls with the last price.
    AddTrendColours(rows, "OffersPriceRow", 33179, 33185, kOffersPriceRow, kOffersBesidePriceRow, stacked);
}

std::vector<EditRow> AllRows()
{
    std::vector<EditRow> rows;
    AddSheetRows(rows);
    AddStatisticsRows(rows);
    AddChartWindowRows(rows);
    AddChartElementRows(rows);
    AddFormationRows(rows);
    AddDetailsRows(rows);
    AddOffersRows(rows);
    return rows;
}

// ---- What the window shows ----

struct Reading
{
    QSize size;
    std::vector<PaintedTexts::Text> texts;
    QImage image;
};

Reading Read(QWidget& window)
{
    Reading reading;
    reading.size = window.size();
    PaintedTexts painted(window.size());
    window.render(&painted);
    reading.texts = painted.Texts();
    reading.image = window.grab().toImage();
    return reading;
}

QRectF AreaOf(const Place& place, const QSize& size)
{
    return {place.area.x() * size.width(), place.area.y() * size.height(), place.area.width() * size.width(),
            place.area.height() * size.height()};
}

// The texts by line, from the top: texts of one line share their middle.
std::vector<std::vector<PaintedTexts::Text>> Lines(std::vector<PaintedTexts::Text> texts);

std::vector<PaintedTexts::Text> TextsIn(const Reading& reading, const Place& place)
{
    const QRectF area = AreaOf(place, reading.size);
    std::vector<PaintedTexts::Text> texts;
    for (const PaintedTexts::Text& text : reading.texts)
        if (area.contains(text.box.center()) && !text.text.trimmed().isEmpty())
            texts.push_back(text);
    if (place.parity >= 0)
    {
        const auto lines = Lines(texts);
        texts.clear();
        for (std::size_t index = std::size_t(place.parity); index < lines.size(); index += 2)
            texts.insert(texts.end(), lines[index].begin(), lines[index].end());
    }
    if (!place.line)
        return texts;
    const auto lines = Lines(texts);
    texts.clear();
    for (const auto& line : lines)
    {
        const bool holds = std::any_of(line.begin(), line.end(), [&](const auto& text) { return text.text == place.line; });
        if (holds != place.besideLine)
            texts.insert(texts.end(), line.begin(), line.end());
    }
    return texts;
}

std::vector<std::vector<PaintedTexts::Text>> Lines(std::vector<PaintedTexts::Text> texts)
{
    std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a.box.center().y() < b.box.center().y(); });
    std::vector<std::vector<PaintedTexts::Text>> lines;
    double middle = -1e9;
    for (const PaintedTexts::Text& text : texts)
    {
        if (lines.empty() || text.box.center().y() - middle > text.box.height() / 2)
        {
            lines.emplace_back();
            middle = text.box.center().y();
        }
        lines.back().push_back(text);
    }
    return lines;
}

// The colour of the change: the blue, or the background of a text field style chosen.
bool IsBlue(const PaintedTexts::Text& text, Shows shows, const QColor& colour = kBlueColour)
{
    return (shows == Shows::TextColour ? text.colour : text.background) == colour;
}

int BluePixels(const Reading& reading, const Place& place)
{
    const QRect area = AreaOf(place, reading.size).toAlignedRect() & reading.image.rect();
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += reading.image.pixelColor(x, y) == kBlueColour ? 1 : 0;
    return count;
}

// Pixels the blue covers by a share from `least` to `most` over the window's commonest colour,
// its background: a fill laid thinly over it, or a line drawn smoothly; weighed: the sum of the
// shares, which grows with the length of such a line.
double CoveredPixels(const Reading& reading, const Place& place, double least, double most, bool weighed = false)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < reading.image.height(); ++y)
        for (int x = 0; x < reading.image.width(); ++x)
            ++counts[reading.image.pixel(x, y)];
    if (counts.empty())
        return 0;
    const QColor back(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first);
    const int blue[] = {kBlueColour.red(), kBlueColour.green(), kBlueColour.blue()};
    const int under[] = {back.red(), back.green(), back.blue()};
    // The share each channel tells; a channel where the blue and the background are close tells none.
    const auto covered = [&](const QColor& pixel) -> double {
        const int channels[] = {pixel.red(), pixel.green(), pixel.blue()};
        double low = 2.0;
        double high = -1.0;
        for (int c = 0; c < 3; ++c)
        {
            const int span = blue[c] - under[c];
            if (std::abs(span) < 32)
            {
                if (std::abs(channels[c] - under[c]) > std::abs(span) + 8)
                    return 0;
                continue;
            }
            const double share = double(channels[c] - under[c]) / span;
            low = std::min(low, share);
            high = std::max(high, share);
        }
        if (high < low || high - low > 0.1 || low < least - 0.04 || high > most + 0.04)
            return 0;
        return weighed ? (low + high) / 2 : 1;
    };
    const QRect area = AreaOf(place, reading.size).toAlignedRect() & reading.image.rect();
    double count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += covered(reading.image.pixelColor(x, y));
    return count;
}

// How much of the change the place shows: blue texts or pixels, the texts' size.
double Measure(const Reading& reading, const Place& place, Shows shows, const QColor& colour = kBlueColour)
{
    const std::vector<PaintedTexts::Text> texts = TextsIn(reading, place);
    switch (shows)
    {
    case Shows::TextColour:
    case Shows::TextBack:
        return double(std::count_if(texts.begin(), texts.end(), [&](const auto& text) { return IsBlue(text, shows, colour); }));
    case Shows::Pixels:
    case Shows::LinePixels:
        return BluePixels(reading, place);
    case Shows::Tint:
        // A fill a quarter thick.
        return CoveredPixels(reading, place, 0.25, 0.25);
    case Shows::Stroke:
        return CoveredPixels(reading, place, 0.5, 1.0);
    case Shows::StrokeLine:
        return CoveredPixels(reading, place, 0.15, 1.0, true);
    case Shows::Width:
    {
        double width = 0;
        int letters = 0;
        for (const PaintedTexts::Text& text : texts)
        {
            width += text.box.width();
            letters += int(text.text.size());
        }
        return letters ? width / letters : 0;
    }
    case Shows::Height:
    {
        double height = 0;
        for (const PaintedTexts::Text& text : texts)
            height = std::max(height, text.box.height());
        return height;
    }
    case Shows::Lit:
    case Shows::Unlit:
        return double(std::count_if(texts.begin(), texts.end(), [shows](const auto& text) {
            const QColor& back = text.background;
            return (back.blue() >= std::max(back.red(), back.green()) + kTintMargin) == (shows == Shows::Lit);
        }));
    case Shows::Lines:
    {
        const auto lines = Lines(texts);
        return double(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return std::any_of(line.begin(), line.end(), [](const auto& text) { return IsBlue(text, Shows::TextBack); });
        }));
    }
    }
    return 0;
}

// A row style's change shows on every other line of the place at most: the lines between show
// nothing of it.
bool OnAlternateLinesOnly(const Reading& reading, const Place& place, Shows shows, const QColor& colour = kBlueColour)
{
    const auto lines = Lines(TextsIn(reading, place));
    std::set<std::size_t> parities;
    for (std::size_t index = 0; index < lines.size(); ++index)
        if (std::any_of(lines[index].begin(), lines[index].end(), [&](const auto& text) { return IsBlue(text, shows, colour); }))
            parities.insert(index % 2);
    return parities.size() <= 1;
}

bool ShowsBlue(Shows shows)
{
    return shows == Shows::TextColour || shows == Shows::TextBack || shows == Shows::Pixels || shows == Shows::Tint ||
           shows == Shows::Stroke || shows == Shows::Lit || shows == Shows::Unlit;
}

class StyleEditOtherLookCommandsTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<EditRow>
{
protected:
    void SetUp() override
    {
        if (GetParam().kind == Kind::Details)
        {
            ASSERT_NO_FATAL_FAILURE(HoldFeedStill());
        }
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
    }

    static void Settle() { QTest::qWait(300); }

    void Command(std::uint32_t id)
    {
        ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
    }

    // The kind's window, opened as the user opens it, with its data in.
    void Open()
    {
        const EditRow& row = GetParam();
        if (row.quickFeed)
            ASSERT_NO_FATAL_FAILURE(QuickenFeed());
        switch (row.kind)
        {
        case Kind::Sheet: window = OpenStyledWindow(StyledKind::Sheet, Mediator(), Frame()); break;
        case Kind::Statistics: window = OpenStyledWindow(StyledKind::Statistics, Mediator(), Frame()); break;
        case Kind::Details: window = OpenStyledWindow(StyledKind::Details, Mediator(), Frame()); break;
        case Kind::Offers: window = OpenStyledWindow(StyledKind::Offers, Mediator(), Frame()); break;
        case Kind::ChartWindow:
        case Kind::ChartElement:
        case Kind::Formation: ASSERT_NO_FATAL_FAILURE(OpenChart()); break;
        }
        ASSERT_NE(window, nullptr);
        GiveDetailsFigures(*window);
        window->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == window; }));
        if (row.quickFeed)
            ASSERT_TRUE(qobject_cast<FeedWindow*>(window.data())->SetAsset(LiquidInstrument()));
        if (row.before)
            ASSERT_NO_FATAL_FAILURE(Command(row.before));
        TestApplication::ProcessEventsUntil([&] { return Read(*window).texts.size() > 8; }, kFeedWaitMs);
        if (row.kind == Kind::Sheet)
        {
            ASSERT_NO_FATAL_FAILURE(SetUpSheet(*window, row.id));
        }
        Settle();
        ASSERT_NO_FATAL_FAILURE(SetUpChart());
    }

    // A share that changes hands several times a second and whose price moves by many of its
    // steps in a session.
    Asset LiquidInstrument() const
    {
        const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
        const auto liquid = std::find_if(assets.begin(), assets.end(),
                                         [](const Asset& asset) { return asset.GetShortName() == QLatin1String("CZW"); });
        return liquid == assets.end() ? assets.front() : *liquid;
    }

    // A text field style of the container whose background the window shows nowhere: the change
    // of a row style gallery or copy-from row, read as that background.
    void PickTextField()
    {
        const Reading reading = Read(*window);
        std::deque<std::shared_ptr<StyleBase>> fields;
        StylesContainer::Instance().GetAllStylesOfKind(StyleTextField::Type, fields);
        for (const std::shared_ptr<StyleBase>& field : fields)
        {
            const QColor back = ColorRef(quint32(field->GetValue(StyleTextField::ParamBkColor))).ToQColor(Qt::white);
            if (field->GetId() != StyleBase::kOwnStyleId && Measure(reading, kWhole, Shows::TextBack, back) == 0)
            {
                fieldId = field->GetId();
                shown = back;
                return;
            }
        }
        FAIL() << "no text field style of a background the window does not show";
    }

    // A daily chart of the prices drawn as a line; for a formation, a trend line drawn across them.
    void OpenChart()
    {
        auto* charts = static_cast<ChartModuleConsumer*>(Mediator().GetConsumerManager()->GetChartConsumer());
        ProviderBase* provider = Mediator().GetDefaultProvider();
        Asset asset = provider->GetAllAssets().front();
        asset.SetProvider(provider);
        if (GetParam().setUp == ChartSetUp::Indicators)
            ASSERT_NO_FATAL_FAILURE(OpenChartWithIndicators(*charts, asset));
        else
            ASSERT_TRUE(charts->OpenNewChart(Mediator().GetActivePanelView(), asset,
                                             std::make_shared<DataRequestParams>(DataRequestParams::kDay, 1, 120),
                                             std::make_shared<ShowedRange>(), ChartTypeOf(GetParam()), ETimeAxisType{}));
        ChartWindow* chart = charts->ActiveChart();
        ASSERT_NE(chart, nullptr);
        window = chart;
        if (GetParam().kind != Kind::Formation)
            return;
        chart->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == chart; }));
        // Drawn with the mouse, its flags set on its tab.
        const FormationDrawing drawing = DrawingOf(GetParam());
        Command(drawing.tool);
        const ChartLayout layout(chart->Document(), chart->Bars(), chart->rect());
        const QRect prices = layout.Views().front().rect;
        const auto at = [&](const QPointF& fraction) {
            return prices.topLeft() + QPoint(qRound(prices.width() * fraction.x()), qRound(prices.height() * fraction.y()));
        };
        const QPoint from = at(drawing.from);
        const QPoint to = at(drawing.to);
        QTest::mousePress(chart, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4 && to != from; ++step)
            QTest::mouseMove(chart, from + (to - from) * step / 4);
        QTest::mouseRelease(chart, Qt::LeftButton, {}, to);
        TestApplication::ProcessEventsUntil([&] { return chart->Document().activeFormation >= 0; });
        for (const std::uint32_t flag : drawing.flags)
            Command(flag);
    }

    // The daily chart of the prices with five averages besides its own, as a window file keeps
    // them.
    void OpenChartWithIndicators(ChartModuleConsumer& charts, const Asset& asset)
    {
        DataRequestParams request(DataRequestParams::kDay, 1, 120);
        ShowedRange range;
        ChartDataRange::Resolve(request, range);
        ChartDocument document = ChartDocument::Standard(asset.GetProvider()->GetName(), asset.GetShortName(),
                                                         asset.GetMarket(), request, range, 0);
        for (const int period : {5, 10, 35, 50, 70})
            document.series.push_back({document.nextId++, ChartSeries::Average, 0, document.views.front().id, false, true,
                                       0.0, period});
        ::Settings node;
        document.Save(node);
        const QString path = QDir(home.Path()).filePath(QStringLiteral("wskazniki.q4c"));
        ASSERT_TRUE(node.SaveToFile(path, QStringLiteral("Settings")));
        ASSERT_TRUE(charts.OpenWindowFromFile(Mediator().GetActivePanelView(), path, false));
    }

    // What the row needs on the chart: the last shown price risen or fallen (once: the window
    // keeps its shown range), the price series selected (again after a restart: a selection is
    // not kept).
    void SetUpChart()
    {
        auto* chart = qobject_cast<ChartWindow*>(window.data());
        switch (GetParam().setUp)
        {
        case ChartSetUp::Rise:
        case ChartSetUp::Fall:
            if (!restarted)
            {
                ASSERT_NO_FATAL_FAILURE(ShowUpTo(*chart, GetParam().setUp == ChartSetUp::Rise ? 1 : -1));
            }
            break;
        case ChartSetUp::SelectedSeries: ASSERT_NO_FATAL_FAILURE(SelectPrice(*chart)); break;
        case ChartSetUp::None:
        case ChartSetUp::Indicators: break;
        }
        Settle();
    }

    // Zoomed with the zoom tool to end at a bar that moved the way asked, as did the bars on
    // either side of it: one bar more or less at the end (the session's live bar) reads the same.
    void ShowUpTo(ChartWindow& chart, int direction)
    {
        const ChartBars& bars = chart.Bars();
        const auto moved = [&](int bar) { return (bars.At(bar).close - bars.At(bar - 1).close) * direction > 0; };
        int last = bars.Count() - 3;
        while (last > 40 && !(moved(last - 1) && moved(last) && moved(last + 1)))
            --last;
        ASSERT_GT(last, 40) << "no run of three such bars";
        const ChartLayout layout(chart.Document(), bars, chart.rect());
        const int y = layout.Views().front().rect.center().y();
        const QPoint from(qRound(layout.BarX(last - 40)), y);
        const QPoint to(qRound(layout.BarX(last)), y);
        ASSERT_NO_FATAL_FAILURE(Command(ChartCommandIds::ID_ZOOM_TOOL));
        QTest::mousePress(&chart, Qt::LeftButton, {}, from);
        QTest::mouseMove(&chart, (from + to) / 2);
        QTest::mouseMove(&chart, to);
        QTest::mouseRelease(&chart, Qt::LeftButton, {}, to);
        ASSERT_NO_FATAL_FAILURE(Command(ChartCommandIds::ID_ZOOM_TOOL));
        const ChartLayout zoomed(chart.Document(), bars, chart.rect());
        ASSERT_EQ(zoomed.LastBar(), last);
    }

    // A click on the price line, where the average runs apart from it.
    void SelectPrice(ChartWindow& chart)
    {
        const ChartDocument& document = chart.Document();
        const ChartLayout layout(document, chart.Bars(), chart.rect());
        const ChartLayout::ViewArea& prices = layout.Views().front();
        for (int bar = layout.LastBar() - 5; bar > layout.FirstBar() + 5 && document.selectedSeries != document.MainSeries()->id;
             bar -= 3)
        {
            const QPoint at(qRound(layout.BarX(bar)),
                            qRound(layout.ValueY(prices, prices.right, chart.Bars().At(bar).close)));
            QTest::mouseClick(&chart, Qt::LeftButton, {}, at);
        }
        ASSERT_EQ(document.selectedSeries, document.MainSeries()->id) << "the price series could not be selected";
    }

    // The window's own style edited, its tab of the row selected.
    void EnterEditing()
    {
        const EditRow& row = GetParam();
        switch (row.kind)
        {
        case Kind::Sheet: Command(OrdersSheetCommandIds::ID_EDIT_STYLE); break;
        case Kind::Statistics: Command(CmdTargetGeneral::ID_STATISTICS_STYLE); break;
        case Kind::ChartWindow: Command(ChartCommandIds::ID_WINDOW_STYLE); break;
        case Kind::ChartElement: Command(ChartCommandIds::ID_SERIES_STYLE); break;
        case Kind::Details: Command(DetailsCmd::ID_EDIT_STYLE); break;
        case Kind::Offers: Command(OffersCmd::ID_EDIT_STYLE); break;
        case Kind::Formation:
        {
            const StyledWindowKind formation{"Formation", StyledKind::Chart, StyleFormation::Type, "formacji",
                                             Chart::ID_FORMATION_DISCARD};
            ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(
                Mediator(), formation, ShippedStyle(StyleFormation::Type, DefaultStyles::Look::Dark)));
            break;
        }
        }
        ASSERT_TRUE(handler->IsInEditMode());
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        RibbonTabBase* tab = ribbon->FindTab(row.tab);
        ASSERT_NE(tab, nullptr) << row.tab;
        ASSERT_TRUE(tab->IsVisible());
        ribbon->SetCurrentTab(tab);
        Settle();
    }

    std::uint32_t SaveId() const
    {
        switch (GetParam().kind)
        {
        case Kind::Sheet: return Sheet::ID_SAVE;
        case Kind::Statistics: return Statistics::ID_SAVE;
        case Kind::ChartWindow: return Chart::ID_WINDOW_SAVE;
        case Kind::ChartElement: return Chart::ID_ELEMENT_SAVE;
        case Kind::Formation: return Chart::ID_FORMATION_SAVE;
        case Kind::Details: return 33155;
        case Kind::Offers: return 33203;
        }
        return 0;
    }

    // The list or gallery of the command as the ribbon fills it, the item of the change at `chosen`.
    void Fill(GalleryControl& gallery, Control control, int& chosen) const
    {
        switch (control)
        {
        case Control::TextStyle:
        case Control::CopyFrom:
            gallery.AddItem(static_cast<std::uint32_t>(fieldId), QStringLiteral("pole tekstowe"));
            chosen = 0;
            return;
        case Control::Colour:
            gallery.AddItem(kBlue, QStringLiteral("niebieski"));
            chosen = 0;
            return;
        case Control::FontName:
            gallery.AddItem(0, kNarrowFace);
            chosen = 0;
            return;
        case Control::FontSize:
            for (const int points : StyleEditCmdHelper::kFontSizes)
            {
                if (points == kLargePoints)
                    chosen = gallery.GetItemCount();
                gallery.AddItem(static_cast<std::uint32_t>(points), QString::number(points));
            }
            return;
        case Control::PenType:
        case Control::DottedPenType:
            for (int type = 0; type < 5; ++type)
                gallery.AddItem(static_cast<std::uint32_t>(type), QString::number(type));
            chosen = control == Control::PenType ? kDashed : kDotted;
            return;
        case Control::PenWidth:
            for (int width = 1; width <= 7; ++width)
                gallery.AddItem(static_cast<std::uint32_t>(width), QString::number(width));
            chosen = kWideIndex;
            return;
        case Control::WidthBox:
            for (const int width : {1, 2, 5, 10, 20, 50, 75, 100})
            {
                if (width == kBoxWidth)
                    chosen = gallery.GetItemCount();
                gallery.AddItem(static_cast<std::uint32_t>(width), QString::number(width));
            }
            return;
        case Control::Toggle:
        case Control::Pick:
            return;
        }
    }

    void Notify(std::uint32_t id, Control control, int code, bool hovered)
    {
        GalleryControl gallery(id);
        int chosen = -1;
        Fill(gallery, control, chosen);
        gallery.SetSelectedItem(hovered ? chosen : -1);
        NotifyInfo info(id, code, &gallery);
        ASSERT_TRUE(Frame().OnCmdMsg(id, code, &info)) << id << " " << code;
    }

    void Point() { Notify(GetParam().id, GetParam().control, NotifyCodes::GalleryPreviewChange, true); }
    void Leave() { Notify(GetParam().id, GetParam().control, NotifyCodes::GalleryPreviewCancel, false); }
    void Choose()
    {
        const EditRow& row = GetParam();
        if (row.control == Control::Toggle || row.control == Control::Pick)
            return Command(row.id);
        // A copy-from gallery previews nothing: a click copies.
        if (row.control != Control::CopyFrom)
            ASSERT_NO_FATAL_FAILURE(Notify(row.id, row.control, NotifyCodes::GalleryPreviewChange, true));
        if (row.control != Control::WidthBox)
            return Notify(row.id, row.control, NotifyCodes::Execute, true);
        // The box takes the value as its text.
        RibbonComboBoxControl box(row.id);
        box.SetEditText(QString::number(kBoxWidth));
        NotifyInfo info(row.id, NotifyCodes::Execute, &box);
        ASSERT_TRUE(Frame().OnCmdMsg(row.id, NotifyCodes::Execute, &info)) << row.id;
    }

    // The blue chosen first in the gallery the row names.
    void ChooseFirst()
    {
        const std::uint32_t id = GetParam().first;
        if (id == 0)
            return;
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        RibbonTabBase* shown = ribbon->GetSelectedTab();
        if (GetParam().firstTab)
            ribbon->SetCurrentTab(ribbon->FindTab(GetParam().firstTab));
        ASSERT_NO_FATAL_FAILURE(Notify(id, Control::Colour, NotifyCodes::GalleryPreviewChange, true));
        ASSERT_NO_FATAL_FAILURE(Notify(id, Control::Colour, NotifyCodes::Execute, true));
        ribbon->SetCurrentTab(shown);
        Settle();
    }

    double Element(const Reading& reading) const { return Measure(reading, GetParam().element, GetParam().shows, shown); }
    double Other(const Reading& reading) const { return Measure(reading, GetParam().other, GetParam().otherShows, shown); }

    // The change as the window shows it, against the reading before it (same data: nothing let
    // in between), or, for a blue, by itself.
    bool Changed(const Reading& now, const Reading& before) const
    {
        const EditRow& row = GetParam();
        const double element = Element(now);
        const double was = Element(before);
        switch (row.shows)
        {
        case Shows::TextColour:
        case Shows::TextBack:
        case Shows::Pixels:
        case Shows::Tint:
        case Shows::Stroke:
        case Shows::Lit:
        case Shows::Unlit:
            return element > 0 && (!row.element.alternate || OnAlternateLinesOnly(now, row.element, row.shows, shown));
        case Shows::Width: return element < was * 0.95;
        case Shows::Height: return element > was + 2;
        case Shows::StrokeLine:
            // Dashes and dots of a smooth line, their ends capped, differ by less in the ink they lay.
            return std::abs(element - was) > was * 0.1;
        case Shows::LinePixels:
            if (row.control == Control::Toggle)
                return element != was;
            return row.control == Control::PenWidth ? element > was * 1.25 : std::abs(element - was) > was * 0.2;
        case Shows::Lines: return element >= 3 && element == double(Lines(TextsIn(now, row.element)).size());
        }
        return false;
    }

    // The change kept where the data may have moved on: a blue shown, or a size or line as the
    // saved window showed it.
    bool Kept(const Reading& now, double saved) const
    {
        const EditRow& row = GetParam();
        const double element = Element(now);
        if (ShowsBlue(row.shows))
            return element > 0 && (!row.element.alternate || OnAlternateLinesOnly(now, row.element, row.shows, shown));
        if (row.shows == Shows::Lines)
            return element >= 3 && element == double(Lines(TextsIn(now, row.element)).size());
        if (row.shows == Shows::LinePixels || row.shows == Shows::StrokeLine)
            return restarted ? (element > 0) == (saved > 0) : std::abs(element - saved) <= saved * 0.05;
        return std::abs(element - saved) <= saved * 0.03;
    }

    // After a restart the data and the range shown differ: a line's length is not comparable.
    bool restarted = false;

    // Lets the feed in until the window shows the change: rises, falls and new orders come with it.
    bool WaitForChange(const Reading& before)
    {
        if (!ShowsBlue(GetParam().shows))
            return Changed(Read(*window), before);
        return TestApplication::ProcessEventsUntil([&] { return Changed(Read(*window), before); }, kFeedWaitMs);
    }

    // The element beside it as before, or showing none of the blue.
    void ExpectOtherAsBefore(const Reading& now, const Reading& before, const char* when) const
    {
        if (ShowsBlue(GetParam().otherShows))
            EXPECT_EQ(Other(now), 0) << when << ": the element beside it shows the blue";
        else
            EXPECT_NEAR(Other(now), Other(before), 0.01) << when << ": the element beside it changed";
    }

    std::vector<ModuleWndBase*> KindWindows(const QString& module) const
    {
        std::vector<ModuleWndBase*> windows;
        for (ModuleWndBase* shown : ActivePanel()->GetModuleWindows())
            if (PanelView::IsOpen(*shown) && shown->GetModule() && shown->GetModule()->GetModuleName() == module)
                windows.push_back(shown);
        return windows;
    }

    QPointer<ModuleWndBase> window;
    // What the change shows: the blue, or the background of the text field style chosen.
    QColor shown = kBlueColour;
    int fieldId = StyleBase::kOwnStyleId;
};
}

TEST_P(StyleEditOtherLookCommandsTest, TheEditedWindowShowsTheChangeOnTheElementItNamesAndKeepsItSaved)
{
    const EditRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(EnterEditing());
    ASSERT_NO_FATAL_FAILURE(ChooseFirst());
    if (row.control == Control::TextStyle || row.control == Control::CopyFrom)
        ASSERT_NO_FATAL_FAILURE(PickTextField());
    if (!ShowsBlue(row.shows))
        TestApplication::ProcessEventsUntil([&] { return Element(Read(*window)) > 0; }, kFeedWaitMs);
    const Reading before = Read(*window);
    if (ShowsBlue(row.shows))
    {
        ASSERT_EQ(Element(before), 0) << "the blue shows before the command";
    }
    else
    {
        ASSERT_GT(Element(before), 0) << "the element shows nothing to read";
    }

    const bool previews = row.control != Control::Toggle && row.control != Control::Pick && row.control != Control::CopyFrom;
    if (previews)
    {
        // Pointed at: the element shows it, the element beside it does not; left: as before.
        ASSERT_NO_FATAL_FAILURE(Point());
        EXPECT_TRUE(WaitForChange(before)) << "pointed at: " << Element(Read(*window)) << ", before " << Element(before);
        const Reading pointed = Read(*window);
        ExpectOtherAsBefore(pointed, before, "pointed at");
        ASSERT_NO_FATAL_FAILURE(Leave());
        const Reading left = Read(*window);
        if (ShowsBlue(row.shows))
            EXPECT_EQ(Element(left), 0) << "left";
        else
            EXPECT_NEAR(Element(left), Element(before), Element(before) * 0.01) << "left";
    }
    // Chosen: shown, and only there; a check box or choice given again gives the look back.
    const Reading unchanged = Read(*window);
    ASSERT_NO_FATAL_FAILURE(Choose());
    EXPECT_TRUE(WaitForChange(unchanged)) << "chosen: " << Element(Read(*window)) << ", before " << Element(unchanged);
    ExpectOtherAsBefore(Read(*window), unchanged, "chosen");
    if (row.control == Control::Toggle)
    {
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const Reading back = Read(*window);
        EXPECT_EQ(Element(back), Element(unchanged)) << "given again";
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
    }
    if (HasFailure())
        return;

    // Saved: the window keeps it, through loading the theme again and a restart.
    ASSERT_NO_FATAL_FAILURE(Command(SaveId()));
    ASSERT_FALSE(handler->IsInEditMode());
    Settle();
    const double saved = Element(Read(*window));
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Kept(Read(*window), saved); }, kFeedWaitMs))
        << "saved: " << Element(Read(*window));
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
    Settle();
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Kept(Read(*window), saved); }, kFeedWaitMs))
        << "the theme loaded again: " << Element(Read(*window)) << ", saved " << saved;

    const QString module = window->GetModule()->GetModuleName();
    const QSize savedSize = Read(*window).size;
    Exit();
    ASSERT_TRUE(Start());
    Frame().OnActivateApp(true);
    ShowFrame();
    const std::vector<ModuleWndBase*> restarted = KindWindows(module);
    ASSERT_FALSE(restarted.empty());
    window = restarted.front();
    GiveDetailsFigures(*window);
    this->restarted = true;
    // At the size it was saved at: a sheet narrower than its table scrolls its right edge away.
    window->resize(savedSize);
    window->ForceActivate();
    if (row.kind == Kind::Sheet)
    {
        TestApplication::ProcessEventsUntil([&] { return Read(*window).texts.size() > 8; }, kFeedWaitMs);
        ASSERT_NO_FATAL_FAILURE(SetUpSheet(*window, row.id));
    }
    Settle();
    ASSERT_NO_FATAL_FAILURE(SetUpChart());
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Kept(Read(*window), saved); }, kFeedWaitMs))
        << "restarted: " << Element(Read(*window)) << ", saved " << saved;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, StyleEditOtherLookCommandsTest, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<EditRow>& info) { return info.param.name; });

// ---- The statistics' change highlights ----
//
// "Gradient", "Animuj" and "Wytłuszczaj zmiany" change how the statistics light a row whose
// instrument changed. The statistics' clock is the test's and stands still: a change stays lit
// at full strength until the test moves the clock on.

namespace
{
class StillClock : public StatisticsClock
{
public:
    std::uint32_t TickCount() const override { return tick.load(); }

    std::atomic<std::uint32_t> tick{1000000};
};

// What the toggle shows on the lit rows: a gradient in place of the flat colour; the colour
// faded halfway into the background 2250 ms after the change (a fade runs from 2000 to 2500 ms);
// no light at all (the highlight type's only bit cleared: the statistics paint no bold texts).
enum class Lit
{
    Gradient,
    Fading,
    Off,
};

struct HighlightRow
{
    std::string name;
    std::uint32_t id;
    Lit lit;
};

void PrintTo(const HighlightRow& row, std::ostream* out)
{
    *out << row.name;
}

constexpr std::uint32_t kHalfFaded = 2250;

// The grids' texts by their background: the flat blue, the blue faded halfway into the
// background, another shade between the two.
struct Lighting
{
    int texts = 0;
    int flat = 0;
    int halfway = 0;
    int shaded = 0;
};

std::ostream& operator<<(std::ostream& out, const Lighting& lighting)
{
    return out << "{texts " << lighting.texts << ", flat " << lighting.flat << ", halfway " << lighting.halfway
               << ", shaded " << lighting.shaded << "}";
}

// Between the background and the blue, a part of the way from one to the other.
bool OnTheWay(const QColor& colour, const QColor& background)
{
    const int blue[3] = {kBlueColour.red(), kBlueColour.green(), kBlueColour.blue()};
    const int back[3] = {background.red(), background.green(), background.blue()};
    const int shown[3] = {colour.red(), colour.green(), colour.blue()};
    // The part of the way along the channel that moves most, checked on every channel.
    int widest = 0;
    for (int channel = 1; channel < 3; ++channel)
        if (std::abs(blue[channel] - back[channel]) > std::abs(blue[widest] - back[widest]))
            widest = channel;
    const double part = double(shown[widest] - back[widest]) / double(blue[widest] - back[widest]);
    if (part <= 0.03 || part >= 0.97)
        return false;
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(back[channel] + part * (blue[channel] - back[channel]) - shown[channel]) > 3)
            return false;
    return true;
}

class StatisticsHighlightTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<HighlightRow>
{
protected:
    StatisticsHighlightTest() { StatisticsClock::ReplaceSystem(&clock); }
    ~StatisticsHighlightTest() override { StatisticsClock::ReplaceSystem(nullptr); }

    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
        const std::shared_ptr<StyleBase> style = ShippedStyle(StyleSessionStatistics::Type, DefaultStyles::Look::Dark);
        ASSERT_NE(style, nullptr);
        for (int relation = 0; relation < 4; ++relation)
            backgrounds.insert(StatisticsTextStyle::BkColor(style->GetRelatedStyle(relation).get()).rgb());
    }

    void Command(std::uint32_t id) { GalleryNotifications::Command(Frame(), id); }

    // The window open, its style edited with changes lit in the blue, every change lit.
    void OpenLit()
    {
        window = OpenStyledWindow(StyledKind::Statistics, Mediator(), Frame());
        ASSERT_NE(window, nullptr);
        window->ForceActivate();
        ASSERT_NO_FATAL_FAILURE(Command(CmdTargetGeneral::ID_STATISTICS_STYLE));
        ASSERT_TRUE(handler->IsInEditMode());
        QuorvantaRibbonBar* ribbon = Frame().GetRibbonBar();
        ribbon->SetCurrentTab(ribbon->FindTab(33380));
        // This gallery's click is a preview then its execute.
        GalleryNotifications::Point(Frame(), Statistics::ID_HIGHLIGHT_COLOUR, GalleryNotifications::kBlue);
        ASSERT_TRUE(GalleryNotifications::Notify(Frame(), Statistics::ID_HIGHLIGHT_COLOUR, NotifyCodes::Execute,
                                                 GalleryNotifications::kBlue));
        ASSERT_TRUE(Until([](const Lighting& now) { return now.flat > 0 && now.shaded == 0 && now.halfway == 0; }))
            << "lit flat: " << Light();
    }

    Lighting Light() const
    {
        Lighting lighting;
        const Reading reading = Read(*window);
        for (const PaintedTexts::Text& text : TextsIn(reading, kGrids))
        {
            ++lighting.texts;
            if (text.background == kBlueColour)
            {
                ++lighting.flat;
                continue;
            }
            for (const QRgb background : backgrounds)
            {
                const QColor back = QColor::fromRgb(background);
                const QColor half((kBlueColour.red() + back.red()) / 2, (kBlueColour.green() + back.green()) / 2,
                                  (kBlueColour.blue() + back.blue()) / 2);
                if (text.background == half)
                {
                    ++lighting.halfway;
                    break;
                }
                if (OnTheWay(text.background, back))
                {
                    ++lighting.shaded;
                    break;
                }
            }
        }
        return lighting;
    }

    bool Until(const std::function<bool(const Lighting&)>& condition, int timeoutMs = kFeedWaitMs) const
    {
        return TestApplication::ProcessEventsUntil([&] { return condition(Light()); }, timeoutMs);
    }

    // The rows lit as the toggle chosen shows them.
    bool ShowsChosen()
    {
        switch (GetParam().lit)
        {
        case Lit::Gradient:
            return Until([](const Lighting& now) { return now.shaded + now.halfway > 0 && now.flat == 0; });
        case Lit::Fading:
            // The clock moved on to halfway through the fade of the changes lit so far; the next
            // statistics may clear their marks first, so the clock moves on from the next ones.
            for (int attempt = 0; attempt < 5; ++attempt)
            {
                if (Until([](const Lighting& now) { return now.halfway > 0; }, 500))
                    return true;
                if (!Until([](const Lighting& now) { return now.flat > 0; }))
                    return false;
                clock.tick += kHalfFaded;
            }
            return Until([](const Lighting& now) { return now.halfway > 0; }, 500);
        case Lit::Off:
            // The grids full of instruments whose entry marked them changed, none of them lit.
            return Until([](const Lighting& now) { return now.texts > 30; }) &&
                   Until([](const Lighting& now) { return now.flat + now.shaded + now.halfway == 0; }, 0);
        }
        return false;
    }

    bool ShowsFlat() const
    {
        return Until([](const Lighting& now) { return now.flat > 0 && now.shaded == 0 && now.halfway == 0; });
    }

    StillClock clock;
    std::set<QRgb> backgrounds;
    QPointer<ModuleWndBase> window;
};
}

TEST_P(StatisticsHighlightTest, TheChangedRowsShowTheLightTheToggleNamesAndKeepItSaved)
{
    const HighlightRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(OpenLit());
    ASSERT_NO_FATAL_FAILURE(Command(row.id));
    EXPECT_TRUE(ShowsChosen()) << "chosen: " << Light();
    // Given again: the flat light back.
    ASSERT_NO_FATAL_FAILURE(Command(row.id));
    EXPECT_TRUE(ShowsFlat()) << "given again: " << Light();
    ASSERT_NO_FATAL_FAILURE(Command(row.id));
    EXPECT_TRUE(ShowsChosen()) << "chosen again: " << Light();
    if (HasFailure())
        return;

    ASSERT_NO_FATAL_FAILURE(Command(Statistics::ID_SAVE));
    ASSERT_FALSE(handler->IsInEditMode());
    EXPECT_TRUE(ShowsChosen()) << "saved: " << Light();
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
    EXPECT_TRUE(ShowsChosen()) << "the theme loaded again: " << Light();

    const QString module = window->GetModule()->GetModuleName();
    Exit();
    ASSERT_TRUE(Start());
    Frame().OnActivateApp(true);
    ShowFrame();
    window = nullptr;
    for (ModuleWndBase* shown : ActivePanel()->GetModuleWindows())
        if (PanelView::IsOpen(*shown) && shown->GetModule() && shown->GetModule()->GetModuleName() == module)
            window = shown;
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    EXPECT_TRUE(ShowsChosen()) << "restarted: " << Light();
}

INSTANTIATE_TEST_SUITE_P(EveryToggle, StatisticsHighlightTest,
                         ::testing::Values(HighlightRow{"StatisticsGradient", Statistics::ID_HIGHLIGHT_GRADIENT, Lit::Gradient},
                                           HighlightRow{"StatisticsAnimate", Statistics::ID_HIGHLIGHT_ANIMATE, Lit::Fading},
                                           HighlightRow{"StatisticsBoldChanges", Statistics::ID_HIGHLIGHT_BOLD, Lit::Off}),
                         [](const ::testing::TestParamInfo<HighlightRow>& info) { return info.param.name; });
