/*
 * Tests AtomicFile: whole-file writes that create folders and replace old content; failures that
 * keep the old file and leave no temporary behind; CreateNew, which refuses an existing file;
 * recognition of temporary names; and removal of temporaries left by interrupted saves. Write
 * failures are provoked in two ways. FileSizeLimit lowers the process's RLIMIT_FSIZE so writes
 * past it fail, and TinyFileSystem mounts a 64 KiB tmpfs that FillUp fills. TestLog points the
 * application log into the test's folder so the error file can be read back.
 */
#include "platform/base/AtomicFile.h"
#include "platform/base/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

namespace
{
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // An unopenable or absent file reads as an empty array, so it compares unequal to any expected
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The log of one test, in its own folder.
class TestLog
{
public:
    explicit TestLog(const QString& folder) : m_folder(folder) { Log::Init(folder + QStringLiteral("/Log.txt")); }
    ~TestLog() { Log::Close(); }
    TestLog(const TestLog&) = delete;
    TestLog& operator=(const TestLog&) = delete;

    // Error lines are read from LogError.txt, next to the Log.txt given to Init.
    QString Errors() const { return QString::fromUtf8(ReadAll(m_folder + QStringLiteral("/LogError.txt"))); }

private:
    QString m_folder;
};

// Files of this process cannot grow past the limit while the object lives: a write beyond it
// fails as on a full disk, wherever the file lies.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The signal would end the process instead of failing the write.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // The limit is restored before the handler, so SIGXFSZ stays ignored until writes can no
    // longer exceed the limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool IsActive() const { return m_active; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
    bool m_active = false;
};

// A file system of a few kilobytes mounted over a folder while the object lives.
class TinyFileSystem
{
public:
    explicit TinyFileSystem(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        // Mounting needs privilege; on failure the errno text is kept for the skip message.
        m_mounted = ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") == 0;
        if (!m_mounted)
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TinyFileSystem()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    TinyFileSystem(const TinyFileSystem&) = delete;
    TinyFileSystem& operator=(const TinyFileSystem&) = delete;

    bool IsMounted() const { return m_mounted; }
    QString Error() const { return m_error; }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_error;
};

// Writes into the file until the file system has no room left; true when it got full.
bool FillUp(const QString& path)
{
    QFile filler(path);
    // Unbuffered, so each write reaches the file system and a full disk shows up on the write call
    // itself.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(1024, 'f');
    // Stops at the first short or failed write.
    while (filler.write(block) == block.size())
        ;
    return filler.error() != QFileDevice::NoError;
}
}

TEST(AtomicFileTest, WritesAndReplacesWholeFileCreatingFolders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/c.txt"));
    // Neither a nor b exists yet, so Write must create both folders.
    ASSERT_TRUE(AtomicFile::Write(path, "first"));
    ASSERT_TRUE(AtomicFile::Write(path, "second"));
    EXPECT_EQ(ReadAll(path), QByteArray("second"));
}

TEST(AtomicFileTest, FailureReportsReasonAndLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    ASSERT_TRUE(AtomicFile::Write(blocker, "old"));
    QString reason;
    // blocker is a regular file, so no path beneath it can be created; the reason must still be
    // filled in.
    EXPECT_FALSE(AtomicFile::Write(blocker + QStringLiteral("/inside.txt"), "new", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(ReadAll(blocker), QByteArray("old"));
    // Only blocker remains, hidden entries included, so no temporary was left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(AtomicFileTest, CreateNewNeverReplacesAndSetsPermissionsFromTheStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new/file.bin"));
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    EXPECT_EQ(AtomicFile::CreateNew(path, "first", ownerOnly), AtomicFile::CreateResult::Created);
    EXPECT_EQ(QFile::permissions(path) & 0x7077, ownerOnly);
    // The second call must report AlreadyExists and leave "first" in place.
    EXPECT_EQ(AtomicFile::CreateNew(path, "second", ownerOnly), AtomicFile::CreateResult::AlreadyExists);
    EXPECT_EQ(ReadAll(path), QByteArray("first"));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("new"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    QString reason;
    EXPECT_EQ(AtomicFile::CreateNew(path + QStringLiteral("/inside"), "x", ownerOnly, &reason), AtomicFile::CreateResult::Failed);
    EXPECT_FALSE(reason.isEmpty());
}

TEST(AtomicFileTest, WriteThatFailsLeavesTheOldFileAndIsLogged)
{
    struct Case
    {
        const char* name;
        qsizetype size;
    };
    // A small write only fills Qt's buffer and fails when it is flushed; a large one fails at once.
    const Case cases[] = {{"buffered", 6000}, {"direct", 1 << 20}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const TestLog log(dir.path());
        const QString path = dir.filePath(QStringLiteral("state.xml"));
        ASSERT_TRUE(AtomicFile::Write(path, "old"));
        {
            // Both case sizes, 6000 bytes and 1 MiB, exceed the 4096-byte limit; the inner scope
            // lifts the limit before the checks below.
            const FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.IsActive());
            EXPECT_FALSE(AtomicFile::Write(path, QByteArray(c.size, 'n')));
        }
        EXPECT_EQ(ReadAll(path), QByteArray("old"));
        // The patterns cover temporaries named after the target, hidden or not; only the target
        // itself may remain.
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("state.xml*"), QStringLiteral(".state.xml*")},
                                             QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("state.xml")});
        // The logged error line must name the failed path.
        EXPECT_TRUE(log.Errors().contains(QStringLiteral("Nie udało się zapisać pliku ") + path)) << log.Errors().toStdString();
    }
}

