#pragma once
// A folder's entries whose names are a prefix, anything, then a suffix ("strings*.pl.tsv"),
// compared as QDir's name filters compare them: case ignored. QDir makes and compiles a regular
// expression for every listing with name filters, which was a good part of the program's start.

#include <QDir>
#include <QFileInfoList>
#include <QStringList>
#include <QStringView>

namespace FolderNames
{
bool Matches(QStringView name, QStringView prefix, QStringView suffix);
// The names QDir lists with these filters and this order, those that match.
QStringList Matching(const QDir& folder, QStringView prefix, QStringView suffix, QDir::Filters filters,
                     QDir::SortFlags sort = QDir::NoSort);
QFileInfoList MatchingEntries(const QDir& folder, QStringView prefix, QStringView suffix, QDir::Filters filters,
                              QDir::SortFlags sort = QDir::NoSort);
}
