/*
 * Tests Log against real files under a temporary home. Init opens "Log.txt" beside one file per
 * level, the Write functions add entries, and Close ends the log. Each file is read back through a
 * header pattern that also accepts tab-indented continuation lines. The tests cover writes from
 * many threads, multi-line texts and exceptions, entries written while the log is closed, deleting
 * the level files, a path that cannot be opened, a device that refuses every write, and a small
 * file system that fills up.
 */
#include "platform/base/AppPaths.h"
#include "platform/base/Log.h"
#include "platform/base/QtMessagesToLog.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
const QString kModule = QStringLiteral("Quorvanta 4");
// This entry is in the header format and is written before Init. That shows whether an existing
// "Log.txt" is added to or started over.
const char kOldEntry[] = "2000-01-01 00:00:00.000 | INFO | 1 | Quorvanta 4 | Stary::Wpis (1) | poprzednie uruchomienie\n";

// Only captures 1, 3 and 4 of the header are kept. The module in capture 2 is checked only through
// raw text searches.
struct ParsedEntry
{
    QString level;
    QString where;
    QString text;       // continuation lines joined with "\n"
};

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every line must be an entry header or a tab-indented continuation of the entry above it.
std::vector<ParsedEntry> ParseLogText(const QString& content)
{
    static const QRegularExpression header(QStringLiteral(
        R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \| (INFO|OSTRZEŻENIE|BŁĄD|WYJĄTEK) \| \d+ \| ([^|]*) \| (.*) \| (.*)$)"));
    std::vector<ParsedEntry> entries;
    // Every entry, the last one included, must end with a newline; only an empty file may lack
    // one.
    EXPECT_TRUE(content.isEmpty() || content.endsWith(QLatin1Char('\n')));
    const QStringList lines = content.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines)
    {
        // A tab-led line before any header falls through to the header match and is reported as
        // stray.
        if (line.startsWith(QLatin1Char('\t')) && !entries.empty())
        {
            // The tab is stripped, so a multi-line text reads back exactly as it was written, with
            // "\n" between its lines.
            entries.back().text += QLatin1Char('\n') + line.mid(1);
            continue;
        }
        const QRegularExpressionMatch match = header.match(line);
        // This is an EXPECT and not an ASSERT, so parsing goes on and every stray line in the file
        // gets reported.
        EXPECT_TRUE(match.hasMatch()) << "stray line: " << line.toStdString();
        if (match.hasMatch())
            entries.push_back({match.captured(1), match.captured(3), match.captured(4)});
    }
    return entries;
}

std::vector<ParsedEntry> ParseLog(const QString& path)
{
    SCOPED_TRACE(path.toStdString());
    return ParseLogText(ReadText(path));
}

QString FileIn(const QString& name)
{
    return QDir(AppPaths::AppDataFolder()).filePath(name);
}

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Entries that other suites left waiting for an open log are written away from this home.
        Log::Init(m_scratch.filePath(QStringLiteral("Log.txt")));
        Log::Close();
    }
    // Closing here too means a test that fails midway does not leave the log open for the next
    // one.
    void TearDown() override { Log::Close(); }

    QTemporaryDir m_scratch;
    TempHome m_home;
};
}

