#include "platform/modules/DDBaseDataObjectMime.h"

#include <QDrag>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

namespace DDBaseDataObjectMime
{
std::unique_ptr<QMimeData> Pack(const DDBaseDataObject& object)
{
    if (!object.HasAlertArg())
        return nullptr;
    const AlertExprArgDesc& argument = object.GetAlertArgDescription();
    auto data = std::make_unique<QMimeData>();
    QStringList lines = {argument.GetSourceModuleName(), QString::number(argument.GetBaseArgumentSourceID()),
                         argument.GetArgumentName(), argument.GetArgumentDescription(), argument.GetInstrument()};
    if (argument.IsSeriesBased())
        lines.append(QString::number(argument.GetExtendedArgumentSourceID()));
    data->setData(kAlertArgFormat, lines.join(QLatin1Char('\n')).toUtf8());
    return data;
}

namespace
{
void Drag(QWidget& source, std::unique_ptr<QMimeData> data)
{
    if (!data)
        return;
    source.window()->raise();
    source.window()->activateWindow();
    auto* drag = new QDrag(&source);
    drag->setMimeData(data.release());
    drag->exec(Qt::CopyAction);
}
}

void RunDrag(QWidget& source, const DDBaseDataObject& object)
{
    Drag(source, Pack(object));
}

std::unique_ptr<QMimeData> PackAsset(const QString& sourceName, const QString& assetName)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(kAssetFormat, (sourceName + QLatin1Char('\n') + assetName).toUtf8());
    return data;
}

void RunAssetDrag(QWidget& source, const QString& sourceName, const QString& assetName)
{
    Drag(source, PackAsset(sourceName, assetName));
}

std::optional<DDBaseDataObject> Unpack(const QMimeData* data)
{
    if (!data || !data->hasFormat(kAlertArgFormat))
        return std::nullopt;
    const QStringList parts = QString::fromUtf8(data->data(kAlertArgFormat)).split(QLatin1Char('\n'));
    // A fifth line names the instrument; four lines are an argument about no instrument. A sixth
    // is the series of a series-based argument, whose id is then its request.
    if (parts.size() < 4 || parts.size() > 6 || parts[0].isEmpty())
        return std::nullopt;
    bool ok = false;
    const std::uint32_t id = parts[1].toUInt(&ok);
    if (!ok)
        return std::nullopt;
    DDBaseDataObject object;
    if (parts.size() == 6)
    {
        const std::uint32_t seriesId = parts[5].toUInt(&ok);
        if (!ok)
            return std::nullopt;
        object.SetupAlertArg(AlertExprArgDesc::SeriesBased(parts[0], id, seriesId, parts[4], parts[2], parts[3]));
        return object;
    }
    object.SetupAlertArg(AlertExprArgDesc(parts[0], id, parts[2], parts[3], parts.value(4)));
    return object;
}
}
