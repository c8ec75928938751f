#include "tests/workspace/ui/FrameFixture.h"
#include "tests/workspace/ui/OneModuleDesktop.h"

#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/PlacedFromFileEvent.h"
#include "ribbon/galleries/DynamicGallery.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/engine/PanelStateFiles.h"
#include "workspace/ui/FrameDesktopHost.h"
#include "workspace/ui/ModuleWindowFrame.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/WindowsGalleryHelper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <tuple>

class ModuleWindowArrangementTest : public FrameFixture
{
protected:
    void SetUp() override
    {
        MakeFrame();
        frame->SetSessionLoaded(true);
    }

    FakeModuleWnd* Open(const QString& title)
    {
        auto* window = new FakeModuleWnd(&module, &windowTarget, ActiveView());
        window->setWindowTitle(title);
        window->resize(240, 160);
        window->show();
        window->ForceActivate();
        return window;
    }

    QRect OuterOf(const QWidget* window) const
    {
        return ModuleWindowFrame::Placement(*ActiveView()).OuterOf(window->geometry());
    }

    QStringList StackingTitles() const
    {
        QStringList titles;
        for (ModuleWndBase* window : ActiveView()->GetModuleWindows())
            titles << window->windowTitle();
        return titles;
    }
};

TEST_F(ModuleWindowArrangementTest, NewWindowsOpenAtFreeSpotsInTheirFramesWithoutCoveringEachOther)
{
    ActiveView()->resize(1200, 800);
    std::vector<FakeModuleWnd*> windows;
    for (int i = 0; i < 6; ++i)
        windows.push_back(Open(QStringLiteral("Okno %1").arg(i)));
    for (size_t i = 0; i < windows.size(); ++i)
    {
        EXPECT_TRUE(ActiveView()->rect().contains(OuterOf(windows[i]))) << i;
        EXPECT_EQ(windows[i]->size(), QSize(240, 160));
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(OuterOf(windows[i]).intersects(OuterOf(windows[j]))) << i << " " << j;
        // Each has its frame right under it, around it.
        ModuleWindowFrame* frame = ActiveView()->FrameOf(windows[i]);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_EQ(frame->geometry(), OuterOf(windows[i]));
    }
}

TEST_F(ModuleWindowArrangementTest, TheCaptionMovesTheBorderResizesAndTheCloseButtonClosesTheWindow)
{
    ActiveView()->resize(1200, 800);
    FakeModuleWnd* other = Open(QStringLiteral("Inne"));
    FakeModuleWnd* window = Open(QStringLiteral("Tabela"));
    ModuleWindowFrame* frame = ActiveView()->FrameOf(window);
    ASSERT_NE(frame, nullptr);
    const QRect before = window->geometry();

    // A drag on the caption moves it; a click there activates the window first.
    other->ForceActivate();
    QTest::mousePress(frame, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(this->frame->GetActiveModuleWnd(), window);
    QTest::mouseMove(frame, QPoint(140, 60));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, QPoint(140, 60));
    EXPECT_EQ(window->geometry(), before.translated(100, 50));

    // A drag on the bottom right corner resizes it, not below the smallest size.
    const QPoint corner(frame->width() - 2, frame->height() - 2);
    QTest::mousePress(frame, Qt::LeftButton, {}, corner);
    QTest::mouseMove(frame, corner + QPoint(60, 40));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, corner + QPoint(60, 40));
    EXPECT_EQ(window->size(), before.size() + QSize(60, 40));
    const QPoint newCorner(frame->width() - 2, frame->height() - 2);
    QTest::mousePress(frame, Qt::LeftButton, {}, newCorner);
    QTest::mouseMove(frame, newCorner - QPoint(1000, 1000));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, newCorner - QPoint(1000, 1000));
    EXPECT_EQ(window->size(), ModuleWndBase::kSmallestClient);

    // The close button closes it and the other window becomes the active one.
    const QPoint close = frame->CloseButtonRect().center();
    QTest::mouseClick(frame, Qt::LeftButton, {}, close);
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return this->frame->GetActiveModuleWnd() == other; }));
    EXPECT_FALSE(ActiveView()->FrameOf(window)->isVisible());
}

