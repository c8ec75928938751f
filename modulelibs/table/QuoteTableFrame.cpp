/*
 * Turns a quote table model and a view into painted rows in two stages. Format shapes the cell
 * texts of each visible row once per row version and keeps them in m_texts, with caches of shaped
 * strings; all of these are cleared when the texts' look (columns, widths, fonts, precision, bold)
 * changes. Update then builds the table look and each row's colours, compares them with the
 * previous frame and returns the region to repaint. Paint draws only what that region touches,
 * from the stored look and rows, and ShownText and ShownCaption report the texts as painted.
 */
#include "modulelibs/table/QuoteTableFrame.h"

#include "modulelibs/table/GlyphBatches.h"
#include "modulelibs/table/TableFields.h"
#include "platform/base/ColorRef.h"
#include "platform/base/FittedText.h"
#include "platform/base/GridLine.h"
#include "platform/modules/SeriesIds.h"
#include "styles/engine/GdiObject.h"
#include "styles/engine/StyleTable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <unordered_set>

namespace
{

QColor Colour(int value, const QColor& fallback)
{
    return ColorRef(static_cast<quint32>(value)).ToQColor(fallback);
}

// The colour a part `strength` of the way from `from` to `to`.
QColor Blend(const QColor& from, const QColor& to, double strength)
{
    if (strength >= 1.0)
        return to;
    if (strength <= 0.0)
        return from;
    const QRgb a = from.rgb();
    const QRgb b = to.rgb();
    // Each channel is rounded to nearest. Example: strength 0.25 from 0 to 200 gives 50. Only red,
    // green and blue are mixed, so the result is opaque.
    const auto mix = [strength](int x, int y) { return static_cast<int>(x + (y - x) * strength + 0.5); };
    return QColor(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
}

// Where a line in the rectangle starts and where its base line lies, vertically centred.
QPoint TextOrigin(int ascent, int descent, const QRect& rect, int width, bool right)
{
    // Right-aligned text ends on the rectangle's last pixel. Example: top 10, height 20, ascent 12
    // and descent 4 put the base line at 10 + (20 + 12 - 4) / 2 = 24.
    const int x = right ? rect.right() + 1 - width : rect.left();
    return QPoint(x, rect.top() + (rect.height() + ascent - descent) / 2);
}

void DrawFitted(QPainter& painter, const QFontMetrics& metrics, const QRect& rect, const QString& shown, int width, bool right)
{
    if (!shown.isEmpty())
        painter.drawText(TextOrigin(metrics.ascent(), metrics.descent(), rect, width, right), shown);
}

QFont BoldOf(QFont font)
{
    font.setBold(true);
    return font;
}

// The glyphs of one line, with the base line at 0, and its width.
QList<QGlyphRun> Shape(const QFont& font, const QString& text, int* width)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    *width = qRound(line.horizontalAdvance());
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs)
    {
        QList<QPointF> positions = run.positions();
        // Shifting up by the line's ascent puts the base line at 0, which TextOrigin's origins
        // expect.
        for (QPointF& position : positions)
            position.ry() -= line.ascent();
        run.setPositions(positions);
    }
    return runs;
}

// The order matters: even indices are text colours and odd ones backgrounds, which RowLooksOf
// relies on for its fallbacks. TableLookOf stores the odd rows' six first, then the even rows'
// six.
constexpr std::array<int, 6> kRowColourParameters = {QuoteTableModel::kFontColor,     QuoteTableModel::kBackColor,
                                                     QuoteTableModel::kRiseFontColor, QuoteTableModel::kRiseBackColor,
                                                     QuoteTableModel::kFallFontColor, QuoteTableModel::kFallBackColor};

// Where a colour parameter of the odd or even rows lies among a table look's row colours.
std::size_t RowColourIndex(bool odd, int parameter)
{
    const auto found = std::find(kRowColourParameters.begin(), kRowColourParameters.end(), parameter);
    // Example: the even rows' rise background sits at 3 + 6 = 9.
    return static_cast<std::size_t>(found - kRowColourParameters.begin()) + (odd ? 0 : kRowColourParameters.size());
}
}

// Formatting

