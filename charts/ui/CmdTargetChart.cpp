/*
 * Wires each chart ribbon command id to handlers: a command, an update that enables and checks the
 * control, and notify handlers for popups and galleries. Nearly every handler fetches the
 * consumer's active objects when it runs, and does nothing or disables the control when there are
 * none. The Register groups run once from the constructor. Popup commands read their dialog's
 * values through the popup window manager that ChartRibbonLookup finds, inside an Execute notify.
 * Style and colour galleries follow preview change, cancel and apply. A "more colours" pick is
 * remembered in members until apply opens the colour dialog.
 */
#include "charts/ui/CmdTargetChart.h"

#include "charts/ui/ChangeMarginsWindowsManager.h"
#include "charts/ui/ChartCheckedStyle.h"
#include "charts/ui/ChartCommandIds.h"
#include "charts/ui/ChartDayBeginEndManager.h"
#include "charts/ui/ChartMinMaxWindowManager.h"
#include "charts/ui/ChartRibbonLookup.h"
#include "charts/ui/ChartSeriesBaseSettingsDlg.h"
#include "core/engine/ConsumerManager.h"
#include "core/mediator/AppMediator.h"
#include "core/mediator/IStyleEditModeHandler.h"
#include "core/mediator/Quorvanta4FactoryBase.h"
#include "modulelibs/chart/ChartModule.h"
#include "platform/modules/ActiveObjectsContainer.h"
#include "platform/modules/ChartConsumer.h"
#include "platform/modules/KFLFasade.h"
#include "platform/modules/TableConsumer.h"
#include "platform/toolkit/GalleryControl.h"
#include "platform/toolkit/GalleryItem.h"
#include "platform/toolkit/RibbonControl.h"
#include "platform/toolkit/RibbonPopupBar.h"
#include "platform/ui/DialogServices.h"
#include "platform/ui/MessageBoxFlags.h"
#include "platform/ui/NotifyCodes.h"
#include "platform/ui/StringTable.h"

#include <QColor>

using namespace ChartCommandIds;

