/*
 * Lays out and paints a PrintedTable one page at a time. Layout turns the sections and the figure
 * into pages of Line entries, counted against kLinesPerPage. PageCount and PaintPage each run
 * Layout again on the same page rectangle, so both see the same pages. PaintPage sizes its font
 * from the line height and fits each section's columns to the page width with FitColumns, which
 * measures through ColumnWidths. It then draws the title, and below it the captions, headers, rows
 * and figure, one band at a time.
 */
#include "platform/ui/PrintedTable.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace
{
// The title and a blank line.
constexpr int kLinesAboveBody = 2;

// The column count is the larger of the header count and the longest row, so a row with more cells
// than headers still gets a column for each cell; a section with neither has 0 columns.
int ColumnCount(const PrintedTable::Section& section)
{
    qsizetype count = section.headers.size();
    for (const PrintedTable::Row& row : section.rows)
        count = std::max(count, row.cells.size());
    return static_cast<int>(count);
}

// Each column as wide as its widest text (headers and emphasised rows are bold), with a
// character to spare on either side.
std::vector<qreal> ColumnWidths(const PrintedTable::Section& section, const QFont& font, QPaintDevice* device)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF metrics(font, device);
    const QFontMetricsF boldMetrics(bold, device);
    // Two average characters, one to spare on each side of the text; PaintPage takes them back as
    // one character of padding on either side of the cell.
    const qreal padding = metrics.averageCharWidth() * 2;
    // Every column starts at the padding alone, so a column that is empty in every row still takes
    // two characters.
    std::vector<qreal> widths(static_cast<std::size_t>(ColumnCount(section)), padding);
    auto widen = [&](const QStringList& cells, const QFontMetricsF& cellMetrics) {
        for (qsizetype column = 0; column < cells.size(); ++column)
        {
            qreal& width = widths[static_cast<std::size_t>(column)];
            // The text is measured in the font its line is drawn in, so a bold total widens its
            // column as it will be drawn.
            width = std::max(width, cellMetrics.horizontalAdvance(cells[column]) + padding);
        }
    };
    widen(section.headers, boldMetrics);
    for (const PrintedTable::Row& row : section.rows)
        widen(row.cells, row.emphasised ? boldMetrics : metrics);
    return widths;
}

struct FittedColumns
{
    QFont font;
    std::vector<qreal> widths;
};

// The columns in the font, or in the largest smaller one in which they fit across the page, so
// that every text stands whole; squeezed alike only when even the smallest font leaves them too
// wide.
FittedColumns FitColumns(const PrintedTable::Section& section, QFont font, QPaintDevice* device, qreal pageWidth)
{
    // The font must be sized in pixels, as PaintPage sets it, because the loop below steps that
    // pixel size down.
    std::vector<qreal> widths = ColumnWidths(section, font, device);
    qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    // Text does not narrow in proportion to its font (hinting, whole pixels): smaller until it fits.
    while (total > pageWidth && font.pixelSize() > 1)
    {
        // The next size is the current one scaled by the share of the page the columns would take,
        // and at least one pixel smaller, so the loop always ends. For example, 20 px with columns
        // 1200 wide on an 800 page gives min(19, 20*800/1200 = 13), so 13 px, and the widths are
        // measured again.
        font.setPixelSize(std::max(1, std::min(font.pixelSize() - 1, static_cast<int>(font.pixelSize() * pageWidth / total))));
        widths = ColumnWidths(section, font, device);
        total = std::accumulate(widths.begin(), widths.end(), qreal(0));
    }
    // This is reached only at 1 px. Every column is scaled by the same factor, so columns 1000
    // wide on an 800 page each keep 0.8 of their width, and PaintPage elides whatever no longer
    // fits.
    if (total > pageWidth)
    {
        for (qreal& width : widths)
            width *= pageWidth / total;
    }
    return {font, widths};
}
}

PrintedTable::PrintedTable(QString title)
    : m_title(std::move(title))
{
}

void PrintedTable::AddSection(Section section)
{
    m_sections.push_back(std::move(section));
}

