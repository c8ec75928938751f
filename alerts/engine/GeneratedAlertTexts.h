#pragma once
// What announcing a generated alert reads of its alert besides the numbers of the moment: the
// name, the associated argument and the arguments of the comparisons, sell side first. The
// alert makes it on the worker when it fires and finds it no longer describes it; it never
// changes afterwards, so the announcing thread reads it while the worker goes on, and a
// generated alert's record points at it instead of copying texts whose counts other threads
// keep changing.

#include "platform/modules/AlertExprArgDesc.h"

#include <QString>

#include <vector>

class BLAlert;

class GeneratedAlertTexts
{
public:
    explicit GeneratedAlertTexts(const BLAlert& alert);

    // Whether these are still the alert's texts: nothing of them changed since they were made.
    bool Describes(const BLAlert& alert) const;

    const QString& Name() const { return m_name; }
    // Invalid when the alert has no associated argument.
    const AlertExprArgDesc& Argument() const { return m_argument; }
    // Its name, copied once: the descriptor's texts lie beside counts that the sources change
    // for every value they deliver.
    const QString& ArgumentName() const { return m_argumentName; }
    // One for each value BLAlert::TakeArgumentValues gives, in its order.
    const std::vector<AlertExprArgDesc>& SnapshotArguments() const { return m_snapshotArguments; }

private:
    QString m_name;
    AlertExprArgDesc m_argument;
    QString m_argumentName;
    std::vector<AlertExprArgDesc> m_snapshotArguments;
};
