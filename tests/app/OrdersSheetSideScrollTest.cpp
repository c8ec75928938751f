// The sheet's header, its two tables and the current-value row scroll sideways as one: whatever
// scrolls one of them (its scroll bar, the wheel, a cursor the keys move out of sight) scrolls
// the others to the same offset, in every state of the window and after a width is dragged, a
// window file is opened or the program restarts. Read from the painted rows: every column line
// of the rows stands where its header section ends.

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/base/ColorRef.h"
#include "platform/ui/CmdTarget.h"
#include "tests/app/OrdersSheetWindowFixture.h"

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using namespace OrdersSheetCommandIds;

// The column lines are painted in a colour nothing else of the sheet has.
const QColor kLines(255, 0, 255);
constexpr int kWidened = 240;

// Runs the event loop for the whole 50-unit timeout, since the condition is never true, so that
// queued repaints and the other grids' scroll updates land before anything is read.
void ProcessEvents()
{
    TestApplication::ProcessEventsUntil([] { return false; }, 50);
}

// Each value maps to one action in Do and to one label in NameOf, which builds the failure trace.
enum class Step
{
    Widen,
    Narrow,
    FirstBar,
    SecondBar,
    Keys,
    Wheel,
    Offers,
    PaneHiddenShown,
    RowHiddenShown,
    ScrollBarsOff,
    Lock,
};

// A parameter of the steps test: its label and the steps run in order after the sheet opens.
struct Case
{
    const char* name;
    std::vector<Step> steps;
};