namespace
{

// Shown as the base-level button's description while it is disabled, instead of its normal
// string-table description.
const QString kNoBaseLevel = QStringLiteral("Niedostępne: poziom bazowy mają tylko kolumny wolumenu. Zaznacz serię wolumenu.");

// Null when the mediator, its factory, or a processor of this type is missing; interval Execute
// then does nothing.
std::shared_ptr<CmdTargetChartProcessor> MakeProcessor()
{
    AppMediator* mediator = AppMediator::Instance();
    const std::shared_ptr<Quorvanta4FactoryBase> factory = mediator ? mediator->GetFactory() : nullptr;
    return factory ? std::dynamic_pointer_cast<CmdTargetChartProcessor>(factory->CreateCmdTargetChartProcessor()) : nullptr;
}

// Returns the gallery and sets itemId only when the notifying control is a gallery with a selected
// item. Otherwise it returns null and leaves itemId as the caller set it.
GalleryControl* SelectedGallery(const NotifyInfo& info, int& itemId)
{
    auto* gallery = qobject_cast<GalleryControl*>(info.control);
    GalleryItem* item = gallery ? gallery->GetItem(gallery->GetSelectedItem()) : nullptr;
    if (!item)
        return nullptr;
    itemId = static_cast<int>(item->GetID());
    return gallery;
}

int ToInt(const QColor& color)
{
    // Packs red into bits 0-7, green into 8-15 and blue into 16-23. For example, red 255, green
    // 128, blue 0 gives 255 | 128<<8 = 33023 (0x80FF). Alpha is dropped.
    return static_cast<int>(static_cast<quint32>(color.red()) | static_cast<quint32>(color.green()) << 8
                            | static_cast<quint32>(color.blue()) << 16);
}

QColor ToColor(int value)
{
    // Inverse of ToInt: 33023 gives red 255, green 128, blue 0. Bits above 23 are ignored.
    const auto ref = static_cast<quint32>(value);
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

}

CmdTargetChart::CmdTargetChart()
    : CmdTargetChart(GetChartConsumer(), MakeProcessor())
{
}

CmdTargetChart::CmdTargetChart(ChartConsumer* consumer, std::shared_ptr<CmdTargetChartProcessor> processor)
    : m_consumer(consumer)
    , m_processor(std::move(processor))
{
    // Every handler is bound once here and captures this, so all of them read m_consumer and
    // m_processor as set by the constructor.
    Register();
}

ActiveObjectsContainer* CmdTargetChart::Active() const
{
    return m_consumer ? m_consumer->GetActiveObjects() : nullptr;
}

void CmdTargetChart::Forward(std::uint32_t id, void (ActiveObjectsContainer::*operation)())
{
    // The active objects are looked up when the command fires, not at registration, so the command
    // follows whichever chart is active then.
    OnCommand(id, [this, operation] {
        if (ActiveObjectsContainer* active = Active())
            (active->*operation)();
    });
}

void CmdTargetChart::EnableIf(std::uint32_t id, bool (ActiveObjectsContainer::*query)() const)
{
    OnUpdate(id, [this, query](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // Disabled without active objects; otherwise the member query alone decides.
        cmdUI.Enable(active && (active->*query)());
    });
}

void CmdTargetChart::AlwaysEnabled(std::uint32_t id)
{
    // Enabled whenever the consumer has active objects, with no further query.
    OnUpdate(id, [this](CmdUI& cmdUI) { cmdUI.Enable(Active() != nullptr); });
}

void CmdTargetChart::EmptyCommand(std::uint32_t id)
{
    // A command that does nothing. For ID_INTERVAL, ID_MARGINS and the indicator popups, the real
    // work or enable rule is registered beside it.
    OnCommand(id, [] {});
}

void CmdTargetChart::Register()
{
    // The groups touch disjoint ids, so their order does not change any handler.
    RegisterPanelsAndAxes();
    RegisterTimeAndData();
    RegisterSeries();
    RegisterIndicatorsAndRecords();
    RegisterStyles();
    RegisterDisplayParams();
}

void CmdTargetChart::RegisterPanelsAndAxes()
{
    using A = ActiveObjectsContainer;
    Forward(ID_ADD_VIEW, &A::AddNewView);
    EnableIf(ID_ADD_VIEW, &A::IsSelectedChart);
    Forward(ID_REMOVE_VIEW, &A::RemoveSelectedView);
    EnableIf(ID_REMOVE_VIEW, &A::CanRemoveView);
    // Toggles zoom mode from its current state; without a consumer the button is disabled by the
    // update below.
    OnCommand(ID_ZOOM_TOOL, [this] {
        if (m_consumer)
            m_consumer->TurnOnZoomMode(!m_consumer->IsZommModeTurnOn());
    });
    OnUpdate(ID_ZOOM_TOOL, [this](CmdUI& cmdUI) {
        cmdUI.Enable(m_consumer != nullptr);
        cmdUI.SetCheck(m_consumer && m_consumer->IsZommModeTurnOn());
    });
    OnCommand(ID_ZOOM_IN, [this] {
        if (ActiveObjectsContainer* active = Active())
            active->ZoomPercentChart(true);
    });
    OnCommand(ID_ZOOM_OUT, [this] {
        if (ActiveObjectsContainer* active = Active())
            active->ZoomPercentChart(false);
    });
    Forward(ID_SHOW_ALL, &A::AddOperationResetZoomDate);
    EnableIf(ID_SHOW_ALL, &A::IsActiveChartZoom);

    Forward(ID_RESET_AXIS, &A::RevertAxicValueChanges);
    EnableIf(ID_RESET_AXIS, &A::MinOrMaxActiveValueScaleWasChanged);
    OnUpdate(ID_CONNECTED_SERIES, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // Enabled when ValueScaleProp succeeds; the null arguments mean neither property is read
        // out.
        cmdUI.Enable(active && active->ValueScaleProp(nullptr, nullptr));
    });
    OnCommand(ID_LOG_AXIS, [] { DialogServices::ShowMessageBox(QString(), QStringLiteral("Nie wspierane"), MB_OK); });
    OnUpdate(ID_LOG_AXIS, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        int first = 0;
        // Without a value-scale property the button is disabled. Otherwise it is checked when the
        // first reported property is 0, and clicking only shows "Nie wspierane".
        if (!active || !active->ValueScaleProp(&first, nullptr))
            return cmdUI.Enable(false);
        cmdUI.Enable(true);
        cmdUI.SetCheck(first == 0);
    });
    Forward(ID_PERCENT_AXIS, &A::ChangeGivenScaleValueTypeToLinear);
    OnUpdate(ID_PERCENT_AXIS, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        bool second = false;
        if (!active || !active->ValueScaleProp(nullptr, &second))
            return cmdUI.Enable(false);
        cmdUI.Enable(true);
        cmdUI.SetCheck(second);
    });
    Forward(ID_PIN_TO_AXIS, &A::ConnectActiveSeriesWithRightScaleValueActiveView);
    OnUpdate(ID_PIN_TO_AXIS, [this](CmdUI& cmdUI) {
        bool possible = false;
        bool connected = false;
        if (ActiveObjectsContainer* active = Active())
            active->IsActiveSeriesConnectedWithRightAxisValue(&possible, &connected);
        cmdUI.Enable(possible);
        if (possible)
            cmdUI.SetCheck(connected);
    });
    AlwaysEnabled(ID_AXIS_RANGE);
    // The range popup's OK or Enter arrives as Execute. The values are then read from the popup's
    // manager and sent to the active value scale.
    OnNotify(ID_AXIS_RANGE, NotifyCodes::Execute, [this](NotifyInfo&) { OnAxisRangeExecute(); });
    Forward(ID_PERCENT_REFERENCE, &A::TurnOnOffOperationBeginningPercentScaleValueForActiveScaleValue);
    OnUpdate(ID_PERCENT_REFERENCE, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        cmdUI.Enable(active && active->CanSetReferencePercenAxisValue());
        cmdUI.SetCheck(active && active->IsTurnOnReferencePercentScaleValueForActiveScaleValue());
    });
}