void PrintedTable::SetFigure(Figure figure, const QSizeF& size)
{
    m_figure = std::move(figure);
    m_figureSize = size;
}

qreal PrintedTable::LineHeight(const QRectF& pageRect)
{
    return pageRect.height() / (kLinesPerPage + kLinesAboveBody);
}

int PrintedTable::FigureLines(const QRectF& pageRect) const
{
    // Without a figure, with an empty figure size (whose width would be a divisor) or with an
    // empty page, the figure takes no lines.
    if (!m_figure || m_figureSize.isEmpty() || pageRect.isEmpty())
        return 0;
    const qreal height = pageRect.width() * m_figureSize.height() / m_figureSize.width();
    return std::clamp(static_cast<int>(std::ceil(height / LineHeight(pageRect))), 1, kLinesPerPage);
}

std::vector<PrintedTable::Page> PrintedTable::Layout(const QRectF& pageRect) const
{
    // There is one empty page from the start, so a table with nothing in it still gives one page
    // carrying only its title.
    std::vector<Page> pages(1);
    // Lines taken on the last page, blank gaps included; a gap is counted here but is not a Line,
    // and PaintPage adds it back when the section changes.
    int used = 0;
    auto newPage = [&] {
        pages.emplace_back();
        used = 0;
    };
    auto add = [&](Line line) {
        pages.back().push_back(line);
        used += line.height;
    };
    for (int index = 0; index < static_cast<int>(m_sections.size()); ++index)
    {
        const Section& section = m_sections[static_cast<std::size_t>(index)];
        // The caption and header lines, which are repeated at the top of every page the section
        // runs on.
        const int top = (section.caption.isEmpty() ? 0 : 1) + (section.headers.isEmpty() ? 0 : 1);
        if (top == 0 && section.rows.empty())
            continue;
        // A blank line parts sections. A section that a page holds whole is not split; a longer
        // one starts where its top and a first row fit.
        const int gap = used > 0 ? 1 : 0;
        const int whole = top + static_cast<int>(section.rows.size());
        // The lines that must fit for the section to start on this page: the whole section when a
        // page can hold it, otherwise its top and one row. For example, a caption, a header and 60
        // rows make 62 > 50, so 3.
        const int start = whole <= kLinesPerPage ? whole : top + 1;
        // For example, with used at 40 a 12-line section needs 40 + 1 + 12 = 53 and moves to a new
        // page, while the 62-line section needs 44 and starts here. A fresh page takes no gap.
        if (used > 0 && used + gap + start > kLinesPerPage)
            newPage();
        else
            used += gap;
        auto addTop = [&] {
            if (!section.caption.isEmpty())
                add({Line::Caption, index});
            if (!section.headers.isEmpty())
                add({Line::Header, index});
        };
        addTop();
        for (int row = 0; row < static_cast<int>(section.rows.size()); ++row)
        {
            // The page is full, so the section goes on onto a new page and repeats its caption and
            // header there.
            if (used + 1 > kLinesPerPage)
            {
                newPage();
                addTop();
            }
            add({Line::TableRow, index, row});
        }
    }
    if (const int figure = FigureLines(pageRect); figure > 0)
    {
        const int gap = used > 0 ? 1 : 0;
        // The figure is kept whole: with too few lines left it moves to a new page, and
        // FigureLines never asks for more than a page.
        if (used + gap + figure > kLinesPerPage)
            newPage();
        else
            used += gap;
        add({Line::FigureArea, -1, -1, figure});
    }
    return pages;
}

int PrintedTable::PageCount(const QRectF& pageRect) const
{
    return static_cast<int>(Layout(pageRect).size());
}