QuoteTableFrame::TextsLook QuoteTableFrame::TextsLookOf(const QuoteTableModel& model, const View& view)
{
    TextsLook look;
    const auto columns = model.VisibleColumns();
    for (std::size_t i = 0; i < columns.size(); ++i)
    {
        Column column;
        column.fieldId = columns[i]->fieldId;
        // A merge flag on the last visible column has nothing to merge with and is ignored.
        column.merged = columns[i]->mergedWithNext && i + 1 < columns.size();
        const auto widthOf = [&](std::size_t index) {
            // The view's width is used when it has one for that index; otherwise the column's
            // stored width is used.
            return index < view.columnWidths.size() ? view.columnWidths[index] : columns[index]->width;
        };
        // A merged column takes both widths, and the loop then skips the next column, so
        // look.columns can be shorter than the visible columns. Example: widths 50 and 40 merge
        // into one column 90 wide.
        column.width = widthOf(i) + (column.merged ? widthOf(i + 1) : 0);
        column.nextFieldId = column.merged ? columns[i + 1]->fieldId : 0;
        column.caption = model.HeaderOf(*columns[i]);
        if (column.merged)
            column.caption += QStringLiteral(" / ") + model.HeaderOf(*columns[i + 1]);
        if (column.fieldId == model.SortField())
            column.caption += model.SortAscending() ? QStringLiteral(" \u25B2") : QStringLiteral(" \u25BC");
        look.columns.push_back(std::move(column));
        if (look.columns.back().merged)
            ++i;
    }
    const TableSettings& settings = model.GetSettings();
    look.pricePrecision = settings.pricePrecision;
    look.offerLineIcons = settings.offerLineIcons;
    look.trendAgainstReference = settings.trendAgainstReference;
    look.font = view.font;
    // Without an even font, both kinds of row share the base font.
    look.evenFont = view.evenFont.value_or(view.font);
    look.cellFonts = model.ElementFonts();
    look.boldChanges = ChangeHighlight::FromStyle(view.style).IsBold();
    // The vertical grid room is later taken off every cell's text width.
    look.columnRoom = GridRoom(view.style, Qt::Vertical);
    return look;
}

QuoteTableFrame::CellText QuoteTableFrame::LaidOut(const QFontMetrics& metrics, const QFont& font, const QString& text, int width,
                                                   ShapedTexts* cache)
{
    CellText laidOut;
    laidOut.source = text;
    laidOut.shown = text;
    // Prices and volumes repeat their texts from row to row and tick to tick: each is shaped once.
    if (const auto* known = cache ? cache->Find(text) : nullptr)
    {
        laidOut.glyphs = known->first;
        laidOut.width = known->second;
    }
    else
    {
        laidOut.glyphs = Shape(font, text, &laidOut.width);
        // Only the full text is cached. The cut version depends on the width and is shaped afresh
        // each time.
        if (cache)
            cache->Insert(text, {laidOut.glyphs, laidOut.width});
    }
    // Cut with an ellipsis when it is wider than the cell.
    if (laidOut.width > width)
    {
        laidOut.shown = FittedText::Fit(metrics, text, width);
        // The cut text is shaped again for its glyphs and width, while source keeps the full text.
        laidOut.glyphs = Shape(font, laidOut.shown, &laidOut.width);
    }
    return laidOut;
}

QuoteTableFrame::RowTexts QuoteTableFrame::FormatRow(const QuoteTableRow& row, const TextsLook& texts,
                                                      const QFontMetrics& metrics, const QFontMetrics& boldMetrics,
                                                      bool even)
{
    RowTexts made;
    made.version = row.version;
    made.even = even;
    made.comment = row.comment;
    made.offerLines = row.offerLines;
    made.cells.reserve(texts.columns.size());
    const int precision = texts.pricePrecision;
    for (const Column& column : texts.columns)
    {
        const int field = column.fieldId;
        // The room for text is the column width less the padding on both sides and the grid room.
        // Example: 90 with a padding of 3 and a room of 1 leaves 83.
        const int width = column.width - 2 * kCellPadding - texts.columnRoom;
        Cell cell;
        QString text = field == TableFields::kComment ? row.comment : TableFields::Text(field, row.asset, row.state, precision);
        // A merged cell shows both fields' texts, joined by two spaces.
        if (column.merged)
            text += QStringLiteral("  ") + TableFields::Text(column.nextFieldId, row.asset, row.state, precision);
        cell.numeric = TableFields::IsNumeric(field);
        if (field == TableFields::kPrice && texts.offerLineIcons)
        {
            // The arrow shows the trend against the reference price or the opening price.
            const double base = row.state.GetDouble(texts.trendAgainstReference ? SeriesIds::kReference : SeriesIds::kOpen);
            const double price = row.state.GetDouble(SeriesIds::kPrice);
            // No arrow shows while either price reads 0 or below, or while the two are equal.
            if (base > 0 && price > 0 && price != base)
                text = (price > base ? QStringLiteral("\u25B2 ") : QStringLiteral("\u25BC ")) + text;
        }
        cell.source = text;
        // A cell in a font of its own is shaped as it comes: the caches hold the texts' font.
        cell.font = CellFont(texts, row.id, field, even);
        const QFont& font = cell.font ? *cell.font : texts.font;
        // Metrics are built only for a cell with its own font; the others reuse the row's metrics.
        const std::optional<QFontMetrics> ownMetrics = cell.font ? std::optional<QFontMetrics>(*cell.font) : std::nullopt;
        const QFontMetrics& fontMetrics = ownMetrics ? *ownMetrics : metrics;
        // Cells with their own font bypass the shared caches, which hold only the base font's
        // shapes.
        ShapedTexts* shaped = cell.font ? nullptr : &m_shaped;
        cell.metrics = {fontMetrics.ascent(), fontMetrics.descent()};
        if (!text.isEmpty())
        {
            cell.text = LaidOut(fontMetrics, font, text, width, shaped);
            // Bold is wider: measured and cut in its own font, so that it never runs past its cell.
            if (texts.boldChanges)
                cell.boldText = cell.font ? LaidOut(QFontMetrics(BoldOf(font)), BoldOf(font), text, width, nullptr)
                                          : LaidOut(boldMetrics, BoldOf(font), text, width, &m_shapedBold);
        }
        // The further offer lines show the deeper levels of the book.
        const bool bidSide = field == TableFields::kBid || field == TableFields::kBidVolume;
        const bool askSide = field == TableFields::kAsk || field == TableFields::kAskVolume;
        const bool volume = field == TableFields::kBidVolume || field == TableFields::kAskVolume;
        for (int line = 1; line < row.offerLines && (bidSide || askSide); ++line)
        {
            const auto& levels = bidSide ? row.book.bids : row.book.asks;
            if (line >= static_cast<int>(levels.size()))
                break;
            const double value = volume ? levels[line].volume : levels[line].price;
            // Volumes have no decimals; prices use the table's precision, or 2 when it is
            // negative.
            const int decimals = volume ? 0 : precision >= 0 ? precision : 2;
            cell.lines.push_back(LaidOut(fontMetrics, font, QString::number(value, 'f', decimals), width, shaped));
        }
        made.cells.push_back(std::move(cell));
    }
    return made;
}

