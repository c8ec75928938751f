// The statistics window made through its module: the layout of its panes, the re-layout after a
// style change, its state in window files, and the font commands of its style.

#include "StatisticsUiFixture.h"

#include "platform/base/ColorRef.h"
#include "platform/settings/Settings.h"
#include "platform/toolkit/TableCtrl.h"
#include "sessionstats/ui/OverallWnd.h"
#include "sessionstats/ui/SessionStatisticsTabWnd.h"
#include "sessionstats/ui/SessionStatisticsWindow.h"
#include "sessionstats/ui/SessionStatisticsWindowLink.h"
#include "sessionstats/ui/StyleSessionStatistics.h"
#include "styles/engine/StyleDefaults.h"
#include "styles/engine/StyleTextField.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/TestApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{
class SessionStatisticsWindowTest : public testing::Test, public StatisticsUiFixture
{
protected:
    void SetUp() override
    {
        window = OpenWindow();
        ASSERT_NE(window, nullptr);
    }

    void TearDown() override { module->Shutdown(); }

    int BarHeight() const { return window->Bar().Painter().itemHeight; }

    // As a panel of that size maximises it.
    void MaximiseIn(QWidget& view)
    {
        view.resize(1000, 800);
        window->setParent(&view);
        view.show();
        window->show();
        window->setGeometry(view.rect());
        window->setWindowState(Qt::WindowMaximized);
    }

    // The window as the reader module opens it from the file; null when it does not open.
    static SessionStatisticsWindow* ReadWindowFile(SessionStatisticsModule& reader, const QString& path)
    {
        reader.SetWindowFactory(
            [](SessionStatisticsModule& owner) { return std::make_shared<SessionStatisticsWindowLink>(owner); });
        if (!reader.OpenWindowFromFile(nullptr, path, true))
            return nullptr;
        return static_cast<SessionStatisticsWindow*>(reader.GetWindow());
    }

    TempHome home;
    SessionStatisticsWindow* window = nullptr;
};
}

TEST_F(SessionStatisticsWindowTest, PanesStackAndTheWindowFitsThem)
{
    SessionStatisticsTabWnd& tabs = window->TabWnd();
    EXPECT_EQ(tabs.GetActiveView(), 0);
    const int full = window->height();
    EXPECT_EQ(full, tabs.GetContentHeight() - tabs.GetActiveGridSpareHeight() + BarHeight()
                        + tabs.GetActiveGridSpareHeight());

    // The bar alone, then the frame alone.
    module->ToggleTopPane();
    EXPECT_EQ(window->Bar().geometry().top(), 0);
    EXPECT_EQ(window->height(), BarHeight());

    module->ToggleBottomPane();
    EXPECT_EQ(window->height(), 0);
    EXPECT_FALSE(window->IsSizedByUser());

    module->ToggleTopPane();
    module->ToggleBottomPane();
    EXPECT_EQ(window->height(), full);

    // A new theme shows every pane again.
    module->ToggleTopPane();
    module->ToggleBottomPane();
    module->RestoreDefaults();
    EXPECT_TRUE(module->IsTopPaneVisible());
    EXPECT_TRUE(module->IsBottomPaneVisible());
    EXPECT_EQ(window->height(), full);
}

TEST_F(SessionStatisticsWindowTest, AShorterTabGivesItsSpareHeightToTheBarOrShrinksTheWindow)
{
    SessionStatisticsTabWnd& tabs = window->TabWnd();
    const int full = window->height();
    const int tabHeight = tabs.height();
    tabs.SetActiveView(1);
    const int spare = tabs.GetActiveGridSpareHeight();
    ASSERT_GT(spare, 0);
    EXPECT_EQ(window->height(), full);
    EXPECT_EQ(tabs.height(), tabHeight - spare);
    EXPECT_EQ(window->Bar().height(), BarHeight() + spare);

    module->ToggleBottomPane();
    tabs.SetActiveView(0);
    const int summaryHeight = window->height();
    tabs.SetActiveView(2);
    EXPECT_EQ(window->height(), summaryHeight - spare);
}

