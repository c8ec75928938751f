#include "platform/base/UnreadFiles.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/base/SafeCriticalSection.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <utility>

namespace
{
// Reports may come from a module's thread while the main thread opens or closes a scope.
struct Collected
{
    SafeCriticalSection lock{QStringLiteral("UnreadFiles")};
    int depth = 0;
    QStringList lines;
    QSet<QString> files;
    // The headings in the order first reported, each with its lines.
    QStringList headings;
    QHash<QString, QStringList> leftOut;

    void Clear()
    {
        lines.clear();
        files.clear();
        headings.clear();
        leftOut.clear();
    }
};

Collected& State()
{
    static Collected state;
    return state;
}
}

UnreadFiles::Scope::Scope()
{
    Collected& state = State();
    SafeAutoLock lock(state.lock, "UnreadFiles::Scope::Scope", "UnreadFiles");
    m_outermost = state.depth++ == 0;
    if (m_outermost)
        state.Clear();
}

UnreadFiles::Scope::~Scope()
{
    Collected& state = State();
    SafeAutoLock lock(state.lock, "UnreadFiles::Scope::~Scope", "UnreadFiles");
    --state.depth;
    if (m_outermost)
        state.Clear();
}

QStringList UnreadFiles::Scope::Take()
{
    if (!m_outermost)
        return {};
    Collected& state = State();
    SafeAutoLock lock(state.lock, "UnreadFiles::Scope::Take", "UnreadFiles");
    QStringList lines;
    lines.swap(state.lines);
    return lines;
}

QStringList UnreadFiles::Scope::TakeLeftOut()
{
    if (!m_outermost)
        return {};
    Collected& state = State();
    SafeAutoLock lock(state.lock, "UnreadFiles::Scope::TakeLeftOut", "UnreadFiles");
    QStringList paragraphs;
    for (const QString& heading : std::as_const(state.headings))
        paragraphs << heading + QLatin1Char('\n') + state.leftOut.value(heading).join(QLatin1Char('\n'));
    state.headings.clear();
    state.leftOut.clear();
    return paragraphs;
}

void UnreadFiles::ReportLeftOut(const QString& heading, const QString& line)
{
    Collected& state = State();
    SafeAutoLock lock(state.lock, "UnreadFiles::ReportLeftOut", "UnreadFiles");
    if (state.depth == 0)
        return;
    const QString item = QStringLiteral("- ") + line;
    QStringList& lines = state.leftOut[heading];
    if (lines.isEmpty())
        state.headings << heading;
    if (!lines.contains(item))
        lines << item;
}

void UnreadFiles::Report(const QString& file, const QString& outcome)
{
    Collected& state = State();
    SafeAutoLock lock(state.lock, "UnreadFiles::Report", "UnreadFiles");
    const QString key = QDir::cleanPath(file);
    if (state.depth == 0 || state.files.contains(key))
        return;
    state.files.insert(key);
    state.lines << QStringLiteral("- %1: %2").arg(Quoted(file), outcome);
}

QString UnreadFiles::SettingsKeptUntilChanged()
{
    return QStringLiteral("użyto ustawień domyślnych; plik zostaje bez zmian, a gdy ustawienia zostaną zmienione, "
                          "zostanie zachowany jako kopia z końcówką \".bak\"");
}

QString UnreadFiles::DefaultSettingsLeft()
{
    return QStringLiteral("użyto ustawień wbudowanych w program; plik zostaje bez zmian");
}

QString UnreadFiles::PasswordsKeyLeft()
{
    return QStringLiteral("zapisanych haseł nie odczytano; plik zostaje bez zmian: przywróć go albo usuń i wpisz hasła "
                          "ponownie");
}

QString UnreadFiles::Quoted(const QString& file)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(file));
}
