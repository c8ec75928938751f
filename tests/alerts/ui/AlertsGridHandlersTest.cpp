/*
 * Tests the two grid handlers of the alerts window: the defined-alerts grid and the generated
 * (history) grid. It covers arrow-key movement, clicks and column hit tests, deleting rows, row
 * height, text colour, column width, selection by name and offscreen painting. Each test adds
 * alerts through AlertsWindowFixture's helpers, reaches a handler through the fixture's window and
 * calls its methods directly rather than sending Qt events. Any delete that asks a question needs
 * its answer queued on the fake message box before the key or command runs.
 */
#include "AlertsWindowFixture.h"

#include "alerts/ui/DefinedAlertsGridHandler.h"
#include "alerts/ui/GeneratedAlertsGridHandler.h"
#include "platform/ui/MessageBoxFlags.h"
#include "tests/support/ui/ScopedFakeDialogs.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace
{
// Fixture for these tests; its ScopedFakeDialogs member supplies the message box that the delete
// tests answer from a queue.
class AlertsGridHandlersTest : public AlertsWindowFixture
{
protected:
    // Adds count alerts named alert0 to alert{count-1}, all on the same argument and values, so
    // the rows differ only by name. For example, AddAlerts(3) gives rows alert0, alert1 and
    // alert2, which SelectRowByName later expects at rows 0 to 2.
    void AddAlerts(int count)
    {
        for (int index = 0; index < count; ++index)
            AddTwoSided(QStringLiteral("alert%1").arg(index), Arg(1, QStringLiteral("KGH")), 10, 5);
    }

    // Deleting asks first; these tests answer "Tak".
    ScopedFakeDialogs dialogs;
};

// One arrow-key step: the key pressed from (row, column), and the row and column expected
// afterwards.
struct KeyCase
{
    int key;
    int row;
    int column;
    int expectedRow;
    int expectedColumn;
};
}

TEST_F(AlertsGridHandlersTest, ArrowKeysWrapAtBothEndsAndNeedASelectedRow)
{
    AddAlerts(3);
    DefinedAlertsGridHandler& handler = window->DefinedHandler();
    // With three rows, up from row 0 wraps to row 2 and down from row 2 wraps to row 0. With two
    // columns, left and right both switch between columns 0 and 1.
    const KeyCase cases[] = {
        {AlertsInfoGridHandlerBase::kKeyUp, 0, 0, 2, 0},    {AlertsInfoGridHandlerBase::kKeyUp, 2, 0, 1, 0},
        {AlertsInfoGridHandlerBase::kKeyDown, 2, 1, 0, 1},  {AlertsInfoGridHandlerBase::kKeyDown, 0, 1, 1, 1},
        {AlertsInfoGridHandlerBase::kKeyLeft, 1, 0, 1, 1},  {AlertsInfoGridHandlerBase::kKeyLeft, 1, 1, 1, 0},
        {AlertsInfoGridHandlerBase::kKeyRight, 1, 1, 1, 0}, {AlertsInfoGridHandlerBase::kKeyRight, 1, 0, 1, 1},
    };
    for (const KeyCase& test : cases)
    {
        // SetTopAndSelectedRow takes the column first and the row second, the reverse of KeyCase's
        // field order; GetTopAndSelectedRow returns the pair in that same column-first order.
        handler.SetTopAndSelectedRow(test.column, test.row);
        // OnKeyDown returns the row that is selected after the key.
        EXPECT_EQ(handler.OnKeyDown(test.key), test.expectedRow) << test.key << " " << test.row;
        EXPECT_EQ(handler.GetTopAndSelectedRow(), std::make_pair(test.expectedColumn, test.expectedRow)) << test.key;
    }

    // With no selection (-1), a down key moves nothing and reports -1.
    handler.SetSelectedRow(-1, false);
    EXPECT_EQ(handler.OnKeyDown(AlertsInfoGridHandlerBase::kKeyDown), -1);
    EXPECT_EQ(handler.GetSelectedRow(), -1);
}

