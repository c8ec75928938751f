/*
 * Helpers for grid cell text. They map the rows' alignment codes to Qt flags, find the part of a
 * painter's surface that is on view, and draw a cell's text into the on-view part of the cell less
 * its margins. FittedText fits the text to that part's width.
 */
#include "platform/toolkit/TableCellText.h"

#include "platform/base/FittedText.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

namespace TableCellText
{
Qt::Alignment FromRowAlignment(int alignment)
{
    switch (alignment)
    {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

QRect OnView(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (!device)
        return {};
    // The device rectangle is mapped back through the inverted world transform into logical
    // coordinates, then cut to the clip's bounding rect.
    QRect view = painter.worldTransform().inverted().mapRect(QRect(0, 0, device->width(), device->height()));
    if (painter.hasClipping())
        view &= painter.clipBoundingRect().toAlignedRect();
    return view;
}

QRect TextArea(const QPainter& painter, const QRect& area)
{
    return FittedText::OnView(area, OnView(painter));
}

QString Draw(QPainter& painter, const QRect& cell, const QString& text, Qt::Alignment alignment, int margin)
{
    const QRect inner = TextArea(painter, cell.adjusted(margin, 0, -margin, 0));
    const QString shown = FittedText::Fit(painter.fontMetrics(), text, inner.width());
    // When the fit leaves no text, nothing is drawn and an empty string is returned.
    if (shown.isEmpty())
        return {};
    painter.drawText(inner, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    return shown;
}
}
