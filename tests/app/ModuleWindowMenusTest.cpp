/*
 * Drives each window kind of the module libraries through its right-click menu in the running
 * program. MenuRecorder installs itself as ModuleWindowMenu's tracker, which receives each menu
 * built on a right click: it flattens the menu into "Submenu/Item" paths with their enabled state
 * and returns the action whose path equals `choice`. Kinds() lists, for each window kind, how to
 * open it, which items must be enabled or greyed, which item to pick and a check of that pick's
 * effect. For each kind the test opens the window, waits until the frame sees it as active, and
 * right-clicks three times: to record, to pick the kind's item, and to pick "Zamknij okno". It
 * then waits for the window to be deleted or hidden.
 */
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/chart/ChartWindow.h"
#include "modulelibs/offers/OffersWindow.h"
#include "modulelibs/windows/FeedWindow.h"
#include "modulelibs/windows/ModuleWindowMenu.h"
#include "platform/modules/AppFilesGeneratorConsumer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/DataRequestParams.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/IFilesGeneratorSettings.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/modules/TransListCons.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <functional>

namespace
{
// One leaf action of the last recorded menu: its slash-joined path and whether it was enabled when
// the menu was built.
struct Item
{
    QString path;
    bool enabled;
};

// Answers every menu with the item of the chosen path ("Submenu/Item"), after noting its items.
class MenuRecorder
{
public:
    // Each tracker call clears the previous record, so items always describes the last menu shown.
    // The call then returns the matching action, or null when no leaf path equals choice.
    MenuRecorder()
    {
        ModuleWindowMenu::SetTracker([this](QMenu& menu, const QPoint&) {
            items.clear();
            return Record(menu, QString());
        });
    }
    // The tracker lambda captures this, so a tracker left installed after destruction would call
    // into a destroyed recorder.
    ~MenuRecorder() { ModuleWindowMenu::SetTracker({}); }

    // Exact-path linear search. The returned pointer points into items and is invalidated by the
    // next recorded menu, which clears the vector.
    const Item* Find(const QString& path) const
    {
        const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.path == path; });
        return found == items.end() ? nullptr : &*found;
    }

    // Full path to pick on the next menu, e.g. "Interwał/Dzienny"; it is set before each right
    // click.
    QString choice;
    std::vector<Item> items;

private:
    // Depth-first walk. Separators are skipped, and a submenu's actions get its title and a slash
    // as prefix, so "Dzienny" under "Interwał" is recorded as "Interwał/Dzienny". Only leaves are
    // recorded. When several leaves match, the last one wins, since each match overwrites chosen.
    // A submenu with no match returns null, and that null does not overwrite an earlier match.
    QAction* Record(QMenu& menu, const QString& prefix)
    {
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions())
        {
            if (action->isSeparator())
                continue;
            const QString path = prefix + action->text();
            if (action->menu())
            {
                if (QAction* inner = Record(*action->menu(), path + QLatin1Char('/')))
                    chosen = inner;
                continue;
            }
            items.push_back({path, action->isEnabled()});
            if (path == choice)
                chosen = action;
        }
        return chosen;
    }
};

// One row of the table: a name for the failure trace, how to open the kind in a panel, the
// expected items, and the item to pick together with a predicate that confirms its effect on the
// window or its consumer.
struct WindowKind
{
    const char* name;
    // Returns the consumer's success flag. The new window itself is found afterwards by comparing
    // the panel's window lists.
    std::function<bool(ConsumerManager&, QWidget* view, const Asset&)> open;
    // Items that must be there, and items that must be there but greyed on a new window.
    QStringList enabled;
    QStringList disabled;
    // An item to choose, and what it did to the window.
    QString choice;
    std::function<bool(ModuleWndBase&, ConsumerManager&)> done;
};

// Check shared by the kinds whose column lock is read from the FeedWindow itself. Any other window
// type yields false through the failed cast.
bool ColumnsLocked(ModuleWndBase& window, ConsumerManager&)
{
    const auto* feed = qobject_cast<FeedWindow*>(&window);
    return feed && feed->AreColumnsLocked();
}

