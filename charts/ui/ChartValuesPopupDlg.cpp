/*
 * Builds the small value popup: a form of labelled fields added later through AddField, a
 * separator, and OK and Cancel on the right. OK, Cancel and Enter in any added field close through
 * the owning popup control, with or without apply. The command target then reads the fields in its
 * Execute handler. Fields join the form in AddField order, and each becomes a child of the dialog
 * with the dialog as its event filter.
 */
#include "charts/ui/ChartValuesPopupDlg.h"

#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/Separator.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

ChartValuesPopupDlg::ChartValuesPopupDlg(RibbonControlPopupEx* control, QWidget* parent)
    : BasePopupBarDlg(parent)
    , m_control(control)
    , m_fields(new QFormLayout)
    , m_ok(new PopupBarButtonOkCancel(true, this))
    , m_cancel(new PopupBarButtonOkCancel(false, this))
{
    auto* separator = new Separator(QString(), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    layout->addWidget(separator);
    layout->addLayout(buttons);
    connect(m_ok, &QAbstractButton::clicked, this, [this] { Close(true); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { Close(false); });
}

void ChartValuesPopupDlg::AddField(const QString& label, QWidget* field)
{
    // Reparenting makes the dialog own the field, so it is deleted with the dialog.
    field->setParent(this);
    // Without this filter, Enter pressed in the field would never reach eventFilter and could not
    // apply.
    field->installEventFilter(this);
    m_fields->addRow(label, field);
}

bool ChartValuesPopupDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in watched fields count; the dialog's own key presses fall through to the
    // base class. For example, Enter in a field closes with apply, while Escape or any other key
    // is passed on.
    if (event->type() == QEvent::KeyPress && watched != this)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            Close(true);
            return true;
        }
    }
    return BasePopupBarDlg::eventFilter(watched, event);
}

void ChartValuesPopupDlg::Close(bool apply)
{
    // With a null popup control, OK, Cancel and Enter do nothing.
    if (m_control)
        m_control->ClosePopupBar(apply);
}
