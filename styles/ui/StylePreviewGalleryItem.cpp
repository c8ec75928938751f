/*
 * Draws a style item: the highlight, the style's preview scaled to fit above the caption, and the
 * caption, elided at the right, in black, or in grey when the item is disabled.
 */
#include "styles/ui/StylePreviewGalleryItem.h"

#include "styles/engine/StyleBase.h"

#include <QFontMetrics>
#include <QPainter>

// A null style gives an empty caption and no tooltip.
StylePreviewGalleryItem::StylePreviewGalleryItem(std::shared_ptr<StyleBase> style)
    : GalleryItem(static_cast<std::uint32_t>(StyleBase::SafeGetId(style)), style ? style->GetName() : QString())
    , m_style(std::move(style))
{
    if (m_style)
        SetToolTip(m_style->GetName());
}

void StylePreviewGalleryItem::Draw(QPainter& painter, const GalleryControl&, const QRect& rect,
                                   const GalleryItemState& state) const
{
    DrawHighlight(painter, rect, state);
    const QRect inner = rect.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int captionHeight = QFontMetrics(painter.font()).height();
    const QRect pictureArea = inner.adjusted(0, 0, 0, -captionHeight - kMargin);
    if (m_style && pictureArea.isValid())
    {
        const QImage& preview = m_style->Preview();
        // The preview keeps its aspect, is centred across and sits at the top: a 200×100 preview
        // in a 96×40 area becomes 80×40, moved 8 pixels right.
        const QSize size = preview.size().scaled(pictureArea.size(), Qt::KeepAspectRatio);
        const QRect picture(pictureArea.x() + (pictureArea.width() - size.width()) / 2, pictureArea.y(), size.width(),
                            size.height());
        painter.drawImage(picture, preview);
    }
    painter.setPen(state.enabled ? Qt::black : Qt::gray);
    const QRect captionRect(inner.x(), inner.bottom() - captionHeight + 1, inner.width(), captionHeight);
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(GetCaption(), Qt::ElideRight, captionRect.width()));
}
