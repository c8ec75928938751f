#include "alerts/engine/GeneratedAlertTexts.h"

#include "alerts/engine/BLAlert.h"

GeneratedAlertTexts::GeneratedAlertTexts(const BLAlert& alert)
    : m_name(alert.Name())
    , m_argument(alert.GetAssociatedArg())
    , m_argumentName(m_argument.GetArgumentName())
{
    for (const unsigned side : {BLAlert::kSellSide, BLAlert::kBuySide})
    {
        alert.Side(side).VisitArgumentOperands(
            [this](const SimpleExpr& expression, SimpleExpr::EOperandSide hand) {
                m_snapshotArguments.push_back(expression.GetArgument(hand));
            });
    }
}

bool GeneratedAlertTexts::Describes(const BLAlert& alert) const
{
    // A name on the same characters is the same text: these texts keep them alive, and changing
    // the alert's name in place would have given it characters of its own first.
    const QString& name = alert.Name();
    if (m_name.constData() != name.constData() || m_name.size() != name.size()
        || !m_argument.IsCopyOf(alert.GetAssociatedArg()))
        return false;
    std::size_t next = 0;
    bool same = true;
    for (const unsigned side : {BLAlert::kSellSide, BLAlert::kBuySide})
    {
        alert.Side(side).VisitArgumentOperands(
            [this, &next, &same](const SimpleExpr& expression, SimpleExpr::EOperandSide hand) {
                same = same && next < m_snapshotArguments.size()
                       && m_snapshotArguments[next].IsCopyOf(expression.GetArgument(hand));
                ++next;
            });
    }
    return same && next == m_snapshotArguments.size();
}