namespace
{
// A dialog in a panel: commands do not close it; its close box is its cancel.
class DialogWnd : public FakeModuleWnd
{
public:
    using FakeModuleWnd::FakeModuleWnd;
    bool CanBeCloseOnCommand() const override { return false; }
    int cancels = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        ++cancels;
        hide();
    }
};
}

TEST_F(ModuleWindowArrangementTest, ADialogsFrameHasOnlyItsCloseBoxWhichCancelsIt)
{
    ActiveView()->resize(1200, 800);
    auto* dialog = new DialogWnd(&module, &windowTarget, ActiveView());
    dialog->setWindowTitle(QStringLiteral("Definicja alertu"));
    dialog->resize(400, 300);
    dialog->show();
    dialog->ForceActivate();
    ModuleWindowFrame* frame = ActiveView()->FrameOf(dialog);
    ASSERT_NE(frame, nullptr);
    const QRect before = dialog->geometry();

    // Where maximise and minimise stand on other windows, nothing answers.
    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->MaximizeButtonRect().center());
    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->MinimizeButtonRect().center());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), before);
    EXPECT_EQ(dialog->cancels, 0);

    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->CloseButtonRect().center());
    EXPECT_EQ(dialog->cancels, 1);
    EXPECT_TRUE(dialog->isHidden());
}

TEST_F(ModuleWindowArrangementTest, CtrlF4ClosesTheActiveWindowAndTheLastOneLeavesNoContext)
{
    FakeModuleWnd* first = Open(QStringLiteral("Pierwsze"));
    FakeModuleWnd* second = Open(QStringLiteral("Drugie"));
    ASSERT_TRUE(ContextTabShown());

    EXPECT_TRUE(frame->CloseActiveModuleWnd());
    EXPECT_TRUE(second->isHidden());
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame->GetActiveModuleWnd() == first; }));
    EXPECT_TRUE(ContextTabShown());

    // The last window gone: no window is active, no contextual tab stays, commands reach no window.
    delete first;
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return !ContextTabShown(); }));
    EXPECT_EQ(frame->GetActiveModuleWnd(), nullptr);
    EXPECT_FALSE(frame->CloseActiveModuleWnd());
}

TEST_F(ModuleWindowArrangementTest, ClosingTheActiveWindowActivatesTheNextInStackingOrderNotInFocusOrder)
{
    FakeModuleWnd* a = Open(QStringLiteral("A"));
    FakeModuleWnd* b = Open(QStringLiteral("B"));
    FakeModuleWnd* c = Open(QStringLiteral("C"));
    for (FakeModuleWnd* window : {a, b, c})
        window->setFocusPolicy(Qt::StrongFocus);
    QApplication::setActiveWindow(frame.get());
    a->ForceActivate();
    ASSERT_TRUE(a->hasFocus());
    ASSERT_EQ(StackingTitles(), (QStringList{"A", "C", "B"}));

    EXPECT_TRUE(frame->CloseActiveModuleWnd());
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetActiveModuleWnd(), c);
    EXPECT_EQ(StackingTitles().front(), QStringLiteral("C"));
}

TEST_F(ModuleWindowArrangementTest, CtrlTabCyclesThroughEveryWindowInStackingOrder)
{
    Open(QStringLiteral("A"));
    Open(QStringLiteral("B"));
    Open(QStringLiteral("C"));
    ASSERT_EQ(StackingTitles(), (QStringList{"C", "B", "A"}));

    QStringList activated;
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(frame->CycleModuleWnds(false));
        activated << frame->GetActiveModuleWnd()->windowTitle();
    }
    EXPECT_EQ(activated, (QStringList{"B", "A", "C"}));

    activated.clear();
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(frame->CycleModuleWnds(true));
        activated << frame->GetActiveModuleWnd()->windowTitle();
    }
    EXPECT_EQ(activated, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(StackingTitles().front(), QStringLiteral("C"));

    // Through every change of order each frame lies right under its window.
    QCoreApplication::processEvents();
    const QObjectList& children = ActiveView()->children();
    for (ModuleWndBase* window : ActiveView()->GetModuleWindows())
    {
        const qsizetype at = children.indexOf(window);
        ASSERT_GT(at, 0);
        EXPECT_EQ(children[at - 1], ActiveView()->FrameOf(window)) << window->windowTitle().toStdString();
    }
}

