#pragma once
// The list of the side a cloud alert on both sides starts from; the properties band fills it.

#include <QComboBox>

class CloudAlertBeginSideCtrl : public QComboBox
{
    Q_OBJECT

public:
    static constexpr int kId = 1368;

    explicit CloudAlertBeginSideCtrl(QWidget* parent = nullptr);
};
