/*
 * A combo box that takes its numeric id as object name and draws its text in the palette's active
 * button text, or disabled text while disabled.
 */
#include "cloud/ui/CloudAlertOperatorKindCtrl.h"

CloudAlertOperatorKindCtrl::CloudAlertOperatorKindCtrl(QWidget* parent)
    : CloudAlertCentredComboBase(parent)
{
    setObjectName(QString::number(kId));
}

QColor CloudAlertOperatorKindCtrl::TextColor() const
{
    return isEnabled() ? palette().color(QPalette::Active, QPalette::ButtonText)
                       : palette().color(QPalette::Disabled, QPalette::Text);
}