void CmdTargetChart::OnAxisRangeExecute()
{
    auto* manager = ChartRibbonLookup::FindManager<ChartMinMaxWindowManager>(GROUP_VALUE_RANGE, ID_AXIS_RANGE);
    ActiveObjectsContainer* active = Active();
    if (!manager || !active)
        return;
    double minimum = 0.0;
    double maximum = 0.0;
    // The zero defaults are what SetMinMaxAxisValue receives for any value the manager does not
    // write.
    manager->GetEnteredMinMax(minimum, maximum);
    active->SetMinMaxAxisValue(minimum, maximum);
}

void CmdTargetChart::RegisterTimeAndData()
{
    using A = ActiveObjectsContainer;
    OnUpdate(ID_TIME_AXIS_GALLERY, [this](CmdUI& cmdUI) { OnTimeAxisGalleryUpdate(cmdUI); });
    OnNotify(ID_TIME_AXIS_GALLERY, NotifyCodes::Execute, [this](NotifyInfo& info) { OnTimeAxisGalleryExecute(info); });
    Forward(ID_DATA_RANGE, &A::ChangeActiveChartDataRange);
    EmptyCommand(ID_INTERVAL);
    // The interval change goes entirely to the processor; with no processor the popup closes with
    // no effect.
    OnNotify(ID_INTERVAL, NotifyCodes::Execute, [this](NotifyInfo&) {
        if (m_processor)
            m_processor->ApplyIntervalChange();
    });
    EmptyCommand(ID_REFERENCE);
    EmptyCommand(ID_MARGINS);
    OnNotify(ID_MARGINS, NotifyCodes::Execute, [this](NotifyInfo&) {
        auto* manager = ChartRibbonLookup::FindManager<ChangeMarginsWindowsManager>(GROUP_MARGINS, ID_MARGINS);
        ActiveObjectsContainer* active = Active();
        if (!manager || !active)
            return;
        // A null result from the manager leaves the chart's margins unchanged.
        if (const std::shared_ptr<ChartMargins> margins = manager->GetMargins())
            active->SetNewMargins(margins);
    });
    OnUpdate(ID_LINEAR_DAY_RANGE, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // The day range applies only while the time axis is of type 2, the same id the time-axis
        // gallery uses for that item.
        cmdUI.Enable(active && active->GetAxisTimeType() == 2);
    });
    OnNotify(ID_LINEAR_DAY_RANGE, NotifyCodes::Execute, [this](NotifyInfo&) {
        auto* manager = ChartRibbonLookup::FindManager<ChartDayBeginEndManager>(GROUP_DAY_RANGE, ID_LINEAR_DAY_RANGE);
        ActiveObjectsContainer* active = Active();
        if (!manager || !active)
            return;
        double begin = 0.0;
        double end = 0.0;
        // Begin and end default to 0.0 and are passed on as the manager leaves them.
        manager->GetDayBeginEnd(begin, end);
        active->SetLinearScaleDayBeginEnd(begin, end);
    });
    Forward(ID_SHOW_TIME_AXIS, &A::ShowHideAxisTime);
    OnUpdate(ID_SHOW_TIME_AXIS, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // The time-axis toggle needs a selected view; it is then checked when that view shows its
        // time axis.
        if (!active || !active->IsSelectedView())
            return cmdUI.Enable(false);
        cmdUI.Enable(true);
        cmdUI.SetCheck(active->IsTimeAxisShowedOnActiveView());
    });
    Forward(ID_CONNECT_BREAKS, &A::ConnectBreaksBetweenTransactions);
    OnUpdate(ID_CONNECT_BREAKS, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        cmdUI.Enable(active && active->IsConnectingBreaksBetweenTransactionsDaysSupported());
        cmdUI.SetCheck(active && active->GetInfoIfConnectBreaksBetweenTransactions());
    });
    Forward(ID_SYNCHRONIZE, &A::SynchronizeAllData);
    Forward(ID_SPLITS, &A::TurnOnOffOperationsOnData);
    OnUpdate(ID_SPLITS, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // Disabled when AreOperationOnData is false; otherwise it is checked by whether those
        // operations are turned on.
        if (!active || !active->AreOperationOnData())
            return cmdUI.Enable(false);
        cmdUI.Enable(true);
        cmdUI.SetCheck(active->AreOperationOnDataTurnOn());
    });
}

