#pragma once
// The one way the program writes a file: to a temporary file beside the target, flushed,
// then renamed over it, so a crash never leaves a half-written file behind.

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringView>

#include <functional>

namespace AtomicFile
{
// Writes the whole content; false leaves any old file intact, with the reason in errorText for
// the caller to report, or, when the caller does not ask for it, in the log as an error.
bool Write(const QString& path, const QByteArray& content, QString* errorText = nullptr);

enum class CreateResult
{
    Created,
    AlreadyExists,
    Failed,
};

// Creates a file that must not exist yet, whole and with its permissions from the first moment,
// or not at all. A file that exists or appears meanwhile (another thread or process creating
// the same file) is never replaced: the result is AlreadyExists.
CreateResult CreateNew(const QString& path, const QByteArray& content, QFileDevice::Permissions permissions,
                       QString* errorText = nullptr);

// The name of the target whose temporary file this is ("a.xml" for "a.xml.XbckQz": the target's
// name, a dot and the six letters of the unique part); empty for any other name.
QString TargetOfTemporaryName(QStringView name);

// Removes the temporary files that writes stopped part way (a kill, a power cut) left in the
// folder and its sub-folders, those of targets whose names isOwnFile accepts. Hidden folders
// (a desktop save's staging, which its own recovery finishes) and symbolic links are left, and
// so is every other file. Each removal is logged; false when one could not be removed.
// Only while nothing writes there: at the start, before the first save.
bool RemoveInterruptedWrites(const QString& folder, const std::function<bool(const QString& targetName)>& isOwnFile);
}
