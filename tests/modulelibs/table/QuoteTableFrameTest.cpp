#include "modulelibs/table/QuoteTableColumnWidths.h"
#include "modulelibs/table/QuoteTableFrame.h"
#include "modulelibs/table/TableFields.h"
#include "platform/base/ColorRef.h"
#include "platform/base/ColourContrast.h"
#include "platform/modules/SeriesIds.h"
#include "styles/engine/DefaultStyles.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleKinds.h"
#include "styles/engine/StyleTable.h"
#include "styles/engine/StyleTextField.h"
#include "styles/engine/StylesContainer.h"
#include "tests/support/ui/PaintedLines.h"
#include "tests/support/ui/TestApplication.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace
{
constexpr std::int64_t kNow = 1'000'000;

class QuoteTableFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication::Ensure();
        for (int i = 0; i < 12; ++i)
        {
            const QString ticker = QStringLiteral("T%1").arg(i);
            m_assets.emplace_back(nullptr, QStringLiteral("PL") + ticker, ticker, ticker + QStringLiteral(" SA"), QStringLiteral("GPW"));
        }
        m_model.SetInstruments(m_assets);
        m_model.SetStyle(m_style);
        for (int i = 0; i < 12; ++i)
            Quote(i, 100.0 + i, kNow - 5000);
    }

    void Quote(int index, double price, std::int64_t at)
    {
        CurrentState state;
        state.Set(SeriesIds::kPrice, price);
        state.Set(SeriesIds::kChange, price - 100.0);
        state.Set(SeriesIds::kBidPrice1, price - 0.01);
        state.Set(SeriesIds::kAskPrice1, price + 0.01);
        m_model.ApplyQuote(m_assets[index], state, at);
    }

    QuoteTableFrame::View View(std::int64_t now) const
    {
        QuoteTableFrame::View view;
        view.size = QSize(700, 200);
        view.headerHeight = 20;
        view.tableWidth = 680;
        view.lineHeight = 18;
        view.font = QApplication::font();
        QuoteTableColumnWidths widths;
        view.columnWidths = widths.Of(m_model, view.font);
        view.style = m_style.get();
        view.highlightMs = 1000;
        view.nowMs = now;
        view.background = QApplication::palette().window();
        return view;
    }

    // Paints the frame into the picture within the region alone, as a window's paint is clipped.
    static void PaintOn(QImage& picture, const QuoteTableFrame& frame, const QRegion& region)
    {
        QPainter painter(&picture);
        painter.setClipRegion(region);
        frame.Paint(painter, region);
    }

    // A colour the table never paints, which shows where it painted nothing.
    static QImage Blank()
    {
        QImage picture(QSize(700, 200), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::magenta);
        return picture;
    }

    // What a frame that paints everything anew shows now.
    QImage Fresh(std::int64_t now) const
    {
        QuoteTableFrame fresh;
        QImage picture = Blank();
        PaintOn(picture, fresh, fresh.Update(m_model, View(now)));
        return picture;
    }

    std::shared_ptr<StyleBase> m_style = StyleKinds::DefaultStyle(StyleTable::Type);
    std::vector<Asset> m_assets;
    QuoteTableModel m_model;
};

// How a cell shows: its background (its most common colour inside the grid lines) and its
// text's colour (the colour that stands out most from it); no text leaves the background.
struct PaintedCell
{
    QColor back;
    QColor text;
    int textPixels = 0;
};

PaintedCell CellOf(const QImage& picture, const QRect& cell)
{
    const QRect inside = cell.adjusted(1, 1, -2, -2);
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    PaintedCell painted;
    painted.back = QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                              return a.second < b.second;
                          })->first);
    painted.text = painted.back;
    for (const auto& [colour, count] : counts)
    {
        if (QColor(colour) == painted.back)
            continue;
        painted.textPixels += count;
        if (ColourContrast::Ratio(QColor(colour), painted.back) > ColourContrast::Ratio(painted.text, painted.back))
            painted.text = QColor(colour);
    }
    return painted;
}

