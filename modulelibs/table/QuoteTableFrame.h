#pragma once
// What a quote table's window shows, as looks of its cells kept from the last frame with the
// texts of the rows on view. A frame formats only the rows on view whose data changed and finds
// the cells whose look changed (their text, colours, selection or highlight): only they are
// repainted, the window system keeps the rest of the window's picture; what changes the whole
// table (size, scrolling, columns, font, style, display parameters) repaints it whole. A cell's
// text is cut at the cell's edges when the font is taller than the line, so that cells are
// painted one by one. A text wider than its cell ends in an ellipsis, and a cell cut by the
// edge of the view shows its text fitted into the part on view: a number is shown whole or
// visibly cut, never as another number. Main thread only.

#include "modulelibs/table/ChangeHighlight.h"
#include "modulelibs/table/QuoteTableModel.h"
#include "modulelibs/table/RecentTexts.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QPen>
#include <QRegion>
#include <QSize>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class GlyphBatches;
class QFontMetrics;
class QPainter;
class StyleBase;

class QuoteTableFrame
{
public:
    // Room between a cell's edge and its text.
    static constexpr int kCellPadding = 4;
    // The outline of a selected cell that keeps its own colours.
    static constexpr int kCursorFrameWidth = 2;

    // What the window gives a frame besides its table.
    struct View
    {
        QSize size;
        qreal pixelRatio = 1.0;
        int firstRow = 0;
        // Where the header starts: below the search field while it shows.
        int top = 0;
        int headerHeight = 0;
        // Without the scroll bar.
        int tableWidth = 0;
        // How far the columns are scrolled to the left.
        int scrollX = 0;
        int lineHeight = 0;
        // A row's line height where its cells' fonts make it taller; empty: lineHeight.
        std::function<int(const QuoteTableRow&)> rowLineHeight;
        bool rowCursor = false;
        // The odd rows' font, which is the table's, and the even rows' one (empty: the same).
        QFont font;
        std::optional<QFont> evenFont;
        // The width of each visible column at the font, in the table's order.
        std::vector<int> columnWidths;
        const StyleBase* style = nullptr;
        int highlightMs = 0;
        std::int64_t nowMs = 0;
        // The window's own, right of the columns.
        QBrush background;
    };

    // The pixels the style's grid lines take beyond one across a row (its horizontal line) or a
    // column (its vertical line): rows are that much taller and texts that much narrower, so
    // that the texts keep clear of the lines.
    static int GridRoom(const StyleBase* style, Qt::Orientation lines);

    // Formats the cells of the rows on view whose data changed since they were formatted last,
    // and forgets the rows that left the view; gives how many rows it formatted.
    int Format(const QuoteTableModel& model, const View& view);
    // Formats what is left and takes the looks of the cells on view; gives where they differ
    // from the looks before, the whole view the first time.
    QRegion Update(const QuoteTableModel& model, const View& view);
    // Paints the cells, header and margins that meet the region, as the last update left them.
    void Paint(QPainter& painter, const QRegion& region) const;
    // What the last update paints of a row's cell (its first line) and of a column's header,
    // by their place among the shown columns: whole, or its beginning and an ellipsis; empty
    // for what is not on view.
    QString ShownText(std::uint32_t rowId, std::size_t column) const;
    QString ShownCaption(std::size_t column) const;

private:
    struct Column
    {
        int fieldId = 0;
        int width = 0;
        // The next visible column is shown within this one.
        bool merged = false;
        int nextFieldId = 0;
        QString caption;
        bool operator==(const Column&) const = default;
    };
    // What placing a line of text needs of a font, read once for a paint.
    struct LineMetrics
    {
        int ascent = 0;
        int descent = 0;
    };
    // A text as it is drawn: cut to its cell, and its width.
    struct CellText
    {
        // Before it is cut.
        QString source;
        QString shown;
        QList<QGlyphRun> glyphs;
        int width = 0;
    };
    struct Cell
    {
        // The text as formatted, before it is cut to the cell.
        QString source;
        CellText text;
        // The same in bold, for a changed value when the style wants it so.
        CellText boldText;
        bool numeric = false;
        // The deeper offer levels, one a line below the first.
        std::vector<CellText> lines;
        // The font its parts give the cell where it differs from the texts' font, and its metrics.
        std::optional<QFont> font;
        LineMetrics metrics;
    };
    struct RowTexts
    {
        std::uint64_t version = 0;
        // Formatted as an even row, in the even rows' font.
        bool even = false;
        QString comment;
        int offerLines = 0;
        std::vector<Cell> cells;
    };
    // Everything the texts of every row depend on.
    struct TextsLook
    {
        std::vector<Column> columns;
        int pricePrecision = 0;
        bool offerLineIcons = false;
        bool trendAgainstReference = false;
        QFont font;
        QFont evenFont;
        // The fonts the table's parts give their cells.
        QuoteTableModel::CellFonts cellFonts;
        bool boldChanges = false;
        // What the columns' vertical grid lines take of their width beyond a pixel.
        int columnRoom = 0;
        bool operator==(const TextsLook&) const = default;
    };
    // Everything that paints the whole table when it changes.
    struct TableLook
    {
        TextsLook texts;
        QSize size;
        qreal pixelRatio = 1.0;
        int firstRow = 0;
        int top = 0;
        int headerHeight = 0;
        int tableWidth = 0;
        // Where the first column starts: left of the view when the columns are scrolled.
        int left = 0;
        int lineHeight = 0;
        // What the rows' horizontal grid lines take of their height beyond a pixel.
        int rowRoom = 0;
        int bottom = 0;
        bool rowCursor = false;
        bool rowSelected = false;
        int selectedField = 0;
        int sortField = 0;
        bool sortAscending = true;
        ChangeHighlight highlight;
        int highlightMs = 0;
        QColor rowHighlight;
        // Empty for the transparent cursor ("Przezroczysty"): the cursor's cells keep their look.
        std::optional<QColor> cursor;
        bool styled = false;
        std::optional<QPen> gridPen;
        bool horizontalGrid = false;
        bool verticalGrid = false;
        QuoteTableModel::ParamMap params;
        // The rows' colours where the table has none of its own: odd and even rows, each colour parameter.
        std::array<int, 12> rowColours{};
        QColor empty;
        QBrush background;
        bool operator==(const TableLook&) const = default;
    };
    // How one cell shows: its text (and offer lines), its colours and whether it is bold.
    struct CellLook
    {
        QString text;
        std::uint64_t linesVersion = 0;
        QColor back;
        QColor fore;
        bool bold = false;
        // A selected cell whose part has colours of its own shows them, outlined in the cursor's.
        bool framed = false;
        bool operator==(const CellLook&) const = default;
    };
    // One row on view: where it is and how each of its cells shows.
    struct RowLook
    {
        const QuoteTableRow* row = nullptr;
        std::uint32_t id = 0;
        int y = 0;
        int height = 0;
        // The height of each of its lines.
        int lineHeight = 0;
        std::vector<CellLook> cells;
    };

