/*
 * Checks that SpinButtonCtrl attaches to a buddy edit: it shows itself, takes the rightmost kWidth
 * pixels of the edit's rectangle and shrinks the edit by as much, stacks its up button over its
 * down button, and emits Stepped with +1 or −1. Detaching with a null buddy hides it and stops it
 * hearing the edit's keys.
 */
#include "ribbon/controls/SpinButtonCtrl.h"
#include "tests/support/ui/TestApplication.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

TEST(SpinButtonCtrlTest, ItTakesItsBuddysRightEndAndLetsItGoWhenDetached)
{
    TestApplication::Ensure();
    QWidget dialog;
    QLineEdit edit(&dialog);
    edit.setGeometry(10, 20, 80, 22);
    SpinButtonCtrl spin(&dialog);
    // Hidden first, to show that SetBuddy shows it again.
    spin.hide();
    spin.SetBuddy(&edit);
    EXPECT_FALSE(spin.isHidden());
    // For an edit from x 10 to 90, the spin starts at 90 − kWidth where the edit now ends, with
    // the edit's height of 22.
    EXPECT_EQ(spin.geometry(), QRect(90 - SpinButtonCtrl::kWidth, 20, SpinButtonCtrl::kWidth, 22));
    EXPECT_EQ(edit.geometry(), QRect(10, 20, 80 - SpinButtonCtrl::kWidth, 22));
    EXPECT_LE(spin.UpButton()->geometry().bottom(), spin.DownButton()->geometry().top());

    QSignalSpy steps(&spin, &SpinButtonCtrl::Stepped);
    spin.SetBuddy(nullptr);
    EXPECT_TRUE(spin.isHidden());
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_TRUE(steps.isEmpty()) << "a detached spin no longer hears the edit's keys";
}

// Up is +1 and down −1, from the arrows and from the buddy's arrow keys; other keys stay the edit's.
TEST(SpinButtonCtrlTest, ArrowsAndArrowKeysStepByOne)
{
    TestApplication::Ensure();
    QWidget dialog;
    QLineEdit edit(&dialog);
    edit.setGeometry(0, 0, 80, 22);
    SpinButtonCtrl spin(&dialog);
    spin.SetBuddy(&edit);
    QSignalSpy steps(&spin, &SpinButtonCtrl::Stepped);
    spin.UpButton()->click();
    spin.DownButton()->click();
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_Down);
    // The digit key is not the spin's: it reaches the edit as text and emits no step, so there are
    // four steps in all.
    QTest::keyClick(&edit, Qt::Key_5);
    ASSERT_EQ(steps.size(), 4);
    const int expected[] = {1, -1, 1, -1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(steps[i][0].toInt(), expected[i]) << i;
    EXPECT_EQ(edit.text(), QStringLiteral("5"));
}
