#pragma once
// The consumer of the multi-data library: windows that show one instrument's quote, best offers
// and last transactions together, following a linked quote table or the active instrument.

#include "platform/modules/ConnectedWindowData.h"
#include "platform/modules/ConsumerBase.h"

#include <memory>
#include <vector>

class StyleBase;

class MultiDataConsumer : public ConsumerBase
{
public:
    // A new window in the panel view; false when none opened.
    virtual bool ShowNewMultiDataWindow(QWidget* view) = 0;
    virtual void CollectWindowsData(std::vector<ConnectedWindowData>& windows) const = 0;

    // The style the library's windows show when they have none of their own.
    virtual std::shared_ptr<StyleBase> DefaultStyle() const = 0;

    // The operations below act on the library's active window (the one the user activated
    // last); without one they do nothing and the getters answer false / 0. Their meaning is
    // that of the details library's operations of the same names.
    virtual void RedrawActiveMultiData() = 0;
    virtual bool IsActiveMultiDataColumnWidthLocked() const = 0;
    virtual void LockActiveMultiDataColumnWidth(bool locked) = 0;
    virtual int GetActiveMultiDataStyleID() const = 0;
    virtual bool OnActiveMultiDataPreviewStyleChanged(int styleId) = 0;
    virtual void CancelActiveMultiDataPreviewStyle() = 0;
    virtual void ApplyActiveMultiDataPreviewStyle() = 0;
    virtual void ChangeMultiDataParams(int group, int param, int value) = 0;
    virtual int GetMultiDataParams(int group, int param) const = 0;
    virtual void CancelMultiDataParams() = 0;
    virtual void ApplyMultiDataParams() = 0;
    virtual void MultiDataRestore() = 0;
};
