/*
 * OpenAndMove shows the popup, waits until its view is visible and then moves the current row,
 * either by one hover at the row's centre or by one arrow key per row. End sends the chosen
 * closing input to the same view or its window and waits until the view hides. Both act through
 * QApplication::sendEvent, so each event is handled before the call returns, with no real pointer
 * or focus involved. End expects the list that OpenAndMove opened.
 */
#include "tests/support/toolkit/ComboListDriver.h"

#include "tests/support/ui/TestApplication.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
void SendMouse(QWidget& widget, QEvent::Type type, const QPoint& point)
{
    // A move carries no button. A press and a release both name the left button, but only the
    // press lists it as held, since the button is up once it is released.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
    QMouseEvent event(type, point, widget.mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void SendKey(QWidget& widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

QPoint RowCentre(QAbstractItemView& list, int row)
{
    // The centre is in viewport coordinates, the ones the viewport's mouse events use.
    return list.visualRect(list.model()->index(row, 0)).center();
}
}

const char* ComboListDriver::Name(Move move)
{
    return move == Move::Pointer ? "the pointer" : "the arrow keys";
}

const char* ComboListDriver::Name(Ending ending)
{
    switch (ending)
    {
    case Ending::Escape:
        return "Escape";
    case Ending::ClickOutside:
        return "a click outside";
    case Ending::PointerLeaves:
        return "the pointer leaving";
    case Ending::Choose:
        return "a choice";
    }
    return "";
}

bool ComboListDriver::OpenAndMove(QComboBox& combo, int row, Move move)
{
    if (row < 0 || row >= combo.count())
    {
        ADD_FAILURE() << "the list has no row " << row;
        return false;
    }
    combo.showPopup();
    QAbstractItemView* list = combo.view();
    if (!TestApplication::ProcessEventsUntil([list] { return list->isVisible(); }))
    {
        ADD_FAILURE() << "the list did not show";
        return false;
    }
    if (move == Move::Pointer)
    {
        // Scrolling first brings the row into the viewport, so that its centre is a point the
        // hover can reach.
        list->scrollTo(list->model()->index(row, 0));
        SendMouse(*list->viewport(), QEvent::MouseMove, RowCentre(*list, row));
    }
    else
    {
        // A list that opens with no current row reports -1, which is counted as row 0. Stepping
        // from row 2 to row 0 sends Up twice, and from row 0 to row 0 sends nothing.
        const int from = std::max(0, list->currentIndex().row());
        for (int step = from; step != row; step += row > from ? 1 : -1)
            SendKey(*list, row > from ? Qt::Key_Down : Qt::Key_Up);
    }
    EXPECT_EQ(list->currentIndex().row(), row) << "moved with " << Name(move);
    return true;
}

void ComboListDriver::End(QComboBox& combo, Move move, Ending ending)
{
    QAbstractItemView* list = combo.view();
    switch (ending)
    {
    case Ending::Escape:
        SendKey(*list, Qt::Key_Escape);
        break;
    case Ending::ClickOutside:
        // The point (-20, -20) lies above and to the left of the popup window, so the press falls
        // outside it.
        SendMouse(*list->window(), QEvent::MouseButtonPress, QPoint(-20, -20));
        break;
    case Ending::PointerLeaves:
    {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list->viewport(), &leave);
        // Closed by a click outside: an Escape would also reach the program's own Escape command.
        SendMouse(*list->window(), QEvent::MouseButtonPress, QPoint(-20, -20));
        break;
    }
    case Ending::Choose:
        if (move == Move::Keys)
            SendKey(*list, Qt::Key_Return);
        else
        {
            const QPoint centre = RowCentre(*list, list->currentIndex().row());
            SendMouse(*list->viewport(), QEvent::MouseButtonPress, centre);
            SendMouse(*list->viewport(), QEvent::MouseButtonRelease, centre);
        }
        break;
    }
    EXPECT_TRUE(TestApplication::ProcessEventsUntil([list] { return !list->isVisible(); }))
        << "the list stayed open after " << Name(ending);
    // One more pass runs what the hiding posted, so the caller sees the combo after its closing
    // has taken effect.
    QCoreApplication::processEvents();
}
