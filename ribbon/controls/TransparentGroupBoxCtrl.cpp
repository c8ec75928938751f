#include "ribbon/controls/TransparentGroupBoxCtrl.h"

#include <QEvent>
#include <QPainter>

TransparentGroupBoxCtrl::TransparentGroupBoxCtrl(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
{
}

void TransparentGroupBoxCtrl::InitTheme()
{
    m_themed = true;
    setAutoFillBackground(false);
    KeepContentsUnderTitle();
    update();
}

void TransparentGroupBoxCtrl::KeepContentsUnderTitle()
{
    // The contents begin under the own title, not at the frame line through its middle.
    setContentsMargins(0, fontMetrics().height(), 0, 0);
}

void TransparentGroupBoxCtrl::changeEvent(QEvent* event)
{
    // The group box takes the style's margins again when the style or the font changes (a theme
    // loads): the own drawing keeps its own.
    QGroupBox::changeEvent(event);
    if (m_themed && (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange))
        KeepContentsUnderTitle();
}

void TransparentGroupBoxCtrl::SetTextColor(const QColor& color)
{
    m_textColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    update();
}

QRect TransparentGroupBoxCtrl::TitleRect() const
{
    if (title().isEmpty())
        return {};
    const QFontMetrics metrics(font());
    return {kTitleIndent, 0, metrics.horizontalAdvance(title()) + 4, metrics.height()};
}

QRect TransparentGroupBoxCtrl::FrameRect() const
{
    return rect().adjusted(0, QFontMetrics(font()).height() / 2, -1, -1);
}

void TransparentGroupBoxCtrl::paintEvent(QPaintEvent* event)
{
    if (!m_themed)
    {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect frame = FrameRect();
    const QRect titleRect = TitleRect();
    QColor line = m_textColor;
    line.setAlpha(128);
    painter.setPen(line);
    // The frame breaks where the title stands.
    if (titleRect.isEmpty())
        painter.drawLine(frame.topLeft(), frame.topRight());
    else
    {
        painter.drawLine(frame.topLeft(), QPoint(titleRect.left(), frame.top()));
        painter.drawLine(QPoint(titleRect.right(), frame.top()), frame.topRight());
    }
    painter.drawLine(frame.topRight(), frame.bottomRight());
    painter.drawLine(frame.bottomRight(), frame.bottomLeft());
    painter.drawLine(frame.bottomLeft(), frame.topLeft());
    if (!titleRect.isEmpty())
    {
        painter.setPen(m_textColor);
        painter.drawText(titleRect, Qt::AlignCenter, title());
    }
}
