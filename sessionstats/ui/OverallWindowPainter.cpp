/*
 * Lays out and paints the overall-statistics items. Draw fills the background and gives each item
 * an equal-width slot along the bottom edge. DrawItem paints the title and splits the bar by the
 * rising, unchanged and falling shares. It also stores the segment rectangles back into the item
 * and lays out the value row. The item height comes from SetRowHeights, so the layout follows the
 * line height last given to it.
 */
#include "sessionstats/ui/OverallWindowPainter.h"

#include "platform/base/ColorRef.h"
#include "platform/base/FittedText.h"
#include "platform/base/Number2String.h"
#include "sessionstats/ui/IOverallWindowStyle.h"
#include "sessionstats/ui/OverallWindowItemBase.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace
{
// A segment lower than this gets one gradient instead of two halves.
constexpr int kSplitGradientHeight = 10;
constexpr int kMarkerSize = 5;
// The text starts after the marker and a gap.
constexpr int kTextOffset = 7;
// The percentage of white mixed into a segment's colour to make its lighter edge.
constexpr int kLightWeight = 53;

QRect FromEdges(int left, int top, int right, int bottom)
{
    // Takes edges rather than a size: right and bottom are exclusive, so the width is right -
    // left.
    return QRect(left, top, right - left, bottom - top);
}

QColor Color(quint32 value)
{
    return ColorRef(value).ToQColor(Qt::black);
}

void FillGradientV(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom)
{
    // The gradient runs from the top edge to the bottom edge, so colours change only vertically.
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}
}

void OverallWindowPainter::Draw(const IOverallWindowStyle* style, QPainter& painter, const QRect& rect,
                                const std::vector<OverallWindowItemBase*>& items) const
{
    if (!style)
        return;
    painter.fillRect(rect, Color(style->GetBkColor()));
    // Slots are counted over the items passed in, so only those items share the width.
    for (int index = 0; index < static_cast<int>(items.size()); ++index)
        DrawItem(*style, painter, ItemRect(rect, index, static_cast<int>(items.size())), *items[index]);
}

QRect OverallWindowPainter::ItemRect(const QRect& rect, int index, int count) const
{
    // This is integer division: 3 items in 301 pixels are 100 wide each, and the last pixel stays
    // background. No items gives a width of 0.
    const int width = count > 0 ? rect.width() / count : 0;
    const int left = rect.left() + index * width;
    const int bottom = rect.top() + rect.height();
    // Items sit on the bottom edge, itemHeight tall, and a taller area leaves space above them.
    return FromEdges(left, bottom - itemHeight, left + width, bottom);
}

void OverallWindowPainter::SetRowHeights(int lineHeight)
{
    valueRowHeight = lineHeight;
    titleHeight = lineHeight;
    // Example: a line height of 15 with a 20-pixel strip and a margin of 5 gives 20 + 2 * (5 + 15)
    // = 60.
    itemHeight = barStripHeight + 2 * (margin + lineHeight);
}

OverallWindowPainter::Segments OverallWindowPainter::SegmentLengths(double rising, double unchanged, double total,
                                                                    int width)
{
    Segments segments;
    // The negated comparison also rejects a NaN total.
    if (!(total > 0) || width <= 0)
        return segments;
    // Example: 30 rising and 10 unchanged of 100 over 101 pixels give 30 and 10, and falling takes
    // 61, which includes the truncation leftovers.
    segments.rising = static_cast<int>(rising / total * width);
    segments.unchanged = static_cast<int>(unchanged / total * width);
    segments.falling = width - segments.rising - segments.unchanged;
    return segments;
}

QColor OverallWindowPainter::MixColor(const QColor& first, const QColor& second, int weight)
{
    // This is an integer mix per channel. For example, weight 53 of white into (0,0,200) gives
    // (135,135,229). The result is opaque.
    const auto mix = [weight](int a, int b) { return (a * (100 - weight) + b * weight) / 100; };
    return QColor(mix(first.red(), second.red()), mix(first.green(), second.green()), mix(first.blue(), second.blue()));
}

