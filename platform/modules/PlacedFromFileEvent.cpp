/*
 * Sends a window a synchronous event of one custom type for the whole process.
 */
#include "platform/modules/PlacedFromFileEvent.h"

#include <QCoreApplication>
#include <QWidget>

QEvent::Type PlacedFromFileEvent::EventType()
{
    // Registered on the first call only; every later call reuses that value.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PlacedFromFileEvent::Send(QWidget& window)
{
    PlacedFromFileEvent event;
    QCoreApplication::sendEvent(&window, &event);
}

PlacedFromFileEvent::PlacedFromFileEvent()
    : QEvent(EventType())
{
}