TEST_F(AlertsGridHandlersTest, AStaleSelectionAfterEveryRowWentChangesNothing)
{
    AddAlerts(2);
    GeneratedAlertsGridHandler& handler = window->GeneratedHandler();
    // The generated grid has no rows; a selection left over must not be divided by.
    handler.SetTopAndSelectedRow(0, 4);
    // No alert has fired, so the history grid is empty: the key reports -1 and leaves the stale
    // selection at 4.
    EXPECT_EQ(handler.OnKeyDown(AlertsInfoGridHandlerBase::kKeyDown), -1);
    EXPECT_EQ(handler.GetSelectedRow(), 4);

    // Rows shrank under the selection: it is clamped before it moves.
    window->DefinedHandler().SetTopAndSelectedRow(0, 7);
    // The defined grid has two rows, so the stale 7 becomes row 1 and up then gives 0. If the
    // selection were reset to 0 instead, up would wrap to 1.
    EXPECT_EQ(window->DefinedHandler().OnKeyDown(AlertsInfoGridHandlerBase::kKeyUp), 0);
}

TEST_F(AlertsGridHandlersTest, AClickPicksTheColumnUnderTheMouseAndKeepsItRightOfTheLast)
{
    AddAlerts(2);
    DefinedAlertsGridHandler& handler = window->DefinedHandler();
    TableCtrl& table = window->DefinedTable();
    // Column 0 spans x 0 to 99 and column 1 spans x 100 to 149.
    table.SetHeaderItemWidth(0, 100);
    table.SetHeaderItemWidth(1, 50);

    // x = 120 falls in column 1, so the click selects row 1, column 1, and makes the handler
    // active.
    handler.OnRowClick(1, QPoint(120, 3), Qt::NoModifier);
    EXPECT_EQ(handler.GetTopAndSelectedRow(), std::make_pair(1, 1));
    EXPECT_TRUE(handler.IsActive());
    EXPECT_EQ(handler.HitTestColumn(QPoint(20, 0)), std::make_pair(0, 0));
    // x = 400 lies past both columns, which HitTestColumn reports as (-1, -1).
    EXPECT_EQ(handler.HitTestColumn(QPoint(400, 0)), std::make_pair(-1, -1));

    // This click hits no column; the row moves to 0 and the column ends as 1, the last one.
    handler.OnRowClick(0, QPoint(400, 3), Qt::NoModifier);
    EXPECT_EQ(handler.GetTopAndSelectedRow(), std::make_pair(1, 0));
}

TEST_F(AlertsGridHandlersTest, DeleteRemovesTheSelectedDefinedAlertButNotAHistoryRow)
{
    const AlertExprArgDesc argument = Arg(1, QStringLiteral("KGH"));
    AddTwoSided(QStringLiteral("pierwszy"), argument, 10, 5);
    const std::uint32_t second = AddTwoSided(QStringLiteral("drugi"), argument, 20, 5);
    ShowTab(1);
    // Firing 11 adds exactly one history row, as the assert checks.
    Fire(argument, 11, 45000.5);
    ASSERT_EQ(window->GeneratedTable().GetItemCount(), 1);

    // Delete on the history grid removes neither alert nor the history row itself.
    window->GeneratedHandler().SetSelectedRow(0, false);
    window->GeneratedHandler().OnKeyDown(AlertsInfoGridHandlerBase::kKeyDelete);
    EXPECT_EQ(module.Alerts().Count(), 2u);
    EXPECT_EQ(window->GeneratedTable().GetItemCount(), 1);

    ShowTab(0);
    window->DefinedHandler().SetSelectedRow(0, false);
    // The answer must be queued before the key, because the question is asked during OnKeyDown.
    dialogs.MessageBox().QueueAnswer(IDYES);
    window->DefinedHandler().OnKeyDown(AlertsInfoGridHandlerBase::kKeyDelete);
    EXPECT_EQ(module.Alerts().Count(), 1u);
    // Row 0 was "pierwszy", so the alert left is the second one.
    EXPECT_TRUE(module.Alerts().Contains(second));
    EXPECT_EQ(window->DefinedTable().GetItemCount(), 1);
    // The alert's history rows went with it.
    EXPECT_EQ(module.GetAlertsHistory().GetRowCount(), 0u);
}

