/*
 * Tests linking an orders sheet to a quote table through the ribbon's "Powiąż" gallery, the tab
 * header following every move of the sheet, and the pane arrangement commands with their round
 * trip through a window file. SetUp starts the application with a sheet and takes the sheet
 * command target, which every test uses to update or run commands. LinkGallery makes the sheet's
 * tab current before looking up the gallery, because the gallery hangs off that tab's contents
 * group. The link tests first delete every open quote table so that the gallery lists exactly the
 * one they open.
 */
#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/QuickAddInstrumentDlg.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModule.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "orderssheet/ui/OSComplexPaneContainer.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/OrdersSheetTableCtrl.h"
#include "platform/modules/DDBaseDataObjectMime.h"
#include "platform/settings/Settings.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/galleries/ConnectedTableGaleryHalper.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "workspace/ui/PulpitFrame.h"
#include "tests/app/OrdersSheetAppFixture.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>

#include <functional>
#include <optional>

namespace
{
using namespace OrdersSheetCommandIds;
using namespace OrdersSheetPanesArrangement;

class OrdersSheetLinkTest : public OrdersSheetAppFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StartWithSheet());
        // Every command check in these tests goes through this target, so a null one stops the
        // test here.
        commands = sheets->GetSheetCmdTarget();
        ASSERT_NE(commands, nullptr);
    }

    // Lets the target fill a CmdUI for the link command and returns its enabled flag. Callers use
    // value_or with the opposite of what they expect, so an unset answer fails the check.
    std::optional<bool> LinkEnabled() const
    {
        CmdUI link(ID_LINK_TABLE);
        commands->UpdateCommandUI(link);
        return link.Enabled();
    }

    // The "Powiąż" gallery of the active sheet's tab, the tab made current; null, failed, without.
    DynamicGallery* LinkGallery()
    {
        // Makes the fixture's window the active one first, so the ribbon shows the orders-sheet
        // tab for it.
        window->ForceActivate();
        QuorvantaRibbonBar& ribbon = *dynamic_cast<PulpitFrame*>(App().GetPulpitFrame())->GetRibbonBar();
        RibbonTabBase* tab = ribbon.FindTab(IDS_TAB_ORDERS_SHEET);
        EXPECT_NE(tab, nullptr);
        // SetCurrentTab is retried while events run until it succeeds; a tab that never becomes
        // current yields null.
        if (!tab || !TestApplication::ProcessEventsUntil([&] { return ribbon.SetCurrentTab(tab); }))
            return nullptr;
        RibbonGroupBase* contents = tab->FindGroup(GROUP_CONTENTS);
        RibbonControl* link = contents ? contents->FindControl(ID_LINK_TABLE) : nullptr;
        // The gallery sits in the link control's command bar under the same command id.
        auto* gallery =
            link && link->GetCommandBar() ? qobject_cast<DynamicGallery*>(link->GetCommandBar()->FindControl(ID_LINK_TABLE)) : nullptr;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void.
        EXPECT_TRUE(gallery && gallery->GetHelper());
        return gallery && gallery->GetHelper() ? gallery : nullptr;
    }

    CmdTarget* commands = nullptr;
};

TEST_F(OrdersSheetLinkTest, LinkingToAQuoteTableMakesTheSheetRunOnTheTablesSelectedInstrument)
{
    auto* tables = static_cast<TableModuleConsumer*>(GetTableCons());
    ASSERT_NE(tables, nullptr);
    // Starts from no quote tables, so the link command must be disabled.
    for (QuoteTableWindow* open : tables->Tables())
        delete open;
    EXPECT_FALSE(LinkEnabled().value_or(true));
    ASSERT_TRUE(tables->ShowNewTable(panel));
    QuoteTableWindow* table = tables->CurrentTable();
    ASSERT_NE(table, nullptr);
    // One open table is enough to enable linking.
    EXPECT_TRUE(LinkEnabled().value_or(false));

    // The tab's "Powiąż" gallery lists the table for the active sheet and links it.
    DynamicGallery* gallery = LinkGallery();
    ASSERT_NE(gallery, nullptr);
    RibbonGroupBase* contents =
        dynamic_cast<PulpitFrame*>(App().GetPulpitFrame())->GetRibbonBar()->FindTab(IDS_TAB_ORDERS_SHEET)->FindGroup(GROUP_CONTENTS);
    for (std::uint32_t id : {ID_ARRANGE_AUTOMATIC, ID_ARRANGE_COLUMNS, ID_ARRANGE_ROWS})
        EXPECT_NE(contents->FindControl(id), nullptr) << id;
    // Fill rebuilds the items from the open tables; the one item is the table just shown.
    gallery->GetHelper()->Fill(*gallery);
    ASSERT_EQ(gallery->GetItemCount(), 1);
    gallery->GetHelper()->OnItemExecute(*gallery, *gallery->GetItem(0));
    // Lets queued events run before the connection is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(table->Connections().IsConnected(window));

    // Each move of the table's cursor moves the sheet, which keeps its book coming.
    for (int row : {3, 5})
    {
        // The row's asset is read before selecting, to compare with where the sheet goes.
        const Asset& selected = table->Model().Rows().at(row).asset;
        table->Model().Select(table->Model().Rows().at(row).id, 0);
        // The sheet is checked right after Redraw, with no events run, so it must follow the
        // table's cursor synchronously.
        table->Redraw(false);
        EXPECT_TRUE(window->IsRunning()) << row;
        EXPECT_EQ(window->GetAsset(), selected) << row;
        EXPECT_NE(sheets->FindInstance(selected), nullptr) << row;
        // The book arrives with the feed; waits up to 10 s for more than one row.
        EXPECT_TRUE(TestApplication::ProcessEventsUntil(
            [&] { return window->Panes().ComplexPane().Table().GetItemCount() > 1; }, 10000)) << row;
    }
    // Choosing the same table again unlinks it: the sheet stays where it is.
    gallery->GetHelper()->Fill(*gallery);
    // Executing the same, already linked item toggles the link off.
    gallery->GetHelper()->OnItemExecute(*gallery, *gallery->GetItem(0));
    QCoreApplication::processEvents();
    EXPECT_FALSE(table->Connections().IsConnected(window));
}

