#include "orderssheet/ui/OrderSheetMainDlg.h"

#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/PriceLevelElement.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/ui/IOrdersSheetModule.h"
#include "orderssheet/ui/OSAssetDrop.h"
#include "orderssheet/ui/OSContextMenu.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "orderssheet/ui/OrdersSheetPrint.h"
#include "platform/base/Log.h"
#include "platform/base/Rect.h"
#include "platform/modules/IAppMediator.h"
#include "platform/modules/IGenericModule.h"
#include "platform/modules/PanelWindows.h"
#include "platform/modules/PlacedFromFileEvent.h"
#include "platform/modules/PluginBase.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Q5Settings.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Images.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QPointer>
#include <QShortcut>
#include <QWindowStateChangeEvent>

#include <atomic>

namespace
{
constexpr int kWindowIcon = 507;
const char* const kVisibleKey = "WindowVisible";
const char* const kPositionKey = "Position";
const char* const kAssetKey = "Asset";

int NextPriceLevelId()
{
    static std::atomic<int> next = 1;
    return next++;
}

void WriteError(const QString& where, int line, const QString& text)
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->WriteError(QStringLiteral("Quorvanta 4"), where, line, text);
    else
        Log::WriteError(text, QStringLiteral("Quorvanta 4"), where, line);
}
}

OrderSheetMainDlg::OrderSheetMainDlg(IOrdersSheetModule& module, const OrdersSheetSettings& settings, bool checkActiveAsset,
                                     QWidget* parent)
    : ModuleWndBase(parent)
    , m_module(module)
    , m_settings(settings)
    , m_priceLevelId(NextPriceLevelId())
    , m_priceLevel(std::make_shared<PriceLevelElement>(settings.borderKind, float(settings.borderValue)))
{
    setWindowIcon(Images::Instance().Icon(kWindowIcon));
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // The panes take no drops: a drop anywhere on them reaches the window.
    setAcceptDrops(true);
    m_panes = new OrdersSheetPaneManager(m_settings, this, m_priceLevelId, this);
    m_contextMenu = std::make_unique<OSContextMenu>(
        *m_panes, [this] { return m_settings.GetTableSettings().GetMode(); }, PanelWindows::Names, PanelWindows::MoveTo);
    m_panes->SetContextMenu(m_contextMenu.get());
    connect(m_panes, &OrdersSheetPaneManager::LayoutChanged, this, &OrderSheetMainDlg::OnLayoutChanged);
    connect(m_panes, &OrdersSheetPaneManager::HostWidthWanted, this, &OrderSheetMainDlg::TakeWidth);
    m_panes->SetHostWidth([this] { return NormalWidth(); });
    // The panel sizes a window whose state changes before the window hears of it: this filter,
    // installed after the panel's, sees the change first, while the window has its width.
    installEventFilter(this);
    m_timer.setInterval(kRedrawTimerMs);
    connect(&m_timer, &QTimer::timeout, this, &OrderSheetMainDlg::OnTimer);
    // The tables take every key they are given, so Insert is caught before they see it.
    auto* quickAdd = new QShortcut(QKeySequence(Qt::Key_Insert), this);
    quickAdd->setContext(Qt::WidgetWithChildrenShortcut);
    connect(quickAdd, &QShortcut::activated, this, &OrderSheetMainDlg::OpenQuickAdd);

    if (!checkActiveAsset || !CheckActiveAsset())
    {
        UseOwnDataSets();
        UpdateUnattachedTitle();
    }
    ApplyWidthLimits();
    resize(m_panes->PreferredWidth(), m_panes->PreferredHeight());
}

OrderSheetMainDlg::~OrderSheetMainDlg()
{
    m_timer.stop();
    // Deleted by its panel rather than by the module: the module lets it go.
    if (!m_removing)
        m_module.ForgetWindow(this);
    delete m_panes;
}

IGenericModule* OrderSheetMainDlg::GetModule() const
{
    return m_module.GetGenericModule();
}

CmdTarget* OrderSheetMainDlg::GetCmdTarger() const
{
    return m_module.GetSheetCmdTarget();
}