// Google Test calls this to print the parameter in failure messages, so a failing case shows its
// label rather than raw bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const char* NameOf(Step step)
{
    switch (step)
    {
    case Step::Widen: return "kolumna poszerzona";
    case Step::Narrow: return "kolumna zwężona";
    case Step::FirstBar: return "pasek pierwszej tabeli";
    case Step::SecondBar: return "pasek drugiej tabeli";
    case Step::Keys: return "klawisze";
    case Step::Wheel: return "kółko";
    case Step::Offers: return "tryb ofert";
    case Step::PaneHiddenShown: return "panel ukryty i pokazany";
    case Step::RowHiddenShown: return "wiersz kursu ukryty i pokazany";
    case Step::ScrollBarsOff: return "Suwaki wyłączone";
    case Step::Lock: return "Blokuj kolumny";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// Where, in the window, the grid paints the lines between its columns across the row.
std::vector<int> LinesAcross(const TableCtrl& grid, int row, const QWidget& window)
{
    // The viewport as it was painted. The sampled scanline is the row's middle in viewport
    // coordinates: a row top of 40, a vertical scroll of 20 and a height of 18 give y = 29.
    const QImage image = grid.viewport()->grab().toImage();
    const int y = grid.GetRowTop(row) - grid.verticalScrollBar()->value() + grid.GetItemHeight(row) / 2;
    std::vector<int> lines;
    // A row scrolled out of view yields no lines; for a grid checked with allLines, ExpectAligned
    // then fails on the empty list.
    if (y < 0 || y >= image.height())
        return lines;
    // Every pixel of the line colour on that scanline counts, mapped into window coordinates so
    // that it can be compared with the header's section ends.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == kLines)
            lines.push_back(grid.viewport()->mapTo(&window, QPoint(x, 0)).x());
    return lines;
}

struct HeaderLines
{
    std::vector<int> ends;
    // The last shown column ends in the rows' stripe, not at its section's end.
    int lastColumnLeft = 0;
};

// Where, in the window, the header's sections end.
HeaderLines HeaderLinesOf(const TableCtrl& table, const QWidget& window)
{
    const QHeaderView& header = *table.Header();
    HeaderLines lines;
    // First pass: the last column in display order that has a positive width; later columns have
    // zero width and draw nothing.
    int last = -1;
    for (int pos = 0; pos < table.GetColumnCount(); ++pos)
        if (table.GetColumnWidth(table.GetColumnId(pos)) > 0)
            last = table.GetColumnId(pos);
    for (int pos = 0; pos < table.GetColumnCount(); ++pos)
    {
        const int column = table.GetColumnId(pos);
        // A column of zero or negative width is hidden and has no end to compare.
        if (table.GetColumnWidth(column) <= 0)
            continue;
        // sectionViewportPosition already subtracts the header's scroll offset, so the ends move
        // as the header scrolls. A left of 100 and a size of 80 give an end of 179, the section's
        // last pixel.
        const int left = header.mapTo(&window, QPoint(header.sectionViewportPosition(column), 0)).x();
        if (column == last)
            lines.lastColumnLeft = left;
        else
            lines.ends.push_back(left + header.sectionSize(column) - 1);
    }
    return lines;
}

class OrdersSheetSideScrollTest : public OrdersSheetWindowTest
{
protected:
    OrdersSheetPaneManager& Panes() const { return window->Panes(); }
    OrdersSheetTableCtrl& First() const { return Panes().ComplexPane().Table(); }
    OrdersSheetTableCtrl& PriceRow() const { return Panes().ComplexPane().RowTable(); }
    OrdersSheetTableCtrl& Second() const { return Panes().SecondPane().Table(); }

    // Opens the sheet with its column lines in their own colour.
    void Open()
    {
        window = OpenOn(asset);
        ASSERT_NE(window, nullptr);
        PaintLines();
    }

    // Turns on the vertical grid and sets its pen to the same magenta as kLines, so LinesAcross
    // finds only column lines. It must run again on every newly opened window.
    void PaintLines()
    {
        const auto style = window->GetSettings().GetStyle();
        style->SetValue(StyleOrdersSheet::ParamVGridVisible, 1);
        style->SetValue(StyleOrdersSheet::ParamGridPenColor, qint32(ColorRef::FromRgb(255, 0, 255).Value()));
        ProcessEvents();
    }

    // The mode and pane commands rebuild the tables, so the step waits for rows before the tables
    // are measured.
    void Command(std::uint32_t id)
    {
        ASSERT_TRUE(sheets->GetSheetCmdTarget()->ExecuteCommand(id)) << id;
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*window); }, 10000));
        ProcessEvents();
    }

    // Resizes the column at display position 2 of the first table through its header. The other
    // grids must follow on their own.
    void ResizeColumn(int by)
    {
        const int column = First().GetColumnId(2);
        First().Header()->resizeSection(column, First().GetColumnWidth(column) + by);
        ProcessEvents();
    }

    // Six clicks on the bar's right arrow.
    static void ClickRight(TableCtrl& grid)
    {
        for (int click = 0; click < 6; ++click)
            grid.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        ProcessEvents();
    }

    void Do(Step step)
    {
        switch (step)
        {
        // Widening gives the sheet a horizontal range to scroll; Narrow takes back only half, so
        // the column stays 120 wider than at first.
        case Step::Widen: ResizeColumn(kWidened); break;
        case Step::Narrow: ResizeColumn(-kWidened / 2); break;
        case Step::FirstBar: ClickRight(First()); break;
        case Step::SecondBar: ClickRight(Second()); break;
        // With the cursor on the first cell, one Right press per remaining column puts it on the
        // last column. The assertion proves the keys arrived, and the grid must scroll to show
        // that cell.
        case Step::Keys:
            ASSERT_TRUE(Panes().SecondPane().SetCursorCell(0, 0));
            for (int key = 1; key < Second().GetColumnCount(); ++key)
                QTest::keyClick(&Second(), Qt::Key_Right);
            ProcessEvents();
            ASSERT_EQ(Panes().SecondPane().GetHandler().GetCursorColumn(), Second().GetColumnCount() - 1);
            break;
        case Step::Wheel:
        {
            const QPoint at = First().viewport()->rect().center();
            // A purely horizontal delta of three standard 120-unit wheel notches, sent straight to
            // the first table's viewport.
            QWheelEvent wheel(at, First().viewport()->mapToGlobal(at), QPoint(), QPoint(-360, 0), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(First().viewport(), &wheel);
            ProcessEvents();
            break;
        }
        case Step::Offers: Command(ID_SHEET_MODE); break;
        // Each command toggles, so running it twice brings the pane or the row back shown, now
        // laid out anew.
        case Step::PaneHiddenShown:
            Command(ID_ORDERS_PANE);
            Command(ID_ORDERS_PANE);
            break;
        case Step::RowHiddenShown:
            Command(ID_ROW_CURR_VALUE);
            Command(ID_ROW_CURR_VALUE);
            break;
        // This toggles too: the "bez suwakow" case runs it first and last, so the other steps run
        // without bars.
        case Step::ScrollBarsOff: Command(ID_VSCROLL); break;
        case Step::Lock: Command(ID_LOCK_COLUMNS); break;
        }
    }

    // Every grid shows the header's offset, and every column line of its rows stands where the
    // header's section ends.
    void ExpectAligned(const std::string& where)
    {
        // The first table's bar value is the reference; the header and every other grid must share
        // it.
        const int offset = First().horizontalScrollBar()->value();
        EXPECT_EQ(First().Header()->offset(), offset) << where;
        const HeaderLines header = HeaderLinesOf(First(), *window);
        // Without section ends there would be nothing to compare, and every grid would pass.
        ASSERT_FALSE(header.ends.empty()) << where;
        struct Grid
        {
            const char* name;
            const TableCtrl& grid;
            int row;
            bool allLines;
        };
        // The current-value row draws no line beside a cell without a value.
        const Grid grids[] = {{"podaż", First(), First().GetItemCount() - 1, true},
                              {"wiersz kursu", PriceRow(), 0, false},
                              {"popyt", Second(), 0, true}};
        for (const Grid& shown : grids)
        {
            const std::string in = where + " / " + shown.name;
            // The offset is checked even for a hidden grid, so that it is still in step when shown
            // again.
            EXPECT_EQ(shown.grid.horizontalScrollBar()->value(), offset) << in;
            if (!shown.grid.isVisible())
                continue;
            const QWidget& body = *shown.grid.viewport();
            // Only section ends inside this grid's visible body can appear on its scanline.
            const int left = body.mapTo(window, QPoint(0, 0)).x();
            std::vector<int> expected;
            for (int end : header.ends)
                if (end >= left && end < left + body.width())
                    expected.push_back(end);
            std::vector<int> lines = LinesAcross(shown.grid, shown.row, *window);
            // Lines at or right of the last column's left edge are dropped, because that column
            // stretches into the stripe.
            lines.erase(std::remove_if(lines.begin(), lines.end(), [&](int x) { return x >= header.lastColumnLeft; }),
                        lines.end());
            // The data grids must match the header exactly; the current-value row's lines need
            // only be a subset of the header's ends.
            if (shown.allLines)
            {
                EXPECT_EQ(lines, expected) << in;
                EXPECT_FALSE(lines.empty()) << in;
            }
            else
            {
                for (int x : lines)
                    EXPECT_NE(std::find(expected.begin(), expected.end(), x), expected.end()) << in << " x " << x;
            }
        }
    }

    // Reassigned after a window file is opened or the program restarts, because the sheet is then
    // a different window.
    OrderSheetMainDlg* window = nullptr;
};

