// Every ribbon command that changes how a quote table looks shows its change on the part of the
// table it names (the odd or even rows, the current column, instrument, cell or sibling cells)
// and not on the cell beside it: a colour pointed at in a colour gallery shows, leaving the
// gallery gives the cell back, choosing keeps it; the rise and fall colours show on a price that
// has just risen or fallen; the automatic colour and the "Przywróć" commands give back what an
// earlier command changed; the font steps change the size of the part's texts; a style pointed
// at in a style gallery shows and goes when left. The cursor stays on the part as the user left
// it. The display options (row layouts, offer lines, price precision, trend arrows, the scroll
// bar, the row cursor) show theirs too. What was chosen shows the same in a window file read back
// and after a restart, and a chosen style stays through a theme load.

#include "core/mediator/AppMediator.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "platform/base/ColorRef.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/SeriesIds.h"
#include "platform/modules/TableCommandIds.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "tests/app/GalleryNotifications.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QScrollBar>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using namespace TableCommandIds;
using Model = QuoteTableModel;

using GalleryNotifications::kBlue;
using GalleryNotifications::kBlueColour;
using GalleryNotifications::kAutomaticItem;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;
// Wide enough for every name at the largest font the tests reach.
constexpr int kWideColumn = 360;
constexpr int kFeedWaitMs = 4000;
constexpr int kReadWidth = 1500;
constexpr int kReadHeight = 300;

enum class Action
{
    // The blue pointed at, left, pointed at again and chosen in a colour gallery.
    Colour,
    // The automatic colour chosen in a gallery where the blue was chosen before.
    Automatic,
    FontLarger,
    FontSmaller,
    // A command that gives back what `undone` changed (the blue chosen in its gallery, a larger font).
    FontRestore,
    Restore,
    // "Przywróć wszystko", answered first with no, then with yes.
    RestoreAll,
    // A style of the light look pointed at, left, and chosen in a style gallery.
    Style,
};

// The parts of the table the commands name, as the ribbon's contexts do.
enum class Part
{
    OddRows,
    EvenRows,
    // Both kinds of rows: the table's font.
    Rows,
    Column,
    Instrument,
    Cell,
    SiblingCells,
};

struct LookRow
{
    std::string name;
    std::uint32_t id;
    Action action;
    Part part;
    int parameter;
    std::uint32_t undone = 0;
};

void PrintTo(const LookRow& row, std::ostream* out)
{
    *out << row.name;
}

bool IsRise(int parameter)
{
    return parameter == Model::kRiseFontColor || parameter == Model::kRiseBackColor;
}
bool IsFall(int parameter)
{
    return parameter == Model::kFallFontColor || parameter == Model::kFallBackColor;
}
bool IsFont(int parameter)
{
    return parameter == Model::kFontColor || parameter == Model::kRiseFontColor || parameter == Model::kFallFontColor;
}

// A cell of the table: a visible row's index and a field.
struct Place
{
    int row;
    int field;
};

// The cell the row reads and the cell beside it that must keep its look. A rise or fall shows
// on prices: they are read in the price and bid columns in place of the name and ticker.
std::pair<Place, Place> PlacesOf(const LookRow& row)
{
    const bool changing = IsRise(row.parameter) || IsFall(row.parameter);
    const int main = changing ? TableFields::kPrice : TableFields::kName;
    const int beside = changing ? TableFields::kBid : TableFields::kTicker;
    switch (row.part)
    {
    case Part::OddRows:
    case Part::Rows:
        return {{0, main}, {1, main}};
    case Part::EvenRows:
        return {{1, main}, {0, main}};
    case Part::Instrument:
        return {{0, main}, {1, main}};
    case Part::Column:
    case Part::Cell:
    case Part::SiblingCells:
        return {{0, main}, {0, beside}};
    }
    return {};
}

struct ContextGalleries
{
    const char* name;
    Part part;
    // Font, font on a rise, on a fall, background, on a rise, on a fall.
    std::array<std::uint32_t, 6> colours;
    // Smaller, larger, restore font; 0 for none.
    std::array<std::uint32_t, 3> fonts;
    std::uint32_t restore;
    std::uint32_t styles;
};

