// The application mediator's operations on the main frame, its panels and module windows, and
// its forwarders to the chart, table and files-generator libraries. Those that other threads
// may call act on the main thread only and post to the frame elsewhere.

#include "core/mediator/AppMediator.h"

#include "core/engine/BLProvidersManager.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMessageIds.h"
#include "core/mediator/ChooseAssetChartParams.h"
#include "core/mediator/ChooseManyAssetDlg.h"
#include "core/mediator/IApplicationObject.h"
#include "core/mediator/ICloudModule.h"
#include "core/mediator/IInProcessOrdersSheet.h"
#include "core/mediator/IMainFrame.h"
#include "core/mediator/PrintDialogLibrary.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/modules/AppFilesGeneratorConsumer.h"
#include "platform/modules/Asset.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/DetailsCons.h"
#include "platform/modules/ModuleWndBase.h"
#include "platform/modules/OffersConsumer.h"
#include "platform/modules/TableConsumer.h"
#include "platform/modules/TransListCons.h"
#include "platform/toolkit/ToolkitColors.h"
#include "platform/ui/RegisteredMessages.h"

#include <QGuiApplication>
#include <QWidget>

namespace
{
// Wraps the product-name constant as a QString to fill the log's source field.
QString ProductName()
{
    return QString::fromUtf8(AppPaths::kProductName);
}

// Logs a warning under the product name, with the function name and source line the caller passes
// in (each caller passes __LINE__).
void WriteWindowsWarning(const char* where, int line, const QString& text)
{
    Log::WriteWarning(text, ProductName(), QString::fromLatin1(where), line);
}
}

// Returns the frame only to callers on the main thread, and null on any other thread or when no
// frame is set. Each caller below then either does nothing or posts to the frame's handle instead.
IMainFrame* AppMediator::FrameOnMainThread() const
{
    return IsMainThread() ? m_mainFrame : nullptr;
}

// The main frame

void AppMediator::RequestFrameRepaint()
{
    // Without a frame handle there is nothing to repaint and nothing to post to, on any thread.
    if (m_frameHandle.load() == WndHandle::None)
        return;
    // On the main thread with a frame, the status bar repaints at once. On another thread, the
    // registered refresh message is posted, so the repaint runs on the frame's own thread. On the
    // main thread with no frame, nothing happens.
    if (IMainFrame* frame = FrameOnMainThread())
        frame->RepaintStatusBar();
    else if (!IsMainThread())
        PostMessageToPulpitFrame(RegisteredMessages::Register(kRefreshNotifyButtonsMessageName), 0, 0);
}

// Null off the main thread, and also when the frame has no active module window.
ModuleWndBase* AppMediator::GetActiveModuleWnd()
{
    IMainFrame* frame = FrameOnMainThread();
    return frame ? frame->GetActiveModuleWnd() : nullptr;
}

// Forwards activation to the frame on the main thread only and does nothing elsewhere. When the
// frame really took the window as active, the window's non-empty instrument becomes the active
// asset.
void AppMediator::OnModuleWndActivate(ModuleWndBase* window, bool activated, bool preserveTabContext)
{
    IMainFrame* frame = FrameOnMainThread();
    if (!frame)
        return;
    frame->OnModuleWndActivate(activated, window, preserveTabContext);
    // The window the frame took as active names the instrument that new windows and the
    // instrument commands open on.
    if (activated && window && frame->GetActiveModuleWnd() == window)
        if (const Asset instrument = window->GetWindowInstrument(); !instrument.IsEmpty())
            SetActiveAsset(std::make_shared<Asset>(instrument));
}

// Main-thread only: off it, the call is dropped rather than posted.
void AppMediator::UpdateContextCaption()
{
    if (IMainFrame* frame = FrameOnMainThread())
        frame->UpdateContextCaption();
}

// Nothing happens until the frame is ready.
void AppMediator::UpdateRibbonContext(bool applyNow, const ::UpdateRibbonContext& context)
{
    if (!IsMainFrameReady())
        return;
    // The frame is null off the main thread, so another thread always falls through to the post
    // below, even with applyNow. On the main thread, applyNow false also posts, without the
    // context.
    if (IMainFrame* frame = FrameOnMainThread(); frame && applyNow)
    {
        frame->UpdateRibbonContext(context);
        return;
    }
    // The context stays with the caller: the frame completes an empty one from its active window.
    PostMessageToPulpitFrame(RegisteredMessages::Register(kUpdateRibbonMessageName), 0, 0);
}

// Ready needs both a frame handle and the ready flag. Both are atomics read with load, so this is
// asked from any thread.
bool AppMediator::IsMainFrameReady()
{
    return m_frameHandle.load() != WndHandle::None && m_frameReady.load();
}

