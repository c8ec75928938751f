/*
 * Registers the orders sheet's ribbon handlers on the CmdTarget base: seven pane toggles through
 * Toggle, the edit-style command, the sheet-mode button and the sheet-style gallery, then the
 * colour, font, restore, link, arrangement and cursor helpers. The handlers that touch a window
 * ask m_window for it when they run, so a command that arrives with no window does nothing. The
 * gallery handlers share the window settings' style edit state. A preview change starts an edit
 * with the hovered style id and a cancel goes back to the backup id. An apply or a keyboard
 * Execute ends the edit, and each step is followed by a redraw.
 */
#include "orderssheet/ui/CmdTargetOrdersSheet.h"

#include "orderssheet/ui/OrderSheetMainDlg.h"
#include "orderssheet/ui/OrdersSheetCommandIds.h"
#include "orderssheet/ui/OrdersSheetPaneManager.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/NotifyInfo.h"
#include "ribbon/controls/RibbonControlBuilders.h"
#include "styles/engine/SpecialStylesInfo.h"

using namespace OrdersSheetCommandIds;

CmdTargetOrdersSheet::CmdTargetOrdersSheet(WindowSource window, Services services)
    : m_window(std::move(window))
    , m_services(std::move(services))
{
    // Toggle takes plain function pointers, so these lambdas must stay captureless: the first acts
    // through the window's pane manager, the second reads the settings flag that becomes the check
    // mark.
    Toggle(ID_CHART, [](OrderSheetMainDlg& w) { w.Panes().ShowChart(nullptr); },
           [](const OrderSheetMainDlg& w) { return w.GetSettings().chartVisible; });
    Toggle(ID_LOCK_COLUMNS, [](OrderSheetMainDlg& w) { w.Panes().LockColumns(nullptr); },
           [](const OrderSheetMainDlg& w) { return w.GetSettings().columnsLocked; });
    Toggle(ID_SUMMARY, [](OrderSheetMainDlg& w) { w.Panes().ShowSummaryWnd(nullptr); },
           [](const OrderSheetMainDlg& w) { return w.GetSettings().summaryVisible; });
    Toggle(ID_ROW_CURR_VALUE, [](OrderSheetMainDlg& w) { w.Panes().ShowRowCurrValue(nullptr); },
           [](const OrderSheetMainDlg& w) { return w.GetSettings().rowCurrValueVisible; });
    Toggle(ID_ORDERS_PANE, [](OrderSheetMainDlg& w) { w.Panes().ShowOrdersPane(nullptr); },
           [](const OrderSheetMainDlg& w) { return w.GetSettings().ordersPaneVisible; });
    Toggle(ID_VSCROLL, [](OrderSheetMainDlg& w) { w.Panes().ShowVScroll(nullptr); },
           [](const OrderSheetMainDlg& w) { return w.GetSettings().vScrollVisible; });
    Toggle(ID_CURSOR, [](OrderSheetMainDlg& w) { w.Panes().ShowCursor(nullptr); },
           [](const OrderSheetMainDlg& w) { return w.GetSettings().cursorVisible; });

    // The popup fills itself from the current window; without one it shows nothing to change.
    OnUpdate(ID_SUMMARY_SETTINGS, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
    // "Więcej opcji" only opens its panel; the panel's items are commands of their own.
    OnCommand(ID_MORE_OPTIONS, [] {});
    // Only the enabled state is registered for these two ids here; it follows whether m_window
    // yields a window at update time.
    for (std::uint32_t id : {ID_VISIBLE_COLUMNS, ID_COLUMNS_GALLERY})
        OnUpdate(id, [this](CmdUI& cmdUI) { cmdUI.Enable(m_window() != nullptr); });

    OnCommand(ID_EDIT_STYLE, [this] { BeginEditStyle(); });
    OnUpdate(ID_EDIT_STYLE, [this](CmdUI& cmdUI) {
        // Both services are needed, and BeginEditStyle checks them again because a command can
        // reach it without an update before it.
        cmdUI.Enable(m_services.moduleStyle != nullptr && m_services.beginEditStyle != nullptr);
    });

    // AddColorCommands and AddRestoreCommands fill any missing chooseColor, activeWindow and
    // messageBox service with an application default, so they must run here, before any handler
    // that calls those services can fire.
    AddSheetStyleGallery();
    AddColorCommands();
    AddFontCommands();
    AddRestoreCommands();
    AddLinkCommand();
    AddArrangementCommands();
    AddCursorCommands();

    // The pane manager switches the mode; the table mode that the update below reads decides which
    // tooltip the button gets.
    OnCommand(ID_SHEET_MODE, [this] {
        if (OrderSheetMainDlg* window = m_window())
            window->Panes().SetSheetMode(nullptr);
    });
    OnUpdate(ID_SHEET_MODE, [this](CmdUI& cmdUI) {
        const OrderSheetMainDlg* window = m_window();
        cmdUI.Enable(window != nullptr);
        // The button's tooltip says where it leads: to the offer lines from the orders, and back.
        const bool orders = !window || window->GetSettings().GetTableSettings().GetMode() != 2;
        // qobject_cast gives null when the control is not a RibbonControl; with no window the mode
        // is never read and the offers-mode tooltip is chosen.
        AddControlToolTipForId(qobject_cast<RibbonControl*>(cmdUI.Control()),
                               orders ? IDS_TO_OFFERS_MODE : IDS_TO_ORDERS_MODE);
    });
}

void CmdTargetOrdersSheet::BeginEditStyle()
{
    if (!m_services.moduleStyle || !m_services.beginEditStyle)
        return;
    // A null module style ends the call quietly; otherwise the title is kEditStyleTitle with %1
    // replaced by kEditStyleKind.
    if (const std::shared_ptr<StyleBase> style = m_services.moduleStyle())
        m_services.beginEditStyle(style, kEditStyleTitle.arg(kEditStyleKind));
}

void CmdTargetOrdersSheet::AddSheetStyleGallery()
{
    OnUpdate(ID_SHEET_STYLE, [](CmdUI& cmdUI) { cmdUI.Enable(true); });
    // The gallery shows the style the window took from the stored ones checked.
    OnNotify(ID_SHEET_STYLE, NotifyCodes::SpecialStylesRequest, [this](NotifyInfo& info) {
        const OrderSheetMainDlg* window = m_window();
        if (window == nullptr)
            return;
        // A fresh info object is made for each request, and only its raw address goes into
        // info.result, so m_galleryInfo keeps it alive until the next request replaces it.
        m_galleryInfo = std::make_shared<SpecialStylesInfo>();
        m_galleryInfo->checkedStyleId = window->GetSettings().GetOriginStyleId();
        info.result = reinterpret_cast<std::intptr_t>(m_galleryInfo.get());
    });
    OnNotify(ID_SHEET_STYLE, NotifyCodes::GalleryPreviewChange,
             [this](NotifyInfo& info) { PreviewSheetStyle(info, false); });
    OnNotify(ID_SHEET_STYLE, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) {
        if (OrderSheetMainDlg* window = m_window())
        {
            // Leaving the gallery puts the backup style id back with the edit flag off, undoing
            // whatever the previews showed.
            window->GetSettings().SetStyleEditState(OrdersSheetSettings::kRestoreBackupStyleId, false);
            window->RedrawAfterLayoutMayChanged();
        }
    });
    OnNotify(ID_SHEET_STYLE, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo& info) { PreviewSheetStyle(info, true); });
    // A choice without a preview before it (the keyboard) applies at once.
    OnNotify(ID_SHEET_STYLE, NotifyCodes::Execute, [this](NotifyInfo& info) {
        const OrderSheetMainDlg* window = m_window();
        // While an edit opened by a preview is still running, Execute is skipped and the preview
        // notifications finish the choice.
        if (window && !window->GetSettings().IsStyleEditing())
            PreviewSheetStyle(info, true);
    });
}