const ContextGalleries kContexts[] = {
    {"Odd", Part::OddRows, {33699, 33700, 33701, 33702, 33703, 33704}, {0, 0, 0}, 33787,
     ID_TABLE_STYLE_GALLERY},
    {"Even", Part::EvenRows, {33705, 33706, 33707, 33708, 33709, 33710}, {0, 0, 0}, 0, 0},
    {"Instrument", Part::Instrument, {33726, 33727, 33728, 33729, 33730, 33731}, {33733, 33732, 33753}, 33789,
     ID_INSTRUMENT_STYLE_GALLERY},
    {"Column", Part::Column, {33742, 33743, 33744, 33745, 33746, 33747}, {33749, 33748, 33755}, 33791,
     ID_COLUMN_STYLE_GALLERY},
    {"Cell", Part::Cell, {33758, 33759, 33760, 33776, 33777, 33778}, {33765, 33764, 33766}, 33792, ID_CELL_STYLE_GALLERY},
    {"SiblingCells", Part::SiblingCells, {33767, 33768, 33769, 33779, 33780, 33781}, {33774, 33773, 33775}, 33793,
     ID_SIBLING_CELLS_STYLE_GALLERY},
};

constexpr std::array<const char*, 6> kColourNames = {"Font", "FontRise", "FontFall", "Back", "BackRise", "BackFall"};
constexpr std::array<int, 6> kColourParameters = {Model::kFontColor,     Model::kRiseFontColor, Model::kFallFontColor,
                                                  Model::kBackColor,     Model::kRiseBackColor, Model::kFallBackColor};

std::vector<LookRow> FontRows(const std::string& name, Part part, const std::array<std::uint32_t, 3>& fonts)
{
    return {{name + "FontSmaller", fonts[0], Action::FontSmaller, part, Model::kFontSize},
            {name + "FontLarger", fonts[1], Action::FontLarger, part, Model::kFontSize},
            {name + "FontRestore", fonts[2], Action::FontRestore, part, Model::kFontSize, fonts[1]}};
}

std::vector<LookRow> AllRows()
{
    std::vector<LookRow> rows;
    for (const ContextGalleries& context : kContexts)
    {
        const std::string name = context.name;
        for (std::size_t i = 0; i < kColourNames.size(); ++i)
            rows.push_back({name + kColourNames[i], context.colours[i], Action::Colour, context.part, kColourParameters[i]});
        // The automatic colour of a font gallery and of a background gallery.
        rows.push_back({name + "FontAutomatic", context.colours[0], Action::Automatic, context.part, Model::kFontColor});
        rows.push_back({name + "BackAutomatic", context.colours[3], Action::Automatic, context.part, Model::kBackColor});
        if (context.fonts[0] != 0)
        {
            const std::vector<LookRow> fonts = FontRows(name, context.part, context.fonts);
            rows.insert(rows.end(), fonts.begin(), fonts.end());
        }
        if (context.restore != 0)
            rows.push_back({name + "Restore", context.restore, Action::Restore, context.part, Model::kBackColor,
                            context.colours[3]});
        if (context.styles != 0)
            rows.push_back({name + "StyleGallery", context.styles, Action::Style, context.part, Model::kBackColor});
    }
    // The table's font steps change both kinds of rows.
    const std::vector<LookRow> fonts = FontRows("Rows", Part::Rows, {33717, 33716, 33751});
    rows.insert(rows.end(), fonts.begin(), fonts.end());
    rows.push_back({"RestoreAll", ID_RESTORE_ALL, Action::RestoreAll, Part::Column, Model::kBackColor, 33745});
    return rows;
}

// The table's display options: commands that change what its cells show or how high its rows are.
enum class Option
{
    RowLayout,
    // The offer lines of every instrument, of the selected one.
    OfferLinesAll,
    OfferLinesOne,
    Precision,
    OfferLineIcons,
    TrendToReference,
    HideScrollbar,
    RowCursor,
};

struct DisplayRow
{
    std::string name;
    std::uint32_t id;
    Option what;
    // The layout, the number of lines, the decimals (-1 the field's own).
    int value = 0;
};

