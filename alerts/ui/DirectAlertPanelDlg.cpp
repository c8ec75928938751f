/*
 * Builds one side's panel: a frame holding the subexpression report, the add button and the logic
 * label and radios, headed by the side's check box, which paintEvent draws together with its
 * frame. SetDirectAlert binds a BLDirectAlert and shows its check and logic; LoadExpressions fills
 * the report from it; Validate and WriteToSide copy the controls back into it. Without a bound
 * side, the calls that write to it skip the writing. Row changes in the report go to FitToReport,
 * which shows or hides the logic choice and makes the owner's definition report refit its height.
 */
#include "alerts/ui/DirectAlertPanelDlg.h"

#include "alerts/engine/BLAlert.h"
#include "alerts/engine/BLDirectAlert.h"
#include "alerts/ui/AddExpressionButton.h"
#include "alerts/ui/AlertDefinitionDlg.h"
#include "alerts/ui/AlertDefinitionReportControl.h"
#include "alerts/ui/AlertSubexpressionsReportControl.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// The frame keeps this far from the panel's edges.
const QMargins kFrameInset(3, 4, 1, 4);

QString SideText(unsigned sideKind)
{
    // Any sideKind other than buy reads as sell.
    return sideKind == BLAlert::kBuySide ? QStringLiteral("Alert kupna") : QStringLiteral("Alert sprzedaży");
}
}

DirectAlertPanelDlg::DirectAlertPanelDlg(AlertDefinitionDlg& owner, unsigned sideKind, QWidget* parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_sideKind(sideKind)
{
    setObjectName(sideKind == BLAlert::kBuySide ? QStringLiteral("buyPanel") : QStringLiteral("sellPanel"));
    // The panel's area; its caption gives way to the side's check box.
    auto* frame = new QFrame(this);
    m_report = new AlertSubexpressionsReportControl(owner, sideKind, frame);
    m_report->Init(this);
    m_addButton = new AddExpressionButton(frame);
    m_logicLabel = new QLabel(QStringLiteral("Generuj alert, gdy:"), frame);
    m_anyRadio = new QRadioButton(QStringLiteral("przynajmniej jedno wyrażenie jest prawdziwe"), frame);
    m_allRadio = new QRadioButton(QStringLiteral("wszystkie wyrażenia są prawdziwe"), frame);
    // The group keys the radios by kAnyRadio and kAllRadio, which LogicRadioValue reads back.
    m_logicGroup = new QButtonGroup(this);
    m_logicGroup->addButton(m_anyRadio, kAnyRadio);
    m_logicGroup->addButton(m_allRadio, kAllRadio);

    auto* frameLayout = new QGridLayout(frame);
    frameLayout->addWidget(m_report, 0, 0, 1, 3);
    frameLayout->addWidget(m_addButton, 1, 0, 1, 3, Qt::AlignRight);
    frameLayout->addWidget(m_logicLabel, 2, 0, 1, 3);
    auto* radios = new QHBoxLayout;
    radios->addWidget(m_anyRadio);
    radios->addSpacing(12);
    radios->addWidget(m_allRadio);
    radios->addStretch(1);
    frameLayout->addLayout(radios, 3, 0, 1, 3);
    frameLayout->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kFrameInset);
    layout->addWidget(frame);
    m_sideBox.Create(*this, *frame);
    m_sideBox.SetEventsHandler(this);
    m_sideBox.SetText(SideText(sideKind));
    // The rows start below the check box that heads the frame.
    frameLayout->setContentsMargins(6, m_sideBox.CheckBox()->height() + 2, 6, 4);

    // Appends an empty row with index -1, the same as LoadExpressions does for a side without
    // expressions.
    connect(m_addButton, &QToolButton::clicked, this, [this] { m_report->AddExpressionRow(nullptr, -1); });
    connect(m_report, &AlertSubexpressionsReportControl::rowsChanged, this, &DirectAlertPanelDlg::FitToReport);
    // Reset runs last, once the radios, the check box and the report all exist.
    Reset();
}

