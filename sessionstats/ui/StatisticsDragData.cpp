/*
 * Packs a dragged instrument's asset name as MIME data tagged with this module's source name.
 */
#include "sessionstats/ui/StatisticsDragData.h"

#include <QMimeData>

namespace
{
const QString kSource = QStringLiteral("SessionStatistics");
}

namespace StatisticsDragData
{
std::unique_ptr<QMimeData> Asset(const QString& assetName)
{
    return DDBaseDataObjectMime::PackAsset(kSource, assetName);
}
}
