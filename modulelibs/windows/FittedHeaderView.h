#pragma once
// The column header of a module window's list (a QTableWidget): a caption too long for its column
// ends in "…", and a column cut by the edge of the view shows its caption fitted into the part on
// view, never a bare part of a word. The module libraries do not link the program's widget
// toolkit, whose grids have their own such header. Main thread only.

#include <QHeaderView>

class FittedHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit FittedHeaderView(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

private:
    // The rectangle a section is painted in: its part on view.
    QRect ShownSectionRect(const QRect& sectionRect) const;
};
