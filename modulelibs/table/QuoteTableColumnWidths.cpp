/*
 * Computes and caches the pixel width of each visible column for a model and a font. Of builds a
 * key from the font, the precision and arrow settings, the instruments' ids and comments, and each
 * visible column's field, width and header, and it returns the cached widths while the key is
 * unchanged. A sized column is scaled from the default font size by ScaleOf. An unsized one is
 * fitted by Fitted, which measures the header with a sort arrow against either a sample number or
 * the widest instrument text.
 */
#include "modulelibs/table/QuoteTableColumnWidths.h"

#include "modulelibs/table/QuoteTableFrame.h"
#include "modulelibs/table/QuoteTableModel.h"
#include "modulelibs/table/TableFields.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace
{
// Digits before the point that the simulated market's values reach, with room to spare.
int IntegerDigits(int fieldId)
{
    using namespace TableFields;
    switch (fieldId)
    {
    case kChange:
        return 3;
    case kChangePercent:
        return 2;
    case kVolume:
    case kBidVolume:
    case kAskVolume:
        return 8;
    case kTotalVolume:
        return 9;
    case kTurnover:
        return 11;
    case kTransactions:
        return 6;
    default:
        return 4;
    }
}

int WidestInstrumentText(const QuoteTableModel& model, int fieldId, const QFontMetrics& metrics)
{
    int widest = 0;
    for (const QuoteTableRow& row : model.Rows())
    {
        // Comments come from the row. Other fields are formatted with an empty state and precision
        // -1, so only texts that do not come from the quote state are measured here.
        const QString text = fieldId == TableFields::kComment ? row.comment : TableFields::Text(fieldId, row.asset, {}, -1);
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest;
}

// Text of the same kind at any size scales alike: the ratio of the font's figures to the default's.
double ScaleOf(const QFont& font)
{
    QFont standard = font;
    standard.setPointSize(QuoteTableModel::kDefaultFontSize);
    const QString probe = QStringLiteral("0123456789 Nazwa");
    // Example: a probe 110 pixels wide in the font and 100 at the default size gives a scale of
    // 1.1. The max with 1 keeps a zero-width default from dividing by zero.
    return static_cast<double>(QFontMetrics(font).horizontalAdvance(probe))
           / std::max(1, QFontMetrics(standard).horizontalAdvance(probe));
}
}

QString QuoteTableColumnWidths::SampleText(int fieldId, int pricePrecision, bool offerArrow)
{
    using namespace TableFields;
    const FieldInfo* info = Find(fieldId);
    // Non-numeric fields other than time get an empty sample, so Fitted measures the instruments'
    // texts for them instead.
    if (!info || !IsNumeric(fieldId))
        return fieldId == kTime ? QStringLiteral("88:88:88") : QString();
    const int decimals = info->isPrice && pricePrecision >= 0 ? pricePrecision : info->decimals;
    // Each figure is written as 8. Example: a change field with 2 decimals gives -888.88, and a
    // price field with the arrow on gets the arrow and a space in front.
    QString text = QString(IntegerDigits(fieldId), QLatin1Char('8'));
    if (decimals > 0)
        text += QLatin1Char('.') + QString(decimals, QLatin1Char('8'));
    if (fieldId == kChange || fieldId == kChangePercent)
        text.prepend(QLatin1Char('-'));
    if (fieldId == kChangePercent)
        text += QLatin1Char('%');
    if (fieldId == kPrice && offerArrow)
        text.prepend(QStringLiteral("\u25B2 "));
    return text;
}

QString QuoteTableColumnWidths::KeyOf(const QuoteTableModel& model, const QFont& font) const
{
    QString key = font.key();
    const TableSettings& settings = model.GetSettings();
    // Row ids are never reused, so their sum and count change whenever the instruments do.
    quint64 ids = 0;
    qsizetype comments = 0;
    for (const QuoteTableRow& row : model.Rows())
    {
        ids += row.id;
        // Each comment's length is weighted by its row's id, so a comment that moves to another
        // row also changes the sum.
        comments += row.comment.size() * row.id;
    }
    key += QStringLiteral("|%1|%2|%3|%4|%5")
               .arg(settings.pricePrecision)
               .arg(settings.offerLineIcons)
               .arg(model.Rows().size())
               .arg(ids)
               .arg(comments);
    for (const QuoteTableColumn* column : model.VisibleColumns())
        key += QStringLiteral("|%1:%2:%3").arg(column->fieldId).arg(column->width).arg(model.HeaderOf(*column));
    return key;
}

int QuoteTableColumnWidths::Fitted(const QuoteTableModel& model, const QuoteTableColumn& column, const QFontMetrics& metrics)
{
    // The header leaves room for the sort arrow, so that sorting moves nothing.
    int widest = metrics.horizontalAdvance(model.HeaderOf(column) + QStringLiteral(" \u25B2"));
    const TableSettings& settings = model.GetSettings();
    const QString sample = SampleText(column.fieldId, settings.pricePrecision, settings.offerLineIcons);
    if (!sample.isEmpty())
        widest = std::max(widest, metrics.horizontalAdvance(sample));
    else
        widest = std::max(widest, WidestInstrumentText(model, column.fieldId, metrics));
    // Example: 60 pixels of text with a padding of 3 would give 60 + 6 + 2 = 68.
    return widest + 2 * QuoteTableFrame::kCellPadding + 2;
}

const std::vector<int>& QuoteTableColumnWidths::Of(const QuoteTableModel& model, const QFont& font, int lineRoom)
{
    // The line room is part of the key, since fitted widths include it.
    const QString key = KeyOf(model, font) + QStringLiteral("|%1").arg(lineRoom);
    if (key == m_key)
        return m_widths;
    m_key = key;
    m_widths.clear();
    const QFontMetrics metrics(font);
    const double scale = ScaleOf(font);
    for (const QuoteTableColumn* column : model.VisibleColumns())
    {
        if (column->width > 0)
            m_widths.push_back(std::max(16, static_cast<int>(std::lround(column->width * scale))));
        else
            m_widths.push_back(Fitted(model, *column, metrics) + lineRoom);
    }
    return m_widths;
}