int OrderSheetMainDlg::GetStyleId() const
{
    // A theme's style is kept as an own copy; only the user's own changes make it the sheet's own.
    return m_settings.HasOwnStyleEdits() ? StyleBase::kOwnStyleId : m_settings.GetOriginStyleId();
}

OrdersSheetAssetInstance* OrderSheetMainDlg::GetInstance() const
{
    return m_running ? m_module.FindInstance(m_asset) : nullptr;
}

void OrderSheetMainDlg::UseOwnDataSets()
{
    if (!m_ownDataSet0)
    {
        m_ownDataSet0 = std::make_unique<TableDataSetOrdersSheet>(0, nullptr);
        m_ownDataSet1 = std::make_unique<TableDataSetOrdersSheet>(1, nullptr);
    }
    m_panes->SetDataSets(m_ownDataSet0.get(), m_ownDataSet1.get());
    m_panes->RefreshAll();
}

bool OrderSheetMainDlg::CheckActiveAsset()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator || mediator->GetActiveModuleWnd() == this)
        return false;
    const Asset asset = mediator->GetActiveAssetForActiveWindow();
    if (asset.IsEmpty())
        return false;
    return RunOnAsset(asset);
}

bool OrderSheetMainDlg::RunOnAsset(const Asset& asset)
{
    // Without a provider the window would sit in an instance that never runs.
    if (!asset.GetProvider())
    {
        WriteError(QStringLiteral("OrderSheetMainDlg::RunInstrument"), __LINE__, QStringLiteral("Invalid object state"));
        return false;
    }
    if (!m_running)
    {
        if (!m_module.AttachWindowToAsset(asset, this))
            return false;
        m_module.DetachOwnWindow(this);
    }
    else if (!(asset == m_asset))
    {
        if (OrdersSheetAssetInstance* old = GetInstance())
            old->RemovePriceLevel(m_priceLevelId);
        UseOwnDataSets();
        m_running = false;
        m_subscribed = false;
        if (!m_module.ChangeWindowAsset(m_asset, asset, this))
        {
            m_module.AddOwnWindow(this);
            UpdateUnattachedTitle();
            return false;
        }
    }
    else if (m_subscribed)
    {
        return true;
    }
    m_subscribed = false;
    return RunInstrument(asset);
}

bool OrderSheetMainDlg::RunInstrument(const Asset& asset)
{
    m_asset = asset;
    OrdersSheetAssetInstance* instance = m_module.FindInstance(asset);
    if (!instance)
    {
        WriteError(QStringLiteral("OrderSheetMainDlg::RunInstrument"), __LINE__, QStringLiteral("Invalid object state"));
        return false;
    }
    m_running = true;
    m_windowNumber = m_module.GetFreeWindowNumber(this, &m_asset);
    if (Visible())
        m_subscribed = instance->SubscribeReceiver(this);
    m_panes->SetDataSets(instance->GetDataSet(0), instance->GetDataSet(1));
    m_ownDataSet0.reset();
    m_ownDataSet1.reset();
    instance->AddPriceLevel(m_priceLevelId, m_priceLevel);
    m_settings.ApplySeriesPrecisions(instance->GetSeriesProperties());
    m_panes->RefreshColumns();
    m_module.SetCurrentWindow(this);
    UpdateTitle();
    OnNewDataSetState();
    // The active sheet's new instrument is the application's active one.
    if (IAppMediator* mediator = PluginBase::GetAppMediator(); mediator && mediator->GetActiveModuleWnd() == this)
        mediator->SetActiveAsset(std::make_shared<Asset>(m_asset));
    return true;
}

void OrderSheetMainDlg::SetCaption(const QString& caption)
{
    setWindowTitle(caption);
    SetRibbonCaptionString(caption);
}