    static TextsLook TextsLookOf(const QuoteTableModel& model, const View& view);
    TableLook TableLookOf(const QuoteTableModel& model, const View& view) const;
    // The rows on view, top to bottom; bottom is where the last one ends.
    std::vector<RowLook> RowLooksOf(const QuoteTableModel& model, const View& view, const TableLook& look, int& bottom) const;
    using ShapedTexts = RecentTexts<std::pair<QList<QGlyphRun>, int>>;
    // The text shaped in the font (once when a cache keeps it) and cut to the width.
    static CellText LaidOut(const QFontMetrics& metrics, const QFont& font, const QString& text, int width, ShapedTexts* cache);
    // The cell's font where its parts or its row's parity give it one other than the texts' font.
    static std::optional<QFont> CellFont(const TextsLook& texts, std::uint32_t rowId, int fieldId, bool even);
    static int LineHeightOf(const View& view, const QuoteTableRow& row);
    // The font a cell's texts are drawn in.
    static QFont FontOf(const TextsLook& texts, const Cell& text, bool bold);
    RowTexts FormatRow(const QuoteTableRow& row, const TextsLook& texts, const QFontMetrics& metrics,
                       const QFontMetrics& boldMetrics, bool even);
    void PaintHeader(QPainter& painter, const TableLook& look) const;
    // The cells of the row whose look differs from before, from the first to the last.
    static QRect ChangedSpan(const TableLook& look, const RowLook& row, const RowLook& before);
    static void PaintCursorFrame(QPainter& painter, const QColor& cursor, const QRect& cell);
    // Paints the row's cells that meet the region; the batches gather its texts.
    void PaintRow(QPainter& painter, const LineMetrics& metrics, const TableLook& look, const RowLook& row,
                  const QRegion& region, GlyphBatches& batches) const;
    // Adds the cell's texts to the row's batches, or draws them clipped to the cell when the font
    // is taller than the line.
    void PaintCellText(QPainter& painter, const LineMetrics& metrics, const TableLook& look, const RowLook& row,
                       const Cell& text, std::size_t column, int x, GlyphBatches& batches) const;
    // Where the column's cells start.
    static int ColumnLeft(const TableLook& look, std::size_t column);
    // A cell's or caption's text area within the part of its cell on view.
    static QRect TextAreaOnView(const TableLook& look, const QRect& cell, int height);
    static bool IsCut(const TableLook& look, const QRect& cell);
    // The texts of a cell cut by the edge of the view, fitted into the part on view.
    void PaintCutCellText(QPainter& painter, const LineMetrics& metrics, const TableLook& look, const CellLook& cellLook,
                          const Cell& text, const QRect& cell, int lineHeight) const;
    // The pen of the grid lines; empty when they draw nothing.
    static std::optional<QPen> GridPenOf(const TableLook& look);
    // The lines of the row's cells painted.
    void PaintGridLines(QPainter& painter, const TableLook& look, const RowLook& row, const std::vector<bool>& painted) const;

    std::optional<TableLook> m_look;
    std::vector<RowLook> m_rows;
    std::optional<TextsLook> m_textsLook;
    std::unordered_map<std::uint32_t, RowTexts> m_texts;
    // Texts shaped in the texts' font and in its bold, with their widths; forgotten when it fills up.
    static constexpr qsizetype kShapedGeneration = 8192;
    ShapedTexts m_shaped{kShapedGeneration};
    ShapedTexts m_shapedBold{kShapedGeneration};
};
