/*
 * Builds the editor from a report control that holds the buy, sell and properties panels, inside a
 * vertical scroll area above OK and Anuluj. SetAlert loads a copy into the panels, OnOK checks it
 * in a fixed order and stores it, and Hide or Anuluj resets everything. ChangeArgumentUsage keeps
 * m_candidates and the combo box items at matching indices, with a use count per argument.
 * Vanished sources are queued under m_lock from any thread and drained one per queued call on the
 * main thread.
 */
#include "alerts/ui/AlertDefinitionDlg.h"

#include "alerts/engine/AlertLog.h"
#include "alerts/engine/AlertModule.h"
#include "alerts/engine/BLAlert.h"
#include "alerts/ui/AlertDefinitionMessages.h"
#include "alerts/ui/AlertDefinitionReportControl.h"
#include "alerts/ui/AlertNameValidator.h"
#include "alerts/ui/AlertPropertiesDlg.h"
#include "alerts/ui/AlertSubexpressionsReportControl.h"
#include "alerts/ui/AssociatedAlertComboBox.h"
#include "alerts/ui/DirectAlertPanelDlg.h"
#include "platform/base/SafeAutoLock.h"
#include "platform/modules/WorkAreaFit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
const char* const kFile = "AlertDefinitionDlg.cpp";
}

// The validator is made in the initializer list because the properties panel below takes a
// reference to it.
AlertDefinitionDlg::AlertDefinitionDlg(AlertModule& module, QWidget* parent)
    : ModuleWndBase(parent)
    , m_module(module)
    , m_nameValidator(std::make_unique<AlertNameValidator>(module))
{
    setObjectName(QStringLiteral("alertDefinitionDlg"));
    setWindowTitle(kCaption);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);

    // All three panels are children of the report, which the scroll area then holds.
    m_report = new AlertDefinitionReportControl(this);
    m_buyPanel = new DirectAlertPanelDlg(*this, BLAlert::kBuySide, m_report);
    m_sellPanel = new DirectAlertPanelDlg(*this, BLAlert::kSellSide, m_report);
    m_propertiesPanel = new AlertPropertiesDlg(*this, *m_nameValidator, m_report);
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("ok"));
    m_cancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancel"));

    // The report scrolls only where the work area is too low for the whole of it.
    m_reportScroll = new QScrollArea(this);
    m_reportScroll->setObjectName(QStringLiteral("alertDefinitionReportScroll"));
    m_reportScroll->setFrameShape(QFrame::NoFrame);
    m_reportScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The report follows the viewport's width; with horizontal scrolling off, only its height can
    // scroll.
    m_reportScroll->setWidgetResizable(true);
    m_reportScroll->setWidget(m_report);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_okButton);
    m_buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(m_reportScroll, 1);
    layout->addLayout(m_buttons);

    connect(m_okButton, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancelButton, &QPushButton::clicked, this, &AlertDefinitionDlg::OnCancel);
    connect(m_report, &AlertDefinitionReportControl::heightChanged, this, &AlertDefinitionDlg::OnReportHeightChanged);
    // The height signal is connected before Setup, so any height change Setup causes is handled
    // too.
    m_report->Setup(m_propertiesPanel, m_buyPanel, m_sellPanel);
    // At least 640 px wide, and as tall as the whole report plus margins, spacing and buttons.
    resize(std::max(sizeHint().width(), 640), NaturalHeight());
    hide();
}

AlertDefinitionDlg::~AlertDefinitionDlg()
{
    // Qt ignores the removal of a filter that is not installed, so this holds whether or not the
    // dialog is shown.
    qApp->removeEventFilter(this);
    // The rows give their counts back while the candidate list and the combo box still stand.
    ResetEditor();
}

