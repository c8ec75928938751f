/*
 * Checks that StoredColumnWidth::Read accepts only a whole number from 16 to 7680 and gives no
 * width for anything else, a missing value included.
 */
#include "platform/settings/Settings.h"
#include "platform/settings/StoredColumnWidth.h"

#include <gtest/gtest.h>

#include <optional>

TEST(StoredColumnWidthTest, OnlyAWholeNumberOfPixelsAColumnCanHaveIsAWidth)
{
    const struct
    {
        const char* stored;
        std::optional<int> width;
    } cases[] = {
        {"120", 120},          {"16", 16},           {"7680", 7680},           {"0", std::nullopt},
        {"-500", std::nullopt}, {"15", std::nullopt}, {"100000", std::nullopt}, {"7681", std::nullopt},
        {"abc", std::nullopt},  {"12.5", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases)
    {
        Settings node;
        node["Width"] = c.stored;
        // The bounds traced: 15 and 7681 sit one outside each end and fail, as do fractions, text
        // and an empty value.
        EXPECT_EQ(StoredColumnWidth::Read(node["Width"]), c.width) << c.stored;
    }
    const Settings empty;
    EXPECT_EQ(StoredColumnWidth::Read(empty["Width"]), std::nullopt) << "missing";
}