TEST_F(LogTest, EntriesOfManyThreadsLandWholeInLogAndTheirLevelFile)
{
    // 8 threads × 240 entries gives 1920 entries, and cycling through four levels gives each level
    // 480.
    constexpr int kThreads = 8;
    constexpr int kPerThread = 240;
    ASSERT_TRUE(Log::Init());
    EXPECT_EQ(Log::LogFilePath(), FileIn(QStringLiteral("Log.txt")));

    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([thread] {
            for (int index = 0; index < kPerThread; ++index)
            {
                QString text = QStringLiteral("wątek %1 wpis %2").arg(thread).arg(index);
                // Every fifth entry gets a second line, so the test can catch continuation lines
                // separated from their header when threads interleave.
                if (index % 5 == 0)
                    text += QStringLiteral("\ndruga linia %1/%2").arg(thread).arg(index);
                const QString where = QStringLiteral("Test::Wątek");
                switch (index % 4)
                {
                case 0: Log::WriteInfo(text, kModule, where, index); break;
                case 1: Log::WriteWarning(text, kModule, where, index); break;
                case 2: Log::WriteError(text, kModule, where, index); break;
                // The fourth level goes through WriteErrorEx, using an exception whose message is
                // the text.
                default: Log::WriteErrorEx(std::runtime_error(text.toStdString()), kModule, where, index); break;
                }
            }
        });
    for (auto& thread : threads)
        thread.join();
    Log::Close();

    const QString levelOf[] = {QStringLiteral("INFO"), QStringLiteral("OSTRZEŻENIE"), QStringLiteral("BŁĄD"),
                               QStringLiteral("WYJĄTEK")};
    // LogError.txt takes both error and exception entries, while Log.txt takes every level.
    const std::map<QString, std::vector<int>> levelsInFile = {
        {QStringLiteral("Log.txt"), {0, 1, 2, 3}},
        {QStringLiteral("LogInfo.txt"), {0}},
        {QStringLiteral("LogWarning.txt"), {1}},
        {QStringLiteral("LogError.txt"), {2, 3}},
    };
    // The pattern has no start anchor because exception entries put the exception's type before
    // the text. Group 3's numbers must repeat the first line's, so a line that belongs to another
    // entry cannot pass.
    static const QRegularExpression textPattern(QStringLiteral(R"(wątek (\d+) wpis (\d+)(\ndruga linia (\d+)/(\d+))?$)"));
    for (const auto& [fileName, kinds] : levelsInFile)
    {
        SCOPED_TRACE(fileName.toStdString());
        std::map<int, int> nextIndexOfThread;
        int count = 0;
        for (const ParsedEntry& entry : ParseLog(FileIn(fileName)))
        {
            const QRegularExpressionMatch match = textPattern.match(entry.text);
            ASSERT_TRUE(match.hasMatch()) << entry.text.toStdString();
            const int thread = match.captured(1).toInt();
            const int index = match.captured(2).toInt();
            EXPECT_EQ(entry.level, levelOf[index % 4]);
            EXPECT_EQ(entry.where, QStringLiteral("Test::Wątek (%1)").arg(index));
            EXPECT_EQ(match.hasCaptured(3), index % 5 == 0);
            if (match.hasCaptured(3))
            {
                EXPECT_EQ(match.captured(4).toInt(), thread);
                EXPECT_EQ(match.captured(5).toInt(), index);
            }
            // Threads may interleave in the file, but within one thread the indices must rise.
            EXPECT_GE(index, nextIndexOfThread[thread]) << "a thread's entries keep their order";
            nextIndexOfThread[thread] = index + 1;
            ++count;
        }
        // For example, LogError.txt expects 8 × 240 × 2 / 4 = 960 entries and Log.txt all 1920.
        EXPECT_EQ(count, kThreads * kPerThread * static_cast<int>(kinds.size()) / 4);
    }
}

