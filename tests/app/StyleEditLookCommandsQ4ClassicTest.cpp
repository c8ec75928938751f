// While a window's style is edited, every command of its style tabs that changes the look shows
// its change on the edited window: a colour pointed at in a gallery shows on the rows it names
// and not on their neighbours, and leaving the gallery gives the window back; a font size or
// face changes the texts of those rows only; the grid switches, pen colour, line type and width
// change the grid lines; the colouring choices move the colours between rows and columns; a
// related style or a style copied in colours its rows. After "Zapisz" the window shows the
// saved style, and so it does after a restart and a load of the theme that holds the style.
// "Odrzuć" gives back the look from before the editing.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/translist/TransListWindow.h"
#include "modulelibs/transmonitor/TransMonitorWindow.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonComboBoxControl.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/StyleEditCmdHelper.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "tests/app/ShownRows.h"
#include "tests/app/StyleEditLookReadings.h"
#include "tests/app/StyleEditingAppFixture.h"
#include "tests/app/StyledWindowKinds.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{
using ShownRows::Element;
using ShownRows::Property;
using namespace StyleEditListCmdIds;
using namespace StyleEditLook;

// Upper bound in milliseconds for each ProcessEventsUntil wait. A wait that runs out returns false
// instead of failing, so the EXPECT or ASSERT around it decides what a timeout means.
constexpr int kWaitMs = 3000;
// Size offered in the size gallery and then picked in the size box. Size rows pass only when the
// texts grow after it, so it has to exceed the size the edited styles start with.
constexpr int kLargerPoints = 16;
// Face rows pass only when the texts in this face measure under nine tenths of their earlier
// width, as read by Width.
const QString kNarrowFace = QStringLiteral("Nimbus Sans Narrow");
// Serves both as the item id and as the list index of the line type picked. The blue grid pixels
// must then fall below four fifths of what they were.
constexpr int kDottedPen = 2;
// Width picked in the width list. That list starts at 1, so it sits at index kWidePen - 1 = 3,
// whose caption is "4". The blue grid pixels must then rise above five fourths of what they were.
constexpr int kWidePen = 4;
// The cursor colour gallery's "Przezroczysty".
constexpr std::int32_t kTransparent = -2;

// The window kinds edited here; a text field is edited by itself on the quote table that draws
// its odd rows with it.
enum class Kind
{
    // Edit indexes its kinds array with int(kind), so the enumerators must keep this order: 0
    // Table, 1 Transactions, 2 Monitor, 3 TextField. Table and TextField are read from pixels, the
    // two lists through ShownRows::Read.
    Table,
    Transactions,
    Monitor,
    TextField,
};

// Each action picks a case in RunRow (text reading) or RunPixelRow (pixel reading). An action with
// no case in the reading its kind uses ends in the default branch's FAIL.
enum class Action
{
    // The blue pointed at, left, and chosen in a colour gallery.
    Colour,
    // A size pointed at in the size list, left, and chosen in the box.
    FontSize,
    // Only the two lists get face rows; RowsOf leaves them out for the pixel-read kinds.
    FontFace,
    // A grid switch; the grid pen is made blue first.
    HorizontalGrid,
    // The grid actions, down to PenWidth, always go through RunRow's grid reading, even on the
    // quote table, because RunRow sends only non-grid rows to RunPixelRow.
    VerticalGrid,
    PenColour,
    PenType,
    PenWidth,
    // A colouring choice, made after another one.
    ColourColumns,
    // Paired with a before command that first colours the window by columns, so the check that the
    // window starts the other way holds.
    ColourRows,
    // The rises' first style is made blue before this runs. Only rising rows in the tendency
    // colouring may then show it.
    ColourTendency,
    // Low rows (the style's option 11 off), or back to the high ones.
    LowRows,
    HighRows,
    // A text field style pointed at, left, and chosen in the relation's style gallery.
    RelatedStyle,
    // A text field style copied into the relation's style, or a whole style into the edited one.
    CopyIntoRelation,
    CopyIntoStyle,
    // "Odrzuć" after the blue was chosen for the element.
    Discard,
    // The quote table's change colouring: changed rows lit in the blue highlight colour, changed
    // cells in the blue rise and fall backgrounds, or neither.
    HighlightRows,
    HighlightRiseFall,
    HighlightNone,
    // The blue cursor made transparent: the selected cell keeps its row's look.
    TransparentCursor,
};

// One parameter of the suite. The INSTANTIATE lambda uses name as the test name, so names must be
// unique and hold only letters, digits and underscores.
struct LookRow
{
    // Kind name plus group name plus item, e.g. "TableOddSize", "MonitorEvenFontRise".
    std::string name;
    Kind kind;
    // Command, gallery or box id the action drives through the frame.
    std::uint32_t id;
    Action action;
    // Rows the change must show on. Some means only part of the rows, such as changed rows, trend
    // rows or the cursor's cell, so the untouched rows are not checked.
    Rows rows = Rows::Odd;
    // Colour is read from the texts, Background from the row fills, Height from text or row
    // height. RunPixelRow treats Colour as a request to read text pixels.
    Property property = Property::Colour;
    // For Discard: the colour gallery chosen first.
    std::uint32_t undone = 0;
    // A command run before the row's own (a colouring mode that shows the row groups).
    std::uint32_t before = 0;
};

// googletest calls this to print a parameter in its output; only the row's name is written.
void PrintTo(const LookRow& row, std::ostream* out)
{
    *out << row.name;
}

// The ids of a group that edits one related text field: gallery, font, size, the colours 2, 4,
// 6, 3, 5, 7, copy-from.
struct Group
{
    // Appended to the kind's name to name the rows. It is empty for the text field's own group.
    const char* name;
    // Related-style gallery id. Zero means the group edits the edited style itself, so RowsOf adds
    // no Style row and no group CopyFrom row.
    std::uint32_t gallery;
    std::uint32_t font;
    std::uint32_t size;
    // Font, font on a rise, on a fall, background, on a rise, on a fall.
    std::array<std::uint32_t, 6> colours;
    // Copy-from gallery that copies a text field style into this relation.
    std::uint32_t copyFrom;
    // Rows this group's style colours.
    Rows rows;
    // The rise and fall colours show on a kind's rows only where its window paints trends.
    bool trends;
    // Command run before each of the group's rows, e.g. the colouring mode in which the group's
    // style is used.
    std::uint32_t before = 0;
};

// Ids of one window kind. horizontal == 0 means the kind has no grid commands, and then RowsOf
// adds none of the five grid rows.
struct KindIds
{
    const char* name;
    Kind kind;
    std::vector<Group> groups;
    std::uint32_t horizontal = 0;
    std::uint32_t vertical = 0;
    std::uint32_t penColour = 0;
    std::uint32_t penType = 0;
    std::uint32_t penWidth = 0;
    std::uint32_t copyFrom = 0;
    std::uint32_t discard = 0;
};

// A group whose ids run on from the font's: size, then the colours.
Group Consecutive(const char* name, std::uint32_t gallery, std::uint32_t font, std::uint32_t copyFrom, Rows rows,
                  bool trends, std::uint32_t before = 0)
{
    // E.g. gallery G with font G + 1 gives size G + 2 and colours G + 3 to G + 8, so the
    // background colour is G + 6 and its rise and fall are G + 7 and G + 8. RunPixelRow and the
    // highlight case rely on exactly these offsets.
    return {name,     gallery, font, font + 1, {font + 2, font + 3, font + 4, font + 5, font + 6, font + 7},
            copyFrom, rows,    trends, before};
}

