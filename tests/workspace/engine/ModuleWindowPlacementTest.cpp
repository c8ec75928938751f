#include "workspace/engine/ModuleWindowPlacement.h"

#include <gtest/gtest.h>

namespace
{
const ModuleWindowPlacement kPlacement({20, 4});
const QRect kArea(0, 0, 1000, 700);

QRect Outer(const QRect& client)
{
    return kPlacement.OuterOf(client);
}
}

TEST(ModuleWindowPlacementTest, TheFrameLiesAroundTheClientAndBack)
{
    const QRect client(100, 100, 300, 200);
    EXPECT_EQ(Outer(client), QRect(96, 76, 308, 228));
    EXPECT_EQ(kPlacement.ClientOf(Outer(client)), client);
}

TEST(ModuleWindowPlacementTest, ANewWindowTakesTheFirstFreeSpotRowByRow)
{
    const QSize natural(300, 200);
    const QRect first = kPlacement.PlaceNew(natural, kArea, {});
    EXPECT_EQ(Outer(first).topLeft(), kArea.topLeft());
    EXPECT_EQ(first.size(), natural);

    // Beside the first, then beside both, then a row lower when the row is full.
    const QRect second = kPlacement.PlaceNew(natural, kArea, {Outer(first)});
    EXPECT_EQ(Outer(second).topLeft(), QPoint(Outer(first).right() + 1, 0));
    const QRect third = kPlacement.PlaceNew(natural, kArea, {Outer(first), Outer(second)});
    EXPECT_EQ(Outer(third).topLeft(), QPoint(Outer(second).right() + 1, 0));
    const QRect fourth = kPlacement.PlaceNew(natural, kArea, {Outer(first), Outer(second), Outer(third)});
    EXPECT_EQ(Outer(fourth).topLeft(), QPoint(0, Outer(first).bottom() + 1));

    // A window narrower than its row's neighbours fills a gap between them.
    const QRect gapLeft(0, 0, 400, 300);
    const QRect gapRight(600, 0, 400, 300);
    const QRect small = kPlacement.PlaceNew(QSize(150, 100), kArea, {gapLeft, gapRight});
    EXPECT_EQ(Outer(small).topLeft(), QPoint(400, 0));
}

TEST(ModuleWindowPlacementTest, WithoutAFreeSpotWindowsCascadeByOneCaptionAndStayWhole)
{
    const std::vector<QRect> full{kArea};
    struct Case
    {
        int windows;
        QSize natural;
    } cases[] = {{1, {300, 200}}, {3, {300, 200}}, {40, {300, 200}}, {2, {990, 690}}, {5, {5000, 5000}}};
    for (const Case& item : cases)
    {
        std::vector<QRect> taken(item.windows, kArea);
        const QRect placed = kPlacement.PlaceNew(item.natural, kArea, taken);
        EXPECT_TRUE(kArea.contains(Outer(placed))) << item.windows << " " << item.natural.width();
        if (Outer(placed).width() < kArea.width() - 20 * item.windows)
            EXPECT_EQ(Outer(placed).topLeft(), QPoint(20 * item.windows, 20 * item.windows)) << item.windows;
    }
    // Larger than the area: as large as the area; smaller: its size (the window's smallest size
    // is the view's to see to).
    EXPECT_EQ(Outer(kPlacement.PlaceNew({5000, 5000}, kArea, full)).size(), kArea.size());
    EXPECT_EQ(kPlacement.PlaceNew({130, 70}, kArea, {}).size(), QSize(130, 70));
}

TEST(ModuleWindowPlacementTest, AMovedWindowKeepsItsCaptionWithinReach)
{
    const QRect outer(0, 0, 400, 300);
    struct Case
    {
        QPoint to;
        QPoint expected;
    } cases[] = {
        {{100, 100}, {100, 100}},                                       // inside: kept
        {{-1000, 50}, {-400 + ModuleWindowPlacement::kReachableCaption, 50}},  // far left
        {{2000, 50}, {1000 - ModuleWindowPlacement::kReachableCaption, 50}},   // far right
        {{100, -50}, {100, 0}},                                         // above: caption in view
        {{100, 5000}, {100, 700 - 24}},                                 // below: caption still seen
        {{700, 500}, {700, 500}},                                       // partly out: allowed
    };
    for (const Case& item : cases)
        EXPECT_EQ(kPlacement.ClampMoved(outer.translated(item.to), kArea).topLeft(), item.expected) << item.to.x();
}

TEST(ModuleWindowPlacementTest, ARestoredWindowIsMovedIntoTheAreaAndShrunkOnlyWhereLonger)
{
    struct Case
    {
        const char* name;
        QRect outer;
        QRect expected;
    } cases[] = {
        {"inside: kept", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"filling the area: kept", kArea, kArea},
        {"past the right edge", {844, 100, 300, 200}, {700, 100, 300, 200}},
        {"past the bottom edge", {100, 650, 300, 200}, {100, 500, 300, 200}},
        {"past the bottom-right corner", {2500, 1800, 300, 200}, {700, 500, 300, 200}},
        {"before the left and top edges", {-150, -40, 300, 200}, {0, 0, 300, 200}},
        {"wider than the area", {200, 100, 1400, 200}, {0, 100, 1000, 200}},
        {"taller than the area, off to the right", {900, 100, 300, 900}, {700, 0, 300, 700}},
        {"larger every way", {-50, -50, 3000, 2000}, kArea},
    };
    for (const Case& item : cases)
    {
        const QRect fitted = ModuleWindowPlacement::FitRestored(item.outer, kArea);
        EXPECT_EQ(fitted, item.expected) << item.name;
        EXPECT_TRUE(kArea.contains(fitted)) << item.name;
    }
    // An area offset from the origin keeps the same rule.
    const QRect area(50, 30, 600, 400);
    EXPECT_EQ(ModuleWindowPlacement::FitRestored({500, 300, 200, 200}, area), QRect(450, 230, 200, 200));
}

// The window takes its minimum size whatever it is given, so it is fitted at that size: moved in
// just so far, and along a side the minimum makes longer than the area it starts at the area's
// edge, its top-left corner inside.
TEST(ModuleWindowPlacementTest, ARestoredWindowIsFittedAtNoLessThanItsMinimumSize)
{
    struct Case
    {
        const char* name;
        QRect outer;
        QSize minimum;
        QRect expected;
    } cases[] = {
        {"narrower and lower than its minimum at the right and bottom edges", {800, 560, 200, 140}, {344, 156},
         {656, 544, 344, 156}},
        {"narrower than its minimum past the right edge", {900, 100, 200, 140}, {344, 100}, {656, 100, 344, 140}},
        {"a minimum below its size changes nothing", {844, 100, 300, 200}, {100, 100}, {700, 100, 300, 200}},
        {"wider than the area, its minimum not", {200, 100, 1400, 200}, {600, 100}, {0, 100, 1000, 200}},
        {"a minimum wider than the area", {300, 100, 200, 200}, {1200, 100}, {0, 100, 1200, 200}},
        {"a minimum taller than the area", {100, 50, 300, 200}, {100, 900}, {100, 0, 300, 900}},
        {"a minimum larger every way, saved past the corner", {2500, 1800, 300, 200}, {1100, 800}, {0, 0, 1100, 800}},
    };
    for (const Case& item : cases)
    {
        const QRect fitted = ModuleWindowPlacement::FitRestored(item.outer, kArea, item.minimum);
        EXPECT_EQ(fitted, item.expected) << item.name;
        EXPECT_TRUE(kArea.contains(fitted.topLeft())) << item.name;
    }
}