struct OwnStyleCase
{
    const char* name;
    DefaultStyles::Look table;
    // The part's text-field style is of the other look.
    DefaultStyles::Look part;
    int kind;
    ChangeHighlight::Mode mode;
};

std::shared_ptr<StyleBase> DefaultStyleOf(const std::vector<std::shared_ptr<StyleBase>>& styles, StyleType type,
                                          DefaultStyles::Look look)
{
    const auto found = std::find_if(styles.begin(), styles.end(), [&](const std::shared_ptr<StyleBase>& style) {
        return style->GetName() == DefaultStyles::Name(type, look);
    });
    return found == styles.end() ? nullptr : *found;
}
}

// A frame that repaints only what changed must show what a whole repaint shows, whatever
// changed: quotes (rising and falling), highlights that run out, the selection, a note, the
// offer lines and the scrolling.
TEST_F(QuoteTableFrameTest, RepaintingWhatChangedShowsWhatAWholeRepaintShows)
{
    QuoteTableFrame frame;
    const QRegion first = frame.Update(m_model, View(kNow));
    ASSERT_EQ(first, QRegion(QRect(0, 0, 700, 200)));
    QImage picture = Blank();
    PaintOn(picture, frame, first);
    // The window paints opaquely: every pixel of a whole paint is the table's.
    bool covered = true;
    for (int y = 0; y < picture.height(); ++y)
    {
        for (int x = 0; x < picture.width(); ++x)
            covered = covered && picture.pixelColor(x, y) != QColor(Qt::magenta);
    }
    EXPECT_TRUE(covered);
    const QuoteTableRow& third = m_model.Rows()[2];
    const std::vector<std::pair<const char*, std::function<std::int64_t()>>> changes = {
        {"a rise and a fall", [&] { Quote(1, 105.0, kNow); Quote(4, 90.0, kNow); return kNow; }},
        {"the highlights run out", [&] { return kNow + 2000; }},
        {"a row selected", [&] { m_model.Select(third.id, TableFields::kPrice); return kNow + 2000; }},
        {"a note", [&] { m_model.SetComment(third.id, QStringLiteral("do obserwacji")); return kNow + 2000; }},
        {"offer lines", [&] { m_model.SetOfferLines(third.id, 2); return kNow + 2000; }},
        {"a column's width", [&] { m_model.SetColumnWidth(TableFields::kName, 140); return kNow + 2000; }},
    };
    for (const auto& [what, change] : changes)
    {
        const std::int64_t now = change();
        PaintOn(picture, frame, frame.Update(m_model, View(now)));
        EXPECT_EQ(picture, Fresh(now)) << what;
    }
}

TEST_F(QuoteTableFrameTest, AQuoteFormatsAndRepaintsOnlyItsOwnChangedCells)
{
    // Changed cells lit in the rise and fall colours: the rest of the row stays as it was.
    m_style->SetValue(StyleTable::ParamColouringMode, 1);
    QuoteTableFrame frame;
    QImage picture = Blank();
    PaintOn(picture, frame, frame.Update(m_model, View(kNow)));
    EXPECT_EQ(frame.Format(m_model, View(kNow)), 0);
    EXPECT_TRUE(frame.Update(m_model, View(kNow)).isEmpty());

    Quote(3, 120.0, kNow);
    EXPECT_EQ(frame.Format(m_model, View(kNow)), 1);
    const QRegion changed = frame.Update(m_model, View(kNow));
    ASSERT_FALSE(changed.isEmpty());
    // The fourth row, below the header: its prices, not its ticker, nor any other row.
    const int rowTop = 20 + 3 * 18;
    EXPECT_EQ(changed.boundingRect().top(), rowTop);
    EXPECT_EQ(changed.boundingRect().bottom(), rowTop + 17);
    EXPECT_FALSE(changed.contains(QPoint(10, rowTop + 5)));
    PaintOn(picture, frame, changed);
    EXPECT_EQ(picture, Fresh(kNow));
}