// Same order as Group::colours. An index below 3 is a text colour, above it a background; index %
// 3 != 0 marks a rise or fall colour.
const char* const kColourNames[6] = {"Font", "FontRise", "FontFall", "Back", "BackRise", "BackFall"};

// Builds a kind's rows in a fixed order, per group: Style, Face, Size, the colours, CopyFrom; then
// the grid rows; then CopyFrom and Discard. E.g. a Table group gives 9 rows, a Monitor group 10
// with its Face, and a Transactions group without trends 6.
std::vector<LookRow> RowsOf(const KindIds& ids)
{
    std::vector<LookRow> rows;
    const std::string kind = ids.name;
    for (const Group& group : ids.groups)
    {
        const std::string prefix = kind + group.name;
        // Only groups edited through a relation's gallery can point at another text field style.
        if (group.gallery)
            rows.push_back({prefix + "Style", ids.kind, group.gallery, Action::RelatedStyle, group.rows, Property::Background,
                            0, group.before});
        // The quote table's texts are read from its pixels, which tell no face.
        if (ids.kind != Kind::Table && ids.kind != Kind::TextField)
            rows.push_back({prefix + "Face", ids.kind, group.font, Action::FontFace, group.rows, Property::Height, 0,
                            group.before});
        rows.push_back({prefix + "Size", ids.kind, group.size, Action::FontSize, group.rows, Property::Height, 0,
                        group.before});
        for (std::uint32_t index = 0; index < 6; ++index)
        {
            // Rise and fall colours: index 1, 2, 4, 5.
            const bool trend = index % 3 != 0;
            if (trend && !group.trends)
                continue;
            // The quote table's pixels do not tell a changed cell's row.
            const bool table = ids.kind == Kind::Table || ids.kind == Kind::TextField;
            rows.push_back({prefix + kColourNames[index], ids.kind, group.colours[index], Action::Colour,
                            trend && table ? Rows::Some : group.rows, index < 3 ? Property::Colour : Property::Background, 0,
                            group.before});
        }
        if (group.gallery)
            rows.push_back({prefix + "CopyFrom", ids.kind, group.copyFrom, Action::CopyIntoRelation, group.rows,
                        Property::Background, 0, group.before});
    }
    // The text field's KindIds passes 0 here, so it gets no grid rows.
    if (ids.horizontal)
    {
        rows.push_back({kind + "HorizontalGrid", ids.kind, ids.horizontal, Action::HorizontalGrid});
        rows.push_back({kind + "VerticalGrid", ids.kind, ids.vertical, Action::VerticalGrid});
        rows.push_back({kind + "GridColour", ids.kind, ids.penColour, Action::PenColour});
        rows.push_back({kind + "LineType", ids.kind, ids.penType, Action::PenType});
        rows.push_back({kind + "LineWidth", ids.kind, ids.penWidth, Action::PenWidth});
    }
    // CopyIntoStyle checks the odd rows' background, whatever the kind.
    rows.push_back({kind + "CopyFrom", ids.kind, ids.copyFrom, Action::CopyIntoStyle, Rows::Odd, Property::Background});
    // undone is the first group's background colour, colours[3]. RunRow makes it blue before
    // "Odrzuć", so there is a visible change to be undone.
    rows.push_back({kind + "Discard", ids.kind, ids.discard, Action::Discard, Rows::Odd, Property::Background,
                    ids.groups.front().colours[3]});
    return rows;
}

// Lists every parameter, and its order is the order the tests are registered in. Names must stay
// unique: a group-level CopyFrom ("TableOddCopyFrom") differs from the kind-level one
// ("TableCopyFrom").
std::vector<LookRow> AllRows()
{
    // The table groups first switch to colouring mode 1, the one RelateStoredTextField uses for
    // changed cells, so their rise and fall colours can show. The text field's ids are listed one
    // by one, not derived with Consecutive.
    const KindIds kinds[] = {
        {"Table", Kind::Table,
         {Consecutive("Odd", ID_TABLE_ODD_STYLE, ID_TABLE_ODD_STYLE + 1, ID_TABLE_ODD_STYLE + 9, Rows::Odd, true,
                      ID_TABLE_COLOURING_MODE_0 + 1),
          Consecutive("Even", ID_TABLE_EVEN_STYLE, ID_TABLE_EVEN_STYLE + 1, ID_TABLE_EVEN_STYLE + 9, Rows::Even, true,
                      ID_TABLE_COLOURING_MODE_0 + 1)},
         ID_TABLE_HORIZONTAL_GRID, ID_TABLE_VERTICAL_GRID, ID_TABLE_GRID_COLOUR, ID_TABLE_LINE_TYPE, ID_TABLE_LINE_WIDTH,
         ID_TABLE_COPY_FROM, ID_TABLE_DISCARD},
        {"Monitor", Kind::Monitor,
         {Consecutive("Odd", ID_MONITOR_ODD_STYLE, ID_MONITOR_ODD_FONT, ID_MONITOR_ODD_COPY_FROM, Rows::Odd, true),
          Consecutive("Even", ID_MONITOR_EVEN_STYLE, ID_MONITOR_EVEN_FONT, ID_MONITOR_EVEN_COPY_FROM, Rows::Even, true)},
         ID_MONITOR_HORIZONTAL_GRID, ID_MONITOR_VERTICAL_GRID, ID_MONITOR_GRID_COLOUR, ID_MONITOR_LINE_TYPE,
         ID_MONITOR_LINE_WIDTH, ID_MONITOR_COPY_FROM, ID_MONITOR_DISCARD},
        {"TextField", Kind::TextField,
         {{"", 0, ID_FIELD_FONT, ID_FIELD_SIZE,
           {ID_FIELD_FONT_COLOUR, ID_FIELD_FONT_COLOUR_RISE, ID_FIELD_FONT_COLOUR_FALL, ID_FIELD_BACK_COLOUR,
            ID_FIELD_BACK_COLOUR_RISE, ID_FIELD_BACK_COLOUR_FALL},
           ID_FIELD_COPY_FROM, Rows::Odd, true}},
         0, 0, 0, 0, 0, ID_FIELD_COPY_FROM, ID_FIELD_DISCARD},
    };
    std::vector<LookRow> rows;
    for (const KindIds& kind : kinds)
    {
        const std::vector<LookRow> own = RowsOf(kind);
        rows.insert(rows.end(), own.begin(), own.end());
    }
    // The transaction list: the odd and even styles in the rows colouring, the rises' and
    // falls' styles in the tendency colouring, where rises and falls take them in turn.
    KindIds transactions{"Transactions", Kind::Transactions, {}, ID_TRANS_HORIZONTAL_GRID, ID_TRANS_VERTICAL_GRID,
                         ID_TRANS_GRID_COLOUR, ID_TRANS_LINE_TYPE, ID_TRANS_LINE_WIDTH, ID_TRANS_COPY_FROM,
                         ID_TRANS_DISCARD};
    const char* const names[6] = {"Odd", "Even", "Rises1", "Rises2", "Falls1", "Falls2"};
    // Relations 1 to 6 take blocks of ten ids. E.g. relation 3, "Rises1", starts at
    // ID_TRANS_FIRST_GROUP + 20, colours Rows::Some, has no trend colours, and runs after
    // colouring mode 2. Relations 1 and 2 need no before command.
    for (std::uint32_t relation = 1; relation <= 6; ++relation)
    {
        const std::uint32_t first = ID_TRANS_FIRST_GROUP + 10 * (relation - 1);
        const bool tendency = relation > 2;
        transactions.groups.push_back(Consecutive(names[relation - 1], first, first + 1, first + 9,
                                                  relation == 1 ? Rows::Odd : relation == 2 ? Rows::Even : Rows::Some,
                                                  !tendency, tendency ? ID_TRANS_COLOURING_MODE_0 + 2 : 0));
    }
    const std::vector<LookRow> own = RowsOf(transactions);
    rows.insert(rows.end(), own.begin(), own.end());
    // The colouring choices and the row heights.
    rows.push_back({"MonitorColumns", Kind::Monitor, ID_MONITOR_COLUMNS, Action::ColourColumns});
    // ID_MONITOR_COLUMNS runs first, so the window starts in columns before the rows command is
    // checked.
    rows.push_back({"MonitorRows", Kind::Monitor, ID_MONITOR_ROWS, Action::ColourRows, Rows::Odd, Property::Background, 0,
                    ID_MONITOR_COLUMNS});
    rows.push_back({"TransactionsRows", Kind::Transactions, ID_TRANS_COLOURING_MODE_0, Action::ColourRows, Rows::Odd,
                    Property::Background, 0, ID_TRANS_COLOURING_MODE_0 + 1});
    // No before command; the list must start in the rows colouring.
    rows.push_back({"TransactionsColumns", Kind::Transactions, ID_TRANS_COLOURING_MODE_0 + 1, Action::ColourColumns});
    rows.push_back({"TransactionsTendency", Kind::Transactions, ID_TRANS_COLOURING_MODE_0 + 2, Action::ColourTendency});
    rows.push_back({"TableHighlightColour", Kind::Table, ID_TABLE_HIGHLIGHT_COLOUR, Action::Colour, Rows::Some,
                    Property::Background});
    rows.push_back({"TableCursorColour", Kind::Table, ID_TABLE_CURSOR_COLOUR, Action::Colour, Rows::Some,
                    Property::Background});
    // Same id as the cursor colour row. Its action first makes the cursor blue, then chooses the
    // transparent item.
    rows.push_back({"TableCursorTransparent", Kind::Table, ID_TABLE_CURSOR_COLOUR, Action::TransparentCursor});
    rows.push_back({"TableColourChangedRows", Kind::Table, ID_TABLE_COLOURING_MODE_0, Action::HighlightRows});
    rows.push_back({"TableColourChangedCells", Kind::Table, ID_TABLE_COLOURING_MODE_0 + 1, Action::HighlightRiseFall});
    rows.push_back({"TableColourNoChanges", Kind::Table, ID_TABLE_COLOURING_MODE_0 + 2, Action::HighlightNone});
    // The before command turns option 11 on, so the rows start high and can get lower. HighRows
    // mirrors this the other way round.
    rows.push_back({"TableLowRows", Kind::Table, ID_TABLE_OPTION_11_OFF, Action::LowRows, Rows::Odd, Property::Height, 0,
                    ID_TABLE_OPTION_11_ON});
    rows.push_back({"TableHighRows", Kind::Table, ID_TABLE_OPTION_11_ON, Action::HighRows, Rows::Odd, Property::Height, 0,
                    ID_TABLE_OPTION_11_OFF});
    return rows;
}