void AlertDefinitionDlg::SetAlert(const std::shared_ptr<BLAlert>& alert)
{
    // The previous session is cleared whatever comes in, including a null alert, which leaves the
    // dialog empty.
    ResetEditor();
    m_alert = alert;
    if (!alert)
        return;
    // Taken before the expressions load and selected in the combo box only after both sides have
    // loaded.
    m_associatedArgument = alert->GetAssociatedArg();
    m_buyPanel->SetDirectAlert(&alert->BuySide());
    m_sellPanel->SetDirectAlert(&alert->SellSide());
    m_propertiesPanel->SetAlertProps(&alert->Properties());
    m_buyPanel->LoadExpressions();
    m_sellPanel->LoadExpressions();
    SelectAssociatedArgument();
}

void AlertDefinitionDlg::Show()
{
    show();
    // Where it was last, unless that no longer fits (a smaller main window, another screen).
    FitInWorkArea();
    raise();
    m_shown = true;
    // The application-wide filter is active only while shown; Hide removes it.
    qApp->installEventFilter(this);
    setFocus(Qt::OtherFocusReason);
}

void AlertDefinitionDlg::Hide()
{
    hide();
    ResetEditor();
    m_shown = false;
    qApp->removeEventFilter(this);
}

void AlertDefinitionDlg::ResetEditor()
{
    m_alert.reset();
    m_associatedArgument.Reset();
    m_buyPanel->Reset();
    m_sellPanel->Reset();
    m_propertiesPanel->Reset();
}

void AlertDefinitionDlg::PostDeactivateArgUsageMsg(const AlertExprArgDesc& argument)
{
    {
        const SafeAutoLock lock(m_lock, "AlertDefinitionDlg::PostDeactivateArgUsageMsg", kFile);
        // Only the queue push is under the lock; each post queues exactly one OnDeactivateArgUsage
        // call on the dialog's thread, which drains one entry.
        m_pendingDestroyed.push_back(argument);
    }
    QMetaObject::invokeMethod(this, &AlertDefinitionDlg::OnDeactivateArgUsage, Qt::QueuedConnection);
}

std::size_t AlertDefinitionDlg::PendingDestroyedCount() const
{
    const SafeAutoLock lock(m_lock, "AlertDefinitionDlg::PendingDestroyedCount", kFile);
    return m_pendingDestroyed.size();
}

void AlertDefinitionDlg::ChangeArgumentUsage(const AlertExprArgDesc& oldArgument, const AlertExprArgDesc& newArgument)
{
    // A valid argument replaced by itself changes no counts.
    if (oldArgument.IsValid() && newArgument.IsValid() && oldArgument == newArgument)
        return;
    AssociatedAlertComboBox& combo = m_propertiesPanel->Combo();
    bool removed = false;
    int position = -1;
    if (oldArgument.IsValid())
    {
        const auto found = std::find_if(m_candidates.begin(), m_candidates.end(),
                                        [&](const AssociatedArgumentEntry& entry) { return entry.argument == oldArgument; });
        // An old argument that is not listed is ignored; at a count of zero, the entry and the
        // combo item at the same index go together, which keeps the indices aligned.
        if (found != m_candidates.end() && --found->count == 0)
        {
            const int index = static_cast<int>(found - m_candidates.begin());
            m_candidates.erase(found);
            combo.removeItem(index);
            removed = true;
        }
    }
    if (newArgument.IsValid())
    {
        const auto found = std::find_if(m_candidates.begin(), m_candidates.end(),
                                        [&](const AssociatedArgumentEntry& entry) { return entry.argument == newArgument; });
        // A known argument gains one use; a new one is appended with count 1 and becomes a combo
        // item, which also enables the combo box.
        if (found != m_candidates.end())
        {
            ++found->count;
            position = static_cast<int>(found - m_candidates.begin());
        }
        else
        {
            m_candidates.push_back({newArgument, 1});
            combo.setEnabled(true);
            combo.addItem(AlertPropertiesDlg::ArgumentText(newArgument));
            position = static_cast<int>(m_candidates.size()) - 1;
        }
    }
    // Without a new argument, the first candidate is the fallback.
    if (position < 0 && !m_candidates.empty())
        position = 0;
    // The associated argument moves only when its last use went, e.g. with candidates A(1), B(2)
    // and A associated, A→C leaves [B, C] and C is associated.
    if (removed && m_associatedArgument.IsValid() && oldArgument == m_associatedArgument)
    {
        m_associatedArgument.Reset();
        if (position >= 0)
            m_associatedArgument = m_candidates[static_cast<std::size_t>(position)].argument;
        SelectAssociatedArgument();
    }
}

