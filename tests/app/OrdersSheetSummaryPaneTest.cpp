// The sheet's summary panes as the window sizes them: no text over another, none cut at the
// pane's edge or clipped by its label, from the smallest window to the default one and as the
// window shows again after another window's style editing; and the supply's rows standing on the
// price line however few they are.

#include "app/ApplicationStylesQ4Classic.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "modulelibs/windows/FeedWindow.h"
#include "orderssheet/engine/TableDataSetOrdersSheet.h"
#include "orderssheet/ui/OSContextMenu.h"
#include "orderssheet/ui/OrderSheetDlgContainer.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "platform/modules/TransactionsMonitorConsumer.h"
#include "platform/ui/CmdTarget.h"
#include "ribbon/controls/TransparentGroupBoxCtrl.h"
#include "styles/engine/StyleTransactionsMonitor.h"
#include "styles/engine/StylesContainer.h"
#include "styles/ui/StyleEditListCmdIds.h"
#include "styles/ui/StyleEditModeHandler.h"
#include "tests/app/OrdersSheetWindowFixture.h"
#include "workspace/ui/PulpitFrame.h"

#include <QLabel>
#include <QScrollBar>
#include <QStyle>

#include <string>
#include <vector>

namespace
{
struct ShownText
{
    QString text;
    QRect rect;
};

// Every text the pane shows, where it stands in the pane. A text cut by the pane's edge or by
// its own label fails.
std::vector<ShownText> TextsOf(const OrderSheetDlgContainer& pane, const std::string& where)
{
    std::vector<ShownText> texts;
    const QWidget& host = *pane.GetHost();
    if (!host.isVisibleTo(&pane))
        return texts;
    const QRect shown(host.mapTo(&pane, QPoint(0, 0)), host.size());
    const auto add = [&](const QString& text, const QRect& rect) {
        if (!rect.intersects(shown))
            return;
        EXPECT_TRUE(shown.contains(rect)) << where << ": \"" << text.toStdString() << "\" cut at the pane's edge";
        texts.push_back({text, rect});
    };
    for (const TransparentGroupBoxCtrl* box : pane.GetSummary()->findChildren<TransparentGroupBoxCtrl*>())
    {
        if (!box->isVisibleTo(&pane))
            continue;
        add(box->title(), QRect(box->mapTo(&pane, box->TitleRect().topLeft()), box->TitleRect().size()));
        for (const QLabel* label : box->findChildren<QLabel*>())
        {
            if (!label->isVisibleTo(&pane) || label->text().isEmpty())
                continue;
            const QSize size = label->fontMetrics().size(Qt::TextSingleLine, label->text());
            const QRect inLabel = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), size, label->contentsRect());
            EXPECT_TRUE(label->contentsRect().contains(inLabel))
                << where << ": \"" << label->text().toStdString() << "\" clipped by its label";
            add(label->text(), inLabel.translated(label->mapTo(&pane, QPoint(0, 0))));
        }
    }
    return texts;
}

void ExpectNoTextOverAnother(const OrderSheetMainDlg& window, const std::string& where)
{
    for (int side : {0, 1})
    {
        const std::vector<ShownText> texts = TextsOf(window.Panes().Summary(side), where);
        for (std::size_t first = 0; first < texts.size(); ++first)
            for (std::size_t second = first + 1; second < texts.size(); ++second)
                EXPECT_FALSE(texts[first].rect.intersects(texts[second].rect))
                    << where << " side " << side << ": \"" << texts[first].text.toStdString() << "\" over \""
                    << texts[second].text.toStdString() << "\"";
    }
}

void Settle()
{
    TestApplication::ProcessEventsUntil([] { return false; }, 50);
}

TEST_F(OrdersSheetWindowTest, TheSummaryTextsStandApartFromTheSmallestWindowToTheDefaultOne)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    Settle();
    const QSize standard = window->size();
    ExpectNoTextOverAnother(*window, "default");
    for (int side : {0, 1})
    {
        const SummaryInfoDlg& summary = *window->Panes().Summary(side).GetSummary();
        EXPECT_TRUE(summary.IsGroupShown(SummaryInfoDlg::kGroupA) && summary.IsGroupShown(SummaryInfoDlg::kGroupB))
            << "side " << side << ": both groups whole at the default size";
    }

    const QSize smallest = window->minimumSize().expandedTo(window->minimumSizeHint());
    for (int height = smallest.height(); height <= standard.height(); height += 24)
    {
        window->resize(smallest.width(), height);
        Settle();
        ExpectNoTextOverAnother(*window, "height " + std::to_string(window->height()));
    }
    window->resize(smallest);
    Settle();
    ExpectNoTextOverAnother(*window, "smallest");
}

// A theme's look changes the summary's fonts and frames: in each its two groups stand whole, their
// texts apart, in the window as it opens.
class OrdersSheetSummaryThemesTest : public OrdersSheetWindowTest
{
protected:
    ~OrdersSheetSummaryThemesTest() override { StylesContainer::Release(); }
};