// A fresh fixture per row. Edit sets edited, which OtherTextField and OtherStyle skip. RunPixelRow
// sets stir, which Changes reads inside every later wait, including those after saving and
// restarting.
class StyleEditLookCommandsTest : public StyleEditingAppFixture, public ::testing::WithParamInterface<LookRow>
{
protected:
    void SetUp() override
    {
        // ShowFrame is skipped when the fixture's own setup already failed fatally.
        StyleEditingAppFixture::SetUp();
        if (HasFatalFailure())
            return;
        ShowFrame();
    }

    // The text field is shown on a quote table, so both table kinds open a table. The return after
    // the switch covers a value outside the enumerators.
    static StyledKind WindowKind(Kind kind)
    {
        switch (kind)
        {
        case Kind::Transactions: return StyledKind::Transactions;
        case Kind::Monitor: return StyledKind::Monitor;
        case Kind::Table:
        case Kind::TextField: return StyledKind::Table;
        }
        return StyledKind::Table;
    }

    // Gives the window rows: instruments for a table, transactions that rise twice, fall twice
    // and stay twice in turn for the lists.
    void Fill(ModuleWndBase& window)
    {
        // The table gets up to the first 12 assets of the default provider, each tied to that
        // provider, added through the table consumer. The window is activated first.
        if (auto* table = qobject_cast<QuoteTableWindow*>(&window))
        {
            const std::vector<Asset> all = Mediator().GetDefaultProvider()->GetAllAssets();
            std::set<Asset> assets;
            for (std::size_t index = 0; index < std::min<std::size_t>(all.size(), 12); ++index)
            {
                Asset asset = all[index];
                asset.SetProvider(Mediator().GetDefaultProvider());
                assets.insert(asset);
            }
            auto* tables = static_cast<TableModuleConsumer*>(Mediator().GetConsumerManager()->GetTableConsumer());
            table->ForceActivate();
            ASSERT_TRUE(tables->AddRemoveAssets(assets, {}));
            // A cell of the third row selected: the cursor shows on it.
            QCoreApplication::processEvents();
            QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(60, table->height() / 6));
        }
        // Price cycle repeated six times over 36 transactions. E.g. indices 2 and 3 rise (10 to 11
        // to 12), 4 and 5 fall (to 11, to 10), and 6 and 7 stay at 10.
        const double prices[6] = {10, 10, 11, 12, 11, 10};
        std::vector<Transaction> transactions;
        std::vector<MonitorFeed::Trade> trades;
        // The same time is used for every transaction and, as the list's clock and session day,
        // for the list.
        const NDateTime time(QDateTime(QDate(2026, 12, 11), QTime(10, 0)));
        for (int index = 0; index < 36; ++index)
        {
            Transaction transaction;
            transaction.id = std::uint64_t(1000 + index);
            transaction.time = time;
            transaction.price = prices[index % 6];
            transaction.volume = 2000;
            transactions.push_back(transaction);
            trades.push_back({QStringLiteral("KLV"), transaction});
        }
        // The lists take the whole batch. The table takes none, because its rows come from the
        // assets above.
        if (auto* list = qobject_cast<TransListWindow*>(&window))
        {
            list->SetClock([] { return QDate(2026, 12, 11); });
            list->SetSessionDate(QDate(2026, 12, 11));
            list->AbsorbTransactions(std::move(transactions));
        }
        if (auto* monitor = qobject_cast<TransMonitorWindow*>(&window))
            monitor->AbsorbTrades(std::move(trades));
        // Repaints and processes events, so readings taken right after see the rows.
        window.update();
        QCoreApplication::processEvents();
    }

    // Returns null when the window fails to open or when Fill hit a fatal failure; the test
    // asserts it non-null.
    ModuleWndBase* Open()
    {
        ModuleWndBase* window = OpenStyledWindow(WindowKind(GetParam().kind), Mediator(), Frame());
        if (!window)
            return nullptr;
        window->ForceActivate();
        Fill(*window);
        if (HasFatalFailure())
            return nullptr;
        // Pixel rows cannot be counted, so a fixed wait lets the table paint. The lists are
        // awaited until more than 6 rows read, which the test then asserts.
        if (Pixels())
            QTest::qWait(300);
        else
            TestApplication::ProcessEventsUntil([window] { return ShownRows::Read(*window).size() > 6; }, kWaitMs);
        return window;
    }

    // The quote table's rows are read from its pixels.
    bool Pixels() const { return GetParam().kind == Kind::Table || GetParam().kind == Kind::TextField; }

    // For TextField the style shown is the table's odd relation, set by RelateStoredTextField. The
    // lists' style is looked up in the container by the id they follow. A window that is not a
    // FeedWindow gives null.
    std::shared_ptr<StyleBase> StyleOf(ModuleWndBase& window) const
    {
        if (auto* table = qobject_cast<QuoteTableWindow*>(&window))
        {
            if (GetParam().kind == Kind::TextField)
                return table->GetStyle()->GetRelatedStyle(StyleTable::RelationOdd);
            return table->GetStyle();
        }
        auto* feed = qobject_cast<FeedWindow*>(&window);
        const StyleType type = GetParam().kind == Kind::Transactions ? StyleTransactionList::Type : StyleTransactionsMonitor::Type;
        return feed ? StylesContainer::Instance().FindStyle(feed->StyleParams().FollowedStyleId(), type) : nullptr;
    }

    // The table's odd rows drawn in a text field style of the container, chosen and saved in
    // the table's style editing: the style edited by itself then shows on them.
    void RelateStoredTextField(ModuleWndBase& window)
    {
        // Picks a field style whose background shows nowhere on the table yet. It then edits the
        // table's style, relates the field to the odd rows, sets the colouring and animation the
        // pixel checks need, and saves. Only after this can the field be edited by itself and seen
        // on the table.
        auto* table = qobject_cast<QuoteTableWindow*>(&window);
        ASSERT_NE(table, nullptr);
        const std::shared_ptr<StyleBase> field = OtherTextField({}, &window);
        ASSERT_NE(field, nullptr);
        const StyledWindowKind tables{"Table", StyledKind::Table, StyleTable::Type, "tabeli", ID_TABLE_DISCARD};
        ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), tables, table->GetStyle()));
        const auto gallery = Gallery(ID_TABLE_ODD_STYLE, {{field->GetId(), field->GetName()}}, 0);
        ASSERT_NO_FATAL_FAILURE(Choose(ID_TABLE_ODD_STYLE, *gallery));
        // Changed cells in the rise and fall colours, not fading.
        ASSERT_NO_FATAL_FAILURE(Command(ID_TABLE_COLOURING_MODE_0 + 1));
        // Animation is switched off only while the style reports it on.
        if (table->GetStyle()->GetValue(StyleTable::ParamAnimate) != 0)
        {
            ASSERT_NO_FATAL_FAILURE(Command(ID_TABLE_ANIMATE));
        }
        ASSERT_NO_FATAL_FAILURE(Command(ID_TABLE_SAVE));
        ASSERT_FALSE(handler->IsInEditMode());
    }

    // A right click on the window's style in its style gallery, "Podgląd i edycja stylu ...".
    void Edit(ModuleWndBase& window)
    {
        // Indexed by int(Kind), so the entries follow the enumerators' order. The text field entry
        // opens on a table window, since that is where its style is drawn.
        static const StyledWindowKind kinds[] = {
            {"Table", StyledKind::Table, StyleTable::Type, "tabeli", ID_TABLE_DISCARD},
            {"Transactions", StyledKind::Transactions, StyleTransactionList::Type, "okna transakcji", ID_TRANS_DISCARD},
            {"Monitor", StyledKind::Monitor, StyleTransactionsMonitor::Type, "monitora transakcji", ID_MONITOR_DISCARD},
            {"TextField", StyledKind::Table, StyleTextField::Type, "pola tekstowego", ID_FIELD_DISCARD},
        };
        if (GetParam().kind == Kind::TextField)
        {
            ASSERT_NO_FATAL_FAILURE(RelateStoredTextField(window));
        }
        const std::shared_ptr<StyleBase> style = StyleOf(window);
        ASSERT_NE(style, nullptr);
        // A window's own style is not in the container, and the saved look has to come back from
        // the container after a restart.
        ASSERT_NE(style->GetId(), StyleBase::kOwnStyleId) << "a style of the container";
        window.ForceActivate();
        ASSERT_NO_FATAL_FAILURE(EditStyleFromGallery(Mediator(), kinds[int(GetParam().kind)], style));
        ASSERT_TRUE(handler->IsInEditMode());
        ASSERT_EQ(handler->GetEditedWindow(), &window);
        // Remembered so that later picks of another style never return the edited one.
        edited = style;
    }

    bool Notify(std::uint32_t id, int code, GalleryControl& gallery)
    {
        // Sends a notification the way the ribbon does, through the frame's OnCmdMsg. Events are
        // processed before returning, so a reading made right after sees the repaint.
        NotifyInfo info(id, code, &gallery);
        const bool handled = Frame().OnCmdMsg(id, code, &info);
        QCoreApplication::processEvents();
        return handled;
    }

    // A gallery of the items, the index hovered.
    static std::unique_ptr<GalleryControl> Gallery(std::uint32_t id, const std::vector<std::pair<std::int32_t, QString>>& items,
                                                   int hovered)
    {
        // Item ids are stored as uint32 by modular conversion, e.g. kTransparent, -2, becomes
        // 4294967294. hovered is the index set as the gallery's selected item.
        auto gallery = std::make_unique<GalleryControl>(id);
        for (const auto& [item, caption] : items)
            gallery->AddItem(static_cast<std::uint32_t>(item), caption);
        gallery->SetSelectedItem(hovered);
        return gallery;
    }

    // The pointer resting on the item, as the ribbon reports it.
    void Point(std::uint32_t id, GalleryControl& gallery)
    {
        // The id is streamed into the failure message, so a failing gallery is named.
        ASSERT_TRUE(Notify(id, NotifyCodes::GalleryPreviewChange, gallery)) << id;
    }
    void Leave(std::uint32_t id)
    {
        // A cancel carries no item, so an empty gallery of the same id is sent.
        GalleryControl none(id);
        ASSERT_TRUE(Notify(id, NotifyCodes::GalleryPreviewCancel, none)) << id;
    }
    // A click on the item: the preview applied, then the command executed.
    // Galleries that preview nothing (the copy-from ones) leave the hover unhandled.
    void Choose(std::uint32_t id, GalleryControl& gallery)
    {
        Notify(id, NotifyCodes::GalleryPreviewChange, gallery);
        Notify(id, NotifyCodes::GalleryPreviewApply, gallery);
        ASSERT_TRUE(Notify(id, NotifyCodes::Execute, gallery)) << id;
    }
    void ChooseBlue(std::uint32_t id)
    {
        const auto gallery = Gallery(id, {{std::int32_t(kBlue), QStringLiteral("niebieski")}}, 0);
        ASSERT_NO_FATAL_FAILURE(Choose(id, *gallery));
    }
    // A box's item chosen from its list.
    void ChooseInBox(std::uint32_t id, const QStringList& items, int index)
    {
        // index must lie within items. A size missing from kFontSizes makes indexOf give -1, and
        // items[-1] is out of range. The edit text is set to the same item as the selection.
        RibbonComboBoxControl box(id);
        for (const QString& item : items)
            box.AddItem(item);
        box.SetCurSel(index);
        box.SetEditText(items[index]);
        NotifyInfo info(id, NotifyCodes::Execute, &box);
        ASSERT_TRUE(Frame().OnCmdMsg(id, NotifyCodes::Execute, &info)) << id;
        QCoreApplication::processEvents();
    }
    void Command(std::uint32_t id)
    {
        // A plain command carries kCommandCode and no notify info.
        ASSERT_TRUE(Frame().OnCmdMsg(id, CmdTarget::kCommandCode, nullptr)) << id;
        QCoreApplication::processEvents();
    }

    static QStringList SizeItems()
    {
        // Built from the same kFontSizes list, so an index into it matches the size box's order.
        QStringList items;
        for (const int size : StyleEditCmdHelper::kFontSizes)
            items << QString::number(size);
        return items;
    }

    // A text field style whose background no row of the window shows.
    std::shared_ptr<StyleBase> OtherTextField(const std::vector<ShownRows::Line>& lines, QWidget* shown = nullptr) const
    {
        // Takes the first text field style, in container order, that is neither the edited one nor
        // an own style, whose background no read line shows and, when a window is given, that has
        // no pixel band there. Returns null when none qualifies; every caller asserts.
        std::deque<std::shared_ptr<StyleBase>> styles;
        StylesContainer::Instance().GetAllStylesOfKind(StyleTextField::Type, styles);
        for (const std::shared_ptr<StyleBase>& style : styles)
        {
            const QColor back = ColorRef(quint32(style->GetValue(StyleTextField::ParamBkColor))).ToQColor(Qt::white);
            if (style != edited && style->GetId() != StyleBase::kOwnStyleId &&
                !ShownRows::Shows(lines, Element::AllRows, Property::Background, back) &&
                (!shown || BandsOf(*shown, back, false).count == 0))
                return style;
        }
        return nullptr;
    }

    // A style of the edited one's kind that colours the odd rows otherwise.
    std::shared_ptr<StyleBase> OtherStyle(const std::vector<ShownRows::Line>& lines) const
    {
        // A text field gets another text field. Any other type gets the shipped Light style, or
        // the Dark one when Light is the edited style itself, compared by pointer.
        const StyleType type = edited->GetType();
        if (type == StyleTextField::Type)
            return OtherTextField(lines);
        const std::shared_ptr<StyleBase> light = ShippedStyle(type, DefaultStyles::Look::Light);
        return light != edited ? light : ShippedStyle(type, DefaultStyles::Look::Dark);
    }

    // The check the row leaves for the window wherever it shows later.
    using Condition = std::function<bool(QWidget&)>;

    void RunRow(ModuleWndBase& window, Condition& kept);
    void RunPixelRow(ModuleWndBase& window, Condition& kept);
    void ExpectKept(const Condition& kept, const char* when);

    std::vector<ModuleWndBase*> KindWindows() const
    {
        // Only open windows of the row's kind in the active panel. After a restart these are new
        // windows, so each one is filled and checked.
        std::vector<ModuleWndBase*> windows;
        const StyledKind kind = WindowKind(GetParam().kind);
        for (ModuleWndBase* window : ActivePanel()->GetModuleWindows())
        {
            if (!PanelView::IsOpen(*window))
                continue;
            const bool ofKind = kind == StyledKind::Table          ? qobject_cast<QuoteTableWindow*>(window) != nullptr
                                : kind == StyledKind::Transactions ? qobject_cast<TransListWindow*>(window) != nullptr
                                                                   : qobject_cast<TransMonitorWindow*>(window) != nullptr;
            if (ofKind)
                windows.push_back(window);
        }
        return windows;
    }

    // Called before every check in the pixel waits, so stirred rows get new prices between
    // readings.
    void Changes(QWidget& window) const
    {
        if (stir)
            Stir(window);
    }

    std::shared_ptr<StyleBase> edited;
    // Set only by RunPixelRow for rows that read change colours. It stays set for the waits after
    // saving and restarting.
    bool stir = false;
};

