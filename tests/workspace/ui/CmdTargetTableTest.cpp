/*
 * Tests CmdTargetTable, which turns ribbon command ids and gallery notifications into edits of the
 * current quote table, against a real TableModuleConsumer fed by the test feed. The fixture opens
 * a new table, then gives the target a Services bundle whose dialog callbacks are lambdas that
 * record each call and return answers the test sets beforehand in member fields. Each test drives
 * the target through ExecuteCommand, UpdateCommandUI (wrapped by Update) and SendNotify. It then
 * checks the table model, the consumer's style parameters, the clipboard or the recorded dialog
 * text.
 */
#include "workspace/ui/CmdTargetTable.h"

#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableFields.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/base/AppPaths.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/RibbonBarBase.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/NotifyCodes.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StylesContainer.h"
#include "tests/modulelibs/table/TableTestFeed.h"
#include "tests/support/TempHome.h"
#include "platform/modules/TableCommandIds.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

using namespace TableCommandIds;

namespace
{
// Shared fixture: a shown table plus the fake-dialog state that MakeServices' lambdas read and
// write.
class CmdTargetTableTest : public TableFeedFixture
{
protected:
    // The base SetUp must run first so the feed exists before a table is created. Tests index rows
    // up to RowId(3), hence the four-row floor.
    void SetUp() override
    {
        TableFeedFixture::SetUp();
        ASSERT_TRUE(m_consumer.ShowNewTable(nullptr));
        m_table = m_consumer.CurrentTable();
        ASSERT_NE(m_table, nullptr);
        ASSERT_GE(Model().Rows().size(), 4u);
    }

    // The lambdas capture this, not copies of the answers, so a field changed after the target is
    // built still takes effect; for example, m_activeWindow is set mid-test before a second
    // Insert. ribbons and activePanelView always return nullptr here.
    CmdTargetTable::Services MakeServices()
    {
        CmdTargetTable::Services services;
        services.tables = [this]() -> TableConsumer* { return &m_consumer; };
        services.ribbons = [] { return nullptr; };
        services.activeModuleWnd = [this]() -> ModuleWndBase* { return m_activeWindow; };
        services.activePanelView = [] { return nullptr; };
        // Counts every call. An empty m_chooseAnswer acts as a cancelled chooser: it returns false
        // and leaves the caller's set untouched.
        services.chooseManyAssets = [this](QWidget*, std::set<Asset>& assets, std::set<AssetsGroupId>&) {
            ++m_choices;
            if (!m_chooseAnswer)
                return false;
            assets = *m_chooseAnswer;
            return true;
        };
        // With no m_quickAnswer the receiver is never called, as if the quick-add box closed
        // without a choice.
        services.quickAddInstrument = [this](ModuleWndBase& window, ConsumerBase&, const QuickAddAssetReceiver& receiver) {
            if (m_quickAnswer)
                receiver(&window, *m_quickAnswer);
        };
        // Records each refusal text so tests can require exactly one message per refused insert.
        services.refuseInstrument = [this](const QString& reason) { m_refusals << reason; };
        // Records the colour the dialog opened with. A nullopt m_colorAnswer stands for a
        // cancelled dialog.
        services.chooseColor = [this](const QColor& current) {
            m_dialogPreset = current;
            return m_colorAnswer;
        };
        // Logs caption, text and flags joined by '|', such as "Caption|Text|4", and answers with
        // m_boxAnswer.
        services.messageBox = [this](const QString& caption, const QString& text, unsigned flags) {
            m_boxes << caption + QLatin1Char('|') + text + QLatin1Char('|') + QString::number(flags);
            return m_boxAnswer;
        };
        return services;
    }

    QuoteTableModel& Model() { return m_table->Model(); }
    // Position-based, so the id at a given index changes after rows are moved, inserted or
    // deleted.
    std::uint32_t RowId(int index) { return Model().Rows()[static_cast<std::size_t>(index)].id; }

    // A fresh CmdUI per call keeps Enabled and Checked unset unless the target sets them; the
    // no-table checks rely on that.
    CmdUI Update(CmdTargetTable& target, std::uint32_t id)
    {
        CmdUI cmdUI(id);
        target.UpdateCommandUI(cmdUI);
        return cmdUI;
    }

