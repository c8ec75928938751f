/*
 * Owns the parts of the orders sheet that belong to one instrument and ties them together. The
 * constructor makes the window collection, the two data sets (side 0 and 1, each given this
 * instance as its refresh guard) and a main-thread QObject. Start then makes the processing
 * thread, attaches the data sets and the instrument to it, and runs it. Windows subscribe through
 * a set of pointers, so the provider subscription follows the first and the last of them. After
 * each refresh the thread calls NotifyRefresh, which keeps at most one DeliverNewDataSetState call
 * queued on the main thread.
 */
#include "orderssheet/engine/OrdersSheetAssetInstance.h"

#include "core/engine/InvalidArgException.h"
#include "orderssheet/engine/OSAlertArguments.h"
#include "platform/base/Log.h"
#include "platform/modules/ProviderBase.h"

#include <QMetaObject>

#include <utility>

OrdersSheetAssetInstance::OrdersSheetAssetInstance(std::shared_ptr<Asset> asset)
    : m_asset(std::move(asset))
{
    if (!m_asset)
        throw InvalidArgException(QStringLiteral("OrdersSheetAssetInstance: brak instrumentu"));
    m_windows = std::make_unique<OSDlgsCollection>();
    m_dataSet0 = std::make_unique<TableDataSetOrdersSheet>(0, this);
    m_dataSet1 = std::make_unique<TableDataSetOrdersSheet>(1, this);
    m_mainThreadContext = std::make_unique<QObject>();
}

OrdersSheetAssetInstance::~OrdersSheetAssetInstance()
{
    // The thread stops first, so no refresh reads the data sets or queues a notification while the
    // rest is torn down.
    if (m_thread)
        m_thread->Stop();
    m_thread.reset();
    // A notification still queued for the main thread goes with its context.
    m_mainThreadContext.reset();
    m_windows.reset();
    m_dataSet0.reset();
    m_dataSet1.reset();
}

bool OrdersSheetAssetInstance::Start(std::shared_ptr<OSAlertArguments> alertArguments)
{
    // A second Start is refused while a thread exists.
    if (m_thread || !m_asset->IsProviderSet())
        return false;
    // This is set before the thread starts, because the thread reads it without a lock.
    m_alertArguments = std::move(alertArguments);
    // The series properties are fetched only here, once for each successful start.
    m_seriesProperties = m_asset->GetProvider()->GetAssetSeries(*m_asset);
    auto thread = std::make_unique<OrdersDataProcessThread>(this);
    // Attached before it runs, so the thread never sees a half-made receiver.
    thread->Attach(m_dataSet0.get(), m_dataSet1.get(), *m_asset);
    if (!thread->Start())
    {
        Log::WriteError(QStringLiteral("Nie utworzono wątku arkusza zleceń dla %1.").arg(m_asset->GetShortName()),
                        QStringLiteral("Quorvanta 4"), QStringLiteral("OrdersSheetAssetInstance::Start"), __LINE__);
        return false;
    }
    // The thread is kept only once it runs; on failure it is destroyed and m_thread stays null.
    m_thread = std::move(thread);
    return true;
}

std::shared_ptr<OSReceiver> OrdersSheetAssetInstance::GetReceiver() const
{
    return m_thread ? m_thread->GetReceiver() : nullptr;
}

bool OrdersSheetAssetInstance::SubscribeReceiver(const IOrdersSheetWindow* window)
{
    const std::shared_ptr<OSReceiver> receiver = GetReceiver();
    if (!window || !receiver)
        return false;
    // Only the first subscriber reaches the provider, and a refusal leaves the window out of
    // m_subscribers.
    if (!receiver->IsSubscribed())
    {
        const Asset asset = receiver->GetAsset();
        if (!asset.GetProvider()->AddOrdersSheetReceiver(receiver.get(), asset))
            return false;
        receiver->SetSubscribed(true);
    }
    // Inserting a window twice changes nothing, so one UnsubscribeReceiver call drops it.
    m_subscribers.insert(window);
    return true;
}

void OrdersSheetAssetInstance::UnsubscribeReceiver(const IOrdersSheetWindow* window)
{
    // Returns when the window was not subscribed or others still are. With A and B subscribed, A
    // leaving does nothing at the provider; B leaving then removes the receiver.
    if (m_subscribers.erase(window) == 0 || !m_subscribers.empty())
        return;
    const std::shared_ptr<OSReceiver> receiver = GetReceiver();
    if (!receiver)
        return;
    // No lock is held here: the removal waits for a delivery under way.
    const Asset asset = receiver->GetAsset();
    // With no provider now, the removal call is skipped, but the flag still drops, so a later
    // SubscribeReceiver adds the receiver again.
    if (asset.IsProviderSet())
        asset.GetProvider()->RemoveOrdersSheetReceiver(receiver.get(), asset);
    receiver->SetSubscribed(false);
}

