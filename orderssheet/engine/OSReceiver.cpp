/*
 * Collects the order book that a provider pushes for one instrument, keeping one set of records
 * per side plus the instrument's extra figures, all under one lock. OnSetCountItems starts a new
 * book and says how many orders to expect, and OnSetNewItem counts them in until the book is
 * complete. The update, delete and page-delete callbacks edit the sets in place, and every
 * callback marks the data modified. The processing thread polls the flags, then copies both sides
 * and the figures with TakeDataForRefresh, which lowers the flags in the same locked step.
 */
#include "orderssheet/engine/OSReceiver.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/modules/CurrentState.h"
#include "platform/modules/DataSheetItemBase.h"
#include "platform/modules/SeriesIds.h"

#include <cstdlib>

namespace
{
constexpr const char* kFile = "OSReceiver.cpp";
}

OSReceiver::OSReceiver() = default;

OSReceiver::~OSReceiver()
{
    // A provider call that is still under way ends before the sets go.
    const SafeAutoLock lock(m_lock, "OSReceiver::~OSReceiver", kFile);
}

std::shared_ptr<ItemBasicData> OSReceiver::MakeRecord(const DataSheetItemBase& item)
{
    // Records are held by shared pointer, so OnUpdateItem can change a found record's fields in
    // place without taking it out of its set.
    auto record = std::make_shared<ItemBasicData>();
    record->side = item.GetSide();
    record->orderKey = item.GetOrderKey();
    record->orderId = item.GetOrderId();
    record->peg = item.IsPeg();
    record->sheetPrice = item.GetSheetPrice();
    record->orderPrice = item.GetOrderPrice();
    record->volume = item.GetVolume();
    return record;
}

OSReceiver::RecordSet* OSReceiver::SetOf(int side)
{
    // Only the two known sides have a set, and the side value itself indexes m_sets.
    if (side != DataSheetItemBase::kSupplySide && side != DataSheetItemBase::kDemandSide)
        return nullptr;
    return &m_sets[static_cast<std::size_t>(side)];
}

void OSReceiver::OnSetCountItems(int count)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::OnSetCountItems", kFile);
    // A count of 0 completes the book at once, since no OnSetNewItem will follow.
    m_countComplete = count == 0;
    m_dataModified = true;
    m_expectedCount = count;
    m_receivedCount = 0;
    // The flag is raised only when records of an earlier book are dropped here, and it stays
    // raised until ResetDataState.
    if (!m_sets[0].empty() || !m_sets[1].empty())
        m_allItemsDeleted = true;
    m_sets[0].clear();
    m_sets[1].clear();
}

void OSReceiver::OnSetNewItem(const DataSheetItemBase& item)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::OnSetNewItem", kFile);
    ++m_receivedCount;
    m_dataModified = true;
    // The book is complete once received catches up with expected: after OnSetCountItems(3), the
    // third item sets the flag, and later extra items keep it set.
    if (m_expectedCount <= m_receivedCount)
        m_countComplete = true;
    // An order of a side the book lacks still counts, or the count could never complete.
    if (RecordSet* records = SetOf(item.GetSide()))
        records->insert(MakeRecord(item));
}

void OSReceiver::OnUpdateItem(const DataSheetItemBase& item)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::OnUpdateItem", kFile);
    m_dataModified = true;
    RecordSet* records = SetOf(item.GetSide());
    if (!records)
        return;
    // An update for an order not held yet adds it as a record, without counting it toward
    // m_receivedCount.
    const auto found = records->find(KeyOf(item));
    if (found == records->end())
    {
        records->insert(MakeRecord(item));
        return;
    }
    ItemBasicData& record = **found;
    record.sheetPrice = item.GetSheetPrice();
    record.orderPrice = item.GetOrderPrice();
    record.volume = item.GetVolume();
    record.peg = item.IsPeg();
    // The key is no part of the set order of a record with an id.
    if (!record.orderId.empty())
        record.orderKey = item.GetOrderKey();
}

void OSReceiver::OnDeleteItem(const DataSheetItemBase& item)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::OnDeleteItem", kFile);
    m_dataModified = true;
    RecordSet* records = SetOf(item.GetSide());
    if (!records)
        return;
    const auto found = records->find(KeyOf(item));
    if (found == records->end())
        return;
    records->erase(found);
    // An order gone before the book was complete will never arrive.
    if (!m_countComplete)
    {
        // Both counts drop together. For example, 5 expected with 3 received becomes 4 expected
        // with 2 received, so two more arrivals still complete the book.
        --m_receivedCount;
        --m_expectedCount;
    }
}

void OSReceiver::OnDeletePage(const DataSheetItemBase& item)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::OnDeletePage", kFile);
    const int side = item.GetSide();
    RecordSet* records = SetOf(side);
    if (!records)
        return;
    // An id that parses to 0, including an empty or non-numeric one, clears the whole side.
    if (std::strtoll(item.GetOrderId().c_str(), nullptr, 10) == 0)
    {
        records->clear();
        m_dataModified = true;
        return;
    }
    // When the boundary order is not held, the side stays as it is and the data is not marked
    // modified.
    const auto found = records->find(KeyOf(item));
    if (found == records->end())
        return;
    // Copied, since the boundary itself goes during the walk.
    const double boundaryPrice = (*found)->orderPrice;
    const std::string boundaryKey = (*found)->orderKey;
    // Picks the records that stand before or at the boundary. With a boundary price below 0, only
    // special-priced records with keys up to the boundary's go. At the boundary price, keys up to
    // the boundary's go. Special-priced records otherwise always go, and then higher prices go on
    // demand and lower ones on supply. For example, on demand with boundary 100 and key "k5": 101
    // goes, 100 with "k3" goes, and 100 with "k7" and 99 both stay.
    const auto goes = [&](const ItemBasicData& record) {
        if (boundaryPrice < 0.0)
            return ItemBasicData::IsSpecialPrice(record.orderPrice) && record.orderKey <= boundaryKey;
        if (record.orderPrice == boundaryPrice)
            return record.orderKey <= boundaryKey;
        if (ItemBasicData::IsSpecialPrice(record.orderPrice))
            return true;
        return side == DataSheetItemBase::kDemandSide ? record.orderPrice > boundaryPrice
                                                      : record.orderPrice < boundaryPrice;
    };
    for (auto record = records->begin(); record != records->end();)
    {
        // A record whose own side differs from the page's side is kept.
        if ((*record)->side == side && goes(**record))
            record = records->erase(record);
        else
            ++record;
    }
    m_dataModified = true;
}