int QuoteTableFrame::Format(const QuoteTableModel& model, const View& view)
{
    TextsLook texts = TextsLookOf(model, view);
    // A change in the texts' look invalidates every row's texts and both shaping caches, since the
    // widths, fonts or precision may differ.
    if (!m_textsLook || !(*m_textsLook == texts))
    {
        m_texts.clear();
        m_shaped.Clear();
        m_shapedBold.Clear();
        m_textsLook = std::move(texts);
    }
    const QFontMetrics metrics(m_textsLook->font);
    const QFontMetrics boldMetrics(BoldOf(m_textsLook->font));
    const auto rows = model.VisibleRows();
    std::unordered_set<std::uint32_t> onView;
    int formatted = 0;
    int y = view.top + view.headerHeight;
    // Only rows from the first shown one down to the view's bottom are formatted. y advances by
    // each row's full height, its line height times its offer lines.
    for (std::size_t r = static_cast<std::size_t>(std::max(0, view.firstRow)); r < rows.size() && y < view.size.height(); ++r)
    {
        const QuoteTableRow& row = *rows[r];
        // Parity comes from the row's position among the visible rows, not its id, so sorting or
        // filtering can make a row format again in the other font.
        const bool even = r % 2 == 1;
        onView.insert(row.id);
        y += LineHeightOf(view, row) * std::max(1, row.offerLines);
        const auto known = m_texts.find(row.id);
        // A row is formatted again only when its version, comment, line count or parity changed.
        if (known != m_texts.end() && known->second.version == row.version && known->second.comment == row.comment
            && known->second.offerLines == row.offerLines && known->second.even == even)
            continue;
        m_texts[row.id] = FormatRow(row, *m_textsLook, metrics, boldMetrics, even);
        ++formatted;
    }
    // Rows that left the view lose their texts. RowLooksOf and PaintRow look rows up with at(), so
    // Format must have run for the same rows first, as Update does.
    std::erase_if(m_texts, [&onView](const auto& entry) { return !onView.contains(entry.first); });
    return formatted;
}

std::optional<QFont> QuoteTableFrame::CellFont(const TextsLook& texts, std::uint32_t rowId, int fieldId, bool even)
{
    const QFont& rowFont = even ? texts.evenFont : texts.font;
    // Without per-cell fonts, only the even rows' font can differ from the base font.
    if (texts.cellFonts.Empty())
        return rowFont == texts.font ? std::nullopt : std::optional<QFont>(rowFont);
    const auto [face, size] = texts.cellFonts.Of(rowId, fieldId);
    QFont font = rowFont;
    if (!face.isEmpty())
        font.setFamily(face);
    if (size > 0)
        font.setPointSize(size);
    // A font equal to the base font counts as none, so the cell keeps the shared caches and
    // metrics.
    if (font == texts.font)
        return std::nullopt;
    return font;
}

int QuoteTableFrame::LineHeightOf(const View& view, const QuoteTableRow& row)
{
    // A per-row line height, when the view gives one, takes the place of the fixed one.
    return view.rowLineHeight ? view.rowLineHeight(row) : view.lineHeight;
}

QFont QuoteTableFrame::FontOf(const TextsLook& texts, const Cell& text, bool bold)
{
    QFont font = text.font ? *text.font : texts.font;
    font.setBold(bold);
    return font;
}

// Painting

