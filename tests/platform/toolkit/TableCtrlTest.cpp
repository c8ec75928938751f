/*
 * Exercises TableCtrl, a grid that asks a table handler to measure, paint and react to each row,
 * with a header view for its columns. The fixture shows a three-column grid over FakeTableHandler.
 * It fills rows through BeginFill/AddItem/EndFill and sends synthetic mouse and key events; the
 * handler's public fields record every call the table makes so tests can compare them. The
 * NumberHandler and CaptionRecordingStyle tests build their own grids with columns wider than the
 * view. They check that a column cut by the right edge shows its cell text and caption whole,
 * ending in "…", or empty, including while the header scrolls sideways.
 */
#include "platform/toolkit/ITableContextMenuHandler.h"
#include "platform/toolkit/TableCellText.h"
#include "platform/toolkit/TableCtrl.h"
#include "platform/toolkit/TableHeaderView.h"
#include "tests/platform/toolkit/FakeTableHandler.h"
#include "tests/support/ui/ShownPixels.h"
#include "tests/support/ui/TestApplication.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionHeader>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace
{
// The pixel arithmetic below assumes each row is this tall, unless a test sets handler.rowHeight.
constexpr int kRowHeight = 20;

// A shown grid of three columns (the second hidden by a negative width) over the fake handler.
class TableCtrlTest : public ::testing::Test
{
protected:
    // The grid is already shown when each test body starts, so paints, scrolling and hit tests act
    // on a laid-out viewport.
    TableCtrlTest() { ShowTestGrid(table, handler, 0, 200); }

    // Each row's item data is row + 1, so no filled row carries 0. That lets the out-of-range
    // lookup in the first test be told apart by its result of 0.
    void AddRows(int count)
    {
        table.BeginFill();
        for (int row = 0; row < count; ++row)
            table.AddItem(static_cast<quintptr>(row + 1));
        table.EndFill();
    }

    // Points are in viewport coordinates and are mapped to global for the event. A release reports
    // no buttons held, while a press, double click or move reports the given button.
    void Send(QEvent::Type type, const QPoint& point, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF global(table.viewport()->mapToGlobal(point));
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(point), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(table.viewport(), &event);
    }

    // Key presses go to the table itself rather than its viewport.
    void Key(int qtKey)
    {
        QKeyEvent event(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(&table, &event);
    }

    // Grabbing forces a full paint of the viewport, which runs the handler's drawing callbacks.
    // Tests clear the handler's records before calling it.
    QImage Body() { return table.viewport()->grab().toImage(); }

    // Members are initialised in declaration order, so the application exists before the handler
    // and table are constructed. They are destroyed in reverse order, so the table goes before the
    // handler it points to.
    QApplication& application = TestApplication::Ensure();
    FakeTableHandler handler;
    TableCtrl table;
};

// Records each row and table passed to it, so one test can check both the row chosen and the
// sender.
class RecordingMenu : public ITableContextMenuHandler
{
public:
    void OnTableContextMenu(TableCtrl& table, int row, const QPoint& globalPos) override
    {
        rows.push_back(row);
        tables.push_back(&table);
    }
    std::vector<int> rows;
    std::vector<TableCtrl*> tables;
};
}

TEST_F(TableCtrlTest, OnlyTheRowsInViewArePaintedThroughTheHandler)
{
    // With 10000 rows, only the rows that fit in the viewport may be drawn, never all of them.
    AddRows(10000);
    handler.drawn.clear();
    const QImage top = Body();
    ASSERT_FALSE(handler.drawn.empty());
    EXPECT_EQ(handler.drawn.front(), 0);
    EXPECT_LE(handler.drawn.size(), 11u);
    // A pixel 5 px down belongs to row 0 and one at 25 px to row 1, showing rows stacked
    // kRowHeight apart.
    EXPECT_EQ(top.pixel(10, 5), FakeTableHandler::RowColor(0).rgb());
    EXPECT_EQ(top.pixel(10, kRowHeight + 5), FakeTableHandler::RowColor(1).rgb());
    // Every row is as wide as the body (the columns are narrower) and starts at its left.
    EXPECT_EQ(handler.rects.front(), QRect(0, 0, table.viewport()->width(), kRowHeight));
    // The after-paint hook runs once per paint, not once per row.
    ASSERT_EQ(handler.afterPaint.size(), 1u);

    table.SetFirstVisibleRow(5000);
    EXPECT_EQ(table.GetFirstVisibleRow(), 5000);
    handler.drawn.clear();
    const QImage middle = Body();
    EXPECT_EQ(handler.drawn.front(), 5000);
    EXPECT_LE(handler.drawn.size(), 11u);
    EXPECT_EQ(middle.pixel(10, 5), FakeTableHandler::RowColor(5000).rgb());
    // The total height is 10000 × 20 = 200000.
    EXPECT_EQ(table.GetAllItemsHeight(), 10000 * kRowHeight);
    // Row 4999 carries 5000 from AddRows' row + 1; index 10000 is past the end and yields 0.
    EXPECT_EQ(table.GetItemData(4999), 5000u);
    EXPECT_EQ(table.GetItemData(10000), 0u);
}

TEST_F(TableCtrlTest, RowHeightsComeFromTheHandlerAndZeroHeightRowsAreSkipped)
{
    // The heights come out as 10, 0, 12 and 13, which add up to 35.
    handler.rowHeight = [](int row) { return row == 1 ? 0 : 10 + row; };
    AddRows(4);
    EXPECT_EQ(handler.heightQueries, 4);  // once per row, at the end of the fill
    EXPECT_EQ(table.GetAllItemsHeight(), 10 + 0 + 12 + 13);
    EXPECT_EQ(table.GetItemHeight(1), 0);
    // Row 0 covers y 0..9. Because row 1 has zero height, y 10 already falls in row 2, which
    // covers 10..21. Row 3 covers 22..34, so y 35 lies below every row and gives -1.
    EXPECT_EQ(table.RowAt(QPoint(5, 9)), 0);
    EXPECT_EQ(table.RowAt(QPoint(5, 10)), 2);
    EXPECT_EQ(table.RowAt(QPoint(5, 35)), -1);
    handler.drawn.clear();
    Body();
    // The zero-height row 1 is never passed to the handler for drawing.
    EXPECT_EQ(handler.drawn, (std::vector<int>{0, 2, 3}));

    handler.rowHeight = [](int) { return 30; };
    // Heights are cached from the fill. Only UpdateAllHeights asks the handler again, giving 4 ×
    // 30 = 120.
    EXPECT_EQ(table.GetAllItemsHeight(), 35);  // kept until asked again
    table.UpdateAllHeights();
    EXPECT_EQ(table.GetAllItemsHeight(), 120);
    table.DeleteAllItems();
    EXPECT_EQ(table.GetItemCount(), 0);
    EXPECT_EQ(table.GetAllItemsHeight(), 0);
}

TEST_F(TableCtrlTest, ColumnsKeepWidthsOrderVisibilityAndMinimums)
{
    // The Fatal tester aborts the test if the header model reports inconsistent rows, columns or
    // signals during any of the column changes below.
    QAbstractItemModelTester tester(table.Header()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(table.GetColumnCount(), 3);
    EXPECT_FALSE(table.IsColumnVisible(1));
    // A hidden column reports width 0 but keeps its real width of 80. The total counts only
    // visible columns, so that 80 is left out.
    EXPECT_EQ(table.GetColumnWidth(1), 0);
    EXPECT_EQ(table.GetColumnRealWidth(1), 80.0);
    EXPECT_EQ(table.GetTotalColumnsWidth(), 160);
    table.ShowColumn(1, true);
    EXPECT_EQ(table.GetColumnWidth(1), 80);
    EXPECT_EQ(table.Header()->sectionSize(1), 80);

    table.SetHeaderItemCaption(2, QStringLiteral("Kurs (zł)"));
    EXPECT_EQ(table.GetHeaderItemCaption(2), QStringLiteral("Kurs (zł)"));
    EXPECT_EQ(table.Header()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Kurs (zł)"));

    // GetColumnId maps a display position to a column id; a position past the last column gives
    // -1.
    table.MoveColumn(2, 0);
    EXPECT_EQ(table.GetColumnId(0), 2);
    EXPECT_EQ(table.GetColumnId(1), 0);
    EXPECT_EQ(table.GetColumnId(3), -1);
    // After UpdateOrderArray the test expects position 0 to map to id 0 again.
    table.UpdateOrderArray();
    EXPECT_EQ(table.GetColumnId(0), 0);

    // The user cannot make a column narrower than its minimum.
    table.SetColumnMinWidth(0, 40);
    QSignalSpy resized(&table, &TableCtrl::ColumnResized);
    // A resize to 25 is held at the 40 minimum, while 120 is accepted. Each resize emits
    // ColumnResized, whose second argument is the new width.
    table.Header()->resizeSection(0, 25);
    EXPECT_EQ(table.GetColumnWidth(0), 40);
    table.Header()->resizeSection(0, 120);
    EXPECT_EQ(table.GetColumnWidth(0), 120);
    ASSERT_EQ(resized.count(), 2);
    EXPECT_EQ(resized.last().at(1).toInt(), 120);
    EXPECT_GT(handler.viewChanges, 0);

    EXPECT_EQ(table.GetMinWidthVisibleColumns(), 40 + 8 + 8);
    table.LockColumns(true);
    EXPECT_TRUE(table.AreColumnsLocked());
    EXPECT_EQ(table.Header()->sectionResizeMode(0), QHeaderView::Fixed);
    // With the columns locked, the minimum becomes the sum of the current visible widths, 120 + 80
    // + 60 = 260. UpdateMinWidth then keeps the widget at least that wide.
    EXPECT_EQ(table.GetMinWidthVisibleColumns(), 120 + 80 + 60);
    table.UpdateMinWidth();
    EXPECT_GE(table.minimumWidth(), 260);

    // Deleting column 1 shifts the later columns down, so the former column 2's caption is now at
    // index 1.
    table.DeleteHeaderItem(1);
    EXPECT_EQ(table.GetColumnCount(), 2);
    EXPECT_EQ(table.GetHeaderItemCaption(1), QStringLiteral("Kurs (zł)"));
    table.DeleteAllHeaderItems();
    EXPECT_EQ(table.GetColumnCount(), 0);
}

TEST_F(TableCtrlTest, UserMovesAndClicksOnTheHeaderAreReported)
{
    table.EnableMouseMovingColumns(true);
    EXPECT_TRUE(table.Header()->sectionsMovable());
    QSignalSpy moved(&table, &TableCtrl::ColumnMoved);
    // Moving section 2 to position 0 on the header itself must emit ColumnMoved(2, 0) once and
    // reorder the table's own column ids.
    table.Header()->moveSection(2, 0);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.first().at(0).toInt(), 2);
    EXPECT_EQ(moved.first().at(1).toInt(), 0);
    EXPECT_EQ(table.GetColumnId(0), 2);

    QSignalSpy clicked(&table, &TableCtrl::HeaderItemClicked);
    QWidget* header = table.Header()->viewport();
    // The point lies 10 px into section 0 on the header viewport. A press followed by a release
    // there counts as one click on column 0.
    const QPoint onCaption(table.Header()->sectionViewportPosition(0) + 10, 5);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(onCaption), QPointF(header->mapToGlobal(onCaption)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(header, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(onCaption), QPointF(header->mapToGlobal(onCaption)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(header, &release);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().at(0).toInt(), 0);

    // A double click on a divider fits the column to what the handler measures.
    handler.fitWidth = 133;
    // Emitting the signal directly stands for a double click on section 2's divider. The column
    // then takes the handler's fitWidth of 133.
    emit table.Header()->sectionHandleDoubleClicked(2);
    EXPECT_EQ(table.GetColumnWidth(2), 133);
    table.LockColumns(true);
    handler.fitWidth = 50;
    // Locked columns ignore the fit, so the width stays 133 instead of 50.
    emit table.Header()->sectionHandleDoubleClicked(2);
    EXPECT_EQ(table.GetColumnWidth(2), 133);

    table.ShowHeader(false);
    EXPECT_EQ(table.GetHeaderHeight(), 0);
}

TEST_F(TableCtrlTest, KeysReachTheHandlerAsVirtualKeysAndTheRowComesIntoView)
{
    AddRows(100);
    // Each Qt key must reach the handler as exactly one virtual-key code.
    const std::vector<std::pair<int, int>> keys{{Qt::Key_Left, 37}, {Qt::Key_Up, 38},   {Qt::Key_Right, 39},
                                                {Qt::Key_Down, 40}, {Qt::Key_Delete, 46}, {Qt::Key_A, 65},
                                                {Qt::Key_Return, 13}};
    for (const auto& [qtKey, virtualKey] : keys)
    {
        handler.keys.clear();
        Key(qtKey);
        EXPECT_EQ(handler.keys, std::vector<int>{virtualKey}) << qtKey;
    }
    // From row 0, Up is expected to wrap to row 99, the last of 100, and scroll to the bottom.
    // Down from there wraps back to row 0 and scrolls to the top.
    handler.selected = 0;
    Key(Qt::Key_Up);
    EXPECT_EQ(handler.selected, 99);
    EXPECT_EQ(table.verticalScrollBar()->value(), table.verticalScrollBar()->maximum());
    Key(Qt::Key_Down);
    EXPECT_EQ(handler.selected, 0);
    EXPECT_EQ(table.verticalScrollBar()->value(), 0);
}

TEST_F(TableCtrlTest, ClicksHoverAndDoubleClicksGiveTheRowAndThePointInTheRowArea)
{
    AddRows(50);
    table.SetFirstVisibleRow(10);
    // With row 10 first in view, a click 5 px down lands on row 10. Its point is reported in
    // whole-row-area coordinates: 10 × 20 + 5 = 205.
    Send(QEvent::MouseButtonPress, QPoint(30, 5));
    Send(QEvent::MouseButtonRelease, QPoint(30, 5));
    ASSERT_EQ(handler.clicks.size(), 1u);
    EXPECT_EQ(handler.clicks[0].first, 10);
    EXPECT_EQ(handler.clicks[0].second, QPoint(30, 10 * kRowHeight + 5));
    EXPECT_EQ(handler.selected, 10);

    // y 22 is in the second visible row, row 11, and y 41 is in the third, row 12.
    Send(QEvent::MouseButtonDblClick, QPoint(30, kRowHeight + 2));
    EXPECT_EQ(handler.doubleClicks, std::vector<int>{11});

    Send(QEvent::MouseMove, QPoint(40, 2 * kRowHeight + 1), Qt::NoButton);
    EXPECT_EQ(handler.hovered, std::vector<int>{12});
    EXPECT_GT(handler.cursorSets, 0);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(table.viewport(), &leave);
    EXPECT_EQ(handler.leaves, 1);

    table.DeleteAllItems();
    AddRows(2);
    // With only 2 rows, y 150 lies below them all, so the click reports row -1.
    Send(QEvent::MouseButtonPress, QPoint(30, 150));
    EXPECT_EQ(handler.clicks.back().first, -1);
}

TEST_F(TableCtrlTest, DraggingACellHandsTheHandlersPayloadToTheDrag)
{
    AddRows(5);
    std::vector<QString> dragged;
    // The drag starter stands in for a real drag and keeps the payload text of each drag that
    // starts.
    table.SetDragStarter([&dragged](QWidget&, std::unique_ptr<QMimeData> payload) {
        dragged.push_back(QString::fromUtf8(payload->data(QStringLiteral("application/x-quorvanta-alert-argument"))));
    });
    // The handler's begin-drag hook builds the payload from the selected row and hands it back
    // through StartDrag.
    handler.beginDrag = [this] {
        auto payload = std::make_unique<QMimeData>();
        payload->setData(QStringLiteral("application/x-quorvanta-alert-argument"),
                         QStringLiteral("Arkusz zlecen|%1").arg(handler.selected).toUtf8());
        table.StartDrag(std::move(payload));
    };
    Send(QEvent::MouseButtonPress, QPoint(10, kRowHeight + 3));
    // A 1 px move is within the start-drag distance, so no drag begins.
    Send(QEvent::MouseMove, QPoint(11, kRowHeight + 4));
    EXPECT_EQ(handler.drags, 0);  // not far enough to be a drag
    // The first move past the distance starts the drag. The second move must not start another, so
    // the count stays 1. The press selected row 1, hence "|1".
    Send(QEvent::MouseMove, QPoint(10 + QApplication::startDragDistance() + 5, kRowHeight + 4));
    Send(QEvent::MouseMove, QPoint(10 + QApplication::startDragDistance() + 9, kRowHeight + 4));
    Send(QEvent::MouseButtonRelease, QPoint(40, kRowHeight + 4));
    EXPECT_EQ(handler.drags, 1);
    EXPECT_EQ(dragged, std::vector<QString>{QStringLiteral("Arkusz zlecen|1")});

    // Without a payload nothing is dragged.
    table.StartDrag(nullptr);
    EXPECT_EQ(dragged.size(), 1u);
}

TEST_F(TableCtrlTest, TheContextMenuHandlerHearsTheRowUnderTheMouseOrTheSelectedOne)
{
    AddRows(3);
    RecordingMenu menu;
    table.SetContextMenuHandler(&menu);
    const QPoint onSecond(10, kRowHeight + 5);
    // A mouse-triggered menu reports the row under the point (row 1), while a keyboard-triggered
    // one reports the selected row (row 2).
    QContextMenuEvent byMouse(QContextMenuEvent::Mouse, onSecond, table.viewport()->mapToGlobal(onSecond));
    QApplication::sendEvent(table.viewport(), &byMouse);
    handler.selected = 2;
    QContextMenuEvent byKey(QContextMenuEvent::Keyboard, QPoint(0, 0), table.viewport()->mapToGlobal(QPoint()));
    QApplication::sendEvent(table.viewport(), &byKey);
    EXPECT_EQ(menu.rows, (std::vector<int>{1, 2}));
    EXPECT_EQ(menu.tables, (std::vector<TableCtrl*>{&table, &table}));
}

TEST_F(TableCtrlTest, TheScrollStaysAtTheBottomUntilTheUserScrollsAway)
{
    // While kept at the bottom, the bar stays at its maximum through the fill and later additions.
    // Once the user moves it to 0, a new row leaves it there.
    table.KeepVScrollToBottomSide(true);
    AddRows(30);
    QScrollBar* bar = table.verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    table.AddItem(31);
    EXPECT_EQ(bar->value(), bar->maximum());
    bar->setValue(0);
    table.AddItem(32);
    EXPECT_EQ(bar->value(), 0);

    table.SetVScrollAlwaysVisible(true);
    EXPECT_EQ(table.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Hiding the scrollbar turns it always off. Showing it again restores "always on", because
    // that was set before.
    table.ShowScrollbar(false);
    EXPECT_FALSE(table.IsScrollbarShown());
    EXPECT_EQ(table.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    table.ShowScrollbar(true);
    EXPECT_EQ(table.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(TableCtrlTest, ARedrawLetsTheHandlerStampTheTimeBeforeTheRowsArePainted)
{
    AddRows(3);
    // The first paint happens before the records are cleared, so only what Redraw causes is
    // counted.
    Body();
    handler.drawn.clear();
    handler.RequestRedraw();
    // Redraw must call the handler's redraw hook once, before any row is painted, and clear the
    // handler's redraw-required flag.
    table.Redraw();
    EXPECT_EQ(handler.redrawn, 1);
    EXPECT_TRUE(handler.redrawnBeforePaint);
    EXPECT_FALSE(handler.IsRedrawRequired());
    Body();
    EXPECT_EQ(handler.drawn, (std::vector<int>{0, 1, 2}));

    // Without a handler nothing is asked and the body is plain.
    table.SetTableHandler(nullptr);
    handler.drawn.clear();
    const QImage plain = Body();
    EXPECT_TRUE(handler.drawn.empty());
    EXPECT_EQ(plain.pixel(5, 5), table.palette().base().color().rgb());
}

namespace
{
// Writes the same number into every cell through the grids' cell writer, keeping what it drew.
class NumberHandler : public FakeTableHandler
{
public:
    // Walks the columns in display order from the row's left edge, advancing by each column's
    // width, and draws the number right-aligned in each cell. It keeps the text
    // TableCellText::Draw reports as shown.
    void DrawCell(QPainter& painter, int row, const QRect& rect) override
    {
        int left = rect.left();
        for (int position = 0; position < table->GetColumnCount(); ++position)
        {
            const int width = table->GetColumnWidth(table->GetColumnId(position));
            shown.push_back(TableCellText::Draw(painter, QRect(left, rect.top(), width, rect.height()), number, Qt::AlignRight, 4));
            left += width;
        }
    }
    QString number = QStringLiteral("332593123");
    std::vector<QString> shown;
};
}

// Columns wider than the grid: the one cut by the edge shows its number whole or ending in "…"
// in the part on view, its caption likewise; scrolled into view it shows the number whole.
TEST(TableCtrlCutColumnTest, AColumnCutByTheEdgeShowsItsNumberWholeOrVisiblyCut)
{
    TestApplication::Ensure();
    NumberHandler handler;
    TableCtrl table;
    handler.SetTable(&table);
    table.SetTableHandler(&handler);
    const QFontMetrics metrics(table.font());
    // Each column is 20 px wider than the number, so a column fully in view shows it whole.
    const int columnWidth = metrics.horizontalAdvance(handler.number) + 20;
    table.InsertHeaderItem(0, QStringLiteral("Obrót"), columnWidth);
    table.InsertHeaderItem(1, QStringLiteral("Wolumen obrotu"), columnWidth);
    table.AddItem(1);
    // The grid is one and a third columns wide, so column 1 is cut by the right edge and a
    // horizontal scroll range exists.
    table.resize(columnWidth + columnWidth / 3, 120);
    table.show();
    ASSERT_TRUE(table.horizontalScrollBar()->maximum() > 0);

    handler.shown.clear();
    table.viewport()->grab();
    ASSERT_EQ(handler.shown.size(), 2u);
    EXPECT_EQ(handler.shown[0], handler.number);
    const QString cut = handler.shown[1];
    // The cut cell must show nothing, or a leading part of the number followed by U+2026, never a
    // middle slice.
    EXPECT_TRUE(cut.isEmpty() || (cut.endsWith(QChar(0x2026)) && handler.number.startsWith(cut.chopped(1)))) << cut.toStdString();

    // The cut column's header is painted in its part on view, where its caption is elided.
    auto* header = qobject_cast<TableHeaderView*>(table.Header());
    ASSERT_NE(header, nullptr);
    // The section rectangle is in header viewport coordinates. ShownSectionRect must clip it at
    // the viewport's right edge and keep its left edge.
    const QRect section(header->sectionViewportPosition(1), 0, header->sectionSize(1), header->height());
    EXPECT_EQ(header->ShownSectionRect(section).right(), header->viewport()->rect().right());
    EXPECT_EQ(header->ShownSectionRect(section).left(), section.left());
    EXPECT_EQ(header->textElideMode(), Qt::ElideRight);

    // Scrolled fully right, column 1 is entirely in view; it shows the number whole and its shown
    // rectangle equals the section.
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    handler.shown.clear();
    table.viewport()->grab();
    ASSERT_EQ(handler.shown.size(), 2u);
    EXPECT_EQ(handler.shown[1], handler.number);
    const QRect scrolled(header->sectionViewportPosition(1), 0, header->sectionSize(1), header->height());
    EXPECT_EQ(header->ShownSectionRect(scrolled), scrolled);
}

namespace
{
// Keeps the caption each header section is drawn with.
class CaptionRecordingStyle : public QProxyStyle
{
public:
    // For each header section drawn, keeps the last caption passed to the style, then draws as
    // usual. The map is mutable because drawControl is const.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option); header && element == CE_Header)
            drawn[header->section] = header->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    mutable std::map<int, QString> drawn;
};
}

// A column cut by the grid's edge by various amounts: its caption is drawn whole, ending in "…"
// or not at all, never as a middle part of the words centred and clipped at both ends.
TEST(TableCtrlCutColumnTest, TheCaptionOfAColumnCutByTheEdgeIsDrawnWholeOrVisiblyCut)
{
    TestApplication::Ensure();
    FakeTableHandler handler;
    TableCtrl table;
    handler.SetTable(&table);
    table.SetTableHandler(&handler);
    const QString caption = QStringLiteral("Suma wolumenu");
    const int columnWidth = QFontMetrics(table.font()).horizontalAdvance(caption) + 40;
    table.InsertHeaderItem(0, QStringLiteral("Numer"), columnWidth);
    table.InsertHeaderItem(1, caption, columnWidth);
    table.AddItem(1);
    auto* header = qobject_cast<TableHeaderView*>(table.Header());
    ASSERT_NE(header, nullptr);
    CaptionRecordingStyle style;
    header->setStyle(&style);
    table.show();
    // onView is roughly how many pixels of column 1 are left in view; the last value exceeds the
    // column width, so the caption fits.
    for (const int onView : {6, 16, 30, columnWidth / 2, columnWidth - 10, columnWidth + 30})
    {
        // The vertical scrollbar's width is added so that about onView pixels of column 1 remain
        // in view. The exact amount is measured in the next line.
        table.resize(columnWidth + onView + table.verticalScrollBar()->sizeHint().width(), 120);
        const int shownOfColumn = header->viewport()->width() - header->sectionViewportPosition(1);
        style.drawn.clear();
        header->viewport()->grab();
        // Each grab must draw section 1 exactly once.
        ASSERT_EQ(style.drawn.count(1), 1u) << onView;
        const QString drawn = style.drawn[1];
        // Whether the caption must be whole is decided by the measured visible part, not by
        // onView.
        if (shownOfColumn >= columnWidth)
            EXPECT_EQ(drawn, caption) << onView;
        else
            EXPECT_TRUE(drawn.isEmpty() || (drawn.endsWith(QChar(0x2026)) && caption.startsWith(drawn.chopped(1))))
                << onView << " " << drawn.toStdString();
    }
}

// Scrolled sideways a step at a time, right and back, the header shows after every step what it
// shows painted afresh at that offset, its cut captions ending in "…". A header moved by shifting
// its pixels kept captions fitted for an earlier cut: "Suma … olumen", "Ce Ce Ce.".
TEST(TableCtrlCutColumnTest, AHeaderScrolledSidewaysShowsAtEveryStepWhatAFreshPaintShows)
{
    TestApplication::Ensure();
    FakeTableHandler handler;
    TableCtrl table;
    handler.SetTable(&table);
    table.SetTableHandler(&handler);
    const QStringList captions = {QStringLiteral("Czas sesji"), QStringLiteral("Suma wolumenu"),
                                  QStringLiteral("Wolumen"), QStringLiteral("Cena"), QStringLiteral("Liczba transakcji")};
    int total = 0;
    for (int column = 0; column < captions.size(); ++column)
    {
        const int width = QFontMetrics(table.font()).horizontalAdvance(captions[column]) + 30;
        table.InsertHeaderItem(column, captions[column], width);
        total += width;
    }
    table.AddItem(1);
    // Half the total column width forces a horizontal scroll range.
    table.resize(total / 2, 120);
    table.show();
    QHeaderView* header = table.Header();
    CaptionRecordingStyle style;
    header->setStyle(&style);
    QScrollBar* bar = table.horizontalScrollBar();
    // There must be room for four full single steps to the right, so every step actually moves the
    // header.
    ASSERT_GT(bar->maximum(), 4 * bar->singleStep());
    ShownPixels::OnScreen(*header->viewport());

    // Four steps right and then two back, checking after each one.
    for (const auto action : {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepAdd,
                              QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepAdd,
                              QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderSingleStepSub})
    {
        bar->triggerAction(action);
        SCOPED_TRACE(bar->value());
        style.drawn.clear();
        const QImage shown = ShownPixels::OnScreen(*header->viewport());
        // Every section drawn during the step must show its whole caption, nothing, or a leading
        // part ending in U+2026.
        for (const auto& [section, drawn] : style.drawn)
            EXPECT_TRUE(drawn == captions[section] || drawn.isEmpty() ||
                        (drawn.endsWith(QChar(0x2026)) && captions[section].startsWith(drawn.chopped(1))))
                << drawn.toStdString();
        // The pixels on screen after the incremental scroll must equal a fresh paint of the header
        // at the same offset.
        EXPECT_TRUE(shown == ShownPixels::Afresh(*header->viewport()));
    }
}
