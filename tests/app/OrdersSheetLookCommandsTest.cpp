// Every ribbon command that changes how an orders sheet looks shows its change in the window: a
// colour pointed at in a gallery shows on the cells it names (the odd or even rows, the column or
// the order row under the cursor, the current-value row; plainly, on a rise, a fall or a new
// order) and on no cell beside them, leaving the gallery gives the cells back, choosing keeps
// it, "Domyślny" takes it away; a font step changes the height of the named cells' texts only;
// "Przywróć …" gives back what an earlier command changed; a style pointed at in a gallery shows,
// left goes, chosen stays. What was chosen shows the same in a window file read back, after a
// restart and, for a style, after a theme load.

#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrderSheetTableContainer.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "orderssheet/ui/TableHandlerRowCurrValue.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/DataSheetItemBase.h"
#include "platform/ui/CmdTarget.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/GalleryNotifications.h"
#include "tests/app/OrdersSheetAppFixture.h"
#include "tests/app/OrdersSheetDrivenBook.h"
#include "app/ApplicationStylesQ4Classic.h"
#include "styles/engine/ApplicationStylesContainer.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/PaintedTexts.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PulpitFrame.h"

#include <QApplication>
#include <QPointer>
#include <QScrollBar>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace
{
using namespace OrdersSheetCommandIds;

using GalleryNotifications::kBlue;
using GalleryNotifications::kBlueColour;
using GalleryNotifications::kAutomaticItem;
constexpr int kAnswerYes = 6;
// The cursor: the demand's "Wolumen" cell of its third row.
constexpr int kCursorRow = 2;
// "Wolumen", compared for its rises and falls in both modes.
constexpr int kVolumeKind = 3;
// Rises, falls and new orders come with the feed; their marks stay while a row waits for one.
constexpr int kMarkWaitMs = 30000;
constexpr int kLongHighlightMs = 600000;
constexpr int kShowWaitMs = 4000;

// Change states of a cell as the sheet paints them.
enum State : int
{
    New = 0,
    Rose = 1,
    Fell = 2,
    Unchanged = 3,
};

enum class Pane
{
    Supply,
    Price,
    Demand,
    // The summaries and the chart.
    Other,
    // A table's header, a band without data, or outside the columns.
    Table,
};

// One text of the window as it was rendered, with the cell it stands in.
struct ShownCell
{
    Pane pane = Pane::Other;
    int dataRow = -1;
    int column = -1;
    int state = Unchanged;
    QString rowKey;
    QColor colour;
    QColor background;
    double height = 0;
};

// Where the cells of a sheet stand: its cursor's column and order, its striping.
struct Place
{
    int column = -1;
    QString rowKey;
    bool byRows = true;
};

bool IsData(const ShownCell& cell)
{
    return cell.pane == Pane::Supply || cell.pane == Pane::Demand;
}

// The state the painter colours a cell by: only the compared cells show their changes.
int PaintedState(int mode, int kind, int state)
{
    const bool compared = mode == 1 ? kind >= 1 && kind <= 4 : kind == 1 || kind == 3 || kind == 4;
    return compared ? state : Unchanged;
}

// The cell of a table body at a point of it; -1 outside the rows or the columns.
std::pair<int, int> CellAt(const TableCtrl& table, const QPoint& point)
{
    const int row = table.RowAt(point);
    int left = -table.horizontalScrollBar()->value();
    for (int pos = 0; pos < table.GetColumnCount(); ++pos)
    {
        const int id = table.GetColumnId(pos);
        const int width = table.GetColumnWidth(id);
        if (width <= 0)
            continue;
        if (point.x() < left + width)
            return {row, point.x() >= left ? id : -1};
        left += width;
    }
    return {row, -1};
}

// Every text the window shows in one rendering, the book held still meanwhile.
std::vector<ShownCell> ReadCells(OrderSheetMainDlg& window)
{
    OrdersSheetPaneManager& panes = window.Panes();
    OSComplexPaneContainer& complex = panes.ComplexPane();
    OrderSheetTableContainer& demand = panes.SecondPane();
    std::optional<SafeAutoLock> book;
    if (OrdersSheetAssetInstance* instance = window.GetInstance())
        book.emplace(instance->GetLock(), "ReadCells", __FILE__);
    PaintedTexts painted(window.size());
    window.render(&painted);

    const int mode = window.GetSettings().GetTableSettings().GetMode();
    struct Source
    {
        Pane pane;
        const TableCtrl& table;
        TableDataSetOrdersSheet* data;
    };
    const Source sources[] = {{Pane::Supply, complex.Table(), complex.GetDataSet()},
                              {Pane::Price, complex.RowTable(), complex.GetDataSet()},
                              {Pane::Demand, demand.Table(), demand.GetDataSet()}};
    std::vector<ShownCell> cells;
    for (const PaintedTexts::Text& text : painted.Texts())
    {
        ShownCell cell;
        cell.colour = text.colour;
        cell.background = text.background;
        cell.height = text.box.height();
        const QPoint centre = text.box.center().toPoint();
        for (const Source& source : sources)
        {
            const QWidget* body = source.table.GetBodyWidget();
            if (!source.table.isVisibleTo(&window))
                continue;
            // A text of a row cut by the table's edge is painted partly outside it.
            const QRect whole(source.table.mapTo(&window, QPoint()), source.table.size());
            if (!whole.intersects(text.box.toAlignedRect()))
                continue;
            if (!whole.contains(centre))
            {
                cell.pane = Pane::Table;
                break;
            }
            cell.pane = Pane::Table;
            const QRect area(body->mapTo(&window, QPoint()), body->size());
            if (!area.contains(centre))
                break;
            const auto [row, column] = CellAt(source.table, centre - area.topLeft());
            if (row < 0 || column < 0)
                break;
            cell.pane = source.pane;
            cell.column = column;
            cell.dataRow = source.pane == Pane::Price ? -1 : source.pane == Pane::Supply ? row - 1 : row;
            if ((source.pane == Pane::Price && row > 0) || (source.pane == Pane::Supply && row == 0))
                cell.pane = Pane::Table;
            if (cell.pane != Pane::Table && source.data)
            {
                const int kind = window.GetSettings().GetTableSettings().GetColumnForDisplayPos(mode, column).kind;
                cell.state = PaintedState(mode, kind, source.data->GetCellState(cell.dataRow, kind, mode));
                cell.rowKey = source.data->GetRowKey(cell.dataRow, mode);
            }
            break;
        }
        cells.push_back(cell);
    }
    return cells;
}

// The elements a command names, and those beside them.
enum class Element
{
    OddRows,
    EvenRows,
    Column,
    OrderRow,
    PriceRow,
    // The odd and even rows and the current-value row.
    AllRows,
    // The odd and even rows.
    DataRows,
    Summary,
};

bool Holds(const ShownCell& cell, Element element, const Place& place)
{
    const bool ownCursorCell = cell.column == place.column || (cell.pane == Pane::Demand && cell.rowKey == place.rowKey);
    const int parityIndex = place.byRows ? cell.dataRow : cell.column;
    switch (element)
    {
    case Element::OddRows: return IsData(cell) && !ownCursorCell && parityIndex % 2 == 0;
    case Element::EvenRows: return IsData(cell) && !ownCursorCell && parityIndex % 2 != 0;
    case Element::Column: return IsData(cell) && cell.column == place.column;
    case Element::OrderRow: return cell.pane == Pane::Demand && cell.rowKey == place.rowKey;
    case Element::PriceRow: return cell.pane == Pane::Price;
    case Element::AllRows: return IsData(cell) || cell.pane == Pane::Price;
    case Element::DataRows: return IsData(cell) && !ownCursorCell;
    case Element::Summary: return cell.pane == Pane::Other;
    }
    return false;
}

enum class Property
{
    Colour,
    Background,
    Height,
};

std::vector<ShownCell> Of(const std::vector<ShownCell>& cells, Element element, const Place& place,
                          std::optional<int> state = std::nullopt)
{
    std::vector<ShownCell> held;
    for (const ShownCell& cell : cells)
        if (Holds(cell, element, place) && (!state || cell.state == *state))
            held.push_back(cell);
    return held;
}

QColor ValueOf(const ShownCell& cell, Property property)
{
    return property == Property::Colour ? cell.colour : cell.background;
}

std::set<std::string> Colours(const std::vector<ShownCell>& cells, Property property)
{
    std::set<std::string> names;
    for (const ShownCell& cell : cells)
        names.insert(ValueOf(cell, property).name().toStdString());
    return names;
}

std::multiset<double> Heights(const std::vector<ShownCell>& cells)
{
    std::multiset<double> heights;
    for (const ShownCell& cell : cells)
        heights.insert(cell.height);
    return heights;
}

double Tallest(const std::vector<ShownCell>& cells)
{
    return cells.empty() ? 0 : *Heights(cells).rbegin();
}

bool ShowsBlue(const std::vector<ShownCell>& cells)
{
    for (const ShownCell& cell : cells)
        if (cell.colour == kBlueColour || cell.background == kBlueColour)
            return true;
    return false;
}

QColor MostShown(const std::vector<ShownCell>& cells, Property property)
{
    std::map<QRgb, int> counts;
    for (const ShownCell& cell : cells)
        ++counts[ValueOf(cell, property).rgba()];
    if (counts.empty())
        return {};
    return QColor::fromRgba(
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
}

enum class Action
{
    // The blue pointed at, left, pointed at again and chosen; at the end "Domyślny".
    Colour,
    FontLarger,
    FontSmaller,
    // A command that gives back what `undone` changed (a larger font, the blue chosen).
    FontRestore,
    Restore,
    // A style pointed at, left, and chosen in the gallery.
    Style,
};

struct LookRow
{
    std::string name;
    std::uint32_t id;
    Action action;
    Element element;
    Property property;
    Element other;
    // The cells' change state a colour shows in.
    int state = Unchanged;
    std::uint32_t undone = 0;
};

void PrintTo(const LookRow& row, std::ostream* out)
{
    *out << row.name;
}

Element ElementOfKind(int kind)
{
    switch (kind)
    {
    case 0: return Element::OddRows;
    case 1: return Element::EvenRows;
    case OrderSheetMainDlg::kCursorColumnKind: return Element::Column;
    case OrderSheetMainDlg::kCursorRowKind: return Element::OrderRow;
    default: return Element::PriceRow;
    }
}

// The cells beside an element that a command on it must leave as they are.
Element Beside(Element element)
{
    switch (element)
    {
    case Element::OddRows: return Element::EvenRows;
    case Element::EvenRows: return Element::OddRows;
    case Element::AllRows: return Element::Summary;
    default: return Element::DataRows;
    }
}

std::string KindName(int kind)
{
    const char* names[] = {"Odd", "Even", "Column", "OrderRow", "PriceRow"};
    return names[kind];
}

std::string ParameterName(int parameterId)
{
    const char* names[] = {"", "", "Font", "Back", "FontRise", "BackRise", "FontFall", "BackFall", "FontNew", "BackNew"};
    return names[parameterId];
}

int StateOf(int parameterId)
{
    switch (parameterId)
    {
    case 4:
    case 5: return Rose;
    case 6:
    case 7: return Fell;
    case 8:
    case 9: return New;
    default: return Unchanged;
    }
}

std::vector<LookRow> AllRows()
{
    std::vector<LookRow> rows;
    for (const auto& commands : {std::vector<RowColorCommand>(std::begin(kRowColorCommands), std::end(kRowColorCommands)),
                                 std::vector<RowColorCommand>(std::begin(kCursorColorCommands), std::end(kCursorColorCommands))})
    {
        for (const RowColorCommand& c : commands)
        {
            const Element element = ElementOfKind(c.kind);
            const Property property = c.parameterId % 2 == 0 ? Property::Colour : Property::Background;
            rows.push_back({KindName(c.kind) + ParameterName(c.parameterId), c.id, Action::Colour, element, property,
                            Beside(element), StateOf(c.parameterId)});
        }
    }
    struct Fonts
    {
        const char* name;
        Element element;
        std::uint32_t larger;
        std::uint32_t smaller;
        std::uint32_t restore;
    };
    const Fonts fonts[] = {{"Rows", Element::AllRows, ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_RESTORE},
                           {"Column", Element::Column, ID_COLUMN_FONT_LARGER, ID_COLUMN_FONT_SMALLER, ID_COLUMN_FONT_RESTORE},
                           {"OrderRow", Element::OrderRow, ID_ROW_FONT_LARGER, ID_ROW_FONT_SMALLER, ID_ROW_FONT_RESTORE},
                           {"PriceRow", Element::PriceRow, ID_CURR_VALUE_FONT_LARGER, ID_CURR_VALUE_FONT_SMALLER,
                            ID_CURR_VALUE_FONT_RESTORE}};
    const Property height = Property::Height;
    for (const Fonts& f : fonts)
    {
        const std::string name = f.name;
        const Element other = Beside(f.element);
        rows.push_back({name + "FontLarger", f.larger, Action::FontLarger, f.element, height, other});
        rows.push_back({name + "FontSmaller", f.smaller, Action::FontSmaller, f.element, height, other});
        rows.push_back({name + "FontRestore", f.restore, Action::FontRestore, f.element, height, other, Unchanged, f.larger});
    }
    const Property back = Property::Background;
    rows.push_back({"RestoreColumns", ID_RESTORE_COLUMNS, Action::Restore, Element::Column, back, Element::DataRows,
                    Unchanged, 914});
    rows.push_back({"RestoreOrderRows", ID_RESTORE_ORDER_ROWS, Action::Restore, Element::OrderRow, back,
                    Element::DataRows, Unchanged, 924});
    rows.push_back({"RestorePriceRow", ID_RESTORE_CURR_VALUE_ROW, Action::Restore, Element::PriceRow, back,
                    Element::DataRows, Unchanged, 936});
    rows.push_back({"RestoreStyles", ID_RESTORE_STYLES, Action::Restore, Element::Column, back, Element::DataRows,
                    Unchanged, 914});
    rows.push_back({"RestoreAll", ID_RESTORE_ALL, Action::Restore, Element::OddRows, back, Element::EvenRows, Unchanged,
                    776});
    rows.push_back({"SheetStyle", ID_SHEET_STYLE, Action::Style, Element::DataRows, back, Element::DataRows});
    rows.push_back({"ColumnStyle", ID_COLUMN_STYLE, Action::Style, Element::Column, Property::Colour, Element::DataRows});
    rows.push_back({"OrderRowStyle", ID_ROW_STYLE, Action::Style, Element::OrderRow, Property::Colour, Element::DataRows});
    return rows;
}

using Condition = std::function<bool(const std::vector<ShownCell>&)>;

class OrdersSheetLookCommandsTest : public OrdersSheetAppFixture, public ::testing::WithParamInterface<LookRow>
{
protected:
    ~OrdersSheetLookCommandsTest() override { StylesContainer::Release(); }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartWithSheetModule());
        if (GetParam().state != Unchanged && !Driven())
        {
            ASSERT_NO_FATAL_FAILURE(QuickenFeed());
        }
        ShowFrame();
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
        ASSERT_TRUE(sheets->ShowOrdersSheetForAsset(asset, panel));
        window = sheets->GetCurrentWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasCursorRow(*window); }, 10000));
        // Changed rows keep their own colours, not the highlight's.
        window->GetSettings().GetStyle()->SetColourValue(StyleOrdersSheet::ParamHighLight, 0);
        ASSERT_NO_FATAL_FAILURE(Focus(*window));
        if (InOffersMode())
        {
            Command(ID_SHEET_MODE);
            ASSERT_EQ(window->GetSettings().GetTableSettings().GetMode(), OrdersSheetTableSettings::kOffersMode);
            ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasCursorRow(*window); }, 10000));
        }
        const OrdersSheetTableSettings& table = window->GetSettings().GetTableSettings();
        for (int pos = 0; pos < window->Panes().SecondPane().Table().GetColumnCount(); ++pos)
            if (table.GetColumnForDisplayPos(table.GetMode(), pos).kind == kVolumeKind)
                place.column = pos;
        ASSERT_GE(place.column, 0);
        ASSERT_TRUE(window->Panes().SecondPane().SetCursorCell(place.column, kCursorRow));
        place.rowKey = window->Panes().SecondPane().GetHandler().GetCursorRowKey();
        ASSERT_FALSE(place.rowKey.isEmpty());
        place.byRows = window->GetSettings().GetEffectiveColorMode() == OrdersSheetSettings::kColorModeByRows;
        if (Driven())
        {
            ASSERT_NO_FATAL_FAILURE(Drive(*window));
        }
    }

    // A single order row rises or falls only when the feed trades at its price: the test moves
    // the order under the cursor itself.
    bool Driven() const
    {
        const LookRow& row = GetParam();
        return row.element == Element::OrderRow && row.state != Unchanged;
    }

    void Drive(OrderSheetMainDlg& sheet)
    {
        using OrdersSheetDrivenBook::Move;
        ASSERT_TRUE(OrdersSheetDrivenBook::Hold(sheet));
        ASSERT_TRUE(OrdersSheetDrivenBook::MoveOrder(sheet, DataSheetItemBase::kDemandSide, place.rowKey,
                                                     GetParam().state == Rose ? Move::Rise : Move::Fall));
    }

    void ShowFrame()
    {
        Frame().OnActivateApp(true);
        Frame().resize(1600, 1000);
        Frame().show();
        QApplication::setActiveWindow(&Frame());
    }

    // Rises and falls of the rows come often only to the offers' price lines; new orders only
    // in the orders mode.
    bool InOffersMode() const
    {
        const LookRow& row = GetParam();
        return (row.state == Rose || row.state == Fell) && row.element != Element::PriceRow && !Driven();
    }

    static bool HasCursorRow(const OrderSheetMainDlg& sheet)
    {
        return sheet.Panes().SecondPane().Table().GetItemCount() > kCursorRow + 1 &&
               sheet.Panes().ComplexPane().Table().GetItemCount() > 2;
    }

    // The window is the active and the current sheet; a colour of a change keeps showing on the
    // cells it marked while the row waits for the feed to bring one.
    void Focus(OrderSheetMainDlg& sheet)
    {
        sheet.ForceActivate();
        sheets->SetCurrentWindow(&sheet);
        ASSERT_EQ(Mediator().GetActiveModuleWnd(), &sheet);
        if (GetParam().state != Unchanged)
        {
            sheet.Panes().ComplexPane().GetHandler().SetHighlightTime(kLongHighlightMs);
            sheet.Panes().ComplexPane().RowHandler().SetHighlightTime(kLongHighlightMs);
            sheet.Panes().SecondPane().GetHandler().SetHighlightTime(kLongHighlightMs);
        }
    }

    void Point(std::uint32_t id, std::int32_t item) { GalleryNotifications::Point(Frame(), id, item); }
    void Leave(std::uint32_t id) { GalleryNotifications::Leave(Frame(), id); }
    void Choose(std::uint32_t id, std::int32_t item) { GalleryNotifications::Choose(Frame(), id, item); }
    void Command(std::uint32_t id) { GalleryNotifications::Command(Frame(), id); }

    // Lets the feed in until the window shows what the condition asks; answers the condition.
    static bool WaitFor(OrderSheetMainDlg& sheet, const Condition& condition, int ms)
    {
        return TestApplication::ProcessEventsUntil([&] { return condition(ReadCells(sheet)); }, ms);
    }

    std::vector<ShownCell> Named(const std::vector<ShownCell>& cells, std::optional<int> state = std::nullopt) const
    {
        return Of(cells, GetParam().element, place, state);
    }
    std::vector<ShownCell> Other(const std::vector<ShownCell>& cells) const { return Of(cells, GetParam().other, place); }

    // The blue on every cell of the element in the row's state, and on no cell beside it.
    Condition BlueShown() const
    {
        return [this](const std::vector<ShownCell>& cells) {
            const LookRow& row = GetParam();
            const std::vector<ShownCell> named = Named(cells, row.state);
            if (named.empty() || ShowsBlue(Other(cells)))
                return false;
            for (const ShownCell& cell : named)
                if (ValueOf(cell, row.property) != kBlueColour)
                    return false;
            return true;
        };
    }

    // What the window shows of the row's element and beside it, for a failure's message.
    std::string Describe(OrderSheetMainDlg& sheet) const
    {
        const std::vector<ShownCell> cells = ReadCells(sheet);
        const std::vector<ShownCell> named = Named(cells, GetParam().state);
        std::string text = "named cells " + std::to_string(named.size()) + ":";
        for (const std::string& colour : Colours(named, GetParam().property))
            text += " " + colour;
        text += "; beside: " + std::to_string(Other(cells).size()) + (ShowsBlue(Other(cells)) ? " with blue" : "");
        return text;
    }

    // The one check a row's command leaves for its window wherever it shows.
    Condition Kept(double height, const QColor& styleColour) const
    {
        const LookRow& row = GetParam();
        switch (row.action)
        {
        case Action::Colour: return BlueShown();
        case Action::Restore:
            return [this](const auto& cells) { return !Named(cells).empty() && !ShowsBlue(cells); };
        case Action::FontLarger:
        case Action::FontSmaller:
        case Action::FontRestore:
            return [this, height](const auto& cells) { return Tallest(Named(cells)) == height; };
        case Action::Style:
            return [this, styleColour, property = row.property](const auto& cells) {
                const std::vector<ShownCell> named = Named(cells);
                return !named.empty() && MostShown(named, property) == styleColour;
            };
        }
        return {};
    }

    // The style a style row points at: a stored sheet style of the light look, or a stored text
    // style with the blue for its texts.
    int StyleToShow()
    {
        if (GetParam().id == ID_SHEET_STYLE)
        {
            const std::shared_ptr<StyleBase> light = ShippedStyle(StyleOrdersSheet::Type, DefaultStyles::Look::Light);
            return light ? light->GetId() : 0;
        }
        return AddTextStyle(kBlue);
    }

    void Run();
    // A window file of the window read back, then a restart, show what the condition asks.
    void ExpectKeptThroughFileAndRestart(const Condition& kept);
    OrderSheetMainDlg* Reopened(OrderSheetMainDlg* sheet);

    QPointer<OrderSheetMainDlg> window;
    Place place;
};