QuoteTableFrame::TableLook QuoteTableFrame::TableLookOf(const QuoteTableModel& model, const View& view) const
{
    TableLook look;
    // Format must have run before this, since it fills m_textsLook.
    look.texts = *m_textsLook;
    look.size = view.size;
    look.pixelRatio = view.pixelRatio;
    look.firstRow = view.firstRow;
    look.top = view.top;
    look.headerHeight = view.headerHeight;
    look.tableWidth = view.tableWidth;
    // Horizontal scrolling moves every column left, so cells can start at a negative x.
    look.left = -view.scrollX;
    look.lineHeight = view.lineHeight;
    look.rowRoom = GridRoom(view.style, Qt::Horizontal);
    look.rowCursor = view.rowCursor;
    look.rowSelected = model.SelectedInstrument() != 0;
    look.selectedField = model.SelectedField();
    look.sortField = model.SortField();
    look.sortAscending = model.SortAscending();
    look.highlight = ChangeHighlight::FromStyle(view.style);
    look.highlightMs = view.highlightMs;
    const StyleBase* style = view.style;
    look.styled = style != nullptr;
    look.rowHighlight = style ? Colour(style->GetValue(StyleTable::ParamRowHighlightColor), QColor(0xFF, 0xFF, 0xC8))
                              : QColor(0xFF, 0xFF, 0xC8);
    // A value that is no colour is the cursor colour gallery's "Przezroczysty".
    const QColor defaultCursor(0x33, 0x66, 0xCC);
    // Without a style the cursor has a fixed blue; with one, a value that gives no colour leaves
    // the cursor unpainted.
    look.cursor = style ? ColorRef(static_cast<quint32>(style->GetValue(StyleTable::ParamCursorColor))).ToQColor()
                        : std::optional<QColor>(defaultCursor);
    if (style)
    {
        const GdiObject object = style->GetGdiObject(StyleTable::ParamGridPen);
        look.gridPen = object.Pen() ? object.Pen()->ToQPen() : std::nullopt;
        look.horizontalGrid = style->GetValue(StyleTable::ParamHorizontalGrid) != 0;
        look.verticalGrid = style->GetValue(StyleTable::ParamVerticalGrid) != 0;
    }
    look.params = model.DisplayParams();
    for (std::size_t i = 0; i < kRowColourParameters.size(); ++i)
    {
        // The odd rows' six parameters fill indices 0 to 5 and the even rows' fill 6 to 11,
        // matching RowColourIndex.
        look.rowColours[i] = model.GetTdsParams(QuoteTableModel::kOddRows, kRowColourParameters[i]);
        look.rowColours[i + kRowColourParameters.size()] = model.GetTdsParams(QuoteTableModel::kEvenRows, kRowColourParameters[i]);
    }
    // The area below the rows takes the odd rows' background, white when none is set.
    look.empty = Colour(model.GetTdsParams(QuoteTableModel::kOddRows, QuoteTableModel::kBackColor), Qt::white);
    look.background = view.background;
    return look;
}

