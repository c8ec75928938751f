/*
 * Provides the items of the line-type list. Each item's id and data are its type number, its
 * caption is a character pattern and its tooltip is the type's name. Draw paints the highlight,
 * then a horizontal line in the type's pen style in the window-text colour, inset from both sides.
 * Both TextOf and PenStyle treat a type outside 0 to 4 as solid.
 */
#include "ribbon/galleries/LineTypeGalleryItem.h"

#include <QPainter>
#include <QPalette>

namespace
{
constexpr int kLineInset = 6;
}

namespace
{
struct LineTypeText
{
    const char* pattern;
    const char* name;
};

// A combo shows the caption as text: the pattern drawn in characters, the name as its tooltip.
constexpr LineTypeText kTexts[LineTypeGalleryItem::kTypeCount] = {
    {"──────────", "Ciągła"},
    {"── ── ── ──", "Kreskowa"},
    {"·············", "Kropkowa"},
    {"── · ── · ──", "Kreska-kropka"},
    {"── · · ── · ·", "Kreska-kropka-kropka"},
};

const LineTypeText& TextOf(int lineType)
{
    // Out-of-range types such as -1 or 7 fall back to entry 0, the solid line.
    return kTexts[lineType >= 0 && lineType < LineTypeGalleryItem::kTypeCount ? lineType : 0];
}
}

LineTypeGalleryItem::LineTypeGalleryItem(int lineType)
    : GalleryItem(static_cast<std::uint32_t>(lineType), QString::fromUtf8(TextOf(lineType).pattern))
    , m_lineType(lineType)
{
    // The type is stored as the data as well as the id.
    SetData(lineType);
    SetToolTip(Name(lineType));
}

QString LineTypeGalleryItem::Name(int lineType)
{
    return QString::fromUtf8(TextOf(lineType).name);
}

Qt::PenStyle LineTypeGalleryItem::PenStyle(int lineType)
{
    switch (lineType)
    {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    default:
        return Qt::SolidLine;
    }
}

void LineTypeGalleryItem::Draw(QPainter& painter, const GalleryControl&, const QRect& rect,
                               const GalleryItemState& state) const
{
    DrawHighlight(painter, rect, state);
    const QPalette palette;
    // A disabled item uses the disabled group's text colour.
    QPen pen(palette.color(state.enabled ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    pen.setStyle(PenStyle(m_lineType));
    painter.setPen(pen);
    const int y = rect.center().y();
    // For a rect from x 0 to 99, the line runs from 6 to 93 at the vertical centre.
    painter.drawLine(rect.left() + kLineInset, y, rect.right() - kLineInset, y);
}
