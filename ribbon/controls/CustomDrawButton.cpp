/*
 * Tracks hover in m_hot and repaints on each change. When the enabled button is hovered, pressed
 * or focused it paints a framed background, darker while pressed, then hands the same painter to
 * the subclass's DrawFace.
 */
#include "ribbon/controls/CustomDrawButton.h"

#include "platform/toolkit/ToolkitColors.h"

#include <QPainter>

CustomDrawButton::CustomDrawButton(QWidget* parent)
    : QAbstractButton(parent)
{
    // Tab focus only, so a mouse click does not give the button the focused look.
    setFocusPolicy(Qt::TabFocus);
}

void CustomDrawButton::enterEvent(QEnterEvent* event)
{
    m_hot = true;
    update();
    QAbstractButton::enterEvent(event);
}

void CustomDrawButton::leaveEvent(QEvent* event)
{
    m_hot = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void CustomDrawButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (isEnabled() && (m_hot || isDown() || hasFocus()))
    {
        QColor fill = ToolkitColors::Get(ToolkitColors::LabelBackground);
        if (isDown())
            fill = fill.darker(115);
        painter.setPen(ToolkitColors::Get(ToolkitColors::PopupFrame));
        painter.setBrush(fill);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    DrawFace(painter);
}