std::vector<QuoteTableFrame::RowLook> QuoteTableFrame::RowLooksOf(const QuoteTableModel& model, const View& view,
                                                                  const TableLook& look, int& bottom) const
{
    const ChangeHighlight& changes = look.highlight;
    // Without colours of its own for a cell, instrument or column, a cell has its rows' colours.
    const bool ownParams = !look.params.empty();
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    std::array<QColor, kRowColourParameters.size() * 2> rowColours;
    for (std::size_t i = 0; i < rowColours.size(); ++i)
    {
        // The parameters alternate a text's colour and a background's.
        rowColours[i] = Colour(look.rowColours[i], i % 2 == 0 ? black : white);
    }
    std::vector<RowLook> looks;
    const auto rows = model.VisibleRows();
    int y = view.top + view.headerHeight;
    for (std::size_t r = static_cast<std::size_t>(std::max(0, view.firstRow)); r < rows.size() && y < view.size.height(); ++r)
    {
        const QuoteTableRow& row = *rows[r];
        // Visible index 0 counts as odd, which matches Format's even = r % 2 == 1.
        const bool odd = r % 2 == 0;
        RowLook rowLook;
        rowLook.row = &row;
        rowLook.id = row.id;
        rowLook.y = y;
        rowLook.lineHeight = LineHeightOf(view, row);
        rowLook.height = rowLook.lineHeight * std::max(1, row.offerLines);
        // How strongly each changed field shows, and the row as its strongest field.
        double rowStrength = 0.0;
        // The row's strength is that of its strongest counted field, from how long ago it changed.
        // Example: fields at 0.4 and 0.7 light the row at 0.7.
        for (const auto& [field, change] : row.changes)
        {
            if (changes.Counts(field))
                rowStrength = std::max(rowStrength, changes.Strength(view.nowMs - change.first, view.highlightMs));
        }
        const RowTexts& texts = m_texts.at(row.id);
        const bool rowSelected = row.id == model.SelectedInstrument();
        const auto colour = [&](int field, int parameter, const QColor& fallback) {
            // A colour set for the row, field and parameter wins; otherwise the cell takes the
            // rows' colour for its parity.
            const std::optional<int> own = ownParams ? QuoteTableModel::ElementParam(look.params, row.id, field, parameter) : std::nullopt;
            return own ? Colour(*own, fallback) : rowColours[RowColourIndex(odd, parameter)];
        };
        rowLook.cells.reserve(look.texts.columns.size());
        for (std::size_t i = 0; i < look.texts.columns.size(); ++i)
        {
            const int field = look.texts.columns[i].fieldId;
            CellLook cell;
            cell.text = texts.cells[i].source;
            // Tying the lines to the row version makes a cell with offer lines compare unequal
            // whenever the row changes, since CellLook holds only the first line's text.
            cell.linesVersion = texts.cells[i].lines.empty() ? 0 : texts.version;
            cell.back = colour(field, QuoteTableModel::kBackColor, white);
            cell.fore = colour(field, QuoteTableModel::kFontColor, black);
            const auto change = row.changes.find(field);
            const double strength = change != row.changes.end() && changes.Counts(field)
                                        ? changes.Strength(view.nowMs - change->second.first, view.highlightMs)
                                        : 0.0;
            const bool changed = strength > 0.0;
            // A cell whose part has a background of its own (a style chosen for the part, or the
            // user's colour) is lit in its part's rise and fall colours, as its text is: the
            // table's row colour would put the part's text on a background of another style.
            const bool litWithRow = changes.GetMode() == ChangeHighlight::Mode::Rows
                                    && !(ownParams && QuoteTableModel::ElementParam(look.params, row.id, field, QuoteTableModel::kBackColor));
            // The text is blended toward the rise or fall colour by the strength, and the
            // background too unless the whole row is lit.
            if (changed && changes.GetMode() != ChangeHighlight::Mode::None)
            {
                // A positive second value marks a rise; zero or below uses the fall colours.
                const bool rise = change->second.second > 0;
                cell.fore = Blend(cell.fore, colour(field, rise ? QuoteTableModel::kRiseFontColor : QuoteTableModel::kFallFontColor, black),
                                  strength);
                if (!litWithRow)
                    cell.back = Blend(cell.back,
                                      colour(field, rise ? QuoteTableModel::kRiseBackColor : QuoteTableModel::kFallBackColor, white),
                                      strength);
            }
            // In row mode the background blends toward the row highlight by the row's strength,
            // including cells that did not change themselves.
            if (litWithRow)
                cell.back = Blend(cell.back, look.rowHighlight, rowStrength);
            // The cursor covers the whole row in row-cursor mode, otherwise only the cell of the
            // selected field.
            if (rowSelected && look.cursor && (look.rowCursor || field == look.selectedField))
            {
                // The colours the user gave the cell's part stay in sight under the cursor.
                cell.framed = ownParams && std::any_of(kRowColourParameters.begin(), kRowColourParameters.end(), [&](int parameter) {
                                  return QuoteTableModel::ElementParam(look.params, row.id, field, parameter).has_value();
                              });
                if (!cell.framed)
                {
                    // A cursor cell gets the cursor fill with white text, which replaces any
                    // blending done above.
                    cell.back = *look.cursor;
                    cell.fore = white;
                }
            }
            // Bold lasts only while the change still shows.
            cell.bold = changed && changes.IsBold();
            rowLook.cells.push_back(std::move(cell));
        }
        y += rowLook.height;
        looks.push_back(std::move(rowLook));
    }
    // bottom is where the last shown row ends; Paint fills the rest below it.
    bottom = y;
    return looks;
}

std::optional<QPen> QuoteTableFrame::GridPenOf(const TableLook& look)
{
    // A table without a style has faint lines under its rows; a styled one its style's pen, and
    // none for a null pen.
    if (!look.styled)
        return QPen(QColor(0xE0, 0xE0, 0xE0), 1);
    if (!look.gridPen || look.gridPen->style() == Qt::NoPen)
        return std::nullopt;
    return look.gridPen;
}

int QuoteTableFrame::GridRoom(const StyleBase* style, Qt::Orientation lines)
{
    const int shown = lines == Qt::Horizontal ? StyleTable::ParamHorizontalGrid : StyleTable::ParamVerticalGrid;
    // A grid direction that is switched off, or a missing style, takes no room.
    if (!style || style->GetValue(shown) == 0)
        return 0;
    const GdiObject object = style->GetGdiObject(StyleTable::ParamGridPen);
    return GridLine::Room(object.Pen() ? object.Pen()->ToQPen() : std::nullopt);
}