void CmdTargetChart::OnTimeAxisGalleryUpdate(CmdUI& cmdUI)
{
    auto* gallery = qobject_cast<GalleryControl*>(cmdUI.Control());
    ActiveObjectsContainer* active = Active();
    // Not a gallery: the update returns without touching the enabled state or any item.
    if (!gallery)
        return;
    if (!active)
        return cmdUI.Enable(false);
    cmdUI.Enable(true);
    const int type = active->GetAxisTimeType();
    const bool nTick = active->IsAtLestOneAssetWithNTickInterval();
    for (int i = 0; i < gallery->GetItemCount(); ++i)
    {
        GalleryItem* item = gallery->GetItem(i);
        const int id = static_cast<int>(item->GetID());
        bool enabled = false;
        // Item 0 is enabled when the axis is already type 0, or else when all assets share one
        // interval and AreAtTwoOneAssetsWithNTickInterval is false. Items 1 and 2 are enabled when
        // current or when no asset has an N-tick interval: with type 1 and an N-tick asset, 1 is
        // enabled and 2 is not. Other ids stay disabled.
        if (id == 0)
            enabled = type == 0 || (active->AllAssetsHasTheSameInterval() && !active->AreAtTwoOneAssetsWithNTickInterval());
        else if (id == 1 || id == 2)
            enabled = type == id || !nTick;
        item->SetEnabled(enabled);
        // The checked item is the one whose id equals the current axis type, even if another item
        // was checked before.
        if (id == type)
            gallery->SetCheckedItem(item->GetID());
    }
}

void CmdTargetChart::OnTimeAxisGalleryExecute(NotifyInfo& info)
{
    int itemId = 0;
    ActiveObjectsContainer* active = Active();
    if (SelectedGallery(info, itemId) && active)
        active->ChangeAxisTimeType(itemId);
    // The result is 1 even when no gallery item was selected or there were no active objects.
    info.result = 1;
}