// The style submenu's three items, appended to the expected enabled list of the feed-like kinds.
// The quote table and the chart list their own style item instead.
const QStringList kStyleItems{QStringLiteral("Styl/Podgląd i edycja stylu..."), QStringLiteral("Styl/Powiększ czcionkę"),
                              QStringLiteral("Styl/Pomniejsz czcionkę")};

// The quote table and files generator read the column lock from their consumer or its main
// settings, not from the window. The chart's pick of "Interwał/Dzienny" is confirmed by the
// document request's interval being kDay. The offers pick is confirmed by the window becoming
// stacked.
std::vector<WindowKind> Kinds()
{
    return {
        {"details",
         [](ConsumerManager& c, QWidget* view, const Asset& asset) {
             return c.GetDetailsConsumer()->ShowDetailsDlg(view, &asset, 0);
         },
         QStringList{"Zmień instrument...", "Wiersz w dół", "Blokuj kolumny", "Zapisz okno...", "Zamknij okno"} +
             kStyleItems,
         {"Wiersz w górę"},
         "Blokuj kolumny",
         ColumnsLocked},
        {"offers",
         [](ConsumerManager& c, QWidget* view, const Asset& asset) {
             return c.GetOffersConsumer()->ShowNewOffersDlg(view, &asset, 0);
         },
         QStringList{"Zmień instrument...", "Zmień układ", "Blokuj kolumny", "Zapisz okno...", "Zamknij okno"} +
             kStyleItems,
         {},
         "Zmień układ",
         [](ModuleWndBase& window, ConsumerManager&) {
             const auto* offers = qobject_cast<OffersWindow*>(&window);
             return offers && offers->IsStacked();
         }},
        {"transaction list",
         [](ConsumerManager& c, QWidget* view, const Asset& asset) {
             return c.GetTransListConsumer()->ShowNewTransList(view, &asset, 0);
         },
         QStringList{"Zmień instrument...", "Blokuj kolumny", "Ukryj suwak", "Zapisz okno...", "Zamknij okno"} +
             kStyleItems,
         // A list on the running session has nothing to go back to.
         {"Synchronizuj"},
         "Ukryj suwak",
         [](ModuleWndBase& window, ConsumerManager&) {
             const auto* feed = qobject_cast<FeedWindow*>(&window);
             return feed && feed->IsScrollHidden();
         }},
        {"transactions monitor",
         [](ConsumerManager& c, QWidget* view, const Asset&) {
             return c.GetTransactionsMonitorConsumer()->ShowNewTransactionsMonitorWindow(view, 0);
         },
         QStringList{"Instrumenty...", "Blokuj kolumny", "Ukryj suwak", "Zamknij okno"} + kStyleItems,
         {},
         "Blokuj kolumny",
         ColumnsLocked},
        {"quote table", [](ConsumerManager& c, QWidget* view, const Asset&) { return c.GetTableConsumer()->ShowNewTable(view); },
         {"Wstaw instrument...", "Szukaj", "Blokuj kolumny", "Styl/Podgląd i edycja stylu tabeli", "Zamknij okno"},
         {},
         "Blokuj kolumny",
         [](ModuleWndBase&, ConsumerManager& c) { return c.GetTableConsumer()->AreColumnsLocked(); }},
        {"chart",
         [](ConsumerManager& c, QWidget* view, const Asset& asset) {
             return c.GetChartConsumer()->OpenNewChart(view, asset, nullptr, nullptr, EChartType{}, ETimeAxisType{});
         },
         {"Zmień instrument...", "Interwał/Tikowy", "Interwał/Dzienny", "Typ wykresu/Świecowy", "Formacje/Linia trendu",
          "Powiększ", "Styl/Podgląd i edycja stylu okna wykresu...", "Zapisz okno...", "Zamknij okno"},
         // A new chart is not zoomed and has no drawing tools to remove.
         {"Pokaż wszystko", "Formacje/Usuń wszystkie formacje"},
         "Interwał/Dzienny",
         [](ModuleWndBase& window, ConsumerManager&) {
             const auto* chart = qobject_cast<ChartWindow*>(&window);
             return chart && chart->Document().request.interval == DataRequestParams::kDay;
         }},
        {"files generator",
         [](ConsumerManager& c, QWidget* view, const Asset&) {
             return c.GetFilesGeneratorConsumer()->ShowFilesGeneratorDlg(view, nullptr, 0);
         },
         {"Wstaw instrument...", "Zarządzaj instrumentami...", "Otwórz folder", "Blokuj kolumny", "Zamknij okno"},
         // Nothing selected, no instrument to fetch the history of, no fetch to stop.
         {"Usuń instrument", "Pobierz historię", "Zatrzymaj pobieranie historii"},
         "Blokuj kolumny",
         [](ModuleWndBase&, ConsumerManager& c) { return c.GetFilesGeneratorConsumer()->GetMainSettings()->AreColumnsLocked(); }},
    };
}

