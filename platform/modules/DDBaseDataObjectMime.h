#pragma once
// A dragged alert argument on its way between windows: the drag source packs the payload into
// the drag's data, and the alert editor unpacks it on the drop. One format for every source.
// The data carries the program's formats only, no plain text: a text box that takes text drops
// must never take the program's drags, which land only where their drop targets take them.

#include "platform/modules/DDBaseDataObject.h"

#include <QString>

#include <memory>
#include <optional>

class QMimeData;
class QWidget;

namespace DDBaseDataObjectMime
{
inline const QString kAlertArgFormat = QStringLiteral("application/x-quorvanta-alert-argument");
// An instrument dragged by its name: the source's name, a line break, the instrument's name.
inline const QString kAssetFormat = QStringLiteral("application/x-quorvanta-dataseries-asset");

std::unique_ptr<QMimeData> PackAsset(const QString& sourceName, const QString& assetName);
// Drags the instrument out of source, its main window brought up first as for an argument.
void RunAssetDrag(QWidget& source, const QString& sourceName, const QString& assetName);

// The argument's lines: source, id, name, description and instrument (empty for an argument about
// no instrument), and the series of a series-based argument. Null when the object carries no argument.
std::unique_ptr<QMimeData> Pack(const DDBaseDataObject& object);
// Drags the object's argument out of source; nothing when it carries none. The source's main window
// comes up first, so the drop can land on its windows.
void RunDrag(QWidget& source, const DDBaseDataObject& object);
// None when the data carries no alert argument or a malformed one.
std::optional<DDBaseDataObject> Unpack(const QMimeData* data);
}
