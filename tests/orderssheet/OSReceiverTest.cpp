/*
 * Checks how OSReceiver builds an order book from a provider's calls. It covers the count
 * handshake, where OnSetCountItems announces a number and new items fill it, and inserts, updates
 * and deletes found by id or, without an id, by key. It also covers page deletes around a boundary
 * order, the series values kept in the additional data, agreement with a simulated feed, and
 * provider threads sharing a receiver with a copier. Two local helpers read the book through
 * GetBasicDataArray, one as plain records and one as short "side:id" strings.
 */
#include "SheetTestSupport.h"

#include "orderssheet/engine/OSReceiver.h"
#include "platform/modules/CurrentState.h"
#include "providers/simfeed/SimFeed.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using SheetTest::Item;

namespace
{
// Each record becomes its side, a colon and its id, or its key when the id is empty, so a case can
// list a book as "1:5" or "0:k1". The order is whatever GetBasicDataArray gives.
std::vector<std::string> Ids(const OSReceiver& receiver)
{
    std::vector<ItemBasicData> records;
    receiver.GetBasicDataArray(records);
    std::vector<std::string> ids;
    for (const ItemBasicData& record : records)
        ids.push_back(std::to_string(record.side) + ":" + (record.orderId.empty() ? record.orderKey : record.orderId));
    return ids;
}

std::vector<ItemBasicData> Records(const OSReceiver& receiver)
{
    std::vector<ItemBasicData> records;
    receiver.GetBasicDataArray(records);
    return records;
}
}