void PrintTo(const DisplayRow& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<DisplayRow> AllDisplayRows()
{
    std::vector<DisplayRow> rows = {
        {"RowLayout0", ID_ROW_LAYOUT_0, Option::RowLayout, 0},
        {"RowLayout1", ID_ROW_LAYOUT_1, Option::RowLayout, 1},
        {"RowLayout2", ID_ROW_LAYOUT_2, Option::RowLayout, 2},
        {"PrecisionDefault", ID_PRECISION_DEFAULT, Option::Precision, -1},
        {"Precision0", ID_PRECISION_0, Option::Precision, 0},
        {"Precision2", ID_PRECISION_2, Option::Precision, 2},
        {"Precision4", ID_PRECISION_4, Option::Precision, 4},
        {"Precision6", ID_PRECISION_6, Option::Precision, 6},
        {"OfferLineIcons", ID_OFFER_LINE_ICONS, Option::OfferLineIcons},
        {"TrendToReference", ID_TREND_TO_REFERENCE, Option::TrendToReference},
        {"HideScrollbar", ID_HIDE_SCROLLBAR, Option::HideScrollbar},
        {"RowCursor", ID_ROW_CURSOR, Option::RowCursor},
    };
    for (int lines = 1; lines <= Model::kMaxOfferLines; ++lines)
    {
        rows.push_back({"OfferLinesAll" + std::to_string(lines), ID_OFFER_LINES_ALL_FIRST + lines - 1, Option::OfferLinesAll, lines});
        rows.push_back({"OfferLinesOne" + std::to_string(lines), ID_OFFER_LINES_ONE_FIRST + lines - 1, Option::OfferLinesOne, lines});
    }
    return rows;
}

// What a cell shows: its background (its most common colour), how many pixels are in a colour,
// and the box of its text.
struct CellPicture
{
    QColor back;
    int colourPixels = 0;
    int textWidth = 0;
    int textHeight = 0;
    int textTop = 0;
    // Runs of pixel rows with text: one per line the cell shows.
    int textLines = 0;
};

CellPicture PictureOf(const QImage& image, const QRect& cell, const QColor& colour)
{
    // The cell's right and bottom edges hold the grid lines.
    const QRect inside = cell.adjusted(1, 1, -2, -2).intersected(image.rect());
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    CellPicture picture;
    int most = 0;
    for (const auto& [rgb, count] : counts)
    {
        if (count > most)
        {
            most = count;
            picture.back = QColor(rgb);
        }
    }
    QRect text;
    bool lastInked = false;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
    {
        bool inked = false;
        for (int x = inside.left(); x <= inside.right(); ++x)
        {
            const QColor shown = image.pixelColor(x, y);
            picture.colourPixels += shown == colour ? 1 : 0;
            const int distance = std::abs(shown.red() - picture.back.red()) + std::abs(shown.green() - picture.back.green())
                                 + std::abs(shown.blue() - picture.back.blue());
            if (distance > 150)
            {
                text |= QRect(x, y, 1, 1);
                inked = true;
            }
        }
        picture.textLines += inked && !lastInked ? 1 : 0;
        lastInked = inked;
    }
    picture.textWidth = text.width();
    picture.textHeight = text.height();
    picture.textTop = text.top();
    return picture;
}

class TableLookFixture : public StyleEditingAppFixture
{
protected:
    using Condition = std::function<bool(QuoteTableWindow&)>;

    void SetUp() override
    {
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
    }

    // A new table as the program opens it, with rows to show; its names' column wide enough for
    // the largest font the tests reach when asked.
    QuoteTableWindow* Open(bool wideNames = false)
    {
        auto* table = dynamic_cast<QuoteTableWindow*>(OpenStyledWindow(StyledKind::Table, Mediator(), Frame()));
        if (!table)
            return nullptr;
        table->ForceActivate();
        TestApplication::ProcessEventsUntil([table] { return HasQuotes(*table); }, kFeedWaitMs);
        if (wideNames)
            table->Model().SetColumnWidth(TableFields::kName, kWideColumn);
        Widened(*table);
        table->InvalidateHeights();
        return table;
    }

    // The first rows have their prices and offers.
    static bool HasQuotes(const QuoteTableWindow& table)
    {
        const auto rows = table.Model().VisibleRows();
        if (rows.size() < 4)
            return false;
        for (std::size_t i = 0; i < 2; ++i)
        {
            const ValueCS* price = rows[i]->state.Find(SeriesIds::kPrice);
            if (!price || !price->HasValue() || rows[i]->book.bids.empty())
                return false;
        }
        return true;
    }

    // Selects the part of the row's context, as a click on the table's first row and the part's tab do.
    static void Select(QuoteTableWindow& table, Part part, int field)
    {
        QuoteTableModel& model = table.Model();
        const std::uint32_t first = model.VisibleRows().front()->id;
        switch (part)
        {
        case Part::Instrument:
            // As the instrument's tab does, the cursor covers the row.
            model.Select(first, 0);
            table.SetRowCursor(true);
            break;
        // A click on the first row's cell names its cell, column and sibling cells.
        case Part::Cell:
        case Part::Column:
        case Part::SiblingCells: model.Select(first, field); break;
        default: model.Select(0, 0); break;
        }
    }

    static QRect CellRect(const QuoteTableWindow& table, const Place& place)
    {
        const auto columns = table.Model().VisibleColumns();
        const std::vector<int>& widths = table.ColumnWidths();
        int x = -table.ColumnsScroll();
        int width = 0;
        for (std::size_t i = 0; i < columns.size() && i < widths.size(); ++i)
        {
            if (columns[i]->fieldId == place.field)
            {
                width = widths[i];
                break;
            }
            x += widths[i];
        }
        const auto rows = table.Model().VisibleRows();
        int y = table.HeaderHeight();
        for (int i = 0; i < place.row; ++i)
            y += table.RowHeight(*rows[i]);
        return QRect(x, y, width, table.RowHeight(*rows[place.row]));
    }

    // The price and bid of the first two rows rise or fall now, as the row's colours ask. The
    // shipped styles light a changed row instead: the table's style is set to colour changes in
    // the rise and fall colours, as its edit's "Kolory wzrostów i spadków" does.
    static void ChangePrices(QuoteTableWindow& table, int parameter)
    {
        if (!IsRise(parameter) && !IsFall(parameter))
            return;
        // Held, not fading, so that a change shows its colour whole for the highlight's time.
        if (const std::shared_ptr<StyleBase>& style = table.GetStyle())
        {
            style->SetValue(StyleTable::ParamColouringMode, 1);
            style->SetValue(StyleTable::ParamAnimate, 0);
        }
        const double factor = IsRise(parameter) ? 1.01 : 0.99;
        QuoteTableModel& model = table.Model();
        const auto rows = model.VisibleRows();
        for (std::size_t i = 0; i < 2 && i < rows.size(); ++i)
        {
            CurrentState state = rows[i]->state;
            for (const int field : {TableFields::kPrice, TableFields::kBid})
            {
                const ESeriesID series = TableFields::Find(field)->series;
                state.Set(series, state.GetDouble(series) * factor + (IsRise(parameter) ? 0.01 : -0.01));
            }
            model.ApplyQuote(rows[i]->id, state, QDateTime::currentMSecsSinceEpoch());
        }
    }

    // The table as painted, the cursor on the part the ribbon's commands name.
    static QImage Grab(QuoteTableWindow& table) { return Widened(table).grab().toImage(); }

    // Wide enough for every column the rows are read in, as a user widens a table.
    static QuoteTableWindow& Widened(QuoteTableWindow& table)
    {
        if (table.width() < kReadWidth)
            table.resize(kReadWidth, std::max(table.height(), kReadHeight));
        return table;
    }

    // The row's cell and the cell beside it as painted.
    static std::pair<CellPicture, CellPicture> Paint(QuoteTableWindow& table, const LookRow& row, const QColor& colour)
    {
        ChangePrices(table, row.parameter);
        const QImage image = Grab(table);
        const auto [main, beside] = PlacesOf(row);
        return {PictureOf(image, CellRect(table, main), colour), PictureOf(image, CellRect(table, beside), colour)};
    }

    // Whether the cell shows the blue in the row's property, and the cell beside it does not.
    static bool ShowsBlue(const CellPicture& cell, int parameter)
    {
        return IsFont(parameter) ? cell.colourPixels > 0 : cell.back == kBlueColour;
    }

    void Point(std::uint32_t id, std::int32_t item) { GalleryNotifications::Point(Frame(), id, item); }
    void Leave(std::uint32_t id) { GalleryNotifications::Leave(Frame(), id); }
    void Choose(std::uint32_t id, std::int32_t item) { GalleryNotifications::Choose(Frame(), id, item); }
    void Command(std::uint32_t id) { GalleryNotifications::Command(Frame(), id); }

    // A stored text-field style whose background the cell does not show.
    static std::shared_ptr<StyleBase> TextFieldStyleNotOn(const QColor& back)
    {
        std::deque<std::shared_ptr<StyleBase>> styles;
        StylesContainer::Instance().GetAllStylesOfKind(StyleTextField::Type, styles);
        for (const std::shared_ptr<StyleBase>& style : styles)
            if (ColorRef(static_cast<quint32>(style->GetValue(StyleTextField::ParamBkColor))).ToQColor(back) != back)
                return style;
        return nullptr;
    }

    std::vector<QuoteTableWindow*> Tables() const
    {
        std::vector<QuoteTableWindow*> tables;
        for (ModuleWndBase* window : ActivePanel()->GetModuleWindows())
            if (auto* table = qobject_cast<QuoteTableWindow*>(window); table && PanelView::IsOpen(*window))
                tables.push_back(table);
        return tables;
    }

    // A window file of the table read back shows what the condition asks.
    void ExpectReadBack(QuoteTableWindow& table, const Condition& kept)
    {
        IGenericModule* module = table.GetModule();
        const std::vector<QuoteTableWindow*> before = Tables();
        const QString path = QDir(home.Path()).filePath(QStringLiteral("tabela") + module->GetFileExtension());
        ASSERT_TRUE(module->SaveWindowToFile(&table, path, 0, false));
        ASSERT_TRUE(module->OpenWindowFromFile(ActivePanel(), path, false));
        const std::vector<QuoteTableWindow*> after = Tables();
        const auto read = std::find_if(after.begin(), after.end(), [&before](QuoteTableWindow* shown) {
            return std::find(before.begin(), before.end(), shown) == before.end();
        });
        ASSERT_NE(read, after.end());
        EXPECT_TRUE(WaitFor(**read, kept)) << "read back";
    }

    static bool WaitFor(QuoteTableWindow& table, const Condition& condition)
    {
        return TestApplication::ProcessEventsUntil([&] { return condition(table); }, kFeedWaitMs);
    }

    // What the condition asks shows in a window file of the table read back, and in every
    // table after a restart.
    void ExpectKept(QuoteTableWindow& table, const Condition& kept)
    {
        ASSERT_NO_FATAL_FAILURE(ExpectReadBack(table, kept));
        Exit();
        ASSERT_TRUE(Start());
        Frame().OnActivateApp(true);
        ShowFrame();
        const std::vector<QuoteTableWindow*> after = Tables();
        ASSERT_FALSE(after.empty());
        for (QuoteTableWindow* shown : after)
            EXPECT_TRUE(WaitFor(*shown, kept)) << "restarted";
    }
};

class TableLookCommandsTest : public TableLookFixture, public ::testing::WithParamInterface<LookRow>
{
protected:
    static std::pair<CellPicture, CellPicture> Paint(QuoteTableWindow& table, const QColor& colour)
    {
        return TableLookFixture::Paint(table, GetParam(), colour);
    }

    void SelectPart(QuoteTableWindow& table) const { Select(table, GetParam().part, PlacesOf(GetParam()).first.field); }

    // The blue chosen in the gallery `id`, shown on the row's cell.
    void ChooseBlue(QuoteTableWindow& table, std::uint32_t id)
    {
        ASSERT_NO_FATAL_FAILURE(Choose(id, kBlue));
        ASSERT_TRUE(ShowsBlue(Paint(table, kBlueColour).first, GetParam().parameter)) << "the blue chosen first";
    }
};
}

