/*
 * An image button for the popup bars that switches to its hot image and draws a frame on the label
 * background while hovered or pressed. m_hovered follows the enter and leave events, and
 * CurrentImage and paintEvent read it together with isDown.
 */
#include "ribbon/popups/PopupBarButtonEx.h"

#include "platform/toolkit/ToolkitColors.h"
#include "platform/ui/Images.h"

#include <QPainter>

namespace
{
constexpr int kPadding = 2;

QPixmap Image(std::uint32_t id)
{
    return Images::Instance().Icon(id).pixmap(PopupBarButtonEx::kImageSize, PopupBarButtonEx::kImageSize);
}
}

PopupBarButtonEx::PopupBarButtonEx(std::uint32_t normalImageId, std::uint32_t hotImageId, QWidget* parent)
    : QAbstractButton(parent)
    , m_normal(Image(normalImageId))
    , m_hot(Image(hotImageId))
{
    setCursor(Qt::PointingHandCursor);
}

QSize PopupBarButtonEx::sizeHint() const
{
    // The image size plus kPadding, 2 pixels, on each side, so the hot frame stays clear of the
    // image.
    return QSize(kImageSize, kImageSize) + QSize(2 * kPadding, 2 * kPadding);
}

const QPixmap& PopupBarButtonEx::CurrentImage() const
{
    return m_hovered || isDown() ? m_hot : m_normal;
}

void PopupBarButtonEx::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PopupBarButtonEx::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PopupBarButtonEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_hovered || isDown())
    {
        painter.setPen(ToolkitColors::Get(ToolkitColors::PopupFrame));
        painter.setBrush(ToolkitColors::Get(ToolkitColors::LabelBackground));
        // Shrunk by one pixel so the pen's right and bottom edges fall inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QPixmap& image = CurrentImage();
    // Centred by its device-independent size, so a high-DPI pixmap is placed by its logical size.
    const QSize size = image.deviceIndependentSize().toSize();
    painter.drawPixmap(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), image);
}