TEST_F(SessionStatisticsWindowTest, AStyleChangeIsLaidOutOnTheNextTickNotAtOnce)
{
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    const int width = window->width();
    module->UpdateStyle(StyleBase::kOwnStyleId);
    for (int kind = 0; kind < 4; ++kind)
        module->GetOwnStyle()->GetRelatedStyle(kind)->SetGdiObject(StyleTextField::ParamFont, StyleDefaults::Font(-20));
    module->RefreshStyle();
    EXPECT_TRUE(window->IsLayoutPending());
    EXPECT_EQ(window->width(), width);

    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    EXPECT_FALSE(window->IsLayoutPending());
    EXPECT_GT(window->width(), width);
    // Both grids are as wide as each other, give or take the rounding of each column.
    EXPECT_NEAR(window->TabWnd().Grid(0).GetTotalColumnsWidth(), window->TabWnd().Grid(-1).GetTotalColumnsWidth(), 7);
}

TEST_F(SessionStatisticsWindowTest, AMaximisedWindowKeepsItsStateAndItsGridsShareTheWidth)
{
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    SessionStatisticsTabWnd& tabs = window->TabWnd();
    const int natural = window->width();
    const auto widths = [](const TableCtrl& grid) {
        std::vector<int> columns;
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            columns.push_back(grid.GetColumnWidth(column));
        return columns;
    };
    const std::vector<int> summaryBefore = widths(tabs.Grid(-1));
    const std::vector<int> risesBefore = widths(tabs.Grid(0));

    // As its panel maximises it: the view's size, then the state.
    QWidget view;
    view.resize(natural + 800, 1000);
    window->setParent(&view);
    view.show();
    window->show();
    const QRect normal = window->geometry();
    const QRect panel(0, 20, natural + 700, 900);
    window->setGeometry(panel);
    window->setWindowState(Qt::WindowMaximized);
    // A style change lays the window out again on the next tick.
    module->RefreshStyle();
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    EXPECT_EQ(window->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(window->geometry(), panel);
    EXPECT_EQ(tabs.width(), panel.width());

    for (const auto& [grid, before] : {std::pair{&tabs.Grid(-1), summaryBefore}, std::pair{&tabs.Grid(0), risesBefore}})
    {
        const std::vector<int> after = widths(*grid);
        ASSERT_EQ(after.size(), before.size());
        const int share = 700 / static_cast<int>(before.size());
        for (std::size_t column = 0; column < after.size(); ++column)
            EXPECT_NEAR(after[column] - before[column], share, 2) << "column " << column << " of " << grid->objectName().toStdString();
    }

    // Back to normal, at the rectangle its panel kept for it, it fits its content again.
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(normal);
    window->FitToContent(natural);
    EXPECT_EQ(window->width(), natural);
    EXPECT_EQ(widths(tabs.Grid(-1)), summaryBefore);
    window->setParent(nullptr);
}

// Below the bar a maximised window shows the bar's background, also of a style chosen while it
// is maximised. Read from what reached the screen: a new paint of the whole window would show it
// even when the screen was not told.
TEST_F(SessionStatisticsWindowTest, AMaximisedWindowsFreeAreaTakesTheBackgroundOfAStyleChosenThen)
{
    QWidget view;
    MaximiseIn(view);
    module->UpdateStyle(StyleBase::kOwnStyleId);
    const std::shared_ptr<StyleBase> own = module->GetOwnStyle();
    ASSERT_NE(own, nullptr);
    const QPoint free(500, 790);
    const auto shown = [&] {
        return view.screen()->grabWindow(view.winId()).toImage().pixelColor(free);
    };
    for (const QColor colour : {QColor(255, 255, 255), QColor(0x20, 0x30, 0x40)})
    {
        own->SetValue(StyleSessionStatistics::ParamOverallBkColor, qint32(ColorRef::FromQColor(colour)->Value()));
        module->RefreshStyle();
        window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
        ASSERT_LT(window->Bar().geometry().bottom(), free.y());
        EXPECT_TRUE(TestApplication::ProcessEventsUntil([&] { return shown() == colour; }))
            << colour.name().toStdString() << " wanted, " << shown().name().toStdString() << " shown";
    }
    window->setParent(nullptr);
}

TEST_F(SessionStatisticsWindowTest, TheWindowFileKeepsThePanesTheActiveTabAndTheStyle)
{
    window->TabWnd().SetActiveView(4);
    module->ToggleBottomPane();
    module->ChangeDSParam(0, StyleSessionStatistics::ParamOverallFontCommand, qint32(0x7FFFFFFE));
    const LogFont larger = *module->Style()->GetGdiObject(StyleSessionStatistics::ParamOverallFont).Font();
    const QString path = QDir(home.Path()).filePath(QStringLiteral("okno.q4SS"));
    ASSERT_TRUE(module->SaveWindowToFile(window, path, 0, false));

    SessionStatisticsModule reader(mediator, clock);
    SessionStatisticsWindow* read = ReadWindowFile(reader, path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->TabWnd().GetActiveView(), 4);
    EXPECT_FALSE(reader.IsBottomPaneVisible());
    EXPECT_TRUE(reader.IsTopPaneVisible());
    EXPECT_EQ(*reader.Style()->GetGdiObject(StyleSessionStatistics::ParamOverallFont).Font(), larger);
    reader.Shutdown();
}

// A size the user gave the window, down to the smallest a drag leaves it, is the size it keeps:
// through a theme with larger fonts, a change of tab, and a save to its own file and a load from
// it.
TEST_F(SessionStatisticsWindowTest, ASizeTheUserGaveStaysThroughAThemeAndASaveAndALoad)
{
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    const QSize smallest = window->SmallestClientSize();
    ASSERT_LT(smallest.width(), window->width());
    ASSERT_LT(smallest.height(), window->height());
    const QRect given(QPoint(40, 30), smallest);
    window->setGeometry(given);
    EXPECT_TRUE(window->IsSizedByUser());

    module->UpdateStyle(StyleBase::kOwnStyleId);
    for (int kind = 0; kind < 4; ++kind)
        module->GetOwnStyle()->GetRelatedStyle(kind)->SetGdiObject(StyleTextField::ParamFont, StyleDefaults::Font(-20));
    module->RefreshStyle();
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    EXPECT_EQ(window->geometry(), given) << "after a theme";
    window->TabWnd().SetActiveView(2);
    EXPECT_EQ(window->geometry(), given) << "after a tab";
    EXPECT_EQ(window->Bar().width(), given.width());

    const QString path = QDir(home.Path()).filePath(QStringLiteral("okno.q4SS"));
    ASSERT_TRUE(module->SaveWindowToFile(window, path, 0, false));
    SessionStatisticsModule reader(mediator, clock);
    SessionStatisticsWindow* read = ReadWindowFile(reader, path);
    ASSERT_NE(read, nullptr);
    for (int tick = 0; tick < 2; ++tick)
        read->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    EXPECT_EQ(read->geometry(), given) << "after a load";
    reader.RefreshStyle();
    read->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    EXPECT_EQ(read->geometry(), given) << "after a load and a theme";
    reader.Shutdown();
}

// The user's own choice of panes fits a window he sized, at the width he gave it: the bar alone is
// the bar's height, no pane the frame alone, both panes the height of their content. That size is
// the window's own from then on: a theme keeps fitting it and its file gives it back. A maximised
// window stays maximised.
TEST_F(SessionStatisticsWindowTest, ShowingOrHidingAPaneFitsAWindowTheUserSized)
{
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    const int full = window->height();
    const QRect given(QPoint(40, 30), QSize(window->width() - 30, full + 150));
    window->setGeometry(given);
    ASSERT_TRUE(window->IsSizedByUser());

    module->ToggleTopPane();
    EXPECT_EQ(window->geometry(), QRect(given.topLeft(), QSize(given.width(), BarHeight())));
    EXPECT_EQ(window->Bar().geometry().top(), 0);
    EXPECT_FALSE(window->IsSizedByUser());
    module->ToggleBottomPane();
    EXPECT_EQ(window->geometry(), QRect(given.topLeft(), QSize(given.width(), 0)));
    const QString path = QDir(home.Path()).filePath(QStringLiteral("okno.q4SS"));
    ASSERT_TRUE(module->SaveWindowToFile(window, path, 0, false));
    SessionStatisticsModule reader(mediator, clock);
    SessionStatisticsWindow* read = ReadWindowFile(reader, path);
    ASSERT_NE(read, nullptr);
    read->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    EXPECT_EQ(read->geometry(), window->geometry()) << "after a load";
    reader.Shutdown();

    module->ToggleTopPane();
    module->ToggleBottomPane();
    EXPECT_EQ(window->geometry(), QRect(given.topLeft(), QSize(given.width(), full)));
    module->RefreshStyle();
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    EXPECT_EQ(window->height(), full) << "after a theme";

    QWidget view;
    MaximiseIn(view);
    module->ToggleTopPane();
    EXPECT_EQ(window->windowState(), Qt::WindowMaximized);
    EXPECT_EQ(window->geometry(), view.rect());
    EXPECT_EQ(window->Bar().geometry().top(), 0);
    window->setParent(nullptr);
}

// A window the user made shorter than its grids still shows the whole bar at its bottom, on every
// tab; a tall enough one shows the grids whole again.
TEST_F(SessionStatisticsWindowTest, AShortWindowKeepsTheBarInViewAndCutsTheGrids)
{
    window->show();
    window->OnTimer(SessionStatisticsWindow::kLayoutTimerId);
    const QSize fitted = window->size();
    window->resize(fitted.width(), window->SmallestClientSize().height() + BarHeight());
    for (int tab = 0; tab < 5; ++tab)
    {
        window->TabWnd().SetActiveView(tab);
        const QRect bar = window->Bar().geometry();
        EXPECT_EQ(bar.bottom(), window->height() - 1) << tab;
        EXPECT_GE(bar.height(), BarHeight()) << tab;
        EXPECT_EQ(window->TabWnd().geometry().bottom(), bar.top() - 1) << tab;
    }
    window->resize(fitted);
    SessionStatisticsTabWnd& tabs = window->TabWnd();
    EXPECT_EQ(tabs.height(), tabs.GetContentHeight() - tabs.GetActiveGridSpareHeight());
}

TEST_F(SessionStatisticsWindowTest, FontCommandsChangeTheEditedFontsAndMarkThem)
{
    const LogFont before = *module->Style()->GetGdiObject(StyleSessionStatistics::ParamOverallFont).Font();
    module->ChangeDSParam(0, StyleSessionStatistics::ParamOverallFontCommand, qint32(0x7FFFFFFE));
    const std::shared_ptr<StyleBase> own = module->GetOwnStyle();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetGdiObject(9).Font()->lfHeight, before.lfHeight - 1);
    EXPECT_TRUE(own->IsChangedParameter(StyleSessionStatistics::ParamOverallFontCommand));

    module->ChangeDSParam(2, 12, qint32(0x7FFFFFFD));
    const LogFont falls = *own->GetRelatedStyle(1)->GetGdiObject(StyleTextField::ParamFont).Font();
    const LogFont rises = *own->GetRelatedStyle(0)->GetGdiObject(StyleTextField::ParamFont).Font();
    EXPECT_EQ(std::abs(falls.lfHeight), std::abs(rises.lfHeight) - 1);
    EXPECT_TRUE(own->GetRelatedStyle(1)->IsChangedParameter(StyleTextField::ParamFont));

    module->ChangeDSParam(0, StyleSessionStatistics::ParamOverallFontCommand, qint32(0x7FFFFFFF));
    EXPECT_EQ(*own->GetGdiObject(9).Font(), before);
    EXPECT_FALSE(own->IsChangedParameter(StyleSessionStatistics::ParamOverallFontCommand));

    EXPECT_EQ(module->GetStyleToEdit(own, 3), own->GetRelatedStyle(2));
    EXPECT_EQ(module->GetStyleToEdit(own, 5), nullptr);
}

