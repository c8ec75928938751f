#pragma once
// The condition list of a cloud alert side. Its first row "wybierz warunek" stands for no
// condition and is shown in grey, as is every row while the list is disabled.

#include "cloud/ui/CloudAlertCentredComboBase.h"

class CloudAlertConditNameCtrl : public CloudAlertCentredComboBase
{
    Q_OBJECT

public:
    static constexpr int kId = 1433;

    explicit CloudAlertConditNameCtrl(QWidget* parent = nullptr);

    QColor TextColor() const override;
};