void CmdTargetChart::RegisterSeries()
{
    using A = ActiveObjectsContainer;
    const struct
    {
        std::uint32_t id;
        int type;
        bool needsMain;
    } types[] = {{ID_TYPE_LINE, 0, false}, {ID_TYPE_COLUMN, 1, false}, {ID_TYPE_BAR, 2, true}, {ID_TYPE_CANDLE, 3, true}};
    for (const auto& entry : types)
    {
        const int type = entry.type;
        OnCommand(entry.id, [this, type] {
            if (ActiveObjectsContainer* active = Active())
                active->SetChartType(type);
        });
        if (entry.needsMain)
        {
            OnUpdate(entry.id, [this, type](CmdUI& cmdUI) {
                ActiveObjectsContainer* active = Active();
                // Bar and candle are disabled unless the active series is the main aggregation
                // series, and are checked only on an exact type match.
                if (!active || !active->IsActiveSeriesMainAggregationSereis())
                    return cmdUI.Enable(false);
                cmdUI.Enable(true);
                cmdUI.SetCheck(active->GetChartType() == type);
            });
            continue;
        }
        OnUpdate(entry.id, [this, type](CmdUI& cmdUI) {
            ActiveObjectsContainer* active = Active();
            // Line and column are never disabled here. For example, current type 6 checks line and
            // 4 checks column; with no active objects current is -1 and neither is checked.
            const int current = active ? active->GetChartType() : -1;
            // Line-like types 6 and 7 check the line, column-like types 4 and 5 the column.
            const bool checked = type == 0 ? (current == 0 || current == 6 || current == 7)
                                           : (current == 1 || current == 4 || current == 5);
            cmdUI.SetCheck(checked);
        });
    }
    OnCommand(ID_SERIES_STYLE, [this] { EditChartStyle(true); });
    OnUpdate(ID_BASE_LEVEL, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        const int type = active ? active->GetChartType() : -1;
        // The base level is enabled only for chart types 4 and 5, the column-like types.
        const bool enabled = type == 4 || type == 5;
        cmdUI.Enable(enabled);
        // A grey button says why: only columns standing on a base level have one to set.
        if (auto* control = qobject_cast<RibbonControl*>(cmdUI.Control()))
            control->SetDescription(enabled ? StringTable::Instance().Description(ID_BASE_LEVEL) : kNoBaseLevel);
    });
    OnNotify(ID_BASE_LEVEL, NotifyCodes::Execute, [this](NotifyInfo&) {
        auto* manager = ChartRibbonLookup::FindManager<ChartSeriesBaseSettingsDlg>(GROUP_CHART_TYPE, ID_BASE_LEVEL);
        ActiveObjectsContainer* active = Active();
        double level = 0.0;
        // The base value is set only when the manager, the active objects and a level from
        // GetBaseLevel are all present.
        if (manager && active && manager->GetBaseLevel(level))
            active->SetBaseValueActiveSeries(level);
    });
    Forward(ID_REMOVE_SERIES, &A::RemoveSelectedSeries);
    EnableIf(ID_REMOVE_SERIES, &A::IsSelectedSeries);
    OnUpdate(ID_REVERT_SERIES, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // Reverting is enabled while at least one series is hidden; no command handler is
        // registered for it in this group.
        cmdUI.Enable(active && active->GetHiddenSeriesCount() > 0);
    });
}

void CmdTargetChart::RegisterIndicatorsAndRecords()
{
    using A = ActiveObjectsContainer;
    EmptyCommand(ID_INDICATOR_ADD);
    EmptyCommand(ID_INDICATOR_EDIT);
    // Each indicator popup gets an empty command and the same popup-size rule.
    for (const std::uint32_t id : {ID_AVERAGES, ID_OSCILLATORS, ID_STANDARD_INDICATORS, ID_USER_INDICATORS})
    {
        EmptyCommand(id);
        OnUpdate(id, [this](CmdUI& cmdUI) { IndicatorPopupRule(cmdUI); });
    }
    OnCommand(ID_DEFAULT_PARAMS, [this] {
        if (m_consumer)
            m_consumer->UseDefaultParamsForTAPointers(!m_consumer->UseDefaultParamsForTAPointers());
    });
    OnUpdate(ID_DEFAULT_PARAMS, [this](CmdUI& cmdUI) {
        cmdUI.SetCheck(m_consumer && m_consumer->UseDefaultParamsForTAPointers());
    });
    Forward(ID_POINTER_PARAMS, &A::EditActivePointer);
    OnUpdate(ID_POINTER_PARAMS, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // Pointer parameters are for a pointer series that is not a KFL expression; formula
        // editing, below, takes exactly the expression series.
        cmdUI.Enable(active && active->IsActivePointerSerie() && !active->IsActiveSerieKflExpr(nullptr));
    });
    OnCommand(ID_FORMULA_EDIT, [this] { EditFormula(); });
    OnUpdate(ID_FORMULA_EDIT, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        cmdUI.Enable(active && active->IsActiveSerieKflExpr(nullptr));
    });

    Forward(ID_RECORDS, &A::ShowHideRecordsView);
    OnUpdate(ID_RECORDS, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        // Records need a selected chart with at least one asset; the series choice also needs one
        // asset, and the asset choice needs more than one.
        if (!active || !active->IsSelectedChart() || active->GetActiveChartAssetCount() <= 0)
            return cmdUI.Enable(false);
        cmdUI.Enable(true);
        cmdUI.SetCheck(active->IsShowedRecordsView());
    });
    OnUpdate(ID_RECORDS_SERIES, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        cmdUI.Enable(active && active->IsShowedRecordsView() && active->GetActiveChartAssetCount() > 0);
    });
    OnUpdate(ID_RECORDS_ASSET, [this](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        cmdUI.Enable(active && active->IsShowedRecordsView() && active->GetActiveChartAssetCount() > 1);
    });
}