TEST_F(AlertsGridHandlersTest, DeleteAndDoubleClickOnACloudRowGoToTheCloudAlert)
{
    // A local alert with the cloud alert's id: the row's kind decides, not the id.
    const std::uint32_t local = AddTwoSided(QStringLiteral("lokalny"), Arg(1, QStringLiteral("KGH")), 10, 5);
    // The cloud row is given the local alert's id, so the two rows share an id and differ only in
    // kind.
    module.GetAlertsListGrid().RefreshCloudAlerts({std::make_shared<FakeCloudRow>(QStringLiteral("chmura"), local)});
    bool editable = false;
    QStringList calls;
    // Each operation records its call in calls; isEditable answers from editable, which the test
    // flips between the two double clicks.
    AlertModule::CloudRowOperations cloud;
    cloud.isEditable = [&](std::uint32_t id) {
        calls << QStringLiteral("editable %1").arg(id);
        return editable;
    };
    cloud.editSelected = [&] {
        calls << QStringLiteral("edit");
        return true;
    };
    cloud.deleteSelected = [&] { calls << QStringLiteral("delete"); };
    // The lambdas capture this test's locals by reference, so the operations are cleared again at
    // the end.
    module.SetCloudRowOperations(cloud);
    ShowTab(0);
    DefinedAlertsGridHandler& handler = window->DefinedHandler();
    ASSERT_TRUE(handler.SelectRowByName(QStringLiteral("chmura"), IAlertListRow::kCloudRow));
    const int cloudRow = handler.GetSelectedRow();

    // A cloud alert that may not change is not opened; the question names the cloud alert's id.
    handler.OnRowDoubleClick(cloudRow, QPoint());
    EXPECT_TRUE(calls.contains(QStringLiteral("editable %1").arg(local)));
    EXPECT_FALSE(calls.contains(QStringLiteral("edit")));
    editable = true;
    calls.clear();
    handler.OnRowDoubleClick(cloudRow, QPoint());
    EXPECT_EQ(calls.count(QStringLiteral("edit")), 1);

    calls.clear();
    dialogs.MessageBox().QueueAnswer(IDYES);
    handler.OnKeyDown(AlertsInfoGridHandlerBase::kKeyDelete);
    // Exactly one call is recorded: deleting does not ask isEditable.
    EXPECT_EQ(calls, QStringList{QStringLiteral("delete")});
    // The local alert of the same id stays.
    EXPECT_TRUE(module.Alerts().Contains(local));

    // Deleting the local row does not reach the cloud.
    calls.clear();
    ASSERT_TRUE(handler.SelectRowByName(QStringLiteral("lokalny"), IAlertListRow::kLocalRow));
    dialogs.MessageBox().QueueAnswer(IDYES);
    handler.OnKeyDown(AlertsInfoGridHandlerBase::kKeyDelete);
    // With a local row selected, none of the cloud operations run.
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(module.Alerts().Contains(local));
    module.SetCloudRowOperations({});
}

TEST_F(AlertsGridHandlersTest, RowsWithoutAStyleFitTheWindowsFonts)
{
    const int highlight = QFontMetrics(window->GetHighlightFont()).height();
    EXPECT_GE(highlight, QFontMetrics(window->GetNormalFont()).height());
    // A row without a style is as tall as the highlight font plus kRowSpacing; since that font is
    // at least as tall as the normal one, text in either font fits.
    EXPECT_EQ(window->GeneratedHandler().GetRowHeight(0), highlight + AlertsInfoGridHandlerBase::kRowSpacing);
}

