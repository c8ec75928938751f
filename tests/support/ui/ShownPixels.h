#pragma once
// A widget as its window shows it, read from the window's backing store, beside the same widget
// painted afresh: a widget that kept pixels of an earlier scroll offset differs.

class QImage;
class QWidget;

namespace ShownPixels
{
// Lets the pending paints reach the window first.
QImage OnScreen(QWidget& widget);
QImage Afresh(QWidget& widget);
}
