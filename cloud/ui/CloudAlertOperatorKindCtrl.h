#pragma once
// The comparison operator list of a cloud alert side (">", "<", ">=", "<=", "=", "<>"); its
// text turns grey while the list is disabled.

#include "cloud/ui/CloudAlertCentredComboBase.h"

class CloudAlertOperatorKindCtrl : public CloudAlertCentredComboBase
{
    Q_OBJECT

public:
    static constexpr int kId = 1437;

    explicit CloudAlertOperatorKindCtrl(QWidget* parent = nullptr);

    QColor TextColor() const override;
};
