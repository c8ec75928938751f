/*
 * Checks AppFileDialogs against dialogs that record each request and return a preset answer, or
 * cancel when none is set. The tests cover the folder a dialog starts in (a products folder made
 * under the documents, the home folder when that cannot be made, or the last folder chosen for the
 * same kind of file), the filter and extension handed over, and which of two filters a chosen path
 * falls under. Each test has its own temporary home and QSettings is pointed at it, so a folder
 * kept by one test never reaches another.
 */
#include "core/app/AppFileDialogs.h"
#include "platform/base/AppPaths.h"
#include "tests/support/TempHome.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

class AppFileDialogsTest : public ::testing::Test
{
protected:
    AppFileDialogsTest()
    {
        TestApplication::Ensure();
        // QSettings keeps the folder it found first; every test has its own home.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.Path() + QStringLiteral("/.config"));
    }

    // Reads back what the dialogs kept under their profile section for the given key, with the
    // same application name the fixture's dialogs were made with; an empty string means nothing
    // was kept.
    QString Kept(const QString& key) const
    {
        return QSettings(QStringLiteral("Kelvora"), QStringLiteral("Quorvanta 4"))
            .value(AppFileDialogs::kProfileSection + QLatin1Char('/') + key)
            .toString();
    }

    // Declared before the dialogs, so the temporary home and the recording dialogs are made before
    // AppFileDialogs and outlive it.
    TempHome home;
    ScopedFakeDialogs fakes;
    AppFileDialogs dialogs{QStringLiteral("Quorvanta 4")};
};

TEST_F(AppFileDialogsTest, AFirstDialogStartsInTheProductsFolderOfTheDocumentsWhichIsMade)
{
    QString path;
    // No answer is set, so the dialog is cancelled and the call returns false; the start folder is
    // made on disk all the same, as the next check shows.
    EXPECT_FALSE(dialogs.ShowOpenDesktopFileDialog(path));
    const QString desktops = QDir(AppPaths::DocumentsFolder()).filePath(QStringLiteral("Quorvanta 4/Pulpity"));
    EXPECT_TRUE(QFileInfo(desktops).isDir());
    ASSERT_EQ(fakes.FileDialog().Requests().size(), 1u);
    const FileDialogRequest& request = fakes.FileDialog().Requests()[0];
    EXPECT_EQ(request.fileName, desktops);
    // The filter is given as description and pattern pairs separated by "|" and ended with "||",
    // while the default extension is passed without its dot.
    EXPECT_EQ(request.filter, QStringLiteral("Pliki stanu pulpitu (*.q4s)|*.q4s||"));
    EXPECT_EQ(request.defaultExtension, QStringLiteral("q4s"));
    // Cancelled: nothing kept.
    EXPECT_TRUE(Kept(AppFileDialogs::kLastDesktopPath).isEmpty());
}

TEST_F(AppFileDialogsTest, DocumentsThatCannotBeMadeLeaveTheDialogInTheHomeFolder)
{
    // The folder list names documents under a file, where no folder can be made.
    QFile blocker(QDir(home.Path()).filePath(QStringLiteral("plik")));
    // The blocker must exist as a plain file before the dialog runs, so that making a folder
    // beneath it fails.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    QFile list(QDir(home.Path()).filePath(QStringLiteral(".config/user-dirs.dirs")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    // With the documents folder named under a file, making the products folder fails and the
    // dialog falls back to the bare home path.
    list.write("XDG_DOCUMENTS_DIR=\"$HOME/plik/Dokumenty\"\n");
    list.close();
    QString path;
    EXPECT_FALSE(dialogs.ShowOpenWindowFileDialog(QStringLiteral("Wykresy (*.q4c)|*.q4c||"), QStringLiteral(".q4c"), path));
    ASSERT_EQ(fakes.FileDialog().Requests().size(), 1u);
    EXPECT_EQ(fakes.FileDialog().Requests()[0].fileName, home.Path());
}

TEST_F(AppFileDialogsTest, TheChosenFoldersAreKeptPerKindOfFile)
{
    // The chosen folder must exist, since a kept folder that is gone is not used (checked at the
    // end of this test).
    const QString chosen = home.Path() + QStringLiteral("/wybrane");
    QDir().mkpath(chosen);
    fakes.FileDialog().SetAnswer(chosen + QStringLiteral("/wykres.q4c"));
    QString path;
    bool secondFilter = true;
    // secondFilter starts true, so the false read after the call shows that the save wrote it:
    // "wykres.q4c" matches the only filter there is.
    ASSERT_TRUE(dialogs.ShowSaveWindowFileDialog(QStringLiteral("Wykresy (*.q4c)|*.q4c||"), QStringLiteral(".q4c"),
                                                 QStringLiteral("wykres.q4c"), path, secondFilter));
    EXPECT_EQ(path, chosen + QStringLiteral("/wykres.q4c"));
    EXPECT_FALSE(secondFilter);
    EXPECT_EQ(Kept(AppFileDialogs::kLastObjectPath), chosen);
    // The first save had nothing kept yet, so it proposed the suggested name in the default
    // windows folder under the documents.
    EXPECT_EQ(fakes.FileDialog().Requests()[0].fileName,
              QDir(AppPaths::DocumentsFolder()).filePath(QStringLiteral("Quorvanta 4/Okna/wykres.q4c")));

    ASSERT_TRUE(dialogs.ShowOpenWindowFileDialog(QStringLiteral("Wykresy (*.q4c)|*.q4c||"), QStringLiteral(".q4c"), path));
    // The open dialog for the same kind of file starts in the folder the save kept, not in the
    // default one.
    EXPECT_EQ(fakes.FileDialog().Requests()[1].fileName, chosen);
    // The desktops keep their own folder.
    ASSERT_TRUE(dialogs.ShowOpenDesktopFileDialog(path));
    EXPECT_TRUE(fakes.FileDialog().Requests()[2].fileName.endsWith(QStringLiteral("Quorvanta 4/Pulpity")));

    // A kept folder that is gone gives way to the default one.
    QDir(chosen).removeRecursively();
    // StartFolder is asked directly after the kept folder is removed, and returns the default
    // folder named by its second argument.
    EXPECT_TRUE(dialogs.StartFolder(AppFileDialogs::kLastObjectPath, AppFileDialogs::kWindowsFolder).endsWith(QStringLiteral("Okna")));
}

TEST_F(AppFileDialogsTest, TheSecondFilterMeansAWindowFileWithItsStyles)
{
    // Two filters: ".q4sOS" files are the first, ".q4ssOS" files the second.
    const QString filter = QStringLiteral("Arkusze (*.q4sOS)|*.q4sOS|Arkusze ze stylami (*.q4ssOS)|*.q4ssOS||");
    const struct
    {
        const char* answer;
        bool secondFilter;
    } cases[] = {{"/tmp/a.q4sOS", false}, {"/tmp/a.q4ssOS", true}, {"/tmp/a.txt", false}};
    for (const auto& testCase : cases)
    {
        fakes.FileDialog().SetAnswer(QString::fromUtf8(testCase.answer));
        QString path;
        // Starts each case with the opposite of the expected value, so the check passes only when
        // the call writes secondFilter; e.g. for "/tmp/a.q4ssOS" it starts false and must end
        // true.
        bool secondFilter = !testCase.secondFilter;
        ASSERT_TRUE(dialogs.ShowSaveDesktopFileDialog(filter, QStringLiteral(".q4sOS"), path, secondFilter));
        EXPECT_EQ(secondFilter, testCase.secondFilter) << testCase.answer;
    }
}
