// Every window kind with a "Powiąż" popup shows, in the popup's gallery of quote tables, the table
// it is linked to: the mark moves with each choice, goes when a second choice of the marked table
// unlinks the window, and goes with the table when the table closes; a link outlives a restart.
// Driven through the ribbon's real popup, as the user opens it.

#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IInProcessOrdersSheet.h"
#include "modulelibs/multidata/MultiDataWindow.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/MultiDataConsumer.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TransListCons.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonBarView.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/toolkit/PopupGalleryDriver.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{
using PopupGalleryDriver::Ending;

// One window kind that has a "Powiąż" popup: a name for test traces, the ribbon id of its link
// control and a way to open a window of that kind.
struct WindowKind
{
    const char* name;
    // Used twice, first to find the ribbon control and then to find the gallery inside that
    // control's popup bar.
    std::uint32_t link;
    // Returns whether the window opened; the caller finds the new window itself by comparing the
    // view's windows before and after.
    std::function<bool(AppMediator&, QWidget* view, const Asset&)> open;
};

// The order matters: the second test takes index 3 as the linked-data window, and the restart test
// matches restored windows to these entries by index.
const WindowKind kKinds[] = {
    {"details", 33678,
     [](AppMediator& app, QWidget* view, const Asset& asset) {
         return app.GetConsumerManager()->GetDetailsConsumer()->ShowDetailsDlg(view, &asset, 0);
     }},
    {"offers", 33679,
     [](AppMediator& app, QWidget* view, const Asset& asset) {
         return app.GetConsumerManager()->GetOffersConsumer()->ShowNewOffersDlg(view, &asset, 0);
     }},
    {"transaction list", 33680,
     [](AppMediator& app, QWidget* view, const Asset& asset) {
         return app.GetConsumerManager()->GetTransListConsumer()->ShowNewTransList(view, &asset, 0);
     }},
    {"linked data", 33962,
     [](AppMediator& app, QWidget* view, const Asset&) {
         // The linked-data window opens without an asset; it gets its instrument from the table it
         // is linked to.
         return app.GetConsumerManager()->GetMultiDataConsumer()->ShowNewMultiDataWindow(view);
     }},
    {"chart", 33681,
     [](AppMediator& app, QWidget* view, const Asset& asset) {
         return app.GetConsumerManager()->GetChartConsumer()->OpenNewChart(view, asset, nullptr, nullptr, EChartType{},
                                                                             ETimeAxisType{});
     }},
    {"orders sheet", 33682,
     [](AppMediator& app, QWidget* view, const Asset& asset) {
         // The orders-sheet module is looked up by name; when it is missing or of another type the
         // lambda returns false and Open's assertion fails.
         auto* sheets = dynamic_cast<IInProcessOrdersSheet*>(app.GetModuleByName(QStringLiteral("Arkusz zlecen")));
         return sheets && sheets->ShowOrdersSheetForAsset(asset, view);
     }},
};

class LinkGalleryMarkTest : public ClassicAppFixture
{
protected:
    // Wrapped so that a failed assertion inside the helper also stops SetUp.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartWithTwoTables(true)); }
    // The restart test calls Exit and then starts again, so a run is still active when TearDown
    // exits.
    void TearDown() override { Exit(); }

    // Starts the program; a fresh start opens the two tables, a restart finds them by name.
    void StartWithTwoTables(bool fresh)
    {
        ASSERT_TRUE(Start());
        Frame().resize(1400, 900);
        Frame().show();
        view = ActivePanel();
        ASSERT_NE(view, nullptr);
        ribbonView = dynamic_cast<RibbonBarView*>(Frame().menuWidget());
        ASSERT_NE(ribbonView, nullptr);
        tables = static_cast<TableModuleConsumer*>(Mediator().GetConsumerManager()->GetTableConsumer());
        // After a restart the tables come back from the saved state, so they are found by title
        // instead of being created.
        if (fresh)
            for (const QString& title : {QStringLiteral("Pierwsza"), QStringLiteral("Druga")})
            {
                ASSERT_TRUE(tables->ShowNewTable(view));
                tables->Tables().back()->Model().SetName(title);
                tables->Tables().back()->UpdateCaption();
            }
        ASSERT_EQ(tables->Tables().size(), 2u);
        first = second = nullptr;
        for (QuoteTableWindow* table : tables->Tables())
            (table->windowTitle() == QStringLiteral("Pierwsza") ? first : second) = table;
        ASSERT_TRUE(first && second);
        ProviderBase* provider = Mediator().GetDefaultProvider();
        // The first and last assets of the default provider; the restart test later moves a
        // table's selection from one to the other.
        asset = provider->GetAllAssets().front();
        asset.SetProvider(provider);
        other = provider->GetAllAssets().back();
        other.SetProvider(provider);
    }

