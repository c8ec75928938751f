#pragma once
// The header of a TableCtrl: a QHeaderView whose captions end in an ellipsis when their column
// is too narrow, and whose column cut by the edge of the view shows its caption fitted into the
// part on view, never a bare part of a word, also at every step of a sideways scroll.
// Main thread only.

#include <QHeaderView>

class QAbstractScrollArea;

class TableHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // The header of the view, which scrolls it sideways.
    explicit TableHeaderView(QAbstractScrollArea& view);

    // The rectangle a section is painted in: its part on view.
    QRect ShownSectionRect(const QRect& sectionRect) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
