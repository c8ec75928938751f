/*
 * Implements a ribbon popup offering the tick and daily intervals as radio buttons, with OK and
 * Cancel. The constructor builds the widgets, tags each with its popup control id, lays them out
 * and marks the current interval. OK and Enter both go through OnOk, which does nothing while
 * SetApplicable has disabled it. Otherwise it closes the popup through the owning control, asking
 * it to apply only when an offered interval other than the current one is chosen. Cancel closes
 * the popup without applying.
 */
#include "charts/ui/ChangeIntervalDlgQ4Classic.h"

#include "modulelibs/chart/ChartIntervals.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>

ChangeIntervalDlgQ4Classic::ChangeIntervalDlgQ4Classic(RibbonControlPopupEx* control, QWidget* parent)
    : BasePopupBarDlg(parent)
    , m_control(control)
    , m_tick(new QRadioButton(ChartIntervals::Caption(ChartIntervals::kOffered[0]), this))
    , m_day(new QRadioButton(ChartIntervals::Caption(ChartIntervals::kOffered[1]), this))
    , m_ok(new PopupBarButtonOkCancel(true, this))
    , m_cancel(new PopupBarButtonOkCancel(false, this))
    , m_radios(new QButtonGroup(this))
{
    // The group keeps the two radios mutually exclusive.
    m_radios->addButton(m_tick);
    m_radios->addButton(m_day);
    auto* separator = new Separator(QString(), this);
    // Each control, the separator included, is tagged with its id for the popup framework.
    const std::pair<QWidget*, int> ids[] = {{m_tick, IDC_TICK}, {m_day, IDC_DAY},           {m_ok, IDC_OK},
                                            {m_cancel, IDC_CANCEL}, {separator, IDC_SEPARATOR}};
    for (const auto& [control, id] : ids)
        PopupControlId::Set(control, id);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tick);
    layout->addWidget(m_day);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    connect(m_ok, &QAbstractButton::clicked, this, &ChangeIntervalDlgQ4Classic::OnOk);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { Close(false); });
    ShowInterval();
}

void ChangeIntervalDlgQ4Classic::SetApplicable(bool applicable)
{
    m_applicable = applicable;
    m_ok->setEnabled(applicable);
}

void ChangeIntervalDlgQ4Classic::ShowInterval()
{
    // A chart of an interval the popup does not offer (a window file may hold one) has neither
    // marked: marking "Dzienny" would tell the user the chart is daily.
    m_radios->setExclusive(false);
    m_tick->setChecked(m_currentInterval == kTick);
    m_day->setChecked(m_currentInterval == kDay);
    m_radios->setExclusive(true);
}

int ChangeIntervalDlgQ4Classic::GetChosenInterval() const
{
    if (m_tick->isChecked())
        return kTick;
    // 0 means neither radio is marked.
    return m_day->isChecked() ? kDay : 0;
}

void ChangeIntervalDlgQ4Classic::OnOk()
{
    if (!m_applicable)
        return;
    const int chosen = GetChosenInterval();
    // With a daily chart, choosing ticks closes and applies; choosing daily again, or nothing,
    // closes without applying.
    Close(chosen != 0 && chosen != m_currentInterval);
}

void ChangeIntervalDlgQ4Classic::Close(bool apply)
{
    // Without an owning control, neither OK nor Cancel closes anything.
    if (m_control)
        m_control->ClosePopupBar(apply);
}

void ChangeIntervalDlgQ4Classic::keyPressEvent(QKeyEvent* event)
{
    // Enter goes through the same check as the OK button, so it is blocked while the popup is not
    // applicable.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    {
        OnOk();
        return;
    }
    // Every other key is left to the base popup.
    BasePopupBarDlg::keyPressEvent(event);
}