void StyleEditLookCommandsTest::RunRow(ModuleWndBase& window, Condition& kept)
{
    const LookRow& row = GetParam();
    const auto lines = [&window] { return ShownRows::Read(window); };
    const auto waitFor = [&window](const Condition& condition) {
        return TestApplication::ProcessEventsUntil([&] { return condition(window); }, kWaitMs);
    };
    // The before command runs after Edit, so it changes the edited style and is saved with the
    // row's own change.
    if (row.before)
    {
        ASSERT_NO_FATAL_FAILURE(Command(row.before));
    }
    // Grid rows are read by Grid even on the pixel-read kinds, so only the other actions go to
    // RunPixelRow.
    const bool grid = row.action == Action::HorizontalGrid || row.action == Action::VerticalGrid ||
                      row.action == Action::PenColour || row.action == Action::PenType || row.action == Action::PenWidth;
    if (Pixels() && !grid)
    {
        ASSERT_NO_FATAL_FAILURE(RunPixelRow(window, kept));
        return;
    }
    switch (row.action)
    {
    case Action::Colour:
    {
        // kept requires the blue on the rows the row names. The check after Leave looks at all
        // rows, so a preview left behind anywhere fails it.
        kept = [row](QWidget& shown) { return ShowsOn(ShownRows::Read(shown), row.rows, row.property, kBlueColour); };
        const auto gallery = Gallery(row.id, {{std::int32_t(kBlue), QStringLiteral("niebieski")}}, 0);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
        EXPECT_TRUE(waitFor(kept)) << "pointed at";
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        // Read at once, without a wait, because Leave already processed the events of the cancel.
        EXPECT_FALSE(ShownRows::Shows(lines(), Element::AllRows, row.property, kBlueColour)) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, *gallery));
        EXPECT_TRUE(waitFor(kept)) << "chosen";
        break;
    }
    case Action::FontSize:
    case Action::FontFace:
    {
        const bool size = row.action == Action::FontSize;
        // Size reads the tallest text of the rows and gives 0 when they show none; face reads
        // their width. E.g. a face change from width 100 must go below 90, while other rows at 80
        // must stay between 77.6 and 82.4.
        const auto reading = [size, &row](QWidget& shown, Rows rows) {
            return size ? std::max(0.0, [&] {
                const auto heights = ShownRows::Heights(ShownRows::Read(shown), ElementOf(rows));
                return heights.empty() ? 0.0 : *std::max_element(heights.begin(), heights.end());
            }())
                        : Width(shown, rows);
        };
        const double before = reading(window, row.rows);
        // For Rows::Some this picks the odd rows, but changed then ignores them.
        const Rows otherRows = row.rows == Rows::Odd ? Rows::Even : Rows::Odd;
        const double otherBefore = reading(window, otherRows);
        ASSERT_GT(before, 0);
        // Larger texts, or narrower ones in the narrow face; the other rows as they were.
        const auto changed = [=](QWidget& shown) {
            const double now = reading(shown, row.rows);
            const double other = reading(shown, otherRows);
            // A size must leave the other rows' height exactly as it was; a face may shift their
            // width by up to 3%.
            return (size ? now > before : now < before * 0.9) &&
                   (row.rows == Rows::Some ||
                    (size ? other == otherBefore : std::abs(other - otherBefore) < otherBefore * 0.03));
        };
        const auto gallery = size ? Gallery(row.id, {{kLargerPoints, QString::number(kLargerPoints)}}, 0)
                                  : Gallery(row.id, {{0, kNarrowFace}}, 0);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
        EXPECT_TRUE(waitFor(changed)) << "pointed at: " << reading(window, row.rows) << " against " << before << ", "
                                      << reading(window, otherRows) << " against " << otherBefore;
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        // A size must return exactly; a face only to within 3%.
        EXPECT_NEAR(reading(window, row.rows), before, size ? 0 : before * 0.03) << "left";
        if (size)
        {
            const QStringList items = SizeItems();
            ASSERT_NO_FATAL_FAILURE(ChooseInBox(row.id, items, int(items.indexOf(QString::number(kLargerPoints)))));
        }
        else
        {
            ASSERT_NO_FATAL_FAILURE(ChooseInBox(row.id, {kNarrowFace}, 0));
        }
        EXPECT_TRUE(waitFor(changed)) << "chosen";
        const double chosen = reading(window, row.rows);
        // The kept check allows 1.5 units of height, or 3% of width, around the value read after
        // choosing.
        kept = [=](QWidget& shown) { return std::abs(reading(shown, row.rows) - chosen) < (size ? 1.5 : chosen * 0.03); };
        break;
    }
    case Action::HorizontalGrid:
    case Action::VerticalGrid:
    case Action::PenColour:
    case Action::PenType:
    case Action::PenWidth:
    {
        // Text field rows never reach here, because RowsOf gives them no grid rows, so the monitor
        // fallback serves only the monitor.
        const std::uint32_t penColour = row.kind == Kind::Table          ? ID_TABLE_GRID_COLOUR
                                        : row.kind == Kind::Transactions ? ID_TRANS_GRID_COLOUR
                                                                         : ID_MONITOR_GRID_COLOUR;
        const std::uint32_t horizontal = row.kind == Kind::Table          ? ID_TABLE_HORIZONTAL_GRID
                                         : row.kind == Kind::Transactions ? ID_TRANS_HORIZONTAL_GRID
                                                                          : ID_MONITOR_HORIZONTAL_GRID;
        if (row.action == Action::PenColour)
        {
            // With no lines at all, the horizontal grid is turned on, so the pen colour has lines
            // to show on.
            if (Grid(window).horizontal == 0 && Grid(window).vertical == 0 && Grid(window).blue == 0)
            {
                // The lines drawn, in the style's colour.
                ASSERT_NO_FATAL_FAILURE(Command(horizontal));
            }
            const std::vector<ShownRows::Line> texts = lines();
            const auto gallery = Gallery(row.id, {{std::int32_t(kBlue), QStringLiteral("niebieski")}}, 0);
            // Only lines are required, not blue pixels. The texts are checked to stay unblued, so
            // the pen colour stays off the row texts.
            kept = [](QWidget& shown) { return Grid(shown).horizontal + Grid(shown).vertical > 0; };
            ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
            EXPECT_TRUE(waitFor(kept)) << "pointed at " << Grid(window);
            EXPECT_FALSE(ShownRows::Shows(lines(), Element::AllRows, Property::Colour, kBlueColour)) << "the texts";
            ASSERT_NO_FATAL_FAILURE(Leave(row.id));
            EXPECT_EQ(Grid(window).blue, 0) << "left";
            ASSERT_NO_FATAL_FAILURE(Choose(row.id, *gallery));
            EXPECT_TRUE(waitFor(kept)) << "chosen";
            break;
        }
        // The other grid rows first make the pen blue, so Grid's blue count measures the lines.
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(penColour));
        if (row.action == Action::HorizontalGrid || row.action == Action::VerticalGrid)
        {
            const bool across = row.action == Action::HorizontalGrid;
            const GridReading before = Grid(window);
            ASSERT_NO_FATAL_FAILURE(Command(row.id));
            const auto lineCount = [across](QWidget& shown) {
                const GridReading reading = Grid(shown);
                return across ? reading.horizontal : reading.vertical;
            };
            const int wasShown = across ? before.horizontal : before.vertical;
            const int otherBefore = across ? before.vertical : before.horizontal;
            // E.g. horizontal 0 and vertical 12 before the horizontal switch: horizontal must
            // become more than 0 and vertical stay more than 0. Turning a switch off works the
            // same way.
            kept = [=](QWidget& shown) {
                const GridReading reading = Grid(shown);
                return (lineCount(shown) > 0) != (wasShown > 0) &&
                       ((across ? reading.vertical : reading.horizontal) > 0) == (otherBefore > 0);
            };
            EXPECT_TRUE(waitFor(kept)) << "before " << before << ", now " << Grid(window);
            break;
        }
        // Type and width need lines to measure, so the horizontal grid is turned on when no blue
        // shows.
        if (Grid(window).blue == 0)
        {
            ASSERT_NO_FATAL_FAILURE(Command(horizontal));
        }
        const int before = Grid(window).blue;
        ASSERT_GT(before, 0) << "the grid shows";
        const bool type = row.action == Action::PenType;
        // Dotted lines: clearly fewer blue pixels; wider ones: clearly more.
        kept = [=](QWidget& shown) {
            const int blue = Grid(shown).blue;
            return type ? blue * 5 < before * 4 : blue * 4 > before * 5;
        };
        // The line-type list's items are the pen styles, the width list's the widths from 1.
        const auto gallery = type ? Gallery(row.id, {{0, "0"}, {1, "1"}, {kDottedPen, "2"}}, kDottedPen)
                                  : Gallery(row.id, {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}}, kWidePen - 1);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
        EXPECT_TRUE(waitFor(kept)) << "pointed at";
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        // A row the feed brings meanwhile moves the grid by a line or two, far less than the change.
        EXPECT_NEAR(Grid(window).blue, before, before * 0.05) << "left";
        const QStringList items = type ? QStringList{"0", "1", "2"} : QStringList{"1", "2", "3", "4"};
        // The box picks by list index: dotted is index 2 in "0","1","2", width 4 is index 3 in "1"
        // to "4".
        ASSERT_NO_FATAL_FAILURE(ChooseInBox(row.id, items, type ? kDottedPen : kWidePen - 1));
        EXPECT_TRUE(waitFor(kept)) << "chosen";
        break;
    }
    case Action::ColourColumns:
    case Action::ColourRows:
    {
        const bool columns = row.action == Action::ColourColumns;
        // The window must start in the other colouring, or the command would show no change.
        ASSERT_NE(ColumnsColoured(lines()), columns) << "before";
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        kept = [columns](QWidget& shown) { return ColumnsColoured(ShownRows::Read(shown)) == columns; };
        EXPECT_TRUE(waitFor(kept));
        break;
    }
    case Action::ColourTendency:
    {
        // The rises' first style in the blue: rising rows take it in turn with the second.
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(ID_TRANS_FIRST_GROUP + 20 + 6));
        // In the rows colouring the rises' style is unused, so no blue may show yet.
        EXPECT_FALSE(ShownRows::Shows(lines(), Element::AllRows, Property::Background, kBlueColour)) << "before";
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        kept = [](QWidget& shown) {
            return ShowsOn(ShownRows::Read(shown), Rows::Some, Property::Background, kBlueColour);
        };
        EXPECT_TRUE(waitFor(kept));
        break;
    }
    case Action::RelatedStyle:
    case Action::CopyIntoRelation:
    {
        const std::vector<ShownRows::Line> before = lines();
        // A field whose background no row shows yet, so finding it afterwards proves the change.
        const std::shared_ptr<StyleBase> other = OtherTextField(before);
        ASSERT_NE(other, nullptr);
        const QColor back = ColorRef(quint32(other->GetValue(StyleTextField::ParamBkColor))).ToQColor(Qt::white);
        kept = [row, back](QWidget& shown) { return ShowsOn(ShownRows::Read(shown), row.rows, Property::Background, back); };
        const auto gallery = Gallery(row.id, {{other->GetId(), other->GetName()}}, 0);
        // Copy galleries preview nothing, so only the related-style gallery is pointed at and
        // left.
        if (row.action == Action::RelatedStyle)
        {
            ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
            EXPECT_TRUE(waitFor(kept)) << "pointed at";
            ASSERT_NO_FATAL_FAILURE(Leave(row.id));
            EXPECT_FALSE(ShownRows::Shows(lines(), Element::AllRows, Property::Background, back)) << "left";
        }
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, *gallery));
        EXPECT_TRUE(waitFor(kept)) << "chosen";
        break;
    }
    case Action::CopyIntoStyle:
    {
        const std::shared_ptr<StyleBase> other = OtherStyle(lines());
        ASSERT_NE(other, nullptr);
        // The odd rows' most shown background is the baseline. kept needs a valid colour that
        // differs from it, whichever colour the copied style brings.
        const QColor before = ShownRows::MostShown(lines(), Element::OddRows, Property::Background);
        const auto gallery = Gallery(row.id, {{other->GetId(), other->GetName()}}, 0);
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, *gallery));
        kept = [before](QWidget& shown) {
            const QColor now = ShownRows::MostShown(ShownRows::Read(shown), Element::OddRows, Property::Background);
            return now.isValid() && now != before;
        };
        EXPECT_TRUE(waitFor(kept));
        break;
    }
    case Action::Discard:
    {
        // The blue chosen first gives "Odrzuć" a change to undo. Without seeing it first, an
        // absent blue would prove nothing.
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(row.undone));
        ASSERT_TRUE(waitFor([](QWidget& shown) {
            return ShownRows::Shows(ShownRows::Read(shown), Element::AllRows, Property::Background, kBlueColour);
        })) << "the blue chosen first";
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        EXPECT_FALSE(handler->IsInEditMode());
        kept = [](QWidget& shown) {
            const auto shownLines = ShownRows::Read(shown);
            // More than 3 rows must be read, so a window that shows no rows yet cannot pass on the
            // absence of blue.
            return shownLines.size() > 3 && !ShownRows::Shows(shownLines, Element::AllRows, Property::Background, kBlueColour);
        };
        EXPECT_TRUE(waitFor(kept));
        break;
    }
    default:
        // Highlight, cursor and row-height rows are all Table rows, which take the pixel reading,
        // so they never arrive here.
        FAIL() << "no text reading for the row";
    }
}

