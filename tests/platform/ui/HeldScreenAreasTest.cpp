#include "platform/ui/HeldScreenAreas.h"

#include <gtest/gtest.h>

// A message's rectangle keeps out of the alert popups held at the bottom right: above them
// where the work area has room, else left of them, else where it was asked to stand.
TEST(HeldScreenAreasTest, ARectangleMovesClearOfTheHeldAreas)
{
    const QRect work(0, 0, 1600, 1000);
    // A sell and a buy popup side by side, and one higher up at the left.
    const std::vector<QRect> held = {QRect(1449, 783, 131, 182), QRect(1302, 783, 131, 182), QRect(0, 0, 131, 182)};
    struct Case
    {
        const char* what;
        QRect rect;
        QRect expected;
    };
    const Case cases[] = {
        {"meets none", QRect(900, 860, 332, 110), QRect(900, 860, 332, 110)},
        {"over both", QRect(1266, 860, 332, 110), QRect(1266, 783 - 4 - 110, 332, 110)},
        {"reaches their top row", QRect(1266, 674, 332, 110), QRect(1266, 783 - 4 - 110, 332, 110)},
        {"no room above", QRect(1000, 190, 332, 810), QRect(1302 - 4 - 332, 190, 332, 810)},
        {"no room at all", QRect(0, 0, 1600, 1000), QRect(0, 0, 1600, 1000)},
    };
    for (const Case& c : cases)
    {
        const QRect placed = HeldScreenAreas::KeepClear(c.rect, held, work, 4);
        EXPECT_EQ(placed, c.expected) << c.what;
        if (placed != c.rect)
        {
            for (const QRect& area : held)
                EXPECT_FALSE(placed.intersects(area)) << c.what;
            EXPECT_TRUE(work.contains(placed)) << c.what;
        }
    }
}

TEST(HeldScreenAreasTest, AnAreaIsHeldUntilItsHolderReleasesIt)
{
    const int first = 0;
    const int second = 0;
    HeldScreenAreas::Hold(&first, QRect(0, 0, 10, 10));
    HeldScreenAreas::Hold(&second, QRect(20, 0, 10, 10));
    HeldScreenAreas::Hold(&first, QRect(40, 0, 10, 10));
    EXPECT_EQ(HeldScreenAreas::Areas().size(), 2u);
    HeldScreenAreas::Release(&first);
    ASSERT_EQ(HeldScreenAreas::Areas().size(), 1u);
    EXPECT_EQ(HeldScreenAreas::Areas().front(), QRect(20, 0, 10, 10));
    HeldScreenAreas::Release(&second);
    EXPECT_TRUE(HeldScreenAreas::Areas().empty());
}
