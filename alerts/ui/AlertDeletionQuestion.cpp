/*
 * Builds the delete-confirmation question from an alert name and asks it through the message-box
 * service, taking only IDYES as consent.
 */
#include "alerts/ui/AlertDeletionQuestion.h"

#include "platform/ui/DialogServices.h"
#include "platform/ui/MessageBoxFlags.h"

namespace AlertDeletionQuestion
{
QString Text(const QString& alertName)
{
    return QStringLiteral("Czy na pewno chcesz usunąć alert „%1”?").arg(alertName);
}

bool Confirm(const QString& alertName)
{
    return DialogServices::ShowMessageBox(QString(), Text(alertName), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
}
