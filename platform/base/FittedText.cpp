#include "platform/base/FittedText.h"

#include <QFontMetrics>

#include <algorithm>

namespace
{
const QChar kEllipsis(0x2026);
}

namespace FittedText
{
QString Fit(const QFontMetrics& metrics, const QString& text, int width, int* shownWidth)
{
    int advance = 0;
    const auto fitted = [&](QString shown) {
        if (shownWidth)
            *shownWidth = shown.isEmpty() ? 0 : advance;
        return shown;
    };
    if (width <= 0 || text.isEmpty())
        return fitted({});
    advance = metrics.horizontalAdvance(text);
    if (advance <= width)
        return fitted(text);
    QString shown = metrics.elidedText(text, Qt::ElideRight, width);
    // The font's elision may keep the text whole where rounding lets it pass, or give "…"
    // wider than the room: shorten until it fits, and show nothing rather than a bare part.
    if (shown == text || !shown.endsWith(kEllipsis))
        shown = text.left(text.size() - 1) + kEllipsis;
    while (shown.size() > 1 && (advance = metrics.horizontalAdvance(shown)) > width)
    {
        // A character outside the basic plane goes with both its halves.
        const qsizetype last = shown.size() - 2;
        const bool pair = last > 0 && shown.at(last).isLowSurrogate();
        shown.remove(pair ? last - 1 : last, pair ? 2 : 1);
    }
    advance = metrics.horizontalAdvance(shown);
    return fitted(advance <= width ? shown : QString());
}

QRect OnView(const QRect& textArea, const QRect& view)
{
    if (!textArea.intersects(view))
        return {};
    // Across only: a row cut by the view's top or bottom keeps its text at the row's height and
    // the view cuts it; centred in the strip on view, it would run over the row next to it.
    QRect shown = textArea;
    shown.setLeft(std::max(textArea.left(), view.left()));
    shown.setRight(std::min(textArea.right(), view.right()));
    return shown;
}
}
