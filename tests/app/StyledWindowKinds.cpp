/*
 * Holds the table of window kinds the style-editing tests are parameterised over, and the helpers
 * they share. OpenStyledWindow opens a window of a kind in the active panel through that kind's
 * consumer or module. ShippedStyle looks up a stored default style of a type and look.
 * EditStyleFromGallery then drives the kind's style gallery to start editing that style. The
 * contrast test calls them in that order and leaves editing with the entry's discard command.
 */
#include "tests/app/StyledWindowKinds.h"

#include "app/OrdersSheetManagerQ4Classic.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/Quorvanta4FactoryBase.h"
#include "modulelibs/details/DetailsModuleConsumer.h"
#include "modulelibs/multidata/MultiDataModuleConsumer.h"
#include "modulelibs/offers/OffersModuleConsumer.h"
#include "modulelibs/table/QuoteTableWindow.h"
#include "modulelibs/table/TableModuleConsumer.h"
#include "modulelibs/translist/TransListModuleConsumer.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/ISessionStatisticsModule.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "sessionstats/ui/SessionStatisticsStyleCmdIds.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/StyleChartWindow.h"
#include "styles/engine/StyleDetails.h"
#include "styles/engine/StyleOffers.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTransactionList.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/ChartStyleCommandIds.h"
#include "styles/ui/OrdersSheetStyleCmdIds.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "styles/ui/StylePreviewGalleryHelper.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "workspace/ui/PulpitFrame.h"

#include <gtest/gtest.h>

// There are nine entries, one per StyledKind in enum order. Linked shares Details' style type and
// discard command, so both edit through the details style gallery.
const StyledWindowKind kStyledWindowKinds[9] = {
    {"Table", StyledKind::Table, StyleTable::Type, "tabeli", StyleEditListCmdIds::ID_TABLE_DISCARD},
    {"Details", StyledKind::Details, StyleDetails::Type, "okna szczegółów", 33153},
    {"Offers", StyledKind::Offers, StyleOffers::Type, "okna ofert", 33201},
    {"Transactions", StyledKind::Transactions, StyleTransactionList::Type, "okna transakcji",
     StyleEditListCmdIds::ID_TRANS_DISCARD},
    {"Monitor", StyledKind::Monitor, StyleTransactionsMonitor::Type, "monitora transakcji",
     StyleEditListCmdIds::ID_MONITOR_DISCARD},
    {"Linked", StyledKind::Linked, StyleDetails::Type, "okna danych wiązanych", 33153},
    {"Sheet", StyledKind::Sheet, StyleOrdersSheet::Type, "okna pełnego arkusza zleceń", OrdersSheetStyleCmdIds::ID_DISCARD},
    {"Statistics", StyledKind::Statistics, StyleSessionStatistics::Type, "okna statystyki sesji",
     SessionStatisticsStyleCmdIds::ID_DISCARD},
    {"Chart", StyledKind::Chart, StyleChartWindow::Type, "okna wykresu", ChartStyleCmd::ID_WINDOW_DISCARD},
};

// gtest finds this by argument lookup and prints a parameter as its name, not as raw bytes.
void PrintTo(const StyledWindowKind& entry, std::ostream* out)
{
    *out << entry.name;
}