TEST_F(LogTest, MultiLineTextsAndExceptionsStayOneReadableEntry)
{
    ASSERT_TRUE(Log::Init());
    // This text has a CRLF, an indented line, an empty line and a trailing newline. The expected
    // text shows that CRLF becomes one break, the indent stays after the tab, and the empty line
    // becomes a lone tab. The trailing newline adds no empty continuation.
    Log::WriteInfo(QStringLiteral("Alert:\r\n  kupno > 10\n\nsprzedaż < 5\n"), kModule, QStringLiteral("AlertLog::AddLog"), 30);
    // The expected header "moduł z podziałem | A::B  (7)" shows that a newline in the module and a
    // carriage return in the location each become a space. That keeps the header on one line.
    Log::WriteWarning(QStringLiteral("tekst"), QStringLiteral("moduł\nz podziałem"), QStringLiteral("A::B\r"), 7);
    Log::WriteErrorEx(std::invalid_argument("zły plik"), kModule, QStringLiteral("PulpitFrame::OnCreate"), 120);
    // The QString overload takes a text where no std::exception is available, and it is written
    // without a type prefix.
    Log::WriteErrorEx(QStringLiteral("Nieznany wyjątek."), kModule, QStringLiteral("PulpitFrame::OnCreate"), 121);
    Log::Close();

    const QString log = ReadText(FileIn(QStringLiteral("Log.txt")));
    EXPECT_TRUE(log.contains(QStringLiteral("| Quorvanta 4 | AlertLog::AddLog (30) | Alert:\n\t  kupno > 10\n\t\n\tsprzedaż < 5\n")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("| moduł z podziałem | A::B  (7) | tekst\n")));
    const std::vector<ParsedEntry> errors = ParseLog(FileIn(QStringLiteral("LogError.txt")));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].level, QStringLiteral("WYJĄTEK"));
    EXPECT_EQ(errors[0].text, QStringLiteral("std::invalid_argument: zły plik"));
    EXPECT_EQ(errors[1].text, QStringLiteral("Nieznany wyjątek."));
    // There are still four entries, whatever line breaks their texts held.
    EXPECT_EQ(ParseLog(FileIn(QStringLiteral("Log.txt"))).size(), 4u);
}