// Whatever moves the active sheet to another instrument, its tab's header names that instrument
// at once, as its caption does.
TEST_F(OrdersSheetLinkTest, TheTabHeaderNamesTheInstrumentTheSheetMovesTo)
{
    auto* tables = static_cast<TableModuleConsumer*>(GetTableCons());
    ASSERT_NE(tables, nullptr);
    for (QuoteTableWindow* open : tables->Tables())
        delete open;
    ASSERT_TRUE(tables->ShowNewTable(panel));
    QuoteTableWindow* table = tables->CurrentTable();
    ASSERT_NE(table, nullptr);
    // Rows 3 and 5 are selected below, so the table needs more than five rows.
    ASSERT_GT(table->Model().Rows().size(), 5u);
    DynamicGallery* gallery = LinkGallery();
    ASSERT_NE(gallery, nullptr);
    gallery->GetHelper()->Fill(*gallery);
    ASSERT_EQ(gallery->GetItemCount(), 1);
    gallery->GetHelper()->OnItemExecute(*gallery, *gallery->GetItem(0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(table->Connections().IsConnected(window));
    PulpitFrame& frame = *dynamic_cast<PulpitFrame*>(App().GetPulpitFrame());
    // The header's caption belongs to the active module's tab, so the linked sheet must be the
    // active window.
    ASSERT_EQ(frame.GetActiveModuleWnd(), window);
    RibbonTabBase* tab = frame.GetRibbonBar()->FindTab(IDS_TAB_ORDERS_SHEET);

    const auto selectRow = [&](int row) {
        const QuoteTableRow& shown = table->Model().Rows().at(row);
        table->Model().Select(shown.id, 0);
        table->Redraw(false);
        return shown.asset;
    };
    // Types the instrument's short name into the quick-add popup and confirms it. The chosen asset
    // is returned whatever happens, so failures show as EXPECTs.
    const auto quickAdd = [&](const Asset& chosen) {
        EXPECT_TRUE(window->OpenQuickAdd());
        QuickAddInstrumentDlg* popup = QuickAddInstrumentDlg::Existing();
        EXPECT_NE(popup, nullptr);
        if (popup)
        {
            popup->NameEdit()->setText(chosen.GetShortName());
            popup->OnOk();
        }
        return chosen;
    };
    const auto drop = [&](const Asset& dropped) {
        EXPECT_TRUE(window->DropData(
            DDBaseDataObjectMime::PackAsset(QStringLiteral("QuoteTable"), dropped.GetShortName()).get()));
        return dropped;
    };
    struct Move
    {
        const char* how;
        std::function<Asset()> move;
    };
    // Order matters: each move must land on a different instrument than the one before it. Row 3,
    // row 5, then other, then asset.
    const Move moves[] = {
        {"linked table", [&] { return selectRow(3); }},
        {"linked table again", [&] { return selectRow(5); }},
        {"quick add", [&] { return quickAdd(other); }},
        {"drop", [&] { return drop(asset); }},
    };
    for (const Move& move : moves)
    {
        SCOPED_TRACE(move.how);
        const Asset left = window->GetAsset();
        const Asset shown = move.move();
        // Guards the premise: a move to the instrument already shown would prove nothing about the
        // header.
        ASSERT_FALSE(shown == left) << "each move goes to another instrument";
        ASSERT_EQ(window->GetAsset(), shown);
        EXPECT_TRUE(window->windowTitle().startsWith(shown.GetLongName()));
        EXPECT_TRUE(tab->IsVisible());
        // The tab repeats the whole window title, not only the instrument's name.
        EXPECT_EQ(tab->GetContextCaption(), window->windowTitle());
    }
}

TEST_F(OrdersSheetLinkTest, ArrangementCommandsPlaceTheTablesAndTheWindowFileKeepsTheChoice)
{
    OrdersSheetPaneManager& panes = window->Panes();
    // A new sheet starts with its tables in rows.
    EXPECT_EQ(panes.GetPanesArrangement(), kRows);
    // Automatic puts the tables side by side only where both show their columns whole.
    const int wide = 2 * panes.PreferredWidth() + 20;
    // For example, with a preferred width of 400, wide is 820 (both tables fit) and narrow is 420
    // (only one does).
    const int narrow = panes.PreferredWidth() + 20;
    struct Case
    {
        std::uint32_t id;
        Arrangement arrangement;
        int width;
        bool sideBySide;
    };
    // Columns forces side by side at any width, Automatic only when wide, and Rows never.
    const Case cases[] = {
        {ID_ARRANGE_COLUMNS, kColumns, wide, true},
        {ID_ARRANGE_COLUMNS, kColumns, narrow, true},
        {ID_ARRANGE_AUTOMATIC, kAutomatic, wide, true},
        {ID_ARRANGE_AUTOMATIC, kAutomatic, narrow, false},
        {ID_ARRANGE_ROWS, kRows, wide, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.width);
        // Resizes before the command so that the arrangement is decided at this width.
        window->resize(c.width, 600);
        ASSERT_TRUE(commands->ExecuteCommand(c.id));
        EXPECT_EQ(panes.GetPanesArrangement(), c.arrangement);
        EXPECT_EQ(panes.AreTablesSideBySide(), c.sideBySide);
        const QRect first = panes.ComplexPane().geometry();
        const QRect second = panes.SecondPane().geometry();
        if (c.sideBySide)
        {
            EXPECT_EQ(first.top(), second.top());
            EXPECT_EQ(first.height(), second.height());
            // Side by side: the same top and height, with the first table ending left of the
            // second.
            EXPECT_LT(first.right(), second.left());
        }
        else
        {
            // In rows: the same left edge, with the first table above the second.
            EXPECT_EQ(first.left(), second.left());
            EXPECT_LT(first.bottom(), second.top());
        }
        // Beside the first table the second shows its own header.
        EXPECT_EQ(panes.SecondPane().Table().GetHeaderHeight() > 0, c.sideBySide);
        for (std::uint32_t id : {ID_ARRANGE_AUTOMATIC, ID_ARRANGE_COLUMNS, ID_ARRANGE_ROWS})
        {
            CmdUI update(id);
            commands->UpdateCommandUI(update);
            // Only the command just run is checked. An unset Checked gives -1, which fails both
            // expectations.
            EXPECT_EQ(update.Checked().value_or(-1), id == c.id ? 1 : 0) << id;
        }
    }

    // In a half too narrow for its columns the current-value row scrolls with its table and
    // shows no scroll bar over itself.
    window->resize(narrow, 600);
    // Each half of the narrow window is narrower than a table's columns, so the table can scroll
    // horizontally.
    ASSERT_TRUE(commands->ExecuteCommand(ID_ARRANGE_COLUMNS));
    QScrollBar* tableBar = panes.ComplexPane().Table().horizontalScrollBar();
    ASSERT_GT(tableBar->maximum(), 0);
    tableBar->setValue(tableBar->maximum());
    EXPECT_FALSE(panes.ComplexPane().RowTable().horizontalScrollBar()->isVisible());
    // The current-value row hides its own bar but follows the table's scroll position.
    EXPECT_EQ(panes.ComplexPane().RowTable().horizontalScrollBar()->value(), tableBar->value());

    ::Settings state;
    window->SerializeState(state, false);
    // A fresh window with default settings reads the state back; the last command run was Columns,
    // so Columns must return.
    auto* restored = new OrderSheetMainDlg(*sheets, OrdersSheetSettings(), false, panel);
    sheets->AddOwnWindow(restored);
    ASSERT_TRUE(restored->UnSerializeState(state));
    EXPECT_EQ(restored->Panes().GetPanesArrangement(), kColumns);

    // An unknown stored value, or none, leaves the tables in rows.
    for (const bool remove : {false, true})
    {
        ::Settings odd = state;
        if (remove)
            odd[OrdersSheetPaneManager::kPanesNode].DetachNamedNode(kKey);
        else
            odd[OrdersSheetPaneManager::kPanesNode][kKey] = std::int32_t(7);
        auto* other = new OrderSheetMainDlg(*sheets, OrdersSheetSettings(), false, panel);
        sheets->AddOwnWindow(other);
        ASSERT_TRUE(other->UnSerializeState(odd));
        EXPECT_EQ(other->Panes().GetPanesArrangement(), kRows) << remove;
    }
}
}
