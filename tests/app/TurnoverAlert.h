#pragma once
// Local alerts whose buy side compares one operand with a threshold. The session statistics'
// turnover is a source the program always has: -1 fires at once, a huge one never.

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/BLAlert.h"
#include "platform/modules/AlertExprArgDesc.h"

#include <memory>

inline void AddAlertAbove(AlertModule& alerts, const QString& name, const AlertExprArgDesc& operand, double threshold)
{
    auto alert = std::make_shared<BLAlert>(alerts);
    alert->Properties().SetName(name);
    alert->BuySide().SetSideEnabled(true);
    SimpleExpr& expression = alert->BuySide().InsertExpression(0);
    expression.SetArgument(SimpleExpr::eLeft, operand);
    expression.SetConstant(SimpleExpr::eRight, ConstArgumentValue(threshold, 2));
    expression.SetCompareOperator(eCmpGreater);
    alerts.AddAlert(alert);
}

inline void AddTurnoverAlert(AlertModule& alerts, const QString& name, double threshold)
{
    AddAlertAbove(alerts, name, AlertExprArgDesc(QStringLiteral("SessionStatistics"), 11, QStringLiteral("obrót"), QString()),
                  threshold);
}
