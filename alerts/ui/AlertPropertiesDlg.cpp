/*
 * Edits one alert's name, its "only once" and synchronous flags and its three notification
 * switches, and shows the owner dialog's associated argument in a combo box. SetAlertProps loads
 * an AlertProps into the widgets and remembers it, WriteToAlertProps copies the widgets back into
 * that same object, and Reset forgets it. The associated argument itself is held by the owner: a
 * combo choice or a dropped series updates it there, and the combo is then reselected from it. The
 * name and argument checks frame at most one of the two fields as wrong and record the error kind
 * that GetErrorText turns into a message.
 */
#include "alerts/ui/AlertPropertiesDlg.h"

#include "alerts/engine/AlertProps.h"
#include "alerts/ui/AlertArgumentDrop.h"
#include "alerts/ui/AlertDefinitionDlg.h"
#include "alerts/ui/AlertNameValidator.h"
#include "alerts/ui/AssociatedAlertComboBox.h"
#include "alerts/ui/ErrorFramePainter.h"
#include "platform/modules/AlertExprArgDesc.h"
#include "platform/modules/DDBaseDataObject.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace
{
// A caption for the grid's first column, aligned right and centred vertically so it lines up
// against its field.
QLabel* RightLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
}

// The panel accepts drops itself and sends them to the combo through CanDrop. The name edit is
// filtered for focus loss, so a name is checked when the user leaves it as well as on each
// keystroke.
AlertPropertiesDlg::AlertPropertiesDlg(AlertDefinitionDlg& owner, AlertNameValidator& validator, QWidget* parent)
    : QWidget(parent)
    , m_owner(owner)
    , m_validator(validator)
{
    setObjectName(QStringLiteral("alertPropertiesPanel"));
    setAcceptDrops(true);

    auto* propertiesBox = new QGroupBox(QStringLiteral("Właściwości alertu"), this);
    m_nameEdit = new QLineEdit(propertiesBox);
    m_nameEdit->setObjectName(QStringLiteral("alertName"));
    // The name is typed, never dropped: a drag over it is the panel's to refuse.
    m_nameEdit->setAcceptDrops(false);
    m_combo = new AssociatedAlertComboBox(propertiesBox);
    m_combo->setObjectName(QStringLiteral("associatedArgument"));
    m_combo->setMinimumContentsLength(18);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_onlyOnce = new QCheckBox(QStringLiteral(" tylko raz"), propertiesBox);
    m_synchronous = new QCheckBox(QStringLiteral(" synchronicznie"), propertiesBox);
    auto* grid = new QGridLayout(propertiesBox);
    grid->addWidget(RightLabel(QStringLiteral("Nazwa:"), propertiesBox), 0, 0);
    grid->addWidget(m_nameEdit, 0, 1, 1, 2);
    grid->addWidget(RightLabel(QStringLiteral("Informuj o:"), propertiesBox), 1, 0);
    grid->addWidget(m_combo, 1, 1, 1, 2);
    grid->addWidget(RightLabel(QStringLiteral("Parametry:"), propertiesBox), 2, 0);
    grid->addWidget(m_onlyOnce, 2, 1);
    grid->addWidget(m_synchronous, 2, 2);

    auto* notifyBox = new QGroupBox(QStringLiteral("Sposób powiadomienia"), this);
    m_sound = new QCheckBox(QStringLiteral(" dźwięk"), notifyBox);
    m_window = new QCheckBox(QStringLiteral(" okno"), notifyBox);
    m_mail = new QCheckBox(QStringLiteral(" mail"), notifyBox);
    auto* notifyLayout = new QVBoxLayout(notifyBox);
    notifyLayout->addWidget(m_sound);
    notifyLayout->addWidget(m_window);
    notifyLayout->addWidget(m_mail);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(propertiesBox, 2);
    layout->addWidget(notifyBox, 1);
    setStyleSheet(QString::fromLatin1(ErrorFramePainter::StyleSheet()));

    // textEdited fires only for the user's typing, so a name loaded with setText in SetAlertProps
    // is not validated.
    connect(m_nameEdit, &QLineEdit::textEdited, this, [this] { ValidateName(); });
    m_nameEdit->installEventFilter(this);
    connect(m_combo, qOverload<int>(&QComboBox::activated), this, &AlertPropertiesDlg::OnAssociatedSelChange);
    Reset();
}

void AlertPropertiesDlg::SetAlertProps(AlertProps* properties)
{
    // A null pointer unbinds the panel but leaves the widgets showing what they had;
    // WriteToAlertProps then does nothing.
    m_properties = properties;
    if (!properties)
        return;
    m_onlyOnce->setChecked(properties->OnlyOnce());
    m_synchronous->setChecked(properties->Synchronious());
    m_sound->setChecked(properties->Sound());
    m_window->setChecked(properties->Window());
    m_mail->setChecked(properties->Mail());
    m_nameEdit->setText(properties->Name());
    m_combo->setEnabled(false);
}

void AlertPropertiesDlg::Reset()
{
    m_properties = nullptr;
    for (QCheckBox* box : {m_onlyOnce, m_synchronous, m_sound, m_window, m_mail})
        box->setChecked(false);
    m_nameEdit->clear();
    m_combo->setEnabled(false);
    ClearErrors();
}