TEST_P(TableLookCommandsTest, TheCommandShowsItsChangeOnThePartItNamesOnly)
{
    const LookRow& row = GetParam();
    QuoteTableWindow* table = Open(row.parameter == Model::kFontSize);
    ASSERT_NE(table, nullptr);
    EXPECT_NE(Frame().GetRibbonBar()->FindControl(row.id), nullptr) << "on the ribbon";
    ASSERT_GE(table->Model().VisibleRows().size(), 2u);
    SelectPart(*table);
    const auto [first, firstBeside] = Paint(*table, kBlueColour);
    ASSERT_FALSE(ShowsBlue(first, row.parameter));
    ASSERT_GT(first.textWidth, 0) << "the cell shows its text";
    Condition kept;

    switch (row.action)
    {
    case Action::Colour:
    {
        ASSERT_NO_FATAL_FAILURE(Point(row.id, kBlue));
        const auto [pointed, pointedBeside] = Paint(*table, kBlueColour);
        EXPECT_TRUE(ShowsBlue(pointed, row.parameter)) << "pointed at";
        EXPECT_FALSE(ShowsBlue(pointedBeside, row.parameter)) << "beside it";
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        EXPECT_FALSE(ShowsBlue(Paint(*table, kBlueColour).first, row.parameter)) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, kBlue));
        // The gallery marks the part's colour.
        std::intptr_t current = 0;
        EXPECT_TRUE(GalleryNotifications::Notify(Frame(), row.id, NotifyCodes::CheckedItemQuery, 0, &current));
        EXPECT_EQ(current, kBlue);
        kept = [](QuoteTableWindow& shown) {
            const auto [cell, beside] = Paint(shown, kBlueColour);
            return ShowsBlue(cell, GetParam().parameter) && !ShowsBlue(beside, GetParam().parameter);
        };
        break;
    }
    case Action::Automatic:
    case Action::Restore:
    case Action::RestoreAll:
    {
        const std::uint32_t gallery = row.action == Action::Automatic ? row.id : row.undone;
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(*table, gallery));
        if (row.action == Action::Automatic)
        {
            ASSERT_NO_FATAL_FAILURE(Choose(row.id, kAutomaticItem));
        }
        else if (row.action == Action::Restore)
        {
            ASSERT_NO_FATAL_FAILURE(Command(row.id));
        }
        else
        {
            ScopedFakeDialogs dialogs;
            dialogs.MessageBox().QueueAnswer(kAnswerNo);
            ASSERT_NO_FATAL_FAILURE(Command(row.id));
            EXPECT_TRUE(ShowsBlue(Paint(*table, kBlueColour).first, row.parameter)) << "answered no";
            dialogs.MessageBox().QueueAnswer(kAnswerYes);
            ASSERT_NO_FATAL_FAILURE(Command(row.id));
            EXPECT_EQ(dialogs.MessageBox().Boxes().size(), 2u);
        }
        const auto [given, givenBeside] = Paint(*table, kBlueColour);
        EXPECT_EQ(given.back.name(), first.back.name()) << "the part's own look";
        EXPECT_EQ(given.colourPixels, 0);
        EXPECT_EQ(givenBeside.back.name(), firstBeside.back.name());
        kept = [](QuoteTableWindow& shown) {
            const auto [cell, beside] = Paint(shown, kBlueColour);
            return cell.textWidth > 0 && !ShowsBlue(cell, GetParam().parameter);
        };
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
        const auto [before, beforeBeside] = Paint(*table, kBlueColour);
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const auto [after, afterBeside] = Paint(*table, kBlueColour);
        if (row.action == Action::FontLarger)
        {
            EXPECT_GT(after.textWidth, before.textWidth);
        }
        else if (row.action == Action::FontSmaller)
        {
            EXPECT_LT(after.textWidth, before.textWidth);
        }
        else
        {
            EXPECT_EQ(after.textWidth, first.textWidth);
            EXPECT_EQ(after.textHeight, first.textHeight);
        }
        if (row.part != Part::Rows)
        {
            EXPECT_EQ(afterBeside.textWidth, beforeBeside.textWidth) << "beside it";
        }
        // The font's size, not its colours.
        EXPECT_EQ(after.back.name(), before.back.name());
        // Read on and off the cursor, a text's edges differ by a pixel; a font step is several.
        const int width = after.textWidth;
        kept = [width](QuoteTableWindow& shown) { return std::abs(Paint(shown, kBlueColour).first.textWidth - width) <= 2; };
        break;
    }
    case Action::Style:
    {
        // The table's gallery lists table styles; the parts' galleries the text-field styles
        // of the rows of those.
        const std::shared_ptr<StyleBase> style = row.part == Part::OddRows
                                                     ? ShippedStyle(StyleTable::Type, DefaultStyles::Look::Light)
                                                     : TextFieldStyleNotOn(first.back);
        ASSERT_NE(style, nullptr);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, style->GetId()));
        const auto [pointed, pointedBeside] = Paint(*table, kBlueColour);
        const QColor styleBack = pointed.back;
        EXPECT_NE(styleBack.name(), first.back.name()) << "pointed at";
        if (row.part != Part::OddRows)
        {
            EXPECT_EQ(pointedBeside.back.name(), firstBeside.back.name()) << "beside it";
        }
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        EXPECT_EQ(Paint(*table, kBlueColour).first.back.name(), first.back.name()) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, style->GetId()));
        kept = [styleBack](QuoteTableWindow& shown) { return Paint(shown, kBlueColour).first.back == styleBack; };
        EXPECT_TRUE(kept(*table)) << "chosen";
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Srebrny"));
        EXPECT_TRUE(WaitFor(*table, kept)) << "after a theme load";
        break;
    }
    }
    if (HasFailure())
        return;

    ASSERT_NO_FATAL_FAILURE(ExpectKept(*table, kept));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, TableLookCommandsTest, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<LookRow>& info) { return info.param.name; });