class OrdersSheetSideScrollStepsTest : public OrdersSheetSideScrollTest, public ::testing::WithParamInterface<Case>
{
};

TEST_P(OrdersSheetSideScrollStepsTest, EveryColumnStandsUnderItsHeaderAfterEachStep)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ExpectAligned("otwarty"));
    std::string where;
    for (Step step : GetParam().steps)
    {
        where += std::string(where.empty() ? "" : ", ") + NameOf(step);
        // The offset before the step, used to prove that a scrolling step really moved the sheet.
        const int before = First().horizontalScrollBar()->value();
        ASSERT_NO_FATAL_FAILURE(Do(step));
        ASSERT_NO_FATAL_FAILURE(ExpectAligned(where));
        // A scrolling step moved the sheet, unless it stood at the end already.
        const bool scrolls = step == Step::FirstBar || step == Step::SecondBar || step == Step::Keys || step == Step::Wheel;
        if (scrolls && before < First().horizontalScrollBar()->maximum())
        {
            EXPECT_GT(First().horizontalScrollBar()->value(), before) << where;
        }
    }
    // A maximum of zero would let every alignment check pass trivially.
    EXPECT_GT(First().horizontalScrollBar()->maximum(), 0) << "nothing to scroll";
}

const Case kCases[] = {
    {"pasek pierwszej tabeli", {Step::Widen, Step::FirstBar}},
    {"pasek drugiej tabeli", {Step::Widen, Step::SecondBar}},
    {"klawisze w drugiej tabeli", {Step::Widen, Step::Keys}},
    {"kolko nad pierwsza tabela", {Step::Widen, Step::Wheel}},
    {"tryb ofert", {Step::Offers, Step::Widen, Step::FirstBar, Step::SecondBar}},
    {"panel ukryty i pokazany", {Step::Widen, Step::FirstBar, Step::PaneHiddenShown, Step::SecondBar}},
    {"wiersz kursu ukryty i pokazany", {Step::Widen, Step::SecondBar, Step::RowHiddenShown, Step::FirstBar}},
    {"bez suwakow", {Step::ScrollBarsOff, Step::Widen, Step::SecondBar, Step::FirstBar, Step::ScrollBarsOff}},
    {"blokuj kolumny", {Step::Widen, Step::Lock, Step::FirstBar}},
    {"szerokosc przeciagnieta", {Step::Widen, Step::FirstBar, Step::FirstBar, Step::Narrow, Step::Widen}},
};

