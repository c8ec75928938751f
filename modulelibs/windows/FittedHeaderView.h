#pragma once
// The column header of a module window's list (a QTableWidget): a caption too long for its column
// ends in "…", and a column cut by the edge of the view shows its caption fitted into the part on
// view, also at every step of a sideways scroll. Main thread only.

#include <QHeaderView>

class QAbstractScrollArea;

class FittedHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // The header of the view, which scrolls it sideways.
    explicit FittedHeaderView(QAbstractScrollArea& view);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