namespace
{
std::uint32_t LayoutCommand(int layout)
{
    return layout == 0 ? ID_ROW_LAYOUT_0 : layout == 1 ? ID_ROW_LAYOUT_1 : ID_ROW_LAYOUT_2;
}

// The layouts by the room they give a row's text: 1 the least, then 0, then 2.
int LayoutRoom(int layout)
{
    return layout == 1 ? 0 : layout == 0 ? 1 : 2;
}

std::uint32_t PrecisionCommand(int decimals)
{
    switch (decimals)
    {
    case 0: return ID_PRECISION_0;
    case 2: return ID_PRECISION_2;
    case 4: return ID_PRECISION_4;
    case 6: return ID_PRECISION_6;
    default: return ID_PRECISION_DEFAULT;
    }
}

// The decimals a price shows at the precision; -1 the price's own two.
int PriceDecimals(int precision)
{
    return precision < 0 ? 2 : precision;
}

int Sign(double value)
{
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

class TableDisplayCommandsTest : public TableLookFixture, public ::testing::WithParamInterface<DisplayRow>
{
protected:
    static CellPicture Cell(QuoteTableWindow& table, const QImage& image, int row, int field)
    {
        return PictureOf(image, CellRect(table, {row, field}), Qt::transparent);
    }

    // How far the second row's text stands below the first's.
    static int RowPitch(QuoteTableWindow& table)
    {
        const QImage image = Grab(table);
        return Cell(table, image, 1, TableFields::kName).textTop - Cell(table, image, 0, TableFields::kName).textTop;
    }

    static int PriceColumn(const QuoteTableWindow& table)
    {
        const auto columns = table.Model().VisibleColumns();
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i]->fieldId == TableFields::kPrice)
                return static_cast<int>(i);
        return -1;
    }

