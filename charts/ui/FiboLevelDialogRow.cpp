/*
 * Lays out one row of Fibonacci level controls on the popup. Pitch measures the row height once
 * from a throwaway edit. SetIndex places the controls at the index's band, sets their ids and
 * relabels the row. ShowSpin attaches or detaches the spin on the edit.
 */
#include "charts/ui/FiboLevelDialogRow.h"

#include "charts/ui/FiboLevelEditControl.h"
#include "ribbon/controls/SpinButtonCtrl.h"
#include "ribbon/popups/PopupControlId.h"

#include <QCheckBox>
#include <QLabel>

int FiboLevelDialogRow::Pitch(QWidget* dialog)
{
    // A temporary edit is built only to read its size hint. With a hint height of 20, the pitch is
    // 2+20+2 = 24.
    FiboLevelEditControl pattern(dialog);
    return kTop + pattern.sizeHint().height() + kTop;
}

FiboLevelDialogRow::FiboLevelDialogRow(QWidget* dialog, int index, int pitch)
    : m_dialog(dialog)
    , m_pitch(pitch)
    , m_check(new QCheckBox(dialog))
    , m_label(new QLabel(dialog))
    , m_edit(new FiboLevelEditControl(dialog))
    , m_spin(new SpinButtonCtrl(dialog))
{
    // The spin starts hidden; only the buddy link from ShowSpin ties it to the edit.
    m_spin->hide();
    SetIndex(index);
    for (QWidget* control : {static_cast<QWidget*>(m_check), static_cast<QWidget*>(m_label),
                             static_cast<QWidget*>(m_edit)})
        control->show();
}

FiboLevelDialogRow::~FiboLevelDialogRow()
{
    // Deleting each child removes it from the popup's children, so the popup does not delete it
    // again.
    delete m_spin;
    delete m_edit;
    delete m_label;
    delete m_check;
}

void FiboLevelDialogRow::SetIndex(int index)
{
    m_index = index;
    m_label->setText(QStringLiteral("Poziom %1").arg(index));
    PopupControlId::Set(m_check, IDC_CHECK + kIdStep * index);
    PopupControlId::Set(m_label, IDC_LABEL + kIdStep * index);
    PopupControlId::Set(m_edit, IDC_EDIT + kIdStep * index);
    PopupControlId::Set(m_spin, IDC_SPIN + kIdStep * index);
    // With pitch 24 and index 3, the controls sit at top 74 with height 20.
    const int top = index * m_pitch + kTop;
    const int height = m_pitch - 2 * kTop;
    m_check->setGeometry(kCheckLeft, top, kLabelLeft - kCheckLeft, height);
    m_label->setGeometry(kLabelLeft, top, kEditLeft - kLabelLeft - 2, height);
    // The spin's visibility is read before restretching, so the buddy is re-linked only for a row
    // that was showing it.
    const bool spinShown = !m_spin->isHidden();
    StretchEdit();
    if (spinShown)
        m_spin->SetBuddy(m_edit);
}

void FiboLevelDialogRow::StretchEdit()
{
    m_edit->setGeometry(kEditLeft, m_index * m_pitch + kTop, kEditWidth, m_pitch - 2 * kTop);
}

void FiboLevelDialogRow::ShowSpin(bool shown)
{
    StretchEdit();
    m_spin->SetBuddy(shown ? m_edit : nullptr);
}

QRect FiboLevelDialogRow::Band() const
{
    return {0, m_index * m_pitch, m_dialog->width(), m_pitch};
}

bool FiboLevelDialogRow::Owns(const QObject* control) const
{
    // Children of the spin also count, so clicks on its inner parts are attributed to this row.
    return control != nullptr &&
           (control == m_check || control == m_label || control == m_edit || control == m_spin ||
            control->parent() == m_spin);
}
