/*
 * Runs the popup that picks the time range of the history to write. The constructor creates the
 * widgets and gives each its control id. The date edits also get their ids as object names. It
 * then lays the widgets out on a four-row grid, connects the signals and calls Initialise. The two
 * date edits keep each other's ranges: SetUpStart caps the start one day before the end, and
 * SetUpEnd keeps the end between one day after the start and m_now(). Each change handler
 * re-applies its own range, sends the value to the consumer and then re-ranges the other edit.
 * OnGetHistory corrects the range through HistoryRange before asking for the fetch.
 */
#include "ribbon/filesgen/RibbonHistoryRangeDlg.h"

#include "platform/modules/AppFilesGeneratorConsumer.h"
#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/controls/CommonBitmapButton.h"
#include "ribbon/filesgen/HistoryRange.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

RibbonHistoryRangeDlg::RibbonHistoryRangeDlg(AppFilesGeneratorConsumer* consumer, RibbonControlPopupEx* control,
                                             QWidget* parent, std::function<QDateTime()> now)
    : BasePopupBarDlg(parent)
    , m_consumer(consumer)
    , m_control(control)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentDateTime(); })
    , m_start(new QDateTimeEdit(this))
    , m_end(new QDateTimeEdit(this))
    , m_get(new CommonBitmapButton(kGetImage, this))
    , m_stop(new CommonBitmapButton(kStopImage, this))
    , m_close(new CommonBitmapButton(kCloseImage, this))
    , m_fromLabel(new QLabel(QStringLiteral("Od:"), this))
    , m_toLabel(new QLabel(QStringLiteral("Do:"), this))
    , m_separator(new Separator(QString(), this))
{
    m_start->setObjectName(QString::number(IDC_START_DATE));
    m_end->setObjectName(QString::number(IDC_END_DATE));
    for (QDateTimeEdit* edit : {m_start, m_end})
    {
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
        edit->setCalendarPopup(true);
    }
    m_get->setText(QStringLiteral(" Pobierz"));
    m_stop->setText(QStringLiteral(" Przerwij"));
    m_close->setText(QStringLiteral("Zamknij"));
    const std::pair<QWidget*, int> ids[] = {{m_start, IDC_START_DATE}, {m_end, IDC_END_DATE}, {m_get, IDC_GET},
                                            {m_stop, IDC_STOP},        {m_close, IDC_CLOSE},  {m_fromLabel, IDC_FROM_LABEL},
                                            {m_toLabel, IDC_TO_LABEL}, {m_separator, IDC_SEPARATOR}};
    // PopupControlId::Set gives every widget, labels and separator included, the id its popup bar
    // looks it up by.
    for (const auto& [control, id] : ids)
        PopupControlId::Set(control, id);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setVerticalSpacing(3);
    layout->addWidget(m_fromLabel, 0, 0);
    layout->addWidget(m_start, 0, 1, 1, 2);
    layout->addWidget(m_toLabel, 1, 0);
    layout->addWidget(m_end, 1, 1, 1, 2);
    layout->addWidget(m_separator, 2, 0, 1, 3);
    // " Pobierz" and " Przerwij" share the left half of the footer; only one of them shows at a
    // time. "Zamknij" has the right half.
    layout->addWidget(m_get, 3, 0, 1, 2);
    // Both buttons share the same cell and RefreshButtons decides which of them shows.
    layout->addWidget(m_stop, 3, 0, 1, 2);
    layout->addWidget(m_close, 3, 2);

    connect(m_start, &QDateTimeEdit::dateTimeChanged, this, &RibbonHistoryRangeDlg::OnStartChanged);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &RibbonHistoryRangeDlg::OnEndChanged);
    connect(m_get, &QAbstractButton::clicked, this, &RibbonHistoryRangeDlg::OnGetHistory);
    connect(m_stop, &QAbstractButton::clicked, this, &RibbonHistoryRangeDlg::OnStop);
    connect(m_close, &QAbstractButton::clicked, this, &RibbonHistoryRangeDlg::OnClose);
    // Initialise runs after the connections, but it blocks each edit's signals while setting it,
    // so no handler and no consumer setter fires during construction.
    Initialise();
}

