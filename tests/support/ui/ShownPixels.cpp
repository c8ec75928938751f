/*
 * Takes two pictures of the same widget, both converted to RGB32 so they compare pixel for pixel.
 * One is cut from the window's screen grab at the widget's offset in its window; the other comes
 * from rendering the widget again.
 */
#include "tests/support/ui/ShownPixels.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

QImage ShownPixels::OnScreen(QWidget& widget)
{
    QApplication::processEvents();
    QWidget* window = widget.window();
    const QRect area(widget.mapTo(window, QPoint()), widget.size());
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage ShownPixels::Afresh(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