// The point is half the window's width across and 30 pixels down, given in local and global
// coordinates. sendEvent delivers it synchronously, and the test checks the recorder right after
// this returns, so it relies on the menu being built during the call.
void RightClick(ModuleWndBase& window)
{
    // Within the first row under the header of the row windows.
    const QPoint inside(window.width() / 2, 30);
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, window.mapToGlobal(inside));
    QCoreApplication::sendEvent(&window, &event);
}

class ModuleWindowMenusTest : public ClassicAppFixture
{
};
}

// Every window kind of the module libraries answers a right click with its menu: its ribbon
// commands and own actions, enabled where they can run and greyed where they cannot, and a
// chosen item does its work; "Zamknij okno" closes the window.
TEST_F(ModuleWindowMenusTest, EveryLibraryWindowHasAMenuWhoseItemsRunOrAreGreyed)
{
    // Dialogs opened by the windows or by their menu items are faked for the whole test.
    ScopedFakeDialogs dialogs;
    ASSERT_TRUE(Start());
    ConsumerManager& consumers = *Mediator().GetConsumerManager();
    auto& frame = dynamic_cast<PulpitFrame&>(*Mediator().GetMainFrame());
    auto* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    // Every kind that takes an instrument opens on this same first asset of the default provider.
    const Asset asset = Mediator().GetDefaultProvider()->GetAllAssets().front();
    // One recorder serves the whole loop, so its tracker stays installed for every kind.
    MenuRecorder menu;
    for (const WindowKind& kind : Kinds())
    {
        SCOPED_TRACE(kind.name);
        // The new window is the one that is not in this snapshot. If several were new, the last
        // one found is taken.
        const std::vector<ModuleWndBase*> before = view->GetModuleWindows();
        ASSERT_TRUE(kind.open(consumers, view, asset));
        // A QPointer, so the final wait sees null once the window is deleted instead of a dangling
        // pointer.
        QPointer<ModuleWndBase> window;
        for (ModuleWndBase* candidate : view->GetModuleWindows())
            if (std::find(before.begin(), before.end(), candidate) == before.end())
                window = candidate;
        ASSERT_NE(window, nullptr);
        // A fixed size of 400 by 300 puts the right-click point (200, 30) inside the window.
        window->resize(400, 300);
        // The frame runs its window commands on the window it knows as active.
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame.GetActiveModuleWnd() == window; }));

        // The previous kind left choice at "Zamknij okno". Without clearing it, this recording
        // click would close the new window.
        menu.choice.clear();
        RightClick(*window);
        // An empty record means the tracker was never called, i.e. the window showed no menu.
        ASSERT_FALSE(menu.items.empty());
        // A missing item stops this kind with a fatal assertion, while a wrong enabled state is
        // only reported.
        for (const QString& path : kind.enabled)
        {
            const Item* item = menu.Find(path);
            ASSERT_NE(item, nullptr) << path.toStdString();
            EXPECT_TRUE(item->enabled) << path.toStdString();
        }
        for (const QString& path : kind.disabled)
        {
            const Item* item = menu.Find(path);
            ASSERT_NE(item, nullptr) << path.toStdString();
            EXPECT_FALSE(item->enabled) << path.toStdString();
        }

        // The second click picks the kind's item. done is checked right after it, with no event
        // processing in between.
        menu.choice = kind.choice;
        RightClick(*window);
        EXPECT_TRUE(kind.done(*window, consumers)) << kind.choice.toStdString();

        // Closing may delete the window later through deferred delete or only hide it. Each poll
        // flushes the posted deferred deletes so the QPointer can become null.
        menu.choice = QStringLiteral("Zamknij okno");
        RightClick(*window);
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull() || window->isHidden();
        }));
    }
    // Ends the program that Start launched.
    Exit();
}