TEST_F(ModuleWindowArrangementTest, TheWindowsGalleryListsTheShownWindowsAndBringsTheChosenOneUp)
{
    FakeModuleWnd* buried = Open(QStringLiteral("Wykres KLV"));
    Open(QStringLiteral("Tabela notowań"));
    FakeModuleWnd* hidden = Open(QStringLiteral("Ukryte"));
    hidden->hide();
    FakeModuleWnd* top = Open(QStringLiteral("Szczegóły KLV"));

    WindowsGalleryHelper helper(*frame);
    DynamicGallery gallery(nullptr, 33598);
    helper.Fill(gallery);
    QStringList captions;
    for (int i = 0; i < gallery.GetItemCount(); ++i)
        captions << gallery.GetItem(i)->GetCaption();
    EXPECT_EQ(captions, (QStringList{"Szczegóły KLV", "Tabela notowań", "Wykres KLV"}));
    EXPECT_EQ(gallery.GetCheckedItem(), 0u);

    helper.OnItemExecute(gallery, *gallery.GetItem(2));
    EXPECT_EQ(frame->GetActiveModuleWnd(), buried);
    EXPECT_EQ(ActiveView()->GetModuleWindows().front(), buried);
    EXPECT_NE(frame->GetActiveModuleWnd(), top);
}

TEST_F(ModuleWindowArrangementTest, ADesktopGivesBackEveryWindowsRectangleStateAndStackingOrder)
{
    WindowFileModule files;
    OneModuleDesktop modules(files);
    FrameDesktopHost host(*frame);
    PanelView* view = ActiveView();
    view->resize(1200, 800);
    const QRect rects[] = {{30, 40, 300, 200}, {200, 120, 420, 260}, {500, 60, 250, 380}, {10, 300, 640, 300}};
    for (int i = 0; i < 4; ++i)
    {
        auto* window = new FakeModuleWnd(&files, nullptr, view);
        window->setWindowTitle(QStringLiteral("Okno %1").arg(i));
        window->show();
        window->setGeometry(rects[i]);
    }
    // Raised out of their opening order; one maximised (which comes up), one minimised.
    view->GetModuleWindows()[2]->raise();
    view->GetModuleWindows()[3]->raise();
    view->ToggleMaximized(*view->GetModuleWindows()[1]);
    view->MinimizeWindow(*view->GetModuleWindows()[2]);

    const auto saved = [&] {
        std::vector<std::tuple<QString, QRect, int>> windows;
        for (const IDesktopHost::ModuleWindow& window : host.GetModuleWindows(view))
            windows.emplace_back(window.name, window.rect, window.state.toInt());
        return windows;
    };
    const auto before = saved();
    ASSERT_EQ(std::count_if(before.begin(), before.end(), [](const auto& window) { return std::get<2>(window) != 0; }), 2);
    const QString panel = QDir(home.Path()).filePath(QStringLiteral("Ekran 1.q4s"));
    ASSERT_TRUE(PanelStateFiles::SavePanel(panel, host.GetModuleWindows(view), false));
    for (ModuleWndBase* window : view->GetModuleWindows())
        delete window;

    for (int run = 0; run < 2; ++run)
    {
        std::vector<IDesktopHost::RestoredWindow> restored;
        const auto windowsOfView = [&] {
            std::vector<QWidget*> windows;
            for (ModuleWndBase* window : view->GetModuleWindows())
                windows.push_back(window);
            return windows;
        };
        ASSERT_EQ(PanelStateFiles::RestorePanel(view, panel, modules, {windowsOfView, &restored}), 4);
        host.ArrangeRestoredWindows(view, restored);
        EXPECT_EQ(saved(), before) << run;
        // The maximised one fills the view, the minimised one is a bar along its bottom.
        for (ModuleWndBase* window : view->GetModuleWindows())
        {
            if (window->windowState() & Qt::WindowMaximized)
                EXPECT_EQ(window->geometry(), ModuleWindowFrame::Placement(*view).ClientOf(view->rect())) << run;
            if (PanelView::IsMinimized(*window))
                EXPECT_TRUE(window->isHidden() && view->FrameOf(window)->geometry().bottom() == view->rect().bottom())
                    << run;
        }
        // Saved again, the same windows in the same places and order.
        ASSERT_TRUE(PanelStateFiles::SavePanel(panel, host.GetModuleWindows(view), false));
        for (ModuleWndBase* window : view->GetModuleWindows())
            delete window;
    }
}