void QuoteTableFrame::PaintGridLines(QPainter& painter, const TableLook& look, const RowLook& row,
                                     const std::vector<bool>& painted) const
{
    const std::optional<QPen> pen = GridPenOf(look);
    if (!pen)
        return;
    const std::vector<Column>& columns = look.texts.columns;
    const int thickness = GridLine::Thickness(*pen);
    // A table without a style draws only lines under its rows; a styled one follows its two
    // switches.
    const bool horizontal = !look.styled || look.horizontalGrid;
    const bool vertical = look.styled && look.verticalGrid;
    // Each line lies inside its row and its cells: the next row's backgrounds, painted later,
    // leave it whole. The line under a run of neighbouring cells is drawn at once.
    int x = look.left;
    for (std::size_t i = 0; i < columns.size();)
    {
        if (!painted[i])
        {
            x += columns[i++].width;
            continue;
        }
        const int runStart = x;
        for (; i < columns.size() && painted[i]; ++i)
        {
            if (vertical)
                GridLine::Draw(painter, *pen, GridLine::Right(QRect(x, row.y, columns[i].width, row.height), thickness));
            x += columns[i].width;
        }
        if (horizontal)
            GridLine::Draw(painter, *pen, GridLine::Bottom(QRect(runStart, row.y, x - runStart, row.height), thickness));
    }
}

void QuoteTableFrame::PaintHeader(QPainter& painter, const TableLook& look) const
{
    const QFontMetrics metrics(look.texts.font);
    painter.setFont(look.texts.font);
    int x = look.left;
    for (const Column& column : look.texts.columns)
    {
        const QRect cell(x, look.top, column.width, look.headerHeight);
        // A selected column's header is highlighted only while no row is selected.
        const bool selected = column.fieldId == look.selectedField && !look.rowSelected;
        painter.fillRect(cell, selected ? QColor(0xC8, 0xDC, 0xF0) : QColor(0xE4, 0xE8, 0xEE));
        painter.setPen(QColor(0xA0, 0xA8, 0xB4));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        int width = 0;
        // The caption is fitted to the cell's text area as FittedText::OnView bounds it by the
        // table's width.
        const QRect textRect = TextAreaOnView(look, cell, cell.height());
        if (!column.caption.isEmpty())
        {
            const QString shown = FittedText::Fit(metrics, column.caption, textRect.width(), &width);
            DrawFitted(painter, metrics, textRect, shown, width, false);
        }
        x += column.width;
    }
}

void QuoteTableFrame::PaintCellText(QPainter& painter, const LineMetrics& metrics, const TableLook& look, const RowLook& row,
                                    const Cell& text, std::size_t column, int x, GlyphBatches& batches) const
{
    // A cell with no glyphs and no offer lines draws nothing.
    if (text.text.glyphs.isEmpty() && text.lines.empty())
        return;
    const CellLook& cellLook = row.cells[column];
    const QRect cell(x, row.y, look.texts.columns[column].width, row.height);
    // A cell cut by the table's edges is drawn as fitted text under a clip instead of being
    // batched.
    if (IsCut(look, cell))
    {
        PaintCutCellText(painter, text.font ? text.metrics : metrics, look, cellLook, text, cell, row.lineHeight);
        return;
    }
    const LineMetrics& placing = text.font ? text.metrics : metrics;
    // A font taller than the line would draw into the next cell: its texts are drawn cell by
    // cell, clipped. Clipping costs, so only then.
    const bool clip = placing.ascent + placing.descent > row.lineHeight;
    GlyphBatches own;
    GlyphBatches& into = clip ? own : batches;
    // The text keeps clear of the horizontal grid line at the row's bottom.
    const QRect textRect(cell.x() + kCellPadding, row.y, cell.width() - 2 * kCellPadding - look.texts.columnRoom,
                         row.lineHeight - look.rowRoom);
    // A bold change uses the bold layout made in Format.
    const CellText& shown = cellLook.bold ? text.boldText : text.text;
    if (!shown.glyphs.isEmpty())
        into.Add(cellLook.fore, shown.glyphs, TextOrigin(placing.ascent, placing.descent, textRect, shown.width, text.numeric));
    for (std::size_t line = 0; line < text.lines.size(); ++line)
    {
        // Offer line n lies n line heights below the first and is always right-aligned.
        const QRect lineRect = textRect.translated(0, static_cast<int>(line + 1) * row.lineHeight);
        into.Add(cellLook.fore, text.lines[line].glyphs, TextOrigin(placing.ascent, placing.descent, lineRect, text.lines[line].width, true));
    }
    if (clip)
    {
        // The cell's own batch is drawn clipped to the cell; clipping is then turned off so later
        // cells' batches are not cut.
        painter.setClipRect(cell);
        own.Draw(painter);
        painter.setClipping(false);
    }
}