ModuleWndBase* OpenStyledWindow(StyledKind kind, AppMediator& mediator, PulpitFrame& frame)
{
    ConsumerManager& consumers = *mediator.GetConsumerManager();
    QWidget* view = mediator.GetActivePanelView();
    // Takes the default provider's first asset, so the provider must list at least one. The local
    // copy stays alive while its address is passed to the show calls below.
    const Asset asset = mediator.GetDefaultProvider()->GetAllAssets().front();
    switch (kind)
    {
    case StyledKind::Table:
    {
        auto* tables = static_cast<TableModuleConsumer*>(consumers.GetTableConsumer());
        // Each branch returns the consumer's current window only when its show call reports
        // success, and null otherwise.
        return tables->ShowNewTable(view) ? tables->CurrentTable() : nullptr;
    }
    case StyledKind::Details:
    {
        auto* details = static_cast<DetailsModuleConsumer*>(consumers.GetDetailsConsumer());
        return details->ShowDetailsDlg(view, &asset, 0) ? details->ActiveWindow() : nullptr;
    }
    case StyledKind::Offers:
    {
        auto* offers = static_cast<OffersModuleConsumer*>(consumers.GetOffersConsumer());
        return offers->ShowNewOffersDlg(view, &asset, 0) ? offers->ActiveWindow() : nullptr;
    }
    case StyledKind::Transactions:
    {
        auto* transactions = static_cast<TransListModuleConsumer*>(consumers.GetTransListConsumer());
        return transactions->ShowNewTransList(view, &asset, 0) ? transactions->ActiveWindow() : nullptr;
    }
    case StyledKind::Monitor:
        // This branch takes the frame's active module window, so it relies on the new monitor
        // becoming active.
        return consumers.GetTransactionsMonitorConsumer()->ShowNewTransactionsMonitorWindow(view, 0)
                   ? frame.GetActiveModuleWnd()
                   : nullptr;
    case StyledKind::Linked:
    {
        auto* linked = static_cast<MultiDataModuleConsumer*>(consumers.GetMultiDataConsumer());
        return linked->ShowNewMultiDataWindow(view) ? linked->ActiveWindow() : nullptr;
    }
    case StyledKind::Sheet:
    {
        // If the module is missing or of another class, the dynamic_cast yields null, and the &&
        // then short-circuits to return nullptr.
        auto* sheets = dynamic_cast<OrdersSheetManagerQ4Classic*>(mediator.GetModuleByName(QStringLiteral("Arkusz zlecen")));
        return sheets && sheets->ShowOrdersSheetWindow(view) ? sheets->GetOrdersSheetDlg() : nullptr;
    }
    case StyledKind::Statistics:
    {
        ISessionStatisticsModule* statistics = mediator.GetSessionStatisticsInterface();
        // No success result is checked. Whatever GetWindow gives after the toggle is returned, and
        // the cast yields null if it is not a ModuleWndBase.
        statistics->ToggleWindow();
        return dynamic_cast<ModuleWndBase*>(statistics->GetWindow());
    }
    case StyledKind::Chart:
    {
        ChartConsumer* charts = consumers.GetChartConsumer();
        if (!charts->OpenNewChart(view, asset, nullptr, nullptr, EChartType{}, ETimeAxisType{}))
            return nullptr;
        ModuleWndBase* chart = nullptr;
        // The callback overwrites chart for every running chart, so the last one listed is
        // returned.
        charts->ListAllRunningCharts([&](QWidget* window) { chart = qobject_cast<ModuleWndBase*>(window); });
        return chart;
    }
    }
    // Reached only for a kind value outside the enum.
    return nullptr;
}

void EditStyleFromGallery(AppMediator& mediator, const StyledWindowKind& entry, const std::shared_ptr<StyleBase>& style)
{
    // The fake dialogs last for the whole function; their menu tracker answers the context menu
    // that the right click opens.
    ScopedFakeDialogs dialogs;
    const std::shared_ptr<IDynamicGalleryHelper> helper(
        mediator.GetFactory()->CreateStylePreviewGalleryHelperWithArgs(entry.type, QString::fromUtf8(entry.galleryWord)));
    DynamicGallery gallery(helper, 1);
    // Lets the gallery fill its items before they are counted.
    gallery.OnCalcDynamicSize();
    int index = -1;
    // Ids are compared as unsigned 32-bit values. A later match overwrites an earlier one.
    for (int item = 0; item < gallery.GetItemCount(); ++item)
    {
        if (gallery.GetItem(item)->GetID() == static_cast<std::uint32_t>(style->GetId()))
            index = item;
    }
    // This ASSERT returns only from this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_GE(index, 0) << style->GetName().toStdString();
    gallery.SetSelectedItem(index);
    // The choice is queued before the right click, because the menu opens and is answered inside
    // OnRButtonUp.
    dialogs.MenuTracker().Choose(StylePreviewGalleryHelper::ID_EDIT_STYLE);
    ASSERT_TRUE(gallery.OnRButtonUp(QPoint()));
}

std::shared_ptr<StyleBase> ShippedStyle(StyleType type, DefaultStyles::Look look)
{
    StylesContainer& styles = StylesContainer::Instance();
    // The result of the guid lookup is passed to a second FindStyle with the type, and that result
    // is returned as is, possibly null.
    return styles.FindStyle(styles.FindStyle(DefaultStyles::Guid(type, look)), type);
}
