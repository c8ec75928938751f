/*
 * Keeps one row per entry of m_order, which is a rearrangement of the fixed kFields table; each
 * row looks up its label and decimals in that table by series. Each absorbed state is compared
 * field by field with the previous one to mark rises and falls in m_trends, and then replaces it.
 * The row order and the selection are written to the session, and a stored order is taken back
 * only when it holds exactly the same series.
 */
#include "modulelibs/details/DetailsWindow.h"

#include "platform/settings/Settings.h"
#include "styles/engine/StyleBase.h"

#include <algorithm>

namespace
{
// One row's figure: the series it reads, its label as UTF-8 text, and the number of decimals it is
// printed with.
struct Field
{
    ESeriesID series;
    const char* label;
    int decimals;
};

// The rows in their default order. The constructor copies these series into m_order, moves only
// swap them, and loading accepts only a rearrangement of them, so FindField always finds a row's
// field.
const Field kFields[] = {
    {SeriesIds::kPrice, "Kurs", 2},
    {SeriesIds::kChange, "Zmiana", 2},
    {SeriesIds::kChangePercent, "Zmiana %", 2},
    {SeriesIds::kVolume, "Wolumen", 0},
    {SeriesIds::kTotalVolume, "Wolumen razem", 0},
    {SeriesIds::kTurnover, "Obrót", 0},
    {SeriesIds::kTransactions, "Liczba transakcji", 0},
    {SeriesIds::kOpen, "Otwarcie", 2},
    {SeriesIds::kHigh, "Maksimum", 2},
    {SeriesIds::kLow, "Minimum", 2},
    {SeriesIds::kReference, "Odniesienie", 2},
    {SeriesIds::kBidPrice1, "Kupno", 2},
    {SeriesIds::kBidVolume1, "Wolumen kupna", 0},
    {SeriesIds::kAskPrice1, "Sprzedaż", 2},
    {SeriesIds::kAskVolume1, "Wolumen sprzedaży", 0},
    {SeriesIds::kTheoreticalOpen, "TKO", 2},
    {SeriesIds::kTheoreticalVolume, "TWO", 0},
    {SeriesIds::kOpenInterest, "LOP", 0},
    {SeriesIds::kUpperPriceBand, "Widełki górne", 2},
    {SeriesIds::kLowerPriceBand, "Widełki dolne", 2},
};

// Linear search; null for a series that is not in the table.
const Field* FindField(ESeriesID series)
{
    for (const Field& field : kFields)
        if (field.series == series)
            return &field;
    return nullptr;
}
}

DetailsWindow::DetailsWindow(ConsumerBase& consumer, const std::shared_ptr<StyleBase>& style, QWidget* parent)
    : PrintableFeedWindow(consumer, style, 2, parent)
{
    for (const Field& field : kFields)
        m_order.push_back(field.series);
}

void DetailsWindow::MoveSelectedRow(int step)
{
    // Both the selected row and the target must lie in [0, RowCount()). For example, with 20 rows,
    // selection 0 and step -1 give target -1, and nothing moves. Selection 5 and step 1 swap rows
    // 5 and 6, and the selection follows to 6.
    const int target = m_selected + step;
    if (m_selected < 0 || m_selected >= RowCount() || target < 0 || target >= RowCount())
        return;
    std::swap(m_order[m_selected], m_order[target]);
    m_selected = target;
}

void DetailsWindow::ForgetInstrumentData()
{
    // A default-constructed state becomes the baseline, so the next instrument's first figures are
    // compared with it and not with the previous instrument's.
    m_state = CurrentState();
    m_trends.clear();
}

void DetailsWindow::Absorb(FeedLink::Batch&& batch)
{
    // A batch without a state changes nothing here.
    if (batch.state)
        AbsorbState(*batch.state);
}

void DetailsWindow::AbsorbState(const CurrentState& state)
{
    // Trends are cleared first, so a field missing or valueless in either state shows no trend
    // rather than an old one.
    m_trends.clear();
    for (const Field& field : kFields)
    {
        const ValueCS* before = m_state.Find(field.series);
        const ValueCS* after = state.Find(field.series);
        if (before && after && before->HasValue() && after->HasValue())
        {
            // An exact difference of doubles. For example, 10.50 then 10.60 gives 1, an equal
            // value gives 0, and a lower one gives -1.
            const double change = state.GetDouble(field.series) - m_state.GetDouble(field.series);
            m_trends[field.series] = change > 0 ? 1 : change < 0 ? -1 : 0;
        }
    }
    // Stored only after the comparison, so the next batch is measured against these figures.
    m_state = state;
}

QStringList DetailsWindow::Header() const
{
    return {GetAsset().GetShortName(), QStringLiteral("Wartość")};
}

QStringList DetailsWindow::Row(int index) const
{
    // A value-less figure shows "-". For example, a price of 12.3 with 2 decimals shows "12.30".
    const Field* field = FindField(m_order[index]);
    const ValueCS* value = m_state.Find(field->series);
    const QString text = value && value->HasValue() ? QString::number(m_state.GetDouble(field->series), 'f', field->decimals)
                               : QStringLiteral("-");
    return {QString::fromUtf8(field->label), text};
}

int DetailsWindow::RowTrend(int index) const
{
    // Rows without an entry count as unchanged (0).
    const auto trend = m_trends.find(m_order[index]);
    return trend == m_trends.end() ? 0 : trend->second;
}

bool DetailsWindow::ColoursChanges() const
{
    return StyleParams().Current().GetValue(StyleDetails::ParamChoice) != 0;
}

void DetailsWindow::OnRowClicked(int row)
{
    // A click past the last row leaves the selection as it was.
    if (row < RowCount())
        m_selected = row;
}

void DetailsWindow::SaveOwnState(Settings& node) const
{
    // The series ids are written as decimal numbers joined by commas, in row order.
    QStringList order;
    for (ESeriesID series : m_order)
        order << QString::number(series);
    node["RowOrder"] = order.join(QLatin1Char(','));
    node["SelectedRow"] = static_cast<std::int32_t>(m_selected);
}

void DetailsWindow::LoadOwnState(const Settings& node)
{
    // Only an order that names every field once is taken; anything else keeps the default.
    std::vector<ESeriesID> order;
    // Empty parts are dropped. A part that is not a number becomes 0 through toInt.
    for (const QString& part : node["RowOrder"].ToString().split(QLatin1Char(','), Qt::SkipEmptyParts))
        order.push_back(part.toInt());
    // Comparing sorted copies accepts any permutation of the current series. An id that is
    // missing, extra, repeated or unknown makes the copies differ.
    std::vector<ESeriesID> sorted = order;
    std::vector<ESeriesID> expected = m_order;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    if (sorted == expected)
        m_order = order;
    // With 20 rows, a stored 25 becomes 19 and a stored -3 becomes 0.
    m_selected = std::clamp(node["SelectedRow"].ToInt(), 0, RowCount() - 1);
}