void QuoteTableFrame::PaintCutCellText(QPainter& painter, const LineMetrics& metrics, const TableLook& look,
                                       const CellLook& cellLook, const Cell& text, const QRect& cell, int lineHeight) const
{
    const QFont font = FontOf(look.texts, text, cellLook.bold);
    const QFontMetrics fontMetrics(font);
    const QRect textRect = TextAreaOnView(look, cell, lineHeight - look.rowRoom);
    if (textRect.isEmpty())
        return;
    // Saving and restoring keeps the clip, font and pen from reaching later painting.
    painter.save();
    // The clip is the cell's part between x 0 and the table's width.
    painter.setClipRect(cell.intersected(QRect(0, cell.top(), look.tableWidth, cell.height())));
    painter.setFont(font);
    painter.setPen(cellLook.fore);
    const auto draw = [&](const QString& source, const QRect& lineRect, bool right) {
        int width = 0;
        // The text is fitted again to the visible width here, instead of using the laid-out
        // glyphs.
        const QString shown = FittedText::Fit(fontMetrics, source, lineRect.width(), &width);
        if (!shown.isEmpty())
            painter.drawText(TextOrigin(metrics.ascent, metrics.descent, lineRect, width, right), shown);
    };
    draw(text.text.source, textRect, text.numeric);
    for (std::size_t line = 0; line < text.lines.size(); ++line)
        draw(text.lines[line].source, textRect.translated(0, static_cast<int>(line + 1) * lineHeight), true);
    painter.restore();
}

int QuoteTableFrame::ColumnLeft(const TableLook& look, std::size_t column)
{
    int x = look.left;
    for (std::size_t i = 0; i < column && i < look.texts.columns.size(); ++i)
        x += look.texts.columns[i].width;
    return x;
}

QRect QuoteTableFrame::TextAreaOnView(const TableLook& look, const QRect& cell, int height)
{
    const QRect area(cell.x() + kCellPadding, cell.y(), cell.width() - 2 * kCellPadding - look.texts.columnRoom, height);
    return FittedText::OnView(area, QRect(0, cell.y(), look.tableWidth, height));
}

bool QuoteTableFrame::IsCut(const TableLook& look, const QRect& cell)
{
    // A cell is cut when its left edge is scrolled off or its right edge passes the table's width.
    // Example: with a width of 500, a cell from 460 to 539 is cut.
    return cell.left() < 0 || cell.right() >= look.tableWidth;
}

QString QuoteTableFrame::ShownText(std::uint32_t rowId, std::size_t column) const
{
    if (!m_look || column >= m_look->texts.columns.size())
        return {};
    // Reads the rows of the last Update, so the result reflects what was painted, not the model
    // now.
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [rowId](const RowLook& look) { return look.id == rowId; });
    if (row == m_rows.end())
        return {};
    const Cell& text = m_texts.at(rowId).cells[column];
    const CellLook& cellLook = row->cells[column];
    const QRect cell(ColumnLeft(*m_look, column), row->y, m_look->texts.columns[column].width, row->height);
    // A whole cell returns its laid-out text. A cut cell fits its full source again to the visible
    // width, as PaintCutCellText does.
    if (!IsCut(*m_look, cell))
        return cellLook.bold ? text.boldText.shown : text.text.shown;
    const QFont font = FontOf(m_look->texts, text, cellLook.bold);
    return FittedText::Fit(QFontMetrics(font), text.text.source, TextAreaOnView(*m_look, cell, row->lineHeight).width());
}

QString QuoteTableFrame::ShownCaption(std::size_t column) const
{
    if (!m_look || column >= m_look->texts.columns.size())
        return {};
    const Column& shown = m_look->texts.columns[column];
    const QRect cell(ColumnLeft(*m_look, column), m_look->top, shown.width, m_look->headerHeight);
    return FittedText::Fit(QFontMetrics(m_look->texts.font), shown.caption, TextAreaOnView(*m_look, cell, cell.height()).width());
}

QRect QuoteTableFrame::ChangedSpan(const TableLook& look, const RowLook& row, const RowLook& before)
{
    // A row whose id, top or height moved repaints all its cells.
    const bool moved = row.id != before.id || row.y != before.y || row.height != before.height;
    QRect span;
    int x = look.left;
    for (std::size_t i = 0; i < row.cells.size(); ++i)
    {
        const int width = look.texts.columns[i].width;
        // The span is the bounding rectangle of the changed cells. Example: if cells 2 and 5
        // changed, it runs from cell 2's left to cell 5's right.
        if (moved || !(row.cells[i] == before.cells[i]))
            span |= QRect(x, row.y, width, row.height);
        x += width;
    }
    return span;
}

