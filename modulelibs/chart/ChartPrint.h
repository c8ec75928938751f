#pragma once
// A chart on paper: one page with the window's title and, below it, the chart laid out as on
// screen at the window's size (or a usual one for a window too small to read) and scaled to fit
// the page, keeping its proportions.

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

class ChartBars;
class ChartDocument;

namespace ChartPrint
{
// The size the chart is laid out at before it is scaled to the page.
QSize LayoutSize(const QSize& windowSize);
void PaintPage(QPainter& painter, const QString& title, const ChartDocument& document, const ChartBars& bars,
               const QSize& windowSize, const QRectF& pageRect);
}