bool OrdersSheetAssetInstance::IsReceiverSubscribed() const
{
    const std::shared_ptr<OSReceiver> receiver = GetReceiver();
    return receiver && receiver->IsSubscribed();
}

void OrdersSheetAssetInstance::AddWindow(IOrdersSheetWindow* window)
{
    if (!window)
        throw InvalidArgException(QStringLiteral("OrdersSheetAssetInstance::AddWindow: brak okna"));
    m_windows->Insert(window);
}

bool OrdersSheetAssetInstance::RemoveWindow(IOrdersSheetWindow* window)
{
    // An unknown window changes nothing, and the answer still reports whether any window is left.
    if (m_windows->Contains(window))
    {
        UnsubscribeReceiver(window);
        m_windows->Remove(window);
    }
    return m_windows->IsEmpty();
}

bool OrdersSheetAssetInstance::DetachWindow(IOrdersSheetWindow* window)
{
    if (m_windows->Contains(window))
    {
        UnsubscribeReceiver(window);
        m_windows->Detach(window);
    }
    return m_windows->IsEmpty();
}

TableDataSetOrdersSheet* OrdersSheetAssetInstance::GetDataSet(int side) const
{
    return side == 0 ? m_dataSet0.get() : m_dataSet1.get();
}

void OrdersSheetAssetInstance::RequestRefresh()
{
    if (m_thread)
        m_thread->RequestRefresh();
}

void OrdersSheetAssetInstance::AddPriceLevel(int id, std::shared_ptr<const PriceLevelElement> element)
{
    if (!element)
        throw InvalidArgException(QStringLiteral("OrdersSheetAssetInstance::AddPriceLevel: brak elementu"));
    // The same element goes to both sets: it is copied into the first and moved into the second.
    m_dataSet0->AddPriceLevel(id, element);
    m_dataSet1->AddPriceLevel(id, std::move(element));
    // The refresh lets the new level show without waiting for the book to change.
    RequestRefresh();
}

void OrdersSheetAssetInstance::RemovePriceLevel(int id)
{
    m_dataSet0->RemovePriceLevel(id);
    m_dataSet1->RemovePriceLevel(id);
}

void OrdersSheetAssetInstance::NotifyRefresh()
{
    if (m_alertArguments)
        m_alertArguments->Publish(m_asset->GetShortName(), *m_dataSet0, *m_dataSet1, FeedTime());
    // exchange returns the old flag; when a delivery is already queued, it will read the latest
    // state, so no second one is queued.
    if (m_notificationPending.exchange(true))
        return;
    // The context object places the call on the main thread.
    QMetaObject::invokeMethod(m_mainThreadContext.get(), [this] { DeliverNewDataSetState(); }, Qt::QueuedConnection);
}

OleDate OrdersSheetAssetInstance::FeedTime() const
{
    NDateTime time;
    const ProviderBase* provider = m_asset->GetProvider();
    // The sheet's orders carry no time of the book as a whole: the feed's clock stands for it.
    if (provider && provider->GetLastTime(time) && time.IsValid())
        return OleDate(time.ToDayCount());
    return OleDate::Now();
}

void OrdersSheetAssetInstance::DeliverNewDataSetState()
{
    // The flag is cleared before the windows are told, so a refresh that lands during delivery
    // queues a new one rather than being lost.
    m_notificationPending.store(false);
    // A window may close another while it takes the new state.
    const std::set<IOrdersSheetWindow*> windows = m_windows->Windows();
    // Contains is checked again to skip windows that an earlier window's handler removed.
    for (IOrdersSheetWindow* window : windows)
        if (m_windows->Contains(window) && window->HasWindowHandle())
            window->OnNewDataSetState();
}

void OrdersSheetAssetInstance::PublishArgumentValues(const std::shared_ptr<const AlertExprArgList>& values)
{
    for (IOrdersSheetWindow* window : m_windows->Windows())
        window->PublishArgumentValues(values);
}

QSet<QString> OrdersSheetAssetInstance::GetRowKeys() const
{
    QSet<QString> keys = m_dataSet0->GetRowKeys();
    // Keys present in both sets appear once.
    keys.unite(m_dataSet1->GetRowKeys());
    return keys;
}

int OrdersSheetAssetInstance::GetFirstNamedWindowStyleId() const
{
    for (const IOrdersSheetWindow* window : m_windows->Windows())
    {
        const int styleId = window->GetStyleId();
        // A style id of 0 also counts as no named style.
        if (styleId != IOrdersSheetWindow::kNoStyleId && styleId != 0)
            return styleId;
    }
    return IOrdersSheetWindow::kNoStyleId;
}
