/*
 * Builds a fixed column of labelled check boxes from a list of ids and labels, then a separator
 * and a row with OK and Cancel, all in a vertical layout. SetStates enables and checks the boxes
 * by position, IsChecked and Box read them back by the same index, and BoxById finds a box by its
 * control id. Enter in a box, or the OK button, closes the popup with apply through the ribbon
 * control.
 */
#include "charts/ui/FormationLevelChecksDlg.h"

#include "ribbon/controls/RibbonControlPopupEx.h"
#include "ribbon/popups/PopupBarButtonOkCancel.h"
#include "ribbon/popups/PopupControlId.h"
#include "ribbon/popups/Separator.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QVBoxLayout>

FormationLevelChecksDlg::FormationLevelChecksDlg(RibbonControlPopupEx* control, const std::vector<Check>& checks,
                                                 const Footer& footer, QWidget* parent)
    : BasePopupBarDlg(parent)
    , m_control(control)
    , m_ok(new PopupBarButtonOkCancel(true, this))
    , m_cancel(new PopupBarButtonOkCancel(false, this))
{
    auto* layout = new QVBoxLayout(this);
    for (const Check& check : checks)
    {
        auto* box = new QCheckBox(check.label, this);
        PopupControlId::Set(box, static_cast<int>(check.id));
        // The dialog filters each box's events, so Enter pressed in a box closes the popup with
        // apply.
        box->installEventFilter(this);
        layout->addWidget(box);
        m_boxes.push_back(box);
    }
    auto* separator = new Separator(QString(), this);
    PopupControlId::Set(separator, footer.separator);
    PopupControlId::Set(m_ok, footer.ok);
    PopupControlId::Set(m_cancel, footer.cancel);
    layout->addWidget(separator);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QAbstractButton::clicked, this, [this] { Close(true); });
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { Close(false); });
    // Every box starts unchecked and disabled until the manager supplies states.
    SetStates({});
}

void FormationLevelChecksDlg::SetStates(const std::vector<std::optional<bool>>& states)
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i)
    {
        // A box is enabled only when a state exists at its index: states {true, nullopt} enable
        // and check box 0, and disable box 1 and every box after it.
        const bool exists = i < states.size() && states[i].has_value();
        m_boxes[i]->setEnabled(exists);
        m_boxes[i]->setChecked(exists && *states[i]);
    }
}

bool FormationLevelChecksDlg::IsChecked(std::size_t index) const
{
    // An index past the boxes reads as unchecked.
    return index < m_boxes.size() && m_boxes[index]->isChecked();
}

QCheckBox* FormationLevelChecksDlg::BoxById(std::uint32_t id) const
{
    for (QCheckBox* box : m_boxes)
        if (PopupControlId::Of(box) == static_cast<int>(id))
            return box;
    return nullptr;
}

bool FormationLevelChecksDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Return and Enter are taken; Escape and other keys go on to the base filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
        {
            Close(true);
            return true;
        }
    }
    return BasePopupBarDlg::eventFilter(watched, event);
}

void FormationLevelChecksDlg::Close(bool apply)
{
    if (m_control)
        m_control->ClosePopupBar(apply);
}
