#include "platform/base/UnreadFiles.h"

#include "platform/base/SafeAutoLock.h"
#include "platform/base/SafeCriticalSection.h"

#include <QDir>
#include <QSet>

namespace
{
// Reports may come from a module's thread while the main thread opens or closes a scope.
struct Collected
{
    SafeCriticalSection lock{QStringLiteral("UnreadFiles")};
    int depth = 0;
    QStringList lines;
    QSet<QString> files;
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
    {
        state.lines.clear();
        state.files.clear();
    }
}

UnreadFiles::Scope::~Scope()
{
    Collected& state = State();
    SafeAutoLock lock(state.lock, "UnreadFiles::Scope::~Scope", "UnreadFiles");
    --state.depth;
    if (m_outermost)
    {
        state.lines.clear();
        state.files.clear();
    }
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