    // The logging command writes into the application-data folder.
    TempHome m_home;
    // The consumer whose current table every test edits; MakeServices hands out its address.
    TableModuleConsumer m_consumer;
    QuoteTableWindow* m_table = nullptr;
    ModuleWndBase* m_activeWindow = nullptr;
    int m_choices = 0;
    // nullopt means the chooser is cancelled; a set value replaces the instrument list with
    // exactly those assets.
    std::optional<std::set<Asset>> m_chooseAnswer;
    std::optional<Asset> m_quickAnswer;
    QStringList m_refusals;
    std::optional<QColor> m_colorAnswer;
    std::optional<QColor> m_dialogPreset;
    QStringList m_boxes;
    // Starts at 7. The restore-all test treats 7 as declining the prompt and 6 as accepting it.
    int m_boxAnswer = 7;
};

// A gallery whose hovered item has the id.
struct HoveredGallery
{
    // One item carrying the id, selected at index 0, so the target reading the gallery's selected
    // item sees that id.
    explicit HoveredGallery(int itemId)
    {
        gallery.AddItem(static_cast<std::uint32_t>(itemId), QStringLiteral("x"));
        gallery.SetSelectedItem(0);
    }
    GalleryControl gallery;
};
}

TEST_F(CmdTargetTableTest, InstrumentCommandsActOnTheSelectedInstrumentOnly)
{
    CmdTargetTable target(MakeServices());
    const std::size_t rows = Model().Rows().size();
    // With no cell selected, each instrument command is reported disabled, yet ExecuteCommand
    // still returns true, meaning the command is handled as a no-op.
    for (const std::uint32_t id : {ID_DELETE_INSTRUMENT, ID_INSTRUMENT_UP, ID_INSTRUMENT_DOWN, ID_INSTRUMENT_TO_BEGIN,
                                   ID_INSTRUMENT_TO_END, ID_HIDE_INSTRUMENT, ID_UNPIN})
    {
        EXPECT_EQ(Update(target, id).Enabled(), std::optional<bool>(id == ID_UNPIN ? false : false)) << id;
        EXPECT_TRUE(target.ExecuteCommand(id));
    }
    // Nothing was selected, so nothing moved, went or hid (not every instrument at once).
    EXPECT_EQ(Model().Rows().size(), rows);
    EXPECT_TRUE(Model().HiddenInstruments().empty());
    EXPECT_FALSE(Model().HasPinned());

    // Selecting the price cell of the third row gives the instrument commands a target.
    const std::uint32_t third = RowId(2);
    Model().Select(third, TableFields::kPrice);
    EXPECT_EQ(Update(target, ID_HIDE_INSTRUMENT).Enabled(), std::optional<bool>(true));
    // Moving it to the top also enables Unpin and Unpin all, so a moved row counts as pinned until
    // Unpin all clears it.
    target.ExecuteCommand(ID_INSTRUMENT_TO_BEGIN);
    EXPECT_EQ(RowId(0), third);
    EXPECT_EQ(Update(target, ID_UNPIN).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(Update(target, ID_UNPIN_ALL).Enabled(), std::optional<bool>(true));
    // Down from position 0 lands on position 1; Up then brings it back before To end sends it
    // last.
    target.ExecuteCommand(ID_INSTRUMENT_DOWN);
    EXPECT_EQ(RowId(1), third);
    target.ExecuteCommand(ID_INSTRUMENT_UP);
    target.ExecuteCommand(ID_INSTRUMENT_TO_END);
    EXPECT_EQ(Model().Rows().back().id, third);
    target.ExecuteCommand(ID_UNPIN_ALL);
    EXPECT_FALSE(Model().HasPinned());
    // Hiding removes it from view but keeps one entry in the hidden list, which enables Show
    // instruments.
    target.ExecuteCommand(ID_HIDE_INSTRUMENT);
    EXPECT_EQ(Model().HiddenInstruments().size(), 1u);
    EXPECT_EQ(Update(target, ID_SHOW_INSTRUMENTS).Enabled(), std::optional<bool>(true));
    // The hidden row is shown and reselected before Delete, which then removes exactly that one
    // row.
    Model().ShowInstrument(third, true);
    Model().Select(third, 0);
    target.ExecuteCommand(ID_DELETE_INSTRUMENT);
    EXPECT_EQ(Model().Rows().size(), rows - 1);
    EXPECT_EQ(Model().FindRow(third), nullptr);

    // Search toggles the window's search bar, and the command's check state reports 1 while it is
    // visible.
    target.ExecuteCommand(ID_SEARCH);
    EXPECT_TRUE(m_table->IsSearchVisible());
    EXPECT_EQ(Update(target, ID_SEARCH).Checked(), std::optional<int>(1));
}

TEST_F(CmdTargetTableTest, ManageAndInsertChangeTheInstrumentsOnlyWhenTheUserChose)
{
    CmdTargetTable target(MakeServices());
    const std::vector<Asset> before = Model().Instruments();
    // With no answer the chooser runs once and the instrument list stays as it was.
    target.ExecuteCommand(ID_MANAGE_INSTRUMENTS);
    EXPECT_EQ(m_choices, 1);
    EXPECT_EQ(Model().Instruments(), before);
    m_chooseAnswer = std::set<Asset>{before[0], before[1]};
    // Choosing two assets replaces the whole list with those two.
    target.ExecuteCommand(ID_MANAGE_INSTRUMENTS);
    EXPECT_EQ(Model().Instruments().size(), 2u);

    // Insert needs an active module window of a consumer.
    m_quickAnswer = before[3];
    // Without an active module window Insert does nothing, even though the quick-add answer is
    // set.
    target.ExecuteCommand(ID_INSERT_INSTRUMENT);
    EXPECT_EQ(Model().Instruments().size(), 2u);
    m_activeWindow = m_table;
    target.ExecuteCommand(ID_INSERT_INSTRUMENT);
    EXPECT_NE(Model().FindRow(before[3]), nullptr);
    EXPECT_EQ(Update(target, ID_INSERT_INSTRUMENT).Enabled(), std::optional<bool>(false));
}

// Frees two instruments, all[3] and all[4], by deleting their rows so they can be inserted again
// below.
TEST_F(CmdTargetTableTest, InsertPutsTheInstrumentAtTheCursorsRowAndTellsWhatItCannotPut)
{
    CmdTargetTable target(MakeServices());
    m_activeWindow = m_table;
    const std::vector<Asset> all = Model().Instruments();
    const Asset moved = all[3];
    const Asset last = all[4];
    ASSERT_TRUE(m_consumer.DeleteInstrument(RowId(3), 1));
    ASSERT_TRUE(m_consumer.DeleteInstrument(Model().FindRow(last)->id, 1));

    // At the cursor's row, the cursor moving onto the new row.
    Model().Select(RowId(1), TableFields::kPrice);
    m_quickAnswer = moved;
    target.ExecuteCommand(ID_INSERT_INSTRUMENT);
    ASSERT_EQ(Model().Rows()[1].asset, moved);
    EXPECT_EQ(Model().Rows()[2].asset, all[1]);
    EXPECT_EQ(Model().SelectedInstrument(), RowId(1));
    // Without a cursor, last.
    Model().Select(0, 0);
    m_quickAnswer = last;
    target.ExecuteCommand(ID_INSERT_INSTRUMENT);
    EXPECT_EQ(Model().Rows().back().asset, last);
    EXPECT_TRUE(m_refusals.isEmpty());

    const std::vector<Asset> held = Model().Instruments();
    // The refusal cases are an instrument already in the table, a symbol the provider cannot find,
    // and an empty symbol. Each must give exactly one message and leave the list unchanged.
    const struct
    {
        Asset chosen;
        QString told;
    } refused[] = {
        {all[0], QStringLiteral("Instrument %1 jest już w tabeli.").arg(all[0].GetShortName())},
        {Asset(&m_provider, QString(), QStringLiteral("XYZ"), QStringLiteral("XYZ"), QString()),
         QStringLiteral("Nie znaleziono instrumentu „XYZ”.")},
        {Asset(&m_provider, QString(), QString(), QString(), QString()), QStringLiteral("Wpisz symbol lub nazwę instrumentu.")},
    };
    for (const auto& c : refused)
    {
        m_refusals.clear();
        m_quickAnswer = c.chosen;
        target.ExecuteCommand(ID_INSERT_INSTRUMENT);
        EXPECT_EQ(m_refusals, QStringList{c.told});
        EXPECT_EQ(Model().Instruments(), held);
    }
}

TEST_F(CmdTargetTableTest, ColumnCommandsFollowTheLibrarysLimits)
{
    CmdTargetTable target(MakeServices());
    // With no selected column, Remove column is disabled.
    EXPECT_EQ(Update(target, ID_REMOVE_COLUMN).Enabled(), std::optional<bool>(false));
    Model().Select(0, TableFields::kPrice);
    // After the price column moves to the front, both Left and To begin are disabled because it
    // cannot go further.
    target.ExecuteCommand(ID_COLUMN_TO_BEGIN);
    EXPECT_EQ(Model().VisibleColumns().front()->fieldId, TableFields::kPrice);
    EXPECT_EQ(Update(target, ID_COLUMN_LEFT).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(Update(target, ID_COLUMN_TO_BEGIN).Enabled(), std::optional<bool>(false));
    target.ExecuteCommand(ID_COLUMN_TO_END);
    EXPECT_EQ(Model().VisibleColumns().back()->fieldId, TableFields::kPrice);
    // Left then Right returns the column to the last place it reached with To end.
    target.ExecuteCommand(ID_COLUMN_LEFT);
    target.ExecuteCommand(ID_COLUMN_RIGHT);
    EXPECT_EQ(Model().VisibleColumns().back()->fieldId, TableFields::kPrice);

    // The name column can be merged but not split; after Merge the two states swap, and Split
    // undoes it.
    Model().Select(0, TableFields::kName);
    EXPECT_EQ(Update(target, ID_MERGE).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(Update(target, ID_SPLIT).Enabled(), std::optional<bool>(false));
    target.ExecuteCommand(ID_MERGE);
    EXPECT_EQ(Update(target, ID_MERGE).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(Update(target, ID_SPLIT).Enabled(), std::optional<bool>(true));
    target.ExecuteCommand(ID_SPLIT);
    EXPECT_FALSE(Model().HasMergedFieldsInSelection());

    const std::size_t columns = Model().Columns().size();
    // Add after and Add before each add one column, so the count rises by two and Remove then
    // takes it down by one.
    target.ExecuteCommand(ID_ADD_COLUMN_AFTER);
    target.ExecuteCommand(ID_ADD_COLUMN_BEFORE);
    EXPECT_EQ(Model().Columns().size(), columns + 2);
    target.ExecuteCommand(ID_REMOVE_COLUMN);
    EXPECT_EQ(Model().Columns().size(), columns + 1);
    // The name column is reselected before Hide, and hiding it enables Show columns.
    Model().Select(0, TableFields::kName);
    target.ExecuteCommand(ID_HIDE_COLUMN);
    EXPECT_EQ(Update(target, ID_SHOW_COLUMNS).Enabled(), std::optional<bool>(true));
    target.ExecuteCommand(ID_LOCK_COLUMNS);
    EXPECT_EQ(Update(target, ID_LOCK_COLUMNS).Checked(), std::optional<int>(1));
    Model().Select(0, TableFields::kPrice);
    // Price sits at the end, where Left worked earlier; with columns locked, Left is now disabled.
    EXPECT_EQ(Update(target, ID_COLUMN_LEFT).Enabled(), std::optional<bool>(false));
}

TEST_F(CmdTargetTableTest, MovingAColumnToTheEdgeEndsWhenTheLibraryNeverSaysNoMore)
{
    // This library always says it can move left and always reports success. A To-begin loop that
    // stopped only on a refusal would never end, so the move count must stay between 1 and 99.
    struct StuckTables : TableModuleConsumer
    {
        bool CanMoveColumnToLeft() const override { return true; }
        bool MoveColumnToLeft() override
        {
            ++moves;
            return true;
        }
        int moves = 0;
    } stuck;
    CmdTargetTable::Services services = MakeServices();
    services.tables = [&stuck]() -> TableConsumer* { return &stuck; };
    CmdTargetTable target(std::move(services));
    target.ExecuteCommand(ID_COLUMN_TO_BEGIN);
    EXPECT_GT(stuck.moves, 0);
    EXPECT_LT(stuck.moves, 100);
}

TEST_F(CmdTargetTableTest, OfferLineRangesSetTheTableOrTheSelectedInstrumentAndCheckTheLibrarysCount)
{
    CmdTargetTable target(MakeServices());
    // Offset 2 in the table-wide range sets three lines. Id 0 reads the table value, and row 1,
    // with no value of its own, reports the same 3.
    target.ExecuteCommand(ID_OFFER_LINES_ALL_FIRST + 2);
    EXPECT_EQ(Model().GetOfferLines(0), 3);
    EXPECT_EQ(Model().GetOfferLines(RowId(1)), 3);
    EXPECT_EQ(Update(target, ID_OFFER_LINES_ALL_FIRST + 2).Checked(), std::optional<int>(1));
    EXPECT_EQ(Update(target, ID_OFFER_LINES_ALL_FIRST + 1).Checked(), std::optional<int>(0));
    // The Alt range needs a selected instrument.
    target.ExecuteCommand(ID_OFFER_LINES_ONE_FIRST + 4);
    EXPECT_EQ(Model().GetOfferLines(0), 3);
    Model().Select(RowId(1), 0);
    // Offset 4 gives row 1 five lines while row 0 keeps the table's 3. The check mark follows the
    // selected row's own count.
    target.ExecuteCommand(ID_OFFER_LINES_ONE_FIRST + 4);
    EXPECT_EQ(Model().GetOfferLines(RowId(1)), 5);
    EXPECT_EQ(Model().GetOfferLines(RowId(0)), 3);
    EXPECT_EQ(Update(target, ID_OFFER_LINES_ONE_FIRST + 4).Checked(), std::optional<int>(1));
    EXPECT_EQ(Update(target, ID_OFFER_LINES_ONE_FIRST + 2).Checked(), std::optional<int>(0));
    EXPECT_EQ(Update(target, ID_OFFER_LINES_COMBO).Enabled(), std::optional<bool>(true));
}

TEST_F(CmdTargetTableTest, DisplayOptionsChangeTheTableSettingsAndLeaveControlsAloneWithoutATable)
{
    CmdTargetTable target(MakeServices());
    const TableSettings& settings = Model().GetSettings();
    // Each display flag is paired with the settings field it should flip. The scrollbar command
    // flips scrollBarShown the other way round.
    const struct
    {
        std::uint32_t id;
        std::function<bool()> isOn;
    } flags[] = {
        {ID_TREND_TO_REFERENCE, [&] { return settings.trendAgainstReference; }},
        {ID_OFFER_LINE_ICONS, [&] { return settings.offerLineIcons; }},
        {ID_AUTOSCROLL, [&] { return settings.autoscroll; }},
        {ID_HIDE_SCROLLBAR, [&] { return !settings.scrollBarShown; }},
        {ID_ROW_CURSOR, [&] { return settings.rowCursor; }},
    };
    for (const auto& flag : flags)
    {
        const bool before = flag.isOn();
        target.ExecuteCommand(flag.id);
        EXPECT_NE(flag.isOn(), before) << flag.id;
        EXPECT_EQ(Update(target, flag.id).Checked(), std::optional<int>(flag.isOn() ? 1 : 0)) << flag.id;
    }
    // The row-cursor toggle reaches the window as well as the settings.
    EXPECT_TRUE(m_table->IsRowCursor());
    // Each precision command sets pricePrecision and becomes the checked one; Default stores -1.
    const std::pair<std::uint32_t, int> precisions[] = {{ID_PRECISION_0, 0}, {ID_PRECISION_2, 2}, {ID_PRECISION_4, 4},
                                                        {ID_PRECISION_6, 6}, {ID_PRECISION_DEFAULT, -1}};
    for (const auto& [id, precision] : precisions)
    {
        target.ExecuteCommand(id);
        EXPECT_EQ(settings.pricePrecision, precision);
        EXPECT_EQ(Update(target, id).Checked(), std::optional<int>(1));
    }
    const std::pair<std::uint32_t, int> layouts[] = {{ID_ROW_LAYOUT_2, 2}, {ID_ROW_LAYOUT_1, 1}, {ID_ROW_LAYOUT_0, 0}};
    for (const auto& [id, layout] : layouts)
    {
        target.ExecuteCommand(id);
        EXPECT_EQ(settings.rowLayout, layout);
    }

    // With the table window gone, commands still return true but Update leaves both Enabled and
    // Checked unset.
    delete m_table;
    for (const std::uint32_t id : {ID_TREND_TO_REFERENCE, ID_ROW_CURSOR, ID_PRECISION_2, ID_ROW_LAYOUT_1, ID_HIDE_SCROLLBAR})
    {
        EXPECT_TRUE(target.ExecuteCommand(id));
        const CmdUI cmdUI = Update(target, id);
        EXPECT_FALSE(cmdUI.Checked().has_value()) << id;
        EXPECT_FALSE(cmdUI.Enabled().has_value()) << id;
    }
}

TEST_F(CmdTargetTableTest, RowCursorFollowsTheSelectedRibbonTab)
{
    CmdTargetTable target(MakeServices());
    RibbonBarBase bar;
    // Each tab gets the id under test so FindTab can locate it by that id.
    for (const std::uint32_t id : {ID_TAB_TABLE, ID_TAB_INSTRUMENT, ID_TAB_COLUMN, ID_TAB_CELL, ID_TAB_TABLE_12})
        bar.InsertTab(99, QStringLiteral("tab"), id);
    // Makes a tab current and sends the tab-change notification the target listens for; the target
    // must report it handled.
    auto select = [&](std::uint32_t id) {
        bar.SetCurrentTab(bar.FindTab(id));
        NotifyInfo info(ID_RIBBON_TAB_CONTROL, NotifyCodes::TabSelectionChange, &bar);
        EXPECT_TRUE(target.SendNotify(info));
    };
    // The row cursor follows the table's own setting on the table tabs, is forced on for the
    // instrument tab, and is forced off for the column and cell tabs.
    const struct
    {
        std::uint32_t tab;
        bool own;
        bool expected;
    } cases[] = {
        {ID_TAB_INSTRUMENT, false, true}, {ID_TAB_COLUMN, true, false}, {ID_TAB_CELL, true, false},
        {ID_TAB_TABLE, true, true},       {ID_TAB_TABLE, false, false}, {ID_TAB_TABLE_12, true, true},
    };
    for (const auto& item : cases)
    {
        Model().GetSettings().rowCursor = item.own;
        select(item.tab);
        EXPECT_EQ(m_table->IsRowCursor(), item.expected) << item.tab << " own " << item.own;
    }
    // The field configuration window turns it off and keeps it off.
    target.ExecuteCommand(ID_CUSTOMIZE);
    EXPECT_TRUE(m_consumer.IsConfigTypeFieldsWndVisible());
    EXPECT_TRUE(Model().GetSettings().fieldConfigurationShown);
    EXPECT_FALSE(m_table->IsRowCursor());
    EXPECT_EQ(Update(target, ID_ROW_CURSOR).Enabled(), std::optional<bool>(false));
    EXPECT_EQ(Update(target, ID_OFFER_LINES_ONE_MENU).Enabled(), std::optional<bool>(false));
    select(ID_TAB_INSTRUMENT);
    EXPECT_FALSE(m_table->IsRowCursor());
    // Customize toggles, so the second call closes the window.
    target.ExecuteCommand(ID_CUSTOMIZE);
    EXPECT_FALSE(m_consumer.IsConfigTypeFieldsWndVisible());
}

TEST_F(CmdTargetTableTest, NotesSortingCopyAndLogging)
{
    CmdTargetTable target(MakeServices());
    // The text prompt returns a fixed note, so Add comment needs no user input.
    m_consumer.SetTextPrompt([](QWidget*, const QString&, const QString&) { return QStringLiteral("kupić"); });
    EXPECT_EQ(Update(target, ID_ADD_COMMENT).Enabled(), std::optional<bool>(false));
    // Add comment is enabled only once a cell in the comment column is selected.
    Model().Select(RowId(0), TableFields::kComment);
    EXPECT_EQ(Update(target, ID_ADD_COMMENT).Enabled(), std::optional<bool>(true));
    target.ExecuteCommand(ID_ADD_COMMENT);
    EXPECT_EQ(Model().Rows()[0].comment, QStringLiteral("kupić"));
    EXPECT_EQ(Update(target, ID_REMOVE_COMMENT).Enabled(), std::optional<bool>(true));
    EXPECT_EQ(Update(target, ID_REMOVE_COMMENTS).Enabled(), std::optional<bool>(true));
    target.ExecuteCommand(ID_REMOVE_COMMENT);
    EXPECT_TRUE(Model().Rows()[0].comment.isEmpty());
    // A second row gets a note so Remove comments is shown to clear every row, not only the
    // selected one.
    Model().SetComment(RowId(1), QStringLiteral("x"));
    target.ExecuteCommand(ID_REMOVE_COMMENTS);
    EXPECT_FALSE(Model().AreCommentsInTable());

    Model().Select(0, TableFields::kTicker);
    // Sort descending and Sort ascending set the direction on the selected column. Plain Sort then
    // flips ascending to descending, so short names end up in descending order.
    target.ExecuteCommand(ID_SORT_DESC);
    EXPECT_EQ(Model().SortField(), TableFields::kTicker);
    EXPECT_FALSE(Model().SortAscending());
    target.ExecuteCommand(ID_SORT_ASC);
    EXPECT_TRUE(Model().SortAscending());
    target.ExecuteCommand(ID_SORT);
    EXPECT_FALSE(Model().SortAscending());
    EXPECT_GT(Model().Rows()[0].asset.GetShortName(), Model().Rows()[1].asset.GetShortName());
    target.ExecuteCommand(ID_AUTO_SORT);
    EXPECT_EQ(Update(target, ID_AUTO_SORT).Checked(), std::optional<int>(1));

    Model().Select(RowId(0), 0);
    // Copying the selected row puts its short name first. The link copy begins with the fixed
    // prefix shown, and the plain copy does not.
    target.ExecuteCommand(ID_COPY);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(Model().Rows()[0].asset.GetShortName()));
    target.ExecuteCommand(ID_COPY_DDE);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("=Kelvora|")));
    target.ExecuteCommand(ID_COPY_PLAIN);
    EXPECT_FALSE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("=Kelvora|")));
    EXPECT_EQ(Update(target, ID_LOG_STATE).Enabled(), std::optional<bool>(true));
    // Logging writes logTablesState.txt into the TableModule folder of the app-data folder, which
    // m_home redirects.
    target.ExecuteCommand(ID_LOG_STATE);
    EXPECT_TRUE(QFile::exists(QDir(AppPaths::AppDataFolder()).filePath(QStringLiteral("TableModule/logTablesState.txt"))));
}