void OrderSheetMainDlg::UpdateTitle()
{
    if (!m_running)
    {
        UpdateUnattachedTitle();
        return;
    }
    const QString mode = m_settings.GetTableSettings().GetMode() == OrdersSheetTableSettings::kOffersMode
                             ? QStringLiteral("linie ofert")
                             : QStringLiteral("zlecenia");
    QString caption = QStringLiteral("%1 (%2)").arg(m_asset.GetLongName(), mode);
    if (m_windowNumber >= 2)
        caption += QStringLiteral(" (%1)").arg(m_windowNumber);
    SetCaption(caption);
}

void OrderSheetMainDlg::UpdateUnattachedTitle()
{
    // Built from the base text each time, so that the number never piles up.
    m_windowNumber = m_module.GetFreeWindowNumber(this, nullptr);
    SetCaption(m_windowNumber < 2 ? kUnattachedTitle : QStringLiteral("%1 (%2)").arg(kUnattachedTitle).arg(m_windowNumber));
}

void OrderSheetMainDlg::OnLayoutChanged()
{
    m_priceLevel->Set(m_settings.borderKind, float(m_settings.borderValue));
    if (OrdersSheetAssetInstance* instance = GetInstance())
        instance->RequestRefresh();
    ApplyWidthLimits();
    UpdateTitle();
}

bool OrderSheetMainDlg::IsMaximisedOrMinimised() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowMinimized);
}

void OrderSheetMainDlg::TakeWidth(int width)
{
    ApplyWidthLimits();
    // A maximised or minimised window keeps its place: the panes lay themselves out in it.
    if (IsMaximisedOrMinimised())
        m_wantedWidth = width;
    else
        resize(width, height());
}

void OrderSheetMainDlg::ApplyWidthLimits()
{
    // Limits set before the panes ask for a width, so that the old ones cannot cut it.
    const int minimum = std::max(kMinimumWidth, m_panes->MinimumHostWidth());
    if (!IsMaximisedOrMinimised())
    {
        setMinimumWidth(minimum);
        setMaximumWidth(m_panes->MaximumHostWidth());
        return;
    }
    // A limit the window's width lies outside would resize it, and a resize ends its state.
    setMaximumWidth(QWIDGETSIZE_MAX);
    setMinimumWidth(std::min(minimum, width()));
}

int OrderSheetMainDlg::NormalWidth() const
{
    if (!IsMaximisedOrMinimised())
        return width();
    return m_wantedWidth.value_or(m_normalWidth);
}

void OrderSheetMainDlg::OnNewDataSetState()
{
    // The data sets take the instance's lock in each query; a whole refresh reads one output
    // per query, and the next notification brings the next one.
    if (!m_running)
        return;
    PruneRowStyles();
    m_panes->RefreshAll();
}

void OrderSheetMainDlg::PruneRowStyles()
{
    // Styles given to rows that left the book go with them. A book without rows is one not
    // received yet: pruning then would drop every style a window file brought.
    const OrdersSheetAssetInstance* instance = GetInstance();
    const QSet<QString> keys = instance ? instance->GetRowKeys() : QSet<QString>();
    if (keys.isEmpty())
        return;
    OrdersSheetTableSettings& table = m_settings.GetTableSettings();
    table.GetRowsStyleSet().KeepOnlyKeys(OrdersSheetSettings::RowStyleAction(table.GetMode()), keys);
}

int OrderSheetMainDlg::GetPageCount(const QRectF& pageRect) const
{
    m_printed = OrdersSheetPrint::Make(GetTitle(), m_settings, *m_panes);
    return m_printed->PageCount(pageRect);
}

void OrderSheetMainDlg::PrintPage(QPainter& painter, const QRectF& pageRect, int page) const
{
    if (!m_printed)
        m_printed = OrdersSheetPrint::Make(GetTitle(), m_settings, *m_panes);
    m_printed->PaintPage(painter, pageRect, page);
}

void OrderSheetMainDlg::OnTimer()
{
    if (m_running)
        m_panes->RedrawIfRequired();
}

void OrderSheetMainDlg::RedrawAfterLayoutMayChanged()
{
    // The style edit mode changes a named text-field style in place and redraws through here.
    m_settings.GetTableSettings().FollowNamedStyles();
    m_panes->RefreshColumns();
    m_panes->update();
    update();
}

