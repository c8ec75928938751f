/*
 * Checks GeneratedAlertTexts, the copy of an alert's name and arguments taken when it fires. A
 * table of edits states which of them leave the copy still describing the alert. A second test
 * checks the held name and associated argument, and the order of the snapshot arguments.
 */
#include "AlertsFixture.h"

#include "alerts/engine/GeneratedAlertTexts.h"

#include <functional>

namespace
{
class GeneratedAlertTextsTest : public AlertsFixture
{
};
}

// The texts of an alert that fired describe it until something they copied changes; a change
// of anything else leaves them in place.
TEST_F(GeneratedAlertTextsTest, DescribeTheirAlertUntilANameOrArgumentTheyCopiedChanges)
{
    // Each case builds a fresh alert of the same shape, takes its texts, applies one change and
    // then asks Describes.
    const struct
    {
        const char* change;
        std::function<void(BLAlert&)> make;
        bool describes;
    } cases[] = {
        {"nothing", [](BLAlert&) {}, true},
        {"the level",
         [](BLAlert& alert) {
             // The level is a constant, not an argument, so the texts still describe the alert.
             alert.BuySide().Expression(0).SetConstant(SimpleExpr::eRight, ConstArgumentValue(7.0, 2));
         },
         true},
        {"the same name again", [](BLAlert& alert) { alert.Properties().SetName(alert.Name()); }, true},
        {"the name", [](BLAlert& alert) { alert.Properties().SetName(QStringLiteral("inny")); }, false},
        {"the associated argument", [](BLAlert& alert) { alert.SetAssociatedArg(Arg(2)); }, false},
        {"a comparison's argument",
         [](BLAlert& alert) { alert.SellSide().Expression(0).SetArgument(SimpleExpr::eLeft, Arg(2)); }, false},
        {"a comparison more", [](BLAlert& alert) { AddExpr(alert.SellSide(), Arg(1), eCmpLess, 1.0); }, false},
        {"the arguments' request", [](BLAlert& alert) { alert.UpdateRequestId(1, 9); }, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.change);
        auto alert = NewAlert(QStringLiteral("alert"));
        alert->SetAssociatedArg(SeriesArg(1, 5));
        AddExpr(alert->BuySide(), SeriesArg(1, 5), eCmpGreater, 10.0);
        AddExpr(alert->SellSide(), Arg(1), eCmpLess, 5.0);
        // The texts are taken before the change, so they hold the original name and arguments.
        const GeneratedAlertTexts texts(*alert);
        c.make(*alert);
        EXPECT_EQ(texts.Describes(*alert), c.describes);
    }
}

TEST_F(GeneratedAlertTextsTest, HoldTheNameAndTheArgumentsInTheOrderOfTheirValues)
{
    auto alert = NewAlert(QStringLiteral("alert"));
    alert->SetAssociatedArg(Arg(3));
    AddExpr(alert->BuySide(), Arg(1), eCmpGreater, 10.0);
    AddExpr(alert->SellSide(), Arg(2), eCmpLess, 5.0);
    const GeneratedAlertTexts texts(*alert);
    EXPECT_EQ(texts.Name(), QStringLiteral("alert"));
    EXPECT_TRUE(texts.Argument() == Arg(3));
    EXPECT_EQ(texts.ArgumentName(), Arg(3).GetArgumentName());
    std::vector<double> values;
    alert->TakeArgumentValues(values);
    // Two comparisons give two snapshot arguments, matching the two values taken; the associated
    // Arg(3) is not among them.
    ASSERT_EQ(texts.SnapshotArguments().size(), 2u);
    EXPECT_EQ(values.size(), 2u);
    // Sell side first.
    EXPECT_TRUE(texts.SnapshotArguments()[0] == Arg(2));
    EXPECT_TRUE(texts.SnapshotArguments()[1] == Arg(1));
}