void RibbonHistoryRangeDlg::Initialise()
{
    // These defaults are the thirty days up to now, used as they stand when there is no consumer.
    QDateTime from = m_now().addDays(-30);
    QDateTime to = m_now();
    if (m_consumer)
        m_consumer->GetHistoryTimesRange(from, to);
    {
        // The start's range is taken from the end control, so that must hold the end already.
        const QSignalBlocker blocker(m_end);
        // The end's upper bound is the later of to and now, so a stored end past now survives here
        // and is only capped to now by SetUpEnd below.
        m_end->setDateTimeRange(HistoryRange::EarliestStart(), std::max(to, m_now()));
        m_end->setDateTime(to);
    }
    // The order matters: SetUpStart reads the end set above, and SetUpEnd then reads the start
    // that was just set.
    SetUpStart(from);
    SetUpEnd(to);
    RefreshButtons();
}

void RibbonHistoryRangeDlg::RefreshButtons()
{
    // With no consumer both buttons are hidden, and with one each button shows only while the
    // consumer allows its action.
    m_get->setVisible(m_consumer && m_consumer->IfGettingHistoryPossible());
    // Re-enabled on every refresh, whatever state it was left in before.
    m_get->setEnabled(true);
    m_stop->setVisible(m_consumer && m_consumer->IfStopGettingHistoryPossible());
}

void RibbonHistoryRangeDlg::SetUpStart(const QDateTime& value)
{
    // The other control's change notification would set this one up again mid-way.
    const QSignalBlocker blocker(m_start);
    // QDateTimeEdit clamps to its range: with the end at day 20 12:00, a start of day 20 08:00
    // becomes day 19 12:00.
    m_start->setDateTimeRange(HistoryRange::EarliestStart(), m_end->dateTime().addDays(-1));
    m_start->setDateTime(value);
}

void RibbonHistoryRangeDlg::SetUpEnd(const QDateTime& value)
{
    const QSignalBlocker blocker(m_end);
    // The end's minimum follows the start, so a start of day 10 00:00 keeps the end at day 11
    // 00:00 or later, and never past now.
    m_end->setDateTimeRange(m_start->dateTime().addDays(1), m_now());
    m_end->setDateTime(value);
}

void RibbonHistoryRangeDlg::OnStartChanged()
{
    // Re-applies the start's own range before the consumer sees the value, then lets the end's
    // minimum follow the new start.
    SetUpStart(m_start->dateTime());
    if (m_consumer)
        m_consumer->SetHistoryTimeFrom(m_start->dateTime());
    SetUpEnd(m_end->dateTime());
    RefreshButtons();
}

void RibbonHistoryRangeDlg::OnEndChanged()
{
    // Mirrors OnStartChanged: the start's maximum must follow the new end.
    SetUpEnd(m_end->dateTime());
    if (m_consumer)
        m_consumer->SetHistoryTimeTo(m_end->dateTime());
    SetUpStart(m_start->dateTime());
    RefreshButtons();
}

void RibbonHistoryRangeDlg::OnGetHistory()
{
    // Correct gives back the range to use and whether it differed from the one shown.
    const HistoryRange::Checked checked = HistoryRange::Correct(m_start->dateTime(), m_end->dateTime(), m_now());
    if (checked.to != m_end->dateTime())
    {
        // The end is set before the start, because the start's allowed range is read from the end
        // edit.
        SetUpEnd(checked.to);
        if (m_consumer)
            m_consumer->SetHistoryTimeTo(checked.to);
    }
    if (checked.from != m_start->dateTime())
    {
        SetUpStart(checked.from);
        // The end's minimum follows the corrected start.
        SetUpEnd(m_end->dateTime());
        if (m_consumer)
            m_consumer->SetHistoryTimeFrom(checked.from);
    }
    if (checked.corrected)
    {
        // The user sees the corrected range and asks again.
        setFocus();
        return;
    }
    // The popup closes with apply set before the fetch is requested.
    ClosePopup(true);
    if (m_consumer)
        m_consumer->GetHistoryToFiles();
}

void RibbonHistoryRangeDlg::OnStop()
{
    // Stop also closes with apply set, while "Zamknij" at OnClose passes false.
    ClosePopup(true);
    if (m_consumer)
        m_consumer->StopGettingHistory();
}

void RibbonHistoryRangeDlg::OnClose()
{
    ClosePopup(false);
}

void RibbonHistoryRangeDlg::ClosePopup(bool apply)
{
    // A null control, allowed by the constructor, makes closing do nothing.
    if (m_control)
        m_control->ClosePopupBar(apply);
}
