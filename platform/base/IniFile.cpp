/*
 * Reads and edits INI files while every other line stays as written. Load and Decode turn bytes
 * into lines and remember the line ending, any final break, a UTF-8 BOM and whether decoding lost
 * anything. Find locates a section and a key with case ignored, and Place changes, inserts or
 * appends a key line. Reads load the file anew on each call. Writes hold one process-wide lock
 * across the load, the edits and an AtomicFile write, so two writers in this process do not lose
 * each other's keys.
 */
#include "platform/base/IniFile.h"

#include "platform/base/AtomicFile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <climits>
#include <mutex>
#include <optional>

namespace
{
// Shared by every IniFile and every path.
std::mutex g_writeLock;

const char kUtf8Bom[] = "\xEF\xBB\xBF";

struct IniText
{
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
    // False when the last line had no break; a write then leaves it without one.
    bool endsWithLineEnd = true;
    bool utf8Bom = false;
    bool exact = true;      // decoded without loss, so it can be written back
};

// Line indexes found by Find, -1 when not found. sectionEnd is an exclusive end: the next header,
// or the line count.
struct Location
{
    qsizetype section = -1;
    qsizetype sectionEnd = -1;
    qsizetype key = -1;
    QString value;
};

// The encoding is chosen from the first bytes: a UTF-8 BOM, a UTF-16 mark in either byte order, or
// a non-zero byte followed by a zero, which is read as UTF-16 little-endian. Anything else is read
// as UTF-8.
void Decode(const QByteArray& bytes, IniText& text)
{
    QStringConverter::Encoding encoding = QStringConverter::Utf8;
    qsizetype skip = 0;
    if (bytes.startsWith(kUtf8Bom))
    {
        skip = 3;
        text.utf8Bom = true;
    }
    else if (bytes.startsWith("\xFF\xFE"))
    {
        encoding = QStringConverter::Utf16LE;
        skip = 2;
    }
    else if (bytes.startsWith("\xFE\xFF"))
    {
        encoding = QStringConverter::Utf16BE;
        skip = 2;
    }
    else if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0)
    {
        encoding = QStringConverter::Utf16LE;
    }

    QStringDecoder decoder(encoding);
    const QByteArray body = bytes.mid(skip);
    const QString content = decoder(body);
    // An odd byte count in UTF-16 leaves half a character, so such a file is not exact even when
    // the decoder reports no error.
    text.exact = !decoder.hasError() && (encoding == QStringConverter::Utf8 || body.size() % 2 == 0);
    if (content.isEmpty())
        return;

    // Only the first break sets the line ending, so a file that mixes endings is written back with
    // that one throughout. Example: "a=1\r\nb=2\n" is written with both breaks as \r\n.
    const qsizetype firstBreak = content.indexOf(QLatin1Char('\n'));
    if (firstBreak > 0 && content[firstBreak - 1] == QLatin1Char('\r'))
        text.lineEnd = QStringLiteral("\r\n");
    text.lines = content.split(QLatin1Char('\n'));
    for (QString& line : text.lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Splitting "a\nb\n" leaves a trailing empty string. It is dropped, and the final break is
    // remembered so that it is written back.
    text.endsWithLineEnd = text.lines.last().isEmpty();
    if (text.endsWithLineEnd)
        text.lines.removeLast();
}

// False only when the file exists and cannot be read; a missing file is an empty text.
bool Load(const QString& path, IniText& text)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Decode(file.readAll(), text);
    return true;
}

// Text after the first ']' is ignored. Example: "[ Net ] ; x" gives "Net".
std::optional<QString> SectionName(const QString& line)
{
    const QString trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (!trimmed.startsWith(QLatin1Char('[')) || close < 0)
        return std::nullopt;
    return trimmed.mid(1, close - 1).trimmed();
}

