#pragma once
// A local alert whose buy side compares the session statistics' turnover, a source the program
// always has, with a threshold: -1 fires at once, a huge one never.

#include "alerts/engine/AlertModule.h"
#include "alerts/engine/BLAlert.h"
#include "platform/modules/AlertExprArgDesc.h"

#include <memory>

inline void AddTurnoverAlert(AlertModule& alerts, const QString& name, double threshold)
{
    const AlertExprArgDesc turnover(QStringLiteral("SessionStatistics"), 11, QStringLiteral("obrót"), QString());
    auto alert = std::make_shared<BLAlert>(alerts);
    alert->Properties().SetName(name);
    alert->BuySide().SetSideEnabled(true);
    SimpleExpr& expression = alert->BuySide().InsertExpression(0);
    expression.SetArgument(SimpleExpr::eLeft, turnover);
    expression.SetConstant(SimpleExpr::eRight, ConstArgumentValue(threshold, 2));
    expression.SetCompareOperator(eCmpGreater);
    alerts.AddAlert(alert);
}