TEST_F(CmdTargetTableTest, EachColourAndFontCommandAddressesItsOwnContextAndParameter)
{
    CmdTargetTable target(MakeServices());
    Model().Select(RowId(1), TableFields::kPrice);
    const struct
    {
        std::uint32_t first;
        // Four blocks of six consecutive ids, each bound to one context. Within a block the ids
        // map in turn to the parameters 2, 4, 6, 3, 5, 7.
        int context;
    } colourBlocks[] = {{33699, 0}, {33705, 1}, {33726, 3}, {33742, 2}};
    const int parameters[] = {2, 4, 6, 3, 5, 7};
    std::vector<std::tuple<std::uint32_t, int, int>> commands;
    for (const auto& block : colourBlocks)
        for (int i = 0; i < 6; ++i)
            commands.emplace_back(block.first + i, block.context, parameters[i]);
    // These two blocks use only the first three parameters, and the next two use the last three,
    // giving 4×6 + 4×3 = 36 commands.
    for (const auto& [first, context] : {std::pair{33758u, 4}, std::pair{33767u, 5}})
        for (int i = 0; i < 3; ++i)
            commands.emplace_back(first + i, context, parameters[i]);
    for (const auto& [first, context] : {std::pair{33776u, 4}, std::pair{33779u, 5}})
        for (int i = 0; i < 3; ++i)
            commands.emplace_back(first + i, context, parameters[i + 3]);
    ASSERT_EQ(commands.size(), 36u);
    // Stepping by 0x010203 gives each command a different value, starting at 0x020304. A command
    // that wrote to the wrong slot would therefore show up as a mismatch.
    int colour = 0x010101;
    for (const auto& [id, context, parameter] : commands)
    {
        colour += 0x010203;
        HoveredGallery hovered(colour);
        // Preview, then Apply, stores the hovered value in the command's context and parameter.
        // CheckedItemQuery then returns that same value in result.
        NotifyInfo preview(id, NotifyCodes::GalleryPreviewChange, &hovered.gallery);
        ASSERT_TRUE(target.SendNotify(preview)) << id;
        NotifyInfo apply(id, NotifyCodes::GalleryPreviewApply, &hovered.gallery);
        target.SendNotify(apply);
        EXPECT_EQ(m_consumer.GetTdsParams(context, parameter), colour) << id;
        NotifyInfo current(id, NotifyCodes::CheckedItemQuery, &hovered.gallery);
        target.SendNotify(current);
        EXPECT_EQ(current.result, colour) << id;
    }

    // Parameter 12 is the font size. The first entry changes contexts 0 and 1 together.
    const struct
    {
        std::uint32_t smaller, larger, restore;
        std::vector<int> contexts;
    } fonts[] = {{33717, 33716, 33751, {0, 1}}, {33733, 33732, 33753, {3}}, {33749, 33748, 33755, {2}},
                 {33765, 33764, 33766, {4}},    {33774, 33773, 33775, {5}}};
    for (const auto& font : fonts)
    {
        std::vector<int> sizes;
        for (const int context : font.contexts)
            sizes.push_back(m_consumer.GetTdsParams(context, 12));
        // Smaller lowers each listed context by 1. Two Larger steps then leave it one above the
        // start.
        target.ExecuteCommand(font.smaller);
        for (std::size_t i = 0; i < font.contexts.size(); ++i)
            EXPECT_EQ(m_consumer.GetTdsParams(font.contexts[i], 12), sizes[i] - 1) << font.smaller;
        target.ExecuteCommand(font.larger);
        target.ExecuteCommand(font.larger);
        for (std::size_t i = 0; i < font.contexts.size(); ++i)
            EXPECT_EQ(m_consumer.GetTdsParams(font.contexts[i], 12), sizes[i] + 1) << font.larger;
        // Restore brings the first listed context back to the size context 0 has.
        target.ExecuteCommand(font.restore);
        EXPECT_EQ(m_consumer.GetTdsParams(font.contexts[0], 12), m_consumer.GetTdsParams(0, 12)) << font.restore;
    }
}

