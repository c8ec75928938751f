// The sheet at any size: its columns take the whole width of its tables, in proportion to their
// own widths, under their captions; a maximised sheet stays maximised through a mode change and
// fills the space below its rows; "Więcej opcji" is a panel of captioned sections that fits a
// 1280 x 800 screen.

#include "orderssheet/settings/OrdersSheetSettings.h"
#include "orderssheet/ui/OSContextMenu.h"
#include "orderssheet/ui/OSMoreOptionsPanel.h"
#include "orderssheet/ui/OrderSheetDlgContainer.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/SummaryInfoDlg.h"
#include "orderssheet/ui/TableHandlerCommon.h"
#include "platform/base/ColorRef.h"
#include "platform/toolkit/RibbonGroupBase.h"
#include "platform/toolkit/RibbonTabBase.h"
#include "platform/ui/PopupWindow.h"
#include "ribbon/QuorvantaRibbonBar.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "styles/engine/StyleTextField.h"
#include "tests/app/OrdersSheetWindowFixture.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "workspace/ui/PulpitFrame.h"
#include "core/app/Quorvanta4App.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QSet>

#include <algorithm>

namespace
{
using namespace OrdersSheetCommandIds;

PulpitFrame& FrameOf(Quorvanta4App& app)
{
    return *dynamic_cast<PulpitFrame*>(app.GetPulpitFrame());
}

void ProcessEvents()
{
    TestApplication::ProcessEventsUntil([] { return false; }, 50);
}

// Every visible column shows its own width and a share of the extra width that is in proportion
// to it; together they fill the grid up to the rows' stripe; the header's sections lie where the
// rows paint their columns.
void ExpectColumnsFill(const OrdersSheetTableCtrl& table, bool withHeader, const std::string& where)
{
    struct Shown
    {
        int column;
        int own;
        int width;
    };
    std::vector<Shown> columns;
    int own = 0;
    int left = 0;
    for (int pos = 0; pos < table.GetColumnCount(); ++pos)
    {
        const int column = table.GetColumnId(pos);
        const int width = table.GetColumnWidth(column);
        if (width == 0)
            continue;
        columns.push_back({column, table.GetOwnColumnWidth(column), width});
        own += columns.back().own;
        if (withHeader)
        {
            EXPECT_EQ(table.Header()->sectionViewportPosition(column), left) << where << " column " << column;
            EXPECT_EQ(table.Header()->sectionSize(column), width) << where << " column " << column;
        }
        left += width;
    }
    ASSERT_GT(own, 0) << where;
    const int extra = std::max(0, table.viewport()->width() - TableHandlerCommon::kLastColumnGap - own);
    EXPECT_EQ(left, own + extra) << where;
    // In proportion to the own widths, but for whole pixels.
    for (const Shown& shown : columns)
        EXPECT_NEAR(shown.width - shown.own, double(extra) * shown.own / own, double(columns.size()))
            << where << " column " << shown.column;
}

void ExpectSheetFills(const OrderSheetMainDlg& window, const std::string& where)
{
    const OrdersSheetPaneManager& panes = window.Panes();
    ExpectColumnsFill(panes.ComplexPane().Table(), true, where + " / podaż");
    ExpectColumnsFill(panes.SecondPane().Table(), false, where + " / popyt");
}

TEST_F(OrdersSheetWindowTest, ColumnsShareTheWidthUnderTheirCaptionsAtEverySize)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    ExpectSheetFills(*window, "domyślny rozmiar");
    const int natural = window->Panes().ComplexPane().Table().GetOwnColumnsWidth();
    for (int width : {window->width() + 300, window->width() + 900})
    {
        window->resize(width, 640);
        ProcessEvents();
        ExpectSheetFills(*window, "szerokość " + std::to_string(width));
    }
    // Sizing the window changes none of the widths the settings keep.
    EXPECT_EQ(window->Panes().ComplexPane().Table().GetOwnColumnsWidth(), natural);

    // A column the user widens keeps that width as its own, less its share of the extra width.
    OrdersSheetTableCtrl& table = window->Panes().ComplexPane().Table();
    const int column = table.GetColumnId(0);
    const int ownBefore = table.GetOwnColumnWidth(column);
    table.Header()->resizeSection(column, table.GetColumnWidth(column) + 40);
    ProcessEvents();
    const auto& settings = window->GetSettings().GetTableSettings();
    EXPECT_EQ(settings.GetColumnForDisplayPos(settings.GetMode(), column).width, ownBefore + 40);
    ExpectSheetFills(*window, "po poszerzeniu kolumny");
}

TEST_F(OrdersSheetWindowTest, AMaximisedSheetStaysMaximisedThroughTheModeAndFillsBelowItsRows)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    panel->window()->resize(1600, 1000);
    window->setWindowState(Qt::WindowMaximized);
    ProcessEvents();
    const QRect maximised = window->geometry();
    ASSERT_GT(maximised.width(), window->Panes().PreferredWidth());

    for (int mode : {OrdersSheetTableSettings::kOffersMode, OrdersSheetTableSettings::kOrdersMode})
    {
        window->ContextMenu().OnMenuCommand(OSContextMenu::ID_SHEET_MODE);
        ASSERT_TRUE(TestApplication::ProcessEventsUntil([&] { return HasRows(*window); }, 10000));
        ProcessEvents();
        const std::string where = "tryb " + std::to_string(mode);
        ASSERT_EQ(window->GetSettings().GetTableSettings().GetMode(), mode) << where;
        EXPECT_TRUE(window->windowState() & Qt::WindowMaximized) << where;
        EXPECT_EQ(window->geometry(), maximised) << where;
        EXPECT_EQ(window->Panes().geometry(), window->rect()) << where;
        ExpectSheetFills(*window, where);
        // Below their rows both tables show the sheet's own panel colour, never the white of a grid.
        const QColor panel = ColorRef(quint32(window->GetSettings().GetStyle()->GetValue(StyleOrdersSheet::ParamChartSummPanelBkgColor)))
                                 .ToQColor(Qt::white);
        for (OrdersSheetTableCtrl* table : {&window->Panes().ComplexPane().Table(), &window->Panes().SecondPane().Table()})
        {
            table->viewport()->repaint();
            EXPECT_EQ(table->palette().color(QPalette::Base), panel) << where;
        }
    }
}

