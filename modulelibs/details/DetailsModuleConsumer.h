/*
 * Nearly every override here hands the ribbon's details command straight to the WindowedConsumer
 * helper for the active window, so the class holds no state of its own. The style calls map to a
 * preview, cancel and apply helper of that base. The Dds calls pass their group and param numbers
 * through unchanged.
 */
#pragma once
// The details library's consumer: its windows on the running provider, and the operations
// the ribbon's details commands run on the active one.

#include "modulelibs/details/DetailsWindow.h"
#include "modulelibs/windows/WindowedConsumer.h"
#include "platform/modules/DetailsCons.h"

// WindowedConsumer takes DetailsCons, the interface the ribbon calls, and DetailsWindow, the
// window kind the active-window helpers below act on.
class DetailsModuleConsumer : public WindowedConsumer<DetailsCons, DetailsWindow>
{
public:
    DetailsModuleConsumer();

    bool ShowDetailsDlg(QWidget* view, const Asset* asset, int flags) override;

    void RedrawActiveDetails() override { RedrawActive(); }
    bool IsActiveDetailsColumnWidthLocked() const override { return ActiveColumnsLocked(); }
    void LockActiveDetailsColumnWidth(bool locked) override { LockActiveColumns(locked); }
    int GetActiveDetailsStyleID() const override { return ActiveStyleId(); }
    bool OnActiveDetailsPreviewStyleChanged(int styleId) override { return PreviewActiveStyle(styleId); }
    void CancelActiveDetailsPreviewStyle() override { CancelActivePreview(); }
    void ApplyActiveDetailsPreviewStyle() override { ApplyActivePreview(); }
    void ChangeDdsParams(int group, int param, int value) override { ChangeActiveParam(group, param, value); }
    int GetDdsParams(int group, int param) const override { return ActiveParam(group, param); }
    bool IsOwnDdsParams(int group, int param) const override { return ActiveParamIsOwn(group, param); }
    void CancelDdsParams() override { CancelActiveParams(); }
    void ApplyDdsParams() override { ApplyActiveParams(); }
    void DdsRestore() override { RestoreActiveParams(); }
    void MoveActiveDetailsRow(int step) override;
};