TEST_F(CmdTargetTableTest, MoreColoursOpensTheDialogOnlyWhenTheGalleryClosesOnIt)
{
    CmdTargetTable target(MakeServices());
    const std::uint32_t id = 33702;  // odd rows' background
    // The value in force before any preview, used to check that reverts go back to it.
    const int own = m_consumer.GetTdsParams(0, 3);
    auto notify = [&](int code, int itemId) {
        HoveredGallery hovered(itemId);
        NotifyInfo info(id, code, &hovered.gallery);
        target.SendNotify(info);
    };
    notify(NotifyCodes::GalleryPreviewChange, 0x0000FF);
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), 0x0000FF);
    // Item -3 previews nothing new: it only marks a dialog as pending and shows the value in force
    // again.
    notify(NotifyCodes::GalleryPreviewChange, -3);
    EXPECT_TRUE(target.IsCustomColorPending());
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), own);
    // Cancelled dialog: the colour in force stays, and the library still applies.
    notify(NotifyCodes::GalleryPreviewApply, -3);
    // Apply on -3 opens the colour dialog preset with the value in force, then clears the pending
    // flag.
    ASSERT_TRUE(m_dialogPreset.has_value());
    EXPECT_EQ(ColorRef::FromQColor(*m_dialogPreset)->Value(), static_cast<quint32>(own));
    EXPECT_FALSE(target.IsCustomColorPending());
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), own);

    m_colorAnswer = QColor(0x10, 0x20, 0x30);
    notify(NotifyCodes::GalleryPreviewChange, -3);
    notify(NotifyCodes::GalleryPreviewApply, -3);
    // The dialog's QColor(0x10, 0x20, 0x30) is stored as 0x302010, with red in the low byte.
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), 0x302010);
    // Another preview clears the pending choice; automatic previews the style's own value.
    m_dialogPreset.reset();
    notify(NotifyCodes::GalleryPreviewChange, -3);
    // Item -2 clears the pending dialog and previews the style's own value.
    notify(NotifyCodes::GalleryPreviewChange, -2);
    EXPECT_FALSE(target.IsCustomColorPending());
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), own);
    // Cancel drops the preview and returns to 0x302010, the value in force.
    notify(NotifyCodes::GalleryPreviewCancel, 0);
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), 0x302010);
    // Apply with an ordinary item opens no dialog, so the preset stays empty.
    notify(NotifyCodes::GalleryPreviewApply, 0);
    EXPECT_FALSE(m_dialogPreset.has_value());
    // A control that is no gallery does nothing.
    NotifyInfo stray(id, NotifyCodes::GalleryPreviewChange, nullptr);
    target.SendNotify(stray);
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), 0x302010);
}