void CmdTargetChart::IndicatorPopupRule(CmdUI& cmdUI)
{
    // This rule only disables. A control that is missing or has no popup type leaves cmdUI as the
    // other handlers set it.
    RibbonControl* control = ChartRibbonLookup::FindControl(GROUP_INDICATORS, cmdUI.Id());
    if (!control || !control->HasPopupType())
        return;
    RibbonPopupBar* bar = control->GetCommandBar();
    // A popup whose command bar is missing, empty or holds more than one control is disabled; for
    // example, a bar with 3 controls greys the button.
    if (!bar || bar->GetControls().size() != 1)
        cmdUI.Enable(false);
}

void CmdTargetChart::EditFormula()
{
    ActiveObjectsContainer* active = Active();
    QString text;
    // IsActiveSerieKflExpr fills text with the expression. Nothing opens unless the active series
    // is one.
    if (!active || !active->IsActiveSerieKflExpr(&text))
        return;
    AppMediator* mediator = AppMediator::Instance();
    KFLFasade* formulaLanguage = mediator ? mediator->GetFormulaLanguage() : nullptr;
    // Without the formula-language facade the command does nothing; the editor gets the mediator's
    // active panel view.
    if (formulaLanguage)
        formulaLanguage->EditScript(text, mediator->GetActivePanelView());
}

void CmdTargetChart::RegisterStyles()
{
    // Contexts 0, 1 and 2 select window, view and element style, matching the context
    // ChartCheckedStyle and GetAutoStyle take.
    StyleGallery(ID_WINDOW_STYLE_GALLERY, 0);
    StyleGallery(ID_VIEW_STYLE_GALLERY, 1);
    StyleGallery(ID_ELEMENT_STYLE_GALLERY, 2);
    OnCommand(ID_WINDOW_STYLE, [this] { EditChartStyle(false); });
    AlwaysEnabled(ID_WINDOW_STYLE);
    EnableIf(ID_VIEW_STYLE, &ActiveObjectsContainer::IsSelectedView);
}

void CmdTargetChart::StyleGallery(std::uint32_t id, int context)
{
    OnUpdate(id, [this, id, context](CmdUI& cmdUI) {
        ActiveObjectsContainer* active = Active();
        if (active)
            for (GalleryControl* gallery : ChartRibbonLookup::FindGalleries(id))
                gallery->SetCheckedItem(static_cast<std::uint32_t>(ChartCheckedStyle::Id(*active, context)));
        cmdUI.Enable(active != nullptr);
    });
    OnNotify(id, NotifyCodes::SpecialStylesRequest, [this, context](NotifyInfo& info) {
        ActiveObjectsContainer* active = Active();
        if (!active)
            return;
        // The description is kept in a member so the pointer handed through info.result stays
        // valid after this handler returns, until the next request replaces it.
        m_galleryDescription = std::make_shared<SpecialStylesInfo>();
        m_galleryDescription->firstStyle = active->GetAutoStyle(context);
        m_galleryDescription->checkedStyleId = ChartCheckedStyle::Id(*active, context);
        // Window galleries get flag 1. Element galleries get the view's background and flag 0 for
        // a pointer series, else 1. Views keep the default.
        if (context == 0)
            m_galleryDescription->flag = 1;
        if (context == 2)
        {
            m_galleryDescription->background = active->GetActiveViewBackgroundColor();
            m_galleryDescription->flag = active->IsActivePointerSerie() ? 0 : 1;
        }
        info.result = reinterpret_cast<std::intptr_t>(m_galleryDescription.get());
    });
    OnNotify(id, NotifyCodes::GalleryPreviewChange, [this, context](NotifyInfo& info) {
        int itemId = 0;
        ActiveObjectsContainer* active = Active();
        auto* gallery = SelectedGallery(info, itemId);
        // A preview while the gallery hides its selection is ignored, as is one without active
        // objects.
        if (!gallery || gallery->IsSelectionHidden() || !active)
            return;
        active->OnChangeStyle(context, itemId);
        // Each preview, cancel and apply recreates the active chart so the change shows at once.
        active->ReCreateActiveChart();
    });
    OnNotify(id, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) {
        if (ActiveObjectsContainer* active = Active())
        {
            active->OnCancelStyle();
            active->ReCreateActiveChart();
        }
    });
    OnNotify(id, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) {
        ActiveObjectsContainer* active = Active();
        if (!active)
            return;
        active->OnApplyStyle();
        active->ReCreateActiveChart();
    });
}

