// Where a file dialog starts: never in the working folder, whatever the caller proposes and
// whatever the user's folder list says of the documents folder.

#include "platform/base/AppPaths.h"
#include "platform/ui/IFileDialogService.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{
// The documents folder as the user's folder list names it; an empty line writes no list.
void NameDocuments(const TempHome& home, const QByteArray& line)
{
    // The list sits under the temporary home, so each case rewrites or removes it and no earlier
    // case's line carries over.
    QFile list(QDir(home.Path()).filePath(QStringLiteral(".config/user-dirs.dirs")));
    if (line.isEmpty())
    {
        // Removing the file is how the first case gets no folder list at all; when the file is
        // already missing, remove simply returns false, which is ignored.
        list.remove();
        return;
    }
    // Truncate so a longer line from an earlier case leaves no tail behind.
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.write("XDG_DOCUMENTS_DIR=" + line + "\n");
}

QString StartOf(const QString& proposed)
{
    // Only the second of the four fields is filled, with the proposed name; the other three stay
    // empty.
    return FileDialogStartPath({QString(), proposed, QString(), QString()});
}
}

TEST(FileDialogStartPathTest, WithoutADocumentsFolderTheHomeFolderIsProposedAndNeverARelativeName)
{
    TempHome home;
    // Only the last case names this folder through $HOME and creates it; every other case must
    // fall back to home.Path() itself.
    const QString documents = QDir(home.Path()).filePath(QStringLiteral("Dokumenty"));
    struct Case
    {
        const char* what;
        QByteArray line;
        bool makeDocuments;
        QString expectedFolder;
    };
    const Case cases[] = {
        {"no folder list, no ~/Documents", "", false, home.Path()},
        {"a folder that does not exist", "\"$HOME/nigdzie\"", false, home.Path()},
        {"a relative name", "\"nigdzie\"", false, home.Path()},
        {"an empty name", "\"\"", false, home.Path()},
        {"an existing documents folder", "\"$HOME/Dokumenty\"", true, documents},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NameDocuments(home, c.line);
        if (c.makeDocuments)
            ASSERT_TRUE(QDir().mkpath(documents));
        EXPECT_TRUE(QDir::isAbsolutePath(AppPaths::DocumentsFolder())) << AppPaths::DocumentsFolder().toStdString();
        EXPECT_EQ(AppPaths::DocumentsOrHome(), c.expectedFolder);
        // A bare file name is joined to the expected folder: with no documents folder it becomes
        // <home>/Motyw.q4theme, never the relative Motyw.q4theme.
        EXPECT_EQ(StartOf(QStringLiteral("Motyw.q4theme")), QDir(c.expectedFolder).filePath(QStringLiteral("Motyw.q4theme")));
        EXPECT_EQ(StartOf(QString()), c.expectedFolder);
        // Removed after each case so the next one does not find it; removing a folder that does
        // not exist is harmless here.
        QDir(documents).removeRecursively();
    }
}

TEST(FileDialogStartPathTest, AnAbsoluteProposalInAnExistingFolderStandsAndOneInAMissingFolderMovesHome)
{
    TempHome home;
    const QString kept = QDir(home.Path()).filePath(QStringLiteral("Okna"));
    ASSERT_TRUE(QDir().mkpath(kept));
    // A proposed existing folder, and a file inside it, come back unchanged; a file in the missing
    // "nie ma" folder keeps only its name and moves to the home folder, since no documents folder
    // exists in this home.
    EXPECT_EQ(StartOf(kept), kept);
    EXPECT_EQ(StartOf(QDir(kept).filePath(QStringLiteral("wykres.q4c"))), QDir(kept).filePath(QStringLiteral("wykres.q4c")));
    EXPECT_EQ(StartOf(QDir(home.Path()).filePath(QStringLiteral("nie ma/wykres.q4c"))),
              QDir(home.Path()).filePath(QStringLiteral("wykres.q4c")));
}
