/*
 * Manages the orders-sheet windows and the per-instrument processing behind them. A window sits
 * either in m_ownWindows, which belong to no instrument, or in the OrdersSheetAssetInstance of its
 * asset in m_instances. An instance is created and started on the first attach for its asset and
 * erased as soon as its last window leaves. New windows are seeded from m_template, which is
 * reloaded from the general settings group before each one is built. m_moduleStyle is published as
 * the default for its style kind until the destructor withdraws it. The m_releasing counter is
 * raised while the manager itself removes windows, and ForgetWindow does nothing while it is above
 * zero.
 */
#include "app/OrdersSheetManagerQ4Classic.h"

#include "core/engine/InvalidArgException.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IStyleEditModeHandler.h"
#include "modulelibs/table/TableModule.h"
#include "orderssheet/engine/OSAlertArguments.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/settings/OrdersSheetGeneralSettingsGroup.h"
#include "orderssheet/settings/StyleOrdersSheet.h"
#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "platform/base/Log.h"
#include "platform/modules/ConnectWindowEvent.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StylesContainer.h"

#include <set>

namespace
{
const QString kRootName = QStringLiteral("OrdersSheetObject");

QString ProductName()
{
    return QStringLiteral("Quorvanta 4");
}

void WriteInfo(const QString& text, const char* where, int line)
{
    Log::WriteInfo(text, ProductName(), QString::fromLatin1(where), line);
}
}

// The alert-arguments object gets a lambda, so the alerts interface is found through the mediator
// when needed, not at construction. The names are set before RegisterKind reads GetModuleName(),
// and the default-style source lambda captures this, which is why the destructor clears it.
OrdersSheetManagerQ4Classic::OrdersSheetManagerQ4Classic()
    : m_alertArguments(std::make_shared<OSAlertArguments>([]() -> IAlertModule* {
        AppMediator* mediator = AppMediator::Instance();
        return mediator ? mediator->GetAlertsInterface() : nullptr;
    }))
{
    SetQ5ModuleName(QStringLiteral("OrdersSheet"));
    SetQ5FileExtension(QStringLiteral(".q5sOS"));
    StyleOrdersSheet::RegisterKind(GetModuleName());
    m_templateGroup = std::make_shared<OrdersSheetGeneralSettingsGroup>(this);
    m_moduleStyle = StyleOrdersSheet::CreateInstance();
    StyleKinds::SetDefaultStyleSource(StyleOrdersSheet::Type, [this] { return m_moduleStyle; });
}

// The source is withdrawn before any window closes, so the style kind no longer reaches this
// object through the captured pointer during or after teardown.
OrdersSheetManagerQ4Classic::~OrdersSheetManagerQ4Classic()
{
    StyleKinds::SetDefaultStyleSource(StyleOrdersSheet::Type, {});
    CloseAllWindows();
}

// Falls back from the active panel view to the current panel view and then to the given parent.
// With no mediator the parent is returned as is, so the result is null when every candidate is
// null.
QWidget* OrdersSheetManagerQ4Classic::ActivePanel(QWidget* parent)
{
    AppMediator* mediator = AppMediator::Instance();
    if (!mediator)
        return parent;
    if (QWidget* view = mediator->GetActivePanelView())
        return view;
    if (QWidget* view = mediator->GetCurrentPanelView())
        return view;
    return parent;
}

// Example: with no active asset, or one without a provider, and a default provider holding assets
// A and B, the result is A, with its provider filled in when missing. The result is nullopt when
// there is no mediator, no default provider, or the provider has no assets.
std::optional<Asset> OrdersSheetManagerQ4Classic::NewWindowAsset()
{
    AppMediator* mediator = AppMediator::Instance();
    if (!mediator)
        return std::nullopt;
    if (const std::shared_ptr<Asset> active = mediator->GetActiveAsset(); active && active->GetProvider())
        return *active;
    ProviderBase* provider = mediator->GetDefaultProvider();
    if (!provider || provider->GetAllAssets().empty())
        return std::nullopt;
    Asset first = provider->GetAllAssets().front();
    if (!first.GetProvider())
        first.SetProvider(provider);
    return first;
}