TEST(AtomicFileTest, FullFileSystemKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("tiny"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const TinyFileSystem tiny(folder);
    if (!tiny.IsMounted())
        GTEST_SKIP() << "cannot mount a small file system here (it needs root): " << tiny.Error().toStdString();
    const QString path = folder + QStringLiteral("/LastSession.q4s");
    ASSERT_TRUE(AtomicFile::Write(path, "old session"));
    // The file system is left with no room, so both writes below must fail.
    ASSERT_TRUE(FillUp(folder + QStringLiteral("/filler")));

    for (const qsizetype size : {qsizetype(100), qsizetype(100000)})
    {
        QString reason;
        EXPECT_FALSE(AtomicFile::Write(path, QByteArray(size, 'n'), &reason)) << size;
        EXPECT_FALSE(reason.isEmpty());
    }
    EXPECT_EQ(ReadAll(path), QByteArray("old session"));
    // Name order ignoring case puts filler before LastSession.q4s.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase),
              (QStringList{QStringLiteral("filler"), QStringLiteral("LastSession.q4s")}));
}

// A name maps to its target only when it is the target plus a dot and six letters; otherwise the
// result is empty, as with ".AbCdEf", which has nothing before its suffix, and "AbCdEfgh", which
// has no dot.
TEST(AtomicFileTest, TemporaryNamesAreTheTargetsNameAndSixLetters)
{
    const struct
    {
        const char* name;
        const char* target;
    } cases[] = {
        {"a.xml.XbckQz", "a.xml"},
        {"0ec1de43-3bdb-5462-b0cc-93dd8286be9e.q4style.AbCdEf", "0ec1de43-3bdb-5462-b0cc-93dd8286be9e.q4style"},
        {"Ekran 1.q4s.qwerty", "Ekran 1.q4s"},
        {"a.xml.XbckQ", ""},       // five
        {"a.xml.XbckQzz", ""},     // seven
        {"a.xml.Xb3kQz", ""},      // a digit: not Qt's
        {"a.xml.Xb-kQz", ""},
        {".AbCdEf", ""},
        {"AbCdEfgh", ""},
    };
    for (const auto& test : cases)
        EXPECT_EQ(AtomicFile::TargetOfTemporaryName(QString::fromUtf8(test.name)), QString::fromUtf8(test.target))
            << test.name;
}

// What a save killed half-way leaves: its temporary file, made as the writer makes it.
TEST(AtomicFileTest, InterruptedWritesAreRemovedAndNothingElse)
{
    // The layout mixes real leftovers with names that must survive: a suffix containing a digit, a
    // target refused by the predicate, a temporary-looking file inside a folder whose own name
    // looks temporary, and a symlink.
    QTemporaryDir folder;
    const QDir root(folder.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("Styles/głębiej")) && root.mkpath(QStringLiteral(".Pulpit.new.AbCdEf")));
    const auto leaveTemporary = [&root](const QString& target) {
        // QTemporaryFile replaces the XXXXXX with six characters; turning off auto-remove keeps
        // the file after the object dies, as a killed save would.
        QTemporaryFile file(root.filePath(target) + QStringLiteral(".XXXXXX"));
        file.setAutoRemove(false);
        EXPECT_TRUE(file.open());
        file.write("połowa");
        return file.fileName();
    };
    const auto make = [&root](const QString& name) {
        QFile file(root.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("całość");
    };
    const QStringList leftOvers = {leaveTemporary(QStringLiteral("Styles/a.q4style")),
                                   leaveTemporary(QStringLiteral("Styles/głębiej/b.q4style")),
                                   leaveTemporary(QStringLiteral("current_globals.xml"))};
    const QStringList kept = {QStringLiteral("Styles/a.q4style"), QStringLiteral("current_globals.xml"),
                              QStringLiteral("zdjęcie.jpg.Backup"), QStringLiteral("notatki.q4style.kopia1"),
                              QStringLiteral(".Pulpit.new.AbCdEf/Ekran 1.q4s.AbCdEf")};
    for (const QString& name : kept)
        make(name);
    // A symlink with a temporary-looking name points at a leftover; it must still be a symlink
    // afterwards, even though its target is removed.
    ASSERT_TRUE(QFile::link(leftOvers.front(), root.filePath(QStringLiteral("dowiązanie.xml.AbCdEf"))));

    TestLog log(folder.path());
    // The predicate receives the target name; refusing .jpg targets keeps zdjęcie.jpg.Backup even
    // though its suffix has six letters.
    const auto isOwnFile = [](const QString& target) { return !target.endsWith(QStringLiteral(".jpg")); };
    EXPECT_TRUE(AtomicFile::RemoveInterruptedWrites(folder.path(), isOwnFile));

    for (const QString& path : leftOvers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& name : kept)
        EXPECT_EQ(ReadAll(root.filePath(name)), QByteArray("całość")) << name.toStdString();
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("dowiązanie.xml.AbCdEf"))).isSymLink());
}