OrderSheetMainDlg* OrdersSheetLookCommandsTest::Reopened(OrderSheetMainDlg* sheet)
{
    if (sheet == nullptr)
        return nullptr;
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasCursorRow(*sheet); }, 10000));
    Focus(*sheet);
    // The cursor on the same cell, while its order is in the book.
    OrderSheetTableContainer& demand = sheet->Panes().SecondPane();
    const int mode = sheet->GetSettings().GetTableSettings().GetMode();
    bool found = false;
    for (int row = 0; demand.GetDataSet() && row < demand.GetDataSet()->GetRowCount(mode) && !found; ++row)
        if (demand.GetDataSet()->GetRowKey(row, mode) == place.rowKey)
            found = demand.SetCursorCell(place.column, row);
    if (found && Driven())
    {
        EXPECT_NO_FATAL_FAILURE(Drive(*sheet));
    }
    return sheet;
}

void OrdersSheetLookCommandsTest::ExpectKeptThroughFileAndRestart(const Condition& kept)
{
    const QString path = home.Path() + QStringLiteral("/arkusz.q4sOS");
    ASSERT_TRUE(sheets->SaveWindowToFile(window, path, 0, false));
    ASSERT_TRUE(sheets->OpenWindowFromFile(panel, path, false));
    OrderSheetMainDlg* read = Reopened(sheets->GetCurrentWindow());
    ASSERT_NE(read, nullptr);
    // The order under the cursor may have left the book since.
    const bool rowStays = GetParam().element != Element::OrderRow || !Of(ReadCells(*read), Element::OrderRow, place).empty();
    if (rowStays)
    {
        EXPECT_TRUE(WaitFor(*read, kept, GetParam().state == Unchanged ? kShowWaitMs : kMarkWaitMs)) << "read back; " << Describe(*read);
    }

    Exit();
    ASSERT_NO_FATAL_FAILURE(StartWithSheetModule());
    ShowFrame();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return sheets->GetCurrentWindow() != nullptr; }, 10000));
    OrderSheetMainDlg* restarted = Reopened(sheets->GetCurrentWindow());
    ASSERT_NE(restarted, nullptr);
    window = restarted;
    if (GetParam().element == Element::OrderRow && Of(ReadCells(*restarted), Element::OrderRow, place).empty())
        GTEST_SKIP() << "the order under the cursor left the book with the restart";
    EXPECT_TRUE(WaitFor(*restarted, kept, GetParam().state == Unchanged ? kShowWaitMs : kMarkWaitMs)) << "restarted; " << Describe(*restarted);
}