TEST_F(OrdersSheetWindowTest, BothSummariesShowTheirGroupsWithLabelledNumbersAtTheDefaultSize)
{
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    ProcessEvents();
    for (int side : {0, 1})
    {
        const OrderSheetDlgContainer& container = window->Panes().Summary(side);
        const SummaryInfoDlg& summary = *container.GetSummary();
        ASSERT_TRUE(summary.isVisible()) << side;
        // The whole summary lies inside its pane: no group is cut off at the pane's edge.
        const QRect inPane(summary.mapTo(&container, QPoint(0, 0)), summary.size());
        EXPECT_TRUE(container.rect().contains(inPane)) << side;
        for (int group : {SummaryInfoDlg::kGroupA, SummaryInfoDlg::kGroupB})
        {
            EXPECT_TRUE(summary.IsGroupShown(group)) << side << " " << group;
            EXPECT_EQ((QStringList{summary.NumberLabel(group, 1), summary.NumberLabel(group, 2), summary.NumberLabel(group, 3)}),
                      (QStringList{QStringLiteral("Liczba"), QStringLiteral("Wartość"), QStringLiteral("Średnia")}));
        }
    }
}

TEST_F(OrdersSheetWindowTest, MoreOptionsIsAPanelOfCaptionedSectionsThatFitsTheScreen)
{
    ScopedFakeDialogs dialogs;
    OrderSheetMainDlg* window = OpenOn(asset);
    ASSERT_NE(window, nullptr);
    window->ForceActivate();
    QuorvantaRibbonBar& ribbon = *FrameOf(App()).GetRibbonBar();
    RibbonTabBase* tab = ribbon.FindTab(IDS_TAB_ORDERS_SHEET);
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(ribbon.SetCurrentTab(tab));
    auto* more = dynamic_cast<RibbonControlPopupEx*>(tab->FindGroup(GROUP_STYLE)->FindControl(ID_MORE_OPTIONS));
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(more->ShowPopupWindow(QRect(0, 140, 60, 60)));
    auto* manager = dynamic_cast<OSMoreOptionsManager*>(more->GetPopupWindowManager());
    ASSERT_NE(manager, nullptr);
    OSMoreOptionsPanel* panel = manager->GetPanel();
    ASSERT_NE(panel, nullptr);

    EXPECT_EQ(panel->SectionCaptions(),
              (QStringList{QStringLiteral("Wiersze nieparzyste"), QStringLiteral("Wiersze parzyste"), QStringLiteral("Nowe zlecenia"),
                           QStringLiteral("Czcionka wszystkich wierszy"), QStringLiteral("Kolumna pod kursorem"),
                           QStringLiteral("Wiersz zlecenia pod kursorem"), QStringLiteral("Wiersz aktualnej ceny"),
                           QStringLiteral("Przywracanie")}));
    // Within a section no two items read alike: each says what it changes.
    for (int section = 0; section < panel->SectionCaptions().size(); ++section)
    {
        const QStringList texts = panel->ItemTexts(section);
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), texts.size()) << texts.join(u'|').toStdString();
    }
    for (const RowColorCommand& command : kRowColorCommands)
        EXPECT_NE(panel->ItemOf(command.id), nullptr) << command.id;
    for (const RowColorCommand& command : kCursorColorCommands)
        EXPECT_NE(panel->ItemOf(command.id), nullptr) << command.id;
    // Below a ribbon's height of the screen, nothing of the panel is cut off.
    const QSize size = manager->GetPopupWindow()->size();
    EXPECT_LE(size.width(), 1280);
    EXPECT_LE(size.height(), 800 - 160);

    // A font item runs its command and the panel stays for the next step; a colour item opens
    // its colours under itself.
    const auto oddFont = [&] {
        const GdiObject font = window->GetSettings().GetStyle()->GetRelatedStyle(StyleOrdersSheet::RelationOddRow)->GetGdiObject(StyleTextField::ParamFont);
        return font.Font() ? std::abs(font.Font()->lfHeight) : 0;
    };
    const int before = oddFont();
    panel->ItemOf(ID_FONT_LARGER)->click();
    EXPECT_GT(oddFont(), before);
    EXPECT_TRUE(manager->IsPopupShown());
    QAbstractButton* colour = panel->ItemOf(kRowColorCommands[0].id);
    ASSERT_TRUE(colour->isEnabled());
    colour->click();
    EXPECT_EQ(dialogs.MenuTracker().TimesShown(), 1);
    EXPECT_EQ(dialogs.MenuTracker().LastPosition(), colour->mapToGlobal(QPoint(0, colour->height() - 1)));
    manager->ClosePopup();
}
}
