/*
 * Checks that FolderNames::Matching and FolderNames::MatchingEntries give the same names, in the
 * same order, as QDir::entryList with a "prefix*suffix" name filter. A temporary folder gets
 * eleven files and one subfolder. Four prefix and suffix pairs are each tried with two filter
 * sets: files only, and then folders and hidden entries too.
 */
#include "platform/base/FolderNames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

TEST(FolderNamesTest, ListsWhatQDirsNameFiltersList)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir folder(temporary.path());
    // The names vary in letter case, have text before the prefix or after the suffix, include a
    // dotted hidden name, and include names shorter than prefix plus suffix, such as "s" against
    // "s*s" and "so" against "*.so".
    for (const char* name : {"strings.pl.tsv", "strings.core.pl.tsv", "STRINGS.X.PL.TSV", "strings.pl.tsv.bak",
                             "xstrings.pl.tsv", "strings", ".strings.hidden.pl.tsv", "a.so", "liba.so.6", "so", "s"})
    {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    // This folder's name fits "strings*.pl.tsv", so it is expected only under the second filter
    // set, which adds QDir::Dirs.
    ASSERT_TRUE(folder.mkdir(QStringLiteral("strings.dir.pl.tsv")));

    const std::pair<const char*, const char*> patterns[] = {{"strings", ".pl.tsv"}, {"", ".so"}, {"s", "s"}, {"", ""}};
    for (const auto& [prefix, suffix] : patterns)
    {
        const QString filter = QString::fromLatin1(prefix) + QLatin1Char('*') + QString::fromLatin1(suffix);
        const QString start = QString::fromLatin1(prefix);
        const QString end = QString::fromLatin1(suffix);
        for (const QDir::Filters filters :
             {QDir::Filters(QDir::Files), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot})
        {
            // QDir's own listing is the reference, so neither the case rule nor the hidden-file
            // rule is spelled out here: both functions simply have to agree with it.
            const QStringList expected = folder.entryList({filter}, filters, QDir::Name);
            EXPECT_EQ(FolderNames::Matching(folder, start, end, filters, QDir::Name), expected) << filter.toStdString();
            QStringList entryNames;
            for (const QFileInfo& entry : FolderNames::MatchingEntries(folder, start, end, filters, QDir::Name))
                entryNames << entry.fileName();
            EXPECT_EQ(entryNames, expected) << filter.toStdString();
        }
    }
}