void OverallWindowPainter::DrawItem(const IOverallWindowStyle& style, QPainter& painter, const QRect& rect,
                                    OverallWindowItemBase& item) const
{
    const int left = rect.left();
    const int top = rect.top();
    const int right = left + rect.width();
    const int bottom = top + rect.height();

    painter.save();
    painter.setFont(style.GetFont().ToQFont());
    painter.setPen(Color(style.GetFontColor()));
    const QRect titleRect = FromEdges(left, top, right, top + titleHeight);
    painter.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine,
                     FittedText::Fit(painter.fontMetrics(), item.Title(), titleRect.width()));
    painter.restore();

    // The bar sits between the title and the value row, inset by sidePadding at each side and
    // separated by margin above and below.
    const QRect bar = FromEdges(left + sidePadding, top + titleHeight + margin, right - sidePadding,
                                bottom - valueRowHeight - margin);
    const Segments lengths = SegmentLengths(item.Rising(), item.Unchanged(), item.Total(), bar.width());
    // Rectangles are cleared first, so an item with nothing to draw reports no segments.
    for (int segment = 0; segment < 3; ++segment)
        item.SetSegmentRect(segment, QRect());
    if (item.Total() > 0 && bar.width() > 0)
    {
        const QRect rising(bar.left(), bar.top(), lengths.rising, bar.height());
        // The segments abut, each one starting where the previous one ends.
        const QRect unchanged(rising.left() + lengths.rising, bar.top(), lengths.unchanged, bar.height());
        const QRect falling(unchanged.left() + lengths.unchanged, bar.top(), lengths.falling, bar.height());
        item.SetSegmentRect(OverallWindowItemBase::eRising, rising);
        item.SetSegmentRect(OverallWindowItemBase::eUnchanged, unchanged);
        item.SetSegmentRect(OverallWindowItemBase::eFalling, falling);
        DrawSegment(painter, rising, Color(style.GetIncreaseColor()));
        DrawSegment(painter, unchanged, Color(style.GetNoChangeColor()));
        DrawSegment(painter, falling, Color(style.GetDecreaseColor()));
    }

    const int rowLeft = left + sidePadding;
    const int rowRight = right - sidePadding;
    const int rowTop = bottom - valueRowHeight;
    const QFont font = style.GetFont().ToQFont();
    const QStringList texts =
        ValueRowTexts(font, rowRight - rowLeft, {item.Rising(), item.Unchanged(), item.Falling()});
    // A single text means the row collapsed to one ellipsis, which is centred without markers.
    if (texts.size() == 1)
    {
        painter.save();
        painter.setFont(font);
        painter.setPen(Color(style.GetFontColor()));
        painter.drawText(FromEdges(rowLeft, rowTop, rowRight, bottom), Qt::AlignCenter | Qt::TextSingleLine,
                         texts.front());
        painter.restore();
        return;
    }
    // An empty list leaves the value row blank.
    if (texts.size() != 3)
        return;
    // The third cell takes the division's leftover up to rowRight, matching the widths
    // ValueRowTexts fitted for.
    const int cellWidth = (rowRight - rowLeft) / 3;
    DrawValue(style, painter, FromEdges(rowLeft, rowTop, rowLeft + cellWidth, bottom), Color(style.GetIncreaseColor()),
              texts[0]);
    DrawValue(style, painter, FromEdges(rowLeft + cellWidth, rowTop, rowLeft + 2 * cellWidth, bottom),
              Color(style.GetNoChangeColor()), texts[1]);
    DrawValue(style, painter, FromEdges(rowLeft + 2 * cellWidth, rowTop, rowRight, bottom),
              Color(style.GetDecreaseColor()), texts[2]);
}

void OverallWindowPainter::DrawSegment(QPainter& painter, const QRect& rect, const QColor& color) const
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QColor light = MixColor(color, Qt::white, kLightWeight);
    // A low segment gets one gradient from light to full colour. A taller one is light at its top
    // and bottom edges and full in the middle.
    if (rect.height() < kSplitGradientHeight)
    {
        FillGradientV(painter, rect, light, color);
        return;
    }
    const int middle = rect.top() + rect.height() / 2;
    FillGradientV(painter, FromEdges(rect.left(), rect.top(), rect.left() + rect.width(), middle), light, color);
    FillGradientV(painter, FromEdges(rect.left(), middle, rect.left() + rect.width(), rect.top() + rect.height()), color,
                  light);
}

void OverallWindowPainter::DrawValue(const IOverallWindowStyle& style, QPainter& painter, const QRect& cell,
                                     const QColor& color, const QString& text) const
{
    const int left = cell.left();
    const int top = cell.top();
    const int right = left + cell.width() - valueRightPadding;
    const int bottom = top + cell.height();
    // The 5-pixel marker is centred vertically, with its top at the middle minus 2.
    painter.fillRect(QRect(left, (top + bottom) / 2 - 2, kMarkerSize, kMarkerSize), color);
    painter.save();
    painter.setFont(style.GetFont().ToQFont());
    painter.setPen(Color(style.GetFontColor()));
    painter.drawText(FromEdges(left + kTextOffset, top, right, bottom), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     text);
    painter.restore();
}

QStringList OverallWindowPainter::ValueRowTexts(const QFont& font, int rowWidth, const std::array<double, 3>& values) const
{
    const int cellWidth = rowWidth / 3;
    QStringList texts;
    for (int cell = 0; cell < 3; ++cell)
    {
        // The last cell takes what the division leaves.
        const int width = cell == 2 ? rowWidth - 2 * cellWidth : cellWidth;
        // The text width is what remains after the marker, its gap and the right padding.
        const QString text = ValueText(font, width - valueRightPadding - kTextOffset, values[cell]);
        // A marker without its figure would read as a figure missing.
        if (text.isEmpty())
        {
            // Fitted to the whole row, so the ellipsis gets more room than any single cell had.
            const QString cut = FittedText::Fit(QFontMetrics(font), QString(QChar(0x2026)), rowWidth);
            return cut.isEmpty() ? QStringList() : QStringList{cut};
        }
        texts.push_back(text);
    }
    return texts;
}

QString OverallWindowPainter::ValueText(const QFont& font, int width, double value)
{
    // No room gives an empty text, which ValueRowTexts turns into the ellipsis row.
    if (width <= 0)
        return {};
    const QString shortened = Number2String(QStringLiteral("%s"), font, width, value, 0, -1).Text();
    // A result of "#" marks a figure too wide even when shortened; anything else is used as given.
    if (shortened != QLatin1String("#"))
        return shortened;
    // Not even "k", "M" or "G" makes it fit: it shows cut, so that it never reads as another.
    return FittedText::Fit(QFontMetrics(font), Number2String(QStringLiteral("%s"), value, 0, -1).Text(), width);
}