void CmdTargetChart::EditChartStyle(bool element)
{
    AppMediator* mediator = AppMediator::Instance();
    IStyleEditModeHandler* handler = mediator ? mediator->GetStyleEditModeHandler() : nullptr;
    if (!handler || !m_consumer)
        return;
    const QString title =
        QStringLiteral("Podgląd i edycja stylu %1").arg(element ? QStringLiteral("elementu wykresu") : QStringLiteral("okna wykresu"));
    // The active chart's own window style when it names one, else the theme's that it is drawn in.
    ActiveObjectsContainer* active = Active();
    // The window style falls back to the consumer's default when there is no active chart. An
    // element style is edited only when the active chart has one for context 2.
    if (!element)
        return handler->BeginEditStyle(active ? active->GetAutoStyle(0) : m_consumer->DefaultStyle(), title);
    const std::shared_ptr<StyleBase> style = active ? active->GetAutoStyle(2) : nullptr;
    if (style)
        handler->BeginEditStyle(style, title);
}

void CmdTargetChart::RegisterDisplayParams()
{
    // Each colour command gets a colour gallery, then an enable rule. Panel and element colours
    // need a selected view; window colours are always enabled with active objects; context 3
    // colours get no update handler here.
    const struct
    {
        std::uint32_t id;
        int context;
        int parameter;
        bool needsView;
    } colors[] = {
        {ID_WINDOW_BACKGROUND, 0, 6, false}, {ID_WINDOW_POINTER, 0, 16, false}, {ID_WINDOW_LABELS, 0, 11, false},
        {ID_VIEW_BACKGROUND, 1, 6, true},    {ID_VIEW_POINTER, 1, 16, true},    {ID_VIEW_LABELS, 1, 11, true},
        {ID_SERIES_COLOR_2, 2, 2, true},     {ID_SERIES_COLOR_3, 2, 3, true},   {ID_SERIES_COLOR_4, 2, 4, true},
        {ID_SERIES_COLOR_6, 2, 6, true},     {ID_SERIES_COLOR_7, 2, 7, true},   {ID_BASE_LINE_COLOR, 3, 11, false},
        {ID_EXTENSION_COLOR, 3, 14, false},
    };
    for (const auto& entry : colors)
    {
        ColorGallery(entry.id, entry.context, entry.parameter);
        if (entry.needsView)
            EnableIf(entry.id, &ActiveObjectsContainer::IsSelectedView);
        else if (entry.context == 0)
            AlwaysEnabled(entry.id);
    }

    const struct
    {
        std::uint32_t id;
        int context;
        int value;
    } fonts[] = {
        {ID_WINDOW_FONT_LARGER, 0, ActiveObjectsContainer::kStepLarger},
        {ID_WINDOW_FONT_SMALLER, 0, ActiveObjectsContainer::kStepSmaller},
        {ID_WINDOW_FONT_RESTORE, 0, ActiveObjectsContainer::kStyleValue},
        {ID_VIEW_FONT_LARGER, 1, ActiveObjectsContainer::kStepLarger},
        {ID_VIEW_FONT_SMALLER, 1, ActiveObjectsContainer::kStepSmaller},
        {ID_VIEW_FONT_RESTORE, 1, ActiveObjectsContainer::kStyleValue},
    };
    for (const auto& entry : fonts)
        FontCommand(entry.id, entry.context, entry.value);

    RestoreCommand(ID_WINDOW_RESTORE, 0);
    RestoreCommand(ID_VIEW_RESTORE, 1);
    RestoreCommand(ID_SERIES_RESTORE, 2);
    RestoreCommand(ID_LINES_RESTORE, 3);
    OnCommand(ID_RESTORE_ALL, [this] {
        if (ActiveObjectsContainer* active = Active())
        {
            // Restoring everything redraws with context 0 whichever gallery was in use.
            active->CbsRestoreAll();
            active->RedrawDialogAfterStyleChanged(0);
        }
    });
    AlwaysEnabled(ID_RESTORE_ALL);

    AlwaysEnabled(ID_WINDOW_MORE);
    EnableIf(ID_VIEW_MORE, &ActiveObjectsContainer::IsSelectedView);
    AlwaysEnabled(ID_SERIES_MORE);
    AlwaysEnabled(ID_UPDATE_ONLY_1);
    AlwaysEnabled(ID_UPDATE_ONLY_2);
    // "Powiąż" offers the open quote tables; the gallery itself links.
    OnUpdate(ID_CONNECT_TABLE, [](CmdUI& cmdUI) {
        // Enabled only while the table consumer has at least one open table.
        AppMediator* mediator = AppMediator::Instance();
        ConsumerManager* consumers = mediator ? mediator->GetConsumerManager() : nullptr;
        TableConsumer* tables = consumers ? consumers->GetTableConsumer() : nullptr;
        cmdUI.Enable(tables && tables->IsOpenedAtLeastOneTable());
    });
}

