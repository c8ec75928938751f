/*
 * Sends one drag's enter, move and drop, in that order, to the widget at the control's centre,
 * stopping at the first step that is refused. All three events go to the same widget at the same
 * point in that widget's own coordinates.
 */
#include "tests/support/ui/DragEvents.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QWidget>

namespace DragEvents
{
bool DropOn(QWidget& control, const QMimeData& data)
{
    QWidget* window = control.window();
    const QPoint inWindow = control.mapTo(window, control.rect().center());
    // The target is whatever child sits at the point, which can be a child of the control or a
    // widget covering it, not the control itself; with no child there the window takes the events.
    QWidget* under = window->childAt(inWindow);
    if (!under)
        under = window;
    const QPoint point = under->mapFrom(window, inWindow);
    const Qt::DropActions actions = Qt::CopyAction;

    QDragEnterEvent enter(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &enter);
    if (!enter.isAccepted())
        return false;
    // As Qt does, the move starts with the answer the enter gave: a target that keeps silent keeps it.
    QDragMoveEvent move(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    move.setDropAction(enter.dropAction());
    move.accept();
    QApplication::sendEvent(under, &move);
    if (!move.isAccepted())
    {
        // A refused move ends the drag with a leave and no drop, so the target is told the drag is
        // gone before false is returned.
        QDragLeaveEvent leave;
        QApplication::sendEvent(under, &leave);
        return false;
    }
    QDropEvent drop(QPointF(point), actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(under, &drop);
    return drop.isAccepted();
}
}
