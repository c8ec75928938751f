#pragma once
// How a line of text shows in a cell narrower than the text: whole when it fits, else its
// beginning and an ellipsis, never a bare part of it, so that a cut number never reads as
// another number and a cut caption never as another word. A cell partly outside the view
// shows its text in the part that is on view, fitted the same way. Any thread that may use
// fonts (the GUI thread in practice).

#include <QRect>
#include <QString>

class QFontMetrics;

namespace FittedText
{
// The text whole, or cut at its end with "…" within the width; empty when not even "…" fits.
// The width of what it gives goes to shownWidth when asked for.
QString Fit(const QFontMetrics& metrics, const QString& text, int width, int* shownWidth = nullptr);
// The part of a cell's text area that lies on view across, at the area's own height; empty when
// none of it is on view.
QRect OnView(const QRect& textArea, const QRect& view);
}
