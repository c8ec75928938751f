#pragma once
// Tables on paper, for the windows that print their grids: every page starts with the title
// (with the page's number when there are several), then the sections follow one another, each
// with its caption and its column headers repeated on every page it runs on, and its rows (a
// section that fits on a page is kept together); an
// optional figure (a chart) comes last, as wide as the page. A page holds a fixed number of
// lines, so the preview and the printer lay out the same pages. Black on white: the windows'
// screen colours are chosen for a screen, not for paper. Main thread only.

#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class PrintedTable
{
public:
    // Lines a page holds below its title.
    static constexpr int kLinesPerPage = 50;

    struct Row
    {
        QStringList cells;
        // Bold, as a total or the current value.
        bool emphasised = false;
        // A rule above it parts it from the rows before.
        bool ruleAbove = false;
    };

    struct Section
    {
        // Empty: the section goes without a caption.
        QString caption;
        // Empty: the section has no header line.
        QStringList headers;
        // By column; a column without one is aligned left.
        std::vector<Qt::Alignment> alignments;
        std::vector<Row> rows;
    };

    // Paints the figure into the rectangle it is given.
    using Figure = std::function<void(QPainter& painter, const QRectF& rect)>;

    explicit PrintedTable(QString title);

    void AddSection(Section section);
    // The figure is drawn at the page's width, its height in the proportion of size (but never
    // taller than a page), below the sections, or on a new page when too little room is left.
    void SetFigure(Figure figure, const QSizeF& size);

    const std::vector<Section>& Sections() const { return m_sections; }
    // At least 1: a page with the title alone when there is nothing else.
    int PageCount(const QRectF& pageRect) const;
    // page counts from 0; a page past the last draws nothing.
    void PaintPage(QPainter& painter, const QRectF& pageRect, int page) const;

private:
    struct Line
    {
        enum Kind
        {
            Caption,
            Header,
            TableRow,
            FigureArea,
        };
        Kind kind;
        int section = -1;
        int row = -1;
        // Lines it takes (the figure takes several).
        int height = 1;
    };
    using Page = std::vector<Line>;

    static qreal LineHeight(const QRectF& pageRect);
    std::vector<Page> Layout(const QRectF& pageRect) const;
    int FigureLines(const QRectF& pageRect) const;

    QString m_title;
    std::vector<Section> m_sections;
    Figure m_figure;
    QSizeF m_figureSize;
};
