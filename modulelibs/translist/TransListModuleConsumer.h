/*
 * Binds the transaction-list consumer interface to the shared windowed-consumer base, instantiated
 * for TransListWindow. Each inline override only renames: it passes its arguments unchanged to the
 * base's matching active-window helper. Redrawing, column locking, style preview and display
 * parameters therefore act on the active window exactly as that base defines them. Creating a
 * window and the scrollbar, instrument, session date, history and synchronisation operations are
 * declared without inline bodies.
 */
#pragma once
// The transaction-list library's consumer: its windows on the running provider, and the
// operations the ribbon's transaction-list commands run on the active one.

#include "modulelibs/translist/TransListWindow.h"
#include "modulelibs/windows/WindowedConsumer.h"
#include "platform/modules/TransListCons.h"

class TransListModuleConsumer : public WindowedConsumer<TransListCons, TransListWindow>
{
public:
    TransListModuleConsumer();

    bool ShowNewTransList(QWidget* view, const Asset* asset, int flags) override;

    void RedrawActiveTransList() override { RedrawActive(); }
    bool IsActiveTranslistColumnWidthLocked() const override { return ActiveColumnsLocked(); }
    void LockActiveTranslistColumnWidth(bool locked) override { LockActiveColumns(locked); }
    int GetActiveTransListStyleID() const override { return ActiveStyleId(); }
    // The base helper's answer is returned unchanged.
    bool OnActiveTransListPreviewStyleChanged(int styleId) override { return PreviewActiveStyle(styleId); }
    void CancelActiveTranslistPreviewStyle() override { CancelActivePreview(); }
    void ApplyActiveTranslistPreviewStyle() override { ApplyActivePreview(); }
    void ChangeTldsParams(int group, int param, int value) override { ChangeActiveParam(group, param, value); }
    int GetTldsParams(int group, int param) const override { return ActiveParam(group, param); }
    bool IsOwnTldsParams(int group, int param) const override { return ActiveParamIsOwn(group, param); }
    void CancelTldsParams() override { CancelActiveParams(); }
    void ApplyTldsParams() override { ApplyActiveParams(); }
    void TldsRestore() override { RestoreActiveParams(); }
    bool IsActiveTranslistScrollHidden() const override;
    void HideActiveTranslistScroll(bool hidden) override;
    bool ActiveTransListInstrumentAssigned() const override;
    void SetActiveTransListSessionDate(const QDate& date) override;
    bool ActiveTranslistShowsHistory() const override;
    void SynchroniseActiveTransListData() override;
};