void OrderSheetMainDlg::ShowEditedStyle(const std::shared_ptr<StyleBase>& style)
{
    auto sheetStyle = std::dynamic_pointer_cast<StyleOrdersSheet>(style);
    if (!sheetStyle)
        return;
    m_settings.SetShownStyle(std::move(sheetStyle));
    RedrawAfterLayoutMayChanged();
}

void OrderSheetMainDlg::DiscardEditedStyle()
{
    m_settings.SetShownStyle(nullptr);
    RedrawAfterLayoutMayChanged();
}

void OrderSheetMainDlg::LeaveEditStyleMode()
{
    const std::shared_ptr<StyleOrdersSheet> edited = m_settings.GetShownStyle();
    if (!edited)
        return;
    m_settings.SetShownStyle(nullptr);
    // A sheet drawn in the stored style just edited shows it as saved, beneath what the user made
    // the sheet's own (its choices, font steps and colours).
    if (edited->GetId() > 0 && edited->GetId() == m_settings.GetOriginStyleId())
        m_settings.FollowNamedStyleBeneathOwnChoices(edited->GetId());
    RedrawAfterLayoutMayChanged();
}

void OrderSheetMainDlg::Show()
{
    show();
    raise();
    if (OrdersSheetAssetInstance* instance = GetInstance(); instance && !m_subscribed)
        m_subscribed = instance->SubscribeReceiver(this);
    m_timer.start();
    m_module.SetCurrentWindow(this);
    ForceActivate();
}

void OrderSheetMainDlg::Hide()
{
    hide();
    m_timer.stop();
    // Only this window's interest goes: another window of the instrument keeps its updates.
    if (OrdersSheetAssetInstance* instance = GetInstance())
        instance->UnsubscribeReceiver(this);
    m_subscribed = false;
}

void OrderSheetMainDlg::RequestRemove()
{
    if (m_removing)
        return;
    m_removing = true;
    m_timer.stop();
    hide();
    QPointer<OrderSheetMainDlg> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self)
                return;
            OrderSheetMainDlg* window = self.data();
            IOrdersSheetModule& module = window->m_module;
            module.SetCurrentWindow(nullptr);
            if (OrdersSheetAssetInstance* instance = window->GetInstance())
            {
                instance->RemovePriceLevel(window->m_priceLevelId);
                module.RemoveWindowFromAsset(window, window->m_asset);
            }
            else
            {
                module.RemoveOwnWindow(window);
            }
        },
        Qt::QueuedConnection);
}

