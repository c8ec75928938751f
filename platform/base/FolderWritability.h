#pragma once
// Whether the program can keep anything in a folder now, and if not, why, in the user's words:
// the start tells it before the user works, and a failed save tells it with the failure.

#include <QString>

namespace FolderWritability
{
// Why nothing can be written into the folder (a read-only file system, a full disk, a folder that
// may not be written); empty when none of these holds.
QString WhyNotWritable(const QString& folder);
}
