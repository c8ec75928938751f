/*
 * Paints a colour-swatch button. SetColor stores a colour reference and repaints. DrawFace asks
 * SwatchRect and TextRect where to paint and SwatchColor what to fill the swatch with, so the
 * layout rules live in those two rects.
 */
#include "ribbon/controls/ButtonColor.h"

#include "platform/base/ColorRef.h"

#include <QPainter>

ButtonColor::ButtonColor(const QString& text, QWidget* parent)
    : CustomDrawButton(parent)
{
    setText(text);
}

void ButtonColor::SetColor(int colorRef)
{
    // Every negative value collapses to kNoColor; SetColor(-5), for example, stores -1 and leaves
    // an empty swatch.
    m_color = colorRef < 0 ? kNoColor : colorRef;
    update();
}

std::optional<QColor> ButtonColor::SwatchColor() const
{
    if (m_color == kNoColor)
        return std::nullopt;
    return ColorRef(static_cast<quint32>(m_color)).ToQColor();
}

QRect ButtonColor::SwatchRect() const
{
    const QRect inner = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (text().isEmpty())
        return inner;
    const int side = std::min(kSwatchSize, inner.height());
    // The swatch is centred vertically: a 30-pixel button has an inner height of 24, so the side
    // is 14 and the top is 3 + (24 - 14) / 2 = 8.
    return {inner.left(), inner.top() + (inner.height() - side) / 2, side, side};
}

QRect ButtonColor::TextRect() const
{
    if (text().isEmpty())
        return {};
    const QRect swatch = SwatchRect();
    // The text starts two margins right of the swatch: with the swatch spanning x 3 to 16, the
    // text begins at 23.
    return QRect(QPoint(swatch.right() + 1 + kMargin * 2, kMargin), QPoint(width() - 1 - kMargin, height() - 1 - kMargin));
}

QSize ButtonColor::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int height = std::max(kSwatchSize, metrics.height()) + 2 * kMargin;
    // Without text the hint is two swatches wide, plus the margins on both sides.
    if (text().isEmpty())
        return {kSwatchSize * 2 + 2 * kMargin, height};
    return {kSwatchSize + metrics.horizontalAdvance(text()) + 5 * kMargin, height};
}

void ButtonColor::DrawFace(QPainter& painter)
{
    const QRect swatch = SwatchRect();
    painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : palette().color(QPalette::Mid));
    if (const std::optional<QColor> color = SwatchColor())
        painter.setBrush(*color);
    else
        painter.setBrush(Qt::NoBrush);
    // The rect shrinks by one pixel so the outline stays within the swatch area.
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    if (!text().isEmpty())
    {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(TextRect(), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
}
