/*
 * Checks how AssetStatisticsWrapper presents one instrument by column: the text and numeric value
 * of each column, what an empty wrapper answers, what Clear keeps, and the order Precedes gives
 * for sorting. Slot fills a wrapper from a shared AssetStatistics in which only the name, change
 * and transaction count vary.
 */
#include "sessionstats/engine/AssetStatisticsWrapper.h"

#include <gtest/gtest.h>
#include <memory>

namespace
{
AssetStatisticsWrapper Slot(const QString& name, double change = 0.0, std::uint32_t transactions = 0)
{
    AssetStatisticsWrapper slot;
    // The three middle figures are fixed so the column test can check their formatting: 5555.5
    // shows as "5555.50", 1234567.4 as "1234567" and 1000.6 rounds to "1001".
    slot.Fill(std::make_shared<AssetStatistics>(name, change, 5555.5, 1234567.4, 1000.6, transactions));
    return slot;
}
}

TEST(AssetStatisticsWrapperTest, TextsAndValuesByColumn)
{
    const AssetStatisticsWrapper slot = Slot(QStringLiteral("PKOBP"), -1.234, 42);
    const struct
    {
        int column;
        const char* text;
        double value;
    } cases[] = {
        {0, "PKOBP", 0.0},  {1, "-1.23%", -1.234},    {2, "5555.50", 5555.5}, {3, "1234567", 1234567.4},
        {4, "1001", 1000.6}, {5, "42", 42.0},        {6, "", 0.0},           {-1, "", 0.0},
    };
    // Columns 6 and -1 lie outside the columns and must give empty text and a zero value. Column 0
    // shows the name as text but also has a zero value.
    for (const auto& c : cases)
    {
        EXPECT_EQ(slot.Text(c.column), QString::fromUtf8(c.text)) << c.column;
        EXPECT_DOUBLE_EQ(slot.Value(c.column), c.value) << c.column;
    }
}

TEST(AssetStatisticsWrapperTest, EmptySlotAnswersNothing)
{
    const AssetStatisticsWrapper empty;
    EXPECT_TRUE(empty.AssetName().isEmpty());
    // kColumns bounds the loop, so every valid column of an empty wrapper is checked for empty
    // text and a zero value.
    for (int column = 0; column < AssetStatisticsWrapper::kColumns; ++column)
    {
        EXPECT_TRUE(empty.Text(column).isEmpty()) << column;
        EXPECT_EQ(empty.Value(column), 0.0) << column;
    }
}

TEST(AssetStatisticsWrapperTest, ClearKeepsTheChangeTime)
{
    AssetStatisticsWrapper slot = Slot(QStringLiteral("A"));
    // MarkChanged stamps 77. Clear must drop the instrument and the changed flag but leave the
    // time at 77.
    slot.MarkChanged(77);
    slot.Clear();
    EXPECT_FALSE(slot.Instrument());
    EXPECT_FALSE(slot.IsChanged());
    EXPECT_EQ(slot.ChangeTime(), 77u);
}

TEST(AssetStatisticsWrapperTest, PrecedesRanksGreaterValuesAndFilledSlotsFirst)
{
    const AssetStatisticsWrapper empty;
    const struct
    {
        AssetStatisticsWrapper first;
        AssetStatisticsWrapper second;
        int column;
        bool precedes;
    } cases[] = {
        {Slot("B"), Slot("A"), 0, true},
        {Slot("A"), Slot("B"), 0, false},
        {Slot("a"), Slot("B"), 0, true},  // case-sensitive: lower case sorts above
        {Slot("A"), Slot("A"), 0, false},
        {Slot("A", 2.0), Slot("B", 1.0), 1, true},
        {Slot("A", 1.0), Slot("B", 1.0), 1, false},
        {Slot("A", 0.0, 10), Slot("B", 0.0, 9), 5, true},
        {Slot("A", 0.0, 9), Slot("B", 0.0, 10), 5, false},
        {Slot("B"), Slot("A"), 6, false},
        {Slot("B"), Slot("A"), -1, false},
        {Slot("A"), empty, 1, true},
        {Slot("A"), empty, 7, true},
        {empty, Slot("A"), 1, false},
        {empty, empty, 1, false},
    };
    // Precedes puts greater values first. On column 0 it compares names case-sensitively, so "B"
    // precedes "A" and "a" precedes "B". Numeric columns compare strictly, so equal values give
    // false. A column outside the range gives false between filled slots, but a filled slot still
    // precedes an empty one, even for column 7. An empty slot never precedes.
    for (const auto& c : cases)
        EXPECT_EQ(AssetStatisticsWrapper::Precedes(c.first, c.second, c.column), c.precedes)
            << c.first.AssetName().toStdString() << " vs " << c.second.AssetName().toStdString() << " column "
            << c.column;
}