TEST_F(ModuleWindowArrangementTest, FramesHideWhileAStyleIsEditedAndComeBackAfter)
{
    FakeModuleWnd* window = Open(QStringLiteral("Tabela"));
    ModuleWindowFrame* windowFrame = ActiveView()->FrameOf(window);
    ASSERT_NE(windowFrame, nullptr);
    ASSERT_TRUE(windowFrame->isVisible());

    // Entering: the window is centred alone; leaving: it returns to its place after the mode ends.
    styleEdit->editedTarget = &windowTarget;
    window->move(300, 200);
    frame->UpdateFrameTitles();
    EXPECT_FALSE(windowFrame->isVisible());
    window->move(20, 40);
    styleEdit->editedTarget = nullptr;
    frame->UpdateFrameTitles();
    EXPECT_TRUE(windowFrame->isVisible());
    EXPECT_EQ(windowFrame->geometry(), OuterOf(window));
}

TEST_F(ModuleWindowArrangementTest, AWindowMaximisesInItsViewMinimisesToABarAndComesBackToItsRectangle)
{
    PanelView* view = ActiveView();
    view->resize(1200, 800);
    FakeModuleWnd* other = Open(QStringLiteral("Inne"));
    FakeModuleWnd* window = Open(QStringLiteral("Tabela"));
    const QRect normal = window->geometry();
    ModuleWindowFrame* windowFrame = view->FrameOf(window);
    ASSERT_NE(windowFrame, nullptr);
    const auto maximized = [view] { return ModuleWindowFrame::Placement(*view).ClientOf(view->rect()); };

    // A double click on the caption maximises it inside its frame, which keeps the caption;
    // it follows the view's size.
    QTest::mouseDClick(windowFrame, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_EQ(window->geometry(), maximized());
    EXPECT_EQ(windowFrame->geometry(), view->rect());
    EXPECT_TRUE(windowFrame->isVisible());
    view->resize(1300, 850);
    EXPECT_EQ(window->geometry(), maximized());
    // Its caption cannot drag it away; the restore button brings its rectangle back.
    QTest::mousePress(windowFrame, Qt::LeftButton, {}, QPoint(40, 10));
    QTest::mouseMove(windowFrame, QPoint(140, 60));
    QTest::mouseRelease(windowFrame, Qt::LeftButton, {}, QPoint(140, 60));
    EXPECT_EQ(window->geometry(), maximized());
    QTest::mouseClick(windowFrame, Qt::LeftButton, {}, windowFrame->MaximizeButtonRect().center());
    EXPECT_EQ(window->geometry(), normal);
    // The key does the same.
    ASSERT_TRUE(frame->ToggleMaximizeActiveModuleWnd());
    EXPECT_EQ(window->geometry(), maximized());
    ASSERT_TRUE(frame->ToggleMaximizeActiveModuleWnd());
    EXPECT_EQ(window->geometry(), normal);

    // Minimised: hidden behind a caption bar at the view's bottom left, the other one active;
    // a second bar goes beside the first.
    QTest::mouseClick(windowFrame, Qt::LeftButton, {}, windowFrame->MinimizeButtonRect().center());
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(windowFrame->isVisible());
    EXPECT_EQ(windowFrame->geometry().bottomLeft(), view->rect().bottomLeft());
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return frame->GetActiveModuleWnd() == other; }));
    ASSERT_TRUE(frame->MinimizeActiveModuleWnd());
    EXPECT_EQ(view->FrameOf(other)->geometry().left(), windowFrame->geometry().right() + 1);

    // The gallery lists both; Ctrl+Tab brings one back to its rectangle and activates it.
    std::vector<PulpitFrame::ShownWindow> shown;
    frame->GetShownWindows(shown);
    EXPECT_EQ(shown.size(), 2u);
    ASSERT_TRUE(frame->CycleModuleWnds(false));
    ModuleWndBase* back = frame->GetActiveModuleWnd();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isHidden());
    EXPECT_FALSE(PanelView::IsMinimized(*back));

    // A double click on the other bar brings it back too; a minimised window closed from its
    // bar is closed for good.
    ModuleWndBase* still = back == window ? static_cast<ModuleWndBase*>(other) : window;
    ModuleWindowFrame* bar = view->FrameOf(still);
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(40, 10));
    EXPECT_FALSE(still->isHidden());
    EXPECT_EQ(still->geometry().size(), QSize(240, 160));
    view->MinimizeWindow(*still);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->CloseButtonRect().center());
    EXPECT_TRUE(still->isHidden());
    EXPECT_FALSE(PanelView::IsOpen(*still));
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(ModuleWindowArrangementTest, AClosedWindowIsLeftOutOfTheSavedPanelAndAMinimisedOneIsKept)
{
    FrameDesktopHost host(*frame);
    FakeModuleWnd* closed = Open(QStringLiteral("Alerty"));
    FakeModuleWnd* minimised = Open(QStringLiteral("Wykres KLV"));
    Open(QStringLiteral("Tabela notowań"));
    ASSERT_TRUE(ActiveView()->CloseWindow(*closed));
    ActiveView()->MinimizeWindow(*minimised);

    QStringList listed;
    for (const IDesktopHost::ModuleWindow& window : host.GetModuleWindows(ActiveView()))
        listed << window.name;
    EXPECT_EQ(listed, (QStringList{"Tabela notowań", "Wykres KLV"}));
}