    // Opens the kind's window and makes it the active one, as a click on it does.
    void Open(const WindowKind& kind)
    {
        // Snapshot of the view's windows, so the new window is the one missing from it; if several
        // are new, the last one found wins.
        const std::vector<ModuleWndBase*> before = view->GetModuleWindows();
        ASSERT_TRUE(kind.open(Mediator(), view, asset));
        // Cleared so a window from the previous kind is not kept when no new one appears.
        window.clear();
        for (ModuleWndBase* candidate : view->GetModuleWindows())
            if (std::find(before.begin(), before.end(), candidate) == before.end())
                window = candidate;
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(Activate(kind));
    }
    // Makes the window the active one, as a click on it does, and finds its "Powiąż" popup.
    void Activate(const WindowKind& kind)
    {
        // The ribbon shows a kind's link control for the active window, so the test waits until
        // the frame reports it active before looking the control up.
        window->ForceActivate();
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == window; }));
        link = Frame().GetRibbonBar()->FindControl(kind.link);
        ASSERT_NE(link, nullptr);
        ASSERT_NE(link->GetCommandBar(), nullptr);
        // A null result means the popup's control is not a DynamicGallery, which fails the next
        // assertion.
        gallery = qobject_cast<DynamicGallery*>(link->GetCommandBar()->FindControl(kind.link));
        ASSERT_NE(gallery, nullptr);
    }

    // The id of the table's item (an empty name: the first) in the popup as it opens now.
    std::optional<std::uint32_t> ItemId(const QString& table) const
    {
        // Lets the ribbon refill the gallery as it would on opening, so the items match the tables
        // and links open now.
        Frame().GetRibbonBar()->OnPopupOpening(*link->GetCommandBar());
        // An empty name takes the first item; otherwise the first item whose caption equals it; no
        // match, such as after its table closed, gives nullopt.
        for (int index = 0; index < gallery->GetItemCount(); ++index)
            if (table.isEmpty() || gallery->GetItem(index)->GetCaption() == table)
                return gallery->GetItem(index)->GetID();
        return std::nullopt;
    }
    // What the user sees in the open popup, pointing at its first table: the tables shown checked.
    QStringList Marked()
    {
        const std::optional<std::uint32_t> id = ItemId(QString());
        // The popup is hovered on its first item and closed with Escape, so nothing is chosen;
        // "(no popup)" never equals an expected list, so it shows up as a failure.
        if (!id || !PopupGalleryDriver::HoverThenEnd(*ribbonView, *link, *id, Ending::Escape))
            return {QStringLiteral("(no popup)")};
        QStringList marked;
        // The checked state is read from the gallery after the popup has closed.
        for (int index = 0; index < gallery->GetItemCount(); ++index)
            if (gallery->IsItemChecked(*gallery->GetItem(index)))
                marked << gallery->GetItem(index)->GetCaption();
        return marked;
    }
    // Chooses the table in the popup and waits until the table has taken the choice.
    void Choose(const QString& table, bool linked)
    {
        // "Pierwsza" picks the first table and any other name the second.
        QuoteTableWindow* chosen = table == QStringLiteral("Pierwsza") ? first.data() : second.data();
        const std::optional<std::uint32_t> id = ItemId(table);
        ASSERT_TRUE(id.has_value());
        ASSERT_TRUE(PopupGalleryDriver::HoverThenEnd(*ribbonView, *link, *id, Ending::Choose));
        // A repeated choice of the linked table unlinks the window, so the caller passes false
        // there and the wait ends when the connection is gone.
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return chosen->Connections().IsConnected(window) == linked; }));
    }

    ScopedFakeDialogs dialogs;
    PanelView* view = nullptr;
    RibbonBarView* ribbonView = nullptr;
    TableModuleConsumer* tables = nullptr;
    // QPointer turns null when the table is deleted, which the close test relies on instead of
    // holding a dangling pointer.
    QPointer<QuoteTableWindow> first;
    QPointer<QuoteTableWindow> second;
    Asset asset;
    Asset other;
    QPointer<ModuleWndBase> window;
    RibbonControl* link = nullptr;
    DynamicGallery* gallery = nullptr;
};
}