TEST_F(CmdTargetTableTest, StyleGalleriesRestoreCommandsAndRestoreAll)
{
    CmdTargetTable target(MakeServices());
    // With nothing selected, the instrument, cell and sibling-cell styles are disabled, while the
    // table and column galleries stay available.
    for (const std::uint32_t id : {ID_INSTRUMENT_STYLE_GALLERY, ID_CELL_STYLE_GALLERY, ID_SIBLING_CELLS_STYLE_GALLERY,
                                   ID_INSTRUMENT_STYLE, ID_CELL_STYLE, ID_SIBLING_CELLS_STYLE})
        EXPECT_EQ(Update(target, id).Enabled(), std::optional<bool>(false)) << id;
    for (const std::uint32_t id : {ID_TABLE_STYLE_GALLERY, ID_COLUMN_STYLE_GALLERY})
        EXPECT_EQ(Update(target, id).Enabled(), std::optional<bool>(true)) << id;

    // The table style gallery lists the stored table styles: its item ids are theirs.
    const int ownStyleId = m_consumer.GetTableFieldStyleId(1);
    // Adds a table style to the shared container so the gallery can offer its id; it is removed
    // again at the end.
    const int stored = StylesContainer::Instance().AddStyle(StyleKinds::Create(StyleTable::Type));
    ASSERT_GE(stored, 0);
    HoveredGallery hovered(stored);
    NotifyInfo preview(ID_TABLE_STYLE_GALLERY, NotifyCodes::GalleryPreviewChange, &hovered.gallery);
    target.SendNotify(preview);
    EXPECT_EQ(m_consumer.GetTableFieldStyleId(1), stored);
    // Cancel undoes the preview; the later Preview and Apply keep the stored style.
    NotifyInfo cancel(ID_TABLE_STYLE_GALLERY, NotifyCodes::GalleryPreviewCancel, &hovered.gallery);
    target.SendNotify(cancel);
    EXPECT_EQ(m_consumer.GetTableFieldStyleId(1), ownStyleId);
    target.SendNotify(preview);
    NotifyInfo apply(ID_TABLE_STYLE_GALLERY, NotifyCodes::GalleryPreviewApply, &hovered.gallery);
    target.SendNotify(apply);
    // The target answers this request with a pointer to a SpecialStylesInfo in result, naming the
    // checked style and flagging it as a table style.
    NotifyInfo describe(ID_TABLE_STYLE_GALLERY, NotifyCodes::SpecialStylesRequest, &hovered.gallery);
    target.SendNotify(describe);
    const auto* info = reinterpret_cast<const SpecialStylesInfo*>(describe.result);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->checkedStyleId, stored);
    EXPECT_TRUE(info->tableStyle);

    // Restore of the table's rows.
    m_consumer.ChangeTdsParams(0, 3, 0x111111);
    m_consumer.ApplyTdsParams();
    // A default-constructed model gives the value that command 33787 restores for context 0,
    // parameter 3.
    const int own = QuoteTableModel().GetTdsParams(0, 3);
    target.ExecuteCommand(33787);
    EXPECT_EQ(m_consumer.GetTdsParams(0, 3), own);

    m_consumer.ChangeTdsParams(1, 3, 0x222222);
    m_consumer.ApplyTdsParams();
    // The first Restore all returns 7 from the box and leaves the changed value. The second
    // returns 6 and resets it.
    target.ExecuteCommand(ID_RESTORE_ALL);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0], QStringLiteral("Przywróć wszystkie|Czy chcesz przywrócić domyślne ustawienia wszystkich kolumn\n"
                                         "i instrumentów w tej tabeli?|4"));
    EXPECT_EQ(m_consumer.GetTdsParams(1, 3), 0x222222);
    m_boxAnswer = 6;
    target.ExecuteCommand(ID_RESTORE_ALL);
    EXPECT_NE(m_consumer.GetTdsParams(1, 3), 0x222222);
    // What the columns and instruments had goes; the table keeps the style it follows.
    EXPECT_EQ(m_consumer.GetTableFieldStyleId(1), stored);
    // Removes the added style so the shared container does not carry it into other tests.
    StylesContainer::Instance().RemoveStyle(stored);
}