// Restored windows lie wholly in their view, also while the view still takes its size (the main
// window may be maximised after the desktop was read): moved in, shrunk only when larger, and
// back at the saved place when the view grows again. A window moved since stays where it is.
TEST_F(ModuleWindowArrangementTest, RestoredWindowsLieInTheViewAsItTakesItsSizeUntilTheyAreMoved)
{
    FrameDesktopHost host(*frame);
    PanelView* view = ActiveView();
    view->resize(1200, 800);
    view->BeginRestoringWindows();
    const auto make = [&](const QString& title) {
        auto* window = new FakeModuleWnd(&module, nullptr, view);
        window->setWindowTitle(title);
        window->resize(300, 200);
        window->show();
        return window;
    };
    FakeModuleWnd* right = make(QStringLiteral("Z prawej"));
    FakeModuleWnd* inside = make(QStringLiteral("W środku"));
    FakeModuleWnd* moved = make(QStringLiteral("Przesunięte"));
    FakeModuleWnd* maximised = make(QStringLiteral("Zmaksymalizowane"));
    FakeModuleWnd* wide = make(QStringLiteral("Szerokie"));
    const QRect insideRect(50, 60, 300, 200);
    host.ArrangeRestoredWindows(view, {{right, {1000, 100, 300, 200}, {}},
                                       {inside, insideRect, {}},
                                       {moved, {1100, 500, 300, 200}, {}},
                                       {maximised, {1000, 700, 300, 200}, Qt::WindowMaximized},
                                       {wide, {100, 300, 1500, 200}, {}}});
    const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*view);
    const auto outer = [&](const QRect& client) { return placement.OuterOf(client); };
    const auto expectInside = [&](const char* when) {
        for (const ModuleWndBase* window : {right, inside, maximised, wide})
            EXPECT_TRUE(view->rect().contains(outer(view->NormalRect(*window))))
                << when << ": " << window->windowTitle().toStdString();
        EXPECT_EQ(outer(right->geometry()).right(), view->rect().right()) << when;
        EXPECT_EQ(right->geometry().size(), QSize(300, 200)) << when;
        EXPECT_EQ(outer(wide->geometry()).width(), view->width()) << when;
        EXPECT_EQ(inside->geometry(), insideRect) << when;
        EXPECT_EQ(view->NormalRect(*maximised).size(), QSize(300, 200)) << when;
        EXPECT_TRUE(maximised->windowState() & Qt::WindowMaximized) << when;
    };
    expectInside("restored");
    EXPECT_EQ(right->geometry().top(), 100);
    EXPECT_TRUE(view->rect().contains(outer(moved->geometry())));

    // The user moves one away; then the main window takes a smaller place.
    const QRect movedRect(700, 400, 300, 200);
    moved->setGeometry(movedRect);
    view->resize(900, 600);
    expectInside("smaller view");
    EXPECT_EQ(moved->geometry(), movedRect);

    view->resize(1200, 800);
    expectInside("larger again");
    EXPECT_EQ(right->geometry().top(), 100);
}

