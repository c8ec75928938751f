#pragma once
// How wide a quote table's columns are at the font it is painted in. A column the user sized
// keeps its width at the default font size and grows or shrinks with the font; any other fits
// its header and the widest text it shows: the longest name or ticker of the table's
// instruments, a number of the size the field takes, an offer arrow before a price. The
// widths are remembered until the font, the columns, the instruments or the precision change.

#include <QFont>
#include <QString>

#include <vector>

class QFontMetrics;
class QuoteTableModel;
struct QuoteTableColumn;

class QuoteTableColumnWidths
{
public:
    // The width of each visible column, in the table's order; a fitted column also keeps the
    // room its grid line takes beyond a pixel.
    const std::vector<int>& Of(const QuoteTableModel& model, const QFont& font, int lineRoom = 0);

    // The widest text of a field that does not depend on the instruments (numbers, times).
    static QString SampleText(int fieldId, int pricePrecision, bool offerArrow);
    // The width that fits the column's header and texts in the font.
    static int Fitted(const QuoteTableModel& model, const QuoteTableColumn& column, const QFontMetrics& metrics);

private:
    QString KeyOf(const QuoteTableModel& model, const QFont& font) const;

    QString m_key;
    std::vector<int> m_widths;
};