TEST_F(LogTest, EntriesWhileClosedWaitForTheNextInitAndOldContentIsKept)
{
    ASSERT_TRUE(AppPaths::EnsureFolder(AppPaths::AppDataFolder()));
    QFile old(FileIn(QStringLiteral("Log.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(kOldEntry);
    old.close();

    // Five more entries than the waiting limit are written while the log is closed. The earliest
    // five are dropped, so "przed otwarciem 5" follows the old entry.
    for (int index = 0; index < Log::kMaxWaitingEntries + 5; ++index)
        Log::WriteError(QStringLiteral("przed otwarciem %1").arg(index), kModule, QStringLiteral("Test::Przed"), index);
    EXPECT_FALSE(Log::IsOpen());
    ASSERT_TRUE(Log::Init());
    Log::Close();
    // This entry is written after Close, so it waits for the next Init. That makes the file hold
    // the old entry plus kMaxWaitingEntries.
    Log::WriteInfo(QStringLiteral("po zamknięciu"), kModule, QStringLiteral("Test::Po"), 1);
    const std::vector<ParsedEntry> closedOnce = ParseLog(FileIn(QStringLiteral("Log.txt")));
    ASSERT_EQ(closedOnce.size(), static_cast<size_t>(Log::kMaxWaitingEntries) + 1);
    EXPECT_EQ(closedOnce[0].text, QStringLiteral("poprzednie uruchomienie"));
    EXPECT_EQ(closedOnce[1].text, QStringLiteral("przed otwarciem 5"));
    // Waiting entries also reach their level file once the log opens.
    EXPECT_EQ(ParseLog(FileIn(QStringLiteral("LogError.txt"))).size(), static_cast<size_t>(Log::kMaxWaitingEntries));

    ASSERT_TRUE(Log::Init());
    Log::Close();
    const std::vector<ParsedEntry> reopened = ParseLog(FileIn(QStringLiteral("Log.txt")));
    // The second Init writes just the one waiting entry after everything already there.
    ASSERT_EQ(reopened.size(), closedOnce.size() + 1);
    EXPECT_EQ(reopened.back().text, QStringLiteral("po zamknięciu"));
}

TEST_F(LogTest, StartUpDeletionRemovesOnlyTheLevelFiles)
{
    // DeleteLevelFiles must remove the three level files and keep "Log.txt" and
    // "LogAdditionalBuffer.txt".
    const QStringList all = {QStringLiteral("Log.txt"), QStringLiteral("LogAdditionalBuffer.txt"),
                             QStringLiteral("LogError.txt"), QStringLiteral("LogWarning.txt"), QStringLiteral("LogInfo.txt")};
    for (const QString& name : all)
    {
        QFile file(FileIn(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kOldEntry);
    }
    EXPECT_TRUE(Log::DeleteLevelFiles());
    const QStringList left = QDir(AppPaths::AppDataFolder()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral("Log.txt"), QStringLiteral("LogAdditionalBuffer.txt")}));

    // While the log is open there, the level files start anew instead of writing into deleted files.
    ASSERT_TRUE(Log::Init());
    Log::WriteError(QStringLiteral("pierwszy"), kModule, QStringLiteral("Test::Usuwanie"), 1);
    EXPECT_TRUE(Log::DeleteLevelFiles());
    Log::WriteError(QStringLiteral("drugi"), kModule, QStringLiteral("Test::Usuwanie"), 2);
    Log::Close();
    const std::vector<ParsedEntry> errors = ParseLog(FileIn(QStringLiteral("LogError.txt")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, QStringLiteral("drugi"));
    // "Log.txt" holds the old entry, "pierwszy" and "drugi", which makes 3. The level file holds
    // only the entry written after the deletion.
    EXPECT_EQ(ParseLog(FileIn(QStringLiteral("Log.txt"))).size(), 3u);
}

TEST_F(LogTest, WhereLogTxtCannotBeOpenedEntriesGoToStandardErrorUntilItCan)
{
    // A plain file stands where a folder is needed, so Init cannot create "Log.txt" beneath it.
    const QString blocker = m_home.Path() + QStringLiteral("/plik");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // This entry is written while the log is closed. The failed Init sends it to standard error,
    // and the later Init does not write it again.
    Log::WriteInfo(QStringLiteral("przed otwarciem"), kModule, QStringLiteral("Test::Blad"), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(Log::Init(blocker + QStringLiteral("/Log.txt")));
    EXPECT_FALSE(Log::IsOpen());
    Log::WriteError(QStringLiteral("na wyjście błędów"), kModule, QStringLiteral("Test::Blad"), 2);
    const QString standardError = QString::fromStdString(::testing::internal::GetCapturedStderr());
    EXPECT_TRUE(standardError.contains(QStringLiteral("przed otwarciem")));
    EXPECT_TRUE(standardError.contains(QStringLiteral("na wyjście błędów")));
    // The notice names the path that could not be opened.
    EXPECT_TRUE(standardError.contains(blocker + QStringLiteral("/Log.txt")));

    ASSERT_TRUE(Log::Init());
    Log::WriteInfo(QStringLiteral("do pliku"), kModule, QStringLiteral("Test::Blad"), 3);
    Log::Close();
    const std::vector<ParsedEntry> entries = ParseLog(FileIn(QStringLiteral("Log.txt")));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, QStringLiteral("do pliku"));
}

// "Log.txt" on a device that takes nothing (as a full disk): the notice once, then the entry that
// failed and every later one whole on standard error, and the program told once.
TEST_F(LogTest, WhenLogTxtTakesNoMoreEntriesTheyGoWholeToStandardErrorAndTheProgramIsToldOnce)
{
    // "/dev/full" can be opened, but every write to it fails as if the disk were full.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    const QString path = m_home.Path() + QStringLiteral("/Log.txt");
    // Through the link, Init succeeds and the first entry's write is the one that fails.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), path));
    QStringList told;
    Log::SetLogFileLostHandler([&told](const QString& lostPath) { told << lostPath; });
    // Resetting the handler on scope exit, even after a failed ASSERT, stops a later test from
    // calling a lambda that holds a reference to a gone local.
    struct ClearHandler
    {
        ~ClearHandler() { Log::SetLogFileLostHandler(nullptr); }
    } clearHandler;

    // As in the program: Qt's warnings about the device come back into the log, on the thread
    // that holds its lock.
    const QtMessagesToLog qtMessages;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(Log::Init(path));
    Log::WriteWarning(QStringLiteral("pierwszy wpis\ndruga linia"), kModule, QStringLiteral("Test::Pelny"), 1);
    // The failed write closed the log, so the entries after it go straight to standard error.
    EXPECT_FALSE(Log::IsOpen());
    Log::WriteError(QStringLiteral("drugi wpis"), kModule, QStringLiteral("Test::Pelny"), 2);
    Log::WriteInfo(QStringLiteral("trzeci wpis"), kModule, QStringLiteral("Test::Pelny"), 3);
    const QString standardError = QString::fromStdString(::testing::internal::GetCapturedStderr());

    std::vector<ParsedEntry> entries = ParseLogText(standardError);
    // Qt's own warnings about the device are there too; they are not the subject here.
    std::erase_if(entries, [](const ParsedEntry& entry) { return entry.where.startsWith(QStringLiteral("default")); });
    // The four entries are the notice, then the entry whose write failed, kept with its second
    // line, and then the two later entries.
    ASSERT_EQ(entries.size(), 4u) << standardError.toStdString();
    EXPECT_EQ(entries[0].level, QStringLiteral("BŁĄD"));
    EXPECT_TRUE(entries[0].text.contains(path)) << entries[0].text.toStdString();
    EXPECT_EQ(entries[1].text, QStringLiteral("pierwszy wpis\ndruga linia"));
    EXPECT_EQ(entries[2].text, QStringLiteral("drugi wpis"));
    EXPECT_EQ(entries[3].text, QStringLiteral("trzeci wpis"));
    // The handler got the lost path exactly once, even though three entries followed the failure.
    EXPECT_EQ(told, QStringList{path});
    // The level files beside it were closed with it: no entry lands there without "Log.txt".
    EXPECT_TRUE(ParseLog(m_home.Path() + QStringLiteral("/LogWarning.txt")).empty());
}

// On a disk that fills up, "Log.txt" keeps whole entries only and none is emptied, and what did
// not fit goes to standard error. The disk is a real one: a small file system in memory, which
// needs the right to mount one.
TEST_F(LogTest, OnAFullDiskEveryFileKeepsWholeEntriesAndNoneIsEmptied)
{
    QTemporaryDir mountPoint;
    // Here size=16k caps the file system at 16 KiB, which 200 entries of over 300 characters each
    // overflow.
    if (::mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "no right to mount a small file system";
    struct Unmount
    {
        // The log is closed before unmounting, because a file still open on the mount would keep
        // it busy.
        ~Unmount()
        {
            Log::Close();
            ::umount(path.constData());
        }
        QByteArray path;
    } unmount{QFile::encodeName(mountPoint.path())};
    const QString path = QDir(mountPoint.path()).filePath(QStringLiteral("Log.txt"));
    ASSERT_TRUE(Log::Init(path));
    Log::WriteWarning(QStringLiteral("przed zapełnieniem"), kModule, QStringLiteral("LogTest"), __LINE__);
    const QString padding(300, QLatin1Char('x'));
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 200; ++i)
        Log::WriteInfo(QStringLiteral("wpis %1 %2 koniec").arg(i).arg(padding), kModule, QStringLiteral("LogTest"), __LINE__);
    Log::WriteWarning(QStringLiteral("po zapełnieniu"), kModule, QStringLiteral("LogTest"), __LINE__);
    const std::vector<ParsedEntry> onStandardError =
        ParseLogText(QString::fromStdString(::testing::internal::GetCapturedStderr()));
    Log::Close();
    ASSERT_FALSE(onStandardError.empty());
    // The warning written after the disk filled ends up last on standard error.
    EXPECT_EQ(onStandardError.back().text, QStringLiteral("po zapełnieniu"));

    const QString warnings = QDir(mountPoint.path()).filePath(Log::LevelFileName(LogLevel::Warning));
    const std::vector<ParsedEntry> entries = ParseLog(path);
    // At least one entry beyond the first warning fitted before the disk was full.
    EXPECT_GT(entries.size(), 1u);
    for (const ParsedEntry& entry : entries)
        EXPECT_TRUE(entry.text.endsWith(QStringLiteral("koniec")) || entry.text.contains(QStringLiteral("zapełni")))
            << entry.text.toStdString();
    const std::vector<ParsedEntry> kept = ParseLog(warnings);
    ASSERT_FALSE(kept.empty());
    // The warnings file still starts with its first entry, so a failed write did not empty it.
    EXPECT_EQ(kept.front().text, QStringLiteral("przed zapełnieniem"));
}