void AlertPropertiesDlg::WriteToAlertProps()
{
    if (!m_properties)
        return;
    // Switching "only once" on from off resets the last generated mark to kNoneGenerated; turning
    // it off, or leaving it on, keeps the mark.
    if (!m_properties->OnlyOnce() && m_onlyOnce->isChecked())
        m_properties->SetLastGenerated(AlertProps::kNoneGenerated);
    m_properties->SetOnlyOnce(m_onlyOnce->isChecked());
    m_properties->SetSynchronious(m_synchronous->isChecked());
    m_properties->SetSound(m_sound->isChecked());
    m_properties->SetWindow(m_window->isChecked());
    m_properties->SetMail(m_mail->isChecked());
    m_properties->SetName(m_nameEdit->text());
}

bool AlertPropertiesDlg::ValidateName()
{
    const QString name = m_nameEdit->text();
    // The bound alert's own unchanged name counts as valid without asking the validator. An empty
    // name is never taken as its own and goes to the validator.
    const bool ownName = m_properties && !name.isEmpty() && name == m_properties->Name();
    const bool valid = ownName || m_validator.IsValid(name);
    ErrorFramePainter::SetValid(*m_nameEdit, valid);
    if (!valid)
    {
        // An empty name is reported as empty and any other refused name as repeated; the combo's
        // frame is cleared so that only one field shows an error.
        m_errorKind = name.isEmpty() ? eEmptyName : eRepeatedName;
        ErrorFramePainter::SetValid(*m_combo, true);
    }
    return valid;
}

bool AlertPropertiesDlg::ValidateAssociatedArgument()
{
    const bool valid = m_owner.AssociatedArgument().IsValid();
    ErrorFramePainter::SetValid(*m_combo, valid);
    if (!valid)
    {
        m_errorKind = eInvalidAssociatedArgument;
        ErrorFramePainter::SetValid(*m_nameEdit, true);
    }
    return valid;
}

void AlertPropertiesDlg::ClearErrors()
{
    ErrorFramePainter::SetValid(*m_nameEdit, true);
    ErrorFramePainter::SetValid(*m_combo, true);
    m_errorKind = eNoError;
}

// Turns the last recorded error kind into its message; eNoError gives an empty string.
QString AlertPropertiesDlg::GetErrorText() const
{
    switch (m_errorKind)
    {
    case eEmptyName:
        return QStringLiteral("Nieprawidłowy parametr alertu. Pusta nazwa.");
    case eRepeatedName:
        return QStringLiteral("Nieprawidłowy parametr alertu. Powtórzona nazwa");
    case eInvalidAssociatedArgument:
        return QStringLiteral("Niepoprawny argument powiązany");
    default:
        return QString();
    }
}

// The text an argument has as a combo item: its name, a space, then its description. An invalid
// argument gives an empty string.
QString AlertPropertiesDlg::ArgumentText(const AlertExprArgDesc& argument)
{
    if (!argument.IsValid())
        return QString();
    return argument.GetArgumentName() + QLatin1Char(' ') + argument.GetArgumentDescription();
}

void AlertPropertiesDlg::ShowAssociatedArgument()
{
    m_combo->SelectByText(ArgumentText(m_owner.AssociatedArgument()));
}

// The combo's geometry is in its group box's coordinates, so it is shifted by the box's offset
// within the panel before the panel-relative point is tested. Only the combo takes a drop.
bool AlertPropertiesDlg::CanDrop(const QPoint& point) const
{
    return m_combo->geometry().translated(m_combo->parentWidget()->mapTo(this, QPoint(0, 0))).contains(point);
}

bool AlertPropertiesDlg::OnDrop(const DDBaseDataObject* object)
{
    // A null object, or one that carries no alert argument, is refused and changes nothing.
    if (!object || !object->HasAlertArg())
        return false;
    m_owner.SetAssociatedArgument(object->GetAlertArgDescription());
    ShowAssociatedArgument();
    ValidateAssociatedArgument();
    return true;
}

void AlertPropertiesDlg::OnAssociatedSelChange(int index)
{
    const auto& candidates = m_owner.Candidates();
    // An index outside the owner's candidates, such as -1, keeps the current argument; the combo
    // is still reselected from the owner and revalidated.
    if (index >= 0 && static_cast<std::size_t>(index) < candidates.size())
        m_owner.SetAssociatedArgument(candidates[static_cast<std::size_t>(index)].argument);
    ShowAssociatedArgument();
    ValidateAssociatedArgument();
}

void AlertPropertiesDlg::dragEnterEvent(QDragEnterEvent* event)
{
    // Drag handling is shared with the sub-expressions grid through AlertArgumentDrop, with this
    // panel's CanDrop and OnDrop as the callbacks.
    AlertArgumentDrop::Enter(event);
}

void AlertPropertiesDlg::dragMoveEvent(QDragMoveEvent* event)
{
    AlertArgumentDrop::Move(event, [this](const QPoint& point) { return CanDrop(point); });
}

void AlertPropertiesDlg::dropEvent(QDropEvent* event)
{
    AlertArgumentDrop::Drop(event, [this](const QPoint& point) { return CanDrop(point); },
                            [this](const DDBaseDataObject* object) { return OnDrop(object); });
}

bool AlertPropertiesDlg::eventFilter(QObject* watched, QEvent* event)
{
    // This only validates; the base filter still decides, so the edit receives its focus-out
    // event.
    if (watched == m_nameEdit && event->type() == QEvent::FocusOut)
        ValidateName();
    return QWidget::eventFilter(watched, event);
}
