#include "cloud/ui/CloudAlertConditNameCtrl.h"

CloudAlertConditNameCtrl::CloudAlertConditNameCtrl(QWidget* parent)
    : CloudAlertCentredComboBase(parent)
{
    setObjectName(QString::number(kId));
}

QColor CloudAlertConditNameCtrl::TextColor() const
{
    const bool chosen = isEnabled() && currentIndex() > 0;
    return chosen ? palette().color(QPalette::Active, QPalette::Text)
                  : palette().color(QPalette::Disabled, QPalette::Text);
}
