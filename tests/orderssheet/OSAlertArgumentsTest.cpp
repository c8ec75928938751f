#include "SheetTestSupport.h"

#include "orderssheet/engine/OSAlertArguments.h"
#include "orderssheet/engine/OSAlertReporter.h"
#include "orderssheet/engine/OrdersSheetAssetInstance.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "platform/modules/AlertExprArgList.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using SheetTest::Record;

namespace
{

AlertExprArgDesc SheetArg(std::uint32_t id, const QString& instrument = QStringLiteral("TEST"))
{
    return AlertExprArgDesc(OSAlertReporter::kModuleName, id, QStringLiteral("arg %1").arg(id), QStringLiteral("opis"),
                            instrument);
}

class OSAlertArgumentsTest : public ::testing::Test
{
protected:
    // Both data sets refreshed on the book.
    void Refresh(std::vector<ItemBasicData> book)
    {
        for (TableDataSetOrdersSheet* dataSet : {supply, demand})
        {
            std::vector<ItemBasicData> records = book;
            dataSet->SetBasicDataArray(records);
            ASSERT_TRUE(dataSet->ActualizeData({0.0, 0.0, 10.0, -1.0, true}));
        }
    }
    // The sells and the same orders as buys.
    static std::vector<ItemBasicData> Book(std::vector<ItemBasicData> sells)
    {
        std::vector<ItemBasicData> records = sells;
        for (ItemBasicData record : sells)
        {
            record.side = 1;
            record.orderKey += "b";
            records.push_back(record);
        }
        return records;
    }
    // Argument id -> value and precision of the list.
    static std::map<std::uint32_t, std::pair<double, int>> Values(const std::shared_ptr<const AlertExprArgList>& list,
                                                                  const OleDate& time)
    {
        std::map<std::uint32_t, std::pair<double, int>> values;
        for (std::size_t i = 0; list && i < list->ArgumentsCount(); ++i)
        {
            EXPECT_EQ(list->ArgValue(i).Timestamp(), time);
            values[list->ArgDescription(i).GetBaseArgumentSourceID()] = {list->ArgValue(i).Value(),
                                                                          list->ArgValue(i).Precision()};
        }
        return values;
    }

    SheetTest::SheetProvider provider;
    std::shared_ptr<Asset> asset = std::make_shared<Asset>(&provider, QStringLiteral("PLTEST000001"),
                                                           QStringLiteral("TEST"), QStringLiteral("Test"),
                                                           QStringLiteral("GPW"));
    OrdersSheetAssetInstance instance{asset};
    TableDataSetOrdersSheet* supply = instance.GetDataSet(0);
    TableDataSetOrdersSheet* demand = instance.GetDataSet(1);
    OSAlertArguments arguments{nullptr};
    const OleDate time{QDate(2026, 12, 10), QTime(10, 15, 30)};
};

// Each argument id of the sheet reads its column of its side's row numbered 1 (the order or the
// price line that trades first) in its mode; ids that name no column get nothing, nor do the
// arguments of another instrument; an unchanged value is not handed on again.
TEST_F(OSAlertArgumentsTest, EachIdReadsItsCellOfTheFirstPriorityRow)
{
    struct Case
    {
        std::uint32_t id;
        double value;
        int precision;
    };
    const Case cases[] = {
        {1, 10.0, 2},   {2, 10.0, 2},   {3, 100.0, 0}, {4, 1000.0, 2}, {12, 10.0, 2}, {13, 120.0, 0}, {14, 1200.0, 2},
        {19, 11.0, 2},  {20, 11.0, 2},  {21, 50.0, 0}, {22, 550.0, 2}, {30, 11.0, 2}, {31, 50.0, 0}, {32, 550.0, 2},
    };
    std::map<std::uint32_t, std::pair<double, int>> expected;
    for (const Case& c : cases)
    {
        arguments.AddArgumentUsage(SheetArg(c.id));
        expected[c.id] = {c.value, c.precision};
    }
    for (const std::uint32_t none : {0u, 5u, 11u, 15u, 18u, 23u, 29u, 33u})
    {
        EXPECT_FALSE(OSAlertArguments::CellOf(none)) << none;
        arguments.AddArgumentUsage(SheetArg(none));
    }
    arguments.AddArgumentUsage(SheetArg(2, QStringLiteral("INNY")));

    Refresh(Book({Record(0, 10.0, 100.0, "k1"), Record(0, 11.0, 50.0, "k2"), Record(0, 10.0, 20.0, "k3")}));
    EXPECT_EQ(Values(arguments.ChangedValues(QStringLiteral("TEST"), *supply, *demand, time), time), expected);
    EXPECT_EQ(arguments.ChangedValues(QStringLiteral("TEST"), *supply, *demand, time), nullptr);

    // An order without a limit price leads: its price is the special price, and it has no value.
    Refresh(Book({Record(0, 10.0, 100.0, "k1"), Record(0, ItemBasicData::kSpecialPriceA, 5.0, "k4")}));
    const auto changed = Values(arguments.ChangedValues(QStringLiteral("TEST"), *supply, *demand, time), time);
    EXPECT_EQ(changed.at(2), (std::pair{ItemBasicData::kSpecialPriceA, 2}));
    EXPECT_EQ(changed.at(3), (std::pair{5.0, 0}));
    EXPECT_FALSE(changed.contains(4));
}

// Usage is counted: the values stop with the last user.
TEST_F(OSAlertArgumentsTest, ValuesStopWithTheLastUser)
{
    arguments.AddArgumentUsage(SheetArg(2));
    arguments.AddArgumentUsage(SheetArg(2));
    arguments.RemoveArgumentUsage(SheetArg(2));
    EXPECT_EQ(arguments.UsageCount(SheetArg(2)), 1);
    Refresh(Book({Record(0, 10.0, 100.0, "k1")}));
    EXPECT_EQ(Values(arguments.ChangedValues(QStringLiteral("TEST"), *supply, *demand, time), time).size(), 1u);
    arguments.RemoveArgumentUsage(SheetArg(2));
    Refresh(Book({Record(0, 12.0, 100.0, "k1")}));
    EXPECT_EQ(arguments.ChangedValues(QStringLiteral("TEST"), *supply, *demand, time), nullptr);
}

}