void CmdTargetChart::ColorGallery(std::uint32_t id, int context, int parameter)
{
    OnNotify(id, NotifyCodes::GalleryPreviewChange, [this, context, parameter](NotifyInfo& info) {
        int itemId = 0;
        ActiveObjectsContainer* active = Active();
        if (!SelectedGallery(info, itemId) || !active)
            return;
        // Each preview clears the pending flag, so only the last preview's "more colours" pick
        // survives to apply.
        m_customColorPending = false;
        if (itemId == kAutomaticColorItem)
            active->ChangeCbsParams(context, parameter, ActiveObjectsContainer::kStyleValue);
        else if (itemId == kMoreColorsItem)
        {
            m_customColorPending = true;
            m_customColorContext = context;
            m_customColorParameter = parameter;
            // Choosing "more colours" records the target and cancels the preview, so the chart
            // shows its previous colours until apply opens the dialog.
            active->CancelCbsParams();
        }
        else
            active->ChangeCbsParams(context, parameter, itemId);
        active->RedrawDialogAfterStyleChanged(context);
    });
    // The gallery marks the colour set on the window, panel, element or formation, or "Domyślny"
    // while it shows its style's.
    OnNotify(id, NotifyCodes::CheckedItemQuery, [this, context, parameter](NotifyInfo& info) {
        if (ActiveObjectsContainer* active = Active())
            info.result = active->IsOwnCbsParams(context, parameter) ? active->GetCbsParams(context, parameter)
                                                                     : ActiveObjectsContainer::kStyleValue;
    });
    OnNotify(id, NotifyCodes::GalleryPreviewCancel, [this](NotifyInfo&) { OnColorPreviewCancel(); });
    OnNotify(id, NotifyCodes::GalleryPreviewApply, [this](NotifyInfo&) { OnColorPreviewApply(); });
}

void CmdTargetChart::OnColorPreviewCancel()
{
    if (ActiveObjectsContainer* active = Active())
    {
        active->CancelCbsParams();
        // Cancel redraws with context 0 whatever context was previewed.
        active->RedrawDialogAfterStyleChanged(0);
    }
}

void CmdTargetChart::OnColorPreviewApply()
{
    ActiveObjectsContainer* active = Active();
    if (!active)
        return;
    if (m_customColorPending)
    {
        // The flag is cleared before the dialog opens, so a later apply does not reopen it.
        m_customColorPending = false;
        // The dialog starts from the stored colour; a stored 33023 opens on red 255, green 128,
        // blue 0.
        const QColor current = ToColor(active->GetCbsParams(m_customColorContext, m_customColorParameter));
        // A cancelled colour dialog changes nothing, yet ApplyCbsParams below still runs.
        if (const std::optional<QColor> chosen = DialogServices::ColorDialog()->ChooseColor(current))
        {
            active->ChangeCbsParams(m_customColorContext, m_customColorParameter, ToInt(*chosen));
            active->RedrawDialogAfterStyleChanged(m_customColorContext);
        }
    }
    active->ApplyCbsParams();
}

void CmdTargetChart::FontCommand(std::uint32_t id, int context, int value)
{
    OnCommand(id, [this, context, value] {
        ActiveObjectsContainer* active = Active();
        if (!active)
            return;
        // Parameters 33 and 32 both get the same step or kStyleValue, and the redraw uses the
        // command's context.
        active->ChangeCbsParams(context, 33, value);
        active->ChangeCbsParams(context, 32, value);
        active->RedrawDialogAfterStyleChanged(context);
    });
    // Panel font commands need a selected view; window ones need only active objects.
    if (context == 1)
        EnableIf(id, &ActiveObjectsContainer::IsSelectedView);
    else
        AlwaysEnabled(id);
}

void CmdTargetChart::RestoreCommand(std::uint32_t id, int context)
{
    OnCommand(id, [this, context] {
        if (ActiveObjectsContainer* active = Active())
        {
            active->CbsRestore(context);
            active->RedrawDialogAfterStyleChanged(context);
        }
    });
    // Same rule as fonts: only context 1 needs a selected view, so series (2) and lines (3)
    // restore whenever there are active objects.
    if (context == 1)
        EnableIf(id, &ActiveObjectsContainer::IsSelectedView);
    else
        AlwaysEnabled(id);
}
