#include "modulelibs/chart/ChartPrint.h"
#include "modulelibs/chart/ChartLayout.h"
#include "modulelibs/chart/ChartOverlay.h"
#include "modulelibs/chart/ChartPainter.h"

#include <algorithm>

namespace
{
const QSize kUsualSize(1000, 700);
const QSize kSmallestReadable(400, 300);
// Lines of the title's height a page holds, as the printed tables count them.
constexpr int kLinesPerPage = 52;
}

namespace ChartPrint
{
QSize LayoutSize(const QSize& windowSize)
{
    if (windowSize.width() < kSmallestReadable.width() || windowSize.height() < kSmallestReadable.height())
        return kUsualSize;
    return windowSize;
}

void PaintPage(QPainter& painter, const QString& title, const ChartDocument& document, const ChartBars& bars,
               const QSize& windowSize, const QRectF& pageRect)
{
    // The title as the printed tables write theirs: a bold line, a blank one below it.
    const qreal lineHeight = pageRect.height() / kLinesPerPage;
    painter.save();
    QFont bold = painter.font();
    bold.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.6)));
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(pageRect.left(), pageRect.top(), pageRect.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    painter.restore();
    const QRectF chartRect = pageRect.adjusted(0, 2 * lineHeight, 0, 0);
    const QRect client(QPoint(0, 0), LayoutSize(windowSize));
    const qreal scale = std::min(chartRect.width() / client.width(), chartRect.height() / client.height());
    painter.save();
    painter.translate(chartRect.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(client);
    // No cursor, cross or tool on paper: only the chart.
    ChartPainter(document, bars, ChartLayout(document, bars, client)).Paint(painter, client, ChartOverlay{});
    painter.restore();
}
}
