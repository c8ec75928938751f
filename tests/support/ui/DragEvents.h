#pragma once
// A drag carried over a window and released as the window hands it on: the events go to the
// widget under the point, and Qt passes them up to the first widget that takes drops. So a test
// sees what a user's drag sees, not what one chosen drop target answers.

class QMimeData;
class QWidget;

namespace DragEvents
{
// Entered, moved and released at the centre of the control as it shows in its window; true when
// the drop was taken. A drag that no widget takes there leaves, and is never dropped.
bool DropOn(QWidget& control, const QMimeData& data);
}