// Main-thread only. Raises and activates the frame's window, and does nothing when there is no
// frame or it has no window yet.
void AppMediator::BringMainFrameToTop()
{
    IMainFrame* frame = FrameOnMainThread();
    QWidget* window = frame ? frame->GetWindow() : nullptr;
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

bool AppMediator::IsMainFrameClosing()
{
    // The same flag as the ready one: set while a loaded session stands and the frame is not
    // writing its last one.
    return IsMainFrameReady();
}

// Off the main thread, or before a frame exists, the colour comes from the toolkit's own table.
// When that index converts to no colour, a default ColorRef is returned.
ColorRef AppMediator::GetXtremeColor(int index)
{
    if (IMainFrame* frame = FrameOnMainThread())
        return frame->GetXtremeColor(index);
    return ColorRef::FromQColor(ToolkitColors::Get(index)).value_or(ColorRef());
}

// Key 0 is ignored. Any nonzero value shows the pane and 0 hides it: value 5 on the main thread
// calls ShowStatusBarPane(key, true). From another thread, the key and the raw value travel in the
// posted message's parameters.
void AppMediator::ShowStatusBarPane(std::uint32_t key, std::intptr_t value)
{
    if (key == 0 || m_frameHandle.load() == WndHandle::None)
        return;
    if (IMainFrame* frame = FrameOnMainThread())
        frame->ShowStatusBarPane(key, value != 0);
    else if (!IsMainThread())
        PostMessageToPulpitFrame(WM_APP_STATUS_BAR_PANE, static_cast<WParam>(key), value);
}

// Main-thread only. Null elsewhere, or when no screen has the name.
QWidget* AppMediator::FindPanelViewByName(const QString& name)
{
    IMainFrame* frame = FrameOnMainThread();
    return frame ? frame->FindPanelViewByName(name) : nullptr;
}

// Panel views

bool AppMediator::IsCurrentPanelView(const QWidget* window)
{
    // Compares with the application object's current panel view. A null window therefore matches
    // when there is no application object or no current view.
    return window == GetCurrentPanelView();
}

QWidget* AppMediator::GetCurrentPanelView()
{
    // Asked of the application object rather than the frame, so no main-thread check applies. Null
    // without an application object.
    return m_application ? m_application->GetCurrentPanelView() : nullptr;
}

QWidget* AppMediator::GetActivePanelView()
{
    return m_application ? m_application->GetActivePanelView() : nullptr;
}

// The list is cleared first. The caller gets an empty list off the main thread, with no active
// module window, or when the edition allows fewer than two screens. Otherwise the list holds the
// active panel's object names in the frame's order.
void AppMediator::CollectPanelWindows(std::vector<QString>& names)
{
    names.clear();
    IMainFrame* frame = FrameOnMainThread();
    if (!frame || !frame->GetActiveModuleWnd() || frame->GetScreensLimit() < 2)
        return;
    std::vector<ModuleWndBase::NamedObject> objects;
    frame->CollectPanelWindowNames(objects);
    for (const ModuleWndBase::NamedObject& object : objects)
        names.push_back(object.name);
}

// Every object whose name equals the given one is handed to the active module window. With
// duplicate names, each is activated in turn and the last one stays active. Nothing happens off
// the main thread.
void AppMediator::ActivateNamedWindowObject(const QString& name)
{
    IMainFrame* frame = FrameOnMainThread();
    if (!frame)
        return;
    std::vector<ModuleWndBase::NamedObject> objects;
    frame->CollectPanelWindowNames(objects);
    for (const ModuleWndBase::NamedObject& object : objects)
    {
        if (object.name != name)
            continue;
        if (ModuleWndBase* active = frame->GetActiveModuleWnd())
            active->ActivateNamedObject(object.object);
    }
}

// Windows

void AppMediator::SetAppIcon(QWidget* window)
{
    // Gives the window the application-wide icon; a null window is skipped.
    if (window)
        window->setWindowIcon(QGuiApplication::windowIcon());
}

void AppMediator::BringAlertDefinitionDlgToTop()
{
    // Nothing happens without an alert module or when it shows no definition dialog.
    QWidget* dialog = m_alertModule ? m_alertModule->GetShownAlertDefinitionDlg() : nullptr;
    if (!dialog)
        return;
    dialog->raise();
    dialog->activateWindow();
}

void AppMediator::UpdateStyleEditedWindowLayout(QWidget* window)
{
    // Only the window currently under style editing gets its layout updated. Other windows, and a
    // null window, are ignored.
    IStyleEditModeHandler* handler = GetStyleEditModeHandler();
    if (handler && handler->IsInEditMode() && window && window == handler->GetEditedWindow())
        handler->UpdateEditedWindowLayout();
}

std::uint32_t AppMediator::GetStyleEditModeMessageId()
{
    // Returns the id that Register gives for the handler's before-entering-edit-mode message name.
    return RegisteredMessages::Register(IStyleEditModeHandler::kBeforeEnteringEditModeMessage);
}

void AppMediator::ShowTableStylePreview(const std::shared_ptr<StyleBase>& style)
{
    // The three previews differ only in the kind label put into the warning and into the editing
    // caption.
    ShowStylePreview(style, QStringLiteral("tabeli"));
}

void AppMediator::ShowFormationStylePreview(const std::shared_ptr<StyleBase>& style)
{
    ShowStylePreview(style, QStringLiteral("formacji"));
}

void AppMediator::ShowChartWindowStylePreview(const std::shared_ptr<StyleBase>& style)
{
    ShowStylePreview(style, QStringLiteral("okna wykresu"));
}

// Without a style-edit handler or a style, logs a warning naming the kind and returns. Otherwise
// the handler begins editing the style under a caption naming the kind.
void AppMediator::ShowStylePreview(const std::shared_ptr<StyleBase>& style, const QString& kind)
{
    IStyleEditModeHandler* handler = GetStyleEditModeHandler();
    if (!handler || !style)
    {
        WriteWindowsWarning("AppMediator::ShowStylePreview", __LINE__,
                            QStringLiteral("Nie rozpoczęto edycji stylu %1: program nie edytuje stylów.").arg(kind));
        return;
    }
    handler->BeginEditStyle(style, QStringLiteral("Podgląd i edycja stylu %1").arg(kind));
}

// Only one print dialog exists at a time. The dialog comes from a library that may fail to load;
// reason then carries why, and it is logged.
void AppMediator::ShowPrintDialog(QWidget* window, const std::shared_ptr<IPrintSource>& source)
{
    IMainFrame* frame = FrameOnMainThread();
    if (!frame || !source)
    {
        WriteWindowsWarning("AppMediator::ShowPrintDialog", __LINE__,
                            QStringLiteral("Nie pokazano okna drukowania: brak okna głównego lub tego, co drukować."));
        return;
    }
    // A second request raises the dialog already open and ignores the new source.
    if (m_printDialog)
    {
        m_printDialog->raise();
        return;
    }
    QString reason;
    PrintDialogBase* dialog = PrintDialogLibrary::Create(
        source, window, [this](QWidget* printed) { OnPrintDialogClosed(printed); }, reason);
    if (!dialog)
    {
        WriteWindowsWarning("AppMediator::ShowPrintDialog", __LINE__,
                            QStringLiteral("Nie pokazano okna drukowania: nie można załadować jego biblioteki (%1).").arg(reason));
        return;
    }
    m_printDialog = dialog;
    // The frame enters print mode, sized for the dialog, before the dialog is built over the
    // current panel view. OnPrintDialogClosed leaves the mode again.
    frame->EnterPrintMode(dialog->MinimalSize());
    dialog->CreatePrintDialog(GetCurrentPanelView());
}

// Clears the single-dialog guard so the next ShowPrintDialog creates a new dialog. Then leaves
// print mode through m_mainFrame directly, without the main-thread check, and reactivates the
// printed window when it is a module window.
void AppMediator::OnPrintDialogClosed(QWidget* window)
{
    m_printDialog = nullptr;
    if (m_mainFrame)
        m_mainFrame->LeavePrintMode();
    if (auto* moduleWindow = qobject_cast<ModuleWndBase*>(window))
        moduleWindow->ForceActivate();
}

// Instrument commands

bool AppMediator::RunAssetCommand(std::uint32_t commandId)
{
    const std::shared_ptr<Asset> asset = GetActiveAsset();
    QWidget* view = GetActivePanelView();
    // Dereferenced unchecked, so the consumer manager must exist before any instrument command
    // runs.
    const ConsumerManager& consumers = *m_consumerManager;
    // Each known command returns true even when its consumer is missing and nothing opens. False
    // means only that the id is not an instrument command.
    switch (commandId)
    {
    case kAssetCommandDetails:
        if (DetailsCons* details = consumers.GetDetailsConsumer())
            details->ShowDetailsDlg(view, nullptr, 0);
        return true;
    case kAssetCommandOffers:
        if (OffersConsumer* offers = consumers.GetOffersConsumer())
            offers->ShowNewOffersDlg(view, nullptr, 0);
        return true;
    case kAssetCommandTransList:
        if (TransListCons* transList = consumers.GetTransListConsumer())
            transList->ShowNewTransList(view, nullptr, 0);
        return true;
    case kAssetCommandOrdersSheet:
        // Callers count on true here even when no instrument is active and nothing opens.
        if (asset && m_ordersSheetManager)
            m_ordersSheetManager->ShowOrdersSheetForAsset(*asset, view);
        return true;
    case kAssetCommandTableAssets:
        ShowManyAssetsChoice(view);
        return true;
    default:
        return false;
    }
}

// The table consumer fills both sets with its current instruments and groups, and the chooser
// edits them in place. Only a confirmed choice is written back through AddRemoveAssets. A chooser
// set in m_setup replaces the built-in dialog.
void AppMediator::ShowManyAssetsChoice(QWidget* parent)
{
    TableConsumer* tables = m_consumerManager->GetTableConsumer();
    std::set<Asset> assets;
    std::set<AssetsGroupId> groups;
    if (!tables || !tables->GetAllAssetsAndAssetsGroupId(assets, groups))
        return;
    const bool chosen = m_setup.chooseManyAssets
                            ? m_setup.chooseManyAssets(parent, assets, groups)
                            : ChooseManyAssetDlg::Choose(m_providersManager->GetProviders(), parent, assets, groups);
    if (chosen)
        tables->AddRemoveAssets(assets, groups);
}

// asset is in-out, and the chooser edits it. Returns false when there is no chooser (logged) or
// the choice is not made.
bool AppMediator::ChooseAssetAndChartParams(Asset& asset)
{
    if (!m_chooseAssetChartParams)
    {
        WriteWindowsWarning("AppMediator::ChooseAssetAndChartParams", __LINE__,
                            QStringLiteral("Nie można wybrać instrumentu: program nie ma okna wyboru."));
        return false;
    }
    return m_chooseAssetChartParams->ChooseAsset(asset);
}

// Runs in two steps: the chooser fills the request, the range and the two type numbers, then the
// chart consumer opens the chart in the active panel view. A cancelled choice returns false with
// no warning.
bool AppMediator::OpenNewChart(const Asset& asset)
{
    ChartConsumer* charts = m_consumerManager->GetChartConsumer();
    if (!m_chooseAssetChartParams || !charts)
    {
        WriteWindowsWarning("AppMediator::OpenNewChart", __LINE__,
                            QStringLiteral("Nie otwarto wykresu %1: program nie ma wykresów lub wyboru ich parametrów.")
                                .arg(asset.GetShortName()));
        return false;
    }
    std::shared_ptr<DataRequestParams> request;
    std::shared_ptr<ShowedRange> range;
    // Zero until the chooser sets them; they are used only when it returns true.
    int chartType = 0;
    int timeAxisType = 0;
    if (!m_chooseAssetChartParams->ChooseChartParamsForAsset(asset, request, range, chartType, timeAxisType))
        return false;
    return charts->OpenNewChart(GetActivePanelView(), asset, request, range, chartType, timeAxisType);
}

// The module libraries' forwarders

bool AppMediator::EditPtrParams(const std::shared_ptr<EditPtrCommand>& command)
{
    // These forwarders give false, null or nothing when the module's consumer is absent, so
    // callers need no check of their own for the library.
    ChartConsumer* charts = m_consumerManager->GetChartConsumer();
    return charts && charts->EditPtrParams(command);
}

std::shared_ptr<StyleBase> AppMediator::GetTableDefaultStyle()
{
    TableConsumer* tables = m_consumerManager->GetTableConsumer();
    return tables ? tables->DefaultStyle() : nullptr;
}

bool AppMediator::RedrawFilesGeneratorAfterStyleChange()
{
    AppFilesGeneratorConsumer* generator = m_consumerManager->GetFilesGeneratorConsumer();
    return generator && generator->RedrawWindowAfterStyleChange();
}

void AppMediator::ListAllRunningCharts(const std::function<void(QWidget* chart)>& callback)
{
    // The callback runs once for each running chart the chart consumer lists. With no chart
    // consumer, it never runs.
    if (ChartConsumer* charts = m_consumerManager->GetChartConsumer())
        charts->ListAllRunningCharts(callback);
}

std::shared_ptr<KFLInvestStrategyDataProvidersIterator> AppMediator::CreateKFLInvestStrategyDataProvidersIteartor(const QString& name)
{
    ChartConsumer* charts = m_consumerManager->GetChartConsumer();
    return charts ? charts->CreateKFLInvestStrategyDataProvidersIteartor(name) : nullptr;
}

bool AppMediator::CheckUnserializationRequestChange(int value)
{
    ChartConsumer* charts = m_consumerManager->GetChartConsumer();
    return charts && charts->CheckUnserializationRequestChange(value);
}
