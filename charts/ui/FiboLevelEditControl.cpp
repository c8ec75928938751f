/*
 * Shows a level's percentage with a trailing "%" only while the edit has no focus: focus-in strips
 * the sign and focus-out restores it. SetValue and GetValue both turn negatives into 0 when they
 * are not allowed.
 */
#include "charts/ui/FiboLevelEditControl.h"

#include "platform/base/TextHelper.h"

namespace
{
const QLatin1Char kPercent('%');
}

FiboLevelEditControl::FiboLevelEditControl(QWidget* parent)
    : QLineEdit(parent)
{
}

void FiboLevelEditControl::SetValue(double value, int decimals)
{
    if (!m_negativesAllowed && value < 0.0)
        value = 0.0;
    const QString text = TextHelper::ToString(value, decimals);
    // A focused edit gets the bare number so the user's typing never gains a "%"; focus-out adds
    // the sign later.
    setText(hasFocus() ? text : text + kPercent);
}

double FiboLevelEditControl::GetValue() const
{
    QString number = text();
    number.remove(kPercent);
    const double value = TextHelper::ToDouble(number);
    return !m_negativesAllowed && value < 0.0 ? 0.0 : value;
}

void FiboLevelEditControl::focusInEvent(QFocusEvent* event)
{
    setText(text().remove(kPercent));
    QLineEdit::focusInEvent(event);
}

void FiboLevelEditControl::focusOutEvent(QFocusEvent* event)
{
    // A sign the user typed himself is not doubled.
    if (!text().endsWith(kPercent))
        setText(text() + kPercent);
    QLineEdit::focusOutEvent(event);
}