void PrintedTable::PaintPage(QPainter& painter, const QRectF& pageRect, int page) const
{
    // Every call lays out all pages again; a page outside the range draws nothing.
    const std::vector<Page> pages = Layout(pageRect);
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return;
    const qreal lineHeight = LineHeight(pageRect);
    QFont font = painter.font();
    // The text takes 60% of the line height, at least 1 px; a 20 px line gives a 12 px font.
    font.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.6)));
    QFont bold = font;
    bold.setBold(true);

    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(bold);
    const int count = static_cast<int>(pages.size());
    // The page number and the page count appear only when there are several pages, as in "Title
    // (2/3)".
    const QString heading = count > 1 ? QStringLiteral("%1 (%2/%3)").arg(m_title).arg(page + 1).arg(count) : m_title;
    painter.drawText(QRectF(pageRect.left(), pageRect.top(), pageRect.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);

    // Fitted columns are made for each section on its first line drawn and kept for the rest of
    // this page. Each page fits them again from the same inputs, so the columns agree from page to
    // page.
    std::vector<FittedColumns> fitted(m_sections.size());
    qreal top = pageRect.top() + kLinesAboveBody * lineHeight;
    int lastSection = -1;
    for (const Line& line : pages[static_cast<std::size_t>(page)])
    {
        if (line.kind == Line::FigureArea)
        {
            // A blank line goes before the figure when sections were drawn above it on this page,
            // matching the gap Layout counted.
            if (lastSection >= 0)
                top += lineHeight;
            const qreal width = pageRect.width();
            // The figure is drawn in proportion, and cut to the lines Layout gave it when that is
            // shorter.
            const qreal height = std::min(width * m_figureSize.height() / m_figureSize.width(), line.height * lineHeight);
            painter.save();
            m_figure(painter, QRectF(pageRect.left(), top, width, height));
            painter.restore();
            top += line.height * lineHeight;
            continue;
        }
        // A new section on the page starts after one blank line, the gap Layout counted for it.
        if (lastSection >= 0 && line.section != lastSection)
            top += lineHeight;
        lastSection = line.section;
        const Section& section = m_sections[static_cast<std::size_t>(line.section)];
        FittedColumns& columns = fitted[static_cast<std::size_t>(line.section)];
        if (columns.widths.empty())
            columns = FitColumns(section, font, painter.device(), pageRect.width());
        QFont boldColumns = columns.font;
        boldColumns.setBold(true);
        const QRectF band(pageRect.left(), top, pageRect.width(), lineHeight);
        top += lineHeight;
        if (line.kind == Line::Caption)
        {
            // Captions use the page's bold font, not the fitted one, and are not split into
            // columns.
            painter.setFont(bold);
            painter.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, section.caption);
            continue;
        }
        const bool header = line.kind == Line::Header;
        const Row* row = header ? nullptr : &section.rows[static_cast<std::size_t>(line.row)];
        const QStringList& cells = header ? section.headers : row->cells;
        // Headers and emphasised rows are bold in the fitted size, matching the bold metrics
        // ColumnWidths measured them with.
        painter.setFont(header || row->emphasised ? boldColumns : columns.font);
        if (row && row->ruleAbove)
            painter.drawLine(band.topLeft(), band.topRight());
        const QFontMetricsF metrics(painter.font(), painter.device());
        // One character of the fitted font on each side, half of the two characters the widths
        // were given.
        const qreal padding = QFontMetricsF(columns.font, painter.device()).averageCharWidth();
        qreal left = band.left();
        for (qsizetype column = 0; column < cells.size(); ++column)
        {
            const qreal width = columns.widths[static_cast<std::size_t>(column)];
            // Clamped at 0 so that columns squeezed below their padding never get a negative
            // width.
            const QRectF cell(left + padding, band.top(), std::max<qreal>(0, width - 2 * padding), band.height());
            const Qt::Alignment alignment = static_cast<std::size_t>(column) < section.alignments.size()
                                                ? section.alignments[static_cast<std::size_t>(column)]
                                                : Qt::AlignLeft;
            // Text is elided at the right, so text in squeezed columns ends in an ellipsis and
            // does not run into the next column.
            painter.drawText(cell, (alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter,
                             metrics.elidedText(cells[column], Qt::ElideRight, cell.width()));
            left += width;
        }
        if (header)
            painter.drawLine(band.bottomLeft(), band.bottomRight());
    }
    painter.restore();
}
