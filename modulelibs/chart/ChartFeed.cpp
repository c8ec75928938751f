/*
 * Connects a provider's quote callbacks to a chart window. Transactions and new reference prices
 * are buffered under m_lock. PostDrain queues at most one Drain onto the target's thread until
 * that Drain clears m_drainPosted, so a burst of ticks costs a single queued call. Drain swaps the
 * buffers out under the lock and runs the callbacks outside it: the reference first, then the
 * transactions.
 */
#include "modulelibs/chart/ChartFeed.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/modules/CurrentState.h"
#include "platform/modules/ProviderBase.h"

#include <QMetaObject>

#include <utility>

namespace
{
const char* const kFile = "ChartFeed.cpp";
}

ChartFeed::ChartFeed(QObject* target, std::function<void(std::vector<Transaction>)> drain,
                     std::function<void(double)> reference)
    : m_target(target)
    , m_drain(std::move(drain))
    , m_reference(std::move(reference))
{
}

ChartFeed::~ChartFeed()
{
    Stop();
}

bool ChartFeed::Start(const Asset& asset)
{
    // Restarting on another asset first unregisters from the old one and drops whatever was
    // buffered for it.
    Stop();
    ProviderBase* provider = asset.GetProvider();
    // On failure m_running stays false, because Stop already cleared it, and m_asset keeps its old
    // value.
    if (!provider || !provider->AddQuotesReceiver(this, asset))
        return false;
    m_asset = asset;
    m_running = true;
    return true;
}

void ChartFeed::Stop()
{
    if (m_running && m_asset.GetProvider())
        m_asset.GetProvider()->RemoveQuotesReceiver(this, m_asset);
    m_running = false;
    // Resetting m_lastReference to zero lets the next session's first price through even when it
    // equals the previous one.
    const SafeAutoLock lock(m_lock, "ChartFeed::Stop", kFile);
    m_pending.clear();
    m_pendingReference.reset();
    m_lastReference = 0.0;
}

void ChartFeed::OnTransaction(const Asset&, const Transaction& transaction)
{
    const SafeAutoLock lock(m_lock, "ChartFeed::OnTransaction", kFile);
    m_pending.push_back(transaction);
    PostDrain();
}

void ChartFeed::OnQuote(const Asset&, const CurrentState& state)
{
    const ValueCS* reference = state.Find(SeriesIds::kReference);
    if (!reference || !reference->HasValue() || !m_reference)
        return;
    const double price = reference->GetDouble();
    const SafeAutoLock lock(m_lock, "ChartFeed::OnQuote", kFile);
    // A repeated price is not posted again: 101.5 arriving twice posts once.
    if (price <= 0.0 || price == m_lastReference)
        return;
    m_lastReference = price;
    m_pendingReference = price;
    PostDrain();
}

void ChartFeed::PostDrain()
{
    if (m_drainPosted || !m_target)
        return;
    m_drainPosted = true;
    // The target lives until this receiver is removed, and a removal waits for this call.
    QMetaObject::invokeMethod(m_target, [this] { Drain(); }, Qt::QueuedConnection);
}

void ChartFeed::Drain()
{
    std::vector<Transaction> taken;
    std::optional<double> reference;
    {
        const SafeAutoLock lock(m_lock, "ChartFeed::Drain", kFile);
        // Clearing m_drainPosted inside the same lock lets the very next arrival post a fresh
        // Drain, so nothing is left waiting unseen.
        taken.swap(m_pending);
        reference.swap(m_pendingReference);
        m_drainPosted = false;
    }
    // The callbacks run without the lock, so a slow callback does not hold up OnTransaction or
    // OnQuote.
    if (reference && m_reference)
        m_reference(*reference);
    if (!taken.empty() && m_drain)
        m_drain(std::move(taken));
}