void OSReceiver::OnSetExtraData(const CurrentState& state)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::OnSetExtraData", kFile);
    // A value that is neither missing nor a number leaves its figure as it was; an absent series
    // changes nothing. The last price and the theoretical opening price exclude each other.
    if (const ValueCS* price = state.Find(SeriesIds::kPrice))
    {
        if (!price->HasValue())
        {
            m_additionalData.value3 = -1.0;
        }
        else if (price->IsNumeric())
        {
            m_additionalData.value3 = price->GetDouble();
            m_additionalData.value4 = 0.0;
        }
    }
    // This is read after the last price, so when both come numeric in one state the opening price
    // wins: price 10 and open 12 leave value3 at 0 and value4 at 12.
    if (const ValueCS* open = state.Find(SeriesIds::kTheoreticalOpen))
    {
        if (!open->HasValue())
        {
            m_additionalData.value4 = -1.0;
        }
        else if (open->IsNumeric())
        {
            m_additionalData.value4 = open->GetDouble();
            m_additionalData.value3 = 0.0;
        }
    }
    // A band without a value is 0.0, so the real supply and demand wait for a band instead of
    // counting against a stale one.
    if (const ValueCS* lower = state.Find(SeriesIds::kLowerPriceBand))
    {
        if (!lower->HasValue())
            m_additionalData.value1 = 0.0;
        else if (lower->IsNumeric())
            m_additionalData.value1 = lower->GetDouble();
    }
    // The upper edge changes only when its value reads as numeric; then a value-less one becomes
    // 0.0.
    if (const ValueCS* upper = state.Find(SeriesIds::kUpperPriceBand); upper && upper->IsNumeric())
        m_additionalData.value2 = upper->HasValue() ? upper->GetDouble() : 0.0;
    // Both flags are raised on every call, even when the state held none of the four series.
    m_dataModified = true;
    m_additionalData.changed = true;
}

bool OSReceiver::IfItemsCountComplete() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::IfItemsCountComplete", kFile);
    return m_countComplete;
}

bool OSReceiver::WhetherDataModified() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::WhetherDataModified", kFile);
    return m_dataModified;
}

bool OSReceiver::IfAllItemsAreDeleted() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::IfAllItemsAreDeleted", kFile);
    return m_allItemsDeleted;
}

OSAdditionalData OSReceiver::GetAdditionalDataRef() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::GetAdditionalDataRef", kFile);
    // The figures are returned by value, as a copy taken under the lock.
    return m_additionalData;
}

void OSReceiver::GetBasicDataArray(std::vector<ItemBasicData>& records) const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::GetBasicDataArray", kFile);
    // Appends m_sets[0]'s records and then m_sets[1]'s; the caller's existing entries stay.
    records.reserve(records.size() + m_sets[0].size() + m_sets[1].size());
    for (const RecordSet& set : m_sets)
        for (const auto& record : set)
            records.push_back(*record);
}

void OSReceiver::ResetDataState()
{
    const SafeAutoLock lock(m_lock, "OSReceiver::ResetDataState", kFile);
    // Only the three change flags go down; the counts, the completion state and the sets stay.
    m_additionalData.changed = false;
    m_dataModified = false;
    m_allItemsDeleted = false;
}

OSAdditionalData OSReceiver::TakeDataForRefresh(std::array<std::vector<ItemBasicData>, 2>& sides)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::TakeDataForRefresh", kFile);
    // Copying and resetting under one hold of the lock keeps a callback from landing between them
    // and having its flags lowered unseen.
    for (std::size_t side = 0; side < sides.size(); ++side)
    {
        std::vector<ItemBasicData>& records = sides[side];
        // The caller's vectors are resized and their old contents overwritten, so their storage is
        // reused.
        records.resize(m_sets[side].size());
        auto target = records.begin();
        for (const auto& record : m_sets[side])
            *target++ = *record;
    }
    const OSAdditionalData additional = GetAdditionalDataRef();
    ResetDataState();
    return additional;
}

int OSReceiver::GetExpectedCount() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::GetExpectedCount", kFile);
    return m_expectedCount;
}

int OSReceiver::GetReceivedCount() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::GetReceivedCount", kFile);
    return m_receivedCount;
}

Asset OSReceiver::GetAsset() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::GetAsset", kFile);
    return m_asset;
}

void OSReceiver::SetAsset(const Asset& asset)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::SetAsset", kFile);
    m_asset = asset;
}

bool OSReceiver::IsSubscribed() const
{
    const SafeAutoLock lock(m_lock, "OSReceiver::IsSubscribed", kFile);
    return m_subscribed;
}

void OSReceiver::SetSubscribed(bool subscribed)
{
    const SafeAutoLock lock(m_lock, "OSReceiver::SetSubscribed", kFile);
    m_subscribed = subscribed;
}