// When the group has no template node, m_template keeps what it last loaded. An origin style id of
// 0 then makes the template follow the module style's id; with no module style it stays 0.
void OrdersSheetManagerQ4Classic::LoadTemplate()
{
    if (const std::shared_ptr<const Settings> node = m_templateGroup->GetTemplate())
        m_template.LoadFromTemplate(*node);
    // A template that names no style of its own opens sheets in the theme's style.
    if (m_template.GetOriginStyleId() == 0 && m_moduleStyle)
        m_template.FollowThemeStyle(m_moduleStyle->GetId());
}

// Only two cases name a single window: exactly one instance holding exactly one window, or else
// the first own window. Example: two instances, or one instance with two windows, and no own
// windows give nullptr.
OrderSheetMainDlg* OrdersSheetManagerQ4Classic::GetOrdersSheetDlg() const
{
    if (m_instances.size() == 1 && m_instances.begin()->second->GetWindows().Windows().size() == 1)
        return dynamic_cast<OrderSheetMainDlg*>(*m_instances.begin()->second->GetWindows().Windows().begin());
    if (!m_ownWindows.IsEmpty())
        return dynamic_cast<OrderSheetMainDlg*>(*m_ownWindows.Windows().begin());
    return nullptr;
}

bool OrdersSheetManagerQ4Classic::IsOrdersSheetWindowVisible() const
{
    const OrderSheetMainDlg* window = GetOrdersSheetDlg();
    return window && window->Visible();
}

bool OrdersSheetManagerQ4Classic::ShowOrdersSheetWindow(QWidget* parent)
{
    return ShowOrdersSheetWindow(parent, std::nullopt, false);
}

// Acts as a toggle. A visible window is hidden unless force is set, after the mediator is told of
// its activation. A hidden or forced window is shown if CheckActiveAsset accepts it. Otherwise
// every window closes and the call repeats on the active panel with the old geometry; that repeat
// runs only once, because both collections are then empty and the creation path is taken.
bool OrdersSheetManagerQ4Classic::ShowOrdersSheetWindow(QWidget* parent, std::optional<QRect> area, bool force)
{
    AppMediator* mediator = AppMediator::Instance();
    if (!m_instances.empty() || !m_ownWindows.IsEmpty())
    {
        if (OrderSheetMainDlg* window = GetOrdersSheetDlg())
        {
            if (window->Visible() && !force)
            {
                if (mediator)
                    mediator->OnModuleWndActivate(window, true, false);
                window->Hide();
                return true;
            }
            if (window->CheckActiveAsset())
            {
                window->Show();
                return true;
            }
            const QRect kept = window->geometry();
            CloseAllWindows();
            return ShowOrdersSheetWindow(ActivePanel(parent), kept, false);
        }
    }
    // Also reached when windows exist but none is singled out, so a further window is added beside
    // them.
    QWidget* panel = ActivePanel(parent);
    if (!panel)
    {
        Log::WriteWarning(QStringLiteral("Nie otwarto okna arkusza zleceń: brak panelu."), ProductName(),
                          QStringLiteral("OrdersSheetManager::ShowOrdersSheetWindow"), __LINE__);
        return false;
    }
    LoadTemplate();
    // Only a window that is not running after construction joins m_ownWindows here and gets an
    // instrument; a nullopt from NewWindowAsset leaves it without one.
    auto* window = new OrderSheetMainDlg(*this, m_template, true, panel);
    if (!window->IsRunning())
    {
        AddOwnWindow(window);
        // Like the program's other new windows: the active instrument, else the provider's first.
        if (const std::optional<Asset> asset = NewWindowAsset())
            window->RunOnAsset(*asset);
    }
    // A default QRect is invalid, so the plain overload keeps the window's own geometry; a rect
    // with zero width or height is skipped too.
    if (area && area->isValid())
        window->setGeometry(*area);
    window->Show();
    return true;
}