bool OrderSheetMainDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this || event->type() != QEvent::WindowStateChange)
        return ModuleWndBase::eventFilter(watched, event);
    // The panel's sizing ends the state for a moment and sets it again: only the outer change
    // finds the window at its normal width.
    if (m_stateChanges++ == 0 &&
        !(static_cast<QWindowStateChangeEvent*>(event)->oldState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        m_normalWidth = width();
    // The limits of the new state before the panel sizes the window: a narrow sheet maximised fills it.
    ApplyWidthLimits();
    return false;
}

void OrderSheetMainDlg::changeEvent(QEvent* event)
{
    ModuleWndBase::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
    {
        // A new parent's filter came after this one: this one goes first again.
        removeEventFilter(this);
        installEventFilter(this);
        return;
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    m_stateChanges = std::max(0, m_stateChanges - 1);
    if (IsMaximisedOrMinimised() || !m_wantedWidth)
        return;
    // Back in its normal state the window takes the width its shown panes asked for meanwhile.
    const int wanted = *m_wantedWidth;
    m_wantedWidth.reset();
    resize(wanted, height());
}

void OrderSheetMainDlg::resizeEvent(QResizeEvent*)
{
    m_panes->setGeometry(rect());
}

void OrderSheetMainDlg::closeEvent(QCloseEvent* event)
{
    // Closing keeps the window and its place; it only hides and stops its receiver.
    event->ignore();
    Hide();
}

bool OrderSheetMainDlg::DropData(const QMimeData* data)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const std::optional<Asset> asset =
        OSAssetDrop::Find(mediator ? mediator->GetDefaultProvider() : nullptr, OSAssetDrop::AssetName(data));
    if (!asset)
        return false;
    if (m_running && *asset == m_asset)
        return true;
    return RunOnAsset(*asset);
}

void OrderSheetMainDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!OSAssetDrop::AssetName(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void OrderSheetMainDlg::dragMoveEvent(QDragMoveEvent* event)
{
    if (!OSAssetDrop::AssetName(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void OrderSheetMainDlg::dropEvent(QDropEvent* event)
{
    if (DropData(event->mimeData()))
        event->acceptProposedAction();
}

bool OrderSheetMainDlg::OpenQuickAdd()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return false;
    QPointer<OrderSheetMainDlg> guard(this);
    mediator->ShowQuickAddInstrumentDlgAtCursor(
        [guard](QWidget*, const Asset& asset) {
            if (guard)
                guard->RunOnAsset(asset);
        },
        this);
    return true;
}

void OrderSheetMainDlg::focusInEvent(QFocusEvent* event)
{
    ModuleWndBase::focusInEvent(event);
    m_module.SetCurrentWindow(this);
}

void OrderSheetMainDlg::SerializeState(Settings& node, bool embedStyles) const
{
    const QRect area = geometry();
    node[kVisibleKey] = Visible();
    node[kPositionKey] = Rect{area.x(), area.y(), area.x() + area.width(), area.y() + area.height()};
    if (m_running)
    {
        Settings& asset = node[kAssetKey];
        asset["ShortName"] = m_asset.GetShortName();
        asset["Market"] = m_asset.GetMarket();
        asset["Isin"] = m_asset.GetIsin();
    }
    m_settings.SerializeState(node, embedStyles);
    m_panes->SerializePanes(node);
}

void OrderSheetMainDlg::SaveToQ5Format(Q5Settings& node) const
{
    if (m_running)
    {
        node["Ticker"] = m_asset.GetShortName();
        node["Market"] = m_asset.GetMarket();
    }
    m_settings.SaveToQ5Format(node);
    m_panes->SavePanesToQ5Format(node);
}

bool OrderSheetMainDlg::UnSerializeState(const Settings& node)
{
    m_settings.UnserializeState(node);
    m_priceLevel->Set(m_settings.borderKind, float(m_settings.borderValue));
    m_panes->RefreshPriceLevel();
    m_panes->RefreshColumns();
    // The file's panes and their width limits before its width, which was made for them.
    m_panes->ApplyVisibility();
    ApplyWidthLimits();
    if (node.Exists(kPositionKey))
    {
        const Rect position = node[kPositionKey].ToRect();
        if (position.right > position.left && position.bottom > position.top)
        {
            setGeometry(position.left, position.top, position.right - position.left, position.bottom - position.top);
            // A file saved on a larger screen may put the sheet past the panel's edge.
            PlacedFromFileEvent::Send(*this);
        }
    }
    m_panes->RestorePanes(node);
    if (!node.Exists(kAssetKey))
        return true;
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ProviderBase* provider = mediator ? mediator->GetDefaultProvider() : nullptr;
    if (!provider)
        return false;
    const Settings& saved = node[kAssetKey];
    const QString shortName = saved["ShortName"].ToString();
    const QString market = saved["Market"].ToString();
    for (const Asset& asset : provider->GetAllAssets())
    {
        if (asset.GetShortName() == shortName && asset.GetMarket() == market)
        {
            Asset found = asset;
            if (!found.GetProvider())
                found.SetProvider(provider);
            RunOnAsset(found);
            return true;
        }
    }
    Log::WriteWarning(QStringLiteral("Arkusz zleceń: dostawca nie zna instrumentu \"%1\" (%2); okno otwarto bez instrumentu.")
                          .arg(shortName, market),
                      QStringLiteral("Quorvanta 4"), QStringLiteral("OrderSheetMainDlg::UnSerializeState"), __LINE__);
    return true;
}