void StyleEditLookCommandsTest::RunPixelRow(ModuleWndBase& window, Condition& kept)
{
    const LookRow& row = GetParam();
    // Rows that read the change colours get new prices all the time; the others none, which
    // would light their rows.
    stir = row.rows == Rows::Some || row.action == Action::HighlightRows || row.action == Action::HighlightRiseFall ||
           row.action == Action::HighlightNone;
    const auto waitFor = [this, &window](const Condition& condition) {
        // The comma runs Changes first and returns the condition's result.
        return TestApplication::ProcessEventsUntil([&] { return Changes(window), condition(window); }, kWaitMs);
    };
    const bool text = row.property == Property::Colour;
    // Changes shown at full strength for the whole highlight time, not fading: their colours
    // exact whenever read.
    if (row.kind == Kind::Table && edited->GetValue(StyleTable::ParamAnimate) != 0)
    {
        ASSERT_NO_FATAL_FAILURE(Command(ID_TABLE_ANIMATE));
    }
    // E.g. the Table even rows give background ID_TABLE_EVEN_STYLE + 6 and font colour + 3, the
    // groups' colours[3] and colours[0]. Rows::Some falls to the odd group.
    const std::uint32_t odd = row.kind == Kind::TextField ? ID_FIELD_BACK_COLOUR : ID_TABLE_ODD_STYLE + 6;
    // The background of the row's group.
    const std::uint32_t background = row.kind == Kind::TextField || row.rows == Rows::Odd ? odd : ID_TABLE_EVEN_STYLE + 6;
    const std::uint32_t fontColour = row.kind == Kind::TextField ? ID_FIELD_FONT_COLOUR : background - 3;
    switch (row.action)
    {
    case Action::Colour:
    {
        // Changed cells and the cursor's take a part of a row only.
        const bool some = row.rows == Rows::Some;
        kept = [text, some](QWidget& shown) {
            const Bands bands = BandsOf(shown, kBlueColour, text);
            // Changed cells and the cursor need only some blue pixels. Whole-group colours must
            // light every other row.
            return some ? bands.pixels > 0 : EveryOtherRow(bands);
        };
        const auto gallery = Gallery(row.id, {{std::int32_t(kBlue), QStringLiteral("niebieski")}}, 0);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
        EXPECT_TRUE(waitFor(kept)) << "pointed at " << BandsOf(window, kBlueColour, text);

        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        // Exactly zero, read at once, since Leave processed its events.
        EXPECT_EQ(BandsOf(window, kBlueColour, text).pixels, 0) << "left";
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, *gallery));
        EXPECT_TRUE(waitFor(kept)) << "chosen " << BandsOf(window, kBlueColour, text);
        break;
    }
    case Action::FontSize:
    case Action::LowRows:
    case Action::HighRows:
    {
        // The group's texts in the blue for a size, its background for the rows' height: the
        // height of their bands tells it.
        const bool size = row.action == Action::FontSize;
        // The font is painted blue for a size, the background for row heights, so the blue bands'
        // height measures texts or rows. The text flag follows.
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(size ? fontColour : background));
        ASSERT_TRUE(waitFor([size](QWidget& shown) { return EveryOtherRow(BandsOf(shown, kBlueColour, size)); }))
            << BandsOf(window, kBlueColour, size);
        const double before = BandsOf(window, kBlueColour, size).height;
        const bool lower = row.action == Action::LowRows;
        const auto changed = [=](QWidget& shown) {
            const Bands bands = BandsOf(shown, kBlueColour, size);
            // E.g. bands 20 high before: low rows need under 19, high rows and larger texts over
            // 21.
            return EveryOtherRow(bands) && (lower ? bands.height < before - 1 : bands.height > before + 1);
        };
        if (!size)
        {
            ASSERT_NO_FATAL_FAILURE(Command(row.id));
            EXPECT_TRUE(waitFor(changed)) << BandsOf(window, kBlueColour, false) << " against " << before;
            kept = changed;
            break;
        }
        const auto gallery = Gallery(row.id, {{kLargerPoints, QString::number(kLargerPoints)}}, 0);
        ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
        EXPECT_TRUE(waitFor(changed)) << "pointed at " << BandsOf(window, kBlueColour, true) << " against " << before;
        ASSERT_NO_FATAL_FAILURE(Leave(row.id));
        // A pixel apart, as the texts shown move on.
        EXPECT_TRUE(waitFor([before](QWidget& shown) { return std::abs(BandsOf(shown, kBlueColour, true).height - before) <= 1; }))
            << "left";
        const QStringList items = SizeItems();
        ASSERT_NO_FATAL_FAILURE(ChooseInBox(row.id, items, int(items.indexOf(QString::number(kLargerPoints)))));
        EXPECT_TRUE(waitFor(changed)) << "chosen";
        kept = changed;
        break;
    }
    case Action::RelatedStyle:
    case Action::CopyIntoRelation:
    case Action::CopyIntoStyle:
    {
        // For a table style the copied style's odd relation gives the background to look for; a
        // text field style gives its own.
        std::shared_ptr<StyleBase> other = row.action == Action::CopyIntoStyle ? OtherStyle({}) : OtherTextField({}, &window);
        ASSERT_NE(other, nullptr);
        const StyleBase* field = other->IsKindOf(StyleTextField::Type) ? other.get()
                                                                         : other->GetRelatedStyle(StyleTable::RelationOdd).get();
        ASSERT_NE(field, nullptr);
        const QColor back = ColorRef(quint32(field->GetValue(StyleTextField::ParamBkColor))).ToQColor(Qt::white);
        // No band of that background may exist before, so bands appearing later come from the
        // command.
        ASSERT_EQ(BandsOf(window, back, false).count, 0) << "before";
        kept = [back](QWidget& shown) { return BandsOf(shown, back, false).count > 0; };
        const auto gallery = Gallery(row.id, {{other->GetId(), other->GetName()}}, 0);
        if (row.action == Action::RelatedStyle)
        {
            ASSERT_NO_FATAL_FAILURE(Point(row.id, *gallery));
            EXPECT_TRUE(waitFor(kept)) << "pointed at";
            ASSERT_NO_FATAL_FAILURE(Leave(row.id));
            EXPECT_EQ(BandsOf(window, back, false).count, 0) << "left";
        }
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, *gallery));
        EXPECT_TRUE(waitFor(kept)) << "chosen";
        break;
    }
    case Action::Discard:
    {
        // The blue goes on the odd background: the table's odd group, or the field's own
        // background.
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(odd));
        ASSERT_TRUE(waitFor([](QWidget& shown) { return BandsOf(shown, kBlueColour, false).count > 0; }))
            << "the blue chosen first";
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        EXPECT_FALSE(handler->IsInEditMode());
        kept = [](QWidget& shown) { return BandsOf(shown, kBlueColour, false).pixels == 0; };
        EXPECT_TRUE(waitFor(kept));
        break;
    }
    case Action::HighlightRows:
    case Action::HighlightRiseFall:
    case Action::HighlightNone:
    {
        const auto blue = [](QWidget& shown) { return BandsOf(shown, kBlueColour, false).pixels > 0; };
        const auto none = [](QWidget& shown) { return BandsOf(shown, kBlueColour, false).pixels == 0; };
        // Rows lit in the highlight colour, cells in the rise and fall backgrounds: the blue.
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(ID_TABLE_HIGHLIGHT_COLOUR));
        // Offsets 7 and 8 are the groups' rise and fall backgrounds. With these and the highlight
        // colour blue, either changes mode lights blue.
        for (const std::uint32_t group : {ID_TABLE_ODD_STYLE, ID_TABLE_EVEN_STYLE})
            for (const std::uint32_t offset : {7u, 8u})
                ASSERT_NO_FATAL_FAILURE(ChooseBlue(group + offset));
        const bool shows = row.action != Action::HighlightNone;
        // The modes that show changes start from mode 2, which must show no blue after half a
        // second of stirring. The no-changes mode starts from mode 0, which must light blue.
        const std::uint32_t first = shows ? ID_TABLE_COLOURING_MODE_0 + 2 : ID_TABLE_COLOURING_MODE_0;
        ASSERT_NO_FATAL_FAILURE(Command(first));
        if (shows)
        {
            QTest::qWait(500);
            ASSERT_TRUE(none(window)) << "no change coloured";
        }
        else
        {
            ASSERT_TRUE(waitFor(blue)) << "the changes coloured";
        }
        ASSERT_NO_FATAL_FAILURE(Command(row.id));
        if (shows)
            kept = blue;
        else
            kept = [none](QWidget& shown) { return none(shown) && (QTest::qWait(500), none(shown)); };
        EXPECT_TRUE(waitFor(kept));
        break;
    }
    case Action::TransparentCursor:
    {
        // The default cursor's colour.
        const QColor cursor(0x33, 0x66, 0xCC);
        ASSERT_NO_FATAL_FAILURE(ChooseBlue(row.id));
        ASSERT_TRUE(waitFor([](QWidget& shown) { return BandsOf(shown, kBlueColour, false).pixels > 0; }))
            << "the blue cursor";
        const auto gallery = Gallery(row.id, {{kTransparent, QStringLiteral("Przezroczysty")}}, 0);
        ASSERT_NO_FATAL_FAILURE(Choose(row.id, *gallery));
        // Neither the blue nor the default cursor colour may show. This checks that transparent
        // does not fall back to the default cursor colour.
        kept = [cursor](QWidget& shown) {
            return BandsOf(shown, kBlueColour, false).pixels == 0 && BandsOf(shown, cursor, false).pixels == 0;
        };
        EXPECT_TRUE(waitFor(kept)) << BandsOf(window, cursor, false);
        break;
    }
    default:
        FAIL() << "no pixel reading for the row";
    }
}