// A window its module puts where a window file says comes inside the view, unless a desktop is
// being read, which places its windows once all are open.
TEST_F(ModuleWindowArrangementTest, AWindowPlacedFromAFileLiesInTheViewExceptWhileADesktopIsRead)
{
    PanelView* view = ActiveView();
    view->resize(1200, 800);
    FakeModuleWnd* window = Open(QStringLiteral("Z pliku"));
    const QSize size = window->size();
    window->move(1100, 700);
    PlacedFromFileEvent::Send(*window);
    EXPECT_TRUE(view->rect().contains(OuterOf(window)));
    EXPECT_EQ(OuterOf(window).bottomRight(), view->rect().bottomRight());
    EXPECT_EQ(window->size(), size);

    view->BeginRestoringWindows();
    window->move(1100, 700);
    PlacedFromFileEvent::Send(*window);
    EXPECT_EQ(window->pos(), QPoint(1100, 700));
    view->ArrangeRestored({});
}

// A window its file places before it is first shown keeps that place, moved into the view,
// rather than the spot a new window would take.
TEST_F(ModuleWindowArrangementTest, AWindowPlacedFromAFileBeforeItIsShownKeepsThatPlace)
{
    PanelView* view = ActiveView();
    view->resize(1200, 800);
    auto* window = new FakeModuleWnd(&module, &windowTarget, view);
    window->hide();
    window->setGeometry(1100, 700, 240, 160);
    PlacedFromFileEvent::Send(*window);
    window->show();
    ASSERT_NE(view->FrameOf(window), nullptr);
    EXPECT_EQ(OuterOf(window).bottomRight(), view->rect().bottomRight());
    EXPECT_EQ(window->size(), QSize(240, 160));
}

// A window read back lies wholly in the view at the size it takes: its minimum size when its file
// gives less, or the size it gives itself once placed (as the statistics fit their content). In a
// view smaller than its minimum its top-left corner stays inside. The same whether its own file
// or a desktop places it.
TEST_F(ModuleWindowArrangementTest, AWindowReadBackLiesInTheViewAtTheSizeItTakes)
{
    FrameDesktopHost host(*frame);
    PanelView* view = ActiveView();
    const ModuleWindowPlacement placement = ModuleWindowFrame::Placement(*view);
    const int b = placement.GetMargins().border;
    const int c = placement.GetMargins().caption;
    struct Case
    {
        const char* name;
        QSize view;
        QSize minimum;
        QRect saved;
        // The size the window gives itself once placed; none when empty.
        QSize takes;
        QRect expected;
    } cases[] = {
        {"narrower and lower than its minimum at the right and bottom edges", {1200, 800}, {500, 300},
         {1200 - b - 300, 800 - b - 200, 300, 200}, {}, {1200 - b - 500, 800 - b - 300, 500, 300}},
        {"sizing itself larger at the right and bottom edges", {1200, 800}, {}, {1200 - b - 300, 800 - b - 200, 300, 200},
         {520, 330}, {1200 - b - 520, 800 - b - 330, 520, 330}},
        {"inside, its minimum below its size", {1200, 800}, {200, 100}, {100, 150, 300, 200}, {}, {100, 150, 300, 200}},
        {"in a view smaller than its minimum", {400, 300}, {500, 350}, {200, 150, 300, 200}, {}, {b, c + b, 500, 350}},
        {"sizing itself larger than the view, no minimum", {400, 300}, {}, {50, 60, 200, 100}, {500, 350},
         placement.ClientOf({0, 0, 400, 300})},
    };
    for (const bool byDesktop : {false, true})
    {
        for (const Case& item : cases)
        {
            SCOPED_TRACE(std::string(item.name) + (byDesktop ? ", by a desktop" : ", by its file"));
            view->resize(item.view);
            auto* window = new FakeModuleWnd(&module, &windowTarget, view);
            window->setMinimumSize(item.minimum);
            window->show();
            if (byDesktop)
            {
                view->BeginRestoringWindows();
                host.ArrangeRestoredWindows(view, {{window, item.saved, {}}});
            }
            else
            {
                window->setGeometry(item.saved);
                PlacedFromFileEvent::Send(*window);
            }
            if (item.takes.isValid())
                window->resize(item.takes);
            EXPECT_EQ(window->geometry(), item.expected);
            EXPECT_TRUE(view->rect().contains(OuterOf(window)) || window->size() == item.minimum);
            EXPECT_TRUE(view->rect().contains(OuterOf(window).topLeft()));
            EXPECT_EQ(view->FrameOf(window)->geometry(), OuterOf(window));
            delete window;
        }
    }
}