// Each case runs its steps on a fresh receiver, then checks completion, the expected and received
// counts and the all-deleted flag. A fresh receiver reports -1 as the expected count, since no
// count has been announced.
TEST(OSReceiverTest, CountProtocol)
{
    struct Case
    {
        const char* name;
        std::function<void(OSReceiver&)> steps;
        bool complete;
        int expected;
        int received;
        bool allDeleted;
    };
    const Case cases[] = {
        {"fresh receiver", [](OSReceiver&) {}, false, -1, 0, false},
        {"count 0 completes at once", [](OSReceiver& r) { r.OnSetCountItems(0); }, true, 0, 0, false},
        {"two of three", [](OSReceiver& r) {
             r.OnSetCountItems(3);
             r.OnSetNewItem(Item(0, 10.0, 1.0, "a"));
             r.OnSetNewItem(Item(1, 9.0, 1.0, "b"));
         }, false, 3, 2, false},
        {"a delete while incomplete lowers both counts", [](OSReceiver& r) {
             r.OnSetCountItems(3);
             r.OnSetNewItem(Item(0, 10.0, 1.0, "a"));
             r.OnSetNewItem(Item(1, 9.0, 1.0, "b"));
             // Deleting before the count is reached takes one from both counts: expected 3 becomes
             // 2, received 2 becomes 1.
             r.OnDeleteItem(Item(0, 10.0, 1.0, "a"));
         }, false, 2, 1, false},
        {"one more new item then completes", [](OSReceiver& r) {
             r.OnSetCountItems(3);
             r.OnSetNewItem(Item(0, 10.0, 1.0, "a"));
             r.OnSetNewItem(Item(1, 9.0, 1.0, "b"));
             r.OnDeleteItem(Item(0, 10.0, 1.0, "a"));
             // This new item brings received back to 2, equal to expected 2, so the case ends
             // complete.
             r.OnSetNewItem(Item(0, 10.5, 1.0, "c"));
         }, true, 2, 2, false},
        {"a delete while complete leaves the counts", [](OSReceiver& r) {
             r.OnSetCountItems(1);
             r.OnSetNewItem(Item(0, 10.0, 1.0, "a"));
             // The delete comes after 1 of 1 has arrived, so both counts stay at 1.
             r.OnDeleteItem(Item(0, 10.0, 1.0, "a"));
         }, true, 1, 1, false},
        {"a new count while orders are held", [](OSReceiver& r) {
             r.OnSetCountItems(1);
             r.OnSetNewItem(Item(1, 9.0, 1.0, "a"));
             // The second count drops the held order, so received restarts at 0 and
             // IfAllItemsAreDeleted turns true.
             r.OnSetCountItems(2);
         }, false, 2, 0, true},
        {"a duplicate still counts", [](OSReceiver& r) {
             r.OnSetCountItems(2);
             r.OnSetNewItem(Item(0, 10.0, 1.0, "a"));
             // The repeated id "a" still counts as a second item, so received reaches 2 of 2.
             r.OnSetNewItem(Item(0, 11.0, 2.0, "a"));
         }, true, 2, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OSReceiver receiver;
        c.steps(receiver);
        EXPECT_EQ(receiver.IfItemsCountComplete(), c.complete);
        EXPECT_EQ(receiver.GetExpectedCount(), c.expected);
        EXPECT_EQ(receiver.GetReceivedCount(), c.received);
        EXPECT_EQ(receiver.IfAllItemsAreDeleted(), c.allDeleted);
    }
}

TEST(OSReceiverTest, NewCountEmptiesBothSidesAndResetKeepsTheCount)
{
    OSReceiver receiver;
    receiver.OnSetCountItems(2);
    receiver.OnSetNewItem(Item(0, 10.0, 1.0, "a"));
    receiver.OnSetNewItem(Item(1, 9.0, 1.0, "b"));
    // A count of 0 after two held orders empties both sides and marks the data as modified.
    receiver.OnSetCountItems(0);
    EXPECT_TRUE(Ids(receiver).empty());
    EXPECT_TRUE(receiver.WhetherDataModified());

    // ResetDataState clears the modified, all-deleted and additional-data changed flags but keeps
    // the count, so 0 of 0 stays complete.
    receiver.ResetDataState();
    EXPECT_FALSE(receiver.WhetherDataModified());
    EXPECT_FALSE(receiver.IfAllItemsAreDeleted());
    EXPECT_FALSE(receiver.GetAdditionalDataRef().changed);
    EXPECT_TRUE(receiver.IfItemsCountComplete());
    EXPECT_EQ(receiver.GetExpectedCount(), 0);
}

TEST(OSReceiverTest, KeepsTheFieldsOfAnOrder)
{
    OSReceiver receiver;
    receiver.OnSetCountItems(1);
    // The constructor takes side, order price, sheet price, volume, PEG flag, id and key, in that
    // order, as the checks below show.
    receiver.OnSetNewItem(DataSheetItemBase(1, 9.5, 9.75, 300.0, true, "id", "key"));
    const std::vector<ItemBasicData> records = Records(receiver);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].side, 1);
    EXPECT_EQ(records[0].orderPrice, 9.5);
    EXPECT_EQ(records[0].sheetPrice, 9.75);
    EXPECT_EQ(records[0].volume, 300.0);
    EXPECT_TRUE(records[0].peg);
    EXPECT_EQ(records[0].orderId, "id");
    EXPECT_EQ(records[0].orderKey, "key");
}

TEST(OSReceiverTest, RebuildsTheBookFromOutOfOrderAndDuplicateUpdates)
{
    OSReceiver receiver;
    receiver.OnSetCountItems(2);
    receiver.OnSetNewItem(Item(0, 10.0, 1.0, "b"));
    // A change of an order not seen yet brings it in; the counts are the new items' only.
    receiver.OnUpdateItem(Item(0, 10.5, 7.0, "a"));
    // The update of "a" did not count, so this second new item makes 2 of 2; the repeated "b"
    // replaces the earlier record.
    receiver.OnSetNewItem(Item(0, 11.0, 9.0, "b"));
    EXPECT_TRUE(receiver.IfItemsCountComplete());
    // Gone twice, and gone before it came: nothing more happens.
    receiver.OnDeleteItem(Item(1, 0.0, 0.0, "x"));
    receiver.OnDeleteItem(Item(0, 0.0, 0.0, "a"));
    receiver.OnDeleteItem(Item(0, 0.0, 0.0, "a"));
    // An update of "b" changes its sheet price to 10.25 and its volume to 3.0, the values checked
    // below.
    receiver.OnUpdateItem(Item(0, 10.25, 3.0, "b"));
    // Orders without an id are told apart by key.
    receiver.OnSetNewItem(DataSheetItemBase(1, 9.0, 9.0, 1.0, false, "", "k1"));
    receiver.OnUpdateItem(DataSheetItemBase(1, 9.0, 9.0, 4.0, false, "", "k1"));

    const std::vector<ItemBasicData> records = Records(receiver);
    // "a" is gone, so the book holds "b" on side 0, then the key-only "k1" on side 1 with its
    // updated volume 4.0.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].orderId, "b");
    EXPECT_EQ(records[0].sheetPrice, 10.25);
    EXPECT_EQ(records[0].volume, 3.0);
    EXPECT_EQ(records[1].orderKey, "k1");
    EXPECT_EQ(records[1].volume, 4.0);
}

