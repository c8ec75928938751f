#pragma once
// The user's profile, where the registry profile stood: QSettings of "Kelvora" / "Quorvanta 4"
// (the cloud server's address, the file dialogs' folders, the last choice of a chart's data).
// A profile Qt cannot read in whole is logged and told with the files the start could not
// read; a write keeps only what could be read, so the file is first kept beside itself as
// "<name>.bak". Any thread.

#include <QSettings>

#include <memory>

namespace UserProfile
{
inline constexpr const char* kOrganization = "Kelvora";

// The profile to read from.
std::unique_ptr<QSettings> ForReading();
// The profile to write to; null (logged) when it must stay as it is: a file the user made
// read-only, or one that cannot be read and whose copy could not be kept.
std::unique_ptr<QSettings> ForWriting();
}