void OrdersSheetLookCommandsTest::Run()
{
    const LookRow& row = GetParam();
    const std::vector<ShownCell> first = ReadCells(*window);
    ASSERT_FALSE(Named(first).empty()) << "the window shows the element";
    ASSERT_FALSE(Other(first).empty()) << "the window shows what is beside it";
    ASSERT_FALSE(ShowsBlue(first));
    const double firstHeight = Tallest(Named(first));
    QColor styleColour;
    ScopedFakeDialogs dialogs;

    switch (row.action)
    {
    case Action::Colour:
    {
        const int waitMs = row.state == Unchanged ? kShowWaitMs : kMarkWaitMs;
        ASSERT_NO_FATAL_FAILURE(Point(row.id, kBlue));
        EXPECT_TRUE(WaitFor(*window, BlueShown(), waitMs)) << "pointed at; " << Describe(*window);
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        EXPECT_FALSE(ShowsBlue(ReadCells(*window))) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kBlue));
        EXPECT_TRUE(WaitFor(*window, BlueShown(), waitMs)) << "chosen";
        break;
    }
    case Action::Restore:
    {
        ASSERT_NO_FATAL_FAILURE(Choose(row.undone, kBlue));
        ASSERT_TRUE(WaitFor(*window, [this](const auto& cells) { return ShowsBlue(Named(cells)); }, kShowWaitMs))
            << "the blue chosen first";
        dialogs.MessageBox().QueueAnswer(kAnswerYes);
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        EXPECT_FALSE(ShowsBlue(ReadCells(*window)));
        break;
    }
    case Action::FontLarger:
    case Action::FontSmaller:
    case Action::FontRestore:
    {
        if (row.action == Action::FontRestore)
        {
            ASSERT_NO_FATAL_FAILURE(Command(row.undone));
        }
        const std::vector<ShownCell> before = ReadCells(*window);
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const std::vector<ShownCell> after = ReadCells(*window);
        const double height = Tallest(Named(after));
        if (row.action == Action::FontLarger)
            EXPECT_GT(height, Tallest(Named(before)));
        else if (row.action == Action::FontSmaller)
            EXPECT_LT(height, Tallest(Named(before)));
        else
            EXPECT_EQ(height, firstHeight);
        EXPECT_EQ(Heights(Other(after)), Heights(Other(before))) << "beside it";
        // The font's size, not its colours.
        EXPECT_EQ(Colours(Named(after, Unchanged), Property::Colour), Colours(Named(before, Unchanged), Property::Colour));
        break;
    }
    case Action::Style:
    {
        const int styleId = StyleToShow();
        ASSERT_NE(styleId, 0);
        // Another sheet beside the window keeps its look.
        QPointer<OrderSheetMainDlg> beside = new OrderSheetMainDlg(*sheets, window->GetSettings(), false, panel);
        sheets->AddOwnWindow(beside);
        ASSERT_TRUE(beside->RunOnAsset(other));
        beside->Show();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasCursorRow(*beside); }, 10000));
        ASSERT_NO_FATAL_FAILURE(Focus(*window));
        const Place besidePlace{-1, QStringLiteral("-"), place.byRows};
        const auto besideColours = [&] {
            return Colours(Of(ReadCells(*beside), Element::DataRows, besidePlace), row.property);
        };
        const std::set<std::string> besideBefore = besideColours();

        const std::vector<ShownCell> before = ReadCells(*window);
        const QColor own = MostShown(Named(before), row.property);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, styleId));
        const std::vector<ShownCell> pointed = ReadCells(*window);
        styleColour = MostShown(Named(pointed), row.property);
        EXPECT_NE(styleColour.name(), own.name()) << "pointed at";
        if (row.id != ID_SHEET_STYLE)
        {
            EXPECT_FALSE(ShowsBlue(Other(pointed))) << "beside it";
        }
        EXPECT_EQ(besideColours(), besideBefore) << "the other sheet";
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        EXPECT_EQ(MostShown(Named(ReadCells(*window)), row.property).name(), own.name()) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, styleId));
        EXPECT_TRUE(WaitFor(*window, Kept(0, styleColour), kShowWaitMs)) << "chosen";
        EXPECT_EQ(besideColours(), besideBefore) << "the other sheet";
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Srebrny"));
        EXPECT_TRUE(WaitFor(*window, Kept(0, styleColour), kShowWaitMs)) << "after a theme load";
        beside->RequestRemove();
        TestApplication::ProcessEventsUntil([&] { return beside.isNull(); }, 2000);
        break;
    }
    }
    if (HasFailure())
        return;
    const double height = Tallest(Named(ReadCells(*window)));
    ASSERT_NO_FATAL_FAILURE(ExpectKeptThroughFileAndRestart(Kept(height, styleColour)));
    if (row.action == Action::Colour && !IsSkipped())
    {
        // "Domyślny": the style the parameter comes from paints it again.
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kAutomaticItem));
        EXPECT_FALSE(ShowsBlue(ReadCells(*window))) << "Domyślny";
    }
}

