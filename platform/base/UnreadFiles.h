#pragma once
// The files the program could not read while it opened something for the user (at start-up:
// window files, a desktop named on the command line, settings, styles, themes, templates), each
// with what became of it, and what of the user's it had to leave out (an alert whose operand no
// longer has a source), so the user is told once, in one message, instead of finding a window, an
// alert or a choice gone with only a line in the log.
//
// What is opened for the user runs inside a Scope. Reports go to the outermost scope open; one
// made outside any scope is only in the log of its reporter. The scope's owner takes the lines
// and shows them. A file reported twice is listed once, with its first outcome.

#include <QString>
#include <QStringList>

namespace UnreadFiles
{
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Whether this scope collects, being the outermost one; an inner scope leaves its reports to
    // the outer one.
    bool IsOutermost() const { return m_outermost; }
    // The lines collected so far, each "- <file>: <outcome>", and forgets them; nothing for an
    // inner scope.
    QStringList Take();
    // What was left out so far, one paragraph per heading (the heading, then its lines, each
    // "- <line>"), and forgets it; nothing for an inner scope.
    QStringList TakeLeftOut();

private:
    bool m_outermost;
};

// outcome says what the program did instead and what it kept, e.g. "okna nie otwarto; plik
// zachowano jako „okno.q4sTab.bak”".
void Report(const QString& file, const QString& outcome);

// Something of the user's left out while it opened, under a heading that says what and why
// (given once for all its lines); a line reported twice under one heading is listed once.
void ReportLeftOut(const QString& heading, const QString& line);

// The outcome of a user's settings file that cannot be read: it is left as it is until the
// settings change, and then kept as a copy.
QString SettingsKeptUntilChanged();
// The outcome of a default settings file beside the program that cannot be read.
QString DefaultSettingsLeft();
// The outcome of the key of the stored passwords that cannot be read: it is never replaced.
QString PasswordsKeyLeft();

// A file name as the messages show it: in quotes, with the system's separators.
QString Quoted(const QString& file);
}
