/*
 * Measures and paints a plain gallery item: a highlight when hot or checked, an optional image
 * sized to the cell's height, and the caption elided to the room left. Label items are handed to
 * the gallery paint manager instead.
 */
#include "platform/toolkit/GalleryItem.h"

#include "platform/toolkit/GalleryPaintManager.h"
#include "platform/ui/Images.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>

int GalleryItem::ImageSide(int height)
{
    // Cell height less 4, capped at 32: height 22 gives 18, height 40 gives 32.
    return std::min(height - 4, 32);
}

int GalleryItem::WidthToShow(const QFontMetrics& metrics, const QString& caption, bool withImage, int height)
{
    // The ink of the last glyph may reach a pixel past its advance.
    const int text = metrics.horizontalAdvance(caption) + 1;
    // With an image at height 22 and a caption 50 wide: 3 + 18 + 4 before the text, then 51 and 4
    // after, 80 in all.
    return (withImage ? kImageLeft + ImageSide(height) + kTextMargin : kTextMargin) + text + kTextMargin;
}

GalleryItem::GalleryItem(std::uint32_t id, const QString& caption, std::uint32_t imageId)
    : m_id(id)
    , m_caption(caption)
    , m_imageId(imageId)
{
}

void GalleryItem::Draw(QPainter& painter, const GalleryControl&, const QRect& rect, const GalleryItemState& state) const
{
    if (m_label)
    {
        GalleryPaintManager::Current().DrawLabel(painter, *this, rect);
        return;
    }
    DrawHighlight(painter, rect, state);
    const QPalette palette;
    // Without an image the caption starts at the text margin; with one it is moved right of the
    // image below.
    QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    if (m_imageId != 0)
    {
        const int side = ImageSide(rect.height());
        const QRect imageRect(rect.left() + kImageLeft, rect.top() + (rect.height() - side) / 2, side, side);
        Images::Instance().Icon(m_imageId).paint(&painter, imageRect, Qt::AlignCenter,
                                                  state.enabled ? QIcon::Normal : QIcon::Disabled);
        textRect.setLeft(imageRect.right() + 4);
    }
    painter.setPen(palette.color(state.enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(m_caption, Qt::ElideRight, textRect.width()));
}

void GalleryItem::DrawHighlight(QPainter& painter, const QRect& rect, const GalleryItemState& state)
{
    if (!state.checked && !state.hot)
        return;
    const QPalette palette;
    QColor fill = palette.color(QPalette::Highlight);
    // An item both checked and hot takes the checked, stronger fill.
    fill.setAlpha(state.checked ? 110 : 60);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), fill);
    painter.setPen(palette.color(QPalette::Highlight));
    // The border is inset one pixel more on the right and bottom than the fill, because a 1-pixel
    // outline reaches one pixel past the rectangle's width and height.
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
}
