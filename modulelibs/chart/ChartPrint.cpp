#include "modulelibs/chart/ChartPrint.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartOverlay.h"
#include "modulelibs/chart/ChartPainter.h"

#include <algorithm>

namespace
{
const QSize kUsualSize(1000, 700);
const QSize kSmallestReadable(400, 300);
}

namespace ChartPrint
{
QSize LayoutSize(const QSize& windowSize)
{
    if (windowSize.width() < kSmallestReadable.width() || windowSize.height() < kSmallestReadable.height())
        return kUsualSize;
    return windowSize;
}

void PaintPage(QPainter& painter, const ChartDocument& document, const ChartBars& bars, const QSize& windowSize,
               const QRectF& pageRect)
{
    const QRect client(QPoint(0, 0), LayoutSize(windowSize));
    const qreal scale = std::min(pageRect.width() / client.width(), pageRect.height() / client.height());
    painter.save();
    painter.translate(pageRect.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(client);
    // No cursor, cross or tool on paper: only the chart.
    ChartPainter(document, bars, ChartLayout(document, bars, client)).Paint(painter, client, ChartOverlay{});
    painter.restore();
}
}
