#pragma once
// The multi-data library's consumer: its linked-data windows on the running provider, and the
// operations the ribbon's linked-data commands run on the active one.

#include "modulelibs/multidata/MultiDataWindow.h"
#include "modulelibs/windows/WindowedConsumer.h"
#include "platform/modules/MultiDataConsumer.h"

class MultiDataModuleConsumer : public WindowedConsumer<MultiDataConsumer, MultiDataWindow>
{
public:
    MultiDataModuleConsumer();

    bool ShowNewMultiDataWindow(QWidget* view) override;

    void RedrawActiveMultiData() override { RedrawActive(); }
    bool IsActiveMultiDataColumnWidthLocked() const override { return ActiveColumnsLocked(); }
    void LockActiveMultiDataColumnWidth(bool locked) override { LockActiveColumns(locked); }
    int GetActiveMultiDataStyleID() const override { return ActiveStyleId(); }
    bool OnActiveMultiDataPreviewStyleChanged(int styleId) override { return PreviewActiveStyle(styleId); }
    void CancelActiveMultiDataPreviewStyle() override { CancelActivePreview(); }
    void ApplyActiveMultiDataPreviewStyle() override { ApplyActivePreview(); }
    void ChangeMultiDataParams(int group, int param, int value) override { ChangeActiveParam(group, param, value); }
    int GetMultiDataParams(int group, int param) const override { return ActiveParam(group, param); }
    void CancelMultiDataParams() override { CancelActiveParams(); }
    void ApplyMultiDataParams() override { ApplyActiveParams(); }
    void MultiDataRestore() override { RestoreActiveParams(); }
};
