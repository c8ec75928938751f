/*
 * Parses and formats numbers and folds text for search. Parsing first checks the text with
 * IsDecimalNumber and only then uses Qt's conversion; either ',' or '.' is accepted as the
 * separator. Formatting uses fixed notation and drops the sign of a zero.
 */
#include "platform/base/TextHelper.h"

#include <QFontMetrics>
#include <QLocale>
#include <QStringList>

#include <algorithm>

namespace TextHelper
{
namespace
{
bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Drops the sign of a text that shows zero ("-0", "-0.00").
QString WithoutNegativeZero(const QString& text)
{
    // "-0.00" gives "0.00", while "-0.01" keeps its sign because of the digit '1'.
    if (text.startsWith(u'-') && std::all_of(text.begin() + 1, text.end(), [](QChar c) { return c == u'0' || c == u'.'; }))
        return text.mid(1);
    return text;
}
}

// Accepts an optional sign, digits and at most one '.' or ','. "1,5", ".5" and "5." pass. "1.2.3",
// "-", "", "1e5" and " 1" fail; a second separator makes the count 2 and ends the check.
bool IsDecimalNumber(const QString& text)
{
    int i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    int digits = 0;
    int separators = 0;
    for (; i < text.size(); ++i)
    {
        if (IsDigit(text[i]))
            ++digits;
        else if ((text[i] == u'.' || text[i] == u',') && ++separators == 1)
            continue;
        else
            return false;
    }
    return digits > 0;
}

double ToDouble(const QString& text, bool* ok)
{
    QString number = text.trimmed();
    bool converted = IsDecimalNumber(number);
    double value = 0.0;
    if (converted)
    {
        number.replace(u',', u'.');
        value = number.toDouble(&converted);
        if (!converted)
            value = 0.0;
    }
    if (ok)
        *ok = converted;
    return value;
}

int ParsePrecision(const QString& text)
{
    const QString number = text.trimmed();
    if (!IsDecimalNumber(number))
        return 0;
    // At most one separator exists after the check, so the larger index is its position: "12,345"
    // gives 6 − 2 − 1 = 3.
    const qsizetype separator = std::max(number.indexOf(u'.'), number.indexOf(u','));
    return separator < 0 ? 0 : int(number.size() - separator - 1);
}

int ToInt(const QString& text, bool* ok)
{
    bool converted = false;
    // Out-of-range or non-digit text fails and gives 0.
    const int value = text.trimmed().toInt(&converted, 10);
    if (ok)
        *ok = converted;
    return converted ? value : 0;
}

unsigned ToUInt(const QString& text, bool* ok)
{
    const QString number = text.trimmed();
    // toUInt would wrap a negative number around.
    bool converted = !number.startsWith(u'-');
    // "-0" is rejected too.
    const unsigned value = converted ? number.toUInt(&converted, 10) : 0;
    if (ok)
        *ok = converted;
    return converted ? value : 0;
}

std::optional<std::vector<int>> ToIntList(const QString& text, int count)
{
    // "1,2,3" with count 3 gives {1, 2, 3}; "1,,3" fails because the empty part is not a number,
    // and parts are trimmed by ToInt.
    const QStringList parts = text.split(u',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> values;
    values.reserve(count);
    for (const QString& part : parts)
    {
        bool ok = false;
        values.push_back(ToInt(part, &ok));
        if (!ok)
            return std::nullopt;
    }
    return values;
}

QString ToString(double value)
{
    // Gives the fewest digits that read back as the same double, never in exponent form.
    return WithoutNegativeZero(QString::number(value, 'f', QLocale::FloatingPointShortest));
}

QString ToString(double value, int precision, bool trimZeros)
{
    // Trimming turns "2.500" into "2.5" and "3.000" into "3". The check for '.' keeps "100" from
    // losing its zeros.
    QString text = QString::number(value, 'f', std::clamp(precision, 0, 15));
    if (trimZeros && text.contains(u'.'))
    {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return WithoutNegativeZero(text);
}

QString FoldForSearch(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    // Decomposition splits "ą" into "a" and a combining mark, and the mark is skipped: "Łódź"
    // folds to "lodz".
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
    {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        // The stroke of "ł" is part of the letter, not a mark the normalisation takes off.
        if (c == u'ł' || c == u'Ł')
            folded += QLatin1Char('l');
        else
            folded += c;
    }
    return folded.toCaseFolded();
}

QString AnsiToUnicode(const QByteArray& text)
{
    // Decodes the bytes as UTF-8.
    return QString::fromUtf8(text);
}

QSize GetTextSize(const QString& text, const QFont& font)
{
    // Measured as one line, so line breaks add no height.
    return QFontMetrics(font).size(Qt::TextSingleLine, text);
}
}