    // The price texts the first rows were painted with, each with its row.
    static std::vector<std::pair<const QuoteTableRow*, QString>> PaintedPrices(QuoteTableWindow& table)
    {
        Grab(table);
        std::vector<std::pair<const QuoteTableRow*, QString>> prices;
        const auto rows = table.Model().VisibleRows();
        for (std::size_t i = 0; i < 3 && i < rows.size(); ++i)
            prices.emplace_back(rows[i], table.ShownText(rows[i]->id, static_cast<std::size_t>(PriceColumn(table))));
        return prices;
    }

    static int Arrow(const QString& text)
    {
        return text.startsWith(QChar(0x25B2)) ? 1 : text.startsWith(QChar(0x25BC)) ? -1 : 0;
    }

    static int BookDepth(const QuoteTableRow& row) { return static_cast<int>(row.book.bids.size()); }

    // The lines of offers the first two rows show in the bid column.
    static std::pair<int, int> OfferLines(QuoteTableWindow& table)
    {
        const QImage image = Grab(table);
        return {Cell(table, image, 0, TableFields::kBid).textLines, Cell(table, image, 1, TableFields::kBid).textLines};
    }

    static QScrollBar* RowsScrollBar(QuoteTableWindow& table)
    {
        for (QScrollBar* bar : table.findChildren<QScrollBar*>())
            if (bar->orientation() == Qt::Vertical)
                return bar;
        return nullptr;
    }