void AlertDefinitionDlg::OnArgumentDropped(const AlertExprArgDesc& argument)
{
    // A drop chooses the associated argument only while none is chosen.
    if (!argument.IsValid() || m_associatedArgument.IsValid())
        return;
    m_associatedArgument = argument;
    m_propertiesPanel->ShowAssociatedArgument();
}

bool AlertDefinitionDlg::OnOK()
{
    // Ends any edit in progress in either report before anything is checked, even with no alert
    // loaded.
    for (DirectAlertPanelDlg* panel : {m_buyPanel, m_sellPanel})
        panel->Report().EndEdit(true);
    if (!m_alert)
        return false;
    // Marks from an earlier OK are cleared so only this pass's errors show.
    m_buyPanel->Report().ClearErrorMarks();
    m_sellPanel->Report().ClearErrorMarks();
    m_propertiesPanel->ClearErrors();

    const bool buyOn = m_buyPanel->IsSideChecked();
    const bool sellOn = m_sellPanel->IsSideChecked();
    if (!buyOn && !sellOn)
    {
        AlertDefinitionMessages::ShowError(kNoSideText);
        return false;
    }
    bool incomplete = false;
    for (DirectAlertPanelDlg* panel : {m_sellPanel, m_buyPanel})
    {
        // Each side's enabled state is written from its checkbox even when a later check fails.
        panel->Side()->SetSideEnabled(panel->IsSideChecked());
        incomplete = incomplete || (panel->IsSideChecked() && panel->Report().HasEmptyRow());
    }
    if (incomplete)
    {
        AlertDefinitionMessages::ShowError(kIncompleteSideText);
        return false;
    }
    // Checking stops at the first invalid checked side, buy before sell.
    for (DirectAlertPanelDlg* panel : {m_buyPanel, m_sellPanel})
    {
        if (panel->IsSideChecked() && !panel->Validate())
        {
            AlertDefinitionMessages::ShowError(kInvalidConditionText);
            return false;
        }
    }
    if (!m_propertiesPanel->ValidateName() || !m_propertiesPanel->ValidateAssociatedArgument())
    {
        AlertDefinitionMessages::ShowError(m_propertiesPanel->GetErrorText());
        return false;
    }
    // All checks have passed before anything is written into the alert.
    if (!AreArgumentSourcesAvailable())
    {
        AlertDefinitionMessages::ShowError(kSourceGoneText);
        return false;
    }
    WriteToAlert();
    // Kept in a local because Hide resets m_alert.
    const std::shared_ptr<BLAlert> alert = m_alert;
    // An edited alert whose original has left the list meanwhile comes back as a new one.
    const bool added = alert->IsNew() || !m_module.Alerts().Contains(alert->GetId());
    // Added or edited is decided before AddAlert, after which the id would be in the list.
    m_module.AddAlert(alert);
    m_module.GetAlertLog().AddLog(added ? AlertLog::eAdded : AlertLog::eEdited, alert->GetDescription(BLAlert::kNoSide));
    Hide();
    return true;
}

void AlertDefinitionDlg::OnCancel()
{
    Hide();
}

// Entries are taken first in, first out; only the pop is locked, and forgetting runs outside the
// lock.
void AlertDefinitionDlg::OnDeactivateArgUsage()
{
    AlertExprArgDesc argument;
    {
        const SafeAutoLock lock(m_lock, "AlertDefinitionDlg::OnDeactivateArgUsage", kFile);
        if (m_pendingDestroyed.empty())
            return;
        argument = m_pendingDestroyed.front();
        m_pendingDestroyed.pop_front();
    }
    m_buyPanel->Report().ForgetArgument(argument);
    m_sellPanel->Report().ForgetArgument(argument);
    // A vanished associated argument falls back to the first candidate, or to none.
    if (m_associatedArgument.IsValid() && m_associatedArgument == argument)
    {
        if (m_candidates.empty())
            m_associatedArgument.Reset();
        else
            m_associatedArgument = m_candidates.front().argument;
        SelectAssociatedArgument();
    }
}