// Own windows come first, then each instance's in map order. Entries that are not
// OrderSheetMainDlg are skipped, and the vector is appended to, not cleared.
void OrdersSheetManagerQ4Classic::CollectWindowsData(std::vector<ConnectedWindowData>& windows) const
{
    const auto collect = [&windows](const OSDlgsCollection& collection) {
        for (IOrdersSheetWindow* window : collection.Windows())
            if (auto* sheet = dynamic_cast<OrderSheetMainDlg*>(window))
                windows.push_back({ConnectWindowEvent::WindowIdOf(sheet), sheet});
    };
    collect(m_ownWindows);
    for (const auto& [asset, instance] : m_instances)
        collect(instance->GetWindows());
}

std::shared_ptr<GeneralSettingsGroupManagerBase> OrdersSheetManagerQ4Classic::GetGeneralSettingsGroup()
{
    return m_templateGroup;
}

void OrdersSheetManagerQ4Classic::FindWindowStyle(int styleId)
{
    // An id with no stored orders-sheet style resets m_moduleStyle to a fresh instance and
    // returns, leaving the template and open windows as they are.
    auto named = std::dynamic_pointer_cast<StyleOrdersSheet>(StylesContainer::Instance().FindStyle(styleId, StyleOrdersSheet::Type));
    m_moduleStyle = named ? named : StyleOrdersSheet::CreateInstance();
    if (!named)
        return;
    // Sheets that follow the theme take the new one; a sheet whose style the user chose or edited
    // keeps it, also when it is the style the theme brings or leaves.
    m_template.FollowThemeStyle(styleId);
    const auto restyle = [&](const OSDlgsCollection& collection) {
        for (IOrdersSheetWindow* window : collection.Windows())
            if (auto* sheet = dynamic_cast<OrderSheetMainDlg*>(window); sheet && sheet->GetSettings().FollowThemeStyle(styleId))
                sheet->RedrawAfterLayoutMayChanged();
    };
    restyle(m_ownWindows);
    for (const auto& [asset, instance] : m_instances)
        restyle(instance->GetWindows());
}

QString OrdersSheetManagerQ4Classic::GetFileFilter() const
{
    // Pairs of description and pattern are separated by '|' and the list ends with a doubled '|';
    // the two patterns are the plain sheet files and those with embedded styles.
    return QStringLiteral("Pliki arkusza zleceń dla programu Quorvanta4 (*.q4sOS)|*.q4sOS|"
                          "Pliki arkusza zleceń z osadzonymi stylami (*.q4ssOS)|*.q4ssOS||");
}

// A window that is not an OrderSheetMainDlg, or a failed write, gives false. Only a successful
// write notifies the template group, and the unnamed int argument is ignored.
bool OrdersSheetManagerQ4Classic::SaveWindowToFile(QWidget* window, const QString& path, int, bool embedStyles)
{
    const auto* sheet = qobject_cast<const OrderSheetMainDlg*>(window);
    if (!sheet)
        return false;
    Settings root;
    sheet->SerializeState(root, embedStyles);
    if (!root.SaveToFile(path, kRootName))
        return false;
    // The file may be the template of new windows: they take what was just saved.
    m_templateGroup->OnStateFileContentChanged(path);
    return true;
}

// Writes under the root name "OrdersSheet" without notifying the template group; both int
// arguments are ignored.
bool OrdersSheetManagerQ4Classic::SaveWindowToQ5Format(QWidget* window, const QString& path, int, int)
{
    auto* sheet = qobject_cast<OrderSheetMainDlg*>(window);
    if (!sheet)
        return false;
    Q5Settings root;
    sheet->SaveToQ5Format(root);
    return root.SaveToFile(path, "OrdersSheet");
}

