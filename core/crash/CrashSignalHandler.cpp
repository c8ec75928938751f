/*
 * Writes a crash report when the process gets SIGSEGV, SIGBUS, SIGFPE, SIGILL or SIGABRT. The
 * report holds the prepared header, the UTC time, the signal, the fault address, the process and
 * thread ids, a backtrace and the tail of the log. The handler reads its header, reports folder
 * and log path only from fixed buffers that the Set methods publish beforehand, and it writes with
 * plain system calls. Only the first faulting thread writes; it then re-raises the signal with its
 * default action. Install must run before the handler can act, and every thread that wants its own
 * signal stack calls InstallAltStack.
 */
#include "core/crash/CrashSignalHandler.h"

#include "core/crash/SignalSafeText.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <mutex>

#include <execinfo.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace
{
// Used only to print the signal in the report and in Install's error text.
struct SignalName
{
    int signal;
    const char* name;
};

constexpr std::array<SignalName, 5> kSignals = {{
    {SIGSEGV, "SIGSEGV"},
    {SIGBUS, "SIGBUS"},
    {SIGFPE, "SIGFPE"},
    {SIGILL, "SIGILL"},
    {SIGABRT, "SIGABRT"},
}};

// Each thread's alternate signal stack, 131072 bytes, so the handler still has room after a fault
// caused by a stack overflow.
constexpr std::size_t kAltStackBytes = 128 * 1024;

// Each text is kept NUL-terminated beside its length, because the handler passes logFile to open()
// and writes the texts without copying them.
struct PreparedReport
{
    char header[CrashSignalHandler::kMaxHeaderBytes];
    std::size_t headerLength;
    char folder[CrashSignalHandler::kMaxPathBytes];
    std::size_t folderLength;
    char logFile[CrashSignalHandler::kMaxPathBytes];
    std::size_t logFileLength;
};

// Changes go to the slot the handler does not read and are then published, so a crash on
// another thread while the program prepares a change reads a whole, consistent report.
struct Prepared
{
    // Serializes the Set methods only; the handler never takes it.
    std::mutex mutex;
    PreparedReport buffers[2]{};
    // Index of the slot the next change writes, always the one that is not published.
    int next = 0;
    // Null until the first successful Publish; the handler then writes to standard error without a
    // header or a log tail.
    std::atomic<const PreparedReport*> current{nullptr};
};

Prepared g_prepared;

// previous holds the earlier action of each signal at the same index as kSignals, to be restored
// by Uninstall or by a failed Install.
struct Installation
{
    std::mutex mutex;
    std::atomic<bool> installed{false};
    std::array<struct sigaction, kSignals.size()> previous{};
};

Installation g_installation;

// The thread that writes the report; 0 while none does.
std::atomic<pid_t> g_reportingThread{0};

// Owns this thread's signal stack memory; the destructor removes it when the thread ends.
struct AltStack
{
    std::unique_ptr<char[]> memory;

    ~AltStack() { Remove(); }

    void Remove()
    {
        if (!memory)
            return;
        stack_t current{};
        if (sigaltstack(nullptr, &current) == 0 && current.ss_sp == memory.get())
        {
            // While a handler runs on this stack it can neither be disabled nor freed, so the
            // memory is kept.
            if ((current.ss_flags & SS_ONSTACK) != 0)
                return;
            stack_t disabled{};
            disabled.ss_flags = SS_DISABLE;
            sigaltstack(&disabled, nullptr);
        }
        // Also reached when another stack has since been registered on this thread: that one stays
        // registered and only this memory is freed.
        memory.reset();
    }
};

// sigaltstack registers a stack for the calling thread only, so each thread keeps its own.
thread_local AltStack t_altStack;

// Copies the published report into the other slot, so an edit changes one field and keeps the
// rest. The first call zeroes slot 0, edits and publishes it, and sets next to 1; the second call
// copies slot 0 into slot 1 and publishes slot 1. A failed edit publishes nothing and leaves next
// unchanged, so the old report stays current.
template <class Edit>
bool Publish(Edit edit)
{
    std::lock_guard lock(g_prepared.mutex);
    PreparedReport& slot = g_prepared.buffers[g_prepared.next];
    const PreparedReport* current = g_prepared.current.load(std::memory_order_acquire);
    if (current != nullptr)
        std::memcpy(&slot, current, sizeof slot);
    else
        std::memset(&slot, 0, sizeof slot);
    if (!edit(slot))
        return false;
    g_prepared.current.store(&slot, std::memory_order_release);
    g_prepared.next = 1 - g_prepared.next;
    return true;
}

// Checks before copying, so on false the slot is left as it was. Capacity 4 accepts at most 3
// bytes because of the terminator. An embedded NUL is refused because the handler would stop
// reading the text there.
bool CopyInto(char* target, std::size_t capacity, std::size_t& length, const QByteArray& text)
{
    if (static_cast<std::size_t>(text.size()) >= capacity || text.contains('\0'))
        return false;
    std::memcpy(target, text.constData(), static_cast<std::size_t>(text.size()));
    target[text.size()] = '\0';
    length = static_cast<std::size_t>(text.size());
    return true;
}

// Only the five installed signals have names; any other gets "?".
const char* NameOf(int signal)
{
    for (const SignalName& entry : kSignals)
        if (entry.signal == signal)
            return entry.name;
    return "?";
}

void Write(int fd, const char* text)
{
    SignalSafeText::WriteAll(fd, text, SignalSafeText::Length(text));
}

void Write(int fd, const SignalSafeText& text)
{
    SignalSafeText::WriteAll(fd, text.Data(), text.Length());
}

// The last bytes of the log, from the first whole line on.
void WriteLogTail(int fd, const PreparedReport& report)
{
    // An empty log path, as Install publishes it, leaves the tail out.
    if (report.logFileLength == 0)
        return;
    Write(fd, "\nOstatnie wpisy dziennika (");
    Write(fd, report.logFile);
    Write(fd, "):\n");
    const int log = ::open(report.logFile, O_RDONLY | O_CLOEXEC);
    if (log < 0)
    {
        Write(fd, "(brak pliku dziennika)\n");
        return;
    }
    const off_t size = ::lseek(log, 0, SEEK_END);
    const off_t start = size > CrashSignalHandler::kLogTailBytes ? size - CrashSignalHandler::kLogTailBytes : 0;
    // Only a read that starts inside the file can begin in the middle of a line. With a log
    // kLogTailBytes + 100 bytes long, reading starts at byte 100 and drops the text up to the next
    // newline.
    bool skipPartialLine = start > 0;
    char buffer[4096];
    // If lseek fails, only the heading with the log path is written.
    if (size >= 0 && ::lseek(log, start, SEEK_SET) == start)
    {
        for (;;)
        {
            const ssize_t count = ::read(log, buffer, sizeof buffer);
            // A read cut short by a signal is retried instead of ending the tail.
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            std::size_t from = 0;
            if (skipPartialLine)
            {
                while (from < static_cast<std::size_t>(count) && buffer[from] != '\n')
                    ++from;
                // A buffer with no newline is dropped as a whole, and the search goes on in the
                // next read.
                if (from == static_cast<std::size_t>(count))
                    continue;
                ++from;
                skipPartialLine = false;
            }
            SignalSafeText::WriteAll(fd, buffer + from, static_cast<std::size_t>(count) - from);
        }
    }
    ::close(log);
}

// Everything is written straight to fd through one 256-byte stack buffer, which is reused for each
// group of lines.
void WriteReportBody(int fd, int signal, const siginfo_t* info, const PreparedReport* report, std::int64_t now)
{
    if (report != nullptr)
        SignalSafeText::WriteAll(fd, report->header, report->headerLength);
    char line[256];
    SignalSafeText text(line, sizeof line);
    text.Append("Czas (UTC): ");
    text.AppendUtcTime(now, false);
    text.Append("\nSygnał: ");
    text.AppendUnsigned(static_cast<std::uint64_t>(signal));
    text.Append(" (");
    text.Append(NameOf(signal));
    text.Append(")\n");
    Write(fd, text);

    text = SignalSafeText(line, sizeof line);
    // Only a fault the system raised has an address.
    if (info != nullptr && info->si_code > 0 && signal != SIGABRT)
    {
        text.Append("Adres: ");
        text.AppendHex(reinterpret_cast<std::uintptr_t>(info->si_addr));
        text.Append("\n");
    }
    text.Append("Proces: ");
    text.AppendUnsigned(static_cast<std::uint64_t>(::getpid()));
    text.Append(", wątek: ");
    text.AppendUnsigned(static_cast<std::uint64_t>(::gettid()));
    text.Append("\n\nStos wywołań:\n");
    Write(fd, text);

    void* frames[CrashSignalHandler::kMaxFrames];
    // Records up to kMaxFrames return addresses on the stack; backtrace_symbols_fd writes their
    // names straight to fd without allocating a string array.
    const int count = ::backtrace(frames, CrashSignalHandler::kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);

    if (report != nullptr)
        WriteLogTail(fd, *report);
}

// Loads the published report once, so the file name and the body come from the same slot.
void WriteReport(int signal, const siginfo_t* info)
{
    const PreparedReport* report = g_prepared.current.load(std::memory_order_acquire);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);

    // Room for the folder plus the prefix, time, process id and suffix; the partial name needs 16
    // more bytes for its own suffix.
    char path[CrashSignalHandler::kMaxPathBytes + 64];
    char partialPath[CrashSignalHandler::kMaxPathBytes + 80];
    int fd = -1;
    if (report != nullptr && report->folderLength > 0)
    {
        SignalSafeText name(path, sizeof path);
        name.Append(report->folder, report->folderLength);
        name.Append("/");
        name.Append(CrashSignalHandler::kReportPrefix);
        name.AppendUtcTime(now.tv_sec, true);
        name.Append("-");
        name.AppendUnsigned(static_cast<std::uint64_t>(::getpid()));
        name.Append(CrashSignalHandler::kReportSuffix);
        SignalSafeText partial(partialPath, sizeof partialPath);
        partial.Append(name.Data(), name.Length());
        partial.Append(CrashSignalHandler::kPartialSuffix);
        fd = ::open(partialPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    // Falls back to standard error when no folder is published or the file cannot be created.
    WriteReportBody(fd >= 0 ? fd : STDERR_FILENO, signal, info, report, now.tv_sec);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
    // The file is flushed and closed under its partial name and renamed only afterwards, so a file
    // with the report suffix is always complete. If the rename fails, the file stays under the
    // partial name and nothing is announced.
    if (::rename(partialPath, path) != 0)
        return;
    Write(STDERR_FILENO, "Raport błędu zapisano w pliku ");
    Write(STDERR_FILENO, path);
    Write(STDERR_FILENO, "\n");
}

// The signal's default action ends the program as soon as the handler returns.
void EndWithDefaultAction(int signal)
{
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
    ::raise(signal);
}

// A compare-exchange from 0 to the thread's own id lets exactly one thread write the report.
void HandleCrashSignal(int signal, siginfo_t* info, void*)
{
    const pid_t self = ::gettid();
    pid_t reporting = 0;
    // reporting now holds the id of the thread that won. Other threads sleep until the winner's
    // default action ends the process.
    if (!g_reportingThread.compare_exchange_strong(reporting, self))
    {
        // Another thread writes the report and then ends the process.
        if (reporting != self)
            for (;;)
                ::pause();
        // A second fault while writing the report: end at once.
        EndWithDefaultAction(signal);
        return;
    }
    WriteReport(signal, info);
    EndWithDefaultAction(signal);
}
}

// False when the text does not fit in its buffer with the terminator, or when it holds a NUL; the
// earlier value then stays in use. The same holds for the two setters below.
bool CrashSignalHandler::SetHeader(const QByteArray& utf8)
{
    return Publish([&utf8](PreparedReport& report) {
        return CopyInto(report.header, sizeof report.header, report.headerLength, utf8);
    });
}

bool CrashSignalHandler::SetReportsFolder(const QByteArray& folder)
{
    return Publish([&folder](PreparedReport& report) {
        return CopyInto(report.folder, sizeof report.folder, report.folderLength, folder);
    });
}

bool CrashSignalHandler::SetLogFile(const QByteArray& path)
{
    return Publish([&path](PreparedReport& report) {
        return CopyInto(report.logFile, sizeof report.logFile, report.logFileLength, path);
    });
}

bool CrashSignalHandler::Install(QString& error)
{
    // Under the mutex, so a second call, even from another thread, does nothing and succeeds.
    std::lock_guard lock(g_installation.mutex);
    if (g_installation.installed.load())
        return true;
    // The first backtrace loads the unwinder, which allocates; the handler must not be the first.
    void* frames[1];
    ::backtrace(frames, 1);
    // Only the calling thread gets a stack here. Installation goes on even if this fails, and the
    // handler then runs on the thread's normal stack.
    InstallAltStack();

    struct sigaction action{};
    action.sa_sigaction = HandleCrashSignal;
    // SA_SIGINFO supplies the fault address, SA_ONSTACK uses the thread's alternate stack, and
    // SA_RESETHAND restores the default action as the handler is entered.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kSignals.size(); ++i)
    {
        if (::sigaction(kSignals[i].signal, &action, &g_installation.previous[i]) == 0)
            continue;
        error = QStringLiteral("Nie można ustawić obsługi sygnału %1: %2").arg(QString::fromLatin1(kSignals[i].name), QString::fromLocal8Bit(std::strerror(errno)));
        // Rolls back the signals already changed: a failure at index 2 restores indexes 0 and 1,
        // and nothing is marked installed.
        for (std::size_t j = 0; j < i; ++j)
            ::sigaction(kSignals[j].signal, &g_installation.previous[j], nullptr);
        return false;
    }
    g_installation.installed.store(true);
    return true;
}

// Restores every earlier action, but removes only the calling thread's stack; other threads keep
// theirs until they exit or call RemoveAltStack.
void CrashSignalHandler::Uninstall()
{
    std::lock_guard lock(g_installation.mutex);
    if (!g_installation.installed.load())
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i].signal, &g_installation.previous[i], nullptr);
    g_installation.installed.store(false);
    RemoveAltStack();
}

bool CrashSignalHandler::IsInstalled()
{
    return g_installation.installed.load();
}

// Returns true at once when this thread already has a stack.
bool CrashSignalHandler::InstallAltStack()
{
    if (t_altStack.memory)
        return true;
    // Not cleared: a signal stack needs no initial content, and clearing touched all its pages
    // on every thread that installs one, the main thread at start too.
    auto memory = std::make_unique_for_overwrite<char[]>(kAltStackBytes);
    stack_t stack{};
    stack.ss_sp = memory.get();
    stack.ss_size = kAltStackBytes;
    // On failure the memory is freed with the unique_ptr, and nothing is registered.
    if (::sigaltstack(&stack, nullptr) != 0)
        return false;
    t_altStack.memory = std::move(memory);
    return true;
}

void CrashSignalHandler::RemoveAltStack()
{
    t_altStack.Remove();
}