void AlertDefinitionDlg::OnReportHeightChanged(int)
{
    // From the report's whole height rather than by the change: a dialog the area cut short
    // would otherwise keep growing past what it needs.
    FitInWorkArea();
}

void AlertDefinitionDlg::FitInWorkArea()
{
    // A report that scrolls keeps its width beside the scroll bar, which the dialog makes room for.
    const bool scrolls = NaturalHeight() > WorkAreaFit::TallestClient(*this);
    // The scroll bar's width is added only when the whole report is taller than the tallest client
    // the work area allows.
    const int scrollRoom = scrolls ? m_reportScroll->verticalScrollBar()->sizeHint().width() : 0;
    // The previous addition is taken off first, so repeated calls don't accumulate, e.g. 640
    // becomes 657 with a 17 px bar, stays 657, and returns to 640 when scrolling stops.
    const int width = this->width() - m_scrollRoom + scrollRoom;
    m_scrollRoom = scrollRoom;
    // The requested height is always the natural one, from the current top-left.
    WorkAreaFit::Place(*this, QRect(geometry().topLeft(), QSize(width, NaturalHeight())));
}

int AlertDefinitionDlg::NaturalHeight() const
{
    const QMargins margins = layout()->contentsMargins();
    // Uses the report's own height, not the scroll area's, so this is the unscrolled need.
    return margins.top() + m_report->height() + layout()->spacing() + m_buttons->sizeHint().height() + margins.bottom();
}

bool AlertDefinitionDlg::AreArgumentSourcesAvailable()
{
    bool available = true;
    for (const AssociatedArgumentEntry& entry : m_candidates)
        available = m_module.IsArgumentSourceAvailable(entry.argument) && available;
    return m_module.IsArgumentSourceAvailable(m_associatedArgument) && available;
}

void AlertDefinitionDlg::WriteToAlert()
{
    m_sellPanel->WriteToSide();
    m_buyPanel->WriteToSide();
    m_propertiesPanel->WriteToAlertProps();
    m_alert->SetAssociatedArg(m_associatedArgument);
    // Set each time the alert is stored through OK.
    m_alert->SetExecuteAllowed(true);
}

void AlertDefinitionDlg::SelectAssociatedArgument()
{
    // Selection is by text, so it matches only while ArgumentText gives the same text the combo
    // items were added with.
    m_propertiesPanel->Combo().SelectByText(AlertPropertiesDlg::ArgumentText(m_associatedArgument));
}

void AlertDefinitionDlg::closeEvent(QCloseEvent* event)
{
    // The close box hides through OnCancel instead of closing the window.
    event->ignore();
    OnCancel();
}

void AlertDefinitionDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape cancels; every other key goes to the base handler.
    if (event->key() == Qt::Key_Escape)
        OnCancel();
    else
        ModuleWndBase::keyPressEvent(event);
}

void AlertDefinitionDlg::paintEvent(QPaintEvent* event)
{
    ModuleWndBase::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().dark().color());
    // A 1 px frame in the palette's dark colour, drawn inside the widget after the base paint.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool AlertDefinitionDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A click anywhere in the dialog makes it the active window first, as its panels are
    // windows of their own.
    if (event->type() == QEvent::MouseButtonPress && watched != this)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Only presses on the dialog's own descendants count, and only while neither the dialog
        // nor any of its descendants has focus.
        if (widget && isAncestorOf(widget) && !isAncestorOf(QApplication::focusWidget()) && !hasFocus())
            ForceActivate();
    }
    // No event is consumed here; the base class decides.
    return ModuleWndBase::eventFilter(watched, event);
}
