/*
 * Filters a QDir listing by a prefix and a suffix, both compared with case ignored, using plain
 * string tests once QDir has listed the entries with the given filters and order. Entries are only
 * removed, so the order is kept.
 */
#include "platform/base/FolderNames.h"

namespace FolderNames
{
// The length test stops the prefix and the suffix from sharing characters. Example: "ab" does not
// match prefix "ab" with suffix "b", because 2 < 3.
bool Matches(QStringView name, QStringView prefix, QStringView suffix)
{
    return name.size() >= prefix.size() + suffix.size() && name.startsWith(prefix, Qt::CaseInsensitive)
        && name.endsWith(suffix, Qt::CaseInsensitive);
}

QStringList Matching(const QDir& folder, QStringView prefix, QStringView suffix, QDir::Filters filters, QDir::SortFlags sort)
{
    QStringList names = folder.entryList(filters, sort);
    names.removeIf([&](const QString& name) { return !Matches(name, prefix, suffix); });
    return names;
}

QFileInfoList MatchingEntries(const QDir& folder, QStringView prefix, QStringView suffix, QDir::Filters filters,
                              QDir::SortFlags sort)
{
    QFileInfoList entries = folder.entryInfoList(filters, sort);
    entries.removeIf([&](const QFileInfo& entry) { return !Matches(entry.fileName(), prefix, suffix); });
    return entries;
}
}