TEST_F(LinkGalleryMarkTest, EveryLinkPopupMarksTheLinkedTableAndASecondChoiceUnlinksVisibly)
{
    const QStringList none;
    const QStringList onFirst{QStringLiteral("Pierwsza")};
    const QStringList onSecond{QStringLiteral("Druga")};
    // Windows of earlier kinds stay open; each iteration checks only the window it opened.
    for (const WindowKind& kind : kKinds)
    {
        SCOPED_TRACE(kind.name);
        ASSERT_NO_FATAL_FAILURE(Open(kind));
        EXPECT_EQ(Marked(), none);

        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Pierwsza"), true));
        EXPECT_EQ(Marked(), onFirst);
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Druga"), true));
        // Choosing the second table moves the link: the first no longer holds the window.
        EXPECT_FALSE(first->Connections().IsConnected(window));
        EXPECT_EQ(Marked(), onSecond);

        // The marked table chosen again: the window is unlinked and the popup says so.
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Druga"), false));
        EXPECT_FALSE(first->Connections().IsConnected(window));
        EXPECT_EQ(Marked(), none);
    }
}

TEST_F(LinkGalleryMarkTest, TheMarkGoesWithTheLinkedTable)
{
    // Entry 3 is the linked-data window, which reports its own link state through IsLinked.
    ASSERT_NO_FATAL_FAILURE(Open(kKinds[3]));
    auto* linked = qobject_cast<MultiDataWindow*>(window.data());
    ASSERT_NE(linked, nullptr);
    ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Pierwsza"), true));
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return linked->IsLinked(); }));

    first->close();
    // Deferred deletions are flushed on each poll so a closed table either becomes null or is at
    // least hidden.
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return first.isNull() || first->isHidden();
    }));
    // The window is reactivated, since closing the table may have moved activation, and the popup
    // follows the active window.
    window->ForceActivate();
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return Frame().GetActiveModuleWnd() == window; }));
    EXPECT_EQ(Marked(), QStringList());
    // Only the remaining table is offered, and the window lost its link along with the closed
    // table.
    ASSERT_EQ(gallery->GetItemCount(), 1);
    EXPECT_EQ(gallery->GetItem(0)->GetCaption(), QStringLiteral("Druga"));
    EXPECT_FALSE(linked->IsLinked());
}

TEST_F(LinkGalleryMarkTest, EveryLinkKeepsItsTableThroughARestartAndTheTablesSelectionMovesTheWindow)
{
    // The second table gets both assets so that selecting the other one later gives the linked
    // windows a new instrument.
    second->SetInstruments({asset, other});
    std::map<std::string, QString> modules;
    for (const WindowKind& kind : kKinds)
    {
        SCOPED_TRACE(kind.name);
        ASSERT_NO_FATAL_FAILURE(Open(kind));
        ASSERT_NO_FATAL_FAILURE(Choose(QStringLiteral("Druga"), true));
        // Module names are recorded because the window pointers do not survive Exit; they identify
        // the restored windows after the restart.
        modules[kind.name] = window->GetModule()->GetModuleName();
    }

    Exit();
    // false: the two tables are found by title instead of being created again.
    ASSERT_NO_FATAL_FAILURE(StartWithTwoTables(false));

    const QStringList onSecond{QStringLiteral("Druga")};
    std::vector<QPointer<ModuleWndBase>> restored;
    for (const WindowKind& kind : kKinds)
    {
        SCOPED_TRACE(kind.name);
        window.clear();
        // The last window whose module name matches the recorded one is taken as the restored
        // window of this kind.
        for (ModuleWndBase* candidate : view->GetModuleWindows())
            if (candidate->GetModule() && candidate->GetModule()->GetModuleName() == modules[kind.name])
                window = candidate;
        ASSERT_NE(window, nullptr);
        ASSERT_NO_FATAL_FAILURE(Activate(kind));
        EXPECT_TRUE(second->Connections().IsConnected(window));
        EXPECT_FALSE(first->Connections().IsConnected(window));
        EXPECT_EQ(Marked(), onSecond);
        restored.push_back(window);
    }

    // Null when the asset is not among the table's rows; the selection change and redraw should
    // then pull each linked window to that instrument.
    const QuoteTableRow* row = second->Model().FindRow(other);
    ASSERT_NE(row, nullptr);
    second->Model().Select(row->id, 0);
    second->Redraw(true);
    for (std::size_t index = 0; index < restored.size(); ++index)
    {
        SCOPED_TRACE(kKinds[index].name);
        ASSERT_NE(restored[index], nullptr);
        EXPECT_TRUE(TestApplication::ProcessEventsUntil(
            [&] { return restored[index]->GetWindowInstrument().GetShortName() == other.GetShortName(); }));
    }
}