// Bold is wider than the plain font: a changed value drawn in bold is measured in bold, so it
// never runs past its cell; where the bold does not fit, it ends in "…".
TEST_F(QuoteTableFrameTest, AChangedValueInBoldStaysInsideItsCell)
{
    m_style->SetValue(StyleTable::ParamBoldChanges, 1);
    Quote(3, 188.88, kNow);
    const QuoteTableRow& row = m_model.Rows()[3];
    const auto columns = m_model.VisibleColumns();
    const auto change = std::find_if(columns.begin(), columns.end(), [](const auto* column) { return column->fieldId == TableFields::kChange; });
    ASSERT_NE(change, columns.end());
    const auto index = static_cast<std::size_t>(change - columns.begin());
    const QString text = TableFields::Text(TableFields::kChange, row.asset, row.state, m_model.GetSettings().pricePrecision);
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int plainWidth = QFontMetrics(QApplication::font()).horizontalAdvance(text);
    const int boldWidth = QFontMetrics(bold).horizontalAdvance(text);
    ASSERT_GT(boldWidth, plainWidth);
    for (const int width : {plainWidth, boldWidth})
    {
        SCOPED_TRACE(width);
        QuoteTableFrame::View view = View(kNow);
        view.size = QSize(3000, 200);
        view.tableWidth = 3000;
        view.columnWidths[index] = width + 2 * QuoteTableFrame::kCellPadding;
        QuoteTableFrame frame;
        frame.Update(m_model, view);
        const QString shown = frame.ShownText(row.id, index);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(shown), width) << shown.toStdString();
        EXPECT_EQ(shown == text, width == boldWidth) << shown.toStdString();
    }
}

// Every width the style offers (1 to 7) shows as that many pixels, for horizontal and vertical
// lines alike: a row's line lies inside the row, so the next row's backgrounds leave it whole.
TEST_F(QuoteTableFrameTest, GridLinesShowAsWideAsTheirPen)
{
    const QColor penColour(1, 254, 3);
    const QuoteTableFrame::View view = View(kNow);
    const int firstColumnMiddle = view.columnWidths.front() / 2;
    const int firstRowMiddle = view.headerHeight + view.lineHeight / 2;
    for (int width = 1; width <= 7; ++width)
    {
        for (const bool horizontal : {true, false})
        {
            SCOPED_TRACE(testing::Message() << "width " << width << (horizontal ? " horizontal" : " vertical"));
            LogPen pen;
            pen.lopnWidth = Point{width, 0};
            pen.lopnColor = ColorRef::FromRgb(1, 254, 3);
            m_style->SetGdiObject(StyleTable::ParamGridPen, GdiObject(pen));
            m_style->SetValue(StyleTable::ParamHorizontalGrid, horizontal ? 1 : 0);
            m_style->SetValue(StyleTable::ParamVerticalGrid, horizontal ? 0 : 1);
            const QImage picture = Fresh(kNow);
            const std::vector<int> runs = horizontal ? PaintedLines::Down(picture, firstColumnMiddle, penColour)
                                                     : PaintedLines::Across(picture, firstRowMiddle, penColour);
            ASSERT_GE(runs.size(), 3u);
            for (const int run : runs)
                EXPECT_EQ(run, width);
        }
    }
}

