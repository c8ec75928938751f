/*
 * Builds the command targets behind the built-in module windows and behind the alerts window,
 * wiring each one with callbacks. The callbacks look up AppMediator::Instance(), the ribbons
 * factory or the consumers when they run, not when the target is built. Each callback that reads
 * the mediator checks it for null first. Services() supplies the style-edit and link-check pair
 * shared by the details, offers, transaction-list and multi-data targets, and SessionDateServices
 * reads the transaction-list session date from the ribbon. MakeModuleCmdTargetQ4Classic picks the
 * target by BuiltInConsumer kind, and MakeCmdTargetAlertsQ4Classic ties the alerts target to one
 * frame's ribbon.
 */
#include "app/ModuleCmdTargetsQ4Classic.h"

#include "alerts/ui/CmdTargetAlerts.h"
#include "app/AlertModuleEx.h"
#include "app/CloudAlertsCommandsQ4Classic.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "workspace/ui/PulpitFrame.h"

#include "charts/ui/CmdTargetChart.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IStyleEditModeHandler.h"
#include "modulelibs/details/DetailsModule.h"
#include "modulelibs/multidata/MultiDataModule.h"
#include "modulelibs/offers/OffersModule.h"
#include "modulelibs/translist/TransListModule.h"
#include "core/mediator/ChooseManyAssetDlg.h"
#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "modulelibs/transmonitor/TransMonitorModuleConsumer.h"
#include "platform/modules/TableConsumer.h"
#include "workspace/targets/CmdTargetDetails.h"
#include "workspace/targets/CmdTargetMultiData.h"
#include "workspace/targets/CmdTargetOffers.h"
#include "workspace/targets/CmdTargetTransList.h"
#include "platform/modules/ModuleCmdTargetIds.h"
#include "workspace/targets/CmdTargetTransactionsMonitor.h"
#include "core/mediator/QuickAddInstrumentDlg.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/controls/RibbonGlobals.h"
#include "ribbon/popups/DatePickerPopupWindowManager.h"
#include "ribbon/translist/RibbonTransListsTabsQ4Classic.h"
#include "modulelibs/filesgen/FilesGenModule.h"
#include "workspace/targets/CmdTargetFilesGenerator.h"
#include "workspace/ui/CmdTargetTable.h"

namespace
{
// Builds a fresh pair on each call: beginEditStyle enters style editing through the mediator's
// handler, and canLink is true only when a table consumer exists and has at least one table open.
DisplayParamsCmdTarget::Services Services()
{
    DisplayParamsCmdTarget::Services services;
    services.beginEditStyle = [](const std::shared_ptr<StyleBase>& style, const QString& title) {
        AppMediator* mediator = AppMediator::Instance();
        IStyleEditModeHandler* handler = mediator ? mediator->GetStyleEditModeHandler() : nullptr;
        // A null style takes the warning branch just as a missing handler does; with no mediator
        // at all the request is dropped without a message.
        if (handler && style)
            handler->BeginEditStyle(style, title);
        else if (mediator)
            mediator->WriteWarning(QStringLiteral("Quorvanta 4"), QStringLiteral("ModuleCmdTargets::BeginEditStyle"),
                                   __LINE__, QStringLiteral("Nie rozpoczęto edycji stylu: program nie edytuje stylów."));
    };
    services.canLink = [] {
        AppMediator* mediator = AppMediator::Instance();
        TableConsumer* tables = mediator ? mediator->GetConsumerManager()->GetTableConsumer() : nullptr;
        return tables && tables->IsOpenedAtLeastOneTable();
    };
    return services;
}

// The static_cast requires the transactions-monitor consumer to be a TransMonitorModuleConsumer.
// Each call sets the chooser and style editor on that same consumer again, and the target's
// default-style callback keeps the raw consumer pointer, so the consumer has to outlive the
// target.
std::shared_ptr<CmdTarget> MakeTransactionsMonitorTarget()
{
    auto* monitor = static_cast<TransMonitorModuleConsumer*>(GetTransactionsMonitorConsumer());
    // Without a mediator the provider list stays empty and the dialog gets no parent. The group
    // set is local, so whatever the dialog puts in it is discarded and only the assets reach the
    // caller.
    monitor->SetAssetsChooser([](std::set<Asset>& assets) {
        AppMediator* mediator = AppMediator::Instance();
        std::vector<ProviderBase*> providers;
        if (mediator)
            mediator->GetProviders(providers);
        std::set<AssetsGroupId> groups;
        return ChooseManyAssetDlg::Choose(providers, mediator ? mediator->GetActivePanelView() : nullptr, assets, groups);
    });
    monitor->SetStyleEditor(Services().beginEditStyle);
    return std::make_shared<CmdTargetTransactionsMonitor>(&TransactionsMonitorActiveObject,
                                                          [monitor] { return monitor->DefaultStyle(); });
}

CmdTargetTransList::SessionDateServices SessionDateServices()
{
    CmdTargetTransList::SessionDateServices dates;
    // Reads the current selection of the session-date control in the transaction-list content
    // group of the global ribbon bar. With no ribbons factory a null bar is passed, and the
    // optional return lets the picker report no date.
    dates.pickedDate = []() -> std::optional<QDate> {
        const std::shared_ptr<RibbonsFactory> ribbons = GetGlobalRibbonsFactory();
        return DatePickerPopupWindowManager::SelectionIn(ribbons ? ribbons->GetRibbonBar() : nullptr,
                                                         RibbonTransListsTabsQ4Classic::ID_GROUP_CONTENT,
                                                         TransListCmd::ID_SESSION_DATE);
    };
    return dates;
}

std::shared_ptr<CmdTarget> MakeFilesGeneratorTarget()
{
    CmdTargetFilesGenerator::Services services;
    services.consumer = [] { return GetAppFilesGeneratorConsumer(); };
    // Unlike the monitor's chooser, the parent and the asset-group set both come from the caller,
    // so groups chosen here reach it.
    services.chooseManyAssets = [](QWidget* parent, std::set<Asset>& assets, std::set<AssetsGroupId>& groups) {
        AppMediator* mediator = AppMediator::Instance();
        std::vector<ProviderBase*> providers;
        if (mediator)
            mediator->GetProviders(providers);
        return ChooseManyAssetDlg::Choose(providers, parent, assets, groups);
    };
    services.quickAddInstrument = [](ModuleWndBase& window, const QuickAddAssetReceiver& receiver) {
        // Over the middle of the window, as its dialogs open, not at its corner.
        QuickAddInstrumentDlg& popup = QuickAddInstrumentDlg::GetInstance();
        // Example: for a window whose rect is 800 by 600, rect().center() is (399, 299), mapped to
        // screen coordinates. A 300 by 200 popup is then shifted up and left by (150, 100), so the
        // popup's own centre lands on the window's.
        const QPoint centre = window.mapToGlobal(window.rect().center());
        popup.ShowAt(centre - QPoint(popup.width() / 2, popup.height() / 2), true, receiver, &window);
    };
    return std::make_shared<CmdTargetFilesGenerator>(std::move(services));
}
}