TEST_F(SessionStatisticsWindowTest, ClosingTheWindowLetsTheModuleMakeANewOne)
{
    delete window;
    EXPECT_EQ(module->GetWindow(), nullptr);
    ASSERT_TRUE(module->EnsureWindow(nullptr));
    EXPECT_NE(module->GetWindow(), nullptr);
}

// A window narrower than its tabs shortens their captions with "…": the chosen tab stands whole
// left of the scroll arrows instead of showing a caption cut mid-word under them.
TEST_F(SessionStatisticsWindowTest, ANarrowWindowShortensTheTabsCaptionsInsteadOfCuttingOne)
{
    auto* bar = window->TabWnd().findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    window->show();
    for (const int tab : {0, 4})
    {
        bar->setCurrentIndex(tab);
        window->resize(130, window->height());
        QCoreApplication::processEvents();
        ASSERT_LT(bar->width(), 200);
        int arrows = bar->width();
        for (const QToolButton* button : bar->findChildren<QToolButton*>())
            if (button->isVisible())
                arrows = std::min(arrows, button->x());
        EXPECT_LE(bar->tabRect(tab).left(), arrows) << "tab " << tab;
        EXPECT_LE(bar->tabRect(tab).right(), arrows - 1) << "tab " << tab << " in a bar of " << bar->width() << " px";
    }
}
