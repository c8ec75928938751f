#pragma once
// The column header of a module window's list (a QTableWidget): a caption too long for its column
// ends in "…", and a column cut by the edge of the view shows its caption fitted into the part on
// view. Main thread only.

#include <QHeaderView>

class FittedHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit FittedHeaderView(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
