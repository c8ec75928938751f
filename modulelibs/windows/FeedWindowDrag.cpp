/*
 * Turns a left-button drag that begins on a cell standing for an alert argument into a drag of
 * that argument, run by the window's drag starter.
 */
#include "modulelibs/windows/FeedWindow.h"

#include "platform/modules/DDBaseDataObject.h"

#include <QApplication>
#include <QMouseEvent>

#include <utility>

AlertExprArgDesc FeedWindow::ArgumentAt(const QPoint& point) const
{
    const auto [row, column] = CellAt(point);
    return row >= 0 ? CellArgument(row, column) : AlertExprArgDesc();
}

void FeedWindow::mouseMoveEvent(QMouseEvent* event)
{
    // A move without the left button held drops the press point, so a drag can begin only from a
    // press that is still held.
    if (!m_dragFrom || !(event->buttons() & Qt::LeftButton))
    {
        m_dragFrom.reset();
        return;
    }
    // Until the pointer has gone the platform's drag distance from the press, the press still
    // counts as a click.
    if ((event->position().toPoint() - *m_dragFrom).manhattanLength() < QApplication::startDragDistance())
        return;
    // The start is cleared first, so one press gives at most one drag, and the argument is taken
    // at the press point, not where the pointer is now.
    const QPoint from = *std::exchange(m_dragFrom, std::nullopt);
    const AlertExprArgDesc argument = ArgumentAt(from);
    if (!argument.IsValid() || !m_dragStarter)
        return;
    DDBaseDataObject object;
    object.SetupAlertArg(argument);
    m_dragStarter(*this, object);
}