TEST_F(OrdersSheetSummaryThemesTest, InEveryThemeBothSummariesShowBothGroupsApart)
{
    const auto expectWhole = [](const OrderSheetMainDlg& window, const std::string& where) {
        ExpectNoTextOverAnother(window, where);
        for (int side : {0, 1})
        {
            const SummaryInfoDlg& summary = *window.Panes().Summary(side).GetSummary();
            EXPECT_TRUE(summary.IsGroupShown(SummaryInfoDlg::kGroupA) && summary.IsGroupShown(SummaryInfoDlg::kGroupB))
                << where << " side " << side;
        }
    };
    ASSERT_NE(OpenOn(asset), nullptr);
    for (const char* theme : {"Jasny", "Srebrny", "Czarny"})
    {
        // The open window takes the theme at its size, then a new one opens in it.
        ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().SelectStyleByName(QString::fromUtf8(theme));
        Settle();
        expectWhole(*sheets->GetCurrentWindow(), std::string(theme) + " loaded");
        sheets->CloseAllWindows();
        OrderSheetMainDlg* window = OpenOn(asset);
        ASSERT_NE(window, nullptr) << theme;
        Settle();
        expectWhole(*window, std::string(theme) + " opened");
    }
}

// How a style editing ends.
struct Leaving
{
    const char* name;
    std::uint32_t command;
};

void PrintTo(const Leaving& leaving, std::ostream* out)
{
    *out << leaving.name;
}

class OrdersSheetSummaryAfterStyleEditTest : public OrdersSheetWindowTest, public ::testing::WithParamInterface<Leaving>
{
};

// Style editing hides the sheet beside the edited monitor while the sheet's figures keep coming.
// However the editing ends, the sheet shows again with every summary number written for its
// place: none under its label, none cut, not even before the next figures come.
TEST_P(OrdersSheetSummaryAfterStyleEditTest, TheSheetShowsAgainWithEveryNumberInItsPlace)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->resize(600, 260);
    Settle();
    ASSERT_TRUE(Mediator().GetConsumerManager()->GetTransactionsMonitorConsumer()->ShowNewTransactionsMonitorWindow(panel, 0));
    const auto* monitor = dynamic_cast<const FeedWindow*>(Frame().GetActiveModuleWnd());
    ASSERT_NE(monitor, nullptr);
    auto* handler = dynamic_cast<StyleEditModeHandler*>(Mediator().GetStyleEditModeHandler());
    ASSERT_NE(handler, nullptr);
    handler->BeginEditStyle(StylesContainer::Instance().FindStyle(monitor->StyleParams().FollowedStyleId(),
                                                                  StyleTransactionsMonitor::Type),
                            QStringLiteral("Podgląd i edycja stylu monitora transakcji"));
    ASSERT_TRUE(handler->IsInEditMode());
    ASSERT_FALSE(window->isVisible());

    window->Panes().RefreshAll();
    const OrderSheetDlgContainer& supply = window->Panes().Summary(0);
    const QString value = supply.FullGroupTexts(SummaryInfoDlg::kTotalsGroupKind).value(2);
    ASSERT_GT(supply.GetSummary()->fontMetrics().horizontalAdvance(value), supply.GetSummary()->NumberWidth())
        << value.toStdString() << ": whole, the value would not fit";

    ASSERT_TRUE(Frame().OnCmdMsg(GetParam().command, CmdTarget::kCommandCode, nullptr));
    ASSERT_FALSE(handler->IsInEditMode());
    ASSERT_TRUE(window->isVisible());
    ExpectNoTextOverAnother(*window, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, OrdersSheetSummaryAfterStyleEditTest,
                         ::testing::Values(Leaving{"Discard", StyleEditListCmdIds::ID_MONITOR_DISCARD},
                                           Leaving{"Save", StyleEditListCmdIds::ID_MONITOR_SAVE},
                                           Leaving{"Escape", StyleEditListCmdIds::ID_DISCARD_AND_LEAVE}),
                         [](const ::testing::TestParamInfo<Leaving>& info) { return std::string(info.param.name); });

// In the offers mode a book has few price lines: they stand at the bottom of the supply's
// table, the best ask right on the price line, the free space above them.
TEST_F(OrdersSheetWindowTest, TheBestAsksMeetThePriceLineInTheOffersMode)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->resize(window->width(), 900);
    window->ContextMenu().OnMenuCommand(OSContextMenu::ID_SHEET_MODE);
    ASSERT_EQ(window->GetSettings().GetTableSettings().GetMode(), OrdersSheetTableSettings::kOffersMode);
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*window); }, 10000));
    Settle();

    const OrdersSheetTableCtrl& table = window->Panes().ComplexPane().Table();
    const int rows = table.GetItemCount();
    ASSERT_GT(rows, 1);
    const int rowsHeight = (rows - 1) * table.GetItemHeight(rows - 1);
    ASSERT_LT(rowsHeight + table.GetItemHeight(rows - 1), table.GetVisibleHeight()) << "few lines for the table's height";
    EXPECT_EQ(table.verticalScrollBar()->value(), 0) << "nothing scrolled away";
    EXPECT_EQ(table.GetRowTop(rows - 1) + table.GetItemHeight(rows - 1), table.GetVisibleHeight())
        << "the best ask stands on the price line";

    // Growing the window keeps them there.
    window->resize(window->width(), 1000);
    Settle();
    EXPECT_EQ(table.GetRowTop(rows - 1) + table.GetItemHeight(rows - 1), table.GetVisibleHeight());
}
}
