/*
 * Builds the value-range popup: Min and Max line edits under their labels, a separator, and OK and
 * Cancel on the right, with every widget tagged with its control id. SetValues fills both edits
 * and starts focus on the minimum. An event filter on the two edits turns Tab and Shift+Tab into
 * FocusNextEdit, and Enter into closing with apply. OK, Cancel and Enter all close through the
 * owning popup control, and whoever handles that close reads MinText and MaxText.
 */
#include "charts/ui/ChartAxisMinMaxDlg.h"

#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

ChartAxisMinMaxDlg::ChartAxisMinMaxDlg(RibbonControlPopupEx* control, QWidget* parent)
    : BasePopupBarDlg(parent)
    , m_control(control)
    , m_min(new QLineEdit(this))
    , m_max(new QLineEdit(this))
    , m_ok(new PopupBarButtonOkCancel(true, this))
    , m_cancel(new PopupBarButtonOkCancel(false, this))
    , m_separator(new Separator(QString(), this))
{
    auto* minLabel = new QLabel(QStringLiteral("Min"), this);
    auto* maxLabel = new QLabel(QStringLiteral("Max"), this);
    // Pairs each widget with its IDC_ constant so that code finding popup controls by id through
    // PopupControlId reaches the right one.
    const std::pair<QWidget*, int> ids[] = {{m_min, IDC_MIN},   {m_max, IDC_MAX},       {minLabel, IDC_MIN_LABEL},
                                            {maxLabel, IDC_MAX_LABEL}, {m_ok, IDC_OK}, {m_cancel, IDC_CANCEL},
                                            {m_separator, IDC_SEPARATOR}};
    for (const auto& [control, id] : ids)
        PopupControlId::Set(control, id);
    auto* layout = new QGridLayout(this);
    layout->addWidget(minLabel, 0, 0);
    layout->addWidget(maxLabel, 0, 1);
    layout->addWidget(m_min, 1, 0);
    layout->addWidget(m_max, 1, 1);
    layout->addWidget(m_separator, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 3, 0, 1, 2);
    // The filter sits on the edits themselves, so eventFilter sees Tab and Enter before the
    // focused edit or Qt's focus chain acts on them.
    for (QLineEdit* edit : {m_min, m_max})
        edit->installEventFilter(this);
    connect(m_ok, &QAbstractButton::clicked, this, [this] { Close(true); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { Close(false); });
}

void ChartAxisMinMaxDlg::SetValues(const QString& minimum, const QString& maximum)
{
    m_min->setText(minimum);
    m_max->setText(maximum);
    m_separator->SetLinePos(0);
    // Resetting the turn makes the next FocusNextEdit pick the minimum on every fill. After that
    // call the turn points at the maximum.
    m_minTurn = true;
    FocusNextEdit();
}

void ChartAxisMinMaxDlg::FocusNextEdit()
{
    // Tab and Backtab both flip the turn, so with two edits direction does not matter. After
    // SetValues the turn is false: Tab selects the maximum and sets it true, and the next Tab
    // returns to the minimum.
    QLineEdit* edit = m_minTurn ? m_min : m_max;
    edit->selectAll();
    edit->setFocus();
    m_minTurn = !m_minTurn;
}

QString ChartAxisMinMaxDlg::MinText() const
{
    return m_min->text();
}

QString ChartAxisMinMaxDlg::MaxText() const
{
    return m_max->text();
}

bool ChartAxisMinMaxDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_min || watched == m_max))
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        {
            FocusNextEdit();
            // Returning true swallows the key, so Qt does not also move focus on its own and undo
            // the alternation.
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            Close(true);
            return true;
        }
    }
    return BasePopupBarDlg::eventFilter(watched, event);
}

void ChartAxisMinMaxDlg::Close(bool apply)
{
    // Without a popup control the buttons and Enter do nothing and the popup stays open.
    if (m_control)
        m_control->ClosePopupBar(apply);
}
