#pragma once
// One side (buy or sell) of a cloud alert in the definition dialog: a check box heading a
// rounded frame says whether the side is in use; in the frame the condition, the comparison
// operator and the value.

#include "cloud/ui/CloudAlertDefSubDlgBase.h"
#include "ribbon/controls/CheckBoxStaticCtrl.h"
#include "ribbon/controls/ICheckBoxStaticEventsHandler.h"

#include <memory>
#include <optional>

class CloudAlertConditNameCtrl;
class CloudAlertData;
class CloudAlertOperatorKindCtrl;
class CloudAlertValue;
class QCheckBox;

class CloudAlertKindSubDlg : public CloudAlertDefSubDlgBase, public ICheckBoxStaticEventsHandler
{
    Q_OBJECT

public:
    static constexpr int kConditionPercentChange = 6;
    // The group box whose caption the side's check box replaces.
    static constexpr int kGroupId = 1386;

    // side: 0 buy, 1 sell.
    CloudAlertKindSubDlg(CloudAlertDefinitionDlg& owner, int side);

    static QString ConditionText(int condition);
    static QString OperatorText(int op);
    // Decimal places of a value under the condition; the series precisions come from the owner.
    int ValuePrecision(int condition) const;
    // The text as a number: trimmed, ',' read as '.', a plain decimal number, not negative
    // unless the condition is a percentage change.
    static std::optional<double> ParseValue(const QString& text, int condition);

    // None sets the side's default operator; a side the record does not use stays as it is.
    void Load(const std::shared_ptr<const CloudAlertData>& alert);
    int GetCondition() const;
    int GetOperator() const;
    std::optional<double> GetValue() const;
    bool IsInUse() const;
    bool OnCheckChanged() override { return IsInUse(); }

    QCheckBox* Box() const { return m_sideBox.CheckBox(); }
    const CheckBoxStaticCtrl& SideBox() const { return m_sideBox; }
    CloudAlertConditNameCtrl* ConditionCombo() const { return m_condition; }
    CloudAlertOperatorKindCtrl* OperatorCombo() const { return m_operator; }
    CloudAlertValue* ValueEdit() const { return m_value; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SelectDefaultOperator();
    void OnChoice();

    int m_side;
    CheckBoxStaticCtrl m_sideBox;
    CloudAlertConditNameCtrl* m_condition;
    CloudAlertOperatorKindCtrl* m_operator;
    CloudAlertValue* m_value;
};