TEST(OSReceiverTest, OrdersWithAndWithoutIdsMixSafely)
{
    // Keys and ids are never compared with each other, so a record is always found again,
    // also after an update changed the key of one with an id.
    OSReceiver receiver;
    receiver.OnSetCountItems(0);
    const char* keys[] = {"m", "a", "z", "c", "q"};
    for (int i = 0; i < 5; ++i)
    {
        receiver.OnSetNewItem(DataSheetItemBase(0, 10.0 + i, 10.0 + i, 1.0, false, "", keys[i]));
        // Each key is used twice, once by an order without an id and once by an order with one of
        // the ids "b" to "f", giving ten records.
        receiver.OnSetNewItem(DataSheetItemBase(0, 20.0 + i, 20.0 + i, 1.0, false, std::string(1, 'b' + i), keys[i]));
    }
    // The update finds "b" by its id although it now carries the key "zz", so the book still holds
    // ten records.
    receiver.OnUpdateItem(DataSheetItemBase(0, 25.0, 25.0, 2.0, false, "b", "zz"));
    EXPECT_EQ(Records(receiver).size(), 10u);
    for (int i = 0; i < 5; ++i)
    {
        receiver.OnDeleteItem(DataSheetItemBase(0, 0.0, 0.0, 0.0, false, "", keys[i]));
        // The key "?" matches no order, so each delete finds its order by id alone.
        receiver.OnDeleteItem(DataSheetItemBase(0, 0.0, 0.0, 0.0, false, std::string(1, 'b' + i), "?"));
    }
    EXPECT_TRUE(Records(receiver).empty());
}

TEST(OSReceiverTest, AnOrderOfAnUnknownSideCountsButIsNotKept)
{
    OSReceiver receiver;
    receiver.OnSetCountItems(1);
    // Sides 2, -1 and 5 fall outside 0 and 1: the new item still completes the count of 1, but no
    // record is kept and the page delete does nothing.
    receiver.OnSetNewItem(Item(2, 10.0, 1.0, "a"));
    receiver.OnUpdateItem(Item(-1, 10.0, 1.0, "b"));
    receiver.OnDeletePage(Item(5, 10.0, 1.0, "0"));
    EXPECT_TRUE(receiver.IfItemsCountComplete());
    EXPECT_TRUE(Records(receiver).empty());
}

