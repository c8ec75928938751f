#pragma once
// Sent to a module window that its module has just put where a window file says: the panel the
// window lies in keeps it in sight, the same as a window its desktop reopened. Main thread only.

#include <QEvent>

class QWidget;

class PlacedFromFileEvent : public QEvent
{
public:
    // One registered type for the whole process.
    static QEvent::Type EventType();
    static void Send(QWidget& window);

    PlacedFromFileEvent();
};
