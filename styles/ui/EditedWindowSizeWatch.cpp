/*
 * Forwards each resize event of one window to a callback through an event filter installed at
 * construction and removed at destruction, if the window still exists.
 */
#include "styles/ui/EditedWindowSizeWatch.h"

#include <QEvent>
#include <QWidget>

EditedWindowSizeWatch::EditedWindowSizeWatch(QWidget& window, std::function<void()> onResized)
    : m_window(&window)
    , m_onResized(std::move(onResized))
{
    window.installEventFilter(this);
}

EditedWindowSizeWatch::~EditedWindowSizeWatch()
{
    if (m_window)
        m_window->removeEventFilter(this);
}

bool EditedWindowSizeWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Resize && m_onResized)
        m_onResized();
    return QObject::eventFilter(watched, event);
}
