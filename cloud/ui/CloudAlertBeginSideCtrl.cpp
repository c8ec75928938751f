#include "cloud/ui/CloudAlertBeginSideCtrl.h"

CloudAlertBeginSideCtrl::CloudAlertBeginSideCtrl(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QString::number(kId));
}