void CmdTargetOrdersSheet::PreviewSheetStyle(const NotifyInfo& info, bool apply)
{
    OrderSheetMainDlg* window = m_window();
    const auto* gallery = qobject_cast<const GalleryControl*>(info.control);
    if (window == nullptr || gallery == nullptr)
        return;
    OrdersSheetSettings& settings = window->GetSettings();
    const GalleryItem* item = gallery->GetItem(gallery->GetSelectedItem());
    // With no selected item there is nothing to show, so the backup style returns, as it does on a
    // cancel.
    if (item == nullptr)
        settings.SetStyleEditState(OrdersSheetSettings::kRestoreBackupStyleId, false);
    else
    {
        // The item id is taken as the style id to show; only apply calls EndStyleEdit, which lets
        // the window keep it.
        settings.SetStyleEditState(static_cast<int>(item->GetID()), true);
        if (apply)
            settings.EndStyleEdit();
    }
    window->RedrawAfterLayoutMayChanged();
}

void CmdTargetOrdersSheet::Toggle(std::uint32_t id, void (*command)(OrderSheetMainDlg&),
                                  bool (*state)(const OrderSheetMainDlg&))
{
    OnCommand(id, [this, command] {
        if (OrderSheetMainDlg* window = m_window())
            command(*window);
    });
    OnUpdate(id, [this, id, state](CmdUI& cmdUI) {
        const OrderSheetMainDlg* window = m_window();
        // The chart command stays enabled without a window; the check then reads 0, because state
        // is never called without a window.
        cmdUI.Enable(window != nullptr || id == ID_CHART);
        cmdUI.SetCheck(window && state(*window) ? 1 : 0);
    });
}
