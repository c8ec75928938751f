/*
 * Draws the face as an icon looked up once by id, with the text to its right. The image and text
 * are centred together as one block whose width FaceWidth measures. sizeHint, ImageRect and
 * TextRect all use that same width, so the size the layout asks for and the places DrawFace paints
 * at agree.
 */
#include "ribbon/controls/CommonBitmapButton.h"

#include "platform/ui/Images.h"

#include <QPainter>

CommonBitmapButton::CommonBitmapButton(std::uint32_t imageId, QWidget* parent)
    : CustomDrawButton(parent)
    , m_imageId(imageId)
    , m_icon(Images::Instance().Icon(imageId))
{
}

QPixmap CommonBitmapButton::CurrentImage() const
{
    return m_icon.pixmap(QSize(kImageSize, kImageSize), isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

namespace
{
int FaceWidth(const QAbstractButton& button)
{
    if (button.text().isEmpty())
        return CommonBitmapButton::kImageSize;
    return CommonBitmapButton::kImageSize + CommonBitmapButton::kTextGap +
           button.fontMetrics().horizontalAdvance(button.text());
}
}

QRect CommonBitmapButton::ImageRect() const
{
    // Example: a 40-wide button with no text gives (40 - 16) / 2 = 12, so the image spans x 12 to
    // 27; with text, the block and not the image is centred.
    return {(width() - FaceWidth(*this)) / 2, (height() - kImageSize) / 2, kImageSize, kImageSize};
}

QRect CommonBitmapButton::TextRect() const
{
    if (text().isEmpty())
        return {};
    const QRect image = ImageRect();
    // right() is left + width - 1, so adding 1 gives the first pixel after the image, and the gap
    // follows it.
    const int left = image.right() + 1 + kTextGap;
    return {left, 0, fontMetrics().horizontalAdvance(text()), height()};
}

QSize CommonBitmapButton::sizeHint() const
{
    return {FaceWidth(*this) + 2 * kPadding, std::max(kImageSize, fontMetrics().height()) + 2 * kPadding};
}

void CommonBitmapButton::DrawFace(QPainter& painter)
{
    painter.drawPixmap(ImageRect(), CurrentImage());
    if (text().isEmpty())
        return;
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(TextRect(), Qt::AlignVCenter | Qt::AlignLeft, text());
}