void QuoteTableFrame::PaintRow(QPainter& painter, const LineMetrics& metrics, const TableLook& look, const RowLook& row,
                               const QRegion& region, GlyphBatches& batches) const
{
    const std::vector<Column>& columns = look.texts.columns;
    std::vector<bool> painted(row.cells.size());
    int x = look.left;
    // A cell is painted when the region touches it.
    for (std::size_t i = 0; i < row.cells.size(); x += columns[i].width, ++i)
        painted[i] = region.intersects(QRect(x, row.y, columns[i].width, row.height));
    // The backgrounds first, one fill for each run of neighbouring cells of one colour (a lit
    // row's cells share theirs), then the grid lines, then the texts, which stay within their cells.
    x = look.left;
    for (std::size_t i = 0; i < row.cells.size();)
    {
        if (!painted[i])
        {
            x += columns[i++].width;
            continue;
        }
        const int runStart = x;
        const QColor& back = row.cells[i].back;
        for (; i < row.cells.size() && painted[i] && row.cells[i].back == back; ++i)
            x += columns[i].width;
        // One fill covers the run, so cells lit in one colour take a single call.
        painter.fillRect(QRect(runStart, row.y, x - runStart, row.height), back);
    }
    PaintGridLines(painter, look, row, painted);
    x = look.left;
    for (std::size_t i = 0; i < row.cells.size(); x += columns[i].width, ++i)
    {
        // Framed cells keep their own background and show the cursor as a frame instead.
        if (painted[i] && row.cells[i].framed && look.cursor)
            PaintCursorFrame(painter, *look.cursor, QRect(x, row.y, columns[i].width, row.height));
    }
    const std::vector<Cell>& texts = m_texts.at(row.id).cells;
    // The batches are cleared for each row and drawn after all its cells, so the glyphs of one
    // colour and font in the row go out in one call.
    batches.Clear();
    x = look.left;
    for (std::size_t i = 0; i < row.cells.size(); x += columns[i].width, ++i)
    {
        if (painted[i])
            PaintCellText(painter, metrics, look, row, texts[i], i, x, batches);
    }
    batches.Draw(painter);
}

void QuoteTableFrame::PaintCursorFrame(QPainter& painter, const QColor& cursor, const QRect& cell)
{
    // The frame width is capped at half of each side, so opposite bars do not overlap. Example: an
    // 8-pixel-tall cell allows at most 4.
    const int width = std::min({kCursorFrameWidth, cell.width() / 2, cell.height() / 2});
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), width), cursor);
    painter.fillRect(QRect(cell.left(), cell.bottom() + 1 - width, cell.width(), width), cursor);
    painter.fillRect(QRect(cell.left(), cell.top(), width, cell.height()), cursor);
    painter.fillRect(QRect(cell.right() + 1 - width, cell.top(), width, cell.height()), cursor);
}

QRegion QuoteTableFrame::Update(const QuoteTableModel& model, const View& view)
{
    Format(model, view);
    TableLook look = TableLookOf(model, view);
    // RowLooksOf writes look.bottom after the rest of the look is built, before the comparison
    // below.
    std::vector<RowLook> rows = RowLooksOf(model, view, look, look.bottom);
    QRegion changed;
    // A changed look or row count repaints the whole view.
    if (!m_look || !(*m_look == look) || rows.size() != m_rows.size())
    {
        changed = QRect(QPoint(0, 0), view.size);
    }
    else
    {
        // A span of each row: joining every cell's rectangle to a region one by one costs more
        // than painting again the few unchanged cells between them.
        std::vector<QRect> spans;
        for (std::size_t r = 0; r < rows.size(); ++r)
        {
            const QRect span = ChangedSpan(look, rows[r], m_rows[r]);
            if (!span.isEmpty())
                spans.push_back(span);
        }
        // setRects builds the region from all the spans in one call.
        changed.setRects(spans.data(), static_cast<int>(spans.size()));
    }
    // The new look and rows replace the stored ones, which Paint and the next Update rely on.
    m_look = std::move(look);
    m_rows = std::move(rows);
    return changed;
}

void QuoteTableFrame::Paint(QPainter& painter, const QRegion& region) const
{
    // Nothing is painted before the first Update.
    if (!m_look)
        return;
    const TableLook& look = *m_look;
    const int width = look.size.width();
    const int height = look.size.height();
    // Under the search field and the scroll bar, the window's own background.
    for (const QRect& aside : {QRect(0, 0, width, look.top), QRect(look.tableWidth, 0, width - look.tableWidth, height)})
    {
        if (!aside.isEmpty() && region.intersects(aside))
            painter.fillRect(aside, look.background);
    }
    if (region.intersects(QRect(0, look.top, look.tableWidth, look.headerHeight)))
        PaintHeader(painter, look);
    const QFontMetrics fontMetrics(look.texts.font);
    const LineMetrics metrics{fontMetrics.ascent(), fontMetrics.descent()};
    GlyphBatches batches;
    for (const RowLook& row : m_rows)
    {
        // Only rows the region touches are painted.
        if (region.intersects(QRect(0, row.y, look.tableWidth, row.height)))
            PaintRow(painter, metrics, look, row, region, batches);
    }
    // What the rows and columns leave empty.
    const QRect below(0, look.bottom, look.tableWidth, height - look.bottom);
    if (!below.isEmpty() && region.intersects(below))
        painter.fillRect(below, look.empty);
    int columnsEnd = look.left;
    for (const Column& column : look.texts.columns)
        columnsEnd += column.width;
    // The window background fills the space right of the last column when the columns are narrower
    // than the table.
    const QRect right(columnsEnd, look.top, look.tableWidth - columnsEnd, height - look.top);
    if (!right.isEmpty() && region.intersects(right))
        painter.fillRect(right, look.background);
}
