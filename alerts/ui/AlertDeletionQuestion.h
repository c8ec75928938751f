#pragma once
// The question asked before one alert is deleted, local or cloud, from the ribbon's "Usuń alert",
// the Delete key of the defined-alerts grid or a cloud row: "Tak" deletes, "Nie" (or a closed
// box) leaves everything as it was. Goes through the injectable message-box service. Main thread.

#include <QString>

namespace AlertDeletionQuestion
{
// The question's text for the alert's name.
QString Text(const QString& alertName);
// True when the user answered "Tak".
bool Confirm(const QString& alertName);
}