    // Whether the selected row shows the cursor beyond its selected cell.
    static bool RowCursorShown(QuoteTableWindow& table)
    {
        QuoteTableModel& model = table.Model();
        model.Select(model.VisibleRows().front()->id, TableFields::kName);
        const QImage image = Widened(table).grab().toImage();
        const QColor cursor = Cell(table, image, 0, TableFields::kName).back;
        return Cell(table, image, 0, TableFields::kTicker).back == cursor && Cell(table, image, 1, TableFields::kTicker).back != cursor;
    }
};
}

TEST_P(TableDisplayCommandsTest, TheCommandShowsItsChangeOnTheTable)
{
    const DisplayRow& row = GetParam();
    QuoteTableWindow* table = Open();
    ASSERT_NE(table, nullptr);
    // No tab of the table places the row layouts: their commands are the target's alone.
    if (row.what != Option::RowLayout)
    {
        EXPECT_NE(Frame().GetRibbonBar()->FindControl(row.id), nullptr) << "on the ribbon";
    }
    ASSERT_GE(table->Model().VisibleRows().size(), 3u);
    Condition kept;

    switch (row.what)
    {
    case Option::RowLayout:
    {
        const int other = row.value == 2 ? 1 : 2;
        ASSERT_NO_FATAL_FAILURE(Command(LayoutCommand(other)));
        const int before = RowPitch(*table);
        const int height = Cell(*table, Grab(*table), 0, TableFields::kName).textHeight;
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const int after = RowPitch(*table);
        EXPECT_EQ(Sign(after - before), Sign(LayoutRoom(row.value) - LayoutRoom(other))) << before << " -> " << after;
        EXPECT_EQ(Cell(*table, Grab(*table), 0, TableFields::kName).textHeight, height) << "the font stays";
        kept = [after](QuoteTableWindow& shown) { return RowPitch(shown) == after; };
        break;
    }
    case Option::Precision:
    {
        const int other = row.value == 6 ? 0 : 6;
        ASSERT_NO_FATAL_FAILURE(Command(PrecisionCommand(other)));
        const int before = Cell(*table, Grab(*table), 0, TableFields::kPrice).textWidth;
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const int after = Cell(*table, Grab(*table), 0, TableFields::kPrice).textWidth;
        EXPECT_EQ(Sign(after - before), Sign(PriceDecimals(row.value) - PriceDecimals(other))) << before << " -> " << after;
        const int decimals = PriceDecimals(row.value);
        kept = [decimals](QuoteTableWindow& shown) {
            for (const auto& [priceRow, text] : PaintedPrices(shown))
            {
                const int point = static_cast<int>(text.lastIndexOf(QLatin1Char('.')));
                if ((decimals == 0) != (point < 0) || (point >= 0 && text.size() - point - 1 != decimals))
                    return false;
            }
            return true;
        };
        break;
    }
    case Option::OfferLineIcons:
    case Option::TrendToReference:
    {
        // The arrows show, against the reference price or the opening price.
        const bool icons = row.what == Option::TrendToReference || !table->Model().GetSettings().offerLineIcons;
        const bool reference = row.what == Option::TrendToReference ? !table->Model().GetSettings().trendAgainstReference
                                                                      : table->Model().GetSettings().trendAgainstReference;
        const QImage before = Grab(*table);
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const QImage after = Grab(*table);
        if (row.what == Option::OfferLineIcons)
        {
            EXPECT_NE(Cell(*table, after, 0, TableFields::kPrice).textWidth, Cell(*table, before, 0, TableFields::kPrice).textWidth);
        }
        EXPECT_EQ(Cell(*table, after, 0, TableFields::kName).textWidth, Cell(*table, before, 0, TableFields::kName).textWidth);
        kept = [icons, reference](QuoteTableWindow& shown) {
            for (const auto& [priceRow, text] : PaintedPrices(shown))
            {
                const double base = priceRow->state.GetDouble(reference ? SeriesIds::kReference : SeriesIds::kOpen);
                const double price = priceRow->state.GetDouble(SeriesIds::kPrice);
                const int trend = base > 0 && price > 0 ? Sign(price - base) : 0;
                if (Arrow(text) != (icons ? trend : 0))
                    return false;
            }
            return true;
        };
        break;
    }
    case Option::HideScrollbar:
    {
        ASSERT_NE(RowsScrollBar(*table), nullptr);
        ASSERT_TRUE(RowsScrollBar(*table)->isVisible()) << "more rows than the table shows";
        const QImage before = Grab(*table);
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const QImage after = Grab(*table);
        // The bar's strip shows the rows.
        const QRect strip(table->width() - 4, table->HeaderHeight() + 2, 2, 2);
        EXPECT_NE(before.copy(strip), after.copy(strip));
        kept = [](QuoteTableWindow& shown) { return RowsScrollBar(shown) && !RowsScrollBar(shown)->isVisible(); };
        break;
    }
    case Option::RowCursor:
    {
        ASSERT_FALSE(RowCursorShown(*table));
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        EXPECT_TRUE(RowCursorShown(*table));
        kept = [](QuoteTableWindow& shown) { return RowCursorShown(shown); };
        break;
    }
    case Option::OfferLinesAll:
    case Option::OfferLinesOne:
    {
        const bool all = row.what == Option::OfferLinesAll;
        ASSERT_TRUE(WaitFor(*table, [](QuoteTableWindow& shown) {
            const auto rows = shown.Model().VisibleRows();
            return BookDepth(*rows[0]) > 0 && BookDepth(*rows[1]) > 0;
        })) << "the rows have offers";
        Select(*table, all ? Part::Rows : Part::Instrument, 0);
        const std::uint32_t first = all ? ID_OFFER_LINES_ALL_FIRST : ID_OFFER_LINES_ONE_FIRST;
        ASSERT_NO_FATAL_FAILURE(Command(first + (row.value == 1 ? 1 : 0)));
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        const int lines = row.value;
        kept = [lines, all](QuoteTableWindow& shown) {
            const auto rows = shown.Model().VisibleRows();
            const auto [firstLines, secondLines] = OfferLines(shown);
            return firstLines == std::min(lines, BookDepth(*rows[0]))
                   && secondLines == (all ? std::min(lines, BookDepth(*rows[1])) : 1);
        };
        EXPECT_TRUE(kept(*table)) << OfferLines(*table).first << " " << OfferLines(*table).second;
        break;
    }
    }
    if (HasFailure())
        return;
    ASSERT_NO_FATAL_FAILURE(ExpectKept(*table, kept));
}

INSTANTIATE_TEST_SUITE_P(EveryOption, TableDisplayCommandsTest, ::testing::ValuesIn(AllDisplayRows()),
                         [](const ::testing::TestParamInfo<DisplayRow>& info) { return info.param.name; });