TEST_P(OrdersSheetLookCommandsTest, TheCommandShowsItsChangeOnTheCellsItNamesOnly)
{
    Run();
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, OrdersSheetLookCommandsTest, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<LookRow>& info) { return info.param.name; });
}

namespace
{
class OrdersSheetStyleGalleryLeftTest : public OrdersSheetLookCommandsTest
{
};

// The ribbon tells the sheet style gallery that it was left after a preview, and also when its
// popup closes after a choice: neither takes the user's own colours from the window.
TEST_P(OrdersSheetStyleGalleryLeftTest, TheUsersColourStaysWhenTheGalleryIsLeft)
{
    const std::shared_ptr<StyleBase> light = ShippedStyle(StyleOrdersSheet::Type, DefaultStyles::Look::Light);
    ASSERT_NE(light, nullptr);
    const auto blue = [&] { return ShowsBlue(Of(ReadCells(*window), Element::PriceRow, place)); };
    ASSERT_NO_FATAL_FAILURE(Choose(GetParam().id, kBlue));
    ASSERT_TRUE(blue());
    ASSERT_NO_FATAL_FAILURE(Point(ID_SHEET_STYLE, light->GetId()));
    ASSERT_NO_FATAL_FAILURE(Leave(ID_SHEET_STYLE));
    EXPECT_TRUE(blue()) << "a preview left";

    ASSERT_NO_FATAL_FAILURE(Choose(ID_SHEET_STYLE, light->GetId()));
    ASSERT_NO_FATAL_FAILURE(Choose(GetParam().id, kBlue));
    ASSERT_TRUE(blue());
    ASSERT_NO_FATAL_FAILURE(Leave(ID_SHEET_STYLE));
    EXPECT_TRUE(blue()) << "the gallery left after a choice";
}

INSTANTIATE_TEST_SUITE_P(PriceRowBackground, OrdersSheetStyleGalleryLeftTest,
                         ::testing::Values(LookRow{"PriceRowBack", 936, Action::Colour, Element::PriceRow,
                                                   Property::Background, Element::DataRows}),
                         [](const ::testing::TestParamInfo<LookRow>& info) { return info.param.name; });
}
