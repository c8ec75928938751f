#pragma once
// Which item a chart's style gallery shows checked for a context (window, view, element,
// formations): the style the active chart names for it, else the automatic style it is drawn
// in, which the gallery lists first. A chart that follows the theme thus checks the theme's
// style. Main thread only.

class ActiveObjectsContainer;

namespace ChartCheckedStyle
{
int Id(const ActiveObjectsContainer& active, int context);
}