// The value is trimmed and loses one pair of matching quotes. Example: key = "a b" gives the key
// "key" and the value a b, while a value that is a lone quote is kept as it is.
bool SplitKeyLine(const QString& line, QString& key, QString& value)
{
    const QString trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf(QLatin1Char('='));
    if (equals < 0 || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
        return false;
    key = trimmed.left(equals).trimmed();
    value = trimmed.mid(equals + 1).trimmed();
    if (value.size() >= 2 && value.front() == value.back()
        && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    return true;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Key lines before any header are never matched. Only the first section with the name counts,
// because the next header of any kind ends the search there. Within that section, only the first
// matching key counts.
Location Find(const QStringList& lines, const QString& section, const QString& key)
{
    Location location;
    for (qsizetype index = 0; index < lines.size(); ++index)
    {
        if (const auto name = SectionName(lines[index]))
        {
            if (location.section >= 0)
            {
                location.sectionEnd = index;
                return location;
            }
            if (SameName(*name, section))
                location.section = index;
            continue;
        }
        QString lineKey;
        QString lineValue;
        if (location.section >= 0 && location.key < 0 && SplitKeyLine(lines[index], lineKey, lineValue)
            && SameName(lineKey, key))
        {
            location.key = index;
            location.value = lineValue;
        }
    }
    if (location.section >= 0)
        location.sectionEnd = lines.size();
    return location;
}

std::optional<QString> FindValue(const QString& path, const QString& section, const QString& key)
{
    IniText text;
    if (!Load(path, text))
        return std::nullopt;
    return IniFile::Lookup(text.lines, section, key);
}

bool HasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

bool CanWrite(const QString& section, const QString& key, const QString& value)
{
    if (section.isEmpty() || key.isEmpty() || HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    if (section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')))
        return false;
    return !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';')) && !key.startsWith(QLatin1Char('#'));
}

void Place(QStringList& lines, const QString& section, const QString& key, const QString& value)
{
    const Location location = Find(lines, section, key);
    if (location.key >= 0)
    {
        QString& line = lines[location.key];
        // Keeps everything up to and including the first '=' as written and replaces the rest,
        // quotes and trailing comments included. Example: "Port = 80" set to 81 becomes "Port
        // =81".
        line = line.left(line.indexOf(QLatin1Char('=')) + 1) + value;
        return;
    }
    const QString keyLine = key + QLatin1Char('=') + value;
    if (location.section >= 0)
    {
        // A new key goes after the section's last non-blank line, so blank lines before the next
        // section stay below it. Example: header at 0, "a=1" at 1, a blank line at 2 and the next
        // header at 3 give insertAt 2.
        qsizetype insertAt = location.section + 1;
        for (qsizetype index = insertAt; index < location.sectionEnd; ++index)
            if (!lines[index].trimmed().isEmpty())
                insertAt = index + 1;
        lines.insert(insertAt, keyLine);
        return;
    }
    // A missing section is added at the end, after one blank line unless the text is empty or
    // already ends with a blank line.
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
        lines.append(QString());
    lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines.append(keyLine);
}
}

IniFile::IniFile(const QString& path)
    : m_path(path)
{
}

std::optional<QString> IniFile::Lookup(const QStringList& lines, const QString& section, const QString& key)
{
    // Trimmed to match the trimming that SectionName and SplitKeyLine apply to what they read.
    const Location location = Find(lines, section.trimmed(), key.trimmed());
    if (location.key < 0)
        return std::nullopt;
    return location.value;
}

// A file that cannot be read gives the default, as a missing key does.
QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    return FindValue(m_path, section, key).value_or(defaultValue);
}

int IniFile::ReadInt(const QString& section, const QString& key, int defaultValue) const
{
    const std::optional<QString> value = FindValue(m_path, section, key);
    if (!value)
        return defaultValue;

    // Takes an optional sign, then ASCII digits only, and stops at the first other character. The
    // result is clamped to the int range; -INT_MIN is one more than INT_MAX, so INT_MIN itself can
    // be read. Example: "12ab" gives 12, "99999999999" gives INT_MAX, and "x" gives 0, not the
    // default.
    qsizetype index = 0;
    const bool negative = value->startsWith(QLatin1Char('-'));
    if (negative || value->startsWith(QLatin1Char('+')))
        index = 1;
    const qint64 limit = negative ? -qint64(INT_MIN) : qint64(INT_MAX);
    qint64 number = 0;
    for (; index < value->size() && value->at(index).isDigit() && value->at(index).unicode() < 128; ++index)
        number = std::min(number * 10 + value->at(index).digitValue(), limit);
    return static_cast<int>(negative ? -number : number);
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    return WriteStrings(section, {{key, value}});
}

// Every pair is checked before the lock is taken, so one invalid pair means none is written.
bool IniFile::WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& values)
{
    const QString sectionName = section.trimmed();
    for (const auto& [key, value] : values)
        if (!CanWrite(sectionName, key.trimmed(), value))
            return false;

    std::lock_guard guard(g_writeLock);
    IniText text;
    // A file that was not decoded exactly is never written back. A missing file starts empty.
    if (!Load(m_path, text) || !text.exact)
        return false;
    const QStringList before = text.lines;
    for (const auto& [key, value] : values)
        Place(text.lines, sectionName, key.trimmed(), value);
    // When nothing changed and the file exists, nothing is written. With an empty list and a
    // missing file, an empty file is still created.
    if (text.lines == before && QFile::exists(m_path))
        return true;

    // The content is always UTF-8, and the BOM is written only if the file had one.
    QByteArray content = text.utf8Bom ? QByteArray(kUtf8Bom) : QByteArray();
    content += text.lines.join(text.lineEnd).toUtf8();
    if (text.endsWithLineEnd)
        content += text.lineEnd.toUtf8();
    // No error text is asked for, so AtomicFile logs the reason itself when it fails.
    return AtomicFile::Write(m_path, content);
}

// Uses the same decoding as WriteStrings, so true means a write would not be refused for the
// file's content. A missing file counts as rewritable.
bool IniFile::IsRewritable(QString* why) const
{
    QFile file(m_path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
    {
        if (why)
            *why = QStringLiteral("nie można go odczytać (%1)").arg(file.errorString());
        return false;
    }
    IniText text;
    Decode(file.readAll(), text);
    if (!text.exact && why)
        *why = QStringLiteral("nie jest tekstem w UTF-8 ani UTF-16");
    return text.exact;
}

// A missing file and one that cannot be read both give an empty list.
QStringList IniFile::ReadLines() const
{
    IniText text;
    return Load(m_path, text) ? text.lines : QStringList();
}
