/*
 * Declares the linked-data consumer, which combines the windowed-consumer base over
 * MultiDataWindow with the alert-argument source interface. Each MultiDataConsumer operation on
 * the active window is a one-line inline call to the matching base helper, so what happens with no
 * active window is decided there. The alert-argument calls are defined out of line and go to
 * m_alertArguments.
 */
#pragma once
// The multi-data library's consumer: its linked-data windows on the running provider, the
// operations the ribbon's linked-data commands run on the active one, and the alert arguments
// its windows' values stand for.

#include "modulelibs/multidata/MultiDataWindow.h"
#include "modulelibs/windows/InstrumentAlertArguments.h"
#include "modulelibs/windows/WindowedConsumer.h"
#include "platform/modules/IAlertArgumentSource.h"
#include "platform/modules/MultiDataConsumer.h"

// The first base supplies the window handling; the second lets alert expressions use the windows'
// values.
class MultiDataModuleConsumer : public WindowedConsumer<MultiDataConsumer, MultiDataWindow>,
                                public IAlertArgumentSource
{
public:
    MultiDataModuleConsumer();

    bool ShowNewMultiDataWindow(QWidget* view) override;
    void ShutDown() override;

    // Each ribbon-facing name maps to the base helper with its arguments unchanged.
    void RedrawActiveMultiData() override { RedrawActive(); }
    bool IsActiveMultiDataColumnWidthLocked() const override { return ActiveColumnsLocked(); }
    void LockActiveMultiDataColumnWidth(bool locked) override { LockActiveColumns(locked); }
    int GetActiveMultiDataStyleID() const override { return ActiveStyleId(); }
    bool OnActiveMultiDataPreviewStyleChanged(int styleId) override { return PreviewActiveStyle(styleId); }
    void CancelActiveMultiDataPreviewStyle() override { CancelActivePreview(); }
    void ApplyActiveMultiDataPreviewStyle() override { ApplyActivePreview(); }
    // For example, ChangeMultiDataParams(group, param, value) becomes ChangeActiveParam(group,
    // param, value) on the active window.
    void ChangeMultiDataParams(int group, int param, int value) override { ChangeActiveParam(group, param, value); }
    int GetMultiDataParams(int group, int param) const override { return ActiveParam(group, param); }
    void CancelMultiDataParams() override { CancelActiveParams(); }
    void ApplyMultiDataParams() override { ApplyActiveParams(); }
    // Restoring maps to RestoreActiveParams.
    void MultiDataRestore() override { RestoreActiveParams(); }

    void PublishArgumentValues(std::shared_ptr<const AlertExprArgList> values) override;
    void NotifyArgumentDestroyed(const AlertExprArgDesc& argument) override;
    bool IsArgumentValid(const AlertExprArgDesc& argument) override;
    bool AddArgumentUsage(const AlertExprArgDesc& argument) override;
    void RemoveArgumentUsage(const AlertExprArgDesc& argument) override;
    // Returns a mutable reference that is valid for as long as the consumer lives.
    InstrumentAlertArguments& AlertArguments() { return m_alertArguments; }

private:
    // There is one instance per consumer, built from the module name, the shared catalogue and the
    // application's services.
    InstrumentAlertArguments m_alertArguments;
};