// Every call builds a new target, and kinds without a case here get nullptr. Details, offers,
// transaction lists and multi data receive a getter lambda, so their consumer is looked up when
// the lambda runs, not once here.
std::shared_ptr<CmdTarget> MakeModuleCmdTargetQ4Classic(BuiltInConsumer kind)
{
    switch (kind)
    {
    case BuiltInConsumer::Chart:
        return std::make_shared<CmdTargetChart>();
    case BuiltInConsumer::Table:
        return std::make_shared<CmdTargetTable>();
    case BuiltInConsumer::Details:
        return std::make_shared<CmdTargetDetails>([] { return GetDetailsConsumer(); }, Services());
    case BuiltInConsumer::Offers:
        return std::make_shared<CmdTargetOffers>([] { return GetOffersConsumer(); }, Services());
    case BuiltInConsumer::TransList:
        return std::make_shared<CmdTargetTransList>([] { return GetTransListConsumer(); }, Services(),
                                                    SessionDateServices());
    case BuiltInConsumer::TransactionsMonitor:
        return MakeTransactionsMonitorTarget();
    case BuiltInConsumer::FilesGenerator:
        return MakeFilesGeneratorTarget();
    case BuiltInConsumer::MultiData:
        return std::make_shared<CmdTargetMultiData>([] { return GetMultiDataConsumer(); }, Services());
    default:
        return nullptr;
    }
}

std::shared_ptr<CmdTarget> MakeCmdTargetAlertsQ4Classic(PulpitFrame& frame)
{
    CmdTargetAlerts::Services services;
    // Only an alert module of the AlertModuleEx type yields a module; any other implementation, or
    // none, gives nullptr.
    services.module = []() -> AlertModule* {
        const AppMediator* mediator = AppMediator::Instance();
        auto* alerts = mediator ? dynamic_cast<AlertModuleEx*>(mediator->GetAlertModule()) : nullptr;
        return alerts ? &alerts->Module() : nullptr;
    };
    services.isDefinitionDlgShown = [] {
        const AppMediator* mediator = AppMediator::Instance();
        IInProcessAlertModule* alerts = mediator ? mediator->GetAlertModule() : nullptr;
        return alerts && alerts->GetShownAlertDefinitionDlg() != nullptr;
    };
    // There is one cloud-commands object per alerts target, kept alive by the lambda's copy of the
    // shared pointer. It is handed out only while CloudAlertsCommandsQ4Classic::Manager() returns
    // non-null.
    auto cloud = std::make_shared<CloudAlertsCommandsQ4Classic>();
    services.cloud = [cloud]() -> ICloudAlertsCommands* {
        return CloudAlertsCommandsQ4Classic::Manager() ? cloud.get() : nullptr;
    };
    // The frame is captured by reference, so it must outlive the target. Tabs are scanned in index
    // order and the first tab holding the group decides: its FindControl result is returned even
    // when null, without looking at later tabs. With no ribbon bar the loop does not run.
    services.findControl = [&frame](std::uint32_t groupId, std::uint32_t id) -> RibbonControl* {
        const QuorvantaRibbonBar* bar = frame.GetRibbonBar();
        for (int index = 0; bar && index < bar->GetTabCount(); ++index)
        {
            const RibbonTabBase* tab = bar->GetTab(index);
            if (RibbonGroupBase* group = tab ? tab->FindGroup(groupId) : nullptr)
                return group->FindControl(id);
        }
        return nullptr;
    };
    return std::make_shared<CmdTargetAlerts>(std::move(services));
}
