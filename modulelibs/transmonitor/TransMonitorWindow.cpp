/*
 * Builds the multi-instrument transactions monitor on FeedWindow. Subscribe points the window's
 * own MonitorFeed at the chosen instruments, or at all of the provider's instruments when none are
 * chosen. TakeFeed, called from the base window's timer pump, drains that feed into AbsorbTrades.
 * AbsorbTrades works out each trade's trend against the last price seen for its ticker, keeps only
 * trades whose value reaches m_minValue, and stores them newest first, capped at kMaxRows. The
 * threshold and the chosen instruments persist through SaveOwnState and LoadOwnState.
 */
#include "modulelibs/transmonitor/TransMonitorWindow.h"

#include "modulelibs/transmonitor/TransMonitorModule.h"
#include "modulelibs/transmonitor/TransMonitorModuleConsumer.h"
#include "modulelibs/windows/AssetRef.h"
#include "platform/modules/ProviderBase.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsIterator.h"


namespace
{
QString Number(double value, int precision)
{
    return QString::number(value, 'f', precision);
}
}

TransMonitorWindow::TransMonitorWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent)
    : FeedWindow(consumer, style, kStyleGroup, parent)
{
}

void TransMonitorWindow::SetChosenAssets(const std::set<Asset>& assets)
{
    m_chosen = assets;
    // Subscribing again with the current asset applies the new choice at once; the asset only
    // supplies the provider when the set is empty.
    Subscribe(GetAsset());
}

bool TransMonitorWindow::Subscribe(const Asset& asset)
{
    std::vector<Asset> assets(m_chosen.begin(), m_chosen.end());
    // With nothing chosen and no provider, Follow gets an empty list, and the result is false
    // unless Follow reports more than zero.
    if (assets.empty() && asset.GetProvider())
        assets = asset.GetProvider()->GetAllAssets();
    return m_feed.Follow(assets) > 0;
}

bool TransMonitorWindow::TakeFeed()
{
    std::vector<MonitorFeed::Trade> trades = m_feed.Take();
    if (trades.empty())
        return false;
    AbsorbTrades(std::move(trades));
    return true;
}

void TransMonitorWindow::AbsorbTrades(std::vector<MonitorFeed::Trade>&& trades)
{
    for (MonitorFeed::Trade& trade : trades)
    {
        const Transaction& transaction = trade.transaction;
        // operator[] inserts 0 for an unseen ticker, which the next line reads as having no
        // previous price; a real price of zero is read the same way.
        double& last = m_lastPrices[trade.ticker];
        const int trend = last == 0.0 ? 0 : transaction.price > last ? 1 : transaction.price < last ? -1 : 0;
        // The last price is updated even for trades filtered out below, so the trend compares
        // against the ticker's previous transaction, not its previous shown row.
        last = transaction.price;
        // With the default threshold of 1000, a trade of 12.5 × 100 = 1250 is kept and one of 9.0
        // × 100 = 900 is dropped.
        if (transaction.price * transaction.volume >= m_minValue)
            m_rows.push_front({std::move(trade), trend});
    }
    if (m_rows.size() > kMaxRows)
        m_rows.resize(kMaxRows);
}

void TransMonitorWindow::ForgetInstrumentData()
{
    m_rows.clear();
    m_lastPrices.clear();
}

QString TransMonitorWindow::Caption() const
{
    return QStringLiteral("Monitor transakcji");
}

QStringList TransMonitorWindow::Header() const
{
    return {QStringLiteral("Czas"), QStringLiteral("Instrument"), QStringLiteral("Kurs"), QStringLiteral("Wolumen"),
            QStringLiteral("Wartość")};
}

QStringList TransMonitorWindow::Row(int index) const
{
    const MonitorFeed::Trade& trade = Shown(index).trade;
    const Transaction& transaction = trade.transaction;
    return {transaction.time.ToQDateTime().toString(QStringLiteral("HH:mm:ss")), trade.ticker,
            Number(transaction.price, 2), Number(transaction.volume, 0),
            Number(transaction.price * transaction.volume, 0)};
}

void TransMonitorWindow::SaveOwnState(Settings& node) const
{
    node["MinValue"] = m_minValue;
    Settings& chosen = node["Instruments"];
    for (const Asset& asset : m_chosen)
        AssetRef::Save(asset, chosen.AddUnnamed());
}

void TransMonitorWindow::LoadOwnState(const Settings& node)
{
    const double minValue = node["MinValue"].ToDouble();
    // A missing, zero or negative stored threshold falls back to kDefaultMinValue.
    m_minValue = minValue > 0.0 ? minValue : kDefaultMinValue;
    m_chosen.clear();
    // Instruments that AssetRef can no longer resolve are skipped.
    for (ConstSettingsIterator child = node["Instruments"].IteratorUnnamed(1); child.Iterate();)
        if (const std::optional<Asset> asset = AssetRef::Resolve(child.Node()))
            m_chosen.insert(*asset);
}