TEST_F(AlertsGridHandlersTest, InactiveOrDelistedAlertsAreGreyedOut)
{
    AlertsGridColours colours;
    colours.text = Qt::black;
    colours.background = Qt::white;
    // The greyed text colour is derived from the text and background colours rather than chosen
    // separately.
    colours.inactiveText = AlertsGridColours::Faded(colours.text, colours.background);
    const struct
    {
        bool active;
        bool listed;
        bool selected;
        // Selection overrides both flags; otherwise an alert that is either inactive or not listed
        // gets inactiveText.
        QColor expected;
    } cases[] = {
        {true, true, false, colours.text},          {false, true, false, colours.inactiveText},
        {true, false, false, colours.inactiveText}, {false, false, true, colours.selectionText},
        {true, true, true, colours.selectionText},
    };
    for (const auto& test : cases)
        EXPECT_EQ(DefinedAlertsGridHandler::TextColorOf(test.active, test.listed, test.selected, colours), test.expected)
            << test.active << test.listed << test.selected;
    // Greyed out, yet readable.
    EXPECT_NE(colours.inactiveText, colours.text);
    EXPECT_GE(AlertsGridColours::Contrast(colours.inactiveText, colours.background), AlertsGridColours::kMinimumContrast);
}

TEST_F(AlertsGridHandlersTest, ColumnWidthFitsTheWidestTextWithMargins)
{
    AddTwoSided(QStringLiteral("krótki"), Arg(1, QStringLiteral("KGH")), 10, 5);
    AddTwoSided(QStringLiteral("znacznie dłuższa nazwa"), Arg(1, QStringLiteral("KGH")), 10, 5);
    const QFontMetrics metrics(window->GetNormalFont());
    // The defined grid's column 0 is the longest name in the normal font plus a margin on each
    // side.
    EXPECT_EQ(window->DefinedHandler().CalcColumnWidth(0),
              metrics.horizontalAdvance(QStringLiteral("znacznie dłuższa nazwa")) + 2 * AlertsInfoGridHandlerBase::kCellMargin);

    ShowTab(1);
    Fire(Arg(1, QStringLiteral("KGH")), 11, 45000.5);
    // The history measures in the highlight font its new rows are drawn in.
    const QFontMetrics highlight(window->GetHighlightFont());
    // The expected width takes the wider of both names in the highlight font, then adds the
    // margins and room for the side image.
    const int widest = std::max(highlight.horizontalAdvance(QStringLiteral("krótki")),
                                highlight.horizontalAdvance(QStringLiteral("znacznie dłuższa nazwa")));
    EXPECT_EQ(window->GeneratedHandler().CalcColumnWidth(0),
              widest + 2 * AlertsInfoGridHandlerBase::kCellMargin + GeneratedAlertsGridHandler::kSideImageSize);
}

TEST_F(AlertsGridHandlersTest, SelectRowByNameFindsTheRowOfThatKindOnly)
{
    AddAlerts(3);
    DefinedAlertsGridHandler& handler = window->DefinedHandler();
    EXPECT_TRUE(handler.SelectRowByName(QStringLiteral("alert2"), IAlertListRow::kLocalRow));
    EXPECT_EQ(handler.GetSelectedRow(), 2);
    EXPECT_EQ(handler.GetSelectedRowName(), QStringLiteral("alert2"));
    EXPECT_FALSE(handler.SelectRowByName(QStringLiteral("alert1"), IAlertListRow::kCloudRow));
    EXPECT_EQ(handler.GetSelectedRow(), 2);
    handler.SetSelectedRow(-1, false);
    EXPECT_TRUE(handler.GetSelectedRowName().isEmpty());
}

TEST_F(AlertsGridHandlersTest, BothGridsPaintTheirRowsOffscreen)
{
    AddAlerts(2);
    ShowTab(1);
    Fire(Arg(1, QStringLiteral("KGH")), 11, 45000.5);
    window->resize(500, 300);
    window->show();
    for (int tab : {0, 1})
    {
        ShowTab(tab);
        QImage image(window->size(), QImage::Format_ARGB32);
        window->render(&image);
        EXPECT_FALSE(image.isNull());
    }
    // The handler is made active before drawing.
    window->GeneratedHandler().SetActive(true);
    QImage row(400, 20, QImage::Format_ARGB32);
    QPainter painter(&row);
    // There are no expectations here; the test passes if drawing a history cell and a defined cell
    // into a 400 × 20 image returns.
    window->GeneratedHandler().DrawCell(painter, 0, QRect(0, 0, 400, 20));
    window->DefinedHandler().DrawCell(painter, 1, QRect(0, 0, 400, 20));
}