// A part of the table (its "Kurs" column or an instrument) given a text-field style of another
// shipped look than the table's: a changed price of it is lit in that style's colours, as its
// text is, so every text of the changed row reads on its background (at least 4.5:1) while the
// highlight holds and while it fades; the table's row colour under a light style's text was 1.08:1.
TEST_F(QuoteTableFrameTest, AChangedCellOfAPartWithAStyleOfItsOwnReadsOnItsHighlight)
{
    using Look = DefaultStyles::Look;
    using Mode = ChangeHighlight::Mode;
    const OwnStyleCase cases[] = {
        {"light column on a dark table, rows lit", Look::Dark, Look::Light, QuoteTableModel::kColumn, Mode::Rows},
        {"dark column on a light table, rows lit", Look::Light, Look::Dark, QuoteTableModel::kColumn, Mode::Rows},
        {"light column on a silver table, rows lit", Look::Silver, Look::Light, QuoteTableModel::kColumn, Mode::Rows},
        {"dark column on a silver table, rows lit", Look::Silver, Look::Dark, QuoteTableModel::kColumn, Mode::Rows},
        {"silver column on a dark table, rows lit", Look::Dark, Look::Silver, QuoteTableModel::kColumn, Mode::Rows},
        {"silver column on a light table, rows lit", Look::Light, Look::Silver, QuoteTableModel::kColumn, Mode::Rows},
        {"light instrument on a dark table, rows lit", Look::Dark, Look::Light, QuoteTableModel::kInstrument, Mode::Rows},
        {"dark instrument on a light table, rows lit", Look::Light, Look::Dark, QuoteTableModel::kInstrument, Mode::Rows},
        {"light column on a dark table, rises and falls", Look::Dark, Look::Light, QuoteTableModel::kColumn, Mode::RiseFall},
        {"dark column on a light table, rises and falls", Look::Light, Look::Dark, QuoteTableModel::kColumn, Mode::RiseFall},
    };
    const std::vector<std::shared_ptr<StyleBase>> defaults = DefaultStyles::Create();
    for (const OwnStyleCase& entry : cases)
    {
        const std::shared_ptr<StyleBase> table = DefaultStyleOf(defaults, StyleTable::Type, entry.table);
        const std::shared_ptr<StyleBase> part = DefaultStyleOf(defaults, StyleTextField::Type, entry.part);
        ASSERT_TRUE(table && part);
        const int partId = StylesContainer::Instance().AddStyle(part);
        ASSERT_GT(partId, 0);
        for (const bool fading : {false, true})
        {
            SCOPED_TRACE(testing::Message() << entry.name << (fading ? ", fading" : ", held"));
            m_style = table;
            m_style->SetValue(StyleTable::ParamColouringMode, static_cast<int>(entry.mode));
            m_style->SetValue(StyleTable::ParamAnimate, fading ? 1 : 0);
            m_style->SetValue(StyleTable::ParamOption6, 0);
            m_model.SetStyle(m_style);
            m_model.ResetTdsParams(0);
            Quote(3, 103.0, kNow - 5000);
            const std::uint32_t changedRow = m_model.Rows()[3].id;
            m_model.Select(entry.kind == QuoteTableModel::kInstrument ? changedRow : 0, TableFields::kPrice);
            ASSERT_TRUE(m_model.SetFieldStyle(entry.kind, partId));
            m_model.ApplyFieldStyle();
            m_model.Select(0, 0);
            // Risen a fifth of the highlight's time ago: a fading highlight shows at four fifths.
            Quote(3, 120.0, kNow - 200);

            QuoteTableFrame::View view = View(kNow);
            // Texts without smoothing show their colour whole.
            view.font.setStyleStrategy(QFont::NoAntialias);
            QuoteTableFrame frame;
            QImage picture = Blank();
            PaintOn(picture, frame, frame.Update(m_model, view));

            const int rowTop = view.headerHeight + 3 * view.lineHeight;
            const auto columns = m_model.VisibleColumns();
            bool priceRead = false;
            int x = 0;
            for (std::size_t i = 0; i < columns.size() && x < view.tableWidth; ++i)
            {
                const QRect cell(x, rowTop, std::min(view.columnWidths[i], view.tableWidth - x), view.lineHeight);
                x += view.columnWidths[i];
                const PaintedCell painted = CellOf(picture, cell);
                if (painted.textPixels == 0)
                    continue;
                priceRead = priceRead || columns[i]->fieldId == TableFields::kPrice;
                EXPECT_GE(ColourContrast::Ratio(painted.text, painted.back), ColourContrast::kReadable)
                    << "field " << columns[i]->fieldId << ": " << painted.text.name().toStdString() << " on "
                    << painted.back.name().toStdString();
            }
            EXPECT_TRUE(priceRead);
        }
        StylesContainer::Instance().RemoveStyle(partId);
    }
}