void DirectAlertPanelDlg::SetDirectAlert(BLDirectAlert* side)
{
    // A null side only clears the binding, and the controls keep what they showed. Expressions are
    // not loaded here; LoadExpressions does that.
    m_side = side;
    if (!side)
        return;
    m_sideBox.SetText(SideText(side->GetSide()));
    m_sideBox.SetChecked(side->IsSideEnabled());
    // Writes the box's state back into the side, which here is the value just read from it.
    OnCheckChanged();
    (side->GetLogicOperator() == BLDirectAlert::eAnyTrue ? m_anyRadio : m_allRadio)->setChecked(true);
}

void DirectAlertPanelDlg::LoadExpressions()
{
    m_report->RemoveAllRecords();
    const int count = m_side ? static_cast<int>(m_side->ExpressionsCount()) : 0;
    // Each row carries its index in the side's expressions; the extra empty row gets -1.
    for (int index = 0; index < count; ++index)
        m_report->AddExpressionRow(&m_side->Expression(static_cast<std::size_t>(index)), index);
    if (count == 0)
        m_report->AddExpressionRow(nullptr, -1);
}

void DirectAlertPanelDlg::Reset()
{
    m_side = nullptr;
    m_allRadio->setChecked(true);
    m_sideBox.SetChecked(false);
    LoadExpressions();
}

bool DirectAlertPanelDlg::Validate()
{
    // The side's enabled flag is updated before the rows are checked, whatever the rows' result.
    if (m_side)
        m_side->SetSideEnabled(IsSideChecked());
    return m_report->ValidateRows();
}

void DirectAlertPanelDlg::WriteToSide()
{
    if (!m_side)
        return;
    m_report->WriteToSide(*m_side);
    m_side->SetLogicOperator(LogicRadioValue() == kAnyRadio ? BLDirectAlert::eAnyTrue : BLDirectAlert::eAllTrue);
    // When the side has no expressions after the rows are written, its last result is reset and
    // its logic set to any-true, whatever the radio showed.
    if (m_side->ExpressionsCount() == 0)
    {
        m_side->SetLastExecutionResult(false);
        m_side->SetLogicOperator(BLDirectAlert::eAnyTrue);
    }
}

bool DirectAlertPanelDlg::OnCheckChanged()
{
    const bool checked = IsSideChecked();
    if (m_side)
        m_side->SetSideEnabled(checked);
    return checked;
}

void DirectAlertPanelDlg::SetSideChecked(bool checked)
{
    m_sideBox.SetChecked(checked);
    OnCheckChanged();
}

bool DirectAlertPanelDlg::IsSideChecked() const
{
    return m_sideBox.IsChecked();
}

int DirectAlertPanelDlg::LogicRadioValue() const
{
    // Any id other than kAnyRadio, including -1 when no button is checked, reads as all.
    return m_logicGroup->checkedId() == kAnyRadio ? kAnyRadio : kAllRadio;
}

void DirectAlertPanelDlg::FitToReport()
{
    // With a single row, the logic choice is hidden.
    const bool manyRows = m_report->RowCount() > 1;
    m_logicLabel->setVisible(manyRows);
    m_anyRadio->setVisible(manyRows);
    m_allRadio->setVisible(manyRows);
    // A row or control that goes hidden only marks its own layout dirty, and in a hidden dialog
    // nothing shown carries a change up either: the panel's layouts catch up here, inside out, so
    // that the definition report fits the rows held now and not those held before.
    for (QWidget* widget = m_report; widget; widget = widget->parentWidget()) {
        if (QLayout* widgetLayout = widget->layout())
            widgetLayout->activate();
        if (widget == this)
            break;
    }
    // Skipped while the owner has no definition report.
    if (auto* report = m_owner.Report())
        report->FitHeight();
}

void DirectAlertPanelDlg::paintEvent(QPaintEvent*)
{
    // The panel paints only the side box's frame; the child widgets paint themselves.
    QPainter painter(this);
    m_sideBox.DrawFrame(painter);
}
