/*
 * Adds one style popup for the cursor's column and one for its order row to the group, and gives
 * each popup that was added the shared icons.
 */
#include "orderssheet/ui/OSCursorRibbonControls.h"

#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "ribbon/controls/RibbonGalleryBuilders.h"
#include "ribbon/tables/TableStyleRibbonControls.h"
#include "platform/toolkit/RibbonDefs.h"
#include "styles/engine/StyleTextField.h"

using namespace OrdersSheetCommandIds;

bool OSCursorRibbonControls::AddStyleGalleries(RibbonGroupBase* group)
{
    bool added = true;
    for (std::uint32_t id : {ID_COLUMN_STYLE, ID_ROW_STYLE})
    {
        const bool control =
            AddStylePopupControl(group, id, StyleTextField::Type, TableStyleRibbonControls::TextFieldKindText()) != nullptr;
        if (control)
            SetSharedBitmapIcons(id);
        // A failed control does not stop the loop: the other one is still tried, and the result is
        // false if either failed.
        added = added && control;
    }
    return added;
}
