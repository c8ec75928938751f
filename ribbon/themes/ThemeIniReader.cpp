/*
 * Reads colours from a theme's ini file and keeps the first failure as an error text prefixed with
 * the file's path.
 */
#include "ribbon/themes/ThemeIniReader.h"

#include <QFile>

#include <algorithm>

namespace
{
// "#RRGGBB". Every theme colour is checked at start, so without a regular expression.
bool IsRgbText(const QString& value)
{
    const auto hexDigit = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F') || (u >= u'a' && u <= u'f');
    };
    // "#1a2B3c" passes. "#12345" fails on length, and "123456#" fails on its first character.
    return value.size() == 7 && value.front() == QLatin1Char('#') && std::all_of(value.cbegin() + 1, value.cend(), hexDigit);
}
}

ThemeIniReader::ThemeIniReader(const QString& path)
    : m_file(path)
{
    QFile file(path);
    // An unreadable file records the error and leaves the lines empty, so each later Color call
    // returns an invalid colour.
    if (!file.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("the file cannot be read"));
    else
        m_lines = m_file.ReadLines();
}

QColor ThemeIniReader::Color(const QString& section, const QString& key)
{
    // After any failure, Color returns an invalid colour without doing the lookup.
    if (HasError())
        return {};
    const QString value = IniFile::Lookup(m_lines, section, key).value_or(QString());
    if (value.isEmpty())
    {
        Fail(QStringLiteral("[%1] has no %2").arg(section, key));
        return {};
    }
    if (!IsRgbText(value))
    {
        Fail(QStringLiteral("[%1] %2 is not a colour #RRGGBB: %3").arg(section, key, value));
        return {};
    }
    return QColor(value);
}

void ThemeIniReader::Fail(const QString& reason)
{
    // Only the first reason is kept; later failures leave it as it is.
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1: %2").arg(m_file.Path(), reason);
}