bool OrdersSheetManagerQ4Classic::OpenWindowFromFile(QWidget* parent, const QString& path, bool)
{
    // The file is read whole before any window closes: a file that cannot be read changes nothing.
    Settings root;
    QString reason;
    if (!root.LoadFromFile(path, kRootName, &reason))
    {
        Log::WriteWarning(QStringLiteral("Nie otwarto pliku arkusza zleceń \"%1\": %2").arg(path, reason), ProductName(),
                          QStringLiteral("OrdersSheetManager::OpenWindowFromFile"), __LINE__);
        return false;
    }
    // If no panel is found, the call fails after the file was read, with the open windows still in
    // place.
    QWidget* panel = ActivePanel(parent);
    if (!panel)
        return false;
    // Existing windows close only once both the file and the panel are available.
    CloseAllWindows();
    LoadTemplate();
    auto* window = new OrderSheetMainDlg(*this, m_template, false, panel);
    // The window stays hidden while its state is restored and is shown only when the stored
    // WindowVisible flag is true.
    window->hide();
    AddOwnWindow(window);
    window->UnSerializeState(root);
    if (root[QStringLiteral("WindowVisible")].ToBool())
        window->Show();
    return true;
}

// Instances are searched before own windows, and ids equal to 0 or kNoStyleId count as unnamed.
// Example: instances reporting 0 and then 7 give 7; when no id qualifies the result is kNoStyleId.
int OrdersSheetManagerQ4Classic::GetFirstNamedWindowStyleId() const
{
    for (const auto& [asset, instance] : m_instances)
        if (const int styleId = instance->GetFirstNamedWindowStyleId(); styleId != IOrdersSheetWindow::kNoStyleId && styleId != 0)
            return styleId;
    // A sheet opened from a window file or a desktop belongs to no instance.
    for (const IOrdersSheetWindow* window : m_ownWindows.Windows())
        if (const int styleId = window->GetStyleId(); styleId != IOrdersSheetWindow::kNoStyleId && styleId != 0)
            return styleId;
    return IOrdersSheetWindow::kNoStyleId;
}

// The active asset is set before any window is looked up or made, and a singled-out existing
// window is reused. The window is shown even when RunOnAsset fails, and that result is what is
// returned.
bool OrdersSheetManagerQ4Classic::ShowOrdersSheetForAsset(const Asset& asset, QWidget* parent)
{
    if (AppMediator* mediator = AppMediator::Instance())
        mediator->SetActiveAsset(std::make_shared<Asset>(asset));
    OrderSheetMainDlg* window = GetOrdersSheetDlg();
    if (!window)
    {
        QWidget* panel = ActivePanel(parent);
        if (!panel)
            return false;
        LoadTemplate();
        window = new OrderSheetMainDlg(*this, m_template, false, panel);
        AddOwnWindow(window);
    }
    // The instrument is given: the sheet shows it whichever window is active.
    const bool running = window->RunOnAsset(asset);
    window->Show();
    return running;
}

// Always reports success; the usage goes straight to the shared alert-arguments object that each
// instance received at Start.
bool OrdersSheetManagerQ4Classic::AddArgumentUsage(const AlertExprArgDesc& argument)
{
    m_alertArguments->AddArgumentUsage(argument);
    return true;
}

void OrdersSheetManagerQ4Classic::RemoveArgumentUsage(const AlertExprArgDesc& argument)
{
    m_alertArguments->RemoveArgumentUsage(argument);
}

