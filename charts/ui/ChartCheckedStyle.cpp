/*
 * Returns the style id the active chart names for the context. When that id is 0 it falls back to
 * the id of the automatic style, read through StyleBase::SafeGetId.
 */
#include "charts/ui/ChartCheckedStyle.h"

#include "platform/modules/ActiveObjectsContainer.h"
#include "styles/engine/StyleBase.h"

int ChartCheckedStyle::Id(const ActiveObjectsContainer& active, int context)
{
    const int named = active.GetActiveElementStyleId(context);
    return named != 0 ? named : StyleBase::SafeGetId(active.GetAutoStyle(context));
}
