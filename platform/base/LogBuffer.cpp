/*
 * Keeps the additional log's entries in one process-wide state. AddLog formats each entry as UTF-8
 * text and appends it to a bounded queue. SaveBufferContent copies the path and the queue under
 * the lock, then writes the copy to the file outside it. Init and Close only set or clear the
 * path, and Close also drops the entries. A failed save is reported through the main log, which
 * has its own lock.
 */
#include "platform/base/LogBuffer.h"

#include "platform/base/AppPaths.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Log.h"
#include "platform/base/LogEntry.h"

#include <QDir>

#include <deque>
#include <mutex>

namespace
{
struct BufferState
{
    // Taken before `lock` and held through a whole save, so that two saves cannot finish in the
    // wrong order and leave the older content in the file.
    std::mutex saveLock;
    // Guards filePath and entries; it is held only for short copies and pushes, never during the
    // file write or a call into Log.
    std::mutex lock;
    QString filePath;
    // Entries already in their final byte form, oldest at the front, so a save only has to
    // concatenate them.
    std::deque<QByteArray> entries;
};

// Never destroyed, so a thread that logs while the process ends never meets a dead lock object.
BufferState& State()
{
    static BufferState* const state = new BufferState;
    return *state;
}

QString ProductName()
{
    return QString::fromUtf8(AppPaths::kProductName);
}
}

QString LogBuffer::FileName()
{
    return QStringLiteral("LogAdditionalBuffer.txt");
}

void LogBuffer::Init(const QString& filePath)
{
    const QString path = filePath.isEmpty() ? QDir(AppPaths::AppDataFolder()).filePath(FileName()) : filePath;
    BufferState& state = State();
    std::lock_guard guard(state.lock);
    state.filePath = path;
}

void LogBuffer::Close()
{
    BufferState& state = State();
    std::lock_guard guard(state.lock);
    state.filePath.clear();
    state.entries.clear();
}

QString LogBuffer::FilePath()
{
    BufferState& state = State();
    std::lock_guard guard(state.lock);
    return state.filePath;
}

void LogBuffer::AddLog(const QString& text, const QString& module, const QString& where, int line)
{
    BufferState& state = State();
    std::lock_guard guard(state.lock);
    state.entries.push_back(LogEntry::Make(LogLevel::Info, text, module, where, line).ToUtf8());
    // Each push adds one entry, so one pop keeps the size at kCapacity: the 1001st entry pushes
    // out the first.
    if (state.entries.size() > static_cast<size_t>(kCapacity))
        state.entries.pop_front();
}

int LogBuffer::EntryCount()
{
    BufferState& state = State();
    std::lock_guard guard(state.lock);
    return static_cast<int>(state.entries.size());
}

bool LogBuffer::SaveBufferContent()
{
    BufferState& state = State();
    // Taken before the inner lock, in the same order as in every other place, so the two locks
    // cannot deadlock.
    std::lock_guard saveGuard(state.saveLock);
    QString path;
    QByteArray content;
    {
        // The content is copied here so that AddLog on other threads waits only for the
        // concatenation, not for the disk.
        std::lock_guard guard(state.lock);
        path = state.filePath;
        for (const QByteArray& entry : state.entries)
            content += entry;
    }
    // An empty path means Init was never called or Close has run since.
    if (path.isEmpty())
    {
        Log::WriteError(QStringLiteral("Bufor logów dodatkowych nie jest otwarty, nie zapisano jego zawartości."),
                        ProductName(), QStringLiteral("LogBuffer::SaveBufferContent"), __LINE__);
        return false;
    }

    QString reason;
    // On failure, reason receives the writer's explanation, which goes into the error entry.
    if (!AtomicFile::Write(path, content, &reason))
    {
        Log::WriteError(QStringLiteral("Nie udało się zapisać bufora logów dodatkowych do pliku %1: %2").arg(path, reason),
                        ProductName(), QStringLiteral("LogBuffer::SaveBufferContent"), __LINE__);
        return false;
    }
    return true;
}
