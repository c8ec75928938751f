#pragma once
// The command target of the linked-data windows: the multi-data library's consumer, reached
// afresh on every command, acts on its active window. Made once when the consumers are loaded.

#include "platform/modules/MultiDataConsumer.h"
#include "workspace/targets/DisplayParamsCmdTarget.h"

class CmdTargetMultiData : public DisplayParamsCmdTarget
{
public:
    using Accessor = std::function<MultiDataConsumer*()>;

    CmdTargetMultiData(Accessor consumer, Services services);

protected:
    // The windows redraw after a style preview whatever the library answers.
    bool RedrawOnlyWhenPreviewShown() const override { return false; }
};
