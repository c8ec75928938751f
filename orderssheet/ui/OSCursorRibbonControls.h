#pragma once
// The orders sheet tab's controls for the cell under the cursor: the column and order-row style
// galleries beside the sheet's (their colours and fonts are in "Więcej opcji"). Main thread
// only; the tab creator calls it while it fills its groups.

class RibbonGroupBase;

namespace OSCursorRibbonControls
{
// False when a control could not be added.
bool AddStyleGalleries(RibbonGroupBase* group);
}
