/*
 * Draws an optional text at the left and a horizontal line from just after that text to the right
 * edge, on the row set by SetLinePos.
 */
#include "ribbon/popups/Separator.h"

#include "platform/toolkit/ToolkitColors.h"

#include <QPainter>

Separator::Separator(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
{
    setObjectName(QString::fromLatin1(kClassName));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Separator::SetLinePos(int pos)
{
    // Any negative position means the middle, not only kMiddle.
    m_linePos = pos < 0 ? kMiddle : pos;
    update();
}

void Separator::SetText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

int Separator::LineY() const
{
    if (m_linePos == kMiddle)
        return height() / 2;
    // A position past the bottom lands on the last row, and max keeps the result at 0 for a
    // zero-height control.
    return std::min(m_linePos, std::max(0, height() - 1));
}

int Separator::LineStart() const
{
    if (m_text.isEmpty())
        return 0;
    return fontMetrics().horizontalAdvance(m_text) + kTextGap;
}

QSize Separator::sizeHint() const
{
    const int height = m_text.isEmpty() ? 5 : fontMetrics().height();
    // Without text the hint is 5 high and 20 wide; with text it is the text width, plus the
    // 4-pixel gap, plus 20 more.
    return {LineStart() + 20, height};
}

void Separator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_text.isEmpty())
    {
        painter.setPen(ToolkitColors::Get(ToolkitColors::LabelText));
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }
    painter.setPen(ToolkitColors::Get(ToolkitColors::PopupFrame));
    const int y = LineY();
    // A text as wide as the control leaves no room, and then no line is drawn.
    if (LineStart() <= LineEnd())
        painter.drawLine(LineStart(), y, LineEnd(), y);
}
