// Activation, Ctrl+Tab, minimising and restoring move the focus and the stacking of the windows
// they act on and of no other: after each, the focused window is the one on top and the one the
// ribbon's context follows. Each window holds a control that takes the focus, as the real ones
// do, so Qt's own moves of the focus would land in some window and bring it up.

#include "tests/workspace/ui/FrameFixture.h"

#include "platform/modules/ModuleWndBase.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace
{
class ModuleWindowFocusTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        MakeFrame();
        frame->SetSessionLoaded(true);
        ActiveView()->resize(1200, 800);
        QApplication::setActiveWindow(frame.get());
        // Opened in this order, so the tab chain runs A, B, C, D.
        for (const char* title : {"A", "B", "C", "D"})
            windows[title] = Open(QString::fromLatin1(title));
    }

    FakeModuleWnd* Open(const QString& title)
    {
        auto* window = new FakeModuleWnd(&module, &windowTarget, ActiveView());
        window->setWindowTitle(title);
        window->setFocusPolicy(Qt::StrongFocus);
        auto* edit = new QLineEdit(window);
        edit->setGeometry(10, 10, 100, 24);
        window->resize(240, 160);
        window->show();
        window->ForceActivate();
        return window;
    }

    // Raised in this order: the last one on top.
    void Stack(const QStringList& bottomToTop)
    {
        for (const QString& title : bottomToTop)
            windows[title]->ForceActivate();
        ASSERT_EQ(frame->GetActiveModuleWnd(), windows[bottomToTop.back()]);
    }

    QStringList Stacking() const
    {
        QStringList titles;
        for (ModuleWndBase* window : ActiveView()->GetModuleWindows())
            if (!window->isHidden())
                titles << window->windowTitle();
        return titles;
    }

    QString Focused() const
    {
        const ModuleWndBase* window = ModuleWndBase::Of(QApplication::focusWidget());
        return window ? window->windowTitle() : QString();
    }

    QString Active() const
    {
        const ModuleWndBase* window = frame->GetActiveModuleWnd();
        return window ? window->windowTitle() : QString();
    }

    // Once the events are through: the stacking, the top window focused and active.
    void ExpectSettled(const QStringList& stacking, const char* step)
    {
        TestApplication::ProcessEventsUntil([&] { return Stacking() == stacking && Focused() == stacking.front(); });
        EXPECT_EQ(Stacking(), stacking) << step;
        EXPECT_EQ(Focused(), stacking.front()) << step;
        EXPECT_EQ(Active(), stacking.front()) << step;
        EXPECT_TRUE(ContextTabShown()) << step;
    }

    std::map<QString, FakeModuleWnd*> windows;
};
}

TEST_F(ModuleWindowFocusTest, MinimisingTheTopWindowHandsTheFocusToTheNextInStackingNotInTheTabChain)
{
    // The tab chain after B leads to C, the stacking to A.
    ASSERT_NO_FATAL_FAILURE(Stack({"D", "C", "A", "B"}));
    windows["B"]->findChild<QLineEdit*>()->setFocus();
    ASSERT_EQ(Focused(), QStringLiteral("B"));

    ModuleWindowFrame* bar = ActiveView()->FrameOf(windows["B"]);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->MinimizeButtonRect().center());
    ASSERT_TRUE(windows["B"]->isHidden());
    ExpectSettled({"A", "C", "D"}, "minimise");

    // The key does the same.
    ASSERT_TRUE(frame->MinimizeActiveModuleWnd());
    ExpectSettled({"C", "D"}, "Ctrl+F9");
}

TEST_F(ModuleWindowFocusTest, ADoubleClickOnAMinimisedBarBringsThatWindowUpFocusedAndActive)
{
    ASSERT_NO_FATAL_FAILURE(Stack({"D", "A", "C", "B"}));
    ActiveView()->MinimizeWindow(*windows["B"]);
    ExpectSettled({"C", "A", "D"}, "minimise");
    windows["C"]->findChild<QLineEdit*>()->setFocus();

    ModuleWindowFrame* bar = ActiveView()->FrameOf(windows["B"]);
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(30, 10));
    ExpectSettled({"B", "C", "A", "D"}, "restore");

    // The restore button of a bar does the same.
    ActiveView()->MinimizeWindow(*windows["A"]);
    ExpectSettled({"B", "C", "D"}, "minimise A");
    ModuleWindowFrame* other = ActiveView()->FrameOf(windows["A"]);
    QTest::mouseClick(other, Qt::LeftButton, {}, other->MinimizeButtonRect().center());
    ExpectSettled({"A", "B", "C", "D"}, "restore A");
}

TEST_F(ModuleWindowFocusTest, CtrlTabBringsUpOnlyTheNextWindowAndARunReachesEveryWindow)
{
    ASSERT_NO_FATAL_FAILURE(Stack({"A", "B", "C", "D"}));
    ExpectSettled({"D", "C", "B", "A"}, "start");

    QTest::keyClick(frame.get(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectSettled({"C", "D", "B", "A"}, "first");
    QTest::keyClick(frame.get(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectSettled({"B", "C", "D", "A"}, "second");
    QTest::keyClick(frame.get(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectSettled({"A", "B", "C", "D"}, "third");
    QTest::keyClick(frame.get(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectSettled({"D", "A", "B", "C"}, "round");
    QTest::keyClick(frame.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectSettled({"A", "D", "B", "C"}, "back");

    // A click elsewhere starts a new run from the stacking as it is.
    QTest::mouseClick(windows["C"], Qt::LeftButton, {}, QPoint(150, 100));
    ExpectSettled({"C", "A", "D", "B"}, "click");
    QTest::keyClick(frame.get(), Qt::Key_Tab, Qt::ControlModifier);
    ExpectSettled({"A", "C", "D", "B"}, "after click");
}

TEST_F(ModuleWindowFocusTest, AClickOnAWindowOrItsCaptionBringsOnlyThatWindowUp)
{
    ASSERT_NO_FATAL_FAILURE(Stack({"A", "B", "C", "D"}));
    QTest::mouseClick(windows["B"], Qt::LeftButton, {}, QPoint(150, 100));
    ExpectSettled({"B", "D", "C", "A"}, "window");
    ModuleWindowFrame* caption = ActiveView()->FrameOf(windows["A"]);
    QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(30, 10));
    ExpectSettled({"A", "B", "D", "C"}, "caption");
    // A click into a window's own control activates it too.
    QTest::mouseClick(windows["C"]->findChild<QLineEdit*>(), Qt::LeftButton);
    ExpectSettled({"C", "A", "B", "D"}, "control");
}
