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
    // A name shared with the alert's is the same text: changing it would have given the alert
    // its own copy.
    if (!m_name.isSharedWith(alert.Name()) || !m_argument.IsCopyOf(alert.GetAssociatedArg()))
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
