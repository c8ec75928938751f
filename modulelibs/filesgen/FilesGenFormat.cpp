/*
 * Turns an instrument's data into text for files. The current file holds a header line and one
 * line of the latest figures. The history file holds a header and one line per bar inside a time
 * range. Cells are joined with the caller's separator, each line ends in '\n', and the result is
 * encoded as UTF-8. File names come from the instrument's short name, with characters that cannot
 * appear in a path replaced.
 */
#include "modulelibs/filesgen/FilesGenFormat.h"

#include "platform/modules/SeriesIds.h"

#include <algorithm>

namespace
{
// An empty ticker becomes "instrument". The characters '/', '\\', ':' and control characters below
// 32 become '_', so "A/B" gives "A_B.txt".
QString SafeName(const QString& ticker)
{
    QString name = ticker.isEmpty() ? QStringLiteral("instrument") : ticker;
    for (QChar& c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32)
            c = QLatin1Char('_');
    return name;
}

QString Price(double value)
{
    // Always four decimals, so 12.5 becomes "12.5000".
    return QString::number(value, 'f', 4);
}

QString Date(const QDateTime& time)
{
    return time.date().toString(QStringLiteral("yyyyMMdd"));
}

QString Time(const QDateTime& time)
{
    // For example, a moment at 9:05:07 becomes "090507".
    return time.time().toString(QStringLiteral("HHmmss"));
}

// A header line: a name holding the separator (a space in "Wolumen razem") joins its words with
// '_', so that the header has as many cells as the lines below it.
QString Header(QStringList names, QChar separator)
{
    for (QString& name : names)
        name.replace(separator, QLatin1Char('_'));
    return names.join(separator) + QLatin1Char('\n');
}
}

QString FilesGenFormat::CurrentFileName(const Asset& asset)
{
    return SafeName(asset.GetShortName()) + QStringLiteral(".txt");
}

QString FilesGenFormat::HistoryFileName(const Asset& asset)
{
    return SafeName(asset.GetShortName()) + QStringLiteral("_historia.txt");
}

QByteArray FilesGenFormat::CurrentData(const Asset& asset, const CurrentState& state, QChar separator)
{
    const QDateTime time = state.GetTime().ToQDateTime();
    // Fourteen names, matching the three leading cells plus the eleven series below. The names
    // must stay in the same order as those series.
    const QString header = Header({QStringLiteral("Instrument"), QStringLiteral("Data"), QStringLiteral("Czas"),
                                   QStringLiteral("Kurs"), QStringLiteral("Zmiana%"), QStringLiteral("Wolumen"),
                                   QStringLiteral("Otwarcie"), QStringLiteral("Max"), QStringLiteral("Min"),
                                   QStringLiteral("Odniesienie"), QStringLiteral("Wolumen razem"), QStringLiteral("Obrot"),
                                   QStringLiteral("Kupno"), QStringLiteral("Sprzedaz")},
                                  separator);
    QStringList cells{asset.GetShortName(), Date(time), Time(time)};
    for (const ESeriesID series : {SeriesIds::kPrice, SeriesIds::kChangePercent, SeriesIds::kVolume, SeriesIds::kOpen,
                                   SeriesIds::kHigh, SeriesIds::kLow, SeriesIds::kReference, SeriesIds::kTotalVolume,
                                   SeriesIds::kTurnover, SeriesIds::kBidPrice1, SeriesIds::kAskPrice1})
    {
        const ValueCS* value = state.Find(series);
        // A series without a value yet (no opening before the first transaction) stays empty.
        const bool volume = series == SeriesIds::kVolume || series == SeriesIds::kTotalVolume;
        // The two volumes print with no decimals and every other figure with four. For example,
        // 1500 gives "1500" and 12.5 gives "12.5000".
        cells << (value && value->HasValue() ? QString::number(value->GetDouble(), 'f', volume ? 0 : 4) : QString());
    }
    return (header + cells.join(separator) + QLatin1Char('\n')).toUtf8();
}

bool FilesGenFormat::HasBarsWithin(const std::vector<PriceBar>& bars, const QDateTime& from, const QDateTime& to)
{
    // Both bounds are inclusive. An empty vector gives false.
    return std::any_of(bars.begin(), bars.end(), [&](const PriceBar& bar) {
        const QDateTime time = bar.time.ToQDateTime();
        return time >= from && time <= to;
    });
}

QByteArray FilesGenFormat::History(const Asset& asset, const std::vector<PriceBar>& bars, const QDateTime& from,
                                   const QDateTime& to, QChar separator)
{
    QString text = Header({QStringLiteral("Instrument"), QStringLiteral("Data"), QStringLiteral("Otwarcie"),
                           QStringLiteral("Max"), QStringLiteral("Min"), QStringLiteral("Zamkniecie"), QStringLiteral("Wolumen")},
                          separator);
    for (const PriceBar& bar : bars)
    {
        const QDateTime time = bar.time.ToQDateTime();
        // The bounds are inclusive, as in HasBarsWithin. A bar outside them is skipped rather than
        // ending the loop, so the bars need not be sorted.
        if (time < from || time > to)
            continue;
        // Volume is printed with no decimals and the four prices with four.
        text += QStringList{asset.GetShortName(), Date(time), Price(bar.open), Price(bar.high), Price(bar.low),
                            Price(bar.close), QString::number(bar.volume, 'f', 0)}
                    .join(separator);
        text += QLatin1Char('\n');
    }
    // The header is returned even when no bar falls in the range.
    return text.toUtf8();
}