void StyleEditLookCommandsTest::ExpectKept(const Condition& kept, const char* when)
{
    // Must find at least one window. Each is refilled, because after a restart the windows come
    // back without the rows Fill gave them.
    const std::vector<ModuleWndBase*> windows = KindWindows();
    ASSERT_FALSE(windows.empty()) << when;
    for (ModuleWndBase* window : windows)
    {
        ASSERT_NO_FATAL_FAILURE(Fill(*window));
        // Stirring runs before each check, as in the pixel waits.
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Changes(*window), kept(*window); }, kWaitMs)) << when;
    }
}
}

TEST_P(StyleEditLookCommandsTest, TheEditedWindowShowsTheCommandsChangeAndTheSavedStyleKeepsIt)
{
    const LookRow& row = GetParam();
    ModuleWndBase* window = Open();
    ASSERT_NE(window, nullptr);
    if (!Pixels())
    {
        // Only the lists' rows can be counted.
        ASSERT_GT(ShownRows::Read(*window).size(), 6u) << "the window shows rows";
    }
    ASSERT_NO_FATAL_FAILURE(Edit(*window));
    Condition kept;
    ASSERT_NO_FATAL_FAILURE(RunRow(*window, kept));
    // Any failure, fatal or not, ends the test before saving, so no later check runs on a change
    // that was not seen.
    if (HasFailure())
        return;
    const std::uint32_t save = row.kind == Kind::Table          ? ID_TABLE_SAVE
                               : row.kind == Kind::Transactions ? ID_TRANS_SAVE
                               : row.kind == Kind::Monitor      ? ID_MONITOR_SAVE
                                                                : ID_FIELD_SAVE;
    // "Odrzuć" already left edit mode, so nothing is saved for the Discard rows.
    if (handler->IsInEditMode())
    {
        ASSERT_NO_FATAL_FAILURE(Command(save));
        ASSERT_FALSE(handler->IsInEditMode());
    }
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return Changes(*window), kept(*window); }, kWaitMs)) << "saved";

    // The saved style must come back from storage after a restart, on the windows that reopen.
    Exit();
    ASSERT_TRUE(Start());
    // Activates the application and shows the frame again, as SetUp did for the first start.
    Frame().OnActivateApp(true);
    ShowFrame();
    ASSERT_NO_FATAL_FAILURE(ExpectKept(kept, "restarted"));
    // Loads the named theme, which holds the saved style, and checks the windows again.
    ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QStringLiteral("Czarny"));
    ASSERT_NO_FATAL_FAILURE(ExpectKept(kept, "after the theme holding the style loaded"));
}

// ValuesIn reads AllRows once, when the suite is registered. The lambda names each test by its
// row.
INSTANTIATE_TEST_SUITE_P(EveryCommand, StyleEditLookCommandsTest, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<LookRow>& info) { return info.param.name; });