// A null window throws before anything changes.
bool OrdersSheetManagerQ4Classic::AttachWindowToAsset(const Asset& asset, IOrdersSheetWindow* window)
{
    if (!window)
        throw InvalidArgException(QStringLiteral("OrdersSheetManager::AttachWindowToAsset: brak okna"));
    // A new instance joins m_instances only after Start succeeds. On failure it is logged and
    // dropped, and the window stays unattached with false returned.
    auto position = m_instances.find(asset);
    if (position == m_instances.end())
    {
        auto instance = std::make_shared<OrdersSheetAssetInstance>(std::make_shared<Asset>(asset));
        if (!instance->Start(m_alertArguments))
        {
            Log::WriteError(QStringLiteral("Arkusz zleceń: nie uruchomiono wątku przetwarzania dla \"%1\".").arg(asset.GetShortName()),
                            ProductName(), QStringLiteral("OrdersSheetManager::AttachWindowToAsset"), __LINE__);
            return false;
        }
        WriteInfo(QStringLiteral("Arkusz zleceń: wątek przetwarzania dla \"%1\" uruchomiony.").arg(asset.GetShortName()),
                  "OrdersSheetManager::AttachWindowToAsset", __LINE__);
        position = m_instances.emplace(asset, std::move(instance)).first;
    }
    position->second->AddWindow(window);
    return true;
}

bool OrdersSheetManagerQ4Classic::ChangeWindowAsset(const Asset& oldAsset, const Asset& newAsset, IOrdersSheetWindow* window)
{
    if (!window)
        throw InvalidArgException(QStringLiteral("OrdersSheetManager::ChangeWindowAsset: brak okna"));
    // A true result from DetachWindow erases the old instance before the window is attached to the
    // new asset; an old asset with no instance is skipped. Example: moving the only window of
    // asset A to asset B stops A's instance, then starts one for B if B has none.
    if (const auto position = m_instances.find(oldAsset); position != m_instances.end() && position->second->DetachWindow(window))
        EraseInstance(position);
    return AttachWindowToAsset(newAsset, window);
}

void OrdersSheetManagerQ4Classic::RemoveWindowFromAsset(IOrdersSheetWindow* window, const Asset& asset)
{
    if (!window)
        throw InvalidArgException(QStringLiteral("OrdersSheetManager::RemoveWindowFromAsset: brak okna"));
    // The counter is raised around RemoveWindow so a ForgetWindow call during it is ignored. It is
    // lowered before EraseInstance, which raises it again itself.
    ++m_releasing;
    const auto position = m_instances.find(asset);
    const bool empty = position != m_instances.end() && position->second->RemoveWindow(window);
    --m_releasing;
    if (empty)
        EraseInstance(position);
}

// Erasing from begin() until empty ends because each EraseInstance removes exactly one entry; own
// windows are removed the same way, first element each time.
void OrdersSheetManagerQ4Classic::CloseAllWindows()
{
    ++m_releasing;
    while (!m_instances.empty())
        EraseInstance(m_instances.begin());
    while (!m_ownWindows.IsEmpty())
        m_ownWindows.Remove(*m_ownWindows.Windows().begin());
    --m_releasing;
}

void OrdersSheetManagerQ4Classic::AddOwnWindow(IOrdersSheetWindow* window)
{
    m_ownWindows.Insert(window);
}

void OrdersSheetManagerQ4Classic::DetachOwnWindow(IOrdersSheetWindow* window)
{
    m_ownWindows.Detach(window);
}

void OrdersSheetManagerQ4Classic::RemoveOwnWindow(IOrdersSheetWindow* window)
{
    m_ownWindows.Remove(window);
}

void OrdersSheetManagerQ4Classic::ForgetWindow(IOrdersSheetWindow* window)
{
    // Ignored while the manager's own removal paths run, so m_instances and m_ownWindows are not
    // changed under them.
    if (m_releasing > 0)
        return;
    if (m_ownWindows.Detach(window))
        return;
    // Own windows were checked first. Here the first instance holding the window detaches it and
    // is erased when DetachWindow returns true, and the loop returns right after because the erase
    // invalidates the iterator.
    for (auto position = m_instances.begin(); position != m_instances.end(); ++position)
    {
        if (!position->second->GetWindows().Contains(window))
            continue;
        if (position->second->DetachWindow(window))
            EraseInstance(position);
        return;
    }
}