// Test names are built from the index, because the labels hold spaces, which test names may not
// contain.
INSTANTIATE_TEST_SUITE_P(Steps, OrdersSheetSideScrollStepsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST_F(OrdersSheetSideScrollTest, AWindowFileAndARestartBringTheSheetBackAligned)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Do(Step::Widen));
    ASSERT_NO_FATAL_FAILURE(Do(Step::SecondBar));
    const QString path = home.Path() + QStringLiteral("/arkusz.q4sOS");
    ASSERT_TRUE(sheets->SaveWindowToFile(window, path, 0, false));
    ASSERT_TRUE(sheets->OpenWindowFromFile(panel, path, false));
    window = sheets->GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*window); }, 10000));
    // The lines' colour is applied again on the window opened from the file.
    PaintLines();
    ASSERT_NO_FATAL_FAILURE(ExpectAligned("z pliku okna"));
    ASSERT_NO_FATAL_FAILURE(Do(Step::FirstBar));
    ASSERT_NO_FATAL_FAILURE(ExpectAligned("z pliku okna, pasek pierwszej tabeli"));

    // After the restart the module must bring back a current window, then rows, before anything is
    // measured.
    Exit();
    ASSERT_NO_FATAL_FAILURE(StartWithSheetModule());
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return sheets->GetCurrentWindow() != nullptr; }, 10000));
    window = sheets->GetCurrentWindow();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*window); }, 10000));
    PaintLines();
    // The widened column must survive the restart, or there would be no scrolling left to check.
    ASSERT_GT(First().horizontalScrollBar()->maximum(), 0);
    ASSERT_NO_FATAL_FAILURE(ExpectAligned("po ponownym starcie"));
    ASSERT_NO_FATAL_FAILURE(Do(Step::SecondBar));
    ASSERT_NO_FATAL_FAILURE(ExpectAligned("po ponownym starcie, pasek drugiej tabeli"));
}
}