// A window with a minimum size dragged by its left or top border stops at that size, its right
// and bottom edges where they were, rather than growing back past them.
TEST_F(ModuleWindowArrangementTest, ABorderDragStopsAtTheWindowsMinimumSize)
{
    ActiveView()->resize(1200, 800);
    FakeModuleWnd* window = Open(QStringLiteral("Arkusz"));
    window->setMinimumSize(300, 200);
    window->setGeometry(600, 300, 400, 300);
    ModuleWindowFrame* frame = ActiveView()->FrameOf(window);
    ASSERT_NE(frame, nullptr);
    const QRect before = OuterOf(window);
    const QPoint topLeft(2, 2);
    QTest::mousePress(frame, Qt::LeftButton, {}, topLeft);
    QTest::mouseMove(frame, topLeft + QPoint(500, 500));
    QTest::mouseRelease(frame, Qt::LeftButton, {}, topLeft + QPoint(500, 500));
    EXPECT_EQ(window->size(), QSize(300, 200));
    EXPECT_EQ(OuterOf(window).bottomRight(), before.bottomRight());
}

// A window has one smallest size: what a drag on its border leaves it is what a new window and
// a window read back from a file, by its own file or by a desktop, come at when they would be
// smaller. The same whatever its own minimum, below the shared floor or above it.
TEST_F(ModuleWindowArrangementTest, TheDragANewWindowAndARestoreKeepToOneSmallestSize)
{
    FrameDesktopHost host(*frame);
    PanelView* view = ActiveView();
    view->resize(1200, 800);
    const QSize floor = ModuleWndBase::kSmallestClient;
    struct Case
    {
        const char* name;
        QSize minimum;
        QSize smallest;
    } cases[] = {
        {"no minimum of its own", {}, floor},
        {"narrower and taller than the floor", {floor.width() - 40, floor.height() + 100},
         {floor.width(), floor.height() + 100}},
        {"larger than the floor", {300, 200}, {300, 200}},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(item.name);
        FakeModuleWnd* window = Open(QStringLiteral("Okno"));
        window->setMinimumSize(item.minimum);
        window->setGeometry(400, 300, 500, 400);
        ModuleWindowFrame* windowFrame = view->FrameOf(window);
        ASSERT_NE(windowFrame, nullptr);
        const QPoint corner(windowFrame->width() - 2, windowFrame->height() - 2);
        QTest::mousePress(windowFrame, Qt::LeftButton, {}, corner);
        QTest::mouseMove(windowFrame, corner - QPoint(1000, 1000));
        QTest::mouseRelease(windowFrame, Qt::LeftButton, {}, corner - QPoint(1000, 1000));
        EXPECT_EQ(window->size(), item.smallest);
        EXPECT_EQ(window->SmallestClientSize(), item.smallest);

        for (const QSize saved : {item.smallest, QSize(10, 10)})
        {
            window->setGeometry(QRect(QPoint(200, 150), saved));
            PlacedFromFileEvent::Send(*window);
            EXPECT_EQ(window->geometry(), QRect(QPoint(200, 150), item.smallest)) << "by its file";
            view->BeginRestoringWindows();
            host.ArrangeRestoredWindows(view, {{window, QRect(QPoint(100, 120), saved), {}}});
            EXPECT_EQ(window->geometry(), QRect(QPoint(100, 120), item.smallest)) << "by a desktop";
        }
        delete window;

        auto* fresh = new FakeModuleWnd(&module, &windowTarget, view);
        fresh->setMinimumSize(item.minimum);
        fresh->resize(10, 10);
        fresh->show();
        EXPECT_EQ(fresh->size(), item.smallest) << "a new window";
        delete fresh;
    }
}