// Returns the smallest positive number not used by another window in the same collection: the own
// windows when asset is null, otherwise the asset's instance. Example: others holding 1, 2 and 4
// give 3; an asset with no instance gives 1.
int OrdersSheetManagerQ4Classic::GetFreeWindowNumber(const IOrdersSheetWindow* window, const Asset* asset) const
{
    const OSDlgsCollection* collection = &m_ownWindows;
    if (asset)
    {
        const OrdersSheetAssetInstance* instance = FindInstance(*asset);
        if (!instance)
            return 1;
        collection = &instance->GetWindows();
    }
    // The window itself does not hold a number yet.
    std::set<int> taken;
    for (IOrdersSheetWindow* other : collection->Windows())
        if (other != window)
            if (const auto* sheet = dynamic_cast<const OrderSheetMainDlg*>(other))
                taken.insert(sheet->GetWindowNumber());
    int number = 1;
    while (taken.contains(number))
        ++number;
    return number;
}

void OrdersSheetManagerQ4Classic::SetCurrentWindow(QWidget* window)
{
    // Any widget that is not a sheet, null included, stores nullptr.
    m_current = qobject_cast<OrderSheetMainDlg*>(window);
}

OrdersSheetAssetInstance* OrdersSheetManagerQ4Classic::FindInstance(const Asset& asset) const
{
    const auto position = m_instances.find(asset);
    return position == m_instances.end() ? nullptr : position->second.get();
}

void OrdersSheetManagerQ4Classic::EraseInstance(std::map<Asset, std::shared_ptr<OrdersSheetAssetInstance>>::iterator position)
{
    // The name is copied first because position is invalid after the erase. The counter covers
    // ForgetWindow calls made while the instance is destroyed.
    const QString name = position->first.GetShortName();
    ++m_releasing;
    m_instances.erase(position);
    --m_releasing;
    WriteInfo(QStringLiteral("Arkusz zleceń: wątek przetwarzania dla \"%1\" zatrzymany.").arg(name), "OrdersSheetManager::EraseInstance",
              __LINE__);
}

// Each service finds the manager through the mediator when it runs. Unlike the module targets'
// version, beginEditStyle here passes a null style on to the handler, and canLink asks
// GetTableCons() rather than the consumer manager.
CmdTargetOrdersSheet::Services OrdersSheetManagerQ4Classic::MediatorCmdServices()
{
    CmdTargetOrdersSheet::Services services;
    services.moduleStyle = []() -> std::shared_ptr<StyleBase> {
        const AppMediator* mediator = AppMediator::Instance();
        // Gives null when there is no mediator or its orders-sheet manager is not of this class.
        auto* sheets = mediator ? dynamic_cast<OrdersSheetManagerQ4Classic*>(mediator->GetOrdersSheetManager()) : nullptr;
        return sheets ? sheets->GetModuleStyle() : nullptr;
    };
    services.beginEditStyle = [](const std::shared_ptr<StyleBase>& style, const QString& title) {
        AppMediator* mediator = AppMediator::Instance();
        IStyleEditModeHandler* handler = mediator ? mediator->GetStyleEditModeHandler() : nullptr;
        if (handler)
            handler->BeginEditStyle(style, title);
        else if (mediator)
            mediator->WriteWarning(QStringLiteral("Quorvanta 4"), QStringLiteral("CmdTargetOrdersSheet::BeginEditStyle"),
                                   __LINE__, QStringLiteral("Nie rozpoczęto edycji stylu: program nie edytuje stylów."));
    };
    services.canLink = [] {
        const TableConsumer* tables = GetTableCons();
        return tables && tables->IsOpenedAtLeastOneTable();
    };
    return services;
}

// Uses the same lookup as moduleStyle, so a missing mediator or a manager of another class gives
// nullptr.
OrderSheetMainDlg* OrdersSheetManagerQ4Classic::MediatorCurrentWindow()
{
    const AppMediator* mediator = AppMediator::Instance();
    auto* sheets = mediator ? dynamic_cast<OrdersSheetManagerQ4Classic*>(mediator->GetOrdersSheetManager()) : nullptr;
    return sheets ? sheets->GetCurrentWindow() : nullptr;
}
