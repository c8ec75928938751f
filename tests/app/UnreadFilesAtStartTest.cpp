/*
 * Checks how a start of the program copes with session, settings, style, theme and template files
 * it cannot read. The fixture links the build's Providers and InstallSettings folders into a
 * temporary executable folder and copies its themes there, so a test can damage a theme without
 * touching the build. Each test writes broken files, runs the fixture's Start and Exit, and then
 * checks the bytes left on disk, the log text and the fake message boxes shown after the start's
 * event loop. The fake service keeps every box from earlier starts in the same test, so callers
 * take a count first and keep only the newer boxes.
 */
#include "app/ApplicationStylesQ4Classic.h"
#include "app/CmdTargetGeneral.h"
#include "app/MediatorSettingsQ4Classic.h"
#include "core/mediator/AppMediator.h"
#include "core/engine/ConsumerManager.h"
#include "core/settings/GlobalSettingsQ4Classic.h"
#include "platform/modules/DetailsCons.h"
#include "platform/base/AppPaths.h"
#include "platform/base/Cipher.h"
#include "platform/base/UnreadFiles.h"
#include "platform/modules/ProviderBase.h"
#include "platform/modules/TableConsumer.h"
#include "platform/settings/Settings.h"
#include "styles/engine/StylesContainer.h"
#include "tests/app/ClassicAppFixture.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ui/ScopedFakeDialogs.h"
#include "tests/support/ui/TestApplication.h"
#include "workspace/ui/PanelView.h"
#include "workspace/ui/PulpitFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace
{
QByteArray ReadFile(const QString& path)
{
    // A missing or unopenable file gives an empty array, so comparing it with an empty expectation
    // cannot tell the two apart.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first, because the cases clear the whole data folder and then
    // write into its subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // ASSERT returns only from this void helper, so the calling test goes on after a failed open.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray Utf16(const QString& text)
{
    // Gives the raw UTF-16 code units in host byte order, two bytes per QChar: "<a/>" becomes 8
    // bytes. The feed settings are stored this way, since the test below finds a UTF-16
    // "<Settings>" in them.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// The five ways the settings files were found damaged.
struct Damage
{
    const char* name;
    // Gets the intact globals file so that a damage can be built from it; the damages that make
    // new content ignore it.
    std::function<QByteArray(const QByteArray& good)> make;
};
// The first test writes each entry over the globals file in turn and starts the program once per
// entry.
const Damage kDamages[] = {
    {"cut off", [](const QByteArray& good) { return good.left(good.size() / 2); }},
    {"random bytes",
     [](const QByteArray&) {
         QByteArray bytes(4096, '\0');
         // A fixed seed makes the "random" bytes the same on every run, so a failing case can be
         // reproduced.
         quint32 state = 79;
         for (char& byte : bytes)
         {
             // A linear congruential step whose top byte becomes the output; the 4096 bytes are
             // fully set by the seed.
             state = state * 1664525u + 1013904223u;
             byte = char(state >> 24);
         }
         return bytes;
     }},
    {"another root", [](const QByteArray&) { return Utf16(QStringLiteral("<?xml version=\"1.0\"?>\r\n<Desktop/>")); }},
    {"50 MB", [](const QByteArray& good) { return good + QByteArray(50 * 1024 * 1024, 'x'); }},
    {"deep nesting",
     [](const QByteArray&) {
         // Each "<n k="a">" is 9 characters and is never closed, so 200000 of them come to
         // 1,800,000 characters, about 3.6 MB in UTF-16, nested 200000 levels deep under Globals.
         return Utf16(QStringLiteral("<?xml version=\"1.0\"?>\r\n<Globals>") + QStringLiteral("<n k=\"a\">").repeated(200000));
     }},
};

// The program started from a folder of its own with a copy of the build's themes, which a test
// may damage; the feed and the install settings are the build's.
class UnreadFilesAtStartTest : public ClassicAppFixture
{
protected:
    // Runs before any Start, so the program reads from the temporary folder from its first run.
    UnreadFilesAtStartTest()
    {
        const QDir bin(TestPaths::BinFolder());
        const QDir exe(exeFolder.path());
        // On Unix QFile::link makes symbolic links, so the feed and install settings are the
        // build's own files, not copies.
        for (const QString& name : {QStringLiteral("Providers"), QStringLiteral("InstallSettings")})
            QFile::link(bin.filePath(name), exe.filePath(name));
        exe.mkpath(QStringLiteral("Style"));
        // Copies only the plain files in Style, because these are the files a test damages and
        // restores.
        for (const QString& name : QDir(bin.filePath(QStringLiteral("Style"))).entryList(QDir::Files))
            QFile::copy(bin.filePath(QStringLiteral("Style/") + name), exe.filePath(QStringLiteral("Style/") + name));
        // Must be set before Start, or the program would read the build's themes and a damaged
        // copy would go unseen.
        AppPaths::SetExecutableFolder(exeFolder.path());
        // Keeps the intact theme bytes so that DamageCzarny and RestoreCzarny can run in any order
        // and any number of times.
        czarny = ReadFile(CzarnyTheme());
    }
    // Releases the StylesContainer singleton that the test's starts filled, when the fixture is
    // torn down.
    ~UnreadFilesAtStartTest() override { StylesContainer::Release(); }

    QString CzarnyTheme() const { return QDir(exeFolder.path()).filePath(QStringLiteral("Style/_Czarny.q4theme")); }
    // Keeps the first third, so a 3000-byte theme becomes its first 1000 bytes, cut off in the
    // middle of the document.
    void DamageCzarny() { WriteFile(CzarnyTheme(), czarny.left(czarny.size() / 3)); }
    void RestoreCzarny() { WriteFile(CzarnyTheme(), czarny); }

    // Resolved at call time against AppPaths::AppDataFolder, so it follows whatever data folder
    // the fixture set up.
    static QString AppData(const QString& file) { return QDir(AppPaths::AppDataFolder()).filePath(file); }
    static QString OrdersSheetTemplate() { return AppData(QStringLiteral("Arkusz zlecen/current_Default.q4sOS")); }
    static QString FeedSettings() { return AppData(QStringLiteral("Kelvora OnLine/Feed.settings.xml")); }

    QString CurrentThemeName() const
    {
        const std::shared_ptr<ApplicationStyle> style =
            ApplicationStylesQ4Classic::Instance()->GetApplicationStyles().GetCurrentStyle();
        // An empty name stands for "no current style", which none of the expected theme names
        // matches.
        return style ? style->GetName() : QString();
    }

    // Every file under the folder with its content.
    static std::map<QString, QByteArray> Contents(const QString& folder)
    {
        std::map<QString, QByteArray> files;
        // Walks the subfolders too, so window files inside a panel folder are included.
        QDirIterator walk(folder, QDir::Files, QDirIterator::Subdirectories);
        while (walk.hasNext())
        {
            const QString path = walk.next();
            // Keys are relative paths with '/' separators, which lets callers tell files in
            // subfolders from top-level ones by looking for '/'.
            files[QDir(folder).relativeFilePath(path)] = ReadFile(path);
        }
        return files;
    }

    // The messages shown once the start's loop ran.
    QStringList MessagesAfterStart()
    {
        // Waits up to 2000 ms for the first box and ignores whether the wait timed out, so a start
        // that shows nothing still returns an empty list.
        TestApplication::ProcessEventsUntil([this] { return !dialogs.MessageBox().Boxes().empty(); }, 2000);
        // One more pass lets anything queued along with the first box be shown before the list is
        // read.
        QCoreApplication::processEvents();
        QStringList texts;
        // Returns every box the fake service has recorded so far, not just this start's; callers
        // cut off the earlier ones with mid.
        for (const FakeMessageBoxService::Shown& box : dialogs.MessageBox().Boxes())
            texts << box.text;
        return texts;
    }

    // Removed with its links and copies when the fixture is destroyed.
    QTemporaryDir exeFolder;
    ScopedFakeDialogs dialogs;
    QByteArray czarny;
};
}

TEST_F(UnreadFilesAtStartTest, DamagedGlobalsLeaveTheTemplateTheStylesAndThemselvesAsTheyAre)
{
    // A data version that takes no update path, so the templates are not checked as after an
    // update.
    WriteGlobals({{QStringLiteral("DataVersion"), QStringLiteral("4.2.210.1")},
                  {QStringLiteral("ApplicationStyle"), QStringLiteral("Srebrny")}});
    ASSERT_TRUE(Start());
    std::deque<std::shared_ptr<StyleBase>> styles;
    StylesContainer::Instance().GetAllStyles(styles);
    ASSERT_FALSE(styles.empty());
    // Renaming a style gives the user styles folder a changed style, written at Exit, whose bytes
    // later runs must keep.
    styles.front()->SetName(QStringLiteral("Mój styl"));
    Exit();
    // The globals file as the clean exit wrote it, which the damages start from.
    const QByteArray goodGlobals = ReadFile(GlobalsPath());
    // The install's template with BorderVal changed from 25 to 30, so a replacement by the factory
    // copy would show up as a byte difference.
    QByteArray userTemplate = ReadFile(QDir(exeFolder.path()).filePath(QStringLiteral("InstallSettings/Arkusz zlecen/base_Default.q4sOS")));
    ASSERT_TRUE(userTemplate.contains("k=\"BorderVal\" v=\"25\""));
    userTemplate.replace("k=\"BorderVal\" v=\"25\"", "k=\"BorderVal\" v=\"30\"");
    WriteFile(OrdersSheetTemplate(), userTemplate);
    const std::map<QString, QByteArray> userStyles = Contents(UserStylesFolder());
    ASSERT_FALSE(userStyles.empty());

    for (const Damage& damage : kDamages)
    {
        SCOPED_TRACE(damage.name);
        // Each damage starts a new run on top of the same user template and styles.
        const QByteArray damaged = damage.make(goodGlobals);
        WriteFile(GlobalsPath(), damaged);
        ASSERT_TRUE(Start());
        Exit();
        // A broken globals file must not make the start treat the template as one to replace, and
        // it must leave no .bak copy.
        EXPECT_EQ(ReadFile(OrdersSheetTemplate()), userTemplate);
        EXPECT_FALSE(QFileInfo::exists(OrdersSheetTemplate() + QStringLiteral(".bak")));
        EXPECT_TRUE(Contents(UserStylesFolder()) == userStyles) << "the user's styles are written as they were read";
        // Exit writes nothing back, because no setting changed in a run that read nothing.
        EXPECT_TRUE(ReadFile(GlobalsPath()) == damaged) << "nothing the user changed: the damaged file stays";
        // Checks that the template was never reported as invalid during the start.
        EXPECT_FALSE(LogText().contains(QStringLiteral("Niepoprawny szablon")));
    }
}

TEST_F(UnreadFilesAtStartTest, AThemeThatCannotBeReadIsLeftOutForTheRunAndComesBackWithItsFile)
{
    WriteGlobals({{QStringLiteral("DataVersion"), QStringLiteral("4.2.210.1")},
                  {QStringLiteral("ApplicationStyle"), QStringLiteral("Czarny")}});
    // The chosen theme's file is cut off before the first start, so the choice names a theme that
    // cannot be read.
    DamageCzarny();
    ASSERT_TRUE(Start());
    // The run falls back to Jasny, while the stored choice still reads Czarny.
    EXPECT_EQ(CurrentThemeName(), QStringLiteral("Jasny"));
    EXPECT_EQ(Settings().GetGlobalSettings()->GetApplicationStyleName(), QStringLiteral("Czarny"));
    Exit();
    // Uses the const overload, because indexing a non-const Settings creates the entry, as
    // writeSessionWithoutDesktop relies on.
    EXPECT_EQ(std::as_const(*ReadGlobals())[QStringLiteral("ApplicationStyle")].ToString(), QStringLiteral("Czarny"));

    RestoreCzarny();
    ASSERT_TRUE(Start());
    // With the file back intact, the same stored choice applies the theme again.
    EXPECT_EQ(CurrentThemeName(), QStringLiteral("Czarny"));
    Exit();

    // A choice the user makes in a run without the theme is kept.
    DamageCzarny();
    ASSERT_TRUE(Start());
    ApplicationStylesContainer& themes = ApplicationStylesQ4Classic::Instance()->GetApplicationStyles();
    std::deque<std::shared_ptr<ApplicationStyle>> all;
    themes.GetStyles(all);
    // The last theme in the container is taken as Srebrny, so that the user picks something other
    // than the broken theme.
    ASSERT_EQ(all.back()->GetName(), QStringLiteral("Srebrny"));
    ASSERT_TRUE(themes.SelectStyle(all.back()->GetIndex()));
    Exit();
    // A theme chosen during the run replaces the stored Czarny, unlike the fallback, which was
    // never written.
    EXPECT_EQ(std::as_const(*ReadGlobals())[QStringLiteral("ApplicationStyle")].ToString(), QStringLiteral("Srebrny"));
}

TEST_F(UnreadFilesAtStartTest, EveryFileTheStartCouldNotReadIsToldOnceInOneMessageWithWhatBecameOfIt)
{
    // Lives in the fixture's home folder, outside the data folder that each case clears.
    const QString commandLineDesktop = QDir(home.Path()).filePath(QStringLiteral("Mój pulpit.q4s"));
    const QString damagedStyle = QDir(UserStylesFolder()).filePath(QStringLiteral("{0badf11e-0000-4000-8000-000000000079}.q4style"));
    const QString session = AppData(QStringLiteral("LastSession.q4s"));
    const QString panelFolder = AppData(QStringLiteral("LastSession"));
    // Wraps the native form of a path in double quotes, the way the messages cite files.
    const auto quoted = [](const QString& file) { return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(file)); };
    // The last session after a run, with one screen in its panel folder.
    const auto sessionOfARun = [&] {
        if (!Start())
            return false;
        Exit();
        // True only when the run left both the session file and the first screen's panel file.
        return QFileInfo::exists(session) && QFileInfo::exists(panelFolder + QStringLiteral("/Ekran 1.q4s"));
    };
    // A session file sound but for its list of screens, with the alert module's state.
    const auto writeSessionWithoutDesktop = [&] {
        QDir().mkpath(AppPaths::AppDataFolder());
        ::Settings noDesktop;
        // Indexing creates the empty nodes, so the file holds the alert module's empty list but no
        // list of screens.
        noDesktop[QStringLiteral("ModulesStates")][QStringLiteral("AlertModule")][QStringLiteral("AllAlerts")];
        // An empty path on a failed save makes the case's ASSERT on the file name fail.
        return noDesktop.SaveToFile(session, QStringLiteral("LastSession")) ? session : QString();
    };
    // The shared ending of the messages for files that are kept as a .bak copy once the session is
    // saved.
    const QString kept = QStringLiteral("plik zostanie zachowany jako kopia z końcówką \".bak\", gdy sesja będzie zapisana");
    struct Case
    {
        const char* name;
        // Damages a file and gives it, with the arguments of the start.
        std::function<QString(QStringList& arguments)> damage;
        // What the message says became of it.
        std::function<QString(const QString& file)> told;
    };
    // Each case damages exactly one file, so the start must show one message with exactly one line
    // for it.
    const Case cases[] = {
        {"a window file of the session",
         [&](QStringList&) {
             if (!Start())
                 return QString();
             auto* view = ActivePanel();
             const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
             // Opening a details window makes Exit store a window file in the panel folder, which
             // the case then damages.
             Mediator().GetConsumerManager()->GetDetailsConsumer()->ShowDetailsDlg(view, &assets.front(), 0);
             EXPECT_TRUE(TestApplication::ProcessEventsUntil([view] { return !view->GetModuleWindows().empty(); }));
             Exit();
             QString windowFile;
             // A window file sits in a subfolder and is not a .q4s; if there are several, the last
             // in path order is taken.
             for (const auto& [file, content] : Contents(panelFolder))
                 if (file.contains(QLatin1Char('/')) && !file.endsWith(QStringLiteral(".q4s")))
                     windowFile = QDir(panelFolder).filePath(file);
             WriteFile(windowFile, "uszkodzony");
             return windowFile;
         },
         [&](const QString& file) { return QStringLiteral("okna nie otwarto; plik zachowano jako %1").arg(quoted(file + QStringLiteral(".bak"))); }},
        {"a screen's panel file of the session",
         [&](QStringList&) {
             // Needs a full earlier run, so that there is a panel file to damage.
             if (!sessionOfARun())
                 return QString();
             const QString panel = panelFolder + QStringLiteral("/Ekran 1.q4s");
             WriteFile(panel, "uszkodzony");
             return panel;
         },
         [](const QString&) {
             return QStringLiteral("okna przywrócone z katalogu panelu: 0; plik zostanie zachowany jako kopia z końcówką "
                                   "\".bak\", gdy pulpit będzie zapisany");
         }},
        {"a session that lists no desktop, with its panel folder",
         [&](QStringList&) { return sessionOfARun() ? writeSessionWithoutDesktop() : QString(); },
         [&](const QString&) {
             return QStringLiteral("w pliku brak listy ekranów: ekrany otwarto z katalogu %1, a alerty i stan pozostałych "
                                   "modułów odczytano z pliku; %2")
                 .arg(quoted(panelFolder), kept);
         }},
        {"a session that lists no desktop, without a panel folder",
         [&](QStringList&) { return writeSessionWithoutDesktop(); },
         [&](const QString&) {
             return QStringLiteral("w pliku brak listy ekranów, a w katalogu %1 nie ma ekranów: otwarto pusty ekran, a alerty i "
                                   "stan pozostałych modułów odczytano z pliku; %2")
                 .arg(quoted(panelFolder), kept);
         }},
        {"a damaged session, with its panel folder",
         [&](QStringList&) {
             if (!sessionOfARun())
                 return QString();
             WriteFile(session, "uszkodzony");
             return session;
         },
         [&](const QString&) {
             return QStringLiteral("ekrany otwarto z katalogu %1; alertów i stanu pozostałych modułów nie odczytano; %2")
                 .arg(quoted(panelFolder), kept);
         }},
        {"a damaged session, without a panel folder",
         [&](QStringList&) {
             // No run comes first, so neither the session nor a panel folder holds anything the
             // start can use.
             WriteFile(session, "uszkodzony");
             return session;
         },
         [&](const QString&) { return QStringLiteral("ostatniej sesji nie odczytano, otwarto pusty ekran; %1").arg(kept); }},
        {"an empty session, without a panel folder",
         [&](QStringList&) {
             // An empty file gets its own wording: it is replaced, not kept as a .bak copy.
             WriteFile(session, QByteArray());
             return session;
         },
         [](const QString&) {
             return QStringLiteral("ostatniej sesji nie odczytano, otwarto pusty ekran; pusty plik zostanie zastąpiony, gdy "
                                   "sesja będzie zapisana");
         }},
        {"a desktop named on the command line",
         [&](QStringList& arguments) {
             // A UTF-16 XML declaration followed by a root name cut off mid-word.
             WriteFile(commandLineDesktop, Utf16(QStringLiteral("<?xml version=\"1.0\"?>\r\n<LastSess")));
             arguments << commandLineDesktop;
             return commandLineDesktop;
         },
         [](const QString&) {
             return QStringLiteral("pulpitu z wiersza poleceń nie otwarto (nie można go odczytać); program zaczął od pustego "
                                   "ekranu; plik zostaje bez zmian");
         }},
        {"a desktop named on the command line, with a last session",
         [&](QStringList& arguments) {
             // A run first, so that a last session exists to open instead of the broken desktop.
             if (!Start())
                 return QString();
             Exit();
             WriteFile(commandLineDesktop, "uszkodzony");
             arguments << commandLineDesktop;
             return commandLineDesktop;
         },
         [](const QString&) {
             return QStringLiteral("pulpitu z wiersza poleceń nie otwarto (nie można go odczytać); zamiast niego otwarto "
                                   "ostatnią sesję; plik zostaje bez zmian");
         }},
        {"the global settings",
         [&](QStringList&) {
             // Global settings are kept as they are until a setting changes; only then is a .bak
             // copy made.
             WriteFile(GlobalsPath(), "uszkodzony");
             return GlobalsPath();
         },
         [](const QString&) {
             return QStringLiteral("użyto ustawień domyślnych; plik zostaje bez zmian, a gdy ustawienia zostaną zmienione, "
                                   "zostanie zachowany jako kopia z końcówką \".bak\"");
         }},
        {"a style",
         [&](QStringList&) {
             // A user style file with content that is not a style.
             WriteFile(damagedStyle, "uszkodzony");
             return damagedStyle;
         },
         [](const QString&) {
             return QStringLiteral("styl pominięto; plik nie zostanie usunięty ani zastąpiony bez kopii z końcówką \".bak\"");
         }},
        {"a theme",
         [&](QStringList&) {
             // The theme copy in the temporary executable folder, restored before each case.
             DamageCzarny();
             return CzarnyTheme();
         },
         [](const QString&) {
             return QStringLiteral("motyw pominięto w tym uruchomieniu; jego wybór zostaje w ustawieniach, a plik bez zmian");
         }},
        {"the main window's position",
         [&](QStringList&) {
             // The main window position file with content that is not a stored position.
             WriteFile(AppData(QStringLiteral("MainWndPosition.state")), "uszkodzony");
             return AppData(QStringLiteral("MainWndPosition.state"));
         },
         [](const QString&) {
             return QStringLiteral("okno programu otwarto zmaksymalizowane; plik zostanie zachowany jako kopia z końcówką "
                                   "\".bak\", gdy położenie okna będzie zapisane");
         }},
        {"the data provider's settings",
         [&](QStringList&) {
             // Well-formed XML with a wrong root, which must count as unreadable, like a damaged
             // file.
             WriteFile(FeedSettings(), Utf16(QStringLiteral("<?xml version=\"1.0\"?>\r\n<WrongRoot><n k=\"CloudLogin\" "
                                                            "v=\"jan\"/></WrongRoot>")));
             return FeedSettings();
         },
         [](const QString&) { return UnreadFiles::SettingsKeptUntilChanged(); }},
        {"the key of the stored passwords",
         [&](QStringList&) {
             // Stores an account first, so that passwords exist and depend on the key file that is
             // then overwritten.
             WriteCloudAccount(QStringLiteral("http://127.0.0.1:9/rest/"));
             const QString key = AppData(QString::fromLatin1(Cipher::kKeyFileName));
             WriteFile(key, "krótki");
             return key;
         },
         [](const QString&) { return UnreadFiles::PasswordsKeyLeft(); }},
        {"a template found damaged after an update",
         [&](QStringList&) {
             // An older data version makes the start check the templates as after an update, and
             // the damaged one is replaced.
             WriteGlobals({{QStringLiteral("DataVersion"), QStringLiteral("4.1.0.0")}});
             WriteFile(OrdersSheetTemplate(), "uszkodzony");
             return OrdersSheetTemplate();
         },
         [&](const QString& file) {
             return QStringLiteral("szablon zastąpiono kopią fabryczną; poprzedni zachowano jako %1").arg(quoted(file + QStringLiteral(".bak")));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty data folder, no command-line desktop and an intact theme,
        // so the damage of one case cannot leak into the next.
        QDir(AppPaths::AppDataFolder()).removeRecursively();
        QFile::remove(commandLineDesktop);
        RestoreCzarny();
        QStringList arguments;
        const QString file = c.damage(arguments);
        ASSERT_FALSE(file.isEmpty());
        // The fake service still holds the boxes from starts made inside damage, so only the ones
        // after this count belong to this case.
        const std::size_t before = dialogs.MessageBox().Boxes().size();
        ASSERT_TRUE(Start(arguments));
        const QStringList messages = MessagesAfterStart().mid(int(before));
        Exit();
        // One message in all, so a file reported twice or in two boxes fails here.
        ASSERT_EQ(messages.size(), 1) << messages.join(QStringLiteral("\n---\n")).toStdString();
        // The message is the common heading plus one "- file: what became of it" line.
        EXPECT_EQ(messages.front(), QStringLiteral("Przy uruchomieniu programu nie udało się w całości odczytać tych plików; "
                                                   "przy każdym napisano, co program zrobił zamiast tego:\n- %1: %2")
                                        .arg(quoted(file), c.told(file)));
        // Checks that no run logged a file that no module opens.
        EXPECT_FALSE(LogText().contains(QStringLiteral("żaden moduł nie otwiera")));
    }
}

TEST_F(UnreadFilesAtStartTest, AProviderSettingsFileOfAnotherRootIsToldLoggedAndKeptAsACopyBeforeItIsReplaced)
{
    WriteCloudAccount(QStringLiteral("http://127.0.0.1:9/rest/"));
    QByteArray damaged = ReadFile(FeedSettings());
    ASSERT_TRUE(damaged.contains(Utf16(QStringLiteral("<Settings>"))));
    // Renames both the opening and closing root tags in UTF-16 bytes, so the file stays
    // well-formed with only its root changed.
    damaged.replace(Utf16(QStringLiteral("<Settings>")), Utf16(QStringLiteral("<WrongRoot>")))
        .replace(Utf16(QStringLiteral("</Settings>")), Utf16(QStringLiteral("</WrongRoot>")));
    WriteFile(FeedSettings(), damaged);

    ASSERT_TRUE(Start());
    const QStringList messages = MessagesAfterStart();
    Exit();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(
        QStringLiteral("- %1: %2").arg(UnreadFiles::Quoted(FeedSettings()), UnreadFiles::SettingsKeptUntilChanged())))
        << messages.front().toStdString();
    EXPECT_TRUE(LogText().contains(
        QStringLiteral("Plik ustawień %1 ma element główny <WrongRoot> zamiast <Settings>.").arg(FeedSettings())))
        << LogText().toStdString();
    // Reading alone must not rewrite or rename the file.
    EXPECT_EQ(ReadFile(FeedSettings()), damaged) << "the run leaves the file as it found it";
    EXPECT_FALSE(QFileInfo::exists(FeedSettings() + QStringLiteral(".bak")));

    // The account entered again replaces the file only once its copy is kept.
    WriteCloudAccount(QStringLiteral("http://127.0.0.1:9/rest/"));
    // Entering the account again writes new settings, and only then is the damaged file kept as
    // the .bak copy.
    EXPECT_EQ(ReadFile(FeedSettings() + QStringLiteral(".bak")), damaged);
    const std::size_t before = dialogs.MessageBox().Boxes().size();
    ASSERT_TRUE(Start());
    const QStringList later = MessagesAfterStart().mid(int(before));
    Exit();
    // Once the settings file is sound again, a start has nothing to report.
    EXPECT_TRUE(later.isEmpty()) << later.join(QStringLiteral("\n---\n")).toStdString();
}

// A small file system in memory stands for the data folder, first full, then read-only; mounting
// one needs the right to.
TEST_F(UnreadFilesAtStartTest, ADataFolderThatTakesNoWritesIsToldOnceAtStartWithWhatWillNotBeKept)
{
    const QString appData = AppPaths::AppDataFolder();
    ASSERT_TRUE(QDir().mkpath(appData));
    const QByteArray target = QFile::encodeName(appData);
    // A 256 KiB tmpfs mounted over the data folder; without the privilege to mount, the test is
    // skipped.
    if (::mount("tmpfs", target.constData(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no right to mount a small file system";
    struct Unmount
    {
        // Unmounts on every way out of the test, including failed ASSERTs.
        ~Unmount() { ::umount(path.constData()); }
        QByteArray path;
    } unmount{target};
    const QString filler = QDir(appData).filePath(QStringLiteral("wypełnienie"));
    {
        QFile file(filler);
        // Unbuffered writes reach the file system at once, so the loop ends at the first short
        // write, after at most 256 KiB / 4096 = 64 blocks.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (file.write(block) == block.size())
        {
        }
    }
    const auto messagesOfAStart = [this] {
        const std::size_t before = dialogs.MessageBox().Boxes().size();
        ::testing::internal::CaptureStderr();
        const bool started = Start();
        const QStringList messages = MessagesAfterStart().mid(int(before));
        Exit();
        ::testing::internal::GetCapturedStderr();
        // Checked after Exit, so Exit runs even when the start failed.
        EXPECT_TRUE(started);
        return messages;
    };
    const QStringList full = messagesOfAStart();
    ASSERT_EQ(full.size(), 1) << full.join(QStringLiteral("\n---\n")).toStdString();
    // The message names the data folder in native form, as the user would see it.
    EXPECT_TRUE(full.front().contains(QStringLiteral("brak wolnego miejsca na dysku z katalogiem %1")
                                          .arg(QDir::toNativeSeparators(appData))))
        << full.front().toStdString();
    EXPECT_TRUE(full.front().contains(QStringLiteral("nie zostanie zachowane nic z tej sesji")));

    // Removing the filler frees the space, so the second start meets only the read-only mount, not
    // a full disk.
    ASSERT_TRUE(QFile::remove(filler));
    ASSERT_EQ(::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=256k"), 0);
    const QStringList readOnly = messagesOfAStart();
    ASSERT_EQ(readOnly.size(), 1) << readOnly.join(QStringLiteral("\n---\n")).toStdString();
    EXPECT_TRUE(readOnly.front().contains(QStringLiteral("jest tylko do odczytu"))) << readOnly.front().toStdString();
}

// A file of the program's own that bears another root is as unreadable as a damaged one, and its
// log line says which root it bears: the session, a screen's panel, the windows of a screen, the
// main window's position, a style and a theme.
TEST_F(UnreadFilesAtStartTest, EveryFileOfAnotherRootReadAtStartLogsTheRootItBears)
{
    ASSERT_TRUE(Start());
    PanelView* view = ActivePanel();
    ASSERT_NE(view, nullptr);
    const std::vector<Asset> assets = Mediator().GetDefaultProvider()->GetAllAssets();
    Mediator().GetConsumerManager()->GetDetailsConsumer()->ShowDetailsDlg(view, &assets.front(), 0);
    // A details window, a table and the alerts manager give the screen three module windows, each
    // stored in its own file.
    ASSERT_TRUE(Mediator().GetConsumerManager()->GetTableConsumer()->ShowNewTable(view));
    ASSERT_TRUE(Frame().OnCmdMsg(CmdTargetGeneral::ID_ALERTS_MANAGER, CmdTarget::kCommandCode, nullptr));
    ASSERT_TRUE(TestApplication::ProcessEventsUntil([view] { return view->GetModuleWindows().size() == 3; }));
    Exit();

    const QString panelFolder = AppData(QStringLiteral("LastSession"));
    QStringList files = {AppData(QStringLiteral("LastSession.q4s")), panelFolder + QStringLiteral("/Ekran 1.q4s"),
                         AppData(QStringLiteral("MainWndPosition.state")), CzarnyTheme()};
    for (const auto& [file, content] : Contents(panelFolder))
        if (file.contains(QLatin1Char('/')))
            files << QDir(panelFolder).filePath(file);
    const std::map<QString, QByteArray> styles = Contents(UserStylesFolder());
    ASSERT_FALSE(styles.empty());
    files << QDir(UserStylesFolder()).filePath(styles.begin()->first);
    // 4 fixed files plus the 3 window files in subfolders of the panel folder plus 1 style make 8.
    ASSERT_EQ(files.size(), 8) << files.join(QLatin1Char('\n')).toStdString();

    // The whole data folder after the clean run, written back before each file so that only one
    // file bears a wrong root per start.
    const std::map<QString, QByteArray> data = Contents(AppPaths::AppDataFolder());
    for (const QString& file : files)
    {
        SCOPED_TRACE(file.toStdString());
        for (const auto& [name, content] : data)
            WriteFile(QDir(AppPaths::AppDataFolder()).filePath(name), content);
        RestoreCzarny();
        const QByteArray good = ReadFile(file);
        // An XML declaration in little-endian UTF-16 has a zero second byte; in UTF-8 it does not.
        const bool wide = good.size() > 1 && good[1] == '\0';
        QString text = wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(good.constData()), good.size() / 2)
                            : QString::fromUtf8(good);
        const QRegularExpressionMatch root =
            QRegularExpression(QStringLiteral("<([A-Za-z]\\w*)")).match(text, text.indexOf(QStringLiteral("?>")));
        ASSERT_TRUE(root.hasMatch());
        // Renames every opening and closing tag of that name, so the file stays well-formed.
        text.replace(QStringLiteral("<%1").arg(root.captured(1)), QStringLiteral("<WrongRoot"))
            .replace(QStringLiteral("</%1>").arg(root.captured(1)), QStringLiteral("</WrongRoot>"));
        // Written back in the encoding it was read in, so that only the root differs.
        WriteFile(file, wide ? Utf16(text) : text.toUtf8());

        ASSERT_TRUE(Start());
        MessagesAfterStart();
        Exit();
        // The log line must name both the file and the root the program expected in place of
        // WrongRoot.
        EXPECT_TRUE(LogText().contains(
            QStringLiteral("Plik ustawień %1 ma element główny <WrongRoot> zamiast <%2>.").arg(file, root.captured(1))))
            << LogText().right(3000).toStdString();
    }
}
