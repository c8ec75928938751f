/*
 * Two auto-repeating tool buttons stacked one above the other, each click emitting Stepped.
 * SetBuddy moves the widget over the right kWidth pixels of the buddy, narrows the buddy and
 * filters its events, so the Up and Down keys emit Stepped too. PlaceArrows splits the height
 * between the two arrows on each resize.
 */
#include "ribbon/controls/SpinButtonCtrl.h"

#include <QKeyEvent>
#include <QToolButton>

namespace
{
QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // No focus, so clicking an arrow leaves the keyboard focus in the buddy, where the filter
    // hears the keys.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}
}

SpinButtonCtrl::SpinButtonCtrl(QWidget* parent)
    : QWidget(parent)
    , m_up(ArrowButton(Qt::UpArrow, this))
    , m_down(ArrowButton(Qt::DownArrow, this))
{
    connect(m_up, &QToolButton::clicked, this, [this] { emit Stepped(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit Stepped(-1); });
    resize(kWidth, 20);
}

void SpinButtonCtrl::SetBuddy(QWidget* buddy)
{
    // The old buddy stops being filtered before the switch, so only one buddy's keys step the
    // spin.
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (!buddy)
    {
        hide();
        return;
    }
    const QRect place = buddy->geometry();
    buddy->setGeometry(place.adjusted(0, 0, -kWidth, 0));
    // Example: a buddy at x 10, 60 wide (right edge 69), narrows to 44, and the spin goes to x 54,
    // 16 wide, at the buddy's height.
    setGeometry(place.right() + 1 - kWidth, place.top(), kWidth, place.height());
    // A hidden popup hears of the size only when it shows.
    PlaceArrows();
    buddy->installEventFilter(this);
    show();
    raise();
}

bool SpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress && isEnabled())
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down)
        {
            emit Stepped(key == Qt::Key_Up ? 1 : -1);
            // Returning true consumes the key, so the buddy never sees the arrow key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButtonCtrl::resizeEvent(QResizeEvent*)
{
    PlaceArrows();
}

void SpinButtonCtrl::PlaceArrows()
{
    // An odd height gives the spare pixel to the down arrow: a height of 21 makes the up arrow 10
    // and the down arrow 11.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
}