TEST(OSReceiverTest, DeletePage)
{
    // Ids give the set order; keys give the time priority at a price.
    auto bookOf = [](int side) {
        auto receiver = std::make_unique<OSReceiver>();
        receiver->OnSetCountItems(0);
        receiver->OnSetNewItem(DataSheetItemBase(side, 10.5, 10.5, 1.0, false, "1", "k05"));
        receiver->OnSetNewItem(DataSheetItemBase(side, 9.5, 9.5, 1.0, false, "2", "k01"));
        receiver->OnSetNewItem(DataSheetItemBase(side, 10.0, 10.0, 1.0, false, "3", "k02"));
        receiver->OnSetNewItem(DataSheetItemBase(side, 10.0, 10.0, 1.0, false, "4", "k04"));
        receiver->OnSetNewItem(DataSheetItemBase(side, 10.0, 10.0, 1.0, false, "5", "k06"));
        receiver->OnSetNewItem(DataSheetItemBase(side, -20.0, -20.0, 1.0, false, "6", "k03"));
        receiver->OnSetNewItem(DataSheetItemBase(side, -100.0, -100.0, 1.0, false, "7", "k07"));
        receiver->OnSetNewItem(DataSheetItemBase(1 - side, 10.0, 10.0, 1.0, false, "8", "k00"));
        receiver->ResetDataState();
        return receiver;
    };
    struct Case
    {
        const char* name;
        int side;
        std::string boundaryId;
        std::vector<std::string> left;
        bool modified;
    };
    // Traced for the buy side with boundary "4" (10.0, key k04): "1" above 10.0 goes, "3" with the
    // earlier key k02 goes, "4" itself and the specials "6" and "7" go. That leaves "2" at 9.5 and
    // "5" with key k06. The sell side mirrors this below the price. A special boundary, "6" with
    // k03, removes only itself, because "7" has the later key k07.
    const Case cases[] = {
        {"buy side above 10.0, keys up to the boundary's", 1, "4", {"0:8", "1:2", "1:5"}, true},
        {"sell side below 10.0, keys up to the boundary's", 0, "4", {"0:1", "0:5", "1:8"}, true},
        {"a special boundary takes the earlier specials only", 1, "6", {"0:8", "1:1", "1:2", "1:3", "1:4", "1:5", "1:7"},
         true},
        {"id 0 empties the side", 1, "0", {"0:8"}, true},
        {"an id that is no number reads 0", 0, "x", {"1:8"}, true},
        {"an absent boundary changes nothing", 1, "99",
         {"0:8", "1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7"}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto receiver = bookOf(c.side);
        // The boundary is looked up by its id; its key "?" plays no part.
        receiver->OnDeletePage(DataSheetItemBase(c.side, 0.0, 0.0, 0.0, false, c.boundaryId, "?"));
        std::vector<std::string> left = Ids(*receiver);
        // Sorted because the cases list their expected strings in sorted order, not in the
        // receiver's order.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(receiver->WhetherDataModified(), c.modified);
    }
}

TEST(OSReceiverTest, ExtraData)
{
    // The series by their numbers, as a provider built elsewhere sends them: 17 is the first
    // value, 18 the second, 2 the third and 5 the fourth.
    struct Case
    {
        const char* name;
        std::function<void(CurrentState&)> first;
        std::function<void(CurrentState&)> second;
        OSAdditionalData expected;
    };
    // Sets the first three series, leaving the fourth, the opening price, absent.
    const auto all = [](CurrentState& s) {
        s.Set(17, 9.5);
        s.Set(18, 10.5);
        s.Set(2, 10.0);
    };
    // As the cases expect, a price in series 2 zeroes the fourth value and an opening price in
    // series 5 zeroes the third. A present series without a value reads 0, except the price, which
    // goes back to -1. Series absent from a later state keep their earlier values. With nothing
    // ever present, the third and fourth values stay -1.
    const Case cases[] = {
        {"nothing present", [](CurrentState&) {}, [](CurrentState&) {}, {0.0, 0.0, -1.0, -1.0, true}},
        {"all numbers", all, [](CurrentState&) {}, {9.5, 10.5, 10.0, 0.0, true}},
        {"price, then the opening price", [](CurrentState& s) { s.Set(2, 10.0); },
         [](CurrentState& s) { s.Set(5, 9.5); }, {0.0, 0.0, 0.0, 9.5, true}},
        {"the opening price, then the price", [](CurrentState& s) { s.Set(5, 9.5); },
         [](CurrentState& s) { s.Set(2, 10.0); }, {0.0, 0.0, 10.0, 0.0, true}},
        {"series 17 without a value", all, [](CurrentState& s) { s.SetMissing(17); }, {0.0, 10.5, 10.0, 0.0, true}},
        {"series 18 without a value", all, [](CurrentState& s) { s.SetMissing(18); }, {9.5, 0.0, 10.0, 0.0, true}},
        {"values that went missing", all, [](CurrentState& s) {
             s.SetMissing(17);
             s.SetMissing(18);
             s.SetMissing(2);
         }, {0.0, 0.0, -1.0, 0.0, true}},
        {"absent series keep their values", all, [](CurrentState&) {}, {9.5, 10.5, 10.0, 0.0, true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OSReceiver receiver;
        CurrentState first;
        c.first(first);
        receiver.OnSetExtraData(first);
        CurrentState second;
        c.second(second);
        receiver.OnSetExtraData(second);
        // The whole OSAdditionalData is compared, its changed flag included.
        EXPECT_EQ(receiver.GetAdditionalDataRef(), c.expected);
        EXPECT_TRUE(receiver.WhetherDataModified());
    }
}

TEST(OSReceiverTest, FollowsTheSimulatedFeedOrderByOrder)
{
    // One receiver follows every change of the feed; one added later gets the complete book.
    // After the step that delivers it, both hold the same book.
    SimFeedOptions options;
    options.seed = 7;
    options.ticksPerStep = 60;
    // With seed 7 the feed's run repeats, and each step produces 60 ticks.
    SimFeed feed(nullptr, options);
    const Asset asset = feed.Assets().front();
    OSReceiver following;
    ASSERT_TRUE(feed.AddOrdersSheetReceiver(&following, asset));
    const QDateTime start(QDate(2024, 5, 6), QTime(9, 0));
    // Forty steps, one second apart, build up a book that the first receiver follows change by
    // change.
    for (int step = 0; step < 40; ++step)
        feed.Step(NDateTime(start.addSecs(step)));
    OSReceiver late;
    ASSERT_TRUE(feed.AddOrdersSheetReceiver(&late, asset));
    // The step that hands the newly added receiver its complete book.
    feed.Step(NDateTime(start.addSecs(40)));

    EXPECT_TRUE(following.IfItemsCountComplete());
    EXPECT_TRUE(late.IfItemsCountComplete());
    // Holding more than 20 records means the equality below compares a real book, not two empty
    // ones.
    EXPECT_GT(Records(late).size(), 20u);
    EXPECT_EQ(Records(following), Records(late));
    EXPECT_EQ(following.GetAdditionalDataRef().value3, late.GetAdditionalDataRef().value3);
    feed.RemoveOrdersSheetReceiver(&following, asset);
    feed.RemoveOrdersSheetReceiver(&late, asset);
}

TEST(OSReceiverTest, ProviderThreadsAndACopierShareTheReceiver)
{
    OSReceiver receiver;
    receiver.OnSetCountItems(0);
    std::atomic<bool> stop = false;
    std::vector<std::thread> providers;
    for (int t = 0; t < 3; ++t)
    {
        providers.emplace_back([&receiver, t] {
            for (int i = 0; i < 2000; ++i)
            {
                // Ids run over t*100 to t*100+99, so each thread has at most 100 orders and all
                // three at most 300. Threads 0 and 2 share side 0 without sharing ids.
                const std::string id = std::to_string(t * 100 + i % 100);
                receiver.OnSetNewItem(Item(t % 2, 10.0 + i % 7, 1.0, id));
                receiver.OnUpdateItem(Item(t % 2, 10.0 + i % 5, 2.0, id));
                if (i % 3 == 0)
                    receiver.OnDeleteItem(Item(t % 2, 0.0, 0.0, id));
                if (i % 500 == 499)
                    receiver.OnDeletePage(Item(t % 2, 0.0, 0.0, "0"));
                receiver.OnSetExtraData(CurrentState());
            }
        });
    }
    std::thread copier([&] {
        while (!stop.load())
        {
            std::array<std::vector<ItemBasicData>, 2> sides;
            // TakeDataForRefresh fills one vector per side while the providers write, and the book
            // never exceeds the 300 distinct ids.
            receiver.TakeDataForRefresh(sides);
            EXPECT_LE(sides[0].size() + sides[1].size(), 300u);
        }
    });
    for (std::thread& provider : providers)
        provider.join();
    stop.store(true);
    copier.join();
    EXPECT_LE(Records(receiver).size(), 300u);
}
