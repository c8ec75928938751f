#pragma once
// The percentage edit of a Fibonacci level: shows its number with "%" after it, and without
// the sign while the user types in it. With negative values not allowed a negative number is
// shown, and read, as 0. Main thread only.

#include <QLineEdit>

class FiboLevelEditControl : public QLineEdit
{
    Q_OBJECT

public:
    explicit FiboLevelEditControl(QWidget* parent = nullptr);

    void SetNegativeValuesAllowed(bool allowed) { m_negativesAllowed = allowed; }
    bool NegativeValuesAllowed() const { return m_negativesAllowed; }

    void SetValue(double value, int decimals);
    // The typed number, every "%" removed; a text that is no number reads as 0.
    double GetValue() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_negativesAllowed = true;
};
